#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install_deps_test.sh SCRIPT: scripts/install-deps.sh as a newcomer meets it,
# with stand-ins for id, dpkg-query, sudo and apt-get on a PATH of its own:
# without root and without sudo it names the missing packages and the command
# and ends with 1; with sudo it installs through it and shows nothing of apt's
# output; when apt fails it shows the end of apt's output and where the whole
# log is, and ends with 1; with nothing missing it does nothing.
set -u
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
bin=$work/bin
mkdir -p "$bin"
for tool in bash env grep mktemp tail rm cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
# A user who is not root; every package missing, or every one there.
printf '#!/bin/sh\necho 1000\n' >"$bin/id"
printf '#!/bin/sh\n[ -f "%s/installed" ] && echo "install ok installed"\n' "$work" >"$bin/dpkg-query"
# apt-get as a bare machine's: a thousand lines, then the exit status asked for.
printf '#!/bin/sh\ni=0; while [ $i -lt 1000 ]; do echo "Unpacking package $i"; i=$((i + 1)); done\necho "apt-get $*" >>"%s/apt.calls"\nexit $(cat "%s/apt.status")\n' \
    "$work" "$work" >"$bin/apt-get"
printf '#!/bin/sh\necho "sudo $1" >>"%s/sudo.calls"\nexec "$@"\n' "$work" >"$bin/sudo.real"
chmod +x "$bin"/*
run() {
    PATH="$bin" TMPDIR="$work" bash "$script" "$@" >"$work/out" 2>"$work/err"
}

# Without sudo: the packages and the command, status 1, apt never called.
run --tests
status=$?
[ $status = 1 ] || fail "without root and sudo the status is $status, not 1"
grep -q "^install-deps: these Debian packages are missing: .*cmake.* file .*lintian" "$work/err" ||
    fail "the missing packages are not named: $(cat "$work/err")"
grep -q "^    apt-get install --no-install-recommends .*dpkg-dev file" "$work/err" || fail "the command is not given"
[ -f "$work/apt.calls" ] && fail "apt-get was run without the right to"

# With sudo: apt goes through it, its thousand lines stay in the log.
mv "$bin/sudo.real" "$bin/sudo"
echo 0 >"$work/apt.status"
run
status=$?
[ $status = 0 ] || fail "with sudo the status is $status: $(cat "$work/err")"
[ -s "$work/sudo.calls" ] || fail "apt-get did not go through sudo"
[ "$(grep -c . "$work/out")" -le 2 ] || fail "apt's output was shown: $(head -5 "$work/out")"
[ -s "$work/err" ] && fail "a successful install wrote to standard error: $(head -5 "$work/err")"
ls "$work"/vantrel-install-deps-* >/dev/null 2>&1 && fail "the log of a successful install is left"

# apt failing: the end of its output, where the log is, status 1.
echo 100 >"$work/apt.status"
run
status=$?
[ $status = 1 ] || fail "a failed apt-get gives status $status, not 1"
grep -q "Unpacking package 999" "$work/err" || fail "the end of apt's output is not shown"
grep -q "Unpacking package 100$" "$work/err" && fail "more than the end of apt's output is shown"
log=$(sed -n 's/.*its whole output is in \(.*\)$/\1/p' "$work/err")
[ -n "$log" ] && [ "$(grep -c Unpacking "$log")" = 1000 ] || fail "the log does not hold apt's whole output"

# Nothing missing: nothing done, nothing said.
touch "$work/installed"
rm -f "$work/apt.calls"
run --tests
status=$?
[ $status = 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ] && [ ! -f "$work/apt.calls" ] ||
    fail "with nothing missing it did something (status $status)"

[ "$failures" = 0 ] || exit 1
echo "install-deps.sh: every case as expected"
