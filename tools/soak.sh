#!/usr/bin/env bash
# Soak test: the game headless, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# for FRAMES frames in all (default 1000000), split over PROCESSES runs side by side (default
# 2), each starting in another scene, with random keys and the scene's key enemy taken away
# every 1500 frames so the course keeps moving. Fails on any sanitizer report, any run that
# does not end with status 0, or resident memory that keeps growing (the last sample more than
# 20% and 16 MiB above the one at a quarter of the run). Prints frames, reports and peak memory.
#   tools/soak.sh [FRAMES] [PROCESSES]
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-1000000}
processes=${2:-2}
frames=$(((total + processes - 1) / processes))

scripts/setup.sh
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_SANITIZE=ON
fi
cmake --build build-asan --target zelvo

out=build-asan/soak
rm -rf "$out"
mkdir -p "$out"
# A small quarantine, so that freed memory held back by the sanitizer does not read as growth.
export ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/soak_leaks.supp

# Runs of 1 to 40 frames with random keys; the seed makes a soak repeatable.
random_script() {
  awk -v seed="$1" -v frames="$2" 'BEGIN {
    srand(seed)
    split("up down left right z x c v", names, " ")
    for (done = 0; done < frames; done += n) {
      n = 1 + int(rand() * 40)
      keys = ""
      for (k = 1; k <= 8; ++k) if (rand() < 0.25) keys = keys (keys == "" ? "" : "+") names[k]
      print n, (keys == "" ? "-" : keys)
    }
  }'
}

pids=()
for ((p = 0; p < processes; ++p)); do
  random_script $((16 + p)) "$frames" >"$out/keys$p.txt"
  clears=()
  for ((f = 1500; f < frames; f += 1500)); do clears+=(--clear-scene "$f"); done
  build-asan/zelvo --headless --data build-asan/data --frames "$frames" --scene $((p * 3 % 10)) \
    --replay "$out/keys$p.txt" "${clears[@]}" >"$out/out$p.txt" 2>"$out/err$p.txt" &
  pid=$!
  pids+=("$pid")
  # Resident memory in KiB every 5 seconds while the run lasts.
  (while kill -0 "$pid" 2>/dev/null; do
    ps -o rss= -p "$pid" >>"$out/rss$p.txt" || true
    sleep 5
  done) &
done

failed=0
for ((p = 0; p < processes; ++p)); do
  status=0
  wait "${pids[$p]}" || status=$?
  reports=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/err$p.txt" || true)
  peak=$(sort -n "$out/rss$p.txt" | tail -1)
  samples=$(wc -l <"$out/rss$p.txt")
  quarter=$(sed -n "$((samples / 4 + 1))p" "$out/rss$p.txt")
  last=$(tail -1 "$out/rss$p.txt")
  echo "run $p: $frames frames from scene $((p * 3 % 10)), status $status, $reports reports," \
    "resident memory at a quarter $((quarter / 1024)) MiB, at the end $((last / 1024)) MiB," \
    "peak $((peak / 1024)) MiB"
  if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
    failed=1
    grep -E -A20 "ERROR: |runtime error:" "$out/err$p.txt" | head -60 || true
  fi
  if [ "$last" -gt $((quarter + quarter / 5 + 16384)) ]; then
    echo "run $p: memory keeps growing"
    failed=1
  fi
done
echo "soak: $((frames * processes)) frames in $processes runs: $([ $failed -eq 0 ] && echo clean || echo FAILED)"
exit $failed
