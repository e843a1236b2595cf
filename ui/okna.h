#pragma once

// Creates the program's six windows, hidden, in their start-up order; the main
// window owns the other five.
void UtworzOkna();

// The same in two steps, so the main window can be on the screen before the others
// exist: the main window first, then the other five. The second step does nothing
// once they exist; every command of the main window takes it first, since a command
// may come in before the program has got round to it.
void UtworzOknoGlowne();
void UtworzPozostaleOkna();
// The second step once the main window has been painted for the first time, so that
// it is on the screen before the others' time is spent.
void UtworzPozostaleOknaPoPokazaniu();

// Destroys them again (the main window takes the others with it).
void ZniszczOkna();
