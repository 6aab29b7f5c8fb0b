#!/usr/bin/env bash
# The one run command: installs what is missing, builds, and starts Kestrano (a demo
# on the built-in printer emulator and service stand-in unless real ones are set up).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec bash scripts/demo.sh
