/*
 * Opens libcups once, on first use, into a shared read-only table of its functions, and makes
 * scheduler connections bounded by a caller's deadline. Kompletny and MozeZapytac tell whether a
 * whole group of functions was found, and are checked before those pointers are called. Polacz
 * turns the time left into the connect limit and hands the TTermin to libcups's timeout callback,
 * which keeps each wait going until the deadline passes or the work is abandoned; TZamknij closes
 * the connection through the same table.
 */
#include "platform/cups.h"

#include <QLibrary>

#include <algorithm>
#include <type_traits>

namespace platforma::cups {

bool TCups::Kompletny() const
{
    // A job needs every query function too; PolaczenieWatku is checked by neither function.
    return AddOption && FreeOptions && LastError && CreateJob && CancelJob2 && StartDocument
        && WriteRequestData && FinishDocument && MozeZapytac();
}

bool TCups::MozeZapytac() const
{
    return Server && Port && Encryption && Connect2 && SetTimeout && Error && Close && NewRequest && Delete
        && DoRequest && AddString && AddStrings && FirstAttribute && NextAttribute && GetName && GetString
        && GetInteger && GetStatusCode && GetGroupTag;
}

const TCups& Cups()
{
    // Initialised once, thread-safely by the language's rule for local statics; a library that
    // fails to load leaves every pointer null.
    static const TCups cups = [] {
        TCups c;
        QLibrary biblioteka(QStringLiteral("cups"), 2);
        if (!biblioteka.load())
            return c;
        // Casts the untyped symbol to the pointer's own type; a symbol the library lacks resolves
        // to null.
        const auto funkcja = [&](auto& wskaznik, const char* nazwa) {
            wskaznik = reinterpret_cast<std::remove_reference_t<decltype(wskaznik)>>(
                biblioteka.resolve(nazwa));
        };
        funkcja(c.AddOption, "cupsAddOption");
        funkcja(c.FreeOptions, "cupsFreeOptions");
        funkcja(c.LastError, "cupsLastError");
        funkcja(c.CreateJob, "cupsCreateJob");
        funkcja(c.CancelJob2, "cupsCancelJob2");
        funkcja(c.StartDocument, "cupsStartDocument");
        funkcja(c.WriteRequestData, "cupsWriteRequestData");
        funkcja(c.FinishDocument, "cupsFinishDocument");
        funkcja(c.Server, "cupsServer");
        funkcja(c.Port, "ippPort");
        funkcja(c.Encryption, "cupsEncryption");
        funkcja(c.Connect2, "httpConnect2");
        funkcja(c.SetTimeout, "httpSetTimeout");
        funkcja(c.Error, "httpError");
        funkcja(c.Close, "httpClose");
        funkcja(c.NewRequest, "ippNewRequest");
        funkcja(c.Delete, "ippDelete");
        funkcja(c.DoRequest, "cupsDoRequest");
        funkcja(c.AddString, "ippAddString");
        funkcja(c.AddStrings, "ippAddStrings");
        funkcja(c.FirstAttribute, "ippFirstAttribute");
        funkcja(c.NextAttribute, "ippNextAttribute");
        funkcja(c.GetName, "ippGetName");
        funkcja(c.GetString, "ippGetString");
        funkcja(c.GetInteger, "ippGetInteger");
        funkcja(c.GetStatusCode, "ippGetStatusCode");
        funkcja(c.GetGroupTag, "ippGetGroupTag");
        funkcja(c.PolaczenieWatku, "_cupsConnect");
        return c;   // the library stays loaded: QLibrary does not unload on destruction
    }();
    return cups;
}

void TZamknij::operator()(http_t* polaczenie) const
{
    if (polaczenie)
        Cups().Close(polaczenie);
}

TPolaczenie Polacz(const std::shared_ptr<TTermin>& termin, int krokMs)
{
    const TCups& cups = Cups();
    const auto zostalo = std::chrono::duration_cast<std::chrono::milliseconds>(
        termin->termin - std::chrono::steady_clock::now());
    // For example 800 ms left gives 800, a deadline already passed gives 1, and ten minutes left
    // gives 60000.
    const int msPolaczenia = int(std::clamp<long long>(zostalo.count(), 1, 60000));
    TPolaczenie polaczenie(cups.Connect2(cups.Server(), cups.Port(), nullptr, AF_UNSPEC, cups.Encryption(), 1,
                                         msPolaczenia, nullptr));
    if (!polaczenie)
        return polaczenie;
    // Called at each step without data: waiting on while the budget lasts. The
    // budget outlives the connection (the caller holds it).
    cups.SetTimeout(
        polaczenie.get(), krokMs / 1000.0,
        [](http_t*, void* dane) { return static_cast<TTermin*>(dane)->Minal() ? 0 : 1; }, termin.get());
    return polaczenie;
}

}   // namespace platforma::cups
