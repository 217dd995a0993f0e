#!/usr/bin/env bash
# Installs what is missing, builds (for Linux, and for Windows into build/windows/), and runs
# every test. ZELVO_SKIP_WINDOWS=1 leaves the Windows build out; its tests then skip.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
[ "${ZELVO_SKIP_WINDOWS:-0}" = 1 ] || scripts/windows.sh
cd build
ctest --output-on-failure -j "$(nproc)"
