// Which file a picture is read from for a screen's pixel ratio, and when a picture on a
// window is decoded; that a label fits its text however the text is written. Run twice
// by CTest: on a plain screen and with QT_SCALE_FACTOR=2.
#include "platform/kontrolki.h"
#include "platform/obraz.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture of one colour, so which file was read shows in the pixels.
void Zapisz(const QString& sciezka, QSize rozmiar, QColor kolor)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    QVERIFY(obraz.save(sciezka, "BMP"));
}

// QLabel's own ways to write a label's text, which would leave the label at its old size,
// are closed on TLabel; the same checks on QLabel show that they would find them.
template <typename T>
concept PiszeTekst = requires(T& e) { e.setText(QString()); };
template <typename T>
concept PiszeLiczbe = requires(T& e) {
    e.setNum(1);
    e.setNum(1.5);
};
template <typename T>
concept Czysci = requires(T& e) { e.clear(); };
static_assert(PiszeTekst<QLabel> && PiszeLiczbe<QLabel> && Czysci<QLabel>);
using platforma::TLabel;
static_assert(!PiszeTekst<TLabel> && !PiszeLiczbe<TLabel> && !Czysci<TLabel>);

}   // namespace

class TestObraz : public QObject {
    Q_OBJECT
    QTemporaryDir FKatalog;

    QString Plik(const QString& nazwa) const { return FKatalog.filePath(nazwa); }

private slots:
    void initTestCase()
    {
        QVERIFY(FKatalog.isValid());
        QVERIFY(QDir(FKatalog.path()).mkpath(QStringLiteral("kat.alog")));
        Zapisz(Plik("para.bmp"), {6, 4}, Qt::red);
        Zapisz(Plik("para@2x.bmp"), {12, 8}, Qt::blue);
        Zapisz(Plik("sam.bmp"), {6, 4}, Qt::green);
        Zapisz(Plik("kat.alog/bez"), {6, 4}, Qt::red);
        Zapisz(Plik("kat.alog/bez@2x"), {12, 8}, Qt::blue);
        Zapisz(Plik("kat.alog/.ukryty"), {6, 4}, Qt::red);
        Zapisz(Plik("kat.alog/.ukryty@2x"), {12, 8}, Qt::blue);
        Zapisz(Plik("kat.alog/dwie.kropki.bmp"), {6, 4}, Qt::red);
        Zapisz(Plik("kat.alog/dwie.kropki@2x.bmp"), {12, 8}, Qt::blue);
    }

