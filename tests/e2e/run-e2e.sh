#!/usr/bin/env bash
# Runs the end-to-end tests against the built program on a private X server.
#
# Usage: run-e2e.sh PROGRAM SHEET_DUMP ARTIFACT_DIR [unittest arguments...]
#   PROGRAM       the built tessavue-projections executable (copied, never changed)
#   SHEET_DUMP    the e2e-sheetdump tool, which prints the sheets' drawing data
#   ARTIFACT_DIR  where screenshots and logs of failed tests are kept
# Without unittest arguments it runs every test_*.py module in this folder; with them,
# only what they name, for instance "test_rotation" or "-k about".
#
# Everything it starts (Xvfb, a session bus, the accessibility bus, openbox) runs in
# process groups of its own and is ended on every way out, so a failing or
# interrupted run leaves nothing behind. Works as root, without a display and
# without network.
# shellcheck disable=SC2317  # (file-wide) cleanup and its helper run from traps
set -euo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 PROGRAM SHEET_DUMP ARTIFACT_DIR [unittest arguments...]" >&2
    exit 2
fi
program=$(realpath "$1")
sheet_dump=$(realpath "$2")
artifacts=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

# The distribution's interpreter: pyatspi is a Debian package, and a python3 found
# first on PATH (pyenv, a venv) would not see it.
python=/usr/bin/python3
missing=()
for tool in Xvfb openbox dbus-daemon xdotool xprop import setsid timeout; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
"$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -ne 0 ]; then
    echo "e2e: missing ${missing[*]} (scripts/setup.sh test installs them)" >&2
    exit 1
fi

work=$(mktemp -d -t tessavue-e2e.XXXXXX)
groups=()
tests_pid=

stop_group() {
    local pgid=$1
    kill -TERM -- "-$pgid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 -- "-$pgid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL -- "-$pgid" 2>/dev/null || true
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$tests_pid" ] && kill -0 "$tests_pid" 2>/dev/null; then
        kill -TERM "$tests_pid" 2>/dev/null || true
        wait "$tests_pid" 2>/dev/null || true
    fi
    # Newest first: clients go before the servers they talk to. A program a test
    # started ends with the X server it was shown on.
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        stop_group "${groups[i]}"
    done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts "$@" in a session of its own, so the whole tree it spawns (a bus's activated
# services, say) is one process group that cleanup can end by its id.
start_group() {
    local log=$1
    shift
    setsid "$@" >>"$log" 2>&1 &
    groups+=($!)
}

# Waits up to 20 s for a file to become non-empty.
wait_for_file() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "e2e: timed out waiting for $2" >&2
    return 1
}

mkdir -p "$artifacts" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
# Only what an earlier run left: the folder may hold other things.
rm -f "$artifacts"/*Tests.test_*.png "$artifacts"/*Tests.test_*.txt \
      "$artifacts"/{xvfb,dbus,at-spi,openbox}.log
logs=$work/logs
mkdir -p "$logs"

# A clean, predictable session: no desktop for Qt to adapt to, no portal, no user
# settings, nothing written into the real home folder.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
      GNOME_DESKTOP_SESSION_ID SESSION_MANAGER WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME \
      QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
      DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS BROWSER DEFAULT_BROWSER DISPLAY \
      XAUTHORITY
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export PYTHONDONTWRITEBYTECODE=1
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# -displayfd picks a free display number and reports it once the server is ready.
# shellcheck disable=SC2016  # $1 is expanded by the inner shell
start_group "$logs/xvfb.log" sh -c 'exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$1"' \
    sh "$work/display"
wait_for_file "$work/display" "Xvfb"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# shellcheck disable=SC2016
start_group "$logs/dbus.log" sh -c 'exec dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$1"' \
    sh "$work/bus"
wait_for_file "$work/bus" "the session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

start_group "$logs/at-spi.log" /usr/libexec/at-spi-bus-launcher --launch-immediately
# openbox runs its --startup command once it manages the screen.
start_group "$logs/openbox.log" openbox --sm-disable --startup "touch $work/wm-ready"
for _ in $(seq 200); do
    [ -e "$work/wm-ready" ] && break
    sleep 0.1
done
[ -e "$work/wm-ready" ] || { echo "e2e: openbox did not start" >&2; cat "$logs/openbox.log" >&2; exit 1; }

export TESSAVUE_PROGRAM=$program TESSAVUE_SHEET_DUMP=$sheet_dump TESSAVUE_SOURCE_DIR=$source_dir
TESSAVUE_E2E_ARTIFACTS=$(realpath "$artifacts")
export TESSAVUE_E2E_ARTIFACTS TESSAVUE_E2E_WORK=$work
# The time limit ends the tests well before CTest's own, so that cleanup always runs;
# waiting on a background job lets a signal to this script get through at once.
status=0
# unittest discovers every test_*.py here when no test is named.
(cd "$here" && exec timeout --kill-after=10 840 "$python" -m unittest -v "$@") &
tests_pid=$!
wait "$tests_pid" || status=$?
tests_pid=
if [ "$status" -ne 0 ]; then
    cp "$logs"/*.log "$artifacts"/ 2>/dev/null || true
    echo "e2e: failed; screenshots and logs in $artifacts" >&2
fi
exit "$status"
