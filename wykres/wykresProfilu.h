#pragma once

#include "core/profil.h"

#include <QByteArray>
#include <QImage>

#include <string_view>
#include <system_error>

// The profile as a picture, 800 x 500 pixels: distance from the mast across, the level up,
// the three rays' ground points, the strongest point and the stretches within 3 dB and
// 10 dB of it marked, the captions in Polish. Needs a QGuiApplication (fonts); a display
// it does not need.
QImage RysujWykres(const TProfil& profil, const TOpisWykresu& opis);

// The picture as the bytes of a PNG file.
QByteArray WykresPng(const TProfil& profil, const TOpisWykresu& opis);

// The picture into the PNG file `plik`, created or emptied: the system's error when it
// cannot be written there.
std::error_code ZapiszWykres(const TProfil& profil, const TOpisWykresu& opis, std::string_view plik);
