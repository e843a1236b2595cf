#pragma once

#include <QStringList>

#include <array>

// The three data sheets' content, in one place for all of them: what two models share is
// written once here rather than borrowed from the other's window.

// The parameters of every model's table, one a row.
inline constexpr int LiczbaParametrow = 13;

// The parameter names, column 0 of every model's table.
extern const std::array<const char*, LiczbaParametrow> NazwyParametrow;

// A model's content: texts line by line, the parameter values (column 1 of the table,
// row by row) and its three pictures as resource paths.
struct TTrescKarty {
    QStringList opis;
    QStringList instalacja;
    std::array<const char*, LiczbaParametrow> wartosci;
    const char* zdjecie;
    const char* wykresPoziomy;
    const char* wykresPionowy;
};

TTrescKarty TrescAltairXP();
TTrescKarty TrescAltairMini();
TTrescKarty TrescMirachXP();
