#pragma once

// Creates the program's six windows, hidden, in their start-up order; the main
// window owns the other five.
void UtworzOkna();

// The same in two steps, so the main window can be on the screen before the others
// exist: the main window first, then the other five. The second step does nothing
// once they exist; whatever opens one of them goes through the accessors below,
// since a command may come in before the program has got round to it.
void UtworzOknoGlowne();
void UtworzPozostaleOkna();
// The second step once the main window has been painted for the first time, so that
// it is on the screen before the others' time is spent.
void UtworzPozostaleOknaPoPokazaniu();

// Destroys them again (the main window takes the others with it).
void ZniszczOkna();

class TfrmAbout;
class TfrmUstawienia;
class TfrmAltairXP;
class TfrmAltairMini;
class TfrmMirachXP;

// The other five windows as the main window's commands use them: made first when the
// program has not got round to it yet, so that no command depends on the order of
// events at start-up. The main window must exist.
TfrmAbout& OknoAbout();
TfrmUstawienia& OknoUstawien();
TfrmAltairXP& OknoAltairXP();
TfrmAltairMini& OknoAltairMini();
TfrmMirachXP& OknoMirachXP();
