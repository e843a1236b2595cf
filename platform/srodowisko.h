#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platforma {

// The scale factors the windows can be laid out at: a 570 x 500 window stays between a
// few hundred pixels and what an X server can map.
inline constexpr double NajmniejszaSkala = 0.25;
inline constexpr double NajwiekszaSkala = 8;

// A scale factor as Qt reads it from the environment (QT_SCALE_FACTOR, one entry of
// QT_SCREEN_SCALE_FACTORS), when it is a number within those bounds; nothing otherwise
// (empty, text, zero, negative, not finite, too large).
std::optional<double> SkalaEkranu(const QByteArray& tekst);

// The environment the windows start in, put right before the application object is made:
// a scale factor the windows cannot be laid out at is dropped, where Qt would divide by
// it or lay the windows out at sizes no screen has. Returns the lines to tell the user,
// one for each variable dropped.
QStringList PrzygotujSrodowiskoOkien();

// Whether Qt was to open the windows on Wayland (QT_QPA_PLATFORM asks for Wayland alone,
// or asks for nothing and a Wayland display is given, which Qt tries first) and has no
// plugin for it on its plugin paths: the program then says what to install rather than
// that there is no display. Called once the application object exists.
bool BrakWtyczkiWaylanda();

}   // namespace platforma
