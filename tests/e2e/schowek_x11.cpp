// Another program on the test's X display: it owns the clipboard and the primary
// selection with the content named, and a drag started in its window carries the
// same content.
//
//     schowek_x11 brak-formatow|pusty-tekst|tekst|obraz|duzy
//
// "brak-formatow" offers data without a single format; "duzy" is 10 MB of one word.
// Prints "gotowe" on standard output once it owns both, then runs until it is ended.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QString GRodzaj;

QMimeData* Dane()
{
    auto* dane = new QMimeData;
    if (GRodzaj == QLatin1String("pusty-tekst")) {
        dane->setText(QString());
    } else if (GRodzaj == QLatin1String("tekst")) {
        dane->setText(QStringLiteral("5x7"));
    } else if (GRodzaj == QLatin1String("duzy")) {
        dane->setText(QString(10 * 1024 * 1024, QLatin1Char('7')));
    } else if (GRodzaj == QLatin1String("obraz")) {
        QImage obraz(16, 16, QImage::Format_RGB32);
        obraz.fill(Qt::blue);
        dane->setImageData(obraz);
    }
    return dane;
}

// A small window that never takes the focus; a press in it starts the drag.
class TZrodlo : public QWidget {
public:
    TZrodlo()
    {
        setWindowTitle(QStringLiteral("Zrodlo przeciagania"));
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFixedSize(120, 60);
    }

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override
    {
        if (zdarzenie->button() != Qt::LeftButton)
            return;
        auto* przeciaganie = new QDrag(this);
        przeciaganie->setMimeData(Dane());
        przeciaganie->exec(Qt::CopyAction);
    }
};

}   // namespace

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    const QStringList rodzaje{"brak-formatow", "pusty-tekst", "tekst", "obraz", "duzy"};
    if (argc != 2 || !rodzaje.contains(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], qPrintable(rodzaje.join(QLatin1Char('|'))));
        return 2;
    }
    GRodzaj = QString::fromLocal8Bit(argv[1]);
    QClipboard* schowek = QGuiApplication::clipboard();
    schowek->setMimeData(Dane(), QClipboard::Clipboard);
    schowek->setMimeData(Dane(), QClipboard::Selection);
    TZrodlo zrodlo;
    zrodlo.move(0, 0);
    zrodlo.show();
    QTimer sprawdzanie;
    QObject::connect(&sprawdzanie, &QTimer::timeout, [&] {
        if (schowek->ownsClipboard() && schowek->ownsSelection()) {
            sprawdzanie.stop();
            std::puts("gotowe");
            std::fflush(stdout);
        }
    });
    sprawdzanie.start(20);
    return QApplication::exec();
}
