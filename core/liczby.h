#pragma once

#include <string>
#include <string_view>

// General decimal text of a real number: at most 15 significant digits (rounded
// half up on the exact decimal expansion), no trailing zeros, plain notation from
// 0.0001 up to but excluding 1E15 in magnitude, scientific notation otherwise
// (1E15, 1,5E-5). The separator is UTF-8 and may be longer than one byte; the
// C library's locale plays no part.
std::string TekstLiczby(double wartosc, std::string_view separator);

// The same text followed by `przyrostek` (a unit), made in one go: every result text
// is one, and nearly all of them are whole numbers.
std::string TekstLiczby(double wartosc, std::string_view separator, std::string_view przyrostek);

// The same text added to the end of `tekst`: the result texts and the command line's
// lines are built in place, with no string of their own for each number.
void DopiszLiczbe(std::string& tekst, double wartosc, std::string_view separator);

// The plain decimal form of an integer, added to the end of `tekst`.
void DopiszCalkowita(std::string& tekst, long long liczba);
