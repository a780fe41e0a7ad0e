#!/usr/bin/env bash
# Benchmark of the main job: builds the engine (Release) in its own build folder, lays the
# program folder out in a temporary folder and runs the engine on every example data set
# (as VEXJKN.CAL, in the console form: no display, standard input and output on /dev/null)
# several times. Prints per example the median processor time (user + system), wall time
# and peak memory (maximum resident set) of one run, and beside them the median time that
# copying the same output files takes. Not a test: CI does not run it.
#   KZ_BENCH_DIR       build folder (default: build-bench)
#   KZ_BENCH_RUNS      runs per example (default: 10)
#   KZ_BENCH_JOBS      build jobs (default: the processors)
#   KZ_BENCH_BASE      a commit (e.g. HEAD~1): its engine is built too (from `git archive`, in
#                      KZ_BENCH_BASE_DIR, default build-bench-base), the runs of both engines
#                      alternate (this one, the base, this one, ...), and each line also shows
#                      the base's median processor time and the ratio of this engine's to it.
#                      Pin the benchmark to processors of its own for steady times
#                      (`taskset -c 3 scripts/bench.sh`).
#   bench.sh [example ...]   example names without .QJ3 (default: all of examples/ and
#                      block_wall_excavation: block_wall with an excavation DS2 = 1.0 m and
#                      ts1, tl1, tl2, ts2 = 4, 6, 4, 3 m below its mound)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh
source scripts/bench_common.sh

ensure_packages

build_dir="${KZ_BENCH_DIR:-build-bench}"
runs="${KZ_BENCH_RUNS:-10}"
jobs="${KZ_BENCH_JOBS:-$(build_jobs)}"
base="${KZ_BENCH_BASE:-}"
base_dir="${KZ_BENCH_BASE_DIR:-build-bench-base}"
targets=(qmscal drawout program_files)

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$jobs" --target "${targets[@]}" >/dev/null

runstat="$(build_runstat "$build_dir")"

if [ -n "$base" ]; then
    commit="$(git rev-parse --verify "$base^{commit}")"
    base_dir="$(build_base "$commit" "$base_dir" "$jobs" "${targets[@]}")"
fi

examples=("$@")
if [ ${#examples[@]} -eq 0 ]; then
    for f in examples/*.QJ3; do examples+=("$(basename "$f" .QJ3)"); done
    examples+=(block_wall_excavation)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# data NAME: the data set of a case: an example, or block_wall with its excavation (the
# ground section's DS2 and the excavation widths of its mound geometry line).
data() {
    if [ "$1" = block_wall_excavation ]; then
        iconv -f CP932 -t UTF-8 examples/block_wall.QJ3 | tr -d '\r' | awk '
            $0 == "#地盤条件" { at = NR }
            at && NR == at + 3 { n = split($0, a, ","); a[8] = 1; s = a[1]; for (i = 2; i <= n; i++) s = s "," a[i]; print s; next }
            at && NR == at + 7 { n = split($0, a, ","); a[5] = 6; a[6] = 4; a[7] = 4; a[8] = 3
                                 s = a[1]; for (i = 2; i <= n; i++) s = s "," a[i]; print s; next }
            { print }' | sed 's/$/\r/' | iconv -f UTF-8 -t CP932
    else
        [ -f "examples/$1.QJ3" ] || { echo "No example $1." >&2; exit 1; }
        cat "examples/$1.QJ3"
    fi
}

# The console form: no display.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

codes=(new)
[ -n "$base" ] && codes+=(base)

echo "qmscal (Release, $build_dir): median of $runs runs per example; $(nproc) cores"
[ -n "$base" ] && echo "base: $(git log -1 --format='%h %s' "$commit" | cut -c1-100) ($base_dir); runs alternate"
header="$(printf '%-22s %8s %8s %9s   %6s %8s %12s %12s' example "cpu ms" "wall ms" "peak KiB" files "KiB out" "copy wall ms" "copy cpu ms")"
[ -n "$base" ] && header+="$(printf '   %11s %7s' "base cpu ms" ratio)"
echo "$header"
for ex in "${examples[@]}"; do
    for code in "${codes[@]}"; do
        folder="$work/$code/$ex"
        program="$build_dir/program"
        [ "$code" = base ] && program="$base_dir/build/program"
        mkdir -p "$work/$code"
        cp -R "$program" "$folder"
        data "$ex" > "$folder/VEXJKN.CAL"
        # DT_PATH as the design program writes it: the drawings meant for beside the data
        # file stay in this folder.
        printf '%s\r\n' "$folder/$ex" > "$folder/DT_PATH"
        : > "$work/$code/$ex.runs"
    done
    stamp="$work/$ex.start"
    touch "$stamp"
    sleep 0.01   # outputs written after the stamp are newer than it

    for ((i = 0; i < runs; ++i)); do
        for code in "${codes[@]}"; do
            line="$(cd "$work/$code/$ex" && "$runstat" ./qmscal)"
            [ "${line##* }" = 0 ] || { echo "$ex ($code): qmscal ended with exit code ${line##* }." >&2; exit 1; }
            echo "$line" >> "$work/$code/$ex.runs"
        done
    done

    folder="$work/new/$ex"
    mapfile -t outputs < <(cd "$folder" && find . -maxdepth 1 -type f -newer "$stamp" ! -name VEXJKN.CAL -printf '%f\n' | sort)
    kib=$(cd "$folder" && du -ck --apparent-size -- "${outputs[@]}" | tail -1 | cut -f1)
    time_copies "$runstat" "$runs" "$folder" "$work/$ex.copies" "${outputs[@]}"

    cpu="$(median 1 "$work/new/$ex.runs")"
    printf '%-22s %8s %8s %9s   %6s %8s %12s %12s' "$ex" \
        "$(ms "$cpu")" "$(ms "$(median 2 "$work/new/$ex.runs")")" \
        "$(median 3 "$work/new/$ex.runs")" "${#outputs[@]}" "$kib" \
        "$(ms "$(median 2 "$work/$ex.copies")")" "$(ms "$(median 1 "$work/$ex.copies")")"
    if [ -n "$base" ]; then
        bcpu="$(median 1 "$work/base/$ex.runs")"
        printf '   %11s %7s' "$(ms "$bcpu")" "$(awk -v a="$cpu" -v b="$bcpu" 'BEGIN {printf "%.3f", a / b}')"
    fi
    echo
done
