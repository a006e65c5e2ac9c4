# packages.sh -- the Debian packages the game, its tests and its fuzzers need (sourced by play.sh,
# test.sh and fuzz/run.sh). gettext compiles the translations at build time (msgfmt) and
# extracts the marked texts for the catalogue check (xgettext).
GAME_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libgl-dev libx11-dev
  libgl1-mesa-dri libegl1 libegl-mesa0 libpng-dev zlib1g-dev libfreetype-dev libfontconfig-dev
  fonts-dejavu-core gettext)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The tests also install the game and build its Debian package: the validators of its desktop
# entry and metadata, dpkg-shlibdeps for the package's dependencies, and setpriv (util-linux) to
# run the installed game as an ordinary user; python3 for scripts/check-arrows.py.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool x11-utils x11-xserver-utils desktop-file-utils
  appstream dpkg-dev util-linux python3 "${FUZZ_PACKAGES[@]}")
# scripts/build-libs.sh: Debian's source packages (dpkg-source) built with CMake and Ninja.
LIBS_PACKAGES=(dpkg-dev cmake ninja-build)
# The Windows build (windows.sh) and its tests under Wine (tests/windows/): the cross-compilers,
# zlib for them, NSIS for the installer, GoogleTest's sources, the font shipped with the game,
# Wine, Xvfb and xdotool to drive the program, and unzip for the zip.
WINDOWS_PACKAGES=(mingw-w64 libz-mingw-w64-dev nsis googletest fonts-dejavu-core wine wine64
  xvfb xauth xdotool x11-utils unzip)
# The page (web.sh): Debian's emscripten for it and its libraries (scripts/build-libs.sh web),
# python3 for `./web.sh serve`.
WEB_PACKAGES=(emscripten python3)
# The page's tests (tests/web/run.sh): Debian's Chromium driven over its DevTools pipe by python3,
# and Xvfb with xdotool for the desktop program whose pixels the page's must equal.
WEB_TEST_PACKAGES=(chromium python3 xvfb xauth xdotool x11-utils)
