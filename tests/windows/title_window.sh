#!/usr/bin/env bash
# title_window.sh start ZIP DIR: unpacks the Windows zip into DIR, starts an X server of its own
# (Composite off, so that xwd sees Wine's window) and the game windowed in a fresh Wine prefix,
# its sound written to DIR/sound.raw by SDL's disk driver (Wine has no sound card here). Writes
# DIR/display.
# title_window.sh capture DIR FILE: the screen as an XWD picture.
# title_window.sh stop DIR: ends the game, Wine's server and the X server.
set -euo pipefail
case $1 in
  start)
    zip=$2 dir=$3
    mkdir -p "$dir"
    (cd "$dir" && cmake -E tar xf "$zip")
    game="$dir/$(basename "$zip" .zip)"
    exec 3>"$dir/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -extension Composite -nolisten tcp \
      >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$dir/display")" WINEPREFIX="$dir/prefix" WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/sound.raw"
    (cd "$game" && exec wine ./zelvo.exe --windowed --no-dialogs) >"$dir/game.log" 2>&1 &
    echo $! >"$dir/game.pid"
    ;;
  capture)
    DISPLAY=":$(cat "$2/display")" xwd -root -silent -out "$3"
    ;;
  stop)
    dir=$2
    [ -f "$dir/game.pid" ] && kill "$(cat "$dir/game.pid")" 2>/dev/null || true
    WINEPREFIX="$dir/prefix" wineserver -k 2>/dev/null || true
    [ -f "$dir/xvfb.pid" ] && kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    ;;
esac
