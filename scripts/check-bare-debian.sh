#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that a newcomer on a bare Debian 12 gets Vantrel built, tested,
# packaged and installed with the README's commands alone.
#
#     sudo scripts/check-bare-debian.sh [--record FILE] [COMMIT]
#
# In a private mount namespace (unshare -m), so that nothing it mounts is seen
# outside and all of it goes when it ends, it makes a clean bookworm root with
# debootstrap --variant=minbase and clones the repository (COMMIT, by default
# HEAD; uncommitted changes are not part of it) into a new user's home there.
# As that user, first without sudo, scripts/install-deps.sh must name what is
# missing and end with 1; then, with sudo given to the user, the README's two
# commands, scripts/run.sh (which without a display prints the sample report)
# and scripts/test.sh, and scripts/package.sh must succeed. The package is
# then installed with apt into a second clean root, where the installed
# vantrel must answer --version, print a report of the sample data and keep
# its window open under xvfb-run.
#
# Each step prints one line with its time; everything the steps print goes to
# a log (VANTREL_BARE_LOG, by default /var/tmp/vantrel-bare-debian-DATE.log),
# whose end is shown when a step fails. Exit status 0 when every step
# passed, 1 when one failed, 2 for a usage error. --record FILE writes the
# result as Markdown to FILE (docs/bare-debian.md).
#
# Needs root, debootstrap, unshare and git on the machine it runs on, and the
# Debian mirror (VANTREL_DEBIAN_MIRROR, by default http://deb.debian.org/debian).
# The roots live in a temporary folder under VANTREL_BARE_WORK (default
# /var/tmp), removed at the end; they take about 6 GB while the check runs.
# The build uses as many cores as the check may run on: `taskset -c 0-3`
# before the command keeps it to four.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mirror="${VANTREL_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
record=""
commit=HEAD
while [[ $# -gt 0 ]]; do
    case "$1" in
    --record)
        [[ $# -ge 2 ]] || { echo "check-bare-debian: --record needs a FILE" >&2; exit 2; }
        record="$(realpath -m "$2")"
        shift 2
        ;;
    --help | -h)
        sed -n '3,31s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"
        exit 0
        ;;
    -*)
        echo "check-bare-debian: unknown option '$1'" >&2
        exit 2
        ;;
    *)
        commit="$1"
        shift
        ;;
    esac
done

if [[ "$(id -u)" -ne 0 ]]; then
    echo "check-bare-debian: needs root (debootstrap, chroot and mounts): run it with sudo" >&2
    exit 1
fi
for tool in debootstrap unshare git chroot; do
    command -v "$tool" >/dev/null 2>&1 || { echo "check-bare-debian: $tool is missing" >&2; exit 1; }
done
revision="$(git -C "$top" rev-parse --verify "$commit^{commit}")" ||
    { echo "check-bare-debian: no such commit: $commit" >&2; exit 2; }

# Everything below runs again inside a private mount namespace.
if [[ -z "${VANTREL_BARE_INSIDE:-}" ]]; then
    export VANTREL_BARE_INSIDE=1
    args=()
    [[ -n "$record" ]] && args+=(--record "$record")
    exec unshare --mount --propagation private -- "${BASH_SOURCE[0]}" "${args[@]}" "$revision"
fi

log="${VANTREL_BARE_LOG:-/var/tmp/vantrel-bare-debian-$(date +%Y%m%d-%H%M%S).log}"
: >"$log"
work="$(mktemp -d "${VANTREL_BARE_WORK:-/var/tmp}/vantrel-bare-XXXXXX")"
base="$work/base"
build_root="$work/build-root"
install_root="$work/install-root"
user=newcomer

unmount_root() {
    local root="$1"
    # Deepest first; the namespace would drop them anyway when it ends.
    for mounted in $(awk -v root="$root" '$5 == root || index($5, root "/") == 1 {print $5}' /proc/self/mountinfo |
        sort -r); do
        umount -l "$mounted" 2>/dev/null || true
    done
}
cleanup() {
    unmount_root "$build_root"
    unmount_root "$install_root"
    rm -rf "$work"
}
trap cleanup EXIT

results=()
started_all=$SECONDS
failed=""

# step NAME COMMAND...: runs the command with its output in the log, and says
# how long it took; the first failure ends the check.
step() {
    local name="$1"
    shift
    local started=$SECONDS
    printf '%-64s ' "$name" | tee -a "$log"
    echo >>"$log"
    # In a subshell of its own with errexit, outside any condition (where bash
    # would ignore errexit), so the first command that fails ends the step.
    local status=0
    set +e
    (
        set -e
        "$@"
    ) >>"$log" 2>&1 </dev/null
    status=$?
    set -e
    local took=$((SECONDS - started))
    if [[ $status -eq 0 ]]; then
        echo "ok ($(minutes $took))" | tee -a "$log"
        results+=("| $name | $(minutes $took) | passed |")
    else
        echo "FAILED with $status ($(minutes $took))" | tee -a "$log"
        results+=("| $name | $(minutes $took) | **failed** ($status) |")
        failed="$name"
        echo "---- the end of the log ($log):"
        tail -n 60 "$log"
        finish
    fi
}

