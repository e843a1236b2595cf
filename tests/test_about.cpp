// The About window, opened from the main window and driven with real key and mouse
// events on the offscreen platform.
#include "ui/formAbout.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "tests/pomocnicy.h"
#include "tests/przegladarka.h"
#include "ui/ustawieniaBudowy.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QTest>

#include <functional>
#include <vector>

namespace {

QString Adres()
{
    return QString::fromUtf8(budowa::AdresWitryny);
}

QString PrawaAutorskie()
{
    return QString::fromUtf8(budowa::PrawaAutorskie);
}

// The five texts, in the order the About command writes them.
QStringList Teksty()
{
    return {frmAbout->lblCopyright->text(), frmAbout->lblTytul01->text(), frmAbout->lblTytul02->text(),
            frmAbout->lblVersion->text(), frmAbout->lblUrl->text()};
}

QStringList OczekiwaneTeksty()
{
    return {PrawaAutorskie(), QStringLiteral("Tellaris"), QStringLiteral("Quorva"),
            QStringLiteral("version 1.0"), Adres()};
}

// A point of a control in the window's own coordinates.
QPoint PunktWOknie(const QWidget* w, QPoint punkt)
{
    return w->mapTo(frmAbout, punkt);
}

bool Bialy(QRgb p)
{
    return qRed(p) >= 240 && qGreen(p) >= 240 && qBlue(p) >= 240;
}

int Jasnosc(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p);
}

struct TStyl {
    bool pogrubiony;
    QColor kolor;
    bool operator==(const TStyl&) const = default;
};

TStyl StylZamknij()
{
    return {frmAbout->lblClose->font().bold(), frmAbout->lblClose->palette().color(QPalette::WindowText)};
}

const TStyl Zwykly{false, QColor(0, 0, 0)};
const TStyl NadLinkiem{true, QColor(0, 0, 192)};

}   // namespace

namespace QTest {
template <> char* toString(const TStyl& s)
{
    return qstrdup(
        qPrintable(QStringLiteral("%1 %2").arg(s.pogrubiony ? "bold" : "regular", s.kolor.name())));
}
}   // namespace QTest

class TestAbout : public QObject {
    Q_OBJECT
    std::vector<platforma::TKomunikat> FKomunikaty;
    TPrzegladarka FPrzegladarka;

    // Runs the About command; `akcja` runs while the window is up. Returns whether the
    // window was closed by then (otherwise it is closed here).
    static bool Pokaz(const std::function<void()>& akcja)
    {
        return WOknieModalnym(frmAbout, [] { frmMain->mnuAbout->trigger(); }, akcja);
    }

    static void Zamknij() { frmAbout->close(); }

private slots:
    void initTestCase()
    {
        PrzygotujAplikacje();
        for (const char* s : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(s), &FPrzegladarka, "Otworz");
    }

    void cleanupTestCase()
    {
        for (const char* s : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(s));
    }

    void init()
    {
        FPrzegladarka.FOtwarte.clear();
        QVERIFY(OtworzOkna(FKomunikaty));
    }

    void cleanup() { ZamknijOkna(); }

