#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The report command as a whole process beside `cat` of the same two files:
#
#     bench/report_vs_cat.sh BUILD [ORDERS...]
#
# BUILD is a build folder configured with -DVANTREL_BENCH=ON (Release). For
# each count of orders (200,000 and 2,000,000 unless given) it writes 10,000
# companies and that many orders with bench_files, once, into $BENCH_DATA
# (default /tmp/vantrel-bench-data; the 2,000,000 orders take 3.2 GB), then
# times with hyperfine, in turn and on the warm page cache, `cat` of both
# files and both reports of all orders, output to /dev/null, and takes each
# one's peak memory beside that of a report whose range lists nothing. Each
# figure is printed beside its floor and the target. Wrap it in
# `nice -n -5 taskset -c CORES` on a shared machine.
set -euo pipefail
build="$(cd "${1:?usage: report_vs_cat.sh BUILD [ORDERS...]}" && pwd)"
shift
counts=("$@")
[[ ${#counts[@]} -eq 0 ]] && counts=(200000 2000000)
runs="${BENCH_RUNS:-15}"
data="${BENCH_DATA:-/tmp/vantrel-bench-data}"
vantrel="$build/app/vantrel"
for tool in hyperfine /usr/bin/time python3; do
    command -v "$tool" >/dev/null || { echo "report_vs_cat.sh: $tool is missing" >&2; exit 1; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

peak_kb() { # the peak resident memory of one run, in KB
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
}

printf '%-34s %10s %10s %8s %8s\n' "work" "median" "floor" "ratio" "target"
for orders in "${counts[@]}"; do
    folder="$data/10000-$orders"
    if [[ ! -s "$folder/order.db" ]]; then
        mkdir -p "$folder"
        "$build/bench/bench_files" "$folder" 10000 "$orders"
    fi
    export VANTREL_WINDIR="$folder"
    all=(00/00/00 99/99/99)
    none=(01/01/80 01/01/80) # the generator's orders lie in 1990 to 1999
    hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$scratch/times.json" \
        -n cat "cat $folder/company.db $folder/order.db" \
        -n orders "$vantrel report orders ${all[*]}" \
        -n payment "$vantrel report payment ${all[*]}" >/dev/null
    python3 - "$scratch/times.json" "$orders" <<'EOF'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
floor = results["cat"]["median"]
for kind in ("orders", "payment"):
    median = results[kind]["median"]
    label = f"report {kind}, {int(sys.argv[2]):,} orders"
    print(f"{label:34} {median * 1000:8.1f}ms {floor * 1000:8.1f}ms {median / floor:8.2f} {'<= 1.5':>8}")
EOF
    for kind in orders payment; do
        full=$(peak_kb "$vantrel" report "$kind" "${all[@]}")
        empty=$(peak_kb "$vantrel" report "$kind" "${none[@]}")
        awk -v f="$full" -v e="$empty" -v label="peak memory $kind, $orders orders" \
            'BEGIN { printf "%-34s %8.1fMB %8.1fMB %8.2f %8s\n", label, f / 1024, e / 1024, f / e, "<= 2" }'
    done
done
