#!/usr/bin/env bash
# Installs what is missing, builds Vantrel with warnings as errors and with
# AddressSanitizer and UndefinedBehaviorSanitizer, checks the formatting and
# runs every test headless.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"

cd "$top"
report=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep "warning:" || true)
if [[ -n "$report" ]]; then
    echo "$report" | head -20
    echo "clang-format: these files differ from .clang-format"
    exit 1
fi

build="$top/build-test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_WERROR=ON -DVANTREL_SANITIZE=ON >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches for the life of the process; leaks are not checked.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
