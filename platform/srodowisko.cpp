/*
 * Checks the scale-factor variables and unsets each one the windows cannot be laid out at,
 * collecting one message per dropped variable. It also tells whether Qt would open on Wayland with
 * no Wayland plugin to load. SkalaEkranu judges one factor, PoprawneSkaleEkranow applies it to
 * each per-screen entry, and Odrzucona words the message. PrzygotujSrodowiskoOkien must run before
 * the application object reads these variables, and BrakWtyczkiWaylanda once the object exists,
 * since it reads the library paths.
 */
#include "platform/srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <cmath>

namespace platforma {

namespace {

QString Liczba(double x)
{
    // With Polish formatting and three significant digits, the bounds read "0,25" and "8".
    return QLocale(QLocale::Polish).toString(x, 'g', 3);
}

QString Odrzucona(const char* zmienna, const QByteArray& wartosc)
{
    return QStringLiteral("Brenvik: pominięto %1=%2: skala ekranu musi być liczbą od %3 do %4")
        .arg(QLatin1String(zmienna), QString::fromLocal8Bit(wartosc), Liczba(NajmniejszaSkala),
             Liczba(NajwiekszaSkala));
}

// QT_SCREEN_SCALE_FACTORS: factors separated by semicolons, each alone or after a
// screen's name and '='.
bool PoprawneSkaleEkranow(const QByteArray& lista)
{
    // Empty entries are skipped, so a trailing ';' or a wholly empty value passes. In
    // "eDP-1=2;HDMI-1=0.1", the entry 0.1 is below 0.25, so the whole list fails.
    for (const QByteArray& wpis : lista.split(';')) {
        if (wpis.isEmpty())
            continue;
        const qsizetype rowna = wpis.lastIndexOf('=');
        if (!SkalaEkranu(rowna < 0 ? wpis : wpis.mid(rowna + 1)))
            return false;
    }
    return true;
}

}   // namespace

std::optional<double> SkalaEkranu(const QByteArray& tekst)
{
    bool liczba = false;
    const double skala = tekst.toDouble(&liczba);   // as Qt reads it: C locale
    // NaN fails both comparisons, so only the finiteness test rejects it.
    if (!liczba || !std::isfinite(skala) || skala < NajmniejszaSkala || skala > NajwiekszaSkala)
        return std::nullopt;
    return skala;
}

QStringList PrzygotujSrodowiskoOkien()
{
    QStringList komunikaty;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray skala = qgetenv("QT_SCALE_FACTOR");
        if (!SkalaEkranu(skala)) {
            komunikaty << Odrzucona("QT_SCALE_FACTOR", skala);
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        const QByteArray skale = qgetenv("QT_SCREEN_SCALE_FACTORS");
        if (!PoprawneSkaleEkranow(skale)) {
            komunikaty << Odrzucona("QT_SCREEN_SCALE_FACTORS", skale);
            qunsetenv("QT_SCREEN_SCALE_FACTORS");
        }
    }
    return komunikaty;
}

bool BrakWtyczkiWaylanda()
{
    // Qt tries Wayland first where a Wayland display is given, then X11.
    const QByteArray platformy = qgetenv("QT_QPA_PLATFORM");
    if (platformy.isEmpty()) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return false;
    } else {
        // Any entry not naming Wayland, as xcb in "wayland;xcb", leaves Qt a fallback, so a
        // missing plugin is not reported.
        for (const QByteArray& p : platformy.split(';'))
            if (!p.startsWith("wayland"))
                return false;
    }
    QStringList katalogi;
    if (const QString wlasny = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !wlasny.isEmpty())
        katalogi << wlasny;
    for (const QString& sciezka : QCoreApplication::libraryPaths())
        katalogi << sciezka + QStringLiteral("/platforms");
    // Any file whose name contains "wayland" in any listed directory counts as the plugin.
    for (const QString& katalog : katalogi)
        if (!QDir(katalog).entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty())
            return false;
    return true;
}

}   // namespace platforma
