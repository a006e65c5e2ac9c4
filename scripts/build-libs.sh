#!/usr/bin/env bash
# build-libs.sh windows|web -- builds the libraries the game needs for a target that Debian has
# no build of them for, from Debian's own source packages, and prints the prefix that holds them
# (the last line on standard output; everything else goes to standard error):
#
#   windows  SDL2 and SDL2_mixer as DLLs (bin/), libpng and FreeType static (lib/), cross-built
#            with mingw-w64 (scripts/windows-toolchain.cmake); zlib is Debian's libz-mingw-w64-dev
#   web      SDL2, SDL2_mixer, libpng, FreeType and zlib, all static (lib/*.a), with emscripten
#
# SDL2_mixer reads WAV only; FreeType uses zlib and nothing else. Each prefix also has include/,
# lib/cmake/ (SDL2, SDL2_mixer, freetype), lib/pkgconfig/, licences/ (each source package's
# debian/copyright) and versions.txt. The prefixes live outside the work tree, under
# ${XDG_CACHE_HOME:-~/.cache}/zedoria/libs/, named by target and a key of the source versions and
# this script's own text, so only the first build on a machine (or after a change of either) pays;
# later calls print the prefix at once, without the network. The downloaded sources are kept in
# sources/ beside the prefixes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
target="${1:-}"
case "$target" in
windows | web) ;;
*)
  echo "usage: $0 windows|web" >&2
  exit 2
  ;;
esac
exec 3>&1 1>&2 # progress on standard error; only the prefix goes to standard output

source "$here/packages.sh"
if [ "$target" = windows ]; then
  bash "$here/install-deps.sh" "${LIBS_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
else
  bash "$here/install-deps.sh" "${LIBS_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/zedoria/libs"
