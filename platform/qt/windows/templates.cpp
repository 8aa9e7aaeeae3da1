// SPDX-License-Identifier: GPL-3.0-or-later
// Building windows and dialogs from the templates of the instance's module.
#include "platform/qt/windows/templates.h"

#include "platform/qt/controls/accessible_names.h"
#include "platform/qt/controls/accessible_roles.h"
#include "platform/qt/controls/controls.h"
#include "platform/qt/controls/text_encoding.h"
#include "platform/qt/gdi/font_faces.h"
#include "platform/qt/gdi/icon_internal.h"
#include "platform/qt/windows/dialog_widget.h"
#include "platform/qt/windows/event_filters.h"
#include "platform/qt/windows/window_classes.h"
#include "platform/qt/windows/window_object.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {

// Turns a dialog template into a top-level Qt widget with its child controls. CreateDialog finds
// the template by name and hands it to BuildFromTemplate, which checks the class, makes the
// window, measures its font, places it, adds the controls and sends the creation messages. The
// order matters: dialog units become pixels only once the font's base units are known, and the
// procedures must be stored before the first message goes out. Each step fills in more of the
// window object behind the handle, and later steps read it from there.
Qt::WindowFlags FlagsOf(DWORD style, bool owned) {
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a border
    // alone does not earn a title bar.
    if ((style & WS_CAPTION) != WS_CAPTION) {
        return flags | Qt::FramelessWindowHint;
    }
    // CustomizeWindowHint switches off Qt's default title bar buttons, so just the ones added here
    // appear.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((style & WS_SYSMENU) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((style & WS_MINIMIZEBOX) != 0 && !owned) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
    }
    return flags;
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. With
// a base of 6 by 13, x = 8 gives 8 * 6 / 4 = 12 pixels and y = 16 gives 16 * 13 / 8 = 26.
QRect PixelsOf(const ControlTemplate& c, const QSize& base) {
    return QRect(DialogUnitsToPixels(c.x, base.width(), 4), DialogUnitsToPixels(c.y, base.height(), 8),
                 DialogUnitsToPixels(c.cx, base.width(), 4), DialogUnitsToPixels(c.cy, base.height(), 8));
}

// A kind without a case ends in null, which CreateControls skips, so a new control class stays
// absent from dialogs until it has a case here.
HWND CreateControl(HWND dialog, const ControlTemplate& c, const QRect& pixels) {
    switch (c.kind) {
    case ControlClass::Edit:
        return CreateEditControl(dialog, c, pixels);
    case ControlClass::ListBox:
        return CreateListBoxControl(dialog, c, pixels);
    case ControlClass::ComboBox:
        return CreateComboBoxControl(dialog, c, pixels);
    case ControlClass::Button:
        return CreateButtonControl(dialog, c, pixels);
    case ControlClass::Static:
        return CreateStaticControl(dialog, c, pixels);
    }
    return nullptr;
}

// Links each tab stop to the one before it: for stops A, B and C it calls setTabOrder(A, B), then
// (B, C). The children are in template order, so Tab follows the template.
void SetTabOrder(HWND dialog) {
    QWidget* previous = nullptr;
    for (HWND child : dialog->children) {
        if ((child->style & WS_TABSTOP) == 0 || child->widget == nullptr) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, child->widget);
        }
        previous = child->widget;
    }
}

void PlaceTopLevel(HWND window, const DialogTemplate& t, HWND owner, const QSize& base) {
    QWidget* widget = window->widget;
    const QSize client(DialogUnitsToPixels(t.cx, base.width(), 4), DialogUnitsToPixels(t.cy, base.height(), 8));
    QPoint origin(DialogUnitsToPixels(t.x, base.width(), 4), DialogUnitsToPixels(t.y, base.height(), 8));
    // The template's position counts from the owner's client corner unless DS_ABSALIGN makes it a
    // screen position. With the owner's corner at (100, 80), an offset of (20, 10) lands at (120,
    // 90).
    if ((t.style & DS_ABSALIGN) == 0 && LiveWindow(owner) != nullptr && owner->widget != nullptr) {
        origin += owner->widget->mapToGlobal(QPoint(0, 0));
    }
    widget->resize(client);
    widget->move(origin);
    // A window without a sizing frame gets equal minimum and maximum sizes. MoveWindow recognises
    // a fixed window by that equality.
    if ((t.style & WS_THICKFRAME) == 0) {
        widget->setFixedSize(client);
    }
}

