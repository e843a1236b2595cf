// What a screen reader finds in each window: every control that shows text or acts
// carries a name and a role, read through the same accessibility tree the platform
// bridge walks, and the labels still never take the keyboard focus.
#include "ui/formAbout.h"
#include "ui/formAltairMini.h"
#include "ui/formAltairXp.h"
#include "ui/formMirachXP.h"
#include "ui/formUstawienia.h"
#include "ui/kartaAnteny.h"
#include "platform/kontrolki.h"
#include "ui/mainForm.h"
#include "tests/pomocnicy.h"
#include "platform/tpagecontrol.h"
#include "platform/tmaskedit.h"
#include "platform/tstringgrid.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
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
void ObejdzDrzewo(QAccessibleInterface* i, QStringList& wady, int& wezly,
                  std::map<QAccessible::Role, int>& role, bool tezUkryte = false)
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
            ObejdzDrzewo(d, wady, wezly, role, tezUkryte);
    }
}

struct TWynik {
    QStringList wady;
    int wezly = 0;
    std::map<QAccessible::Role, int> role;
};

TWynik Sprawdz(QWidget* okno)
{
    TWynik w;
    ObejdzDrzewo(QAccessible::queryAccessibleInterface(okno), w.wady, w.wezly, w.role);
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

TKartaAnteny* KartaModelu(int m)
{
    switch (m) {
    case 0: return frmAltairXP;
    case 1: return frmAltairMini;
    default: return frmMirachXP;
    }
}

QAction* PozycjaMenu(int m)
{
    switch (m) {
    case 0: return frmMain->mnuAltairXP;
    case 1: return frmMain->mnuAltairMini;
    default: return frmMain->mnuMirachXP;
    }
}

// Builds one control into a test window.
using TTworca = std::function<QWidget*(QWidget*)>;

}   // namespace

Q_DECLARE_METATYPE(TTworca)

class TestDostepnosc : public QObject {
    Q_OBJECT

    std::vector<platforma::TKomunikat> FKomunikaty;

    // Runs `akcja` inside the modal window the command opens once it is active.
    static void WOknie(QAction* polecenie, QWidget* oczekiwane, const std::function<void()>& akcja)
    {
        WOknieModalnym(oczekiwane, [polecenie] { polecenie->trigger(); }, akcja);
    }

private slots:
    void initTestCase() { PrzygotujAplikacje(); }
    void init() { QVERIFY(OtworzOkna(FKomunikaty)); }
    void cleanup() { ZamknijOkna(); }

    // The walk itself: each kind of fault in a small window of its own is reported,
    // and its sound counterpart is not.
    void wykrywaWady_data()
    {
        QTest::addColumn<TTworca>("utworz");
        QTest::addColumn<bool>("wada");
        QTest::newRow("field unnamed") << TTworca([](QWidget* o) { return new QLineEdit(o); }) << true;
        QTest::newRow("field named") << TTworca([](QWidget* o) {
            auto* p = new QLineEdit(o);
            p->setAccessibleName(QStringLiteral("Wysokość"));
            return p;
        }) << false;
        QTest::newRow("label empty") << TTworca([](QWidget* o) { return new QLabel(o); }) << true;
        QTest::newRow("label") << TTworca([](QWidget* o) { return new QLabel(QStringLiteral("stopni"), o); })
                               << false;
        QTest::newRow("picture") << TTworca([](QWidget* o) {
            auto* e = new QLabel(o);
            e->setPixmap(QPixmap(8, 8));
            return e;
        }) << false;
        QTest::newRow("button unnamed") << TTworca([](QWidget* o) { return new QPushButton(o); }) << true;
        QTest::newRow("clickable label") << TTworca([](QWidget* o) {
            auto* e = new QLabel(QStringLiteral("Oblicz"), o);
            e->setCursor(Qt::PointingHandCursor);
            return e;
        }) << true;
        QTest::newRow("link") << TTworca([](QWidget* o) {
            auto* e = new platforma::TLabel(o, QStringLiteral("lnk"), {}, QStringLiteral("Oblicz"));
            e->setCursor(Qt::PointingHandCursor);
            e->UstawOdnosnik();
            return e;
        }) << false;
        QTest::newRow("clickable picture") << TTworca([](QWidget* o) {
            auto* e = new platforma::TImage(o, QStringLiteral("img"), {0, 0, 8, 8}, QStringLiteral(":/assets/oblicz.bmp"));
            e->setCursor(Qt::PointingHandCursor);
            e->setAccessibleName(QStringLiteral("Oblicz"));
            return e;
        }) << true;
        QTest::newRow("pressable picture") << TTworca([](QWidget* o) {
            auto* e = new platforma::TImage(o, QStringLiteral("img"), {0, 0, 8, 8}, QStringLiteral(":/assets/oblicz.bmp"));
            e->setCursor(Qt::PointingHandCursor);
            e->setAccessibleName(QStringLiteral("Oblicz"));
            e->UstawOdnosnik();
            return e;
        }) << false;
    }

