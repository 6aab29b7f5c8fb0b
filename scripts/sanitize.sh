#!/usr/bin/env bash
# Builds Kestrano and its test suite with AddressSanitizer and UBSan in ./build-asan
# (or $ASAN_BUILD_DIR) and runs every test there. The sanitizers write their reports
# to files, so that those of the printer emulator and the service stand-in, which the
# tests start as child processes, are seen too: any report fails this script.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ASAN_BUILD_DIR:-build-asan}"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANO_SANITIZE=ON -DKESTRANO_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)"

reports="$(cd "$build_dir" && pwd)/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Report files are named <tool>.<program>.<pid>.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1:log_path=$reports/asan:log_exe_name=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan:log_exe_name=1"
export QT_QPA_PLATFORM=offscreen

status=0
(cd "$build_dir" && ctest --output-on-failure -j "$(nproc)" --timeout 600) || status=$?

# A file that only lists the suppressions a test set for itself is no finding.
findings="$(grep -lE 'ERROR: |runtime error:|SUMMARY: ' "$reports"/* 2>/dev/null || true)"
if [ -n "$findings" ]; then
  for report in $findings; do
    echo "==== $(basename "$report")"
    cat "$report"
  done
  echo "Sanitizer reports above (kept in $reports)." >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
