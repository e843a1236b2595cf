// The application-wide error report: a command that throws ends, its error is
// shown captioned with the application's name, and the program carries on.
#include "aplikacja.h"
#include "komunikaty.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>
#include <vector>

using platforma::Komunikat;

class TestBledy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Brenvik")); }
    void cleanup() { platforma::UstawOdpowiadacza({}); }

    void tekstBledu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("pokazany");
        QTest::newRow("letter") << "Invalid floating point operation"
                                << "Invalid floating point operation.";
        QTest::newRow("digit") << "Error 42"
                               << "Error 42.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation sorts before") << "Stop!"
                                                  << "Stop!";
        QTest::newRow("closing parenthesis sorts before") << "(x)"
                                                          << "(x)";
        QTest::newRow("slash sorts after") << "a/"
                                           << "a/.";
        QTest::newRow("Polish letter")
            << QString::fromUtf8("Błąd zapisu: ą") << QString::fromUtf8("Błąd zapisu: ą.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void tekstBledu()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, pokazany);
        QCOMPARE(platforma::TekstBledu(tekst), pokazany);
    }

    // The command stops at the throw, the rest of the program goes on.
    void wyjatekKonczyPolecenie()
    {
        std::vector<Komunikat> komunikaty;
        platforma::UstawOdpowiadacza([&](const Komunikat& k) { komunikaty.push_back(k); });
        QPushButton przycisk(QStringLiteral("Oblicz"));
        int poczatki = 0, konce = 0;
        QObject::connect(&przycisk, &QPushButton::clicked, [&] {
            ++poczatki;
            if (poczatki == 1)
                throw std::runtime_error("Invalid floating point operation");
            ++konce;
        });
        przycisk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&przycisk));

        QTest::mouseClick(&przycisk, Qt::LeftButton);
        QCOMPARE(poczatki, 1);
        QCOMPARE(konce, 0);
        QCOMPARE(komunikaty.size(), size_t(1));
        QCOMPARE(komunikaty[0].tytul, QStringLiteral("Brenvik"));
        QCOMPARE(komunikaty[0].tekst, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(komunikaty[0].ikona, platforma::Ikona::Blad);

        QTest::mouseClick(&przycisk, Qt::LeftButton);   // still alive and answering
        QCOMPARE(poczatki, 2);
        QCOMPARE(konce, 1);
        QCOMPARE(komunikaty.size(), size_t(1));
    }

    // Without a test's answer the report is a real modal box: caption, error icon
    // and one OK button.
    void prawdziweOknoKomunikatu()
    {
        QPushButton przycisk(QStringLiteral("X"));
        QObject::connect(&przycisk, &QPushButton::clicked, [] { throw std::runtime_error("Brak drukarki"); });
        przycisk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&przycisk));

        QString tytul, tekst;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        int przyciski = 0;
        bool modalne = false;
        QTimer::singleShot(0, [&] {
            auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(okno);
            tytul = okno->windowTitle();
            tekst = okno->text();
            ikona = okno->icon();
            przyciski = okno->buttons().size();
            modalne = okno->windowModality() == Qt::ApplicationModal;
            okno->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(&przycisk, Qt::LeftButton);
        QCOMPARE(tytul, QStringLiteral("Brenvik"));
        QCOMPARE(tekst, QStringLiteral("Brak drukarki."));
        QCOMPARE(ikona, QMessageBox::Critical);
        QCOMPARE(przyciski, 1);
        QVERIFY(modalne);
    }
};

int main(int argc, char* argv[])
{
    platforma::TAplikacja aplikacja(argc, argv);
    TestBledy test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bledy.moc"
