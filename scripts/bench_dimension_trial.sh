#!/usr/bin/env bash
# Wall time of a dimension trial on an example (not a test: CI does not run it). Builds the
# engine and the trial tool (Release) in their own build folder, lays the program folder
# out in a temporary folder, copies the example beside it and runs a trial of 20 steps
# (21 engine runs of "QMSCAL.EXE SPTRIAL") that widens caisson A by 0.1 m per step:
#   scripts/bench_dimension_trial.sh [example [steps]]   (default caisson_breakwater 20)
#   KZ_BENCH_DIR   build folder (default: build-bench)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh
source scripts/bench_common.sh

ensure_packages

example="${1:-caisson_breakwater}"
steps="${2:-20}"
build_dir="${KZ_BENCH_DIR:-build-bench}"
[ -f "examples/$example.QJ3" ] || { echo "no example $example" >&2; exit 2; }

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$(build_jobs)" --target qmscal drawout program_files kz_dimension_trial >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
mkdir -p "$work/program" "$work/data"
cp -rL "$build_dir/program/." "$work/program/"
cp "examples/$example.QJ3" "$work/data/$example.QJ3"
echo "$example: $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
"$build_dir/tools/kz_dimension_trial" "$work/program" "$work/data/$example.QJ3" "$steps" 2>/dev/null
