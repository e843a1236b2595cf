/*
 * Routes every beep through one process-wide listener slot: while it is set it replaces the sound,
 * and while it is empty QApplication::beep sounds.
 */
#include "platform/sygnal.h"

#include <QApplication>

namespace platforma {

namespace {
std::function<void()>& Sluchacz()
{
    static std::function<void()> sluchacz;
    return sluchacz;
}
}   // namespace

void Sygnal()
{
    if (Sluchacz())
        Sluchacz()();
    else
        QApplication::beep();
}

void UstawSluchaczaSygnalu(std::function<void()> sluchacz)
{
    Sluchacz() = std::move(sluchacz);
}

}   // namespace platforma
