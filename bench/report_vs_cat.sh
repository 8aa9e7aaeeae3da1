#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The report command as a whole process beside `cat` of the same two files:
#
#     bench/report_vs_cat.sh BUILD [ORDERS...]
#
# BUILD is a build folder configured with -DVANTREL_BENCH=ON (Release). For
# each count of orders (200,000 and 2,000,000 unless given) it writes 10,000
# companies and that many orders with bench_files, once, into $BENCH_DATA
# (default /tmp/vantrel-bench-data; the 2,000,000 orders take 3.2 GB). Then,
# on the warm page cache and with output to /dev/null, it runs in rounds
# ($BENCH_RUNS, default 15, after 2 to warm up): `cat` of both files, the
# order report and the payment report of all orders, and each report over a
# range that lists nothing. Each figure is the median over the rounds of the
# command's time divided by cat's in the same round, so that a machine whose
# load changes from round to round still compares like with like; beside it
# the medians of the wall times and of the processor times (user + system),
# and the peak memory of the report beside that of the one that lists
# nothing. Run it as it is for all cores and under `taskset -c 0` for one:
# the targets printed are those of the processors it may use (0.8 x cat on
# several, 1.5 x on one). With $BENCH_BEFORE naming another build, that
# build's reports run in the same rounds too, for a figure before a change
# beside the one after it.
set -euo pipefail
build="$(cd "${1:?usage: report_vs_cat.sh BUILD [ORDERS...]}" && pwd)"
shift
counts=("$@")
[[ ${#counts[@]} -eq 0 ]] && counts=(200000 2000000)
data="${BENCH_DATA:-/tmp/vantrel-bench-data}"
command -v python3 >/dev/null || { echo "report_vs_cat.sh: python3 is missing" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

for orders in "${counts[@]}"; do
    folder="$data/10000-$orders"
    if [[ ! -s "$folder/order.db" ]]; then
        mkdir -p "$folder"
        "$build/bench/bench_files" "$folder" 10000 "$orders"
    fi
    before="${BENCH_BEFORE:+$(cd "$BENCH_BEFORE" && pwd)/app/vantrel}"
    VANTREL_WINDIR="$folder" python3 - "$build/app/vantrel" "$folder" "$orders" "${BENCH_RUNS:-15}" "$before" <<'EOF'
import os, statistics, subprocess, sys, time

vantrel, folder, orders, runs, before = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
everything, nothing = ["00/00/00", "99/99/99"], ["01/01/80", "01/01/80"]  # the generator's orders lie in 1990-1999
one_core = len(os.sched_getaffinity(0)) == 1
builds = {"": vantrel, **({"before: ": before} if before else {})}
commands = {"cat": ["cat", f"{folder}/company.db", f"{folder}/order.db"]}
for tag, program in builds.items():
    commands.update({
        f"{tag}orders": [program, "report", "orders", *everything],
        f"{tag}payment": [program, "report", "payment", *everything],
        f"{tag}orders, none listed": [program, "report", "orders", *nothing],
        f"{tag}payment, none listed": [program, "report", "payment", *nothing],
    })

def run(command):
    """Wall seconds, processor seconds and peak memory (KB) of one run."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"report_vs_cat.sh: {command} failed")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss

measured = {name: [] for name in commands}
for round in range(runs + 2):
    times = {name: run(command) for name, command in commands.items()}
    if round >= 2:
        for name in commands:
            measured[name].append(times[name] + (times[name][0] / times["cat"][0], times[name][1] / times["cat"][1]))

median = lambda name, i: statistics.median(m[i] for m in measured[name])
cores = "one core" if one_core else f"{len(os.sched_getaffinity(0))} cores"
print(f"{'work (' + cores + ')':44} {'x cat':>7} {'wall':>9} {'cat':>9} {'x cat cpu':>10} {'target':>7}")
for tag in builds:
    for kind in ("orders", "payment"):
        label = f"{tag}report {kind}, {orders:,} orders"
        name = tag + kind
        print(f"{label:44} {median(name, 3):7.2f} {median(name, 0) * 1000:7.0f}ms {median('cat', 0) * 1000:7.0f}ms "
              f"{median(name, 4):10.2f} {'<= 1.5' if one_core else '<= 0.8':>7}")
print(f"{'':44} {'ratio':>7} {'peak':>9} {'none':>9}")
for tag in builds:
    for kind in ("orders", "payment"):
        label = f"{tag}peak memory {kind}, {orders:,} orders"
        full, empty = median(tag + kind, 2), median(f"{tag}{kind}, none listed", 2)
        print(f"{label:44} {full / empty:7.2f} {full / 1024:7.1f}MB {empty / 1024:7.1f}MB {'':>10} {'<= 2':>7}")
EOF
done
