// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/classic_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

void UseClassicStyle() {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    // Button faces and the bevels around them in the colours of the
    // program's day: a light gray face (192), white light, dark gray shadow
    // and a black edge.
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, QColor(192, 192, 192));
        palette.setColor(group, QPalette::Light, QColor(255, 255, 255));
        palette.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(128, 128, 128));
        palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    }
    QApplication::setPalette(palette);
}
