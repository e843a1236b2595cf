#pragma once
// Small helpers shared by the window suites.

#include "czcionki.h"
#include "komunikaty.h"
#include "mainForm.h"
#include "okna.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// The application as the program sets it up: its name and the font substitutes.
inline void PrzygotujAplikacje()
{
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    platforma::ZastapBrakujaceCzcionki();
}

// The program's six windows for one test, the main window shown and active; the
// messages the program shows are collected instead.
inline bool OtworzOkna(std::vector<platforma::Komunikat>& komunikaty)
{
    komunikaty.clear();
    platforma::UstawOdpowiadacza([&komunikaty](const platforma::Komunikat& k) { komunikaty.push_back(k); });
    UtworzOkna();
    frmMain->show();
    frmMain->activateWindow();
    return QTest::qWaitForWindowActive(frmMain);
}

inline void ZamknijOkna()
{
    ZniszczOkna();
    platforma::UstawOdpowiadacza({});
}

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
