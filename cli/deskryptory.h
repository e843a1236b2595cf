#pragma once

#include "cli/polecenia.h"
#include "cli/strumien.h"

#include <functional>
#include <string>
#include <string_view>

// Standard input and output as the kernel gives them, and the command line's start.

// A descriptor read and written with read(2) and write(2): a read returns what a pipe
// holds as soon as it holds anything, which a buffered stream would wait to fill. A
// signal's interruption is retried, and a non-blocking descriptor handed down by the
// caller is waited for with poll(2).
class TDeskryptor : public TZrodlo, public TUjscie {
public:
    explicit TDeskryptor(int deskryptor) : FDeskryptor(deskryptor) {}
    std::size_t Czytaj(char* bufor, std::size_t ile, std::error_code& blad) override;
    void Zapisz(std::string_view tekst, std::error_code& blad) override;

private:
    bool Ponow(short zdarzenie, std::error_code& blad) const;
    int FDeskryptor;
};

// A standard stream the program was started without is taken by /dev/null opened the
// other way round, before anything else can open a file into its number: reading or
// writing it then fails as it should, rather than reaching some file opened later.
void ZajmijZamknieteStrumienie();

// The program started with arguments: help, version, the result texts for settings or
// the tilt for a target, given on the command line or read from standard input. Needs no
// display. Takes the closed standard streams first, then the arguments as given, then
// asks `separator` for the decimal separator (its caller may set up what it needs for
// that: nothing else has run yet but the first step). `rysujWykres` draws --wykres's
// picture (the layer itself draws nothing). Returns the exit status.
int UruchomWierszPolecen(int argc, char* argv[], std::string_view wersja,
                         const std::function<std::string()>& separator, const TRysujWykres& rysujWykres = {});
