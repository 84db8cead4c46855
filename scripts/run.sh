#!/usr/bin/env bash
# Sets up the machine (packages, configure, build) and starts the main program on this
# machine's display (under Xvfb when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
program=build/src/app/quorvel
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
