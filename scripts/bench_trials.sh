#!/usr/bin/env bash
# Benchmark of the two trials and of the report viewer on their output (not a test: CI does
# not run it). Builds the engine and the viewer (Release) in their own build folder, lays
# the program folder out in a temporary folder and runs, in the console form:
#   - the tsunami water-level trial (TRIAL) of caisson_tsunami over its example history
#     continued every second, for 1000 rows (trial window 0 .. 1200 s, as the example) and
#     for 50 000 rows (the window widened to 0 .. 50 000 s);
#   - the tide-level trial (TRIAL_HAT) of fishing_port_goda over the example's levels and
#     with a level pitch of 0.001 m (1 001 levels, the trial's most);
#   - the viewer writing the PDF (viewplk2007 --pdf) of the pages and figures of the
#     1 001-level trial, and of the report of a normal run of caisson_breakwater.
# Prints per case the steps computed (pages for the viewer), the median processor time
# (user + system), wall time and peak memory (maximum resident set) of one run, and beside
# them the count and size of the output files and the median time that copying them takes.
#   KZ_BENCH_DIR        build folder (default: build-bench; a new one is configured for
#                       Release, an existing one keeps its build type)
#   KZ_BENCH_RUNS       runs per case (default: 3)
#   KZ_BENCH_BASE       a commit (e.g. HEAD~1): its code is built too (from `git archive`,
#                       in KZ_BENCH_BASE_DIR, default build-bench-base) and runs every case
#                       in turn with this code; each line then also shows its processor
#                       time and peak memory and the ratio of this code's time to its, and
#                       whether the trial files are the same bytes (the stamp line of a page
#                       and of the tsunami summary aside).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh
source scripts/bench_common.sh

ensure_packages

build_dir="${KZ_BENCH_DIR:-build-bench}"
runs="${KZ_BENCH_RUNS:-3}"
base="${KZ_BENCH_BASE:-}"
base_dir="${KZ_BENCH_BASE_DIR:-build-bench-base}"
jobs="$(build_jobs)"
targets=(qmscal viewplk2007 drawout program_files wave_tables nami_file)

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$jobs" --target "${targets[@]}" >/dev/null
runstat="$(build_runstat "$build_dir")"

if [ -n "$base" ]; then
    commit="$(git rev-parse --verify "$base^{commit}")"
    base_dir="$(build_base "$commit" "$base_dir" "$jobs" "${targets[@]}")"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

# history ROWS: the tsunami example with ROWS history rows, front 1.8 + 4.2 sin(2 pi t / 600),
# back 1.8 + 1.5 sin(2 pi (t - 60) / 600), t = 0 .. ROWS - 1 s; beyond 1200 rows the trial
# window ends at ROWS s.
history() {
    iconv -f CP932 -t UTF-8 examples/caisson_tsunami.QJ3 | tr -d '\r' | awk -v rows="$1" '
        BEGIN { pi = 3.14159265358979323846 }
        skip > 0 { skip--; next }
        $0 == "#水位トライアル" && rows > 1200 {
            print; getline; n = split($0, a, ","); a[6] = rows
            s = a[1]; for (i = 2; i <= n; i++) s = s "," a[i]
            print s; next
        }
        $0 == "例題 津波水位時系列" {
            print; getline; skip = $0 + 0; print rows
            for (t = 0; t < rows; t++)
                printf "%d,%.3f,%.3f\n", t, 1.8 + 4.2 * sin(2 * pi * t / 600), 1.8 + 1.5 * sin(2 * pi * (t - 60) / 600)
            next
        }
        { print }' | sed 's/$/\r/' | iconv -f UTF-8 -t CP932
}

# pitch PITCH: the tide-level example with the level pitch PITCH (start 1.5 m, end 0 m).
pitch() {
    iconv -f CP932 -t UTF-8 examples/fishing_port_goda.QJ3 | tr -d '\r' | awk -v p="$1" '
        $0 == "#トライアル" {
            print; getline; n = split($0, a, ","); a[3] = p
            s = a[1]; for (i = 2; i <= n; i++) s = s "," a[i]
            print s; next
        }
        { print }' | sed 's/$/\r/' | iconv -f UTF-8 -t CP932
}

mkdir -p "$work/data"
history 1000 > "$work/data/tsunami_1000.QJ3"
history 50000 > "$work/data/tsunami_50000.QJ3"
cp examples/fishing_port_goda.QJ3 "$work/data/fishing_port_goda.QJ3"
pitch 0.001 > "$work/data/tide_1001.QJ3"
cp examples/caisson_breakwater.QJ3 "$work/data/caisson_breakwater.QJ3"

# folder CODE NAME: a program folder of the code's build ("new" or "base") for data NAME,
# with its condition file and DT_PATH.
folder() {
    local dir="$work/$1/$2" program="$build_dir/program"
    [ "$1" = base ] && program="$base_dir/build/program"
    rm -rf "$dir"
    mkdir -p "$work/$1"
    cp -R "$program" "$dir"
    cp "$work/data/$2.QJ3" "$dir/VEXJKN.CAL"
    printf '%s\r\n' "$dir/$2" > "$dir/DT_PATH"
    touch "$dir/.start"
    sleep 0.01   # outputs written after the mark are newer than it
}

