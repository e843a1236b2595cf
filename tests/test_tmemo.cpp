// The platform's memo on its own: what text from outside (a paste, a screen reader over
// the accessibility interface, an input method) leaves in it, on the offscreen platform.
#include "platform/sygnal.h"
#include "platform/tmemo.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

namespace {

constexpr int Maks = platforma::TMemo::MaksDlugosc;

// A memo of a data sheet's size holding a short text, the caret at its end.
struct TOknoMemo {
    QWidget okno;
    platforma::TMemo* memo = new platforma::TMemo(&okno, QStringLiteral("memOpis"), QRect(8, 8, 289, 200));

    TOknoMemo()
    {
        okno.resize(305, 216);
        memo->SetLines({QStringLiteral("Antena sektorowa"), QStringLiteral("2,4 GHz")});
        memo->moveCursor(QTextCursor::End);
    }
};

QString Tresc(const QString& rodzaj)
{
    if (rodzaj == QLatin1String("one word"))
        return QString(300000, QLatin1Char('w'));
    if (rodzaj == QLatin1String("accents"))
        return QLatin1Char('a') + QString(100000, QChar(0x0301));
    if (rodzaj == QLatin1String("30 accents"))
        return QLatin1Char('a') + QString(30, QChar(0x0301)) + QLatin1Char('b');
    if (rodzaj == QLatin1String("pairs"))
        return QString::fromUtf8("😀").repeated(20000);
    return QStringLiteral("ok");
}

}   // namespace

class TestTMemo : public QObject {
    Q_OBJECT
private slots:
    // A memo at its limit takes no more, a shorter text still goes in whole, and a
    // paste over a selection has the selection's room too.
    void notatkaPelna()
    {
        TOknoMemo okno;
        platforma::TMemo* m = okno.memo;
        const QString tekst = m->toPlainText();
        const qsizetype wolne = platforma::TMemo::MaksDlugosc - tekst.size();
        int sygnaly = 0;
        platforma::UstawSluchaczaSygnalu([&sygnaly] { ++sygnaly; });
        const auto bezSluchacza = qScopeGuard([] { platforma::UstawSluchaczaSygnalu({}); });
        m->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QString(wolne - 2, QLatin1Char('a')));
        m->paste();
        QCOMPARE(m->toPlainText().size(), platforma::TMemo::MaksDlugosc - 2);
        QCOMPARE(sygnaly, 0);
        // Two places left; a surrogate pair and one more character: only the pair goes in.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("😀bc"));
        m->paste();
        QVERIFY(m->toPlainText().endsWith(QString::fromUtf8("a😀")));
        QCOMPARE(sygnaly, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        m->paste();
        QCOMPARE(m->toPlainText().size(), platforma::TMemo::MaksDlugosc);
        QCOMPARE(sygnaly, 2);
        // Three characters selected: three go in over them.
        QTextCursor c = m->textCursor();
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        m->setTextCursor(c);
        QGuiApplication::clipboard()->setText(QStringLiteral("XYZW"));
        m->paste();
        QVERIFY(m->toPlainText().startsWith(QStringLiteral("XYZ") + tekst.mid(3, 10)));
        QCOMPARE(m->toPlainText().size(), platforma::TMemo::MaksDlugosc);
        QCOMPARE(sygnaly, 3);
        QGuiApplication::clipboard()->clear();
    }

    // A screen reader's writes: the whole text, an insert, a replace, a delete. However
    // long the text, the memo ends with at most its limit (a character never split,
    // a beep when cut), and the caret stays a caret.
    void zapisCzytnikaEkranu_data()
    {
        QTest::addColumn<QString>("zapis");
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<int>("dlugosc");   // -1: the written text went in whole; -2: its first 31 characters
        QTest::addColumn<int>("sygnaly");
        for (const char* zapis : {"value", "insert", "replace"}) {
            QTest::addRow("%s, one word of 300,000", zapis) << zapis << "one word" << Maks << 1;
            // The letter keeps its first 30 accents; the rest is dropped.
            QTest::addRow("%s, 100,000 accents on a letter", zapis) << zapis << "accents" << -2 << 1;
            QTest::addRow("%s, 30 accents on a letter", zapis) << zapis << "30 accents" << -1 << 0;
            QTest::addRow("%s, surrogate pairs", zapis) << zapis << "pairs" << Maks << 1;
            QTest::addRow("%s, short", zapis) << zapis << "short" << -1 << 0;
        }
        QTest::newRow("delete") << "delete" << "short" << -1 << 0;
    }

