#include "tests/pomocnicy.h"

#include "platform/czcionki.h"
#include "ui/formUstawienia.h"
#include "tests/klawisze.h"
#include "ui/mainForm.h"
#include "ui/okna.h"
#include "platform/tmaskedit.h"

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

namespace {

// Fails the running test with `powod` at the caller's place in this file.
#define NIEUDANE(powod) QTest::qFail(qPrintable(powod), __FILE__, __LINE__)

// Waits for modal windows that never came up; a test ending leaves none behind to
// act on the next test's windows.
std::vector<QPointer<QTimer>>& CzekajaceNaModalne()
{
    static std::vector<QPointer<QTimer>> zegary;
    return zegary;
}

QString Nazwa(const QWidget* okno)
{
    return okno ? okno->objectName() : QStringLiteral("(none)");
}

// PoPokazaniuModalnego, handing back its wait so that a caller can call it off.
QPointer<QTimer> CzekajNaModalne(std::function<void(QWidget*)> akcja)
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
        // Keys go to the focus widget, which only an active window has.
        if (CzekajNaAktywne(okno))
            akcja(okno);
        if (okno && okno->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(okno.data()))
                dialog->reject();
            else
                okno->close();
        }
    });
    zegar->start();
    return zegar;
}

// After a modal window: without a window manager nothing gives the main window back
// its activation, and its shortcuts work only while it is active. The closing
// window's own activation changes may still be queued, and on a busy machine one
// asked for while it showed can arrive after it closed: the main window must be
// active and stay so for a moment.
bool CzekajNaGlowne()
{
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
    if (stale < 3) {
        NIEUDANE(QStringLiteral("the main window did not become active again after the settings dialog (active: %1)")
                     .arg(Nazwa(QApplication::activeWindow())));
        return false;
    }
    return true;
}

}   // namespace

void PrzygotujAplikacje()
{
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    platforma::ZastapBrakujaceCzcionki();
}

bool OtworzOkna(std::vector<platforma::TKomunikat>& komunikaty)
{
    komunikaty.clear();
    platforma::UstawOdpowiadacza([&komunikaty](const platforma::TKomunikat& k) { komunikaty.push_back(k); });
    UtworzOkna();
    frmMain->show();
    frmMain->activateWindow();
    return QTest::qWaitForWindowActive(frmMain);
}

void ZamknijOkna()
{
    for (const QPointer<QTimer>& zegar : CzekajaceNaModalne())
        delete zegar.data();
    CzekajaceNaModalne().clear();
    ZniszczOkna();
    platforma::UstawOdpowiadacza({});
}

void PoPokazaniuModalnego(std::function<void(QWidget*)> akcja)
{
    CzekajNaModalne(std::move(akcja));
}

bool CzekajNaAktywne(QWidget* okno)
{
    const QPointer<QWidget> w = okno;
    const auto aktywne = [w] { return w && QApplication::activeWindow() == w; };
    for (int proba = 0; proba < 3 && w; ++proba) {
        // Asked for only when needed: a needless activation would still arrive later.
        if (!aktywne())
            w->activateWindow();
        if (!QTest::qWaitFor(aktywne))
            break;
        QCoreApplication::processEvents();
        if (aktywne())
            return true;
    }
    NIEUDANE(QStringLiteral("%1 did not become the active window (active: %2)")
                 .arg(Nazwa(w), Nazwa(QApplication::activeWindow())));
    return false;
}

bool WOknieModalnym(QWidget* oczekiwane, const std::function<void()>& polecenie,
                    const std::function<void()>& akcja)
{
    bool pokazane = false, zamkniete = false;
    const QPointer<QTimer> czekanie = CzekajNaModalne([&](QWidget* okno) {
        pokazane = true;
        if (oczekiwane && okno != oczekiwane) {
            NIEUDANE(QStringLiteral("%1 came up, not %2").arg(Nazwa(okno), Nazwa(oczekiwane)));
            return;
        }
        if (!QTest::qWaitForWindowExposed(okno)) {
            NIEUDANE(QStringLiteral("%1 was never exposed").arg(Nazwa(okno)));
            return;
        }
        akcja();
        QCoreApplication::processEvents();
        zamkniete = !okno->isVisible();
    });
    polecenie();
    if (!pokazane) {
        delete czekanie.data();   // it would act on the next window instead
        NIEUDANE(QStringLiteral("no modal window came up (expected %1)").arg(Nazwa(oczekiwane)));
    }
    return zamkniete;
}

void Wpisz(platforma::TMaskEdit* pole, const QString& klawisze)
{
    pole->setFocus(Qt::TabFocusReason);
    pole->ZaznaczWszystko();   // as Tab does, also when the field has the focus already
    WyslijKlawisze(klawisze, {}, pole);
}

void WpiszUstawienie(const TUstawienie& u)
{
    Wpisz(frmUstawienia->mskWysokosc, u.h);
    Wpisz(frmUstawienia->mskPochylenie, u.p);
    Wpisz(frmUstawienia->mskKatPionowy, u.s);
}

bool WDialoguUstawien(const std::function<void()>& akcja)
{
    const bool zamknieteSamo =
        WOknieModalnym(frmUstawienia, [] { frmMain->mnuUstawienia->trigger(); }, akcja);
    if (frmMain->isVisible() && !CzekajNaGlowne())
        return false;
    return zamknieteSamo;
}

bool UstawAntene(const TUstawienie& u)
{
    return WDialoguUstawien([&] {
        WpiszUstawienie(u);
        QTest::mouseClick(frmUstawienia->btnOK, Qt::LeftButton);
    });
}

void Najedz(QWidget* w)
{
    QEnterEvent wejscie(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &wejscie);
}

void Opusc(QWidget* w)
{
    QEvent wyjscie(QEvent::Leave);
    QApplication::sendEvent(w, &wyjscie);
}