minutes() {
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

# The summary, on standard output and into the record when asked for.
finish() {
    local verdict="passed"
    [[ -n "$failed" ]] && verdict="FAILED at: $failed"
    local summary
    summary="$(
        echo "# A bare Debian 12 runs the README's commands"
        echo
        echo "The last run of \`scripts/check-bare-debian.sh\`: a clean bookworm root made with"
        echo "\`debootstrap --variant=minbase\`, the repository cloned into it, the README's"
        echo "commands run there by a new user, then the package installed into a second clean"
        echo "root and started under \`xvfb-run\`. Run it again after any change to the install"
        echo "scripts, the packaging or the dependencies:"
        echo
        echo '```'
        echo "sudo scripts/check-bare-debian.sh --record docs/bare-debian.md"
        echo '```'
        echo
        echo "- Date: $(date -u +'%Y-%m-%d %H:%M UTC')"
        echo "- Commit: \`$(git -C "$top" rev-parse --short=12 "$revision")\` ($(git -C "$top" log -1 --format=%s "$revision" | cut -c1-72)...)"
        echo "- Machine: $(nproc) cores for the check, Debian mirror $mirror"
        echo "- Result: **$verdict** in $(minutes $((SECONDS - started_all)))"
        echo
        echo "| Step | Time | Result |"
        echo "|---|---|---|"
        printf '%s\n' "${results[@]}"
    )"
    echo
    echo "$summary"
    echo "(log: $log)"
    if [[ -n "$record" ]]; then
        echo "$summary" >"$record"
        echo "(written to $record)"
    fi
    [[ -z "$failed" ]] && exit 0
    exit 1
}

mount_root() {
    local root="$1"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# As root inside a root.
in_root() {
    local root="$1"
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# As the new user inside the build root, in the clone, with a login's
# environment and no display.
as_user() {
    chroot --userspec="$user:$user" "$build_root" /usr/bin/env -i \
        PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$user" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
        CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" bash -c "cd ~/vantrel && $*"
}

make_base() {
    debootstrap --variant=minbase bookworm "$base" "$mirror"
}

make_build_root() {
    cp -a "$base" "$build_root"
    mount_root "$build_root"
    in_root "$build_root" useradd --create-home --shell /bin/bash "$user"
    local clone="$build_root/home/$user/vantrel"
    git clone --quiet --no-local "$top" "$clone"
    # The commit itself, also when no branch holds it any more (a branch
    # rebased meanwhile): pushed from here, under a branch of the clone's own.
    git -C "$top" push --quiet "$clone" "$revision:refs/heads/checked"
    git -C "$clone" checkout --quiet checked
    chown -R --reference="$build_root/home/$user" "$build_root/home/$user/vantrel"
}

# Without root and without sudo: the packages are named, the status is 1.
install_deps_without_sudo() {
    local output status=0
    output="$(as_user scripts/install-deps.sh --tests 2>&1)" || status=$?
    echo "$output"
    [[ $status -eq 1 ]] || { echo "expected exit status 1, got $status"; return 1; }
    grep -q "apt-get install --no-install-recommends .*file" <<<"$output" ||
        { echo "the missing packages are not named"; return 1; }
}

give_sudo() {
    in_root "$build_root" apt-get update -qq
    in_root "$build_root" apt-get install -y -qq --no-install-recommends sudo
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$build_root/etc/sudoers.d/$user"
    chmod 440 "$build_root/etc/sudoers.d/$user"
}

# run.sh without a display: the sample's order report.
run_sh() {
    local output
    output="$(as_user scripts/run.sh 2>&1)"
    echo "$output"
    grep -q "^Order Report for " <<<"$output" || { echo "run.sh printed no report"; return 1; }
}

test_sh() {
    as_user scripts/test.sh
}

package_sh() {
    as_user scripts/package.sh
    ls "$build_root/home/$user/vantrel/build-package/"vantrel_*.deb
}

install_package() {
    cp -a "$base" "$install_root"
    mount_root "$install_root"
    cp "$build_root/home/$user/vantrel/build-package/"vantrel_*.deb "$install_root/tmp/"
    in_root "$install_root" apt-get update -qq
    # The README's line, and the one for a machine without a display.
    in_root "$install_root" sh -c 'apt-get install -y /tmp/vantrel_*.deb'
    in_root "$install_root" apt-get install -y xvfb xauth
}

installed_program_runs() {
    in_root "$install_root" vantrel --version
    in_root "$install_root" sh -c 'vantrel --demo report orders 1/1/2000 12/31/2069 | grep "^Order Report for "'
}

# The window stays up under a virtual display until it is ended.
installed_window_opens() {
    local status=0
    in_root "$install_root" timeout 20 xvfb-run -a vantrel --demo 2>&1 | tee "$work/window.log" || status=$?
    # timeout ends it with 124 after 20 s; an earlier end is a failure.
    [[ $status -eq 124 ]] || { echo "vantrel ended with $status within 20 seconds"; return 1; }
    if grep -qi "could not\|error" "$work/window.log"; then
        echo "the window's start printed an error"
        return 1
    fi
}

echo "Checking $(git -C "$top" rev-parse --short=12 "$revision") on a bare Debian 12 (log: $log)"
step "debootstrap --variant=minbase bookworm" make_base
step "clone the repository into a copy, as user $user" make_build_root
step "install-deps.sh without root or sudo names the packages, exit 1" install_deps_without_sudo
step "give $user sudo (the only package added by hand)" give_sudo
step "scripts/run.sh (no display: the sample report)" run_sh
step "scripts/test.sh" test_sh
step "scripts/package.sh" package_sh
step "apt install the .deb into a second clean root, with xvfb xauth" install_package
step "installed vantrel --version and a sample report" installed_program_runs
step "installed vantrel --demo under xvfb-run keeps its window up" installed_window_opens
finish
