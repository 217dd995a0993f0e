#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS seconds (default 60). A finding stops the script with
# the input saved under build-fuzz/findings/; add it to tests/fixtures/broken/ with its case.
# picture_file decodes what the picture check accepts; music_play plays what the music check
# accepts in the real synthesiser and fails when it stalls.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   targets: map_file key_file wave_file midi_check
#                                           input_script picture_file music_play
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(map_file key_file wave_file midi_check input_script picture_file music_play)

scripts/setup.sh
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZELVO_FUZZ=ON
fi
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  # New inputs go to build-fuzz/corpus; the seeds in fuzz/corpus stay as they are.
  mkdir -p "build-fuzz/corpus/$target"
  # The synthesiser keeps caches for the process's life that read as leaks, and on a loaded
  # machine loading its soundfont alone can take seconds: a hang is what never ends.
  leaks=1 timeout=10
  [ "$target" = music_play ] && leaks=0 timeout=60
  echo "== $target: $seconds s"
  "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=$timeout -rss_limit_mb=2048 \
    -detect_leaks=$leaks -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target"
done
