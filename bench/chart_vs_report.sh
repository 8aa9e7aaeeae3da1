#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The spending chart as a whole process beside the order report of the same
# range:
#
#     bench/chart_vs_report.sh BUILD [ORDERS...]
#
# BUILD is a build folder configured with -DVANTREL_BENCH=ON (Release). For
# each count of orders (200,000 and 2,000,000 unless given) it uses the data
# files report_vs_cat.sh uses (10,000 companies, written once by bench_files
# into $BENCH_DATA, default /tmp/vantrel-bench-data). Then, on the warm page
# cache, it runs in rounds ($BENCH_RUNS, default 15, after 2 to warm up) the
# order report of all orders with output to /dev/null, and the chart of the
# same range drawn into a PNG and a PDF file and printed as text. Each figure
# is the median over the rounds of the chart's time divided by the report's in
# the same round, with the medians of the wall times beside it; the target is
# 1.2 at 2,000,000 orders. Run it as it is for all cores and under
# `taskset -c 0` for one.
set -euo pipefail
build="$(cd "${1:?usage: chart_vs_report.sh BUILD [ORDERS...]}" && pwd)"
shift
counts=("$@")
[[ ${#counts[@]} -eq 0 ]] && counts=(200000 2000000)
data="${BENCH_DATA:-/tmp/vantrel-bench-data}"
command -v python3 >/dev/null || { echo "chart_vs_report.sh: python3 is missing" >&2; exit 1; }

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
    VANTREL_WINDIR="$folder" python3 - "$build/app/vantrel" "$scratch" "$orders" "${BENCH_RUNS:-15}" <<'PY'
import os, statistics, subprocess, sys, time

vantrel, scratch, orders, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
everything = ["00/00/00", "99/99/99"]
commands = {
    "report": [vantrel, "report", "orders", *everything],
    "chart, PNG": [vantrel, "chart", *everything, "--png", f"{scratch}/chart.png"],
    "chart, PDF": [vantrel, "chart", *everything, "--pdf", f"{scratch}/chart.pdf"],
    "chart, text": [vantrel, "chart", *everything],
}

def run(command):
    """Wall seconds of one run, its output to /dev/null."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        subprocess.run(command, stdout=null, check=True)
        return time.perf_counter() - start

measured = {name: [] for name in commands}
for round in range(runs + 2):
    times = {name: run(command) for name, command in commands.items()}
    if round >= 2:
        for name in commands:
            measured[name].append((times[name], times[name] / times["report"]))

median = lambda name, i: statistics.median(m[i] for m in measured[name])
cores = len(os.sched_getaffinity(0))
print(f"{orders:,} orders, {cores} processor(s): the order report {median('report', 0) * 1000:.0f} ms")
print(f"{'work':24} {'x report':>9} {'wall':>9} {'target':>7}")
for name in ("chart, PNG", "chart, PDF", "chart, text"):
    print(f"{name:24} {median(name, 1):9.2f} {median(name, 0) * 1000:7.0f}ms {'<= 1.2':>7}")
PY
done
