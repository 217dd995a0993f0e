# Sourced by the Windows scripts: where the cross-built libraries and the Wine prefix live.
# Outside the work tree and kept between runs; ZELVO_CROSS_CACHE chooses another place.
if [ -z "${ZELVO_CROSS_CACHE:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then
    ZELVO_CROSS_CACHE=/var/cache/zelvo-cross
  else
    ZELVO_CROSS_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/zelvo-cross"
  fi
fi
export ZELVO_CROSS_CACHE
export ZELVO_CROSS_PREFIX="$ZELVO_CROSS_CACHE/x86_64-w64-mingw32"
export WINEPREFIX="${WINEPREFIX:-$ZELVO_CROSS_CACHE/wine}"
# No Mono or Gecko download prompts, no debug chatter on stderr.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEDEBUG="${WINEDEBUG:--all}"
