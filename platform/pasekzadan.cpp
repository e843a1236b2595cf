#include "platform/pasekzadan.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(BRENVIK_XCB)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#endif

namespace platforma {

std::vector<char*> ArgumentyZKlasaOkna(int argc, char* argv[], char* instancja)
{
    static char opcja[] = "-name";
    std::vector<char*> argumenty(argv, argv + argc);
    argumenty.insert(argumenty.begin() + (argc > 0 ? 1 : 0), {opcja, instancja});
    argumenty.push_back(nullptr);   // argv[argc], as the C runtime leaves it
    return argumenty;
}

void UstawNazweIkony(QWidget* okno, const QString& nazwa)
{
    okno->setWindowIconText(nazwa);   // Qt writes the EWMH name, _NET_WM_ICON_NAME
#if defined(BRENVIK_XCB)
    // and leaves the ICCCM one, which older window managers read, unset.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const QByteArray latin1 = nazwa.toLatin1();
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(okno->winId()),
                        XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, uint32_t(latin1.size()), latin1.constData());
    xcb_flush(x11->connection());
#endif
}

}   // namespace platforma
