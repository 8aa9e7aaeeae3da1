#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_test.sh PROGRAM SCRIPT [openbox]: runs the Python SCRIPT,
# which reads PROGRAM's accessibility tree, on an X server of its own (Xvfb,
# on a display number it picks itself), with the window manager openbox or
# with none, and a D-Bus session of its own, which starts the accessibility
# bus when the program first asks for it.
set -u
program=$1
script=$2
manager=${3:-}
for tool in Xvfb dbus-run-session /usr/bin/python3 $manager; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (scripts/install-deps.sh --tests installs it)"
        exit 1
    }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "python3-pyatspi is missing (scripts/install-deps.sh --tests installs it)"
    exit 1
}
work=$(mktemp -d) || exit 1
server=""
wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
export TMPDIR="$work"
# A display number no other server holds, in this folder of locks or (from
# another mount namespace, whose locks are not seen here) among the abstract
# sockets, where a client would reach that other server; Xvfb says it is up
# by writing the number, and the read waits for that.
display=""
for attempt in 1 2 3 4 5 6 7 8; do
    number=$(($(od -An -N2 -tu2 /dev/urandom) % 800 + 100))
    if [ -e "/tmp/.X$number-lock" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; then
        continue
    fi
    rm -f "$work/display"
    mkfifo "$work/display"
    Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    server=$!
    read -r display <"$work/display"
    [ -n "$display" ] && break
    wait "$server"
    server=""
done
if [ -z "$display" ]; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
fi
# A window manager that comes up after a window takes it over as it is.
if [ -n "$manager" ]; then
    DISPLAY=":$display" "$manager" --sm-disable >"$work/wm.log" 2>&1 &
    wm=$!
fi
DISPLAY=":$display" dbus-run-session -- /usr/bin/python3 "$script" "$program" 2>"$work/errors"
status=$?
[ "$status" -eq 0 ] || grep -v "fd limit" "$work/errors"
exit $status
