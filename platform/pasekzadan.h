#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace platforma {

// The program as the desktop's task bar knows it. On X11 that is the window class,
// (instance, class), by which a desktop groups the task-bar buttons and finds the
// program's desktop entry, and the icon name a window manager shows for the window.

// The arguments for the application object: the program's own, then -name with the
// instance name, so the class is the same whatever the program file is called (Qt
// takes the class from the application name, and the instance from -name or else
// from the file's name). X11 platforms read -name; the others ignore it.
std::vector<char*> ArgumentyZKlasaOkna(int argc, char* argv[], char* instancja);

// Gives the window the icon name, in both X11 properties a window manager may read.
void UstawNazweIkony(QWidget* okno, const QString& nazwa);

}   // namespace platforma
