#!/bin/sh
# Two days of the daily features through the real executable: `zuvo timeserver --fixed` on a
# free loopback port for each day, the app pointed at it by a settings file, one data folder.
# usage: daily_round.sh ZUVO SCENARIOS DATA
set -u
zuvo=$1 scenarios=$2 data=$3
rm -rf "$data" && mkdir -p "$data"
server=

stop_server() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
    server=
}
trap stop_server EXIT

# Starts the time service at MOMENT and writes the settings that point the app at it.
serve() {
    stop_server
    "$zuvo" timeserver --fixed "$1" > "$data/server.out" &
    server=$!
    for _ in $(seq 50); do
        grep -q listening "$data/server.out" 2>/dev/null && break
        sleep 0.1
    done
    base=$(sed -n 's/^listening on //p' "$data/server.out")
    [ -n "$base" ] || { echo "the time service did not start"; exit 1; }
    printf '{"time.refillUrl": "%s/time", "time.dateUrl": "%s/datetime", "time.probeUrl": "%s/probe"}\n' \
        "$base" "$base" "$base" > "$data/settings.json"
}

serve "2026-12-24 20:59:50"
"$zuvo" --data-dir "$data/app" --settings "$data/settings.json" script "$scenarios/day1.zuvo" || exit 1
serve "2026-12-25 10:00:00"
"$zuvo" --data-dir "$data/app" --settings "$data/settings.json" script "$scenarios/day2.zuvo" || exit 1
