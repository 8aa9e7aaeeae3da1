#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# private_home.sh COMMAND [ARG...]: runs a test command as the test
# executables run (tests/support/private_home.h): in a private home made in
# the temporary folder, with HOME, the XDG folders, the windows folder and the
# runtime folder inside it and nothing of the user's settings, then removes it.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-home-XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT INT TERM
mkdir -p "$root/home/.config" "$root/home/.local/share" "$root/home/.local/state" "$root/home/.cache" \
    "$root/runtime" "$root/windows"
chmod -R 700 "$root"
for name in $(env | sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)=.*/\1/p'); do
    case $name in
    VANTREL_TEST_* | VANTREL_KEEP_CUPS | VANTREL_SCREENSHOT) ;;
    VANTREL_* | XDG_* | QT_* | LC_* | DISPLAY | WAYLAND_DISPLAY | VISUAL | EDITOR | BROWSER | PRINTER | LPDEST | \
        PAPERSIZE | PAPERCONF | CUPS_SERVER | LANG | LANGUAGE | DESKTOP_SESSION) unset "$name" ;;
    esac
done
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share" \
    XDG_STATE_HOME="$root/home/.local/state" XDG_CACHE_HOME="$root/home/.cache" XDG_RUNTIME_DIR="$root/runtime" \
    VANTREL_WINDIR="$root/windows" XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg \
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen PAPERCONF="$root/papersize"
echo letter >"$root/papersize"
"$@"
status=$?
exit $status
