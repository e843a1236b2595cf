// The pictures Brenvik shows, drawn by brenvik_obrazy and committed under assets/.
//
// Each window's pictures come from one function; main.cpp writes them all. The writer picks
// the format from the file name's extension:
//   .bmp  keeps the image's depth: QImage::Format_Indexed8 gives an 8-bit file with a
//         256-entry colour table, RGB888 or RGB32 a 24-bit one;
//   .jpg  one fixed quality, so regenerating gives the same bytes;
//   .png  as the image is (an ARGB32 image keeps its transparency);
//   .ico  256-colour entries with a transparency mask: `obraz` and every image of
//         `inneRozmiary`, smallest first.

#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct TObraz {
    QString plik;   // file name inside assets/
    QImage obraz;
    std::vector<QImage> inneRozmiary = {};   // further sizes of an icon file
};

// The pictures a window shows, drawn at `skala` image pixels per window pixel: 1 for the
// ordinary files, 2 for the double-density ones a 2x screen shows in the same place. The
// names are the ordinary files' in both cases; main.cpp names the others.
std::vector<TObraz> ObrazyPowitania(int skala);      // start-up card
std::vector<TObraz> ObrazyOknaGlownego(int skala);   // button icons and the result diagram
std::vector<TObraz> ObrazyUstawien(int skala);       // the settings dialog's diagram
std::vector<TObraz> ObrazyAbout(int skala);          // the About window's band, emblem and separator
std::vector<TObraz> ObrazyKart(int skala);           // the antenna data sheets' photos and diagrams

// The program icon: each size has its own file or entry, so it has no double-density copy.
std::vector<TObraz> ObrazyIkony();
