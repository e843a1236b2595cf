#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platforma {

enum class Ikona { Informacja, Blad };

struct Komunikat {
    QString tytul;
    QString tekst;
    Ikona ikona;
};

// A modal message box with one OK button that blocks every window of the program
// until it is dismissed; the focus goes back where it was.
void PokazKomunikat(QWidget* wlasciciel, const QString& tytul, const QString& tekst, Ikona ikona);

// While set, messages are handed to this function instead of being shown, so a
// test can answer them without a real click. An empty function restores the boxes.
using Odpowiadacz = std::function<void(const Komunikat&)>;
void UstawOdpowiadacza(Odpowiadacz odpowiadacz);

}   // namespace platforma
