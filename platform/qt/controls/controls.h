// SPDX-License-Identifier: GPL-3.0-or-later
// The control classes of dialog templates: each makes its widget inside the
// dialog's widget and answers its own messages. Internal to platform/.
#pragma once

#include "platform/qt/windows/window_object.h"

#include <QRect>

#include <vector>

HWND CreateEditControl(HWND dialog, const ControlTemplate& control, const QRect& pixels);
HWND CreateListBoxControl(HWND dialog, const ControlTemplate& control, const QRect& pixels);
HWND CreateComboBoxControl(HWND dialog, const ControlTemplate& control, const QRect& pixels);
HWND CreateButtonControl(HWND dialog, const ControlTemplate& control, const QRect& pixels);
HWND CreateStaticControl(HWND dialog, const ControlTemplate& control, const QRect& pixels);

// Static texts use '&' for a mnemonic as Windows does: "&&" is one '&'.
QString WithoutMnemonic(const QString& text);
// Gives a static text its text from UTF-8 (SetDlgItemTextUtf8); false for a
// widget that is no static text.
bool SetStaticTextUtf8(QWidget* widget, const char* text);
// Once a dialog's controls are made: each text's mnemonic leads to the
// controls after it in template order.
void LinkLabelsToFollowers(HWND dialog);
// The focus a dialog gives itself (its first tab stop as it opens) selects
// the whole text of a one-line edit or of a combo box's edit, as Tab and a
// label's mnemonic do, so typing replaces it; a notes field keeps its caret.
void SelectWholeText(QWidget* control);

// The user's pick of a row in a list box, and the text the list box shows
// selected, with its view brought up to date first. Both are false for a
// widget that is no list box.
bool PickListBoxRow(QWidget* widget, int row);
bool ListBoxShownText(QWidget* widget, QString& text);
// Where a list box shows a row: the widget that takes the pointer over its
// rows and the row's place in it, with the view brought up to date first.
// False for a widget that is no list box and for a row it lacks.
bool ListBoxRowArea(QWidget* widget, int row, QWidget*& viewport, QRect& area);

// The controls of the group (from a control with WS_GROUP up to the next one,
// in template order) that holds the control: the radio buttons that uncheck
// each other, the buttons the arrow keys move between.
std::vector<HWND> ControlGroupOf(HWND control);
