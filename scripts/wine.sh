#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix (see windows_env.sh).
set -euo pipefail
. "$(dirname "$0")/windows_env.sh"
exec wine "$@"
