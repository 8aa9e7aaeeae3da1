#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_test.sh PROGRAM SCRIPT [openbox]: runs the Python SCRIPT,
# which reads PROGRAM's accessibility tree, on the X server of its own that
# DISPLAY names (tests/support/private-display starts it), with the window
# manager openbox or with none, and a D-Bus session of its own, which starts
# the accessibility bus when the program first asks for it.
set -u
program=$1
script=$2
manager=${3:-}
[ -n "${DISPLAY:-}" ] || {
    echo "no display: run it as private-display $0 PROGRAM SCRIPT [openbox]"
    exit 1
}
for tool in dbus-run-session /usr/bin/python3 $manager; do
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
wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
export TMPDIR="$work"
# A window manager that comes up after a window takes it over as it is.
if [ -n "$manager" ]; then
    "$manager" --sm-disable >"$work/wm.log" 2>&1 &
    wm=$!
fi
dbus-run-session -- /usr/bin/python3 "$script" "$program" 2>"$work/errors"
status=$?
[ "$status" -eq 0 ] || grep -v "fd limit" "$work/errors"
exit $status
