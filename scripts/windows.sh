#!/usr/bin/env bash
# Builds Zelvo for 64-bit Windows from Debian alone: installs mingw-w64 and Wine, cross-builds
# SDL2, SDL2_image and SDL2_mixer from Debian's source packages (cached outside the work tree,
# rebuilt when a version changes), then builds build/windows/ and its zip package. The music's
# renderings come from the Linux build's zelvo_prerender (built here in build/ when missing).
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/windows_env.sh

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

packages=(
  g++-mingw-w64-x86-64-posix wine wine64 xvfb x11-apps dpkg-dev cmake ninja-build pkg-config
  libgtest-dev libgmock-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/deb_src.sh
apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' || apt_get update -qq

source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# Every input of the libraries' build: a change in any of them rebuilds the cache.
sdl2_flags=(-DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF)
image_flags=(-DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_VENDORED=OFF
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF)
mixer_flags=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_MIDI=ON -DSDL2MIXER_MIDI_NATIVE=ON -DSDL2MIXER_MIDI_FLUIDSYNTH=OFF
  -DSDL2MIXER_MIDI_TIMIDITY=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON)
gtest_flags=(-DBUILD_GMOCK=ON -DINSTALL_GTEST=ON)
sources=(libsdl2 libsdl2-image libsdl2-mixer)
versions=""
for s in "${sources[@]}"; do versions+="$s $(source_version "$s")"$'\n'; done
versions+="googletest $(dpkg-query -W -f='${Version}' libgtest-dev)"$'\n'
versions+="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"$'\n'
versions+="${sdl2_flags[*]} ${image_flags[*]} ${mixer_flags[*]} ${gtest_flags[*]}"$'\n'

build_library() {
  local source=$1 name=$2
  shift 2
  echo "Cross-building $name"
  cmake -S "$source" -B "$work/build-$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DZELVO_CROSS_PREFIX="$ZELVO_CROSS_PREFIX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ZELVO_CROSS_PREFIX" "$@" >"$work/$name.log"
  nice -n 10 cmake --build "$work/build-$name" -j 2 >>"$work/$name.log"
  cmake --install "$work/build-$name" >>"$work/$name.log"
}

mkdir -p "$ZELVO_CROSS_CACHE"
exec 9>"$ZELVO_CROSS_CACHE/lock"
flock 9
if [ "$(cat "$ZELVO_CROSS_PREFIX/versions.txt" 2>/dev/null)" != "${versions%$'\n'}" ]; then
  started=$SECONDS
  rm -rf "$ZELVO_CROSS_PREFIX" "$ZELVO_CROSS_CACHE/work"
  work="$ZELVO_CROSS_CACHE/work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq --only-source "${sources[@]}" >/dev/null 2>&1) ||
    (cd "$work" && apt-get source --only-source "${sources[@]}")
  build_library "$work"/libsdl2-[0-9]*/ SDL2 "${sdl2_flags[@]}"
  build_library "$work"/libsdl2-image-[0-9]*/ SDL2_image "${image_flags[@]}"
  build_library "$work"/libsdl2-mixer-[0-9]*/ SDL2_mixer "${mixer_flags[@]}"
  build_library /usr/src/googletest googletest "${gtest_flags[@]}"
  printf '%s' "${versions%$'\n'}" >"$ZELVO_CROSS_PREFIX/versions.txt"
  rm -rf "$work"
  echo "Cross-built the libraries in $((SECONDS - started)) s"
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "Making the Wine prefix"; wineboot -i >/dev/null 2>&1; wineserver -w; }
flock -u 9

if [ ! -f build/build.ninja ]; then
  scripts/setup.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
nice -n 10 cmake --build build --target zelvo_prerender -j 2

# Configured every time, so that libraries built again are copied beside the programs.
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DZELVO_CROSS_PREFIX="$ZELVO_CROSS_PREFIX" \
  -DZELVO_NATIVE_PRERENDER="$root/build/zelvo_prerender" >/dev/null
nice -n 10 cmake --build build/windows -j 2
cmake --build build/windows --target windows_zip
