// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in for a status line a window draws itself: a widget over the
// line that paints nothing and takes no pointer, so the window's drawing
// shows through and its pointer messages stay the window's, and that holds
// the line's text for screen readers (accessible_roles.h makes it a status
// bar). Internal to platform/.
#pragma once

#include <QWidget>

class StatusLineWidget : public QWidget {
    Q_OBJECT
public:
    explicit StatusLineWidget(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};
