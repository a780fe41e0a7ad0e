#!/usr/bin/env bash
# Benchmark of the two trials (not a test): builds the engine (Release) in its own build
# folder, lays the program folder out in a temporary folder and runs, in the console form,
#   - the tsunami water-level trial (TRIAL) of caisson_tsunami over a history of 1000 water
#     levels (its example history continued every second from 0 to 999 s), and
#   - the tide-level trial (TRIAL_HAT) of fishing_port_goda over the example's levels.
# Prints per trial the steps computed, the wall time and the peak memory (maximum resident
# set) of the median of the runs.
#   KZ_BENCH_DIR   build folder (default: build-bench; a new one is configured for Release,
#                  an existing one keeps its build type)
#   KZ_BENCH_RUNS  runs per trial (default: 3)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh

ensure_packages

build_dir="${KZ_BENCH_DIR:-build-bench}"
runs="${KZ_BENCH_RUNS:-3}"
jobs="$(build_jobs)"

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$jobs" --target qmscal program_files wave_tables nami_file >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

# The tsunami example with 1000 history rows: front 1.8 + 4.2 sin(2 pi t / 600), back
# 1.8 + 1.5 sin(2 pi (t - 60) / 600), t = 0 .. 999 s (the trial window is 0 .. 1200 s).
iconv -f CP932 -t UTF-8 examples/caisson_tsunami.QJ3 | tr -d '\r' | awk '
    BEGIN { pi = 3.14159265358979323846 }
    skip > 0 { skip--; next }
    $0 == "例題 津波水位時系列" {
        print; getline; skip = $0 + 0; print 1000
        for (t = 0; t < 1000; t++)
            printf "%d,%.3f,%.3f\n", t, 1.8 + 4.2 * sin(2 * pi * t / 600), 1.8 + 1.5 * sin(2 * pi * (t - 60) / 600)
        next
    }
    { print }' | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$work/tsunami_1000.QJ3"

# run NAME DATA MODE: the median wall time and peak memory of `runs` runs.
run() {
    local name="$1" data="$2" mode="$3" folder="$work/$1"
    cp -R "$build_dir/program" "$folder"
    cp "$data" "$folder/VEXJKN.CAL"
    printf '%s\r\n' "$folder/$name" > "$folder/DT_PATH"
    : > "$work/$name.runs"
    for ((i = 0; i < runs; ++i)); do
        (cd "$folder" && /usr/bin/time -f '%e %M' -o "$work/$name.one" ./qmscal "$mode" </dev/null >/dev/null 2>&1) ||
            { echo "$name: qmscal ended with an error." >&2; exit 1; }
        cat "$work/$name.one" >> "$work/$name.runs"
    done
    local steps
    if [ "$mode" = TRIAL ]; then
        steps=$(wc -l < "$folder/${name}_TUBSP.CSV")
    else
        steps=$(($(wc -l < "$folder/${name}_HtTrl_Hakou.CSV") - 2))
    fi
    sort -n "$work/$name.runs" | awk -v n="$name" -v m="$mode" -v s="$steps" '
        { w[NR] = $1; k[NR] = $2 } END { i = int((NR + 1) / 2); printf "%-18s %-10s %6d %10.2f %10d\n", n, m, s, w[i], k[i] }'
}

build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build_dir/CMakeCache.txt")"
echo "qmscal ($build_type, $build_dir): median of $runs runs; $(nproc) cores"
printf '%-18s %-10s %6s %10s %10s\n' data mode steps "wall s" "peak KiB"
run tsunami_1000 "$work/tsunami_1000.QJ3" TRIAL
run fishing_port_goda examples/fishing_port_goda.QJ3 TRIAL_HAT
