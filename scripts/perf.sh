#!/usr/bin/env bash
# Whole-process figures of the game: CPU seconds (user + sys) and peak memory (RSS) of a
# headless run, a headless start-up and a windowed run on a virtual display (Xvfb).
# The machine may be shared, so CPU time is measured rather than wall time, and each figure
# is the median of several runs.
#
#   scripts/perf.sh [PROGRAM [DATA]]     defaults: build/zelvo build/data
# The windowed figures are printed beside those of zelvo_floor (beside PROGRAM), the least
# an SDL2 program can do to present a 640 x 480 picture a frame.
#   RUNS=5 WINDOWED_FRAMES=600 scripts/perf.sh
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/zelvo}")
floor=$(dirname "$program")/zelvo_floor
data=$(realpath "${2:-build/data}")
runs=${RUNS:-3}
windowed_frames=${WINDOWED_FRAMES:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the command RUNS times; prints "cpu_seconds peak_kib wall_seconds" of each run.
measure() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%U %S %M %e" -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%.3f %d %.3f\n", $1 + $2, $3, $4 }' "$work/time"
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

report() {
  local name=$1 results=$2
  local cpu rss
  cpu=$(cut -d' ' -f1 <<<"$results" | median)
  rss=$(cut -d' ' -f2 <<<"$results" | median)
  printf '%-48s %8.3f s CPU %8.1f MiB peak RSS\n' "$name" "$cpu" "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')"
}

report "headless stage 3, 3600 frames, --trace" \
  "$(measure "$program" --headless --data "$data" --scene 3 --frames 3600 --trace "$work/trace.tsv")"
report "headless stage 3, 3600 frames, 1 screenshot" \
  "$(measure "$program" --headless --data "$data" --scene 3 --frames 3600 \
    --screenshot "1800:$work/shot.png")"
report "headless start-up (--frames 1)" \
  "$(measure "$program" --headless --data "$data" --frames 1)"

if ! command -v Xvfb >/dev/null; then
  echo "windowed figures need Xvfb (apt-get install xvfb)"
  exit 0
fi
# The game runs on a display of its own; the server's work is not counted, the game's is.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
# No sound card on a virtual display: the dummy audio driver stands in for one.
windowed() {
  DISPLAY=$display SDL_AUDIODRIVER=dummy measure "$program" --data "$data" --windowed \
    --no-dialogs --scene 3 --frames "$1"
}
start=$(windowed 1)
results=$(windowed "$windowed_frames")
report "windowed start-up (--frames 1, Xvfb)" "$start"
report "windowed stage 3, $windowed_frames frames (Xvfb)" "$results"
# Play's share of a core: the CPU beyond start-up over the seconds the frames take at 60 Hz,
# which holds even when a busy machine stretches the wall time.
share=$(awk -v all="$(cut -d' ' -f1 <<<"$results" | median)" \
  -v start="$(cut -d' ' -f1 <<<"$start" | median)" -v frames="$windowed_frames" \
  'BEGIN { print (all - start) / (frames / 60) }')
printf '%-48s %8.2f of a core\n' "windowed stage 3, CPU while playing at 60 Hz" "$share"

if [ -x "$floor" ]; then
  floor_start=$(DISPLAY=$display measure "$floor" 1)
  floor_results=$(DISPLAY=$display measure "$floor" "$windowed_frames")
  report "floor program, $windowed_frames frames (Xvfb)" "$floor_results"
  floor_share=$(awk -v all="$(cut -d' ' -f1 <<<"$floor_results" | median)" \
    -v start="$(cut -d' ' -f1 <<<"$floor_start" | median)" -v frames="$windowed_frames" \
    'BEGIN { print (all - start) / (frames / 60) }')
  printf '%-48s %8.2f of a core (the game: %.1f times)\n' "floor program, CPU at 60 Hz" \
    "$floor_share" "$(awk -v a="$share" -v b="$floor_share" 'BEGIN { print (b > 0 ? a / b : 0) }')"
fi
