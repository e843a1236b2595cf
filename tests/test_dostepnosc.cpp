// What a screen reader finds in each window: every control that shows text or acts
// carries a name and a role, read through the same accessibility tree the platform
// bridge walks, and the labels still never take the keyboard focus.
#include "formAbout.h"
#include "formAltairMini.h"
#include "formAltairXp.h"
#include "formMirachXP.h"
#include "kartaAnteny.h"
#include "kontrolki.h"
#include "mainForm.h"
#include "pomocnicy.h"
#include "tpagecontrol.h"
#include "tstringgrid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Roles a user reads or works with; each needs a name to be of any use.
bool PotrzebujeNazwy(QAccessible::Role rola)
{
    switch (rola) {
    case QAccessible::PushButton:
    case QAccessible::MenuItem:
    case QAccessible::StaticText:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Cell:
    case QAccessible::Link:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox: return true;
    default: return false;
    }
}

QString Opis(QAccessibleInterface* i)
{
    QObject* o = i->object();
    return QStringLiteral("role %1 \"%2\" (%3)")
        .arg(int(i->role()))
        .arg(i->text(QAccessible::Name), o ? o->objectName() : QStringLiteral("?"));
}

// What is wrong with one node, empty when nothing is. A control the pointer shows as
// clickable must be named and offer a press action, a text one as a link or button,
// or a screen reader user never learns it acts; a picture that does nothing may stay
// an unnamed graphic, which readers pass over.
QString Wada(QAccessibleInterface* i)
{
    const QAccessible::Role rola = i->role();
    const QString nazwa = i->text(QAccessible::Name).trimmed();
    if (PotrzebujeNazwy(rola) && nazwa.isEmpty())
        return QStringLiteral("unnamed ") + Opis(i);
    auto* w = qobject_cast<QWidget*>(i->object());
    if (w && w->cursor().shape() == Qt::PointingHandCursor) {
        if (rola != QAccessible::Link && rola != QAccessible::PushButton && rola != QAccessible::Graphic)
            return QStringLiteral("acts but is not a link or button: ") + Opis(i);
        if (nazwa.isEmpty())
            return QStringLiteral("acts but has no name: ") + Opis(i);
        QAccessibleActionInterface* akcje = i->actionInterface();
        if (!akcje || !akcje->actionNames().contains(QAccessibleActionInterface::pressAction()))
            return QStringLiteral("acts but has no press action: ") + Opis(i);
    }
    return {};
}

// Walks what the user can reach: hidden parts are left out, as a reader leaves them.
void Przejdz(QAccessibleInterface* i, QStringList& wady, int& wezly, std::map<QAccessible::Role, int>& role,
             bool tezUkryte = false)
{
    for (int n = 0; n < i->childCount(); ++n) {
        QAccessibleInterface* d = i->child(n);
        if (!d || !d->isValid())
            continue;
        if (!tezUkryte && d->state().invisible)
            continue;
        if (d->role() == QAccessible::Separator)
            continue;
        ++wezly;
        ++role[d->role()];
        const QString w = Wada(d);
        if (!w.isEmpty())
            wady << w;
        // A menu bar entry's drop-down is walked on its own, whole.
        if (d->role() != QAccessible::MenuItem)
            Przejdz(d, wady, wezly, role, tezUkryte);
    }
}

struct Wynik {
    QStringList wady;
    int wezly = 0;
    std::map<QAccessible::Role, int> role;
};

Wynik Sprawdz(QWidget* okno)
{
    Wynik w;
    Przejdz(QAccessible::queryAccessibleInterface(okno), w.wady, w.wezly, w.role);
    return w;
}

// The focus policy of each label of a window, by name.
std::map<QString, Qt::FocusPolicy> FokusEtykiet(QWidget* okno)
{
    std::map<QString, Qt::FocusPolicy> m;
    for (QLabel* e : okno->findChildren<QLabel*>())
        m[e->objectName()] = e->focusPolicy();
    return m;
}

void BezFokusu(QWidget* okno)
{
    for (QLabel* e : okno->findChildren<QLabel*>())
        QVERIFY2(e->focusPolicy() == Qt::NoFocus, qPrintable(e->objectName()));
}

