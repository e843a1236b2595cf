#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platforma {

enum class TIkona { Informacja, Blad };

struct TKomunikat {
    QString tytul;
    QString tekst;
    TIkona ikona;
};

// A modal message box with one OK button that blocks every window of the program
// until it is dismissed; the focus goes back where it was.
void PokazKomunikat(QWidget* wlasciciel, const QString& tytul, const QString& tekst, TIkona ikona);

// While set, messages are handed to this function instead of being shown, so a
// test can answer them without a real click. An empty function restores the boxes.
using TOdpowiadacz = std::function<void(const TKomunikat&)>;
void UstawOdpowiadacza(TOdpowiadacz odpowiadacz);

}   // namespace platforma
