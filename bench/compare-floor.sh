#!/usr/bin/env bash
# Checks that the start-up floor paints the program's first frame pixel for pixel:
# both run on the offscreen platform and save their first frame (firstpaint.cpp).
# Usage: bench/compare-floor.sh PROGRAM FLOOR
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 PROGRAM FLOOR" >&2
    exit 2
fi
# 77: skipped, for want of the tool (tests/CMakeLists.txt).
command -v compare >/dev/null || { echo "compare-floor: skipped: ImageMagick's compare is missing" >&2; exit 77; }
work=$(mktemp -d -t tessavue-floor.XXXXXX)
trap 'rm -rf "$work"' EXIT
for exe in "$1" "$2"; do
    TESSAVUE_FIRSTFRAME_PNG=$work/$(basename "$exe").png QT_QPA_PLATFORM=offscreen \
        "$exe" >/dev/null 2>&1
done
if differing=$(compare -metric AE "$work/$(basename "$1").png" "$work/$(basename "$2").png" \
        "$work/difference.png" 2>&1); then
    echo "compare-floor: the floor paints the program's first frame pixel for pixel"
else
    echo "compare-floor: $differing pixels of the first frame differ" >&2
    exit 1
fi
