// Where the main window lays its six value labels over the result diagram, and how much of
// the picture under each the drawing keeps blank. The window places the labels from this
// table and the picture generator (tools/obrazy) draws diagram.bmp around it, so the two
// cannot drift apart. Plain C++, so the generator includes it without the windows.
#pragma once

#include <string_view>

namespace diagram {

// The picture's top-left corner in the diagram frame (GroupBox4).
inline constexpr int ObrazX = 40;
inline constexpr int ObrazY = 16;

// A label's height in the window's 11-pixel font.
inline constexpr int WysokoscEtykiety = 13;

struct TPoleEtykiety {
    const char* etykieta;
    int x, y;        // the label's top-left corner in the diagram frame
    int szerokosc;   // its widest text in the window's font, and a few pixels more
    int margines;    // blank kept all round besides
};

inline constexpr TPoleEtykiety PolaEtykiet[] = {
    {"Label7", 160, 48, 56, 0},     // tilt, up to "90 stopni"
    {"Label8", 168, 96, 60, 2},     // beam angle, up to "180 stopni"; the beam axis breaks here
    {"Label9", 120, 188, 62, 0},    // inner distance, "bez zasięgu" or five digits
    {"Label10", 160, 219, 70, 0},   // axis distance, likewise
    {"Label11", 224, 251, 76, 0},   // outer distance, "brak zasiegu" or five digits
    {"Label12", 8, 96, 33, 0},      // height, up to "999 m", left of the picture
};

// The entry of a label; a name not in the table does not compile.
consteval const TPoleEtykiety& PoleEtykiety(std::string_view etykieta)
{
    for (const TPoleEtykiety& pole : PolaEtykiet) {
        if (std::string_view(pole.etykieta) == etykieta)
            return pole;
    }
    throw "no such label on the result diagram";
}

// The blank part of the picture under a label, in picture coordinates.
struct TObszar {
    int x, y, szerokosc, wysokosc;
};

constexpr TObszar ObszarNaObrazie(const TPoleEtykiety& pole)
{
    return {pole.x - ObrazX - pole.margines, pole.y - ObrazY - pole.margines,
            pole.szerokosc + 2 * pole.margines, WysokoscEtykiety + 2 * pole.margines};
}

}   // namespace diagram
