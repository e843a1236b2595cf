#include "platform/ramka.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <chrono>
#include <thread>
#include <vector>

#if defined(BRENVIK_XCB)
#include <QtGui/qguiapplication_platform.h>

#include "platform/xcb.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#endif

namespace platforma {

namespace {

constexpr int NajwiekszyMargines = 1 << 15;

#if defined(BRENVIK_XCB)

using xcb::Atom;
template <typename T> using TOdpowiedzXcb = xcb::TOdpowiedz<T>;

// The 32-bit values of a window property, empty when it is not set.
std::vector<quint32> Wlasciwosc(xcb_connection_t* polaczenie, xcb_window_t okno, xcb_atom_t nazwa,
                                xcb_atom_t typ)
{
    const TOdpowiedzXcb<xcb_get_property_reply_t> odpowiedz(xcb_get_property_reply(
        polaczenie, xcb_get_property(polaczenie, 0, okno, nazwa, typ, 0, 1024), nullptr));
    if (!odpowiedz || odpowiedz->format != 32)
        return {};
    const auto* wartosci = static_cast<const quint32*>(xcb_get_property_value(odpowiedz.get()));
    return {wartosci, wartosci + xcb_get_property_value_length(odpowiedz.get()) / 4};
}

// Window managers that follow the desktop conventions set _NET_FRAME_EXTENTS on a window
// that is not mapped yet when asked with _NET_REQUEST_FRAME_EXTENTS, precisely so that a
// program can place its frame before the window appears. Qt does not ask.
struct TX11 {
    xcb_connection_t* polaczenie = nullptr;
    xcb_window_t korzen = 0;
    xcb_atom_t zadanie = XCB_ATOM_NONE;
    xcb_atom_t rozszerzenia = XCB_ATOM_NONE;
};

std::optional<TX11> ZapytajX11(xcb_connection_t* polaczenie)
{
    TX11 x{polaczenie};
    x.korzen = xcb_setup_roots_iterator(xcb_get_setup(x.polaczenie)).data->root;
    x.zadanie = Atom(x.polaczenie, "_NET_REQUEST_FRAME_EXTENTS");
    x.rozszerzenia = Atom(x.polaczenie, "_NET_FRAME_EXTENTS");
    const std::vector<quint32> obslugiwane = Wlasciwosc(x.polaczenie, x.korzen,
                                                        Atom(x.polaczenie, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (x.zadanie == XCB_ATOM_NONE
        || std::find(obslugiwane.begin(), obslugiwane.end(), x.zadanie) == obslugiwane.end())
        return std::nullopt;   // no window manager, or one that cannot tell in advance
    return x;
}

// The connection and atoms, or nothing where no window manager can answer in advance;
// asked of the server once, as the request and the placement both need them.
const std::optional<TX11>& X11()
{
    static const std::optional<TX11> x11 = []() -> std::optional<TX11> {
        auto* aplikacja = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return aplikacja ? ZapytajX11(aplikacja->connection()) : std::nullopt;
    }();
    return x11;
}

void Popros(const TX11& x, xcb_window_t id)
{
    xcb_client_message_event_t prosba{};
    prosba.response_type = XCB_CLIENT_MESSAGE;
    prosba.format = 32;
    prosba.window = id;
    prosba.type = x.zadanie;
    xcb_send_event(x.polaczenie, 0, x.korzen,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&prosba));
    xcb_flush(x.polaczenie);
}

bool MarginesX11(QWidget* okno, QMargins& marginesy)
{
    const std::optional<TX11>& x = X11();
    if (!x)
        return false;
    const auto id = static_cast<xcb_window_t>(okno->winId());
    const auto odczytaj = [&] {
        const std::vector<quint32> w = Wlasciwosc(x->polaczenie, id, x->rozszerzenia, XCB_ATOM_CARDINAL);
        if (w.size() != 4)   // left, right, top, bottom
            return false;
        const auto margines = [](quint32 m) { return int(std::min<quint32>(m, NajwiekszyMargines)); };
        marginesy = QMargins(margines(w[0]), margines(w[2]), margines(w[1]), margines(w[3]));
        return true;
    };
    // Asked for early (PoprosORamke), the answer is usually here already.
    if (odczytaj())
        return true;
    Popros(*x, id);
    // The answer is a property change made by another process: a short wait, bounded so
    // that a window manager that never answers costs a fifth of a second once.
    using namespace std::chrono_literals;
    const auto koniec = std::chrono::steady_clock::now() + 200ms;
    do {
        std::this_thread::sleep_for(1ms);
        if (odczytaj())
            return true;
    } while (std::chrono::steady_clock::now() < koniec);
    return false;
}

#endif

}   // namespace

void PoprosORamke(QWidget* okno)
{
#if defined(BRENVIK_XCB)
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (const std::optional<TX11>& x = X11())
            Popros(*x, static_cast<xcb_window_t>(okno->winId()));
#else
    (void)okno;
#endif
}

QMargins MarginesRamki(QWidget* okno)
{
#if defined(BRENVIK_XCB)
    if (QMargins marginesy;
        QGuiApplication::platformName() == QLatin1String("xcb") && MarginesX11(okno, marginesy))
        return marginesy;
#endif
    const QRect ramka = okno->frameGeometry();
    const QRect klient = okno->geometry();
    // In 64 bits: before the window is mapped, or at a scale factor no screen has, the
    // toolkit's rectangles can lie anywhere in the int range. A frame is no wider than
    // a screen.
    const auto margines = [](qint64 wewnatrz, qint64 zewnatrz) {
        return int(std::clamp<qint64>(wewnatrz - zewnatrz, 0, NajwiekszyMargines));
    };
    return {margines(klient.left(), ramka.left()), margines(klient.top(), ramka.top()),
            margines(ramka.right(), klient.right()), margines(ramka.bottom(), klient.bottom())};
}

void WysrodkujRamke(QWidget* okno)
{
    const QScreen* ekran = okno->screen();
    if (!ekran)
        return;
    const QRect obszar = ekran->availableGeometry();
    const QMargins marginesy = MarginesRamki(okno);
    const QSize ramka = okno->size().grownBy(marginesy);
    const QPoint naroznik(obszar.left() + std::max(0, (obszar.width() - ramka.width()) / 2),
                          obszar.top() + std::max(0, (obszar.height() - ramka.height()) / 2));
    // A widget's geometry is its client area's, whatever the toolkit knows of the frame.
    okno->setGeometry(QRect(naroznik + QPoint(marginesy.left(), marginesy.top()), okno->size()));
}

QPoint MiejsceWObszarze(const QRect& ramka, const QRect& obszar)
{
    // In 64 bits, as the rectangles can lie anywhere in the int range.
    const auto os = [](qint64 poczatek, qint64 dlugosc, qint64 od, qint64 dlugoscObszaru) {
        const qint64 najdalej = od + std::max<qint64>(0, dlugoscObszaru - dlugosc);
        return int(std::clamp(poczatek, od, najdalej));
    };
    return {os(ramka.left(), ramka.width(), obszar.left(), obszar.width()),
            os(ramka.top(), ramka.height(), obszar.top(), obszar.height())};
}

namespace {

void Dopasuj(QWidget* okno, const QRect& obszar)
{
    if (!okno->isVisible() || okno->isMinimized() || obszar.isEmpty())
        return;
    const QRect ramka = okno->frameGeometry();
    const QPoint miejsce = MiejsceWObszarze(ramka, obszar);
    if (miejsce != ramka.topLeft())
        okno->move(miejsce);   // a top-level window's move places its frame
}

void SledzEkran(QWidget* okno, QScreen* ekran, QMetaObject::Connection& polaczenie)
{
    QObject::disconnect(polaczenie);
    if (!ekran)
        return;
    polaczenie = QObject::connect(ekran, &QScreen::availableGeometryChanged, okno,
                                  [okno](const QRect& obszar) { Dopasuj(okno, obszar); });
}

}   // namespace

void TrzymajNaEkranie(QWidget* okno)
{
    okno->winId();
    QWindow* natywne = okno->windowHandle();
    if (!natywne)
        return;
    auto polaczenie = std::make_shared<QMetaObject::Connection>();
    SledzEkran(okno, natywne->screen(), *polaczenie);
    QObject::connect(natywne, &QWindow::screenChanged, okno, [okno, polaczenie](QScreen* ekran) {
        SledzEkran(okno, ekran, *polaczenie);
        if (ekran)
            Dopasuj(okno, ekran->availableGeometry());
    });
}

}   // namespace platforma
