# Sourced by the benchmark scripts (not a test): the measuring launcher and the medians.
#   build_runstat DIR   compiles the launcher into DIR (again when this file is newer) and
#                       prints its path.
#   median COLUMN FILE  the median of one column (the lower middle value of an even count).
#   ms MICROSECONDS     milliseconds with one decimal.
#   build_base COMMIT DIR JOBS TARGET...
#                       builds the targets of a commit's code (Release, from `git archive`
#                       into DIR/source, built in DIR/build; again only when DIR holds
#                       another commit) and prints DIR as an absolute path.
#   time_copies RUNSTAT RUNS FROM OUT FILE...
#                       RUNS copies of the files FILE... of folder FROM into a new folder,
#                       each measured by RUNSTAT; their lines go to OUT.

# The measuring launcher: runs a command with its standard streams on /dev/null and prints
# "cpu_us wall_us peak_kib exit_code" from wait4's resource usage of that command alone. It
# is small, so the peak it reports is the command's own (a child of a large process, such
# as a script interpreter, would start with the parent's resident set).
build_runstat() {
    local runstat
    runstat="$(cd "$1" && pwd)/bench-runstat"
    if [ ! -x "$runstat" ] || [ "${BASH_SOURCE[0]}" -nt "$runstat" ]; then
        c++ -O2 -x c++ -o "$runstat" - <<'EOF_RUNSTAT'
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
EOF_RUNSTAT
    fi
    echo "$runstat"
}

median() { cut -d' ' -f"$1" "$2" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }

time_copies() {
    local runstat="$1" runs="$2" from="$3" out="$4" scratch
    shift 4
    : > "$out"
    for ((i = 0; i < runs; ++i)); do
        scratch="$(mktemp -d)"
        (cd "$from" && "$runstat" cp -- "$@" "$scratch") >> "$out"
        rm -rf "$scratch"
    done
}

build_base() {
    local commit="$1" dir="$2" jobs="$3"
    shift 3
    mkdir -p "$dir"
    dir="$(cd "$dir" && pwd)"
    if [ "$(cat "$dir/COMMIT" 2>/dev/null)" != "$commit" ]; then
        rm -rf "$dir/source" "$dir/build"
        mkdir -p "$dir/source"
        git archive "$commit" | tar -x -C "$dir/source"
        echo "$commit" > "$dir/COMMIT"
    fi
    [ -f "$dir/build/CMakeCache.txt" ] ||
        cmake -S "$dir/source" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir/build" -j"$jobs" --target "$@" >/dev/null
    echo "$dir"
}
