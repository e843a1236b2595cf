#pragma once

#include <optional>
#include <string_view>

// The rule by which a settings field's text becomes a value: any number of blanks followed
// by one to three digits, leading zeros allowed, so 0 to 999. Empty text and a blank
// between digits are rejected; no sign, separator or exponent gets through.
std::optional<int> WartoscPola(std::u32string_view tekst);
std::optional<int> WartoscPola(std::string_view tekst);

// The same rule for a longer number: blanks, then one to `najwiecejCyfr` digits (at most 9).
std::optional<int> WartoscLiczby(std::string_view tekst, int najwiecejCyfr);

// The text a settings field holds for what was written into it: its trailing blanks
// dropped, leading blanks and blanks between digits kept.
std::string_view BezKoncowychOdstepow(std::string_view tekst);

// What the user is told about a rejected field, UTF-8.
inline constexpr std::string_view ZlaWysokosc = "Podałeś zły format wysokości";
inline constexpr std::string_view ZlyKatPionowy = "Podałeś zły format kąta pionowego";
inline constexpr std::string_view ZlePochylenie = "Podałeś zły format kąta pochylenia";
