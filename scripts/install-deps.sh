#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Vantrel needs on Debian 12, skipping
# what is already there; with --tests, what testing it needs as well (the
# test libraries, the PDF and printing tools the tests read back with, the
# formatter, the validators of the installed files, and an X server with a
# window manager and a person's keyboard and mouse for the desktop tests).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libpaper-dev
    fonts-liberation
)
if [[ "${1:-}" == --tests ]]; then
    packages+=(
        git
        libgtest-dev libgmock-dev
        poppler-utils
        cups cups-filters cups-client
        clang-format
        clang libclang-rt-14-dev lld
        desktop-file-utils appstream groff-base
        xvfb openbox xdotool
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

sudo=""
if [[ "$(id -u)" -ne 0 ]]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
