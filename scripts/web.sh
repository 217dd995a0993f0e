#!/usr/bin/env bash
# Builds the browser version into build-web/: installs Debian's Emscripten and Chromium,
# builds SDL2, SDL2_image and SDL2_mixer from Debian's source packages for Emscripten into a
# cache kept between runs (ZELVO_WEB_CACHE, default ~/.cache/zelvo-web), then compiles the game
# with the desktop build's data folder. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

packages=(emscripten chromium python3-websocket python3-pil dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's emcc runs its JavaScript tools with Debian's node modules; its own cache is read-only.
export NODE_PATH=/usr/share/nodejs
cache=${ZELVO_WEB_CACHE:-$HOME/.cache/zelvo-web}
prefix=$cache/prefix
mkdir -p "$cache/src" "$prefix"
jobs=${ZELVO_WEB_JOBS:-2}

# Builds one Debian source package with emcmake into the cache, once per version.
build_library() {
  local package=$1
  shift
  local dir
  dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -z "$dir" ]; then
    scripts/deb_src.sh
    (cd "$cache/src" && apt-get source -qq "$package")
    dir=$(find "$cache/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  fi
  local stamp=$prefix/$(basename "$dir").stamp
  [ -f "$stamp" ] && return
  echo "Building $(basename "$dir") for the browser (cached in $cache)"
  rm -rf "$dir/build-web"
  local log=$dir/build-web.log
  if ! (emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" &&
    nice -n 10 cmake --build "$dir/build-web" -j "$jobs" &&
    cmake --install "$dir/build-web") >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "Building $(basename "$dir") failed; the whole log is $log" >&2
    exit 1
  fi
  touch "$stamp"
}

build_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_library libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_JPG_SAVE=OFF
build_library libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON

# The desktop build makes the data folder, music renderings included: a page has no MIDI
# synthesiser, and would need a soundfont of 6 MB for one.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target data

if [ ! -f build-web/game/build.ninja ]; then
  emcmake cmake -S . -B build-web/game -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZELVO_WEB_PREFIX="$prefix" -DZELVO_WEB_DATA="$root/build/data"
fi
cmake --build build-web/game -j "$jobs"
cp build-web/game/zelvo.html build-web/game/zelvo.js build-web/game/zelvo.wasm \
  build-web/game/zelvo.data build-web/
echo "The page is build-web/zelvo.html; serve the folder, e.g. python3 -m http.server -d build-web"