    void plikDlaGestosci_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<qreal>("gestosc");
        QTest::addColumn<QString>("wybrany");
        QTest::newRow("plain screen") << "para.bmp" << 1.0 << "para.bmp";
        QTest::newRow("below 1") << "para.bmp" << 0.5 << "para.bmp";
        QTest::newRow("ratio 2") << "para.bmp" << 2.0 << "para@2x.bmp";
        QTest::newRow("ratio 1.25") << "para.bmp" << 1.25 << "para@2x.bmp";
        QTest::newRow("ratio 3") << "para.bmp" << 3.0 << "para@2x.bmp";
        QTest::newRow("no double drawing") << "sam.bmp" << 2.0 << "sam.bmp";
        QTest::newRow("dot in the folder, none in the name") << "kat.alog/bez" << 2.0 << "kat.alog/bez@2x";
        QTest::newRow("name starting with a dot") << "kat.alog/.ukryty" << 2.0 << "kat.alog/.ukryty@2x";
        QTest::newRow("last dot only") << "kat.alog/dwie.kropki.bmp" << 2.0 << "kat.alog/dwie.kropki@2x.bmp";
        QTest::newRow("missing file") << "brak.bmp" << 2.0 << "brak.bmp";
    }

    void plikDlaGestosci()
    {
        QFETCH(QString, plik);
        QFETCH(qreal, gestosc);
        QFETCH(QString, wybrany);
        QCOMPARE(platforma::PlikDlaGestosci(Plik(plik), gestosc), Plik(wybrany));
    }

    void wczytajObraz_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<qreal>("gestosc");
        QTest::addColumn<QSize>("piksele");
        QTest::addColumn<QColor>("kolor");
        QTest::newRow("plain") << "para.bmp" << 1.0 << QSize(6, 4) << QColor(Qt::red);
        QTest::newRow("dense") << "para.bmp" << 2.0 << QSize(12, 8) << QColor(Qt::blue);
        // Names that Qt's own "@2x" rule, which looks before the first dot, misses.
        QTest::newRow("dense, two dots") << "kat.alog/dwie.kropki.bmp" << 2.0 << QSize(12, 8) << QColor(Qt::blue);
        QTest::newRow("dense, leading dot") << "kat.alog/.ukryty" << 2.0 << QSize(12, 8) << QColor(Qt::blue);
    }

    // Either file takes the same room on the window.
    void wczytajObraz()
    {
        QFETCH(QString, plik);
        QFETCH(qreal, gestosc);
        QFETCH(QSize, piksele);
        QFETCH(QColor, kolor);
        const QPixmap obraz = platforma::WczytajObraz(Plik(plik), gestosc);
        QCOMPARE(obraz.size(), piksele);
        QCOMPARE(obraz.deviceIndependentSize(), QSizeF(6, 4));
        QCOMPARE(obraz.toImage().pixelColor(0, 0), kolor);
        QVERIFY(platforma::WczytajObraz(Plik("brak.bmp"), gestosc).isNull());
    }

    // Nothing is decoded for a window that was never shown; showing it decodes the file
    // meant for its screen, and a tab kept hidden stays undecoded.
    void dekodowanePrzyPokazaniu()
    {
        QWidget okno;
        okno.resize(40, 40);
        auto* widoczny = new platforma::TImage(&okno, QStringLiteral("widoczny"), {0, 0, 6, 4},
                                               Plik("para.bmp"));
        auto* strona = new QWidget(&okno);
        strona->hide();
        auto* ukryty = new platforma::TImage(strona, QStringLiteral("ukryty"), {0, 0, 6, 4},
                                             Plik("para.bmp"));
        QVERIFY(!widoczny->Wczytany());
        QVERIFY(widoczny->pixmap().isNull());

        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(widoczny->Wczytany());
        QVERIFY(!ukryty->Wczytany());
        const bool gesty = okno.devicePixelRatioF() > 1;
        QCOMPARE(widoczny->pixmap().toImage().pixelColor(0, 0), gesty ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(widoczny->pixmap().deviceIndependentSize(), QSizeF(6, 4));
        // What the user sees is the picture, at the window's density.
        const QImage widok = okno.grab(QRect(0, 0, 6, 4)).toImage();
        QCOMPARE(widok.pixelColor(widok.width() - 1, widok.height() - 1),
                 gesty ? QColor(Qt::blue) : QColor(Qt::red));

        strona->show();
        QTRY_VERIFY(ukryty->Wczytany());
    }

    // A grab of a window never shown (what printing a hidden window would do) still
    // has the picture in it.
    void grabNiepokazanego()
    {
        QWidget okno;
        okno.resize(6, 4);
        auto* obraz = new platforma::TImage(&okno, QStringLiteral("obraz"), {0, 0, 6, 4}, Plik("sam.bmp"));
        const QImage widok = okno.grab().toImage();
        QVERIFY(obraz->Wczytany());
        QCOMPARE(widok.pixelColor(1, 1), QColor(Qt::green));
    }

    // Every way left to write a label's text, from code, by name or through a connection
    // made by name, sizes the label to the new text.
    void etykietaMiesciTekst_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("SetCaption") << "SetCaption" << "Ustawienie anteny sektorowej";
        QTest::newRow("SetCaption shorter") << "SetCaption" << "H";
        QTest::newRow("SetCaption empty") << "SetCaption" << "";
        QTest::newRow("SetCaption two lines") << "SetCaption" << "Obszar\npokrycia anteny";
        QTest::newRow("property") << "property" << "Ustawienie anteny sektorowej";
        QTest::newRow("property empty") << "property" << "";
        QTest::newRow("setText by name") << "setText" << "Ustawienie anteny sektorowej";
        QTest::newRow("setNum int by name") << "setNum int" << "1234567890";
        QTest::newRow("setNum double by name") << "setNum double" << "1234.5";
        QTest::newRow("clear by name") << "clear" << "";
        QTest::newRow("connection by name") << "connection" << "Ustawienie anteny sektorowej";
    }

    void etykietaMiesciTekst()
    {
        QFETCH(QString, sposob);
        QFETCH(QString, tekst);
        QWidget okno;
        platforma::TLabel e(&okno, QStringLiteral("e"), {3, 5}, QStringLiteral("Oblicz"));
        e.setFont(QFont(e.font().family(), 12));
        const QSize przed = e.size();
        QVERIFY(!przed.isEmpty());
        if (sposob == QLatin1String("SetCaption")) {
            e.SetCaption(tekst);
        } else if (sposob == QLatin1String("property")) {
            QVERIFY(e.setProperty("text", tekst));
        } else if (sposob == QLatin1String("setText")) {
            QVERIFY(QMetaObject::invokeMethod(&e, "setText", Q_ARG(QString, tekst)));
        } else if (sposob == QLatin1String("setNum int")) {
            QVERIFY(QMetaObject::invokeMethod(&e, "setNum", Q_ARG(int, tekst.toInt())));
        } else if (sposob == QLatin1String("setNum double")) {
            QVERIFY(QMetaObject::invokeMethod(&e, "setNum", Q_ARG(double, tekst.toDouble())));
        } else if (sposob == QLatin1String("clear")) {
            QVERIFY(QMetaObject::invokeMethod(&e, "clear"));
        } else if (sposob == QLatin1String("connection")) {
            QLineEdit zrodlo;
            QVERIFY(QObject::connect(&zrodlo, SIGNAL(textChanged(QString)), &e, SLOT(setText(QString))));
            zrodlo.setText(tekst);
        } else {
            QFAIL(qPrintable(sposob));
        }
        QCOMPARE(e.text(), tekst);
        QCOMPARE(e.pos(), QPoint(3, 5));
        QCOMPARE(e.size(), e.sizeHint());
        const QFontMetrics miara(e.font());
        const QRect zajete =
            miara.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, tekst);
        QVERIFY2(e.width() >= zajete.width() && e.height() >= zajete.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(e.width()).arg(e.height())));
        if (tekst.size() > 6 || tekst.contains(QLatin1Char('\n')))
            QVERIFY(e.size() != przed);
    }

    // Asking for the picture decodes it; an unreadable file leaves an empty area.
    void obrazNaZadanie()
    {
        QWidget okno;
        platforma::TImage obraz(&okno, QStringLiteral("obraz"), {0, 0, 6, 4}, Plik("sam.bmp"));
        QCOMPARE(obraz.Obraz().deviceIndependentSize(), QSizeF(6, 4));
        platforma::TImage brak(&okno, QStringLiteral("brak"), {0, 0, 6, 4}, Plik("brak.bmp"));
        QVERIFY(brak.Obraz().isNull());
        QCOMPARE(brak.size(), QSize(6, 4));
    }
};

QTEST_MAIN(TestObraz)
#include "test_obraz.moc"
