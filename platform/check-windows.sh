#!/bin/sh
# Checks that the Windows sources of the platform layer compile, with Debian's
# mingw-w64 cross compiler (package g++-mingw-w64-x86-64). Syntax only: nothing is
# linked, so the host's Qt headers are enough for the one source that uses Qt.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
cxx=${CXX_MINGW:-x86_64-w64-mingw32-g++}
qt_headers=${QT_HEADERS:-$(qtpaths6 --query QT_INSTALL_HEADERS)}

# 77: skipped, for want of the tool (tests/CMakeLists.txt).
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "check-windows: skipped: $cxx not found (apt-get install g++-mingw-w64-x86-64)" >&2
    exit 77
fi

flags="-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I$root"

"$cxx" $flags "$here/sysinfo_registry.cpp"
"$cxx" $flags "$here/fonts_win.cpp"
"$cxx" $flags "$here/sysinfo_win.cpp"
for source in documentopener_win.cpp files_win.cpp; do
    "$cxx" $flags -I"$qt_headers" -I"$qt_headers/QtCore" "$here/$source"
done
echo "check-windows: Windows sources compile"
