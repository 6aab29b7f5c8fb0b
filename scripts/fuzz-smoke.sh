#!/usr/bin/env bash
# Builds the libFuzzer targets with clang-14 in ./build-fuzz (or $FUZZ_BUILD_DIR) and
# runs their short passes over the seed corpora. Only the fuzz_* targets are built:
# the rest of the project need only configure.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${FUZZ_BUILD_DIR:-build-fuzz}"

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRANO_FUZZ=ON -DKESTRANO_TESTS=OFF -DKESTRANO_BENCH=OFF >/dev/null

# Each fuzz/<name>.cmake defines the target fuzz_<name>.
targets=()
for part in fuzz/*.cmake; do
  targets+=("fuzz_$(basename "$part" .cmake)")
done
cmake --build "$build_dir" -j 2 --target "${targets[@]}"

cd "$build_dir"
ctest -L fuzz --output-on-failure
