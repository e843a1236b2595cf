// A bare Qt window of the main window's size with a menu bar and a label: the yardstick
// the program's start-up time and memory are measured against.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Pusty"));
    okno.menuBar()->addMenu(QStringLiteral("&Plik"));
    okno.setCentralWidget(new QLabel(QStringLiteral("Wysokość masztu"), &okno));
    okno.setFixedSize(562, 470);
    okno.show();
    return QApplication::exec();
}
