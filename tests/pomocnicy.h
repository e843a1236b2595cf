#pragma once
// Small helpers shared by the window suites. They are built once, into a library of
// their own (pomocnicy.cpp); a suite includes the headers of the windows it drives.
//
// A helper that waits fails the running test at once, with its reason, when the wait
// times out (and returns false), rather than leaving a later check to fail.

#include "platform/komunikaty.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace platforma {
class TMaskEdit;
}

// The application as the program sets it up: its name and the font substitutes.
void PrzygotujAplikacje();

// The program's six windows for one test, the main window shown and active; the
// messages the program shows are collected instead.
bool OtworzOkna(std::vector<platforma::TKomunikat>& komunikaty);

// Destroys them again, with any wait for a modal window still pending.
void ZamknijOkna();

// Runs `akcja` on the next modal window once it is up and active (the caller then
// blocks in that window's exec()). Whatever the action leaves open is closed after it,
// also when a check inside it failed and returned early, so the caller's exec() always
// ends and the failure is reported.
void PoPokazaniuModalnego(std::function<void(QWidget*)> akcja);

// Waits until `okno` is the active window and stays so once the events queued
// meanwhile are through (the offscreen platform may hand the activation back and
// forth while a modal window comes up), asking for the activation if need be.
bool CzekajNaAktywne(QWidget* okno);

// Gives `polecenie` and runs `akcja` inside the modal window it opens, once that
// window is exposed and active. Fails the test when no modal window comes up, or one
// other than `oczekiwane`. Returns whether the action closed the window itself (it is
// closed afterwards otherwise).
bool WOknieModalnym(QWidget* oczekiwane, const std::function<void()>& polecenie,
                    const std::function<void()>& akcja);

// Three settings as the user types them into the settings dialog.
struct TUstawienie {
    QString h, p, s;
};

// The road of one calculation: 30 m, 10 degrees of tilt, a 6-degree beam.
inline const TUstawienie Przyklad{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("6")};

// Enters a field as a user does with Tab (which selects all of it), then types the
// key script (klawisze.h) into it.
void Wpisz(platforma::TMaskEdit* pole, const QString& klawisze);

// Types the three settings into the open settings dialog.
void WpiszUstawienie(const TUstawienie& u);

// Opens the settings dialog from the menu, runs `akcja` in it and returns whether
// the dialog closed by itself (it is closed afterwards if not). The main window is
// then active again.
bool WDialoguUstawien(const std::function<void()>& akcja);

// The whole road of the settings: open the dialog, type, press OK.
bool UstawAntene(const TUstawienie& u);

// The pointer entering and leaving a control, as the window system reports it (the
// offscreen platform sends no such events for a moved test mouse).
void Najedz(QWidget* w);
void Opusc(QWidget* w);
