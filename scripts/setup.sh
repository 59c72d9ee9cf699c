#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those that are missing.
# Usage: scripts/setup.sh run|test|package
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools fonts-liberation2
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
test_packages=(xvfb xauth xdotool openbox dbus-x11 at-spi2-core x11-apps imagemagick
               clang libclang-rt-14-dev g++-mingw-w64-x86-64
               desktop-file-utils appstream python3-pyatspi x11-utils lintian poppler-utils)
# CPack's DEB generator finds the libraries a binary needs with file and dpkg-shlibdeps.
package_packages=(dpkg-dev file)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    test) wanted+=("${test_packages[@]}" "${package_packages[@]}") ;;
    package) wanted+=("${package_packages[@]}") ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
