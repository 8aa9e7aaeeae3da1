#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# start_headless_test.sh PROGRAM START_SCRIPT: scripts/start.sh without a
# display (private_home.sh unsets DISPLAY and WAYLAND_DISPLAY) says so in one
# line, prints the order report of the sample data set, then the line that
# starts the window without a display, and ends with 0; it leaves nothing in
# the temporary folder and never touches the windows folder.
set -u
program=$1
start=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"

out=$(bash "$start" "$program" 2>"$work/err")
status=$?
fail() {
    echo "$1"
    echo "--- standard output:"
    printf '%s\n' "$out"
    echo "--- standard error:"
    cat "$work/err"
    exit 1
}
[ "$status" -eq 0 ] || fail "exit status $status"
case $(printf '%s\n' "$out" | head -n 1) in
"No display to open the window on (DISPLAY is not set); "*) ;;
*) fail "the first line does not say that there is no display" ;;
esac
printf '%s\n' "$out" | grep -q '^Order Report for ' || fail "no order report"
for order in BW-48812 CC-77452 HLP-2318 Q-10445; do
    printf '%s\n' "$out" | grep -q "$order" || fail "the sample's order $order is missing"
done
[ "$(printf '%s\n' "$out" | tail -n 1)" = "  xvfb-run -a $program" ] || fail "the last line is not the xvfb-run line"
[ ! -s "$work/err" ] || fail "something on standard error"
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"
[ -z "$(ls -A "$VANTREL_WINDIR")" ] || fail "written into the windows folder: $(ls -A "$VANTREL_WINDIR")"
echo "start.sh without a display: the sample report and the xvfb-run line"