// The application-wide watchers every window of ours needs, installed with
// the first window built.
void InstallWindowFilters() {
    // The initializer of a local static runs once, so later windows do not install the filters
    // again.
    static const bool installed = [] {
        InstallKeyboardFilter();
        InstallColourFilter();
        InstallPointerFilter();
        InstallInnerWindowWatch();
        InstallAccessibleRoles();
        return true;
    }();
    (void)installed;
}

// The class a template names must be registered; a template without one is
// a plain dialog. False when its class is missing.
bool ResolveClass(const DialogTemplate& t, const WNDCLASS** windowClass) {
    *windowClass = nullptr;
    if (t.className == nullptr || t.className[0] == '\0') {
        return true;
    }
    *windowClass = RegisteredClass(t.className);
    return *windowClass != nullptr;
}

HWND MakeTopLevel(const DialogTemplate& t, HWND owner, bool modal) {
    // An owner that is no longer live counts as none: the window then gets the flags of an unowned
    // window and a null owner.
    WindowObject* ownerObject = LiveWindow(owner);
    QWidget* ownerWidget = ownerObject != nullptr ? ownerObject->widget.data() : nullptr;
    auto* widget = new DialogWidget(ownerWidget, FlagsOf(t.style, ownerWidget != nullptr));
    // Closing the widget must not delete it, because the handle still refers to it; DestroyWindow
    // disposes of it.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    HWND window = RegisterWindow(widget, WindowKind::TopLevel);
    widget->SetWindow(window);
    window->style = t.style;
    window->owner = ownerObject != nullptr ? owner : nullptr;
    // Just the address is kept, so the template must outlive the window: DestroyWindow still reads
    // its name.
    window->source = &t;
    window->modal = modal;
    return window;
}

// A window of a registered class takes its procedure, brush, cursor and icon
// from the class; a plain dialog gets its dialog procedure.
void TakeClassOrProcedure(HWND window, const WNDCLASS* windowClass, DLGPROC dialogProc) {
    // With a registered class, the dialog procedure passed in is not stored.
    if (windowClass == nullptr) {
        window->dialogProcedure = dialogProc;
        return;
    }
    window->className = windowClass->lpszClassName;
    window->windowProcedure = windowClass->lpfnWndProc;
    window->classBackground = windowClass->hbrBackground;
    window->classCursor = windowClass->hCursor;
    window->classIcon = windowClass->hIcon;
    if (windowClass->hIcon != nullptr && !windowClass->hIcon->image.isNull()) {
        window->widget->setWindowIcon(QIcon(QPixmap::fromImage(windowClass->hIcon->image)));
    }
}

// The template's font gives the base units that place everything after it.
QSize SetFontAndPlace(HWND window, const DialogTemplate& t, HWND owner) {
    // A point size of zero or less falls back to 8 points.
    const QFont font = DialogFont(t.fontName, t.pointSize > 0 ? t.pointSize : 8);
    window->widget->setFont(font);
    const QSize base = BaseUnitsOf(font);
    window->baseX = base.width();
    window->baseY = base.height();
    window->widget->setWindowTitle(FromWindows1252(t.caption));
    PlaceTopLevel(window, t, owner, base);
    return base;
}

