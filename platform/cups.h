#pragma once
// The printing system's library, opened at the first print, and the limits on how
// long its calls wait. Only for the printing module's own sources (the library's
// header is not public to the rest of the program).

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace platforma::cups {

// The functions of libcups the program calls, resolved from the library opened
// the first time they are needed rather than linked: it brings a TLS stack and
// Kerberos with it, which would otherwise be loaded and relocated at every start of
// the program. Qt's own printer support links the same library, so both share its
// per-thread state.
struct TCups {
    decltype(&::cupsAddOption) AddOption = nullptr;
    decltype(&::cupsFreeOptions) FreeOptions = nullptr;
    decltype(&::cupsLastError) LastError = nullptr;
    decltype(&::cupsCreateJob) CreateJob = nullptr;
    decltype(&::cupsCancelJob2) CancelJob2 = nullptr;
    decltype(&::cupsStartDocument) StartDocument = nullptr;
    decltype(&::cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) FinishDocument = nullptr;
    decltype(&::cupsServer) Server = nullptr;
    decltype(&::ippPort) Port = nullptr;
    decltype(&::cupsEncryption) Encryption = nullptr;
    decltype(&::httpConnect2) Connect2 = nullptr;
    decltype(&::httpSetTimeout) SetTimeout = nullptr;
    decltype(&::httpError) Error = nullptr;
    decltype(&::httpClose) Close = nullptr;
    decltype(&::ippNewRequest) NewRequest = nullptr;
    decltype(&::ippDelete) Delete = nullptr;
    decltype(&::cupsDoRequest) DoRequest = nullptr;
    decltype(&::ippAddString) AddString = nullptr;
    decltype(&::ippAddStrings) AddStrings = nullptr;
    decltype(&::ippFirstAttribute) FirstAttribute = nullptr;
    decltype(&::ippNextAttribute) NextAttribute = nullptr;
    decltype(&::ippGetName) GetName = nullptr;
    decltype(&::ippGetString) GetString = nullptr;
    decltype(&::ippGetInteger) GetInteger = nullptr;
    decltype(&::ippGetStatusCode) GetStatusCode = nullptr;
    decltype(&::ippGetGroupTag) GetGroupTag = nullptr;
    // The calling thread's default connection, the one Qt's calls use (libcups
    // exports it; its header does not declare it).
    http_t* (*PolaczenieWatku)() = nullptr;

    // Everything a job needs.
    bool Kompletny() const;
    // Everything asking the scheduler from a worker thread needs.
    bool MozeZapytac() const;
};

// The library, loaded once; a missing library or function leaves its pointers null.
const TCups& Cups();

// A connection's wait budget: every wait on the scheduler gives up once `termin`
// has passed or `porzucone` is set, so that a worker the window gave up on ends too.
struct TTermin {
    std::chrono::steady_clock::time_point termin;
    std::atomic<bool> porzucone{false};
    bool Minal() const { return porzucone.load() || std::chrono::steady_clock::now() >= termin; }
};

// A connection of its own to the scheduler that the printing system's settings
// name (CUPS_SERVER, client.conf, the local socket), waiting on it in steps of at
// most `krokMs` and never past `termin`; null when no scheduler takes the
// connection. Closed by the deleter.
struct TZamknij {
    void operator()(http_t* polaczenie) const;
};
using TPolaczenie = std::unique_ptr<http_t, TZamknij>;
TPolaczenie Polacz(const std::shared_ptr<TTermin>& termin, int krokMs = 250);

}   // namespace platforma::cups
