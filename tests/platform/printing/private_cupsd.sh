#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A private CUPS scheduler for the CUPS printing tests: one queue
# "VantrelTest" with a small PPD offering a manual envelope feed, printing to
# a file. `start DIR` leaves DIR/server ("127.0.0.1:PORT") when the scheduler
# answers; without cupsd (or without the rights to run it) it leaves nothing
# and the tests that need it skip. `stop DIR` ends it and removes DIR.
set -u
action=$1
dir=$2

if [ "$action" = stop ]; then
    if [ -f "$dir/pid" ]; then
        pid=$(cat "$dir/pid")
        kill "$pid" 2>/dev/null
        tries=0
        while kill -0 "$pid" 2>/dev/null && [ $tries -lt 50 ]; do
            tries=$((tries + 1))
            sleep 0.1
        done
    fi
    rm -rf "$dir"
    exit 0
fi

rm -rf "$dir"
mkdir -p "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/tmp" "$dir/out"
chmod 755 "$dir"
chmod 777 "$dir/out" "$dir/tmp"
command -v cupsd >/dev/null 2>&1 || exit 0
command -v lpadmin >/dev/null 2>&1 || exit 0
[ "$(id -u)" = 0 ] || exit 0

port=$(( 20000 + $$ % 20000 ))
cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
Listen 127.0.0.1:$port
ServerName 127.0.0.1:$port
LogLevel warn
WebInterface No
DefaultAuthType None
DirtyCleanInterval 0
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat > "$dir/cups-files.conf" <<CONF
FileDevice Yes
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ServerRoot $dir
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
CONF

cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/stdout" 2>&1 &
echo $! > "$dir/pid"
tries=0
# Asked through its own socket, so that a scheduler of someone else's on the
# same port is never taken for ours.
until lpstat -h "$dir/cups.sock" -r >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -gt 100 ] && exit 0
    sleep 0.1
done
kill -0 "$(cat "$dir/pid")" 2>/dev/null || exit 0
lpstat -h "127.0.0.1:$port" -r >/dev/null 2>&1 || exit 0
lpadmin -h "$dir/cups.sock" -p VantrelTest -E -v "file://$dir/out/job.prn" \
    -P "$(dirname "$0")/private_cupsd_test.ppd" >/dev/null 2>&1 || exit 0
echo "127.0.0.1:$port" > "$dir/server"
exit 0