    void okno()
    {
        QCOMPARE(frmAbout->windowTitle(), QStringLiteral("About"));
        QCOMPARE(frmAbout->size(), QSize(343, 160));
        QCOMPARE(frmAbout->minimumSize(), frmAbout->maximumSize());
        QVERIFY(!(frmAbout->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QImage widok = frmAbout->grab().toImage();
        for (QPoint tlo : {QPoint(2, 50), QPoint(300, 70), QPoint(200, 125), QPoint(342, 159)})
            QCOMPARE(QColor(widok.pixel(tlo)), QColor(Qt::white));
        QCOMPARE(frmAbout->font().pixelSize(), 11);
        QRect ramka;
        QWidget* aktywny = nullptr;
        QVERIFY(Pokaz([&] {
            ramka = frmAbout->frameGeometry();
            aktywny = QApplication::focusWidget();
            Zamknij();
        }));
        QCOMPARE(ramka.topLeft(), QPoint(250, 160));
        // Moved by the user, it opens where it was left.
        QVERIFY(Pokaz([&] {
            frmAbout->move(310, 205);
            Zamknij();
        }));
        QVERIFY(Pokaz([&] {
            ramka = frmAbout->frameGeometry();
            Zamknij();
        }));
        QCOMPARE(ramka.topLeft(), QPoint(310, 205));
        QVERIFY2(!aktywny || aktywny == frmAbout, qPrintable(aktywny ? aktywny->objectName() : QString()));
        for (QWidget* w : frmAbout->findChildren<QWidget*>())
            QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
    }

    // Bottom to top, as a user sees them overlap.
    void kolejnoscWarstw()
    {
        QStringList odDolu;
        for (QObject* o : frmAbout->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                odDolu << w->objectName();
        QCOMPARE(odDolu,
                 (QStringList{"lblClose", "lblCopyright", "lblTytul02", "Image1", "lblVersion", "lblUrl",
                              "Image2", "lblTytul01", "Image3"}));
    }

    void kontrolki_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QPoint>("pozycja");
        QTest::addColumn<QString>("kroj");
        QTest::addColumn<int>("piksele");
        QTest::addColumn<bool>("pogrubiona");
        QTest::addColumn<QColor>("kolor");   // invalid: the system's text colour
        QTest::addColumn<bool>("reka");
        const QString sans = QStringLiteral("MS Sans Serif");
        QTest::newRow("lblClose") << "lblClose" << QPoint(272, 136) << "Verdana" << 13 << false
                                  << QColor(0, 0, 0) << true;
        QTest::newRow("lblCopyright")
            << "lblCopyright" << QPoint(8, 144) << sans << 11 << false << QColor() << false;
        QTest::newRow("lblTytul02") << "lblTytul02" << QPoint(144, 80) << sans << 21 << true << QColor()
                                    << false;
        QTest::newRow("lblVersion") << "lblVersion" << QPoint(264, 8) << sans << 12 << true
                                    << QColor(Qt::white) << false;
        QTest::newRow("lblUrl") << "lblUrl" << QPoint(8, 8) << sans << 11 << false << QColor(0, 0, 255)
                                << true;
        QTest::newRow("lblTytul01") << "lblTytul01" << QPoint(96, 56) << sans << 21 << true << QColor()
                                    << false;
    }

    void kontrolki()
    {
        QFETCH(QString, nazwa);
        QFETCH(QPoint, pozycja);
        QFETCH(QString, kroj);
        QFETCH(int, piksele);
        QFETCH(bool, pogrubiona);
        QFETCH(QColor, kolor);
        QFETCH(bool, reka);
        auto* e = frmAbout->findChild<platforma::TLabel*>(nazwa);
        QVERIFY(e);
        QCOMPARE(PunktWOknie(e, {0, 0}), pozycja);
        QCOMPARE(e->font().family(), kroj);
        QCOMPARE(e->font().pixelSize(), piksele);
        QCOMPARE(e->font().bold(), pogrubiona);
        if (kolor.isValid())
            QCOMPARE(e->palette().color(QPalette::WindowText), kolor);
        QCOMPARE(e->cursor().shape(), reka ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QVERIFY2(!e->autoFillBackground(), "a label shows what lies below it");
    }

    // Each picture is drawn at its own size from the top-left of its area; `widoczna`
    // is a part of the window where nothing lies over it.
    void obrazy_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QRect>("obszar");
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<QRect>("widoczna");
        QTest::newRow("header band") << "Image1" << QRect(0, 0, 345, 33) << QSize(351, 33)
                                     << QRect(0, 24, 343, 8);
        QTest::newRow("emblem") << "Image2" << QRect(16, 56, 65, 65) << QSize(71, 65)
                                << QRect(16, 56, 65, 65);
        QTest::newRow("separator") << "Image3" << QRect(0, 32, 345, 9) << QSize(349, 5)
                                   << QRect(0, 32, 343, 5);
    }

    void obrazy()
    {
        QFETCH(QString, nazwa);
        QFETCH(QRect, obszar);
        QFETCH(QSize, rozmiar);
        QFETCH(QRect, widoczna);
        auto* obraz = frmAbout->findChild<platforma::TImage*>(nazwa);
        QVERIFY(obraz);
        QCOMPARE(QRect(PunktWOknie(obraz, {0, 0}), obraz->size()), obszar);
        QCOMPARE(obraz->Obraz().deviceIndependentSize().toSize(), rozmiar);
        const QImage wlasny = obraz->Obraz().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage widok = frmAbout->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = widoczna.top(); y <= widoczna.bottom(); ++y)
            for (int x = widoczna.left(); x <= widoczna.right(); ++x)
                QVERIFY2(widok.pixel(x, y) == wlasny.pixel(x - obszar.x(), y - obszar.y()),
                         qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        // Below a picture lower than its area the window's white shows through.
        for (int y = obszar.y() + rozmiar.height(); y <= obszar.bottom(); ++y)
            QCOMPARE(QColor(widok.pixel(obszar.x() + 10, y)), QColor(Qt::white));
    }

    // The five texts after the first and the second showing: rewritten each time, not
    // left from the last one; the splash view is back and printing is off.
    void teksty_data()
    {
        QTest::addColumn<int>("pokazan");
        QTest::newRow("one showing") << 1;
        QTest::newRow("two showings") << 2;
    }

    void teksty()
    {
        QFETCH(int, pokazan);
        QVERIFY(UstawAntene(Przyklad));
        for (int i = 0; i < pokazan; ++i) {
            frmMain->mnuOblicz->trigger();
            QVERIFY(frmMain->mnuDrukuj->isEnabled());
            for (platforma::TLabel* e : {frmAbout->lblCopyright, frmAbout->lblTytul01, frmAbout->lblTytul02,
                                         frmAbout->lblVersion, frmAbout->lblUrl})
                e->SetCaption(QStringLiteral("left over"));
            QStringList widoczne;
            bool powitanie = false;
            bool drukowanie = true;
            QVERIFY(Pokaz([&] {
                widoczne = Teksty();
                powitanie = frmMain->imgLogo->isVisible() && !frmMain->GroupBox2->isVisible();
                drukowanie = frmMain->mnuDrukuj->isEnabled();
                Zamknij();
            }));
            QCOMPARE(widoczne, OczekiwaneTeksty());
            QVERIFY(powitanie);
            QVERIFY(!drukowanie);
        }
        QVERIFY(frmMain->imgLogo->isVisible());
        QVERIFY(!frmMain->GroupBox2->isVisible() && !frmMain->GroupBox3->isVisible()
                && !frmMain->GroupBox4->isVisible());
        QVERIFY(!frmMain->mnuDrukuj->isEnabled());
    }

    // What the build settings put there fits: the address ends before the version,
    // the copyright line before "Zamknij", also when "Zamknij" is bold under the pointer.
    void ustawieniaMieszczaSie()
    {
        QRect url, wersja, prawa, zamknij, zamknijPogrubione;
        QVERIFY(Pokaz([&] {
            url = frmAbout->lblUrl->geometry();
            wersja = frmAbout->lblVersion->geometry();
            prawa = frmAbout->lblCopyright->geometry();
            zamknij = frmAbout->lblClose->geometry();
            Najedz(frmAbout->lblClose);
            zamknijPogrubione = frmAbout->lblClose->geometry();
            Zamknij();
        }));
        QCOMPARE(frmAbout->lblUrl->text(), Adres());
        QVERIFY2(url.right() + 4 < wersja.left(),
                 qPrintable(QStringLiteral("address ends at %1").arg(url.right())));
        QVERIFY2(prawa.right() + 4 < zamknij.left(),
                 qPrintable(QStringLiteral("copyright ends at %1").arg(prawa.right())));
        QVERIFY(zamknijPogrubione.width() > zamknij.width());
        QVERIFY(frmAbout->rect().contains(zamknijPogrubione));
        QVERIFY(frmAbout->rect().contains(wersja));
    }

    // Escape closes; Return, Enter and the rest leave the window as it is.
    void klawisze_data()
    {
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("modyfikatory");
        QTest::addColumn<bool>("zamyka");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false;
        QTest::newRow("Z") << int(Qt::Key_Z) << 0 << false;
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << false;
    }

    void klawisze()
    {
        QFETCH(int, klawisz);
        QFETCH(int, modyfikatory);
        QFETCH(bool, zamyka);
        bool otwarte = true;
        const bool zamknieteSamo = Pokaz([&] {
            // Through the window, to whichever widget has the keyboard.
            QTest::keyClick(frmAbout->windowHandle(), Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
            QApplication::processEvents();
            otwarte = frmAbout->isVisible();
        });
        QCOMPARE(!otwarte, zamyka);
        QCOMPARE(zamknieteSamo, zamyka);
        QVERIFY(FPrzegladarka.FOtwarte.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // "Zamknij" and the title bar's close box close the window, as Escape does.
    void zamykanie_data()
    {
        QTest::addColumn<bool>("krzyzyk");
        QTest::newRow("Zamknij") << false;
        QTest::newRow("close box") << true;
    }

    void zamykanie()
    {
        QFETCH(bool, krzyzyk);
        QVERIFY(Pokaz([&] {
            if (krzyzyk)
                frmAbout->windowHandle()->close();
            else
                QTest::mouseClick(frmAbout->windowHandle(), Qt::LeftButton, {},
                                  PunktWOknie(frmAbout->lblClose, {10, 8}));
        }));
        QVERIFY(!frmAbout->isVisible());
        QVERIFY(frmMain->imgLogo->isVisible());
    }

    // Under the pointer "Zamknij" turns bold and dark blue, off it regular and black;
    // closing and showing the window again leaves whatever style it had.
    void najechanieNaZamknij()
    {
        QList<TStyl> style;
        QVERIFY(Pokaz([&] {
            style << StylZamknij();
            Najedz(frmAbout->lblClose);
            style << StylZamknij();
            Opusc(frmAbout->lblClose);
            style << StylZamknij();
            Najedz(frmAbout->lblClose);
            style << StylZamknij();
            Zamknij();
        }));
        QCOMPARE(style, (QList<TStyl>{Zwykly, NadLinkiem, Zwykly, NadLinkiem}));
    }

    void stylPrzetrwaPokazanie()
    {
        // Set by the hover handler while the window is up, kept over the next showing.
        TStyl poPonownym;
        QVERIFY(Pokaz([&] {
            Najedz(frmAbout->lblClose);
            Zamknij();
        }));
        QVERIFY(Pokaz([&] {
            poPonownym = StylZamknij();
            Opusc(frmAbout->lblClose);
            Zamknij();
        }));
        QCOMPARE(poPonownym, NadLinkiem);
        QCOMPARE(StylZamknij(), Zwykly);
    }

    // A click on the address hands http:// and the address to the browser and leaves
    // the window open; a click beside it opens nothing.
    void klikNaAdres()
    {
        bool otwartePoKliku = false;
        QStringList poKlikuObok;
        QVERIFY(!Pokaz([&] {
            QTest::mouseClick(frmAbout->windowHandle(), Qt::LeftButton, {},
                              PunktWOknie(frmAbout->lblUrl, {frmAbout->lblUrl->width() + 20, 6}));
            poKlikuObok = FPrzegladarka.FOtwarte;
            QTest::mouseClick(frmAbout->windowHandle(), Qt::LeftButton, {},
                              PunktWOknie(frmAbout->lblUrl, frmAbout->lblUrl->rect().center()));
            QApplication::processEvents();
            otwartePoKliku = frmAbout->isVisible();
        }));
        QVERIFY(poKlikuObok.isEmpty());
        QVERIFY(otwartePoKliku);
        QCOMPARE(FPrzegladarka.FOtwarte, QStringList{QStringLiteral("http://") + Adres()});
    }

    // The address opens as the label shows it at the moment of the click.
    void klikOtwieraBiezacyTekst()
    {
        QVERIFY(!Pokaz([&] {
            frmAbout->lblUrl->SetCaption(QStringLiteral("https://www.example.com/serwis"));
            QTest::mouseClick(frmAbout->windowHandle(), Qt::LeftButton, {}, PunktWOknie(frmAbout->lblUrl, {3, 6}));
            frmAbout->lblUrl->SetCaption(QStringLiteral("file:///etc/passwd"));
            QTest::mouseClick(frmAbout->windowHandle(), Qt::LeftButton, {}, PunktWOknie(frmAbout->lblUrl, {3, 6}));
        }));
        QCOMPARE(FPrzegladarka.FOtwarte, QStringList{QStringLiteral("https://www.example.com/serwis")});
    }

    // What the user sees of the header: the separator's first row hides the band's last,
    // the band runs from near white to grey-blue, the version is white text on it.
    void naglowek()
    {
        QImage widok;
        QRect wersja;
        QVERIFY(Pokaz([&] {
            widok = frmAbout->grab().toImage().convertToFormat(QImage::Format_RGB32);
            wersja = frmAbout->lblVersion->geometry();
            Zamknij();
        }));
        const QImage pasek = frmAbout->Image1->Obraz().toImage();
        const QImage separator = frmAbout->Image3->Obraz().toImage();
        QCOMPARE(pasek.height(), 33);

        int rozne = 0;
        for (int x = 0; x < frmAbout->width(); ++x) {
            QCOMPARE(widok.pixel(x, 32), separator.pixel(x, 0));
            rozne += separator.pixel(x, 0) != pasek.pixel(x, 32);
        }
        QCOMPARE(rozne, frmAbout->width());   // so the row above proves what lies on top

        // Below the texts, along the band.
        const int y = 28;
        const QRgb lewy = widok.pixel(0, y);
        const QRgb prawy = widok.pixel(frmAbout->width() - 1, y);
        QVERIFY2(Jasnosc(lewy) >= 3 * 235, qPrintable(QColor(lewy).name()));
        QVERIFY2(qBlue(prawy) >= qRed(prawy) + 30 && qBlue(prawy) < 200 && Jasnosc(prawy) < 3 * 160,
                 qPrintable(QColor(prawy).name()));
        for (int x = 1; x < frmAbout->width(); ++x)
            QVERIFY2(Jasnosc(widok.pixel(x, y)) <= Jasnosc(widok.pixel(x - 1, y)),
                     qPrintable(QString::number(x)));

        // Every white pixel of the version lies on the band, where the band is dark.
        int biale = 0;
        for (int yy = wersja.top(); yy <= wersja.bottom(); ++yy)
            for (int x = wersja.left(); x <= wersja.right(); ++x)
                if (Bialy(widok.pixel(x, yy))) {
                    ++biale;
                    QVERIFY(yy < 32);
                    QVERIFY(!Bialy(pasek.pixel(x, yy)));
                }
        QVERIFY2(biale >= 20, qPrintable(QString::number(biale)));
        // And the address is blue on the light end.
        int niebieskie = 0;
        const QRect url = frmAbout->lblUrl->geometry();
        for (int yy = url.top(); yy <= url.bottom(); ++yy)
            for (int x = url.left(); x <= url.right(); ++x) {
                const QRgb p = widok.pixel(x, yy);
                niebieskie += qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100;
            }
        QVERIFY2(niebieskie >= 20, qPrintable(QString::number(niebieskie)));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
#include "moc_przegladarka.cpp"
