#pragma once

class QWidget;

// The five windows the main window opens: About, the settings dialog and the three data
// sheets. They know nothing of the main window; it owns them only as their parent.

// Makes the five, hidden, in their start-up order, owned by `wlasciciel`; does nothing
// once they exist.
void UtworzOknaPodrzedne(QWidget* wlasciciel);

// Forgets them once their owner has destroyed them with itself.
void ZapomnijOknaPodrzedne();

class TfrmAbout;
class TfrmUstawienia;
class TfrmAltairXP;
class TfrmAltairMini;
class TfrmMirachXP;

// The five as the main window's commands use them, after UtworzOknaPodrzedne: a
// command that came before it throws (and goes to the error report) rather than
// touching a window that is not there.
TfrmAbout& OknoAbout();
TfrmUstawienia& OknoUstawien();
TfrmAltairXP& OknoAltairXP();
TfrmAltairMini& OknoAltairMini();
TfrmMirachXP& OknoMirachXP();
