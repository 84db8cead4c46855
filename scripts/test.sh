#!/usr/bin/env bash
# Sets up the machine (packages, configure, build) and runs every test. Extra arguments go to
# ctest, e.g. `./scripts/test.sh -L core` or `./scripts/test.sh -R Validadata`.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
ctest --test-dir build --output-on-failure --timeout 300 "$@"
