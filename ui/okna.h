#pragma once

// Creates the program's six windows, hidden, in their start-up order; the main
// window owns the other five.
void UtworzOkna();

// Destroys them again (the main window takes the others with it).
void ZniszczOkna();