    void wykrywaWady()
    {
        QFETCH(TTworca, utworz);
        QFETCH(bool, wada);
        QWidget okno;
        utworz(&okno);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const TWynik w = Sprawdz(&okno);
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
        const TWynik w = Sprawdz(frmMain);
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
        ObejdzDrzewo(QAccessible::queryAccessibleInterface(frmMain->menuBar()), wady, wezly, role);
        QCOMPARE(role[QAccessible::MenuItem], 4);
        for (QMenu* m : {frmMain->mnuPlik, frmMain->mnuKalkulator, frmMain->mnuAntenySektorowe})
            ObejdzDrzewo(QAccessible::queryAccessibleInterface(m), wady, wezly, role, true);
        QVERIFY2(wady.isEmpty(), qPrintable(wady.join(QLatin1Char('\n'))));
        QCOMPARE(role[QAccessible::MenuItem], 4 + 2 + 2 + 3);
        QAccessibleInterface* plik = QAccessible::queryAccessibleInterface(frmMain->menuBar())->child(0);
        QVERIFY(plik);
        QCOMPARE(plik->text(QAccessible::Name), frmMain->mnuPlik->title().remove(QLatin1Char('&')));
    }

    void ustawienia()
    {
        WOknie(frmMain->mnuUstawienia, frmUstawienia, [] {
            const TWynik w = Sprawdz(frmUstawienia);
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
        TKartaAnteny* karta = KartaModelu(model);
        WOknie(PozycjaMenu(model), karta, [&] {
            karta->PageControl1->SetActivePageIndex(strona);
            QApplication::processEvents();
            const TWynik w = Sprawdz(karta);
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

    // The current tab is the selected one of its list, and pressing another through
    // the reader shows that page and moves the selection.
    void zakladki()
    {
        QFETCH(int, model);
        QFETCH(int, strona);
        TKartaAnteny* karta = KartaModelu(model);
        WOknie(PozycjaMenu(model), karta, [&] {
            karta->PageControl1->SetActivePageIndex(strona);
            QAccessibleInterface* lista =
                QAccessible::queryAccessibleInterface(karta->PageControl1->Zakladki());
            QVERIFY(lista);
            QCOMPARE(lista->role(), QAccessible::PageTabList);
            // The page tabs, by their index among the list's children, and the selected ones.
            auto zakladki = [lista](bool tylkoWybrane) {
                QList<int> w;
                for (int i = 0; i < lista->childCount(); ++i) {
                    QAccessibleInterface* z = lista->child(i);
                    if (z && z->role() == QAccessible::PageTab
                        && (!tylkoWybrane || (z->state().selectable && z->state().selected)))
                        w << i;
                }
                return w;
            };
            auto wybrane = [&zakladki] { return zakladki(true); };
            QCOMPARE(zakladki(false), (QList<int>{0, 1, 2, 3}));
            QCOMPARE(wybrane(), QList<int>{strona});
            QAccessibleInterface* biezaca = lista->child(strona);
            QCOMPARE(biezaca->text(QAccessible::Name), karta->PageControl1->Zakladki()->tabText(strona));
            QCOMPARE(lista->indexOfChild(biezaca), strona);
            QVERIFY(biezaca->rect().isValid());
            QCOMPARE(lista->childAt(biezaca->rect().center().x(), biezaca->rect().center().y()), biezaca);
            const int nastepna = (strona + 1) % 4;
            QAccessibleInterface* inna = lista->child(nastepna);
            QVERIFY(inna->actionInterface());
            inna->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(karta->PageControl1->ActivePageIndex(), nastepna);
            QVERIFY(karta->PageControl1->Pages(nastepna)->isVisible());
            QCOMPARE(wybrane(), QList<int>{nastepna});
        });
    }

    void zakladki_data() { karty_data(); }

    // The photo and the two polar diagrams read as named images, also before their
    // page was ever shown (a picture is decoded when first shown).
    void obrazyKart_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("obraz");
        QTest::addColumn<QString>("nazwa");
        const char* nazwy[] = {"Altair XP", "Altair Mini", "Mirach XP"};
        for (int m = 0; m < 3; ++m) {
            QTest::addRow("%s photo", nazwy[m]) << m << "Image1" << nazwy[m];
            QTest::addRow("%s horizontal", nazwy[m]) << m << "Image2" << "Polaryzacja pozioma";
            QTest::addRow("%s vertical", nazwy[m]) << m << "Image3" << "Polaryzacja pionowa";
        }
    }

    void obrazyKart()
    {
        QFETCH(int, model);
        QFETCH(QString, obraz);
        QFETCH(QString, nazwa);
        auto* w = KartaModelu(model)->findChild<platforma::TImage*>(obraz);
        QVERIFY(w);
        for (bool pokazany : {false, true}) {
            if (pokazany) {
                KartaModelu(model)->PageControl1->SetActivePageIndex(obraz == QLatin1String("Image1") ? 0 : 3);
                QVERIFY(w->Obraz().width() > 0);
            } else
                QVERIFY(!w->Wczytany());
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            QVERIFY(i);
            QCOMPARE(i->role(), QAccessible::Graphic);
            QCOMPARE(i->text(QAccessible::Name), nazwa);
            QVERIFY(i->imageInterface());
            QCOMPARE(i->imageInterface()->imageDescription(), nazwa);
        }
    }

    // In the result view the diagram's frame lies over the links and their icons: a
    // reader neither lists them nor can press them, until the splash view is back.
    void zakryteOdnosniki_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<bool>("ustawienia");   // opens the settings, else computes
        QTest::newRow("lblOpcje") << QStringLiteral("lblOpcje") << true;
        QTest::newRow("imgOpcje") << QStringLiteral("imgOpcje") << true;
        QTest::newRow("lblOblicz") << QStringLiteral("lblOblicz") << false;
        QTest::newRow("imgOblicz") << QStringLiteral("imgOblicz") << false;
    }

    void zakryteOdnosniki()
    {
        QFETCH(QString, kontrolka);
        QFETCH(bool, ustawienia);
        auto* w = frmMain->findChild<QWidget*>(kontrolka);
        QVERIFY(w);
        QVERIFY(UstawAntene(Przyklad));
        frmMain->mnuOblicz->trigger();
        QVERIFY(frmMain->GroupBox4->isVisible());
        // New settings, which only a compute would show.
        QVERIFY(UstawAntene({QStringLiteral("40"), QStringLiteral("10"), QStringLiteral("6")}));
        const QString przed = frmMain->lblWysokosc->text();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY(i);
        QVERIFY(i->state().invisible);
        QVERIFY(!i->actionInterface() || !i->actionInterface()->actionNames().contains(
                                             QAccessibleActionInterface::pressAction()));
        const TWynik widok = Sprawdz(frmMain);
        QCOMPARE(widok.role.count(QAccessible::Link), std::size_t(0));
        bool otwarte = false;
        PoPokazaniuModalnego([&](QWidget* okno) { otwarte = okno == frmUstawienia; });
        if (i->actionInterface())
            i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        QVERIFY(!otwarte);
        QCOMPARE(frmMain->lblWysokosc->text(), przed);
        // Back in the splash view they are there again and act.
        QTest::mouseClick(frmMain->centralWidget(), Qt::LeftButton, {}, QPoint(561, 200));   // the background
        QVERIFY(!frmMain->GroupBox4->isVisible());
        QVERIFY(!i->state().invisible);
        QCOMPARE(Sprawdz(frmMain).role.at(QAccessible::Link), 2);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        if (ustawienia)
            QVERIFY(otwarte);
        else
            QCOMPARE(frmMain->lblWysokosc->text(), QStringLiteral("40 m"));
    }

    // The focus a screen reader is told of is on a control that shows: after the page
    // keys and Tab, never on a cell of a page that another one covers.
    void fokusTamGdzieJest_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("start");   // "tabs" or a control's name
        QTest::addColumn<QList<int>>("klawisze");   // with Ctrl when negative
        const int ctrlTab = -Qt::Key_Tab, ctrlBacktab = -Qt::Key_Backtab;
        QTest::newRow("table, Ctrl+Tab, Tab") << 2 << 2 << "StringGrid1" << QList<int>{ctrlTab, Qt::Key_Tab};
        QTest::newRow("table, Ctrl+Tab, Tab, Tab")
            << 0 << 2 << "StringGrid1" << QList<int>{ctrlTab, Qt::Key_Tab, Qt::Key_Tab};
        QTest::newRow("tabs on Polaryzacja, Tab") << 1 << 3 << "tabs" << QList<int>{Qt::Key_Tab};
        QTest::newRow("tabs, Ctrl+Tab to Polaryzacja, Tab") << 2 << 2 << "tabs" << QList<int>{ctrlTab, Qt::Key_Tab};
        QTest::newRow("table, Ctrl+Shift+Tab, Tab")
            << 2 << 2 << "StringGrid1" << QList<int>{ctrlBacktab, Qt::Key_Tab};
        QTest::newRow("button on Polaryzacja, Shift+Tab, Shift+Tab")
            << 2 << 3 << "btnClose" << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab};
    }

    void fokusTamGdzieJest()
    {
        QFETCH(int, model);
        QFETCH(int, strona);
        QFETCH(QString, start);
        QFETCH(QList<int>, klawisze);
        TKartaAnteny* karta = KartaModelu(model);
        // Every focus the bridge is told of, as the widget and the cell (-1: none).
        struct TFokus {
            QPointer<QObject> obiekt;
            int dziecko;
        };
        static std::vector<TFokus>* zdarzenia = nullptr;
        std::vector<TFokus> lista;
        WOknie(PozycjaMenu(model), karta, [&] {
            karta->PageControl1->SetActivePageIndex(strona);
            QWidget* w = start == QLatin1String("tabs") ? karta->PageControl1->Zakladki()
                                                        : karta->findChild<QWidget*>(start);
            QVERIFY(w);
            w->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(w->hasFocus());
            zdarzenia = &lista;
            // As a screen reader's bridge makes it: otherwise nothing is reported at all.
            const bool aktywna = QAccessible::isActive();
            QAccessible::setActive(true);
            QAccessible::installUpdateHandler([](QAccessibleEvent* z) {
                if (z->type() == QAccessible::Focus && zdarzenia)
                    zdarzenia->push_back({z->object(), z->child()});
            });
            const auto bezObslugi = qScopeGuard([aktywna] {
                QAccessible::installUpdateHandler(nullptr);
                QAccessible::setActive(aktywna);
                zdarzenia = nullptr;
            });
            for (int k : klawisze)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(std::abs(k)),
                                k < 0 ? Qt::ControlModifier : Qt::NoModifier);
            QCoreApplication::processEvents();
            // Where a bridge is up (under X with the accessibility bus, tests/e2e/fokus.sh),
            // what it is told; on a platform without one, no event is sent at all.
            if (QAccessible::isActive())
                QVERIFY(!lista.empty());
            for (const TFokus& f : lista) {
                auto* kontrolka = qobject_cast<QWidget*>(f.obiekt.data());
                QVERIFY(kontrolka);
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(kontrolka);
                QVERIFY(i);
                if (f.dziecko >= 0)
                    i = i->child(f.dziecko);
                QVERIFY(i);
                QVERIFY2(kontrolka->isVisible() && !i->state().invisible,
                         qPrintable(QStringLiteral("focus reported on %1 of %2, which does not show")
                                        .arg(Opis(i), kontrolka->objectName())));
            }
            // The last one names where the focus is.
            if (!lista.empty())
                QCOMPARE(lista.back().obiekt.data(), QApplication::focusWidget());
            // And a reader that looks for the focused node, hidden parts of the window
            // included, finds that control alone.
            QStringList skupione;
            const std::function<void(QAccessibleInterface*)> przejdz = [&](QAccessibleInterface* i) {
                if (i->state().focused) {
                    QObject* o = i->object();
                    for (QAccessibleInterface* r = i; !o && r; r = r->parent())
                        o = r->object();
                    // A control that hands its focus on (the page control to its tabs)
                    // has it too.
                    auto* w = qobject_cast<QWidget*>(o);
                    while (w && w != QApplication::focusWidget() && w->focusProxy())
                        w = w->focusProxy();
                    if (!w || w != QApplication::focusWidget())
                        skupione << Opis(i) + QStringLiteral(" in ") + (o ? o->objectName() : QStringLiteral("?"));
                }
                for (int n = 0; n < i->childCount(); ++n)
                    if (QAccessibleInterface* d = i->child(n))
                        przejdz(d);
            };
            przejdz(QAccessible::queryAccessibleInterface(karta));
            QVERIFY2(skupione.isEmpty(), qPrintable(skupione.join(QStringLiteral("; "))));
        });
    }

    // A cell is read as the user sees it, by its own text.
    void komorkiTabeli()
    {
        WOknie(frmMain->mnuMirachXP, frmMirachXP, [] {
            frmMirachXP->PageControl1->SetActivePageIndex(2);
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
            const TWynik w = Sprawdz(frmAbout);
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
