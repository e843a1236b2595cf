#pragma once
// Asking the printing system what it has, from a worker thread with a deadline, and
// bounding how long Qt's own calls into it may hold the window's thread.

#include "platform/bladdruku.h"

#include <QMetaObject>
#include <QStringList>

#include <functional>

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

// While it lives, every wait of a call into the printing system on the window's
// thread (Qt's printer, its print dialog and properties sheet ask it there) gives up
// once the window has gone without its event loop for a little over a second, and
// the later waits of that same stretch give up at once. Sprawdz() then raises
// TBladDruku, so the user hears that the scheduler stalled.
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
    QMetaObject::Connection FBudzenie, FUsypianie;
};

}   // namespace platforma
