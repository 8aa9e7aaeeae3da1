#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vantrel with warnings as errors and with
# AddressSanitizer and UndefinedBehaviorSanitizer and the program alone with g++,
# checks the formatting, runs every test headless, then runs each fuzz target
# for VANTREL_FUZZ_SECONDS.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh" --tests

cd "$top"
report=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep "warning:" || true)
if [[ -n "$report" ]]; then
    echo "$report" | head -20
    echo "clang-format: these files differ from .clang-format"
    exit 1
fi

# Every source file carries the licence's SPDX line near its top.
unlicensed=$(git ls-files '*.cpp' '*.h' '*.xpm' '*.cmake' '*CMakeLists.txt' '*.sh' '*.py' '*.ppd' .ci/run |
    while read -r file; do
        head -3 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later" || echo "$file"
    done)
if [[ -n "$unlicensed" ]]; then
    echo "$unlicensed" | head -20
    echo "licence: these files lack the line SPDX-License-Identifier: GPL-3.0-or-later"
    exit 1
fi

# clang with lld builds this sanitizer build in half the time g++ takes, which
# keeps a two-core machine's whole run short; the fuzz build uses clang too.
build="$top/build-test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_WERROR=ON -DVANTREL_SANITIZE=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
cmake --build "$build"
# scripts/run.sh and scripts/package.sh build with g++, which refuses some code
# that clang takes: the program alone is built with it too, warnings as errors,
# unoptimised to keep the run short.
gxx="$top/build-gxx"
cmake -S "$top" -B "$gxx" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O0 -DVANTREL_TESTS=OFF \
    -DVANTREL_WERROR=ON -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ >/dev/null
cmake --build "$gxx" --target vantrel
export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches for the life of the process; leaks are not checked.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# The tests leave a user's files alone: the run goes with HOME, the XDG folders
# and the windows folder pointing at a user's folder full of settings and data,
# which must be byte for byte the same afterwards, with nothing added.
user=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-user-XXXXXX")
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/windows" "$user/.local/share/vantrel" "$user/.config" "$user/.cache" "$user/.local/state" "$user/run"
printf '[Vantrel]\r\nCompanyFile=~\r\nOrderFile=~\r\nTaxRate=7.25\r\n' >"$user/windows/VANTREL.INI"
printf '[windows]\r\ndevice=Office,CUPS,Office:\r\n' >"$user/windows/WIN.INI"
head -c 5288 /dev/urandom >"$user/windows/company.db"
head -c 3212 /dev/urandom >"$user/windows/order.db"
cp "$user/windows/"* "$user/.local/share/vantrel/"
chmod 700 "$user/run"
snapshot() { (cd "$user" && find . -printf '%p %y %s %m\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before=$(snapshot)
status=0
HOME="$user" VANTREL_WINDIR="$user/windows" XDG_DATA_HOME="$user/.local/share" XDG_CONFIG_HOME="$user/.config" \
    XDG_CACHE_HOME="$user/.cache" XDG_STATE_HOME="$user/.local/state" XDG_RUNTIME_DIR="$user/run" \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 || status=$?
# Then every fuzz target for a bounded time (fuzz/README.md), in the same
# environment, so the check below covers it too.
if [[ $status -eq 0 ]]; then
    HOME="$user" VANTREL_WINDIR="$user/windows" XDG_DATA_HOME="$user/.local/share" XDG_CONFIG_HOME="$user/.config" \
        XDG_CACHE_HOME="$user/.cache" XDG_STATE_HOME="$user/.local/state" XDG_RUNTIME_DIR="$user/run" \
        "$top/scripts/fuzz.sh" || status=$?
fi
if [[ "$(snapshot)" != "$before" ]]; then
    diff <(echo "$before") <(snapshot) | head -20
    echo "tests: the user's files changed during the test run"
    exit 1
fi
exit $status
