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

ensure_packages

build_dir="${KZ_BENCH_DIR:-build-bench}"
runs="${KZ_BENCH_RUNS:-10}"
jobs="$(build_jobs)"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$jobs" --target qmscal drawout program_files >/dev/null

# The measuring launcher: runs a command with its standard streams on /dev/null and prints
# "cpu_us wall_us peak_kib exit_code" from wait4's resource usage of that command alone. It
# is small, so the peak it reports is the command's own (a child of a large process, such
# as a script interpreter, would start with the parent's resident set).
runstat="$(cd "$build_dir" && pwd)/bench-runstat"
if [ ! -x "$runstat" ] || [ "$0" -nt "$runstat" ]; then
    c++ -O2 -x c++ -o "$runstat" - <<'EOF'
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid) return 2;
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const long cpu = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000000L + ru.ru_utime.tv_usec + ru.ru_stime.tv_usec;
    const long wall = (t1.tv_sec - t0.tv_sec) * 1000000L + (t1.tv_nsec - t0.tv_nsec) / 1000;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%ld %ld %ld %d\n", cpu, wall, ru.ru_maxrss, code);
    return 0;
}
EOF
fi

examples=("$@")
if [ ${#examples[@]} -eq 0 ]; then
    for f in examples/*.QJ3; do examples+=("$(basename "$f" .QJ3)"); done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# median COLUMN FILE: the median of one column (the lower middle value of an even count).
median() { cut -d' ' -f"$1" "$2" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }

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
    : > "$work/$ex.copies"
    for ((i = 0; i < runs; ++i)); do
        mkdir "$work/copy"
        (cd "$folder" && "$runstat" cp -- "${outputs[@]}" "$work/copy") >> "$work/$ex.copies"
        rm -rf "$work/copy"
    done

    printf '%-20s %8s %8s %9s   %6s %8s %12s %12s\n' "$ex" \
        "$(ms "$(median 1 "$work/$ex.runs")")" "$(ms "$(median 2 "$work/$ex.runs")")" \
        "$(median 3 "$work/$ex.runs")" "${#outputs[@]}" "$kib" \
        "$(ms "$(median 2 "$work/$ex.copies")")" "$(ms "$(median 1 "$work/$ex.copies")")"
done
