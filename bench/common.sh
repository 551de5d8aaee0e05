# shellcheck shell=sh disable=SC2154
# Shared by the side-by-side benchmarks (sourced, not run): a returning user's data folder in a
# scratch directory, the app's scripted runs and the runner that times them against a baseline.
#
# Set before sourcing: zuvo (the app), runs (bench/zuvo_runs) and n (runs of each command).
[ -x "$runs" ] || { echo "no $runs: build the project first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A returning user, so that start-up ends on the main menu rather than the intro.
printf 'pref ilkk int 1\n' >"$work/user.zuvo"
"$zuvo" --data-dir "$work/data" script "$work/user.zuvo" >/dev/null

# The command of a scripted window run of $work/NAME.zuvo, with the settings file $work/SETTINGS
# when one is named.
app() {
    settings=${2:+--settings $work/$2}
    echo "$zuvo --data-dir $work/data $settings script --window $work/$1.zuvo"
}

# LABEL COMMAND -- BASELINE: prints the table and keeps its medians line in $work/LABEL.medians
# ("WALL CPU PEAK WALL CPU PEAK").
measure() {
    label=$1
    shift
    echo "== $label"
    "$runs" -n "$n" "$@" | tee "$work/out" | grep -v '^medians'
    grep '^medians' "$work/out" >"$work/$label.medians"
}

driver() {
    echo "driver: $SDL_VIDEODRIVER; $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-)"
}
