#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; ends with the tests that were skipped,
# as a machine may lack what one of them needs, and why.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
scripts/web.sh
cd build
status=0
ctest --output-on-failure -j "$(nproc)" --output-junit ctest-results.xml || status=$?
[ ! -f ctest-results.xml ] || ../scripts/skipped_tests.sh ctest-results.xml
exit "$status"
