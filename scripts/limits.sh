#!/usr/bin/env bash
# Memory and start-up time of the game with its input files at the limits the readers allow
# (src/core/file_limits.h, docs/reliability.md). Builds two data folders from DATA:
#   at-limit  every picture, sound, piece and map file at its largest accepted size
#   in-bound  the same, but pictures only as large as all of them can be held at once
# and runs each headless (start-up with an input script of the largest size, then 60 frames)
# and windowed on a virtual display (Xvfb, 300 frames, every picture drawn as the course
# shows it). Prints status, wall seconds and peak resident memory of each run.
#   scripts/limits.sh [PROGRAM [DATA]]     defaults: build/zelvo build/data
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/zelvo}")
data=$(realpath "${2:-build/data}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$data" "$work" <<'PY'
import os, random, shutil, struct, sys, zlib
data, work = sys.argv[1], sys.argv[2]
random.seed(24)

def chunk(name, body):
    return struct.pack('>I', len(body)) + name + body + struct.pack('>I', zlib.crc32(name + body))

def png(side, limit):
    # Noise, stored without compression: the largest file a picture of this size makes,
    # cut to the file limit by its height.
    rows = min(side, (limit - 4096) // (side * 3 + 1))
    raw = b''.join(b'\0' + random.randbytes(side * 3) for _ in range(rows))
    head = struct.pack('>IIBBBBB', side, rows, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) + chunk(b'IDAT', zlib.compress(raw, 0))
            + chunk(b'IEND', b''))

def wav():
    rate, seconds = 96000, 10
    pcm = random.randbytes(rate * seconds * 4)
    fmt = struct.pack('<HHIIHH', 1, 2, rate, rate * 4, 4, 16)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', 16) + fmt + b'data' + struct.pack('<I', len(pcm)) + pcm
    return b'RIFF' + struct.pack('<I', len(body)) + body

def midi():
    # Notes one after another until the file is nearly 1 MiB.
    events = bytearray()
    while len(events) < (1 << 20) - 64:
        n = random.randrange(36, 96)
        events += bytes([0x00, 0x90, n, 0x40, 0x08, 0x80, n, 0x00])
    events += bytes([0x00, 0xFF, 0x2F, 0x00])
    return b'MThd' + struct.pack('>IHHH', 6, 0, 1, 96) + b'MTrk' + struct.pack('>I', len(events)) + events

def map_file(original):
    text = open(original, 'rb').read()
    return text + b' ' * ((64 << 10) - len(text))

pictures = [f for f in os.listdir(data) if f.endswith('.png')]
in_bound_side = 256  # every picture of the game, with its three textures, held at once stays in bound
for name, side in (('at-limit', 1024), ('in-bound', in_bound_side)):
    folder = os.path.join(work, name)
    shutil.copytree(data, folder)
    largest = png(side, 4 << 20)
    for f in pictures:
        open(os.path.join(folder, f), 'wb').write(largest)
    for f in ('damage.wav', 'deth.wav', 'shoot.wav', 'swing.wav'):
        open(os.path.join(folder, f), 'wb').write(wav())
    piece = midi()
    for f in os.listdir(folder):
        if f.endswith('.mid'):
            open(os.path.join(folder, f), 'wb').write(piece)
        elif f.endswith('.txt') and f != 'key.txt':
            open(os.path.join(folder, f), 'wb').write(map_file(os.path.join(data, f)))
# The longest input script: a key change every frame, a run per line.
lines = []
size = 0
while size < (4 << 20) - 8:
    line = '1 z\n' if len(lines) % 2 else '1 -\n'
    lines.append(line)
    size += len(line)
open(os.path.join(work, 'script.txt'), 'w').write(''.join(lines))
PY

run() {
  local name=$1
  shift
  local status=0
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/$name.err" || status=$?
  read -r wall kib < <(tail -1 "$work/time")
  echo "$name: status $status, ${wall} s, peak $((kib / 1024)) MiB"
  grep -m3 "zelvo:" "$work/$name.err" | sed 's/^/    /' || true
}

for set in at-limit in-bound; do
  run "$set headless" "$program" --headless --data "$work/$set" --frames 60 \
    --replay "$work/script.txt"
  run "$set windowed" env SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --windowed \
    --no-dialogs --data "$work/$set" --frames 300 --clear-scene 30 --clear-scene 200
done
