#pragma once

// The program started with arguments: help, version, the result texts for settings or
// the tilt for a target, given on the command line or read from standard input. Needs no
// display. Returns the exit status.
int UruchomWierszPolecen(int argc, char* argv[]);
