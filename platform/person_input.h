// SPDX-License-Identifier: GPL-3.0-or-later
// A person's mouse and keyboard as the window system hands them over, for the
// tests that hold each control to its contract (platform/qt/controls/
// control_contracts.h). Every press, release, move and key goes in through
// Qt's test input (QTest) at the window's door, not to a widget: Qt routes it
// as it routes a person's, to the widget under the pointer or to the one with
// the focus, to a list that is open (which takes every press while it is),
// past a disabled control; a press holds the pointer until its release. After
// each event Qt does what it caused (paints, focus) before the next comes.
//
// Only tests include this header; it is a library of its own
// (platform_person_input), so the program never links Qt's test module.
#pragma once

#include "platform/windows.h"

// Where on a control the pointer goes.
enum class Spot {
    Middle,     // the middle of the control
    Arrow,      // a combo box's drop-down button
    Row,        // a row of a list box, or of a combo box's open list
    Background, // a point of the control's dialog where no control lies
};

struct PointerAt {
    Spot spot = Spot::Middle;
    int row = 0; // for Spot::Row
};

// The keys a person presses; each goes to the window that has the keyboard.
enum class PersonKey { Tab, ShiftTab, Space, Enter, Escape, Up, Down, End, AltDown, F4, Backspace };

// False when the spot is not there to point at (a row of a list that is not
// open, a control that is gone).
bool PersonMoves(HWND control, PointerAt at);
bool PersonPresses(HWND control, PointerAt at);
bool PersonReleases(HWND control, PointerAt at);
// Moves there first, as a hand does, then presses and releases.
bool PersonClicks(HWND control, PointerAt at);
bool PersonDoubleClicks(HWND control, PointerAt at);
// Turns the wheel by whole notches (more than 0 away from the person) with
// the pointer over the middle of the control. Qt's test input has no wheel:
// the turn goes to the widget under the pointer as the window system's does,
// marked as the window system's.
bool PersonTurnsWheel(HWND control, int notches);
// Presses and releases the key, letting Qt act on the press before the release.
void PersonPressesKey(HWND window, PersonKey key);
// Presses Alt with a letter (a to z), as a person takes the letter a label or
// a button shows underlined, and lets both go.
void PersonPressesAltWith(HWND window, char letter);
// Types the text (UTF-8) one key a character, into whatever has the keyboard.
void PersonTypes(HWND window, const char* utf8);
