#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run through private_home.sh with the environment pointing at a user's
# folders (VANTREL_TEST_USER_HOME): nothing of them may be left.
set -u
status=0
for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR VANTREL_WINDIR; do
    value=$(printenv "$name") || { echo "$name is unset"; status=1; continue; }
    case $value in
    "$VANTREL_TEST_USER_HOME"*) echo "$name=$value is the user's"; status=1 ;;
    esac
    [ -d "$value" ] || { echo "$name=$value is no folder"; status=1; }
done
for name in DISPLAY WAYLAND_DISPLAY EDITOR VISUAL PRINTER PAPERSIZE LC_PAPER LC_ALL QT_SCALE_FACTOR VANTREL_DEMO_FOLDER; do
    if printenv "$name" >/dev/null; then
        echo "$name is still set"
        status=1
    fi
done
# The private home's own paper, never the user's.
case ${PAPERCONF:-} in
"" | "$VANTREL_TEST_USER_HOME"*) echo "PAPERCONF=${PAPERCONF:-} is not the private home's"; status=1 ;;
esac
[ "$(cat "${PAPERCONF:-/nonexistent}" 2>/dev/null)" = letter ] || { echo "the private paper is not letter"; status=1; }
exit $status
