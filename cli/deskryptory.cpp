#include "cli/deskryptory.h"

#include "cli/opcje.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <unistd.h>
#include <vector>

std::size_t TDeskryptor::Czytaj(char* bufor, std::size_t ile, std::error_code& blad)
{
    for (;;) {
        const ssize_t n = ::read(FDeskryptor, bufor, ile);
        if (n >= 0)
            return std::size_t(n);
        if (!Ponow(POLLIN, blad))
            return 0;
    }
}

void TDeskryptor::Zapisz(std::string_view tekst, std::error_code& blad)
{
    while (!tekst.empty()) {
        const ssize_t n = ::write(FDeskryptor, tekst.data(), tekst.size());
        if (n >= 0)
            tekst.remove_prefix(std::size_t(n));
        else if (!Ponow(POLLOUT, blad))
            return;
    }
}

// After a failed call: true to try again (a signal, or a non-blocking descriptor
// handed down by the caller, which is waited for); otherwise the error is set.
bool TDeskryptor::Ponow(short zdarzenie, std::error_code& blad) const
{
    const int numer = errno;
    if (numer == EINTR)
        return true;
    if (numer == EAGAIN || numer == EWOULDBLOCK) {
        pollfd p{FDeskryptor, zdarzenie, 0};
        if (::poll(&p, 1, -1) >= 0 || errno == EINTR)
            return true;
    }
    blad = std::error_code(numer, std::generic_category());
    return false;
}

void ZajmijZamknieteStrumienie()
{
    for (int deskryptor = STDIN_FILENO; deskryptor <= STDERR_FILENO; ++deskryptor) {
        if (::fcntl(deskryptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int nowy = ::open("/dev/null", deskryptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (nowy >= 0 && nowy != deskryptor) {
            ::dup2(nowy, deskryptor);
            ::close(nowy);
        }
    }
}

int UruchomWierszPolecen(int argc, char* argv[], std::string_view wersja,
                         const std::function<std::string()>& separator, const TRysujWykres& rysujWykres)
{
    ZajmijZamknieteStrumienie();
    // The bytes as given, taken before anything else sees them: no conversion can change
    // what the values' rule reads.
    const std::vector<std::string_view> argumenty(argv + 1, argv + argc);
    const std::string dziesietny = separator();
    TDeskryptor wejscie(STDIN_FILENO), wyjscie(STDOUT_FILENO);
    const std::string tekstWersji = "Brenvik " + std::string(wersja) + "\n";
    return WykonajArgumenty(argumenty, {dziesietny, tekstWersji, wejscie, wyjscie, std::cerr, rysujWykres});
}
