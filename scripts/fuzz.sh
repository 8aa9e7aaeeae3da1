#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with clang and libFuzzer (with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for
# VANTREL_FUZZ_SECONDS seconds (0 skips it all), VANTREL_FUZZ_JOBS at a time,
# from its seeds and kept crashers. Every target of fuzz/targets.cmake is run.
#
# A crash or a failed check stops that target, keeps the input in
# build-fuzz/crashes/NAME/ and makes the run fail; once mended, the input goes
# to fuzz/regressions/NAME/, where every test run replays it.
#
#     scripts/fuzz.sh                      every target
#     scripts/fuzz.sh settings records     those targets
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${VANTREL_FUZZ_SECONDS:-10}"
jobs="${VANTREL_FUZZ_JOBS:-2}"
build="${VANTREL_FUZZ_BUILD:-$top/build-fuzz}"

if [[ "$seconds" == 0 ]]; then
    echo "fuzz: skipped (VANTREL_FUZZ_SECONDS=0)"
    exit 0
fi

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    mapfile -t targets < <(sed -n 's/^vantrel_fuzz_target(\([a-z0-9_]*\) .*/\1/p' "$top/fuzz/targets.cmake")
fi

# Optimised a little, with line tables only: the build stays short and a
# crash still names its lines.
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DVANTREL_TESTS=OFF -DVANTREL_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# Qt and fontconfig keep caches for the life of the process: no leak checks.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen

run_target() {
    local name=$1
    local work="$build/runs/$name"
    rm -rf "$work"
    mkdir -p "$work/found" "$build/crashes/$name"
    # The targets write their files in a private home in the temporary folder:
    # in memory where there is room, since the settings writer flushes to disk.
    local tmp
    tmp=$(mktemp -d /dev/shm/vantrel-fuzz-XXXXXX 2>/dev/null || mktemp -d)
    local inputs=("$top/fuzz/corpus/$name")
    [[ -d "$top/fuzz/regressions/$name" ]] && inputs+=("$top/fuzz/regressions/$name")
    local status=0
    TMPDIR="$tmp" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$name/" "$work/found" "${inputs[@]}" \
        >"$work/log" 2>&1 || status=$?
    rm -rf "$tmp"
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | head -1)
    if [[ $status -ne 0 ]]; then
        echo "fuzz $name: FAILED after ${runs:-?} runs (log: $work/log)"
        grep -E 'ERROR:|fuzz check failed|runtime error|Test unit written' "$work/log" | head -5
        return 1
    fi
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s, nothing found"
}
export -f run_target
export top build seconds

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}'
