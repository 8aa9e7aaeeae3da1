// SPDX-License-Identifier: GPL-3.0-or-later
// A window painted into a PNG file, for tests and the documentation's pictures.
#include "platform/qt/controls/list_fills.h"
#include "platform/qt/windows/window_object.h"
#include "platform/seams.h"

#include <QCoreApplication>
#include <QPixmap>

bool SaveWindowImage(HWND window, const char* pngPath) {
    WindowObject* object = LiveWindow(window);
    if (object == nullptr || object->widget.isNull())
        return false;
    FinishListFills();
    QCoreApplication::processEvents();
    return object->widget->grab().save(QString::fromLocal8Bit(pngPath), "PNG");
}
