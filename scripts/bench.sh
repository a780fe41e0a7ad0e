#!/usr/bin/env bash
# Benchmark of the main job: builds the engine (Release) in its own build folder, lays the
# program folder out in a temporary folder and runs the engine on every example data set
# (as VEXJKN.CAL, in the console form: no display, standard input and output on /dev/null)
# several times. Prints per example the median processor time (user + system), wall time
# and peak memory (maximum resident set) of one run, and beside them the median time that
# copying the same output files takes. Not a test: CI does not run it.
#   KZ_BENCH_DIR   build folder (default: build-bench)
#   KZ_BENCH_RUNS  runs per example (default: 10)
#   bench.sh [example ...]   example names without .QJ3 (default: all of examples/)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh
source scripts/bench_common.sh

ensure_packages

build_dir="${KZ_BENCH_DIR:-build-bench}"
runs="${KZ_BENCH_RUNS:-10}"
jobs="$(build_jobs)"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$jobs" --target qmscal drawout program_files >/dev/null

runstat="$(build_runstat "$build_dir")"

examples=("$@")
if [ ${#examples[@]} -eq 0 ]; then
    for f in examples/*.QJ3; do examples+=("$(basename "$f" .QJ3)"); done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The console form: no display.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

echo "qmscal (Release, $build_dir): median of $runs runs per example; $(nproc) cores"
printf '%-20s %8s %8s %9s   %6s %8s %12s %12s\n' example "cpu ms" "wall ms" "peak KiB" files "KiB out" "copy wall ms" "copy cpu ms"
for ex in "${examples[@]}"; do
    [ -f "examples/$ex.QJ3" ] || { echo "No example $ex." >&2; exit 1; }
    folder="$work/$ex"
    cp -R "$build_dir/program" "$folder"
    cp "examples/$ex.QJ3" "$folder/VEXJKN.CAL"
    # DT_PATH as the design program writes it: the drawings meant for beside the data file
    # stay in this folder.
    printf '%s\r\n' "$folder/$ex" > "$folder/DT_PATH"
    stamp="$work/$ex.start"
    touch "$stamp"
    sleep 0.01   # outputs written after the stamp are newer than it

    : > "$work/$ex.runs"
    for ((i = 0; i < runs; ++i)); do
        line="$(cd "$folder" && "$runstat" ./qmscal)"
        [ "${line##* }" = 0 ] || { echo "$ex: qmscal ended with exit code ${line##* }." >&2; exit 1; }
        echo "$line" >> "$work/$ex.runs"
    done

    mapfile -t outputs < <(cd "$folder" && find . -maxdepth 1 -type f -newer "$stamp" ! -name VEXJKN.CAL -printf '%f\n' | sort)
    kib=$(cd "$folder" && du -ck --apparent-size -- "${outputs[@]}" | tail -1 | cut -f1)
    time_copies "$runstat" "$runs" "$folder" "$work/$ex.copies" "${outputs[@]}"

    printf '%-20s %8s %8s %9s   %6s %8s %12s %12s\n' "$ex" \
        "$(ms "$(median 1 "$work/$ex.runs")")" "$(ms "$(median 2 "$work/$ex.runs")")" \
        "$(median 3 "$work/$ex.runs")" "${#outputs[@]}" "$kib" \
        "$(ms "$(median 2 "$work/$ex.copies")")" "$(ms "$(median 1 "$work/$ex.copies")")"
done
