#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CSV export and import of 200,000 orders as whole processes beside their floors:
#
#     bench/csv_vs_floor.sh BUILD [ORDERS]
#
# BUILD is a build folder configured with -DVANTREL_BENCH=ON (Release). It
# writes 10,000 companies and ORDERS orders (200,000 unless given) with
# bench_files, once, into $BENCH_DATA (default /tmp/vantrel-bench-data), and
# exports them once to make the CSV files. Then, on the warm page cache, it
# runs in rounds ($BENCH_RUNS, default 11, after 2 to warm up), each command
# in turn:
#
#   export   `vantrel export orders FILE`, beside `cat` reading both data files
#            and `cat` writing the same CSV into a file; also beside that
#            floor with the file flushed to the disk (`dd conv=fsync`), as the
#            export flushes it before it renames it into place;
#   import   `vantrel import companies C.csv orders O.csv` into an empty
#            windows folder, beside SQLite's `.import` of the same two files
#            into a new database.
#
# Each figure is the median over the rounds of the command's time divided by
# its floor's in the same round; beside the import, its peak memory. Wrap it
# in `taskset -c 0` for one core. With $BENCH_BEFORE naming another build,
# that build's import runs in the same rounds too, into its own empty folder.
set -euo pipefail
build="$(cd "${1:?usage: csv_vs_floor.sh BUILD [ORDERS]}" && pwd)"
orders="${2:-200000}"
data="${BENCH_DATA:-/tmp/vantrel-bench-data}"
command -v python3 >/dev/null || { echo "csv_vs_floor.sh: python3 is missing" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "csv_vs_floor.sh: sqlite3 is missing" >&2; exit 1; }

scratch="$(mktemp -d "${BENCH_SCRATCH:-/var/tmp}/vantrel-csv-bench-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

folder="$data/10000-$orders"
if [[ ! -s "$folder/order.db" ]]; then
    mkdir -p "$folder"
    "$build/bench/bench_files" "$folder" 10000 "$orders"
fi
VANTREL_WINDIR="$folder" "$build/app/vantrel" export companies "$scratch/companies.csv"
VANTREL_WINDIR="$folder" "$build/app/vantrel" export orders "$scratch/orders.csv"

before="${BENCH_BEFORE:+$(cd "$BENCH_BEFORE" && pwd)/app/vantrel}"
python3 - "$build/app/vantrel" "$folder" "$scratch" "$orders" "${BENCH_RUNS:-11}" "$before" <<'PY'
import os, shutil, statistics, subprocess, sys, time

vantrel, folder, scratch, orders, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
before = sys.argv[6]
companies_csv, orders_csv = f"{scratch}/companies.csv", f"{scratch}/orders.csv"
target = f"{scratch}/target"

peaks = {}

def run(command, env=None, shell=False, peak=None):
    """Wall seconds; the peak memory (KB) of the command's process goes to peaks[peak]."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdout=null, env=env, shell=shell)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"csv_vs_floor.sh: {command} failed")
    if peak:
        peaks.setdefault(peak, []).append(usage.ru_maxrss)
    return wall

def fresh():
    shutil.rmtree(target, ignore_errors=True)
    os.makedirs(target)

with_data = dict(os.environ, VANTREL_WINDIR=folder)
with_target = dict(os.environ, VANTREL_WINDIR=target)
floor_export = (f"cat '{folder}/company.db' '{folder}/order.db' >/dev/null && "
                f"cat '{orders_csv}' > '{target}/floor.csv'")
floor_export_flushed = (f"cat '{folder}/company.db' '{folder}/order.db' >/dev/null && "
                        f"dd if='{orders_csv}' of='{target}/floor.csv' bs=1M conv=fsync status=none")
sqlite_import = (f"sqlite3 '{target}/floor.sqlite' '.import --csv {companies_csv} companies' "
                 f"'.import --csv {orders_csv} orders'")

ratios = {"export": [], "export, flushed floor": [], "import": []}
walls = {"export": [], "cat": [], "cat, flushed": [], "import": [], "sqlite": []}
for round in range(runs + 2):
    fresh()
    cat = run(floor_export, shell=True)
    fresh()
    flushed = run(floor_export_flushed, shell=True)
    fresh()
    export = run([vantrel, "export", "orders", f"{target}/out.csv"], env=with_data)
    fresh()
    sqlite = run(sqlite_import, shell=True)
    fresh()
    imported = run([vantrel, "import", "companies", companies_csv, "orders", orders_csv], env=with_target,
                   peak="import")
    if before:
        fresh()
        imported_before = run([before, "import", "companies", companies_csv, "orders", orders_csv], env=with_target,
                              peak="before: import")
    if round < 2:
        continue
    ratios["export"].append(export / cat)
    ratios["export, flushed floor"].append(export / flushed)
    ratios["import"].append(imported / sqlite)
    if before:
        ratios.setdefault("before: import", []).append(imported_before / sqlite)
        walls.setdefault("before: import", []).append(imported_before)
    for name, value in (("export", export), ("cat", cat), ("cat, flushed", flushed), ("import", imported),
                        ("sqlite", sqlite)):
        walls[name].append(value)
fresh()

ms = lambda name: statistics.median(walls[name]) * 1000
size = os.path.getsize(orders_csv) / 1e6
print(f"{'work':44} {'ratio':>7} {'wall':>9} {'floor':>9}")
print(f"{f'CSV export, {orders:,} orders ({size:.0f} MB)':44} {statistics.median(ratios['export']):7.2f} "
      f"{ms('export'):7.0f}ms {ms('cat'):7.0f}ms  x cat")
print(f"{'  the same, floor flushed to the disk':44} {statistics.median(ratios['export, flushed floor']):7.2f} "
      f"{ms('export'):7.0f}ms {ms('cat, flushed'):7.0f}ms  x cat + fsync")
for tag in ("", "before: ") if before else ("",):
    print(f"{f'{tag}CSV import, {orders:,} orders, empty folder':44} {statistics.median(ratios[tag + 'import']):7.2f} "
          f"{ms(tag + 'import'):7.0f}ms {ms('sqlite'):7.0f}ms  x sqlite .import, "
          f"peak {statistics.median(peaks[tag + 'import']) / 1024:.0f} MB")
print(f"load average: {' '.join(open('/proc/loadavg').read().split()[:3])}")
PY
