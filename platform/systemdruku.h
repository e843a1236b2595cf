#pragma once
// Asking the printing system what it has, from a worker thread with a deadline, and
// bounding how long Qt's own calls into it may hold the window's thread.

#include "platform/bladdruku.h"

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace platforma {

// The printing system's queues, as read once at the start of a print.
struct TDrukarki {
    QStringList nazwy;
    QStringList wstrzymane;   // paused (stopped) queues, among `nazwy`
    bool operator==(const TDrukarki&) const = default;
};

// Runs `praca` on a worker thread while the windows go on being drawn (keys and
// clicks wait), for at most `ms`; false when it has not ended by then. A worker
// given up on runs on to its own end, so what it writes must be shared with it, and
// whatever it waits on must be bounded too.
bool PracujWTle(std::function<void()> praca, int ms);

// Reads the printing system's queues from a worker thread, waiting at most a second
// and a half. Raises TBladDruku when the scheduler takes the connection and does not
// answer; no scheduler at all gives no queues, as then there are simply none.
TDrukarki SprawdzSystemDrukowania();

// While it lives, the calls into the printing system on the window's thread (Qt's
// printer, its print dialog and properties sheet ask it there) wait in steps of a
// quarter second, at each of which the window handles its events (keys and clicks
// wait), and give up once the scheduler has been silent for a little over a second;
// every later wait of the print then gives up at once. Sprawdz() then raises
// TBladDruku, so the user hears that the scheduler stalled. The waits the library
// does not let shorten (on the connections it makes by itself for one call, or a
// second after sending each request) are cut from a watch thread: when the window's
// event loop has not run for that long and the window's thread waits on the
// scheduler, its connection is shut down.
class TCzuwanieDruku {
public:
    TCzuwanieDruku();
    ~TCzuwanieDruku();
    TCzuwanieDruku(const TCzuwanieDruku&) = delete;
    TCzuwanieDruku& operator=(const TCzuwanieDruku&) = delete;

    void Sprawdz() const;
    // True once a wait was given up on while it lived.
    static bool Zawieszony();

private:
    struct TStraznik;
    std::unique_ptr<TStraznik> FStraznik;
    std::unique_ptr<QTimer> FTakt;
    QMetaObject::Connection FUsypianie;
};

}   // namespace platforma
