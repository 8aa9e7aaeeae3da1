#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and packaging Vantrel use on Debian 12
# (scripts/run.sh, scripts/package.sh), skipping what is already there; with
# --tests, what scripts/test.sh uses as well (the test libraries, the PDF and
# printing tools the tests read back with, the formatter, the fuzzing
# compiler, the validators of the installed files and the package, and an X
# server with a window manager and a person's keyboard and mouse for the
# desktop tests, the accessibility bus and its Python reader for the screen
# reader's test).
#
# Without root it uses sudo; without root and without sudo it names the
# missing packages and the command that installs them, and ends with 1.
# apt's own output goes to a log that is shown only when apt fails.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libpaper-dev libicu-dev
    fonts-liberation
    # The Debian package: cpack reads the binary's libraries with
    # dpkg-shlibdeps and its kind with file.
    dpkg-dev file
)
if [[ "${1:-}" == --tests ]]; then
    packages+=(
        git
        libgtest-dev libgmock-dev
        poppler-utils
        cups cups-filters cups-client
        clang-format
        clang libclang-rt-14-dev lld
        desktop-file-utils appstream groff-base lintian
        xvfb openbox xdotool
        dbus-daemon at-spi2-core python3-pyatspi
    )
fi
if [[ "${VANTREL_BENCH:-0}" == 1 ]]; then
    packages+=(libbenchmark-dev hyperfine xvfb libxcb1-dev time python3)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
        echo "install-deps: install them as root (there is no sudo here), then run this again:" >&2
        echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi

log=$(mktemp "${TMPDIR:-/tmp}/vantrel-install-deps-XXXXXX.log")
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1 </dev/null; then
    tail -n 40 "$log" >&2
    echo "install-deps: apt-get failed; its whole output is in $log" >&2
    exit 1
fi
rm -f "$log"
echo "Installed."
