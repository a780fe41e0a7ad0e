#!/usr/bin/env bash
# One-line damage sweep of the engine's condition file reader: for every line of an example
# data set, the example with that line deleted and with that line doubled runs as
# VEXJKN.CAL through the engine (console form, standard input on /dev/null). A damaged file
# should end as a fatal input error (status -1), not as a normal run on shifted values.
# Not a test: CI does not run it (the caisson example takes about 1 700 runs).
#
# Prints, per example, how the damaged runs ended (status -1, status 0 with VEXRES.DAT as
# the undamaged run's, status 0 with another VEXRES.DAT, other status, crash, hang) and lists
# every status-0 run whose VEXRES.DAT differs, with the damaged line. Exits 1 when a damaged
# run crashed, hung, or ended with status 0 after dropping a ground section (fewer ground
# sections in VEXRES.DAT than the undamaged run), or when an undamaged example does not end
# with status 0.
#   KZ_BUILD_DIR   build folder (default: build)
#   KZ_SWEEP_JOBS  runs at a time (default: 4)
#   damage_sweep.sh [example ...]   example names without .QJ3 (default: caisson_breakwater)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_dir="${KZ_BUILD_DIR:-build}"
jobs="${KZ_SWEEP_JOBS:-4}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$jobs" --target qmscal drawout program_files >/dev/null

examples=("$@")
[ "${#examples[@]}" -gt 0 ] || examples=(caisson_breakwater)
for e in "${examples[@]}"; do
    if [ ! -f "examples/$e.QJ3" ]; then
        echo "damage_sweep.sh: there is no example \"$e\"" >&2
        exit 2
    fi
done

exec python3 - "$(cd "$build_dir/program" && pwd)" "$jobs" "${examples[@]}" <<'EOF'
import concurrent.futures, os, shutil, subprocess, sys, tempfile

program_dir, jobs, examples = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
engine = os.path.join(program_dir, "qmscal")
TIMEOUT = 60   # seconds; a run that takes longer counts as hung

def lines_of(data):
    # CP932 bytes split at LF, each line keeping its line end
    return data.splitlines(keepends=True)

def run(cal_bytes, work):
    """Runs the engine on the condition file in a fresh folder; returns
    (outcome, status text, VEXRES.DAT bytes or None)."""
    folder = tempfile.mkdtemp(prefix="run-", dir=work)
    try:
        # The installation files (read only by the engine) and the converter, linked.
        for name in os.listdir(program_dir):
            path = os.path.join(program_dir, name)
            if os.path.isfile(path) and not name.upper().endswith((".PFM", ".PDF", ".HTML")):
                if os.access(path, os.X_OK) and name not in ("drawout",):
                    continue
                os.symlink(path, os.path.join(folder, name))
        with open(os.path.join(folder, "VEXJKN.CAL"), "wb") as f:
            f.write(cal_bytes)
        with open(os.path.join(folder, "DT_PATH"), "wb") as f:
            f.write(os.path.join(folder, "data").encode() + b"\r\n")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        try:
            p = subprocess.run([engine], cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return "hang", "", None
        if p.returncode < 0:
            return "crash", "signal %d" % -p.returncode, None
        try:
            with open(os.path.join(folder, "mode.flg"), "rb") as f:
                status = f.read().strip().decode()
        except OSError:
            status = "none"
        res = None
        try:
            with open(os.path.join(folder, "VEXRES.DAT"), "rb") as f:
                res = f.read()
        except OSError:
            pass
        return "exit %d" % p.returncode, status, res
    finally:
        shutil.rmtree(folder, ignore_errors=True)

def ground_sections(res):
    # field 2 of the header line
    try:
        return int(res.split(b"\n", 1)[0].split(b",")[1])
    except (IndexError, ValueError):
        return -1

failed = False
work = tempfile.mkdtemp(prefix="kz-damage-sweep-")
try:
    for example in examples:
        with open(os.path.join("examples", example + ".QJ3"), "rb") as f:
            original = f.read()
        outcome, status, base = run(original, work)
        if outcome != "exit 0" or status != "0" or base is None:
            print("%s: the undamaged example ends with %s, status %s" % (example, outcome, status))
            failed = True
            continue
        base_sections = ground_sections(base)
        lines = lines_of(original)
        damages = []
        for i in range(len(lines)):
            damages.append((i + 1, "deleted", b"".join(lines[:i] + lines[i + 1:])))
            damages.append((i + 1, "doubled", b"".join(lines[:i + 1] + lines[i:])))
        counts = {}
        listed = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            results = list(pool.map(lambda d: run(d[2], work), damages))
        for (number, kind, _), (outcome, status, res) in zip(damages, results):
            if outcome in ("crash", "hang"):
                key = outcome
            elif status == "-1":
                key = "status -1"
            elif status == "0":
                key = "status 0, VEXRES.DAT unchanged" if res == base else "status 0, VEXRES.DAT changed"
            else:
                key = "status %s (%s)" % (status, outcome)
            counts[key] = counts.get(key, 0) + 1
            text = lines[number - 1].rstrip(b"\r\n").decode("cp932", "replace")
            if outcome in ("crash", "hang"):
                listed.append("  line %4d %s: %s %s  [%s]" % (number, kind, outcome, status, text))
                failed = True
            elif status == "0" and res != base:
                dropped = res is not None and ground_sections(res) < base_sections
                listed.append("  line %4d %s%s  [%s]" % (number, kind, ": ground sections dropped" if dropped else "", text))
                failed = failed or dropped
        print("%s: %d lines, %d damaged runs" % (example, len(lines), len(damages)))
        for key in sorted(counts):
            print("  %-34s %5d" % (key, counts[key]))
        if listed:
            print(" status-0 runs with another VEXRES.DAT, crashes and hangs:")
            print("\n".join(listed))
finally:
    shutil.rmtree(work, ignore_errors=True)
sys.exit(1 if failed else 0)
EOF
