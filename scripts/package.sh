#!/usr/bin/env bash
# Builds the Debian package tessavue-projections_<version>_<arch>.deb.
# Usage: scripts/package.sh [BUILD_DIR]   (default build-deb; the package lands there)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
scripts/setup.sh package
# Debian's own compiler and linker hardening flags, passed explicitly so that a
# configured tree takes them too (CMake reads CXXFLAGS only once, and never CPPFLAGS).
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The program folder is the program's own, not a library folder for one architecture,
# so it stays in /usr/lib/tessavue-projections; state lives only in users' folders.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DTESSAVUE_USER_STATE_ONLY=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tessavue-projections_*.deb
