#!/usr/bin/env bash
# Quick start: installs what is missing, builds the three programs, lays out the program
# folder build/program and runs the calculation on an example data set.
#   KZ_BUILD_DIR  build folder (default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh

ensure_packages

build_dir="${KZ_BUILD_DIR:-build}"
jobs="$(build_jobs)"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$jobs" --target kzpn_v6 qmscal drawout

program_dir="$build_dir/program"
echo
echo "Program folder: $program_dir"
for p in kzpn_v6 qmscal drawout; do
    if [ -x "$program_dir/$p" ]; then echo "  $p"; else echo "  $p (missing)"; fi
done

echo
echo "The calculation engine is not in yet: the run of the example data set in"
echo "examples/ follows once the engine is built."
