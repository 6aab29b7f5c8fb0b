#!/usr/bin/env bash
# Renders the main window's pages and the line editor to PNG files in OUTDIR.
# Usage: scripts/page-pictures.sh OUTDIR   (builds into $BUILD_DIR, default ./build)
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build_dir" --target page-pictures -j 2
QT_QPA_PLATFORM=offscreen "$build_dir/tools/page-pictures/page-pictures" "$out"
