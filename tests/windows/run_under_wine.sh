#!/usr/bin/env bash
# Runs a program of the Windows build under Wine; exit 77 (skipped) when it cannot.
set -euo pipefail
program=$1
shift
command -v wine >/dev/null || { echo "skipped: no Wine (scripts/windows.sh installs it)"; exit 77; }
[ -f "$program" ] || { echo "skipped: no $program (scripts/windows.sh builds it)"; exit 77; }
cd "$(dirname "$program")"
exec "$(dirname "$0")/../../scripts/wine.sh" "$program" "$@"