void CreateControls(HWND window, const DialogTemplate& t, const QSize& base) {
    for (std::size_t i = 0; i < t.controlCount; ++i) {
        const ControlTemplate& c = t.controls[i];
        HWND control = CreateControl(window, c, PixelsOf(c, base));
        // A control that could not be made is left out of the children, so their positions can
        // differ from the template's: if entry 2 fails, entry 3 becomes children[2]. The index i
        // stays the template's.
        if (control == nullptr) {
            continue;
        }
        control->id = c.id;
        control->style = c.style;
        control->parent = window;
        window->children.push_back(control);
        control->widget->setEnabled((c.style & WS_DISABLED) == 0);
        control->widget->setVisible((c.style & WS_VISIBLE) != 0);
        NameControlFromLabel(t, i, control);
    }
    // This waits until the loop is done, because it walks the finished list of children.
    SetTabOrder(window);
    LinkLabelsToFollowers(window);
    // Pointer moves without a button reach the pointer filter (WM_SETCURSOR).
    window->widget->setMouseTracking(true);
    // Mouse tracking is not inherited, so it is set on every descendant, including the inner
    // widgets of composite controls.
    for (QWidget* child : window->widget->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
    }
}

// WM_CREATE for a registered class's window (-1 refuses it), then
// WM_INITDIALOG, whose nonzero answer gives the focus to the first tab stop.
// That focus is the dialog's own, as Tab's is: a one-line edit (or a
// combo box's) gets it with its whole text selected, so typing replaces
// the text shown. False when the window is gone by then.
bool SendCreationMessages(HWND window) {
    if (window->windowProcedure != nullptr && SendMessage(window, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(window);
        return false;
    }
    // Chosen before WM_INITDIALOG because the message carries it. The handler may destroy the
    // window or this control, so both are checked again before the focus is set.
    HWND first = FirstTabStop(window);
    if (SendMessage(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) != 0 && first != nullptr &&
        IsWindow(window) && IsWindow(first)) {
        SetFocus(first);
        SelectWholeText(first->widget.data());
    }
    return IsWindow(window);
}

} // namespace

const DialogTemplate* FindTemplate(HINSTANCE instance, const char* name) {
    if (instance == nullptr || name == nullptr) {
        return nullptr;
    }
    // The first match wins; null entries and templates without a name are passed over.
    for (std::size_t i = 0; i < instance->templateCount; ++i) {
        const DialogTemplate* t = instance->templates[i];
        if (t != nullptr && t->name != nullptr && SameName(t->name, name)) {
            return t;
        }
    }
    return nullptr;
}

HWND FirstTabStop(HWND dialog) {
    for (HWND child : dialog->children) {
        // The creation messages ask this while the dialog is still hidden, when isVisible would be
        // false for every child; isHidden tells just whether the control itself was hidden. In the
        // same way, isEnabledTo leaves out whether the dialog itself is disabled.
        if ((child->style & WS_TABSTOP) != 0 && child->widget != nullptr &&
            child->widget->isEnabledTo(dialog->widget) && !child->widget->isHidden()) {
            return child;
        }
    }
    return nullptr;
}

HWND BuildFromTemplate(const DialogTemplate& t, HWND owner, DLGPROC dialogProc, bool modal) {
    const WNDCLASS* windowClass = nullptr;
    // The class is checked before anything is made, so a missing one leaves no window behind.
    if (!ResolveClass(t, &windowClass)) {
        return nullptr;
    }
    InstallWindowFilters();
    HWND window = MakeTopLevel(t, owner, modal);
    TakeClassOrProcedure(window, windowClass, dialogProc);
    CreateControls(window, t, SetFontAndPlace(window, t, owner));
    if (!SendCreationMessages(window)) {
        return nullptr;
    }
    // A modal window stays hidden here even with WS_VISIBLE, so showing it is left to the caller.
    if ((t.style & WS_VISIBLE) != 0 && !modal) {
        ShowWindow(window, SW_SHOW);
    }
    return window;
}

HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC dialogProc) {
    const DialogTemplate* t = FindTemplate(instance, templateName);
    // Qt cannot make widgets before the application object exists, so that case gives null like an
    // unknown template.
    if (t == nullptr || QApplication::instance() == nullptr) {
        return nullptr;
    }
    return BuildFromTemplate(*t, owner, dialogProc, false);
}
