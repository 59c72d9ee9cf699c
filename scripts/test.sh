#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the unit and end-to-end tests, the
# same unit tests under AddressSanitizer and UBSan, and the state-file fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
jobs=$(nproc)
status=0

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
section() { printf '\n== %s ==\n' "$1"; }
# Runs ctest, keeping its output so that the closing line can add up every run.
run_ctest() {
    local name=$1
    shift
    ctest "$@" 2>&1 | tee "$logs/$name.log"
    return "${PIPESTATUS[0]}"
}

section "unit and end-to-end tests"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tests -j"$jobs"
run_ctest unit --test-dir build-tests --output-on-failure -j"$jobs" || status=1

section "unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSAVUE_SANITIZE=ON \
    -DTESSAVUE_E2E=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest asan --test-dir build-asan --output-on-failure -j"$jobs" || status=1

section "fuzzing the state-file reader"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSAVUE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
run_ctest fuzz --test-dir build-fuzz --output-on-failure || status=1

# One closing line over all runs: "N passed, N failed".
total=0
failed=0
for log in "$logs"/*.log; do
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
    if [ -z "$line" ]; then
        echo "no test summary in $(basename "$log" .log): counted as a failure"
        failed=$((failed + 1))
        status=1
        continue
    fi
    f=$(sed -E 's/.*tests passed, ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    t=$(sed -E 's/.*tests passed, ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
    failed=$((failed + f))
    total=$((total + t))
    # A test skipped for want of a tool (exit code 77) is a failure here: this script
    # installs every tool the tests need, so nothing may be left out.
    skipped=$(grep -E '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log" || true)
    if [ -n "$skipped" ]; then
        echo "skipped in $(basename "$log" .log), counted as failures:"
        echo "$skipped"
        failed=$((failed + $(wc -l <<<"$skipped")))
        status=1
    fi
done
echo
echo "total: $((total - failed)) passed, $failed failed"
exit $status
