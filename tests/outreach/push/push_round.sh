#!/bin/sh
# zuvo push from end to end, on a private session bus (run under dbus-run-session, with a
# display): the app's window runs on a data folder, `zuvo push --sender Ada TEXT` hands it a
# message, the log says "Bildirim geldi: Ada", and the recording notification service of our
# own was asked to show it. Then the install's token: the same after another run, owner-only,
# and in no log, no store and no output. GIO is mapped only once a notification is shown.
# usage: push_round.sh ZUVO NOTIFIER DATA
set -u
zuvo=$1 notifier=$2 data=$3
rm -rf "$data" && mkdir -p "$data/app"
app= service=

stop_all() {
    for p in $app $service; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    app= service=
}
trap stop_all EXIT

fail() {
    echo "push round: $*"
    [ -f "$data/app/zuvo.log" ] && tail -n 20 "$data/app/zuvo.log"
    exit 1
}

# Runs a command until it succeeds, for at most 15 seconds.
within() {
    for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done
    return 1
}

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run it under dbus-run-session"
echo '{}' > "$data/settings.json"
"$notifier" "$data/shown" "$data/ready" 90 &
service=$!
within test -f "$data/ready" || fail "the notification service did not start"

"$zuvo" --data-dir "$data/app" --settings "$data/settings.json" > "$data/app.out" 2>&1 &
app=$!
# GIO is opened at the first notification, not mapped at the start.
within grep -q "Hazır olan mesajlar " "$data/app/zuvo.log" 2>/dev/null || fail "the app did not start"
if grep -q libgio "/proc/$app/maps"; then fail "GIO was mapped before any notification"; fi
# Refused until the window listens.
within "$zuvo" --data-dir "$data/app" push --sender Ada "Your fate awaits" 2> "$data/push.err" ||
    fail "zuvo push found no running app: $(cat "$data/push.err")"
within grep -q "Bildirim geldi: Ada" "$data/app/zuvo.log" || fail "the message was not logged"
printf 'Ada\tYour fate awaits\n' > "$data/expected"
within cmp -s "$data/shown" "$data/expected" ||
    fail "the notification shown was not the message: $(cat "$data/shown" 2>/dev/null)"
grep -q libgio "/proc/$app/maps" || fail "the notification was shown without GIO"
kill "$app"
wait "$app" || fail "the window did not end cleanly on SIGTERM"
app=

token=$(cat "$data/app/push_token")
[ ${#token} -eq 64 ] || fail "no token was kept"
[ "$(stat -c %a "$data/app/push_token")" = 600 ] || fail "the token file is open to others"
printf 'start\nframes 2\n' > "$data/again.zuvo"
"$zuvo" --data-dir "$data/app" --settings "$data/settings.json" script "$data/again.zuvo" \
    >> "$data/app.out" 2>&1 || fail "the second run failed"
[ "$(cat "$data/app/push_token")" = "$token" ] || fail "the token changed across runs"
[ "$(grep -c "Hazır olan mesajlar " "$data/app/zuvo.log")" -ge 2 ] ||
    fail "a run did not hear its token"
# The store (and its backup copy), the logs, the analytics and the output: no token anywhere.
if grep -rlaF "$token" "$data" --exclude=push_token; then fail "the token is written elsewhere"; fi
echo "push round: delivered, shown, and the token kept to its file"
