#!/usr/bin/env bash
# Installs what is missing, configures, builds with all cores and runs every test.
# Exits non-zero when the build or a test fails.
#   KZ_BUILD_DIR  build folder (default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh

ensure_packages

build_dir="${KZ_BUILD_DIR:-build}"
jobs="$(build_jobs)"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure --timeout 900
