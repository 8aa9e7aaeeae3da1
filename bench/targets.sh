#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure of the performance targets in one run, each beside its floor,
# first on all the processors the run may use, then on one (taskset -c 0):
#
#     bench/targets.sh BUILD
#
# The reports beside cat with their peak memory (report_vs_cat.sh, 200,000
# and 2,000,000 orders), the start-up beside an empty window at 10,000,
# 30,000 and 100,000 companies (startup.sh), ListCompanies beside a plain read
# (list_bench), deleting a company's orders beside one copy of the order file
# (store_bench) and Find Order beside one scan of the order file
# (find_order_bench). $BENCH_BEFORE, $BENCH_RUNS and $BENCH_DATA pass on to
# the scripts; $BENCH_CORE (default 0) is the one core. The CSV figures are
# csv_vs_floor.sh's, the chart's chart_vs_report.sh's.
set -euo pipefail
build="$(cd "${1:?usage: targets.sh BUILD}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
core="${BENCH_CORE:-0}"

run_all() { # the title, then the command
    local title="$1"
    shift
    echo "== $title, all cores"
    "$@"
    echo "== $title, one core (taskset -c $core)"
    taskset -c "$core" "$@"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
run_all "reports" "$here/report_vs_cat.sh" "$build"
run_all "start-up" "$here/startup.sh" "$build"
run_all "ListCompanies" "$build/bench/list_bench" --benchmark_filter=ListCompanies
run_all "deletion" "$build/bench/store_bench" --benchmark_filter=DeleteCompanyOrders
run_all "Find Order" "$build/bench/find_order_bench"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