mkdir -p "$cache/sources"
exec 4>"$cache/.lock" # one build at a time on a machine; a second caller waits, then finds it
flock 4

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# A deb-src entry with the same archives and suites as the machine's Debian sources (deb822
# debian.sources, or the one-line sources.list), and the source lists they give.
add_source_entry() {
  local entry=/etc/apt/sources.list.d/zedoria-deb-src.sources
  if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding $entry"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /'
    fi | $sudo tee "${entry%.sources}.$([ -f /etc/apt/sources.list.d/debian.sources ] && echo sources || echo list)" >/dev/null
    $sudo apt-get update -qq
  elif ! ls /var/lib/apt/lists/*_Sources* >/dev/null 2>&1; then
    $sudo apt-get update -qq
  fi
}

# The source packages, each with the suite to take it from: the machine's candidate, or the
# release itself where the security archive's pool can lack the revision its lists name.
packages=(libsdl2 libsdl2-mixer libpng1.6/bookworm freetype)
[ "$target" = web ] && packages+=(zlib/bookworm)

# The .dsc file that apt would fetch for a package (from the lists alone, no download).
dsc_of() {
  apt-get source --print-uris "$1" 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2; exit }'
}

add_source_entry
dscs=()
for p in "${packages[@]}"; do
  d="$(dsc_of "$p")"
  [ -n "$d" ] || { echo "build-libs: no source package $p in the machine's lists" >&2; exit 1; }
  dscs+=("$d")
done
# The key: the target, the source versions, and how they are built (this script; for Windows also
# the toolchain file).
recipe=("$0")
[ "$target" = windows ] && recipe+=("$here/windows-toolchain.cmake")
key="$(printf '%s\n' "$target" "${dscs[@]}" | cat - "${recipe[@]}" | sha256sum | cut -c1-12)"
prefix="$cache/$target-$key"
if [ -f "$prefix/versions.txt" ]; then
  echo "$prefix" >&3
  exit 0
fi

# Downloads the missing sources into sources/ (a stale list is refreshed once).
fetch() {
  local p="$1" d="$2"
  [ -f "$cache/sources/$d" ] && return 0
  (cd "$cache/sources" && apt-get source --download-only -qq "$p") ||
    ($sudo apt-get update -qq && cd "$cache/sources" && apt-get source --download-only -qq "$p")
}
for i in "${!packages[@]}"; do fetch "${packages[$i]}" "${dscs[$i]}"; done

rm -rf "$cache"/build.* "$cache/$target"-*.partial # left by a build that was stopped
work="$(mktemp -d "$cache/build.XXXXXX")"
stage="$prefix.partial"
trap 'rm -rf "$work"' EXIT
rm -rf "$stage"
mkdir -p "$stage/licences"
start=$SECONDS

# Unpacks a source package (Debian's patches applied) into the work folder; prints its folder.
unpack() {
  local dsc="$1" name="${1%.dsc}"
  dpkg-source --no-check -x "$cache/sources/$dsc" "$work/$name" >/dev/null
  cp "$work/$name/debian/copyright" "$stage/licences/${name%%_*}.txt"
  echo "$work/$name"
}

cmake_lib() { # cmake_lib SOURCE-FOLDER OPTION... -- configure, build and install into the stage
  local src="$1"
  shift
  local dir="$src/_build"
  if [ "$target" = windows ]; then
    cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$here/windows-toolchain.cmake" -DZEDORIA_LIBS="$stage" \
      -DCMAKE_INSTALL_PREFIX="$stage" "$@" >"$dir.log" 2>&1 || { tail -n 40 "$dir.log"; return 1; }
  else
    emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
      -DCMAKE_INSTALL_PREFIX="$stage" "$@" >"$dir.log" 2>&1 || { tail -n 40 "$dir.log"; return 1; }
  fi
  cmake --build "$dir" >>"$dir.log" 2>&1 && cmake --install "$dir" >>"$dir.log" 2>&1 ||
    { tail -n 40 "$dir.log"; return 1; }
}

if [ "$target" = web ]; then
  export NODE_PATH=/usr/share/nodejs # where Debian puts the modules emscripten's tools load
  # zlib first: libpng and FreeType link it by path.
  zsrc="$(unpack "${dscs[4]}")"
  (cd "$zsrc" && emconfigure ./configure --static --prefix="$stage" && emmake make libz.a &&
    emmake make install) >"$zsrc.log" 2>&1 || { tail -n 40 "$zsrc.log"; exit 1; }
  zlib=(-DZLIB_LIBRARY="$stage/lib/libz.a" -DZLIB_INCLUDE_DIR="$stage/include")
  echo "zlib: $((SECONDS - start)) s"
else
  zlib=(-DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include)
  cp /usr/share/doc/libz-mingw-w64-dev/copyright "$stage/licences/zlib.txt"
fi

if [ "$target" = windows ]; then
  sdl=(-DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF)
else
  # What the game never uses stays out of the page: SDL's 2D renderer, haptics, sensors, HID.
  sdl=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF
    -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF)
fi
step=$SECONDS
src="$(unpack "${dscs[0]}")"
cmake_lib "$src" "${sdl[@]}"
echo "SDL2: $((SECONDS - step)) s"

step=$SECONDS
shared=ON
[ "$target" = web ] && shared=OFF
codecs=()
for codec in CMD FLAC MOD MP3 MIDI OPUS VORBIS; do codecs+=(-DSDL2MIXER_$codec=OFF); done
src="$(unpack "${dscs[1]}")"
cmake_lib "$src" -DBUILD_SHARED_LIBS=$shared -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON "${codecs[@]}" \
  -DSDL2_DIR="$stage/lib/cmake/SDL2"
echo "SDL2_mixer: $((SECONDS - step)) s"

step=$SECONDS
src="$(unpack "${dscs[2]}")"
cmake_lib "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
  -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${zlib[@]}"
echo "libpng: $((SECONDS - step)) s"

step=$SECONDS
src="$(unpack "${dscs[3]}")"
cmake_lib "$src" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=OFF \
  -DFT_REQUIRE_ZLIB=ON "${zlib[@]}"
echo "FreeType: $((SECONDS - step)) s"

printf '%s\n' "${dscs[@]%.dsc}" >"$stage/versions.txt"
rm -rf "$prefix"
mv "$stage" "$prefix"
echo "Built the $target libraries in $((SECONDS - start)) s into $prefix"
echo "$prefix" >&3
