// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/classic_style.h"

#include <QApplication>
#include <QStyleFactory>

// Gives the application Qt's Windows style, or changes nothing where Qt lacks it.
void UseClassicStyle() {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
}
