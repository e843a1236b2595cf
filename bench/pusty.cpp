// A bare Qt window of the main window's size: the yardstick the program's start-up
// time and memory are measured against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Pusty"));
    okno.menuBar()->addMenu(QStringLiteral("&Plik"));
    okno.setFixedSize(562, 470);
    okno.show();
    return QApplication::exec();
}
