#pragma once

#include <QMouseEvent>

namespace platforma {

// A click as the windows know it: the left button pressed and then released inside
// the same control. Other buttons neither click nor cancel one.
class TKlik {
public:
    void Wcisniecie(const QMouseEvent* zdarzenie)
    {
        if (zdarzenie->button() == Qt::LeftButton)
            FWcisniety = true;
    }

    // True when this release of the left button completes a click inside `obszar`.
    bool Zwolnienie(const QMouseEvent* zdarzenie, const QRect& obszar)
    {
        if (zdarzenie->button() != Qt::LeftButton)
            return false;
        const bool klik = FWcisniety && obszar.contains(zdarzenie->position().toPoint());
        FWcisniety = false;
        return klik;
    }

private:
    bool FWcisniety = false;
};

}   // namespace platforma
