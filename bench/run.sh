#!/usr/bin/env bash
# Runs every benchmark against a build configured with -DTESSAVUE_BUILD_BENCH=ON:
# start-up (the floor's first frame checked against the program's, both timed with
# the baselines, then instruction counts against the target), drawing and reveal, on
# the offscreen platform and on xcb under Xvfb with openbox.
# Usage: bench/run.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build-bench}
rounds=${2:-60}
bench=$build/bench
startup=$bench/startup
runner=$bench/tessavue-startup-runner
drawing=$bench/tessavue-drawing-bench
program=$startup/tessavue-startup-program
floor=$startup/tessavue-startup-floor
baseline=$startup/tessavue-startup-baseline
text=$startup/tessavue-startup-baseline-text

for exe in "$runner" "$drawing" "$program" "$floor" "$baseline" "$text"; do
    if [ ! -x "$exe" ]; then
        echo "run.sh: $exe missing; build $build with -DTESSAVUE_BUILD_BENCH=ON" >&2
        exit 1
    fi
done

# A private X server with a window manager, so that both windows are maximized as on
# a desktop; without one the bare window would stay at 200x100 pixels.
on_xvfb() {
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
        ready=$(mktemp -u)
        openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 & wm=$!
        for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.05; done
        rm -f "$ready"
        QT_QPA_PLATFORM=xcb "$@"; status=$?
        kill $wm
        exit $status' on_xvfb "$@"
}

section() { printf '\n== %s ==\n' "$1"; }

# A floor that paints something else would make the comparison meaningless.
section "start-up floor: first frame"
"$(dirname "$0")"/compare-floor.sh "$program" "$floor"

for platform in offscreen xcb; do
    run=(env QT_QPA_PLATFORM=offscreen)
    [ "$platform" = xcb ] && run=(on_xvfb)
    section "start-up, $platform"
    "${run[@]}" "$runner" --runs "$rounds" "$program" "$floor" "$baseline" "$text"
done

# The start-up target: the program within 3 % of the floor's instructions.
if command -v valgrind >/dev/null; then
    section "start-up, offscreen: instructions to the first frame (callgrind)"
    declare -A count
    for exe in "$program" "$floor" "$baseline" "$text"; do
        count[$exe]=$(QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
                      --callgrind-out-file=/dev/null "$exe" 2>&1 >/dev/null |
                      sed -n 's/.*Collected : //p')
        printf '%-36s %12s\n' "$(basename "$exe")" "${count[$exe]}"
    done
    awk -v p="${count[$program]}" -v f="${count[$floor]}" 'BEGIN {
        excess = 100 * (p / f - 1)
        printf "program / floor: %+.2f %% (target: within 3 %%): %s\n", excess,
               excess <= 3 ? "met" : "NOT met"
    }'
fi

for platform in offscreen xcb; do
    run=(env QT_QPA_PLATFORM=offscreen)
    [ "$platform" = xcb ] && run=(on_xvfb)
    section "drawing and reveal, $platform"
    "${run[@]}" "$drawing" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        2>&1 | grep -v 'XDG_RUNTIME_DIR'
done

sketch=$bench/tessavue-sketch-bench
if [ -x "$sketch" ]; then
    section "judging a sketch"
    "$sketch" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