# measure CODE NAME PROGRAM [ARG]: `runs` runs of PROGRAM in the folder of CODE and NAME;
# the lines "cpu_us wall_us peak_kib exit_code" go to $work/CODE/NAME.runs.
measure() {
    local code="$1" name="$2" program="$3"
    shift 3
    : > "$work/$code/$name.runs"
    for ((i = 0; i < runs; ++i)); do
        line="$(cd "$work/$code/$name" && "$runstat" "$program" "$@")"
        [ "${line##* }" = 0 ] || { echo "$name ($code): $program ended with exit code ${line##* }." >&2; exit 1; }
        echo "$line" >> "$work/$code/$name.runs"
    done
}

# outputs CODE NAME: the files the runs wrote (the viewer's PDF aside).
outputs() {
    (cd "$work/$1/$2" && find . -maxdepth 1 -type f -newer .start ! -name '*.pdf' ! -name mode.flg -printf '%f\n' | sort)
}

# same NAME: whether the trial files of both codes are the same bytes, the stamp line (line
# 2) of pages and of the tsunami summary aside.
same() {
    local f
    while read -r f; do
        case "$f" in
        *.PDT | *_TURES.CSV)
            cmp -s <(sed 2d "$work/new/$1/$f") <(sed 2d "$work/base/$1/$f" 2>/dev/null) || { echo differ; return; } ;;
        *) cmp -s "$work/new/$1/$f" "$work/base/$1/$f" || { echo differ; return; } ;;
        esac
    done < <(outputs new "$1")
    [ "$(outputs new "$1")" = "$(outputs base "$1")" ] && echo same || echo differ
}

seconds() { awk -v us="$1" 'BEGIN {printf "%.2f", us / 1000000}'; }

# report NAME MODE STEPS: the line of a case.
report() {
    local name="$1" mode="$2" steps="$3" dir="$work/new/$1"
    mapfile -t files < <(outputs new "$name")
    [ "$mode" = PDF ] && files=("$name.pdf")
    local kib
    kib=$(cd "$dir" && du -ck --apparent-size -- "${files[@]}" | tail -1 | cut -f1)
    time_copies "$runstat" "$runs" "$dir" "$work/$name.copies" "${files[@]}"
    local cpu
    cpu="$(median 1 "$work/new/$name.runs")"
    printf '%-20s %-9s %6s %8s %8s %9s   %5s %8s %8s %8s' "$name" "$mode" "$steps" "$(seconds "$cpu")" \
        "$(seconds "$(median 2 "$work/new/$name.runs")")" "$(median 3 "$work/new/$name.runs")" "${#files[@]}" "$kib" \
        "$(ms "$(median 2 "$work/$name.copies")")" "$(ms "$(median 1 "$work/$name.copies")")"
    if [ -n "$base" ]; then
        local bcpu
        bcpu="$(median 1 "$work/base/$name.runs")"
        printf '   %8s %9s %6s %7s' "$(seconds "$bcpu")" "$(median 3 "$work/base/$name.runs")" \
            "$(awk -v a="$cpu" -v b="$bcpu" 'BEGIN {printf "%.3f", a / b}')" "$([ "$mode" = PDF ] && echo - || same "$name")"
    fi
    echo
}

codes=(new)
[ -n "$base" ] && codes+=(base)

build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build_dir/CMakeCache.txt")"
echo "qmscal and viewplk2007 ($build_type, $build_dir): median of $runs runs; $(nproc) cores"
[ -n "$base" ] && echo "base: $(git log -1 --format='%h %s' "$commit" | cut -c1-100) ($base_dir)"
header="$(printf '%-20s %-9s %6s %8s %8s %9s   %5s %8s %8s %8s' data mode steps "cpu s" "wall s" "peak KiB" files "KiB out" \
    "copy ms" "copy cpu")"
[ -n "$base" ] && header+="$(printf '   %8s %9s %6s %7s' "base cpu" "base KiB" ratio files)"
echo "$header"

# steps NAME MODE: the steps a trial computed (rows of its step files).
steps() {
    if [ "$2" = TRIAL ]; then
        wc -l < "$work/new/$1/$1_TUBSP.CSV"
    else
        echo $(($(wc -l < "$work/new/$1/$1_HtTrl_Hakou.CSV") - 2))
    fi
}

for trial in "tsunami_1000 TRIAL" "tsunami_50000 TRIAL" "fishing_port_goda TRIAL_HAT" "tide_1001 TRIAL_HAT"; do
    read -r name mode <<< "$trial"
    for code in "${codes[@]}"; do
        folder "$code" "$name"
        measure "$code" "$name" ./qmscal "$mode"
    done
    report "$name" "$mode" "$(steps "$name" "$mode")"
done

# The viewer: the pages and figures of the 1 001-level trial, and the example's report.
for code in "${codes[@]}"; do
    folder "$code" caisson_breakwater
    (cd "$work/$code/caisson_breakwater" && "$runstat" ./qmscal > /dev/null)
done
for name in tide_1001 caisson_breakwater; do
    for code in "${codes[@]}"; do
        measure "$code" "$name" ./viewplk2007 --pdf "$name.pdf"
    done
    report "$name" PDF "$(pdfinfo "$work/new/$name/$name.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')"
done
