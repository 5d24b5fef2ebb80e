# Sourced by the other scripts: the Debian packages this project needs, in one place.

# To build, test and run the editor (zlib and Zstandard read compressed states;
# rsvg-convert draws the icons from their SVG). Qt's Linguist tools extract and
# compile the translations (qt6-tools-dev holds their CMake package, qt6-l10n-tools
# lupdate and lrelease); Qt's own translations and the CJK fonts let the editor
# run, and its tests check it, in every language it has.
BUILD_PACKAGES=(qt6-base-dev zlib1g-dev libzstd-dev cmake ninja-build g++ fonts-liberation librsvg2-bin
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk)
# To check what gets installed: the validators of desktop files, the MIME database,
# and the Debian package tools with lintian.
INSTALL_CHECK_PACKAGES=(desktop-file-utils appstream shared-mime-info dpkg-dev file lintian)
# To build the tests again with AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzz targets with libFuzzer (llvm gives the sanitizers readable stack traces).
SANITIZER_PACKAGES=(clang libclang-rt-14-dev llvm)
# To start the window on a display of its own for the startup benchmark.
BENCH_PACKAGES=(xvfb xauth)
# To see the window on a machine without a display (Xvfb) and take screenshots of it.
DISPLAY_PACKAGES=(xvfb xauth imagemagick)
# The emulators that the tests run for real: RetroArch with the bsnes-mercury cores,
# the core info files without which RetroArch refuses save states, dbus-run-session
# to give RetroArch a session bus of its own, and Mednafen.
EMULATOR_PACKAGES=(retroarch libretro-core-info libretro-bsnes-mercury-accuracy
    libretro-bsnes-mercury-balanced libretro-bsnes-mercury-performance dbus-daemon mednafen)

# install_missing PACKAGE... : apt-get install whatever is not installed yet.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build [TARGET...] : configure build/ with CMake and Ninja, then build
# the given targets, or everything.
configure_and_build() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
    cmake --build "$root/build" ${1:+--target "$@"}
}

# configure_and_build_sanitized [TARGET...] : the same in build-sanitize/ with clang,
# the sanitizers and the fuzz targets.
configure_and_build_sanitized() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON
    cmake --build "$root/build-sanitize" ${1:+--target "$@"}
}
