#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""fake_notifications.py [--click-before-answer] PROGRAM ARGUMENT...: a
notification service on the session bus, standing in for the desktop's,
under which PROGRAM runs.

Each Notify call is written as one line of its arguments (app name, summary,
body, actions) into a file whose path PROGRAM finds in
VANTREL_TEST_NOTIFICATION_LOG, answered with the number 42, and then clicked
as a person clicks it: ActionInvoked(42, "default"). With
--click-before-answer the click goes out before the answer, as it may reach
a busy program. Ends with PROGRAM's status."""
import os
import subprocess
import sys
import tempfile

from gi.repository import Gio, GLib

INTERFACE = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
XML = f"""<node><interface name="{INTERFACE}">
<method name="Notify">
<arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
<arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
<arg type="a{{sv}}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
</method>
<signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
<signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
</interface></node>"""


def main():
    program = sys.argv[1:]
    click_first = program[:1] == ["--click-before-answer"]
    if click_first:
        program = program[1:]
    folder = tempfile.mkdtemp(prefix="vantrel-notifications-")
    log_path = os.path.join(folder, "notify.log")
    open(log_path, "w", encoding="utf-8").close()
    loop = GLib.MainLoop()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    status = {"code": 1}

    def click(connection):
        connection.emit_signal(None, PATH, INTERFACE, "ActionInvoked", GLib.Variant("(us)", (42, "default")))
        return False

    def call(connection, sender, path, interface, method, parameters, invocation):
        app, _, _, summary, body, actions, _, _ = parameters.unpack()
        with open(log_path, "a", encoding="utf-8") as log:
            log.write("|".join([app, summary, body, ",".join(actions)]) + "\n")
        if click_first:
            click(connection)
        invocation.return_value(GLib.Variant("(u)", (42,)))
        if not click_first:
            GLib.idle_add(click, connection)

    node = Gio.DBusNodeInfo.new_for_xml(XML)
    bus.register_object(PATH, node.interfaces[0], call, None, None)

    def owned(connection, name):
        child = subprocess.Popen(program, env=dict(os.environ, VANTREL_TEST_NOTIFICATION_LOG=log_path))

        def ended(pid, code):
            status["code"] = os.waitstatus_to_exitcode(code)
            loop.quit()

        GLib.child_watch_add(GLib.PRIORITY_DEFAULT, child.pid, ended)

    def lost(connection, name):
        print("fake_notifications.py: could not own " + INTERFACE, file=sys.stderr)
        loop.quit()

    Gio.bus_own_name_on_connection(bus, INTERFACE, Gio.BusNameOwnerFlags.NONE, owned, lost)
    loop.run()
    os.remove(log_path)
    os.rmdir(folder)
    sys.exit(status["code"])


if __name__ == "__main__":
    main()
