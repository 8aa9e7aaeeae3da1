#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the real program, read from the AT-SPI tree.

screen_reader_test.py PROGRAM: starts PROGRAM --demo on the X display and
the D-Bus session bus it is given (screen_reader_test.sh makes both) and reads
its tree as a screen reader does, through the accessibility bus: the main
window is a frame, every dialog and message box a dialog, each control is
named by what a person reads beside it or on it, a combo box by its label
and not its value, the radio buttons are radio buttons, and the hint line is
a status bar whose every change the reader is told of. The dialogs are opened
as a person without sight opens them: the buttons through their accessible
action, the rest by keys. Every wait is a poll with a bound.
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

LIMIT = 30  # seconds any one thing may take to show

# Keycodes of the X server's standard keyboard, for keys held down.
SHIFT = 50
KEY_F1, KEY_F3, KEY_F6, KEY_F7, KEY_F8 = 0xFFBE, 0xFFC0, 0xFFC3, 0xFFC4, 0xFFC5

# The roles a reader stops at and speaks: each must have a name.
SPOKEN = {"push button", "text", "combo box", "list", "check box", "radio button", "status bar"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def poll(what, found, limit=LIMIT):
    """What found() gives once it gives something, or None after the limit."""
    context = GLib.MainContext.default()
    end = time.monotonic() + limit
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        try:
            result = found()
        except GLib.Error:
            result = None
        if result:
            return result
        time.sleep(0.02)
    fail("no " + what + " within %d s" % limit)
    return None


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(node, role, name):
    for n in walk(node):
        if n.getRoleName() == role and n.name == name:
            return n
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Vantrel" and app.childCount > 0:
            return app
    return None


def window(app, name, besides=None):
    for top in children(app):
        if top.name == name and top != besides and top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


def expect_role(node, role, title):
    if node.getRoleName() != role:
        fail("%s is a %s, not a %s" % (title, node.getRoleName(), role))


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press") if "Press" in names else 0)


def key(keysym, held=None):
    if held is not None:
        Atspi.generate_keyboard_event(held, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    if held is not None:
        Atspi.generate_keyboard_event(held, None, Atspi.KeySynthType.RELEASE)


def expect_named(top, title):
    """Every node a reader speaks has a name; none is a filler or a frame
    inside the window."""
    for n in children(top):
        if n.getRoleName() in ("frame", "filler"):
            fail("%s: a %s stands among its controls" % (title, n.getRoleName()))
    for n in walk(top):
        role = n.getRoleName()
        if role in SPOKEN and n.name == "" and n.parent.getRoleName() != "combo box":
            fail("%s: a %s without a name" % (title, role))


def expect_controls(top, title, wanted):
    for role, name in wanted:
        if find(top, role, name) is None:
            fail("%s: no %s named %r" % (title, role, name))


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def pick_first(list_node):
    """Picks the list's first entry with a click, as a person does."""
    entries = poll("entries in %r" % list_node.name, lambda: children(list_node))
    if not entries:
        return
    x, y = centre(entries[0])
    Atspi.generate_mouse_event(x, y, "b1c")
    poll("an entry picked in %r" % list_node.name,
         lambda: children(list_node)[0].getState().contains(pyatspi.STATE_SELECTED))


def check_main_window(app):
    main = poll("main window named Vantrel", lambda: window(app, "Vantrel"))
    if main is None:
        return None
    expect_role(main, "frame", "the main window")
    expect_named(main, "main window")
    expect_controls(main, "main window", [
        ("list", "Companies"), ("list", "Orders"),
        ("text", "Company"), ("text", "Contact"), ("text", "Contact extension"), ("text", "City"),
        ("text", "Phone - Order"), ("push button", "Dial Phone - Order"),
        ("push button", "Dial Phone - Customer Svc"), ("push button", "Dial Phone - Tech Support"),
        ("push button", "Dial Fax/Misc"),
        ("text", "Tax"), ("push button", "Guess the tax"),
        ("combo box", "Ship Via"), ("combo box", "Status"), ("combo box", "Paymnt By"),
        ("push button", "Envelope"), ("push button", "Setup..."), ("push button", "Close"),
    ])
    bars = [n for n in walk(main) if n.getRoleName() == "status bar"]
    if len(bars) != 1 or not bars[0].name.startswith("Vantrel   Version 1.0"):
        fail("the hint line is not one status bar with the program line: %r" % [b.name for b in bars])
    return main


def check_combo_value(main):
    """With an order shown, a combo box is still named by its label; what it
    holds is its value, apart."""
    pick_first(find(main, "list", "Companies"))
    orders = find(main, "list", "Orders")
    poll("the company's orders", lambda: orders.getState().contains(pyatspi.STATE_ENABLED) and orders.childCount)
    pick_first(orders)
    combo = find(main, "combo box", "Ship Via")
    if combo is None:
        fail("Ship Via is not named by its label with an order shown")
        return
    edit = [c for c in children(combo) if c.getRoleName() == "text"]
    value = poll("Ship Via's value", lambda: edit and edit[0].queryText().getText(0, -1))
    if value in (None, "Ship Via"):
        fail("Ship Via shows no value of its own: %r" % value)
    if combo.queryText().getText(0, -1) != value:
        fail("Ship Via does not offer its value %r as its text" % value)


def check_status_announced(main):
    """Each new hint is an event the reader hears, with the hint as the
    status bar's name."""
    heard = []
    listener = lambda event: heard.append((event.source.getRoleName(), event.source.name))
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    x, y = centre(find(main, "text", "City"))
    Atspi.generate_mouse_event(x, y, "abs")
    poll("status bar event saying the City field's hint",
         lambda: ("status bar", "Enter company's city") in heard)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")


# Each dialog: how it is opened, its title, what must be in it, and the
# button that closes it.
def by_button(name):
    return lambda main: press(find(main, "push button", name))


def by_keys(*keys):
    def run(main):
        for keysym, held in keys:
            key(keysym, held)
    return run


DIALOGS = [
    ("Find Customer", by_button("Find"), [("text", "Partial Company or Contact to find:"),
                                          ("push button", "Find Next")], "Cancel"),
    ("Vantrel Setup", by_button("Setup..."), [("text", "City, ST Zip"), ("text", "Tax Rate"),
                                              ("combo box", "Modem Port")], "Cancel"),
    ("Print Envelope", by_button("Envelope"), [("text", "Envelope Height"), ("radio button", "Portrait"),
                                               ("radio button", "Landscape"), ("check box", "Print my return address"),
                                               ("combo box", "Printer")], "Cancel"),
    ("Print Label", by_button("Label"), [("text", "Label Height"), ("check box", "Use RMA address"),
                                         ("combo box", "Printer")], "Cancel"),
    ("Report Selection", by_button("Reports"), [("text", "From"), ("text", "to"), ("push button", "Payment")],
     "Cancel"),
    ("Dial Company", by_button("Dial Phone - Order"), [("push button", "Cancel")], "Cancel"),
    ("Find Order", by_keys((KEY_F3, SHIFT)), [("text", "Part of any order or company name (case insensitive):"),
                                              ("list", "Matching orders:")], "Cancel"),
    ("Import", by_keys((KEY_F7, None)), [("push button", "Companies"), ("push button", "Orders")], "Cancel"),
    ("Export", by_keys((KEY_F6, None)), [("push button", "Companies"), ("push button", "Orders")], "Cancel"),
    ("Restore Backup", by_keys((KEY_F8, None)), [("list", "Backups of your companies and orders, newest first:")],
     "Cancel"),
    ("About Vantrel", by_keys((KEY_F1, SHIFT)), [("label", "Free software: GNU GPL 3 or later")], "OK"),
    ("Vantrel", by_button("Del"), [("label", "Delete company and all its orders?"), ("push button", "Yes")], "No"),
]


def expect_values_apart(top, title):
    """A combo box that shows a value offers it as its text, not as its name."""
    for n in walk(top):
        if n.getRoleName() == "combo box":
            shown = n.queryText().getText(0, -1)
            if shown == n.name:
                fail("%s: combo box %r shows its name as its value" % (title, n.name))


def check_dialogs(app, main):
    for title, opening, wanted, closing in DIALOGS:
        opening(main)
        dialog = poll("dialog %r" % title, lambda: window(app, title, main))
        if dialog is None:
            continue
        expect_role(dialog, "dialog", title)
        expect_named(dialog, title)
        expect_controls(dialog, title, wanted)
        expect_values_apart(dialog, title)
        printer = find(dialog, "combo box", "Printer")
        if printer is not None and printer.queryText().getText(0, -1) == "":
            fail("%s: the printer combo box offers no value" % title)
        press(find(dialog, "push button", closing))
        poll("%r closed" % title, lambda: window(app, title, main) is None)


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    copy = subprocess.Popen([program, "--demo"], env=environment)
    try:
        app = poll("Vantrel on the accessibility bus", application)
        if app is not None:
            main_window = check_main_window(app)
            if main_window is not None:
                check_combo_value(main_window)
                check_status_announced(main_window)
                check_dialogs(app, main_window)
    finally:
        copy.send_signal(signal.SIGTERM)
        try:
            status = copy.wait(LIMIT)
        except subprocess.TimeoutExpired:
            copy.kill()
            status = copy.wait()
    if status != 0:
        fail("the program ended with %d" % status)
    if not failures:
        print("the main window and %d dialogs read as a screen reader reads them" % len(DIALOGS))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
