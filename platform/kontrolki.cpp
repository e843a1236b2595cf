#include "platform/kontrolki.h"

#include "platform/obraz.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace platforma {

namespace {

// A label or picture lying wholly under another control of its window (a frame shown
// over it) can be neither seen nor clicked; a reader should not offer it either.
bool Zakryta(const QWidget* w)
{
    return w->isVisible() && w->window()->isVisible() && w->visibleRegion().isEmpty();
}

// A picture as assistive technology sees it: an image named by its accessible name,
// whether or not its file has been decoded yet (a plain label holding no picture
// would read as text), and absent while covered.
class TDostepnyObraz : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit TDostepnyObraz(QWidget* w, QAccessible::Role rola = QAccessible::Graphic)
        : QAccessibleWidget(w, rola)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Zakryta(widget()))
            s.invisible = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType typ) override
    {
        if (typ == QAccessible::ImageInterface && role() == QAccessible::Graphic)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// A clickable label as assistive technology sees it. A plain label reads as static
// text with nothing to press, so a reader user would never learn that it acts. A
// clickable picture stays a graphic, though one that can be pressed: it sits beside
// the link of the same command, and a second link would read the command twice.
// While covered it cannot be pressed.
class TDostepnyOdnosnik : public TDostepnyObraz {
public:
    explicit TDostepnyOdnosnik(TLabel* etykieta)
        : TDostepnyObraz(etykieta, qobject_cast<TImage*>(etykieta) ? QAccessible::Graphic : QAccessible::Link)
    {
    }

    QString text(QAccessible::Text rodzaj) const override
    {
        QString t = QAccessibleWidget::text(rodzaj);
        if (rodzaj == QAccessible::Name && t.isEmpty())
            t = Etykieta()->text();
        return t;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = TDostepnyObraz::state();
        s.linked = role() == QAccessible::Link;
        return s;
    }

    QStringList actionNames() const override
    {
        if (Zakryta(widget()))
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& akcja) override
    {
        if (akcja != pressAction()) {
            QAccessibleWidget::doAction(akcja);
            return;
        }
        if (Etykieta()->isEnabled() && !Zakryta(widget()))
            emit Etykieta()->OnClick();
    }

private:
    TLabel* Etykieta() const { return static_cast<TLabel*>(widget()); }
};

QAccessibleInterface* DostepnoscEtykiety(const QString&, QObject* obiekt)
{
    auto* etykieta = qobject_cast<TLabel*>(obiekt);
    if (etykieta && etykieta->Odnosnik())
        return new TDostepnyOdnosnik(etykieta);
    if (auto* obraz = qobject_cast<TImage*>(obiekt))
        return new TDostepnyObraz(obraz);
    return nullptr;
}

void ZainstalujDostepnosc()
{
    static const bool zainstalowana = [] {
        QAccessible::installFactory(DostepnoscEtykiety);
        return true;
    }();
    (void)zainstalowana;
}

}   // namespace

TLabel::TLabel(QWidget* rodzic, const QString& nazwa, QPoint pozycja, const QString& tekst)
    : QLabel(rodzic)
{
    setObjectName(nazwa);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    move(pozycja);
    SetCaption(tekst);
}

void TLabel::SetCaption(const QString& tekst)
{
    QLabel::setText(tekst);
    DopasujRozmiar();
}

void TLabel::UstawOdnosnik()
{
    ZainstalujDostepnosc();
    FOdnosnik = true;
    // Setting the text may have had the plain label's interface made and kept
    // already, while a reader was listening; it gives way to the link's.
    QAccessibleInterface* dotychczasowy = QAccessible::queryAccessibleInterface(this);
    if (dotychczasowy && !dynamic_cast<TDostepnyOdnosnik*>(dotychczasowy))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(dotychczasowy));
}

void TLabel::DopasujRozmiar()
{
    resize(sizeHint());   // a picture's fixed size, the size of its area, holds against this
}

void TLabel::changeEvent(QEvent* zdarzenie)
{
    QLabel::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::FontChange)   // a new font, a new size for the same text
        DopasujRozmiar();
}

void TLabel::mousePressEvent(QMouseEvent* zdarzenie)
{
    FKlik.Wcisniecie(zdarzenie);
    QLabel::mousePressEvent(zdarzenie);
}

void TLabel::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    const bool klik = FKlik.Zwolnienie(zdarzenie, rect());
    QLabel::mouseReleaseEvent(zdarzenie);
    if (klik)
        emit OnClick();
}

void TLabel::enterEvent(QEnterEvent* zdarzenie)
{
    QLabel::enterEvent(zdarzenie);
    emit OnMouseEnter();
}

void TLabel::leaveEvent(QEvent* zdarzenie)
{
    QLabel::leaveEvent(zdarzenie);
    emit OnMouseLeave();
}

TImage::TImage(QWidget* rodzic, const QString& nazwa, const QRect& obszar, const QString& plik)
    : TLabel(rodzic, nazwa, obszar.topLeft())
    , FPlik(plik)
{
    ZainstalujDostepnosc();
    setFixedSize(obszar.size());
}

QPixmap TImage::Obraz()
{
    WczytajDlaEkranu();
    return pixmap();
}

void TImage::WczytajDlaEkranu()
{
    const qreal gestosc = devicePixelRatioF();
    if (gestosc == FGestosc)
        return;
    FGestosc = gestosc;
    setPixmap(WczytajObraz(FPlik, gestosc));
}

void TImage::showEvent(QShowEvent* zdarzenie)
{
    WczytajDlaEkranu();
    TLabel::showEvent(zdarzenie);
}

void TImage::paintEvent(QPaintEvent* zdarzenie)
{
    // Drawn without being shown (a grab of a hidden window), or moved to a screen of
    // another density since it was decoded.
    WczytajDlaEkranu();
    TLabel::paintEvent(zdarzenie);
}

void ZglosZakrycie(QWidget* kontrolka)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State zmiana;
    zmiana.invisible = true;
    QAccessibleStateChangeEvent zdarzenie(kontrolka, zmiana);
    QAccessible::updateAccessibility(&zdarzenie);
}

void UstawKolorTekstu(QLabel* etykieta, const QColor& kolor)
{
    QPalette paleta = etykieta->palette();
    paleta.setColor(QPalette::WindowText, kolor);
    etykieta->setPalette(paleta);
}

void UstawTlo(QWidget* kontrolka, const QColor& kolor)
{
    QPalette paleta = kontrolka->palette();
    paleta.setColor(QPalette::Window, kolor);
    kontrolka->setPalette(paleta);
    kontrolka->setAutoFillBackground(true);
}

TGroupBox::TGroupBox(QWidget* rodzic, const QString& nazwa, const QString& tytul, const QRect& obszar,
                     const QColor& tlo)
    : QGroupBox(tytul, rodzic)
{
    setObjectName(nazwa);
    setGeometry(obszar);
    UstawTlo(this, tlo);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics miara(font());
    const int gora = miara.height() / 2 - 1;
    const QRect ramka(0, gora, width(), height() - gora);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(ramka.adjusted(0, 0, -2, -2));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(ramka.adjusted(1, 1, -1, -1));
    if (!title().isEmpty()) {
        const QRect napis(8, 0, miara.horizontalAdvance(title()) + 4, miara.height());
        p.fillRect(napis, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(napis, Qt::AlignCenter, title());
    }
}

}   // namespace platforma
