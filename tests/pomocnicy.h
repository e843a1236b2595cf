#pragma once
// Small helpers shared by the window suites.

#include "czcionki.h"
#include "formUstawienia.h"
#include "klawisze.h"
#include "komunikaty.h"
#include "mainForm.h"
#include "okna.h"
#include "tmaskedit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// The application as the program sets it up: its name and the font substitutes.
inline void PrzygotujAplikacje()
{
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    platforma::ZastapBrakujaceCzcionki();
}

// The program's six windows for one test, the main window shown and active; the
// messages the program shows are collected instead.
inline bool OtworzOkna(std::vector<platforma::Komunikat>& komunikaty)
{
    komunikaty.clear();
    platforma::UstawOdpowiadacza([&komunikaty](const platforma::Komunikat& k) { komunikaty.push_back(k); });
    UtworzOkna();
    frmMain->show();
    frmMain->activateWindow();
    return QTest::qWaitForWindowActive(frmMain);
}

// Waits for modal windows that never came up; a test ending leaves none behind
// to act on the next test's windows.
inline std::vector<QPointer<QTimer>>& CzekajaceNaModalne()
{
    static std::vector<QPointer<QTimer>> zegary;
    return zegary;
}

inline void ZamknijOkna()
{
    for (const QPointer<QTimer>& zegar : CzekajaceNaModalne())
        delete zegar.data();
    CzekajaceNaModalne().clear();
    ZniszczOkna();
    platforma::UstawOdpowiadacza({});
}

// Runs `akcja` on the next modal window once it is up (the caller then blocks in
// that window's exec()). Whatever the action leaves open is closed after it, also
// when a check inside it failed and returned early, so the caller's exec() always
// ends and the failure is reported.
inline void PoPokazaniuModalnego(std::function<void(QWidget*)> akcja)
{
    auto* zegar = new QTimer;
    CzekajaceNaModalne().emplace_back(zegar);
    zegar->setInterval(5);
    QObject::connect(zegar, &QTimer::timeout, [zegar, akcja = std::move(akcja)] {
        QPointer<QWidget> okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible())
            return;
        zegar->stop();
        zegar->deleteLater();
        // Keys go to the focus widget, which only an active window has. An
        // activation asked for needlessly would still arrive, after the action.
        if (!okno->isActiveWindow()) {
            okno->activateWindow();
            if (!QTest::qWaitForWindowActive(okno))
                qWarning("the modal window did not become active");
        }
        akcja(okno);
        if (okno && okno->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(okno.data()))
                dialog->reject();
            else
                okno->close();
        }
    });
    zegar->start();
}

// Three settings as the user types them into the settings dialog.
struct TUstawienie {
    QString h, p, s;
};

// The road of one calculation: 30 m, 10 degrees of tilt, a 6-degree beam.
inline const TUstawienie Przyklad{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("6")};

// Enters a field as a user does with Tab (which selects all of it), then types the
// key script into it.
inline void Wpisz(platforma::TMaskEdit* pole, const QString& klawisze)
{
    pole->setFocus(Qt::TabFocusReason);
    pole->ZaznaczWszystko();   // as Tab does, also when the field has the focus already
    WyslijKlawisze(klawisze, {}, pole);
}

// Types the three settings into the open settings dialog.
inline void WpiszUstawienie(const TUstawienie& u)
{
    Wpisz(frmUstawienia->mskWysokosc, u.h);
    Wpisz(frmUstawienia->mskPochylenie, u.p);
    Wpisz(frmUstawienia->mskKatPionowy, u.s);
}

// Opens the settings dialog from the menu, runs `akcja` in it and returns whether
// the dialog closed by itself (it is closed afterwards if not).
inline bool WDialoguUstawien(const std::function<void()>& akcja)
{
    bool zamknieteSamo = true;
    PoPokazaniuModalnego([&](QWidget*) {
        akcja();
        zamknieteSamo = !frmUstawienia->isVisible();
    });
    frmMain->mnuUstawienia->trigger();
    // Without a window manager nothing gives the main window back its activation,
    // and its shortcuts work only while it is active. The closing dialog's own
    // activation changes may still be queued, and on a busy machine one asked for
    // while it showed can arrive after it closed: the main window must be active and
    // stay so for a moment.
    if (frmMain->isVisible()) {
        QElapsedTimer czas;
        czas.start();
        int stale = 0;
        while (stale < 3 && czas.elapsed() < 5000) {
            QCoreApplication::processEvents();
            if (QApplication::activeWindow() == frmMain) {
                ++stale;
            } else {
                stale = 0;
                frmMain->activateWindow();
            }
            QTest::qWait(5);
        }
        if (stale < 3)
            qWarning("the main window did not become active again after the settings dialog");
    }
    return zamknieteSamo;
}

// The whole road of the settings: open the dialog, type, press OK.
inline bool UstawAntene(const TUstawienie& u)
{
    return WDialoguUstawien([&] {
        WpiszUstawienie(u);
        QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
    });
}

// The pointer entering and leaving a control, as the window system reports it (the
// offscreen platform sends no such events for a moved test mouse).
inline void Najedz(QWidget* w)
{
    QEnterEvent wejscie(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &wejscie);
}

inline void Opusc(QWidget* w)
{
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(w, &wyjscie);
}
