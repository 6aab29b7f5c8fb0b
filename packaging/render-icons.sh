#!/usr/bin/env bash
# Renders the menu icons into packaging/icons/ from the program's logo drawing; run it
# after the logo changes and commit the PNGs. Builds into $BUILD_DIR (default ./build).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build_dir" --target kestrano-icon -j 2
QT_QPA_PLATFORM=offscreen "$build_dir/packaging/kestrano-icon" packaging/icons
