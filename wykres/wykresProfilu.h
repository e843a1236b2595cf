#pragma once

#include <QByteArray>
#include <QImage>

class TProfil;

// What the picture's captions say: the setting as the user gave it, whole metres and degrees.
struct TOpisWykresu {
    int wysokosc = 0, pochylenie = 0, katPionowy = 0, odbiornik = 0;
};

// The profile as a picture, 800 x 500 pixels: distance from the mast across, the level up,
// the three rays' ground points, the strongest point and the stretches within 3 dB and
// 10 dB of it marked, the captions in Polish. Needs a QGuiApplication (fonts); a display
// it does not need.
QImage RysujWykres(const TProfil& profil, const TOpisWykresu& opis);

// The picture as the bytes of a PNG file.
QByteArray WykresPng(const TProfil& profil, const TOpisWykresu& opis);
