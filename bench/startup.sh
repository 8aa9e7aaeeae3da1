#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the window beside an empty Qt window, under Xvfb:
#
#     bench/startup.sh BUILD [COMPANIES...]
#
# BUILD is a build folder configured with -DVANTREL_BENCH=ON (Release). For
# each count of companies (10,000, 30,000 and 100,000 unless given) a windows
# folder is made with bench_files (no orders: the start lists companies only).
# The runs go in turn, $BENCH_RUNS times (default 15) after one run of each to
# warm up: the empty window, then vantrel on each folder, each timed by
# startup_timer from exec to its window answering steadily (see there). The
# median of each is printed beside the empty window's and the target. Xvfb
# runs on $BENCH_DISPLAY (default :99). Run it as it is for all cores and
# under `taskset -c 0` for one (Xvfb then shares the core): the targets
# printed are those of the processors it may use. With $BENCH_BEFORE naming
# another build, that build's vantrel runs in the same rounds too.
set -euo pipefail
build="$(cd "${1:?usage: startup.sh BUILD [COMPANIES...]}" && pwd)"
shift
counts=("$@")
[[ ${#counts[@]} -eq 0 ]] && counts=(10000 30000 100000)
runs="${BENCH_RUNS:-15}"
display="${BENCH_DISPLAY:-:99}"
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

scratch="$(mktemp -d)"
# The runtime folder is a memory file system in a desktop session (/run/user).
runtime="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch" "$runtime"' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.1
done

# A home, runtime folder and windows folder of their own for each program.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
for companies in "${counts[@]}"; do
    mkdir -p "$scratch/windows-$companies"
    "$build/bench/bench_files" "$scratch/windows-$companies" "$companies" 0
done

timer="$build/bench/startup_timer"
once() { # one timed start: "NAME ANSWERED_MS"
    local name="$1"
    shift
    local times
    times=$("$timer" "$@")
    echo "$name ${times#* }"
}
before="${BENCH_BEFORE:+$(cd "$BENCH_BEFORE" && pwd)/app/vantrel}"
one_round() {
    once empty Empty -- "$build/bench/empty_window"
    for companies in "${counts[@]}"; do
        VANTREL_WINDIR="$scratch/windows-$companies" once "$companies" Vantrel -- "$build/app/vantrel"
        if [[ -n "$before" ]]; then
            VANTREL_WINDIR="$scratch/windows-$companies" once "before-$companies" Vantrel -- "$before"
        fi
    done
}
one_round >/dev/null
for _ in $(seq "$runs"); do
    one_round
done >"$scratch/times"

python3 - "$scratch/times" "${counts[@]}" <<'EOF'
import os, statistics, sys
times = {}
for line in open(sys.argv[1]):
    name, ms = line.split()
    times.setdefault(name, []).append(float(ms))
floor = statistics.median(times["empty"])
one_core = len(os.sched_getaffinity(0)) == 1
targets = ({"10000": "<= 1.6", "30000": "<= 2", "100000": "<= 3.5"} if one_core
           else {"10000": "<= 1.5", "30000": "<= 1.8", "100000": "<= 3"})
cores = "one core" if one_core else f"{len(os.sched_getaffinity(0))} cores"
print(f"{'work (' + cores + ')':42} {'median':>10} {'floor':>10} {'ratio':>8} {'target':>8}")
for tag in ("", "before-"):
    for count in sys.argv[2:]:
        if tag + count not in times:
            continue
        median = statistics.median(times[tag + count])
        label = f"{tag.replace('-', ': ')}start-up, {int(count):,} companies"
        print(f"{label:42} {median:8.1f}ms {floor:8.1f}ms {median / floor:8.2f} {targets.get(count, ''):>8}")
EOF
