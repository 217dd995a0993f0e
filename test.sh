#!/usr/bin/env bash
# Installs what is missing, builds (for Linux, the browser and Windows), and runs every test;
# ends with the tests that were skipped, as a machine may lack what one of them needs, and why.
# ZELVO_SKIP_WINDOWS=1 leaves the Windows build out; its tests then skip.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
scripts/web.sh
[ "${ZELVO_SKIP_WINDOWS:-0}" = 1 ] || scripts/windows.sh
cd build
status=0
ctest --output-on-failure -j "$(nproc)" --output-junit ctest-results.xml || status=$?
[ ! -f ctest-results.xml ] || ../scripts/skipped_tests.sh ctest-results.xml
exit "$status"
