#!/usr/bin/env bash
# Soak test: the game headless, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# for FRAMES frames in all (default 1000000) with random keys, split over PROCESSES workers
# side by side (default 2). Each worker plays ten runs, one starting in each scene, and takes
# the scene's key enemy away every 1500 frames so the course keeps moving. Fails on any
# sanitizer report, any run that does not end with status 0, or resident memory that keeps
# growing (the last sample of a run more than 20% and 16 MiB above the one at its quarter;
# a run with fewer than 8 samples is reported as too short to judge, not failed).
# Prints each run's frames, scenes, reports and memory.
#   scripts/soak.sh [FRAMES] [PROCESSES]
set -euo pipefail
cd "$(dirname "$0")/.."
total=${1:-1000000}
processes=${2:-2}
frames=$(((total + processes * 10 - 1) / (processes * 10)))

scripts/setup.sh
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_SANITIZE=ON
fi
cmake --build build-asan --target zelvo

out=build-asan/soak
rm -rf "$out"
mkdir -p "$out"
# A small quarantine, so that freed memory held back by the sanitizer does not read as growth.
export ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1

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

# One run: prints its line and answers non-zero when it fails.
soak_run() {
  local name=$1 scene=$2 seed=$3
  local clears=()
  for ((f = 1500; f < frames; f += 1500)); do clears+=(--clear-scene "$f"); done
  random_script "$seed" "$frames" >"$out/$name.keys"
  build-asan/zelvo --headless --data build-asan/data --frames "$frames" --scene "$scene" \
    --replay "$out/$name.keys" --trace "$out/$name.tsv" "${clears[@]}" \
    >/dev/null 2>"$out/$name.err" &
  local pid=$!
  : >"$out/$name.rss"
  # Resident memory in KiB five times a second while the run lasts: a headless run draws no
  # pixels and may last only seconds, so coarser samples would catch little but its start.
  (while kill -0 "$pid" 2>/dev/null; do
    rss=$(ps -o rss= -p "$pid" || true)
    if [ "${rss:-0}" -gt 0 ]; then echo "$rss" >>"$out/$name.rss"; fi
    sleep 0.2
  done) &
  local status=0
  wait "$pid" || status=$?
  wait
  local reports peak samples quarter last scenes
  reports=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/$name.err" || true)
  peak=$(sort -n "$out/$name.rss" | tail -1)
  samples=$(wc -l <"$out/$name.rss")
  quarter=$(sed -n "$((samples / 4 + 1))p" "$out/$name.rss")
  last=$(tail -1 "$out/$name.rss")
  scenes=$(awk 'NR > 1 { print $2 }' "$out/$name.tsv" | sort -nu | tr '\n' ' ')
  echo "$name: $frames frames, scenes ${scenes}, status $status, $reports reports," \
    "memory $((quarter / 1024)) MiB at a quarter, $((last / 1024)) MiB at the end," \
    "$((peak / 1024)) MiB at most"
  if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
    grep -E -A20 "ERROR: |runtime error:" "$out/$name.err" | head -60 || true
    return 1
  fi
  # Growth is judged only over enough samples; a run too short to judge is no failure.
  if [ "$samples" -lt 8 ]; then
    echo "$name: too short to judge its memory growth ($samples samples)"
    return 0
  fi
  if [ "$last" -gt $((quarter + quarter / 5 + 16384)) ]; then
    echo "$name: memory keeps growing"
    return 1
  fi
}

worker() {
  local p=$1 failed=0
  for ((k = 0; k < 10; ++k)); do
    soak_run "worker$p-scene$(((p + k) % 10))" $(((p + k) % 10)) $((16 + 10 * p + k)) || failed=1
  done
  return $failed
}

workers=()
for ((p = 0; p < processes; ++p)); do
  worker "$p" >"$out/worker$p.log" &
  workers+=($!)
done
failed=0
for ((p = 0; p < processes; ++p)); do
  wait "${workers[$p]}" || failed=1
  cat "$out/worker$p.log"
done
peak=$(cat "$out"/*.rss | sort -n | tail -1)
echo "soak: $((frames * processes * 10)) frames in $((processes * 10)) runs, peak resident" \
  "memory $((peak / 1024)) MiB: $([ $failed -eq 0 ] && echo clean || echo FAILED)"
exit $failed