    void zapisCzytnikaEkranu()
    {
        QFETCH(QString, zapis);
        QFETCH(QString, rodzaj);
        QFETCH(int, dlugosc);
        QFETCH(int, sygnaly);
        int slyszane = 0;
        platforma::UstawSluchaczaSygnalu([&slyszane] { ++slyszane; });
        const auto bezSluchacza = qScopeGuard([] { platforma::UstawSluchaczaSygnalu({}); });

        TOknoMemo okno;
        okno.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno.okno));
        const QString przed = okno.memo->toPlainText();
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(okno.memo);
        QVERIFY(dostep);
        QAccessibleEditableTextInterface* edycja = dostep->editableTextInterface();
        QAccessibleTextInterface* tekst = dostep->textInterface();
        QVERIFY(edycja && tekst);
        QVERIFY(dostep->state().editable && dostep->state().multiLine);
        QCOMPARE(dostep->text(QAccessible::Value), przed);
        QCOMPARE(tekst->characterCount(), int(przed.size()));

        const QString nowy = Tresc(rodzaj);
        QElapsedTimer czas;
        czas.start();
        QString oczekiwany;
        if (zapis == QLatin1String("value")) {
            dostep->setText(QAccessible::Value, nowy);
            oczekiwany = nowy;
        } else if (zapis == QLatin1String("insert")) {
            edycja->insertText(7, nowy);
            oczekiwany = przed.left(7) + nowy + przed.mid(7);
        } else if (zapis == QLatin1String("replace")) {
            edycja->replaceText(0, 6, nowy);
            oczekiwany = nowy + przed.mid(6);
        } else {
            edycja->deleteText(0, 7);
            oczekiwany = przed.mid(7);
        }
        okno.memo->repaint();   // the layout of what went in
        qInfo("%s took %lld ms", qPrintable(QTest::currentDataTag()), czas.elapsed());

        const QString po = okno.memo->toPlainText();
        if (dlugosc == -2) {
            const QString poczatek = nowy.left(31);
            oczekiwany.replace(oczekiwany.indexOf(nowy), nowy.size(), poczatek);
            QCOMPARE(po, oczekiwany);
        } else if (dlugosc < 0) {
            QCOMPARE(po, oczekiwany);
        } else {
            // A surrogate pair that would pass the limit stays out whole.
            QVERIFY2(po.size() == dlugosc || (rodzaj == QLatin1String("pairs") && po.size() == dlugosc - 1),
                     qPrintable(QString::number(po.size())));
            // What went in is the written text's beginning; the rest of the memo is kept.
            const qsizetype wstawione = po.size() - (oczekiwany.size() - nowy.size());
            const qsizetype od = zapis == QLatin1String("insert") ? 7 : 0;
            QCOMPARE(po.mid(od, wstawione), nowy.left(wstawione));
            QVERIFY(!po.at(od + wstawione - 1).isHighSurrogate());
            QCOMPARE(po.mid(od + wstawione), oczekiwany.mid(od + nowy.size()));
        }
        QCOMPARE(slyszane, sygnaly);
        QCOMPARE(dostep->text(QAccessible::Value), po);
        QCOMPARE(tekst->characterCount(), int(po.size()));
    }

    // A full memo takes nothing more from a screen reader and keeps its text.
    void pelnaNotatkaCzytnika()
    {
        TOknoMemo okno;
        okno.memo->setPlainText(QString(Maks, QLatin1Char('x')));
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(okno.memo);
        QVERIFY(dostep && dostep->editableTextInterface());
        dostep->editableTextInterface()->insertText(5, QStringLiteral("abc"));
        QCOMPARE(okno.memo->toPlainText(), QString(Maks, QLatin1Char('x')));
        dostep->editableTextInterface()->replaceText(0, 2, QStringLiteral("abc"));
        QCOMPARE(okno.memo->toPlainText(), QStringLiteral("ab") + QString(Maks - 2, QLatin1Char('x')));
    }

    // Text an input method commits has the same limit.
    void metodaWprowadzania()
    {
        TOknoMemo okno;
        okno.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno.okno));
        okno.memo->setFocus();
        const QString przed = okno.memo->toPlainText();
        QInputMethodEvent zdarzenie;
        zdarzenie.setCommitString(QString(300000, QLatin1Char('m')));
        QApplication::sendEvent(okno.memo, &zdarzenie);
        QCOMPARE(okno.memo->toPlainText().size(), Maks);
        QVERIFY(okno.memo->toPlainText().startsWith(przed + QStringLiteral("mmm")));
    }
};

QTEST_MAIN(TestTMemo)
#include "test_tmemo.moc"
