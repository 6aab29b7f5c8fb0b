#!/usr/bin/env bash
# Memcheck over one first fiscalization end to end: the run against the printer
# emulator and the service stand-in, with the real serial port and HTTP client.
# Fails on any invalid access or definite leak; Qt's and libcurl's own quirks are
# suppressed in tests/valgrind/qt-curl.supp. Takes a few seconds.
#
#   scripts/valgrind.sh [BUILD_FOLDER]     (default: $BUILD_DIR or build, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build_dir="$(cd "${1:-${BUILD_DIR:-build}}" && pwd)"
test_binary="$build_dir/tests/test_e2e_run"

if ! command -v valgrind >/dev/null; then
  echo "valgrind.sh: valgrind is not installed (apt-get install valgrind)" >&2
  exit 2
fi
if [ ! -x "$test_binary" ]; then
  echo "valgrind.sh: $test_binary is missing; build first (scripts/build.sh)" >&2
  exit 2
fi

export QT_QPA_PLATFORM=offscreen
export KESTRANO_TOOLS_DIR="$build_dir/tools"
exec valgrind --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=1 \
  --num-callers=30 --suppressions="$root/tests/valgrind/qt-curl.supp" \
  "$test_binary" --gtest_filter='*FirstFiscalization*'
