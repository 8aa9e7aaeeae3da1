#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# start.sh PROGRAM [ARGUMENT...]: starts the built program as scripts/run.sh
# does. With a display, or with arguments (a command needs no display), it
# runs PROGRAM with them. Without a display and without arguments it says so
# in one line, shows that the program works by printing the order report of
# the last year of a sample data set (vantrel --demo, in a temporary windows
# folder, never the user's), prints the line that starts the window without a
# display, and ends with 0.
set -euo pipefail
program="$1"
shift
if [[ $# -gt 0 || -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$program" "$@"
fi
echo "No display to open the window on (DISPLAY is not set); here is the order report of a sample data set instead."
from="$(date -d '1 year ago' +%-m/%-d/%Y)"
to="$(date +%-m/%-d/%Y)"
"$program" --demo report orders "$from" "$to"
echo
printf 'To open the window without a display (xvfb-run is in the Debian package xvfb):\n  xvfb-run -a %q\n' \
    "$program"