TKartaAnteny* Karta(int m)
{
    switch (m) {
    case 0: return frmAltairXP;
    case 1: return frmAltairMini;
    default: return frmMirachXP;
    }
}

QAction* Pozycja(int m)
{
    switch (m) {
    case 0: return frmMain->mnuAltairXP;
    case 1: return frmMain->mnuAltairMini;
    default: return frmMain->mnuMirachXP;
    }
}

// Builds one control into a test window.
using Tworca = std::function<QWidget*(QWidget*)>;

}   // namespace

Q_DECLARE_METATYPE(Tworca)

class TestDostepnosc : public QObject {
    Q_OBJECT

    std::vector<platforma::Komunikat> FKomunikaty;

    // Runs `akcja` inside the modal window the command opens once it is active.
    static void WOknie(QAction* polecenie, QWidget* oczekiwane, const std::function<void()>& akcja)
    {
        bool bylo = false;
        PoPokazaniuModalnego([&](QWidget* okno) {
            if (okno != oczekiwane || !QTest::qWaitForWindowExposed(okno))
                return;
            bylo = true;
            akcja();
        });
        polecenie->trigger();
        QVERIFY2(bylo, qPrintable(oczekiwane->objectName()));
    }

private slots:
    void initTestCase() { PrzygotujAplikacje(); }
    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }
    void cleanup() { ZamknijOkna(); }

    // The walk itself: each kind of fault in a small window of its own is reported,
    // and its sound counterpart is not.
    void wykrywaWady_data()
    {
        QTest::addColumn<Tworca>("utworz");
        QTest::addColumn<bool>("wada");
        QTest::newRow("field unnamed") << Tworca([](QWidget* o) { return new QLineEdit(o); }) << true;
        QTest::newRow("field named") << Tworca([](QWidget* o) {
            auto* p = new QLineEdit(o);
            p->setAccessibleName(QStringLiteral("Wysokość"));
            return p;
        }) << false;
        QTest::newRow("label empty") << Tworca([](QWidget* o) { return new QLabel(o); }) << true;
        QTest::newRow("label") << Tworca([](QWidget* o) { return new QLabel(QStringLiteral("stopni"), o); })
                               << false;
        QTest::newRow("picture") << Tworca([](QWidget* o) {
            auto* e = new QLabel(o);
            e->setPixmap(QPixmap(8, 8));
            return e;
        }) << false;
        QTest::newRow("button unnamed") << Tworca([](QWidget* o) { return new QPushButton(o); }) << true;
        QTest::newRow("clickable label") << Tworca([](QWidget* o) {
            auto* e = new QLabel(QStringLiteral("Oblicz"), o);
            e->setCursor(Qt::PointingHandCursor);
            return e;
        }) << true;
        QTest::newRow("link") << Tworca([](QWidget* o) {
            auto* e = new platforma::TLabel(o, QStringLiteral("lnk"), {}, QStringLiteral("Oblicz"));
            e->setCursor(Qt::PointingHandCursor);
            e->UstawOdnosnik();
            return e;
        }) << false;
        QTest::newRow("clickable picture") << Tworca([](QWidget* o) {
            auto* e = new platforma::TImage(o, QStringLiteral("img"), {0, 0, 8, 8}, QStringLiteral(":/assets/oblicz.bmp"));
            e->setCursor(Qt::PointingHandCursor);
            e->setAccessibleName(QStringLiteral("Oblicz"));
            return e;
        }) << true;
        QTest::newRow("pressable picture") << Tworca([](QWidget* o) {
            auto* e = new platforma::TImage(o, QStringLiteral("img"), {0, 0, 8, 8}, QStringLiteral(":/assets/oblicz.bmp"));
            e->setCursor(Qt::PointingHandCursor);
            e->setAccessibleName(QStringLiteral("Oblicz"));
            e->UstawOdnosnik();
            return e;
        }) << false;
    }

    void wykrywaWady()
    {
        QFETCH(Tworca, utworz);
        QFETCH(bool, wada);
        QWidget okno;
        utworz(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const Wynik w = Sprawdz(&okno);
        QCOMPARE(w.wezly, 1);
        QCOMPARE(!w.wady.isEmpty(), wada);
    }

    void oknoGlowne_data()
    {
        QTest::addColumn<bool>("wyniki");
        QTest::newRow("powitanie") << false;
        QTest::newRow("wyniki") << true;
    }

    void oknoGlowne()
    {
        QFETCH(bool, wyniki);
        const auto fokus = FokusEtykiet(frmMain);
        if (wyniki) {
            QVERIFY(UstawAntene(Przyklad));
            frmMain->mnuOblicz->trigger();
            QVERIFY(frmMain->lblZewnetrzna->isVisible());
        } else
            QVERIFY(frmMain->imgOpcje->isVisible());
        const Wynik w = Sprawdz(frmMain);
        QVERIFY2(w.wady.isEmpty(), qPrintable(w.wady.join(QLatin1Char('\n'))));
        // The walk reached the window's content, not just its frame.
        auto ile = [&w](QAccessible::Role r) { return w.role.count(r) ? w.role.at(r) : 0; };
        if (wyniki)   // the settings and the results with their captions, the diagram's labels
            QVERIFY(ile(QAccessible::StaticText) >= 12);
        else {   // both commands by their links and icons, and the logo
            QCOMPARE(ile(QAccessible::Link), 2);
            QCOMPARE(ile(QAccessible::Graphic), 3);
        }
        QCOMPARE(FokusEtykiet(frmMain), fokus);
        BezFokusu(frmMain);
    }

    // The menu bar's entries and every entry of each drop-down, hidden as it is until
    // opened, named by its caption.
    void menu()
    {
        QStringList wady;
        int wezly = 0;
        std::map<QAccessible::Role, int> role;
        Przejdz(QAccessible::queryAccessibleInterface(frmMain->menuBar()), wady, wezly, role);
        QCOMPARE(role[QAccessible::MenuItem], 4);
        for (QMenu* m : {frmMain->mnuPlik, frmMain->mnuKalkulator, frmMain->mnuAntenySektorowe})
            Przejdz(QAccessible::queryAccessibleInterface(m), wady, wezly, role, true);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
        QCOMPARE(role[QAccessible::MenuItem], 4 + 2 + 2 + 3);
        QAccessibleInterface* plik = QAccessible::queryAccessibleInterface(frmMain->menuBar())->child(0);
        QVERIFY(plik);
        QCOMPARE(plik->text(QAccessible::Name), frmMain->mnuPlik->title().remove(QLatin1Char('&')));
    }

    void ustawienia()
    {
        WOknie(frmMain->mnuUstawienia, frmUstawienia, [] {
            const Wynik w = Sprawdz(frmUstawienia);
            QVERIFY2(w.wady.isEmpty(), qPrintable(w.wady.join(QLatin1Char('\n'))));
            QCOMPARE(w.role.count(QAccessible::EditableText) ? w.role.at(QAccessible::EditableText) : 0, 3);
            // Each field is read by its row's label.
            const std::pair<QWidget*, QLabel*> pary[] = {
                {frmUstawienia->mskWysokosc, frmUstawienia->Label12},
                {frmUstawienia->mskPochylenie, frmUstawienia->Label11},
                {frmUstawienia->mskKatPionowy, frmUstawienia->Label10}};
            for (const auto& [pole, etykieta] : pary)
                QCOMPARE(QAccessible::queryAccessibleInterface(pole)->text(QAccessible::Name),
                         etykieta->text());
            BezFokusu(frmUstawienia);
        });
    }

    void karty_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("strona");
        const char* nazwy[] = {"AltairXP", "AltairMini", "MirachXP"};
        for (int m = 0; m < 3; ++m)
            for (int s = 0; s < 4; ++s)
                QTest::addRow("%s/%d", nazwy[m], s + 1) << m << s;
    }

    void karty()
    {
        QFETCH(int, model);
        QFETCH(int, strona);
        TKartaAnteny* karta = Karta(model);
        WOknie(Pozycja(model), karta, [&] {
            karta->PageControl1->setCurrentIndex(strona);
            QApplication::processEvents();
            const Wynik w = Sprawdz(karta);
            QVERIFY2(w.wady.isEmpty(), qPrintable(w.wady.join(QLatin1Char('\n'))));
            QCOMPARE(w.role.count(QAccessible::PageTab) ? w.role.at(QAccessible::PageTab) : 0, 4);
            const int komorki = w.role.count(QAccessible::Cell) ? w.role.at(QAccessible::Cell) : 0;
            QCOMPARE(komorki, strona == 2 ? 2 * TKartaAnteny::LiczbaParametrow : 0);
            const int pola = w.role.count(QAccessible::EditableText) ? w.role.at(QAccessible::EditableText)
                                                                     : 0;
            QCOMPARE(pola, strona < 2 ? 1 : 0);   // the description's or the installation's text
            BezFokusu(karta);
        });
    }

    // A cell is read as the user sees it, by its own text.
    void komorkiTabeli()
    {
        WOknie(frmMain->mnuMirachXP, frmMirachXP, [] {
            frmMirachXP->PageControl1->setCurrentIndex(2);
            QAccessibleInterface* t = QAccessible::queryAccessibleInterface(frmMirachXP->StringGrid1);
            QVERIFY(t && t->tableInterface());
            QAccessibleInterface* c = t->tableInterface()->cellAt(8, 1);
            QVERIFY(c);
            QCOMPARE(c->text(QAccessible::Name).trimmed(), QStringLiteral("0.6 kg"));
        });
    }

    void about()
    {
        const auto fokus = FokusEtykiet(frmAbout);
        WOknie(frmMain->mnuAbout, frmAbout, [&] {
            const Wynik w = Sprawdz(frmAbout);
            QVERIFY2(w.wady.isEmpty(), qPrintable(w.wady.join(QLatin1Char('\n'))));
            QCOMPARE(w.role.count(QAccessible::Link) ? w.role.at(QAccessible::Link) : 0, 2);
            QVERIFY(w.role.count(QAccessible::StaticText) && w.role.at(QAccessible::StaticText) >= 4);
            QCOMPARE(FokusEtykiet(frmAbout), fokus);
            BezFokusu(frmAbout);
            // The close link pressed by the reader closes the window.
            QAccessibleInterface* zamknij = QAccessible::queryAccessibleInterface(frmAbout->lblClose);
            QCOMPARE(zamknij->text(QAccessible::Name), frmAbout->lblClose->text());
            zamknij->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QApplication::processEvents();
            QVERIFY(!frmAbout->isVisible());
        });
    }

    // Pressing a link or an icon through the reader does what a click does.
    void nacisniecie_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<bool>("ustawienia");   // opens the settings, else computes
        QTest::addColumn<int>("rola");
        QTest::newRow("lblOpcje") << QStringLiteral("lblOpcje") << true << int(QAccessible::Link);
        QTest::newRow("imgOpcje") << QStringLiteral("imgOpcje") << true << int(QAccessible::Graphic);
        QTest::newRow("lblOblicz") << QStringLiteral("lblOblicz") << false << int(QAccessible::Link);
        QTest::newRow("imgOblicz") << QStringLiteral("imgOblicz") << false << int(QAccessible::Graphic);
    }

    void nacisniecie()
    {
        QFETCH(QString, kontrolka);
        QFETCH(bool, ustawienia);
        QFETCH(int, rola);
        if (!ustawienia)
            QVERIFY(UstawAntene(Przyklad));
        auto* w = frmMain->findChild<QWidget*>(kontrolka);
        QVERIFY(w);
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(w);
        QVERIFY(link && link->actionInterface());
        QCOMPARE(int(link->role()), rola);
        QCOMPARE(link->text(QAccessible::Name),
                 ustawienia ? QStringLiteral("Ustawienia") : QStringLiteral("Oblicz"));
        bool otwarte = false;
        if (ustawienia)
            PoPokazaniuModalnego([&](QWidget* okno) { otwarte = okno == frmUstawienia; });
        QVERIFY(!frmMain->lblZewnetrzna->isVisible());
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(otwarte, ustawienia);
        QCOMPARE(frmMain->lblZewnetrzna->isVisible(), !ustawienia);
    }
};

QTEST_MAIN(TestDostepnosc)
#include "test_dostepnosc.moc"
