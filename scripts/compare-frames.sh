#!/usr/bin/env bash
# Grabs what the program's screens show when they first appear (agreement, welcome
# panel, a menu sheet and a rotation sheet fully revealed, introduction, help, About)
# at two revisions, and compares the grabs pixel for pixel. For changes that must not
# change a single pixel, such as how fonts are requested.
#
# Usage: scripts/compare-frames.sh BASE [REVISION]
#   BASE and REVISION are git revisions; without REVISION the working tree (committed
#   or not) is compared against BASE. Exits 0 when every grab is identical.
# Needs ImageMagick's compare. Builds each revision in a scratch folder under TMPDIR.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BASE [REVISION]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
grabber=$root/tests/frames/grabframes.cpp
command -v compare >/dev/null || { echo "compare-frames: ImageMagick's compare is missing" >&2; exit 1; }

work=$(mktemp -d -t tessavue-frames.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Copies a revision's tree (or the working tree) to $work/$2/src.
export_tree() {
    local revision=$1 dest=$work/$2/src
    mkdir -p "$dest"
    if [ -n "$revision" ]; then
        git -C "$root" archive "$revision" | tar -x -C "$dest"
    else
        git -C "$root" ls-files -z --cached --others --exclude-standard |
            (cd "$root" && xargs -0 tar -c --no-recursion) | tar -x -C "$dest"
    fi
}

# Builds the program's main() with the grabber at a tree and grabs into $work/$1/png.
grab() {
    local side=$1 src=$work/$1/src build=$work/$1/build
    cp "$grabber" "$src/compare_frames_grab.cpp"
    cat >>"$src/CMakeLists.txt" <<'EOF'

get_target_property(compare_frames_libraries tessavue-projections LINK_LIBRARIES)
qt_add_executable(compare-frames-grab app/main.cpp compare_frames_grab.cpp)
target_link_libraries(compare-frames-grab PRIVATE ${compare_frames_libraries})
EOF
    cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF \
        ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
        >/dev/null
    cmake --build "$build" --target compare-frames-grab -j"${JOBS:-2}" >/dev/null
    local folder=$work/$side/program
    mkdir -p "$folder" "$work/$side/png" "$work/$side/home"
    cp "$build"/compare-frames-grab "$folder"/
    cp "$src"/install/license.txt "$folder"/
    printf 'no\r\n' >"$folder/agree.dat"
    printf '1\r\n' >"$folder/exercises.dat"
    HOME=$work/$side/home XDG_DATA_HOME=$work/$side/home/data QT_QPA_PLATFORM=offscreen \
        TESSAVUE_GRAB_DIR=$work/$side/png "$folder"/compare-frames-grab
}

export_tree "$1" base
export_tree "${2:-}" other
grab base
grab other

status=0
for png in "$work"/base/png/*.png; do
    name=$(basename "$png")
    if [ ! -e "$work/other/png/$name" ]; then
        echo "$name: missing at the second revision"
        status=1
        continue
    fi
    if differing=$(compare -metric AE "$png" "$work/other/png/$name" null: 2>&1); then
        echo "$name: identical"
    else
        echo "$name: $differing pixels differ"
        status=1
    fi
done
exit $status
