#!/usr/bin/env bash
# The one test command: installs what is missing, builds, and runs every test; then
# the same suite under AddressSanitizer and UBSan, and a short pass of every fuzz
# target. The plain run comes first, since its failures read most easily.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
(
  export QT_QPA_PLATFORM=offscreen
  cd "${BUILD_DIR:-build}"
  ctest --output-on-failure -j "$(nproc)" --timeout 600
)
bash scripts/sanitize.sh
bash scripts/fuzz-smoke.sh
