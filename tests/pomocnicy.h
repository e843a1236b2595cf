#pragma once
// Small helpers shared by the window suites.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `akcja` on the next modal window once it is up (the caller then blocks in
// that window's exec()). The action must close the window.
inline void PoPokazaniuModalnego(std::function<void(QWidget*)> akcja)
{
    auto* zegar = new QTimer;
    zegar->setInterval(5);
    QObject::connect(zegar, &QTimer::timeout, [zegar, akcja = std::move(akcja)] {
        if (QWidget* okno = QApplication::activeModalWidget(); okno && okno->isVisible()) {
            zegar->stop();
            zegar->deleteLater();
            akcja(okno);
        }
    });
    zegar->start();
}
