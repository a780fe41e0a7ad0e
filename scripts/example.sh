#!/usr/bin/env bash
# Quick start: installs what is missing, builds what the example job runs (the engine, the
# drawing converter, the report viewer and the verdict printer) into the program folder
# build/program and runs the calculation on an example data set. The design program is
# built by scripts/test.sh, or alone with: cmake --build build --target kzpn_v6
#   ./scripts/example.sh [example]   (default: caisson_breakwater; examples/<example>.QJ3)
#   KZ_BUILD_DIR  build folder (default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The example to run, checked before anything is installed or built.
example="${1:-caisson_breakwater}"
if [ ! -f "examples/$example.QJ3" ]; then
    echo "example.sh: there is no example \"$example\". The examples are:" >&2
    for f in examples/*.QJ3; do echo "  $(basename "$f" .QJ3)" >&2; done
    exit 2
fi

source scripts/deps.sh

ensure_packages

build_dir="${KZ_BUILD_DIR:-build}"
jobs="$(build_jobs)"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only what the job runs: the engine, the converter it starts, the verdict printer.
cmake --build "$build_dir" -j"$jobs" --target qmscal drawout kz_verdicts

program_dir="$build_dir/program"
echo
echo "Program folder: $program_dir"
for p in qmscal drawout; do
    if [ -x "$program_dir/$p" ]; then echo "  $p"; else echo "  $p (missing)"; fi
done

# The outputs of the previous run go first, as the design program removes them before
# every engine run: a run that fails must not leave older pages and tables looking current.
# The patterns and their order are the design program's; names match without regard to case.
delete_old_results() {
    local dir="$1" pattern
    local patterns=(
        "*.PDT" "B*.PFM" "F*.PFM" "B_*.PZK" "M_*.PZK" "CHKLST*.pfm" "CHKCNT.TMP" "CHKLIST.TMP"
        "VEXRES.DAT" "VEXHSK.DAT" "VEXSBL.DAT" "VEXMTM.DAT"
        "*SKJKN.PZA" "*SKJKNS.PZA" "*HAATSU.PZA" "*TSUNAMI.PZA" "*JIJYU.PZA" "*FURYOKUA.PZA"
        "*FURYOKUB.PZA" "*FURYOKUC.PZA" "*FURYOKUD.PZA" "*DOSUI.PZA" "*URAGOME.PZA" "*SHIJI.PZA"
        "*KEKA.PZA" "*KEKB.PZA" "*GENKAI.PZA" "*SUBERIL.PZA" "*HSKKJ.PZA" "*SNAKA.PZA" "*TRIAL.PZA"
        "地盤反力図構成点*.CSV" "合成地盤反力図構成点*.CSV" "裏込抵抗計算結果*.CSV"
    )
    shopt -s nocaseglob nullglob
    for pattern in "${patterns[@]}"; do
        rm -f -- "$dir"/$pattern
    done
    shopt -u nocaseglob nullglob
}
delete_old_results "$program_dir"

# The main job: the example data set becomes the condition file VEXJKN.CAL in the program
# folder, and the engine runs there as the design program starts it.
cp "examples/$example.QJ3" "$program_dir/VEXJKN.CAL"
# DT_PATH as the design program writes it: the data path without extension, here a name
# in the program folder, so that the drawings and exports land there and not in examples/.
printf '%s\r\n' "$(cd "$program_dir" && pwd)/$example" > "$program_dir/DT_PATH"
stamp="$program_dir/.example-start"
touch "$stamp"
echo
echo "Running qmscal on examples/$example.QJ3 ..."
status=0
(cd "$program_dir" && ./qmscal </dev/null) || status=$?
echo "qmscal exit code: $status; mode.flg: $(tr -d '\r\n' < "$program_dir/mode.flg" 2>/dev/null || echo missing)"
echo
echo "Files written in $program_dir:"
find "$program_dir" -maxdepth 1 -type f -newer "$stamp" ! -name '.example-start' -printf '  %f\n' | sort
rm -f "$stamp"

# The report as the viewer lays it out, written as PDF into the build folder.
if [ "$status" -eq 0 ]; then
    cmake --build "$build_dir" -j"$jobs" --target viewplk2007
    report_pdf="$(cd "$build_dir" && pwd)/$example-report.pdf"
    (cd "$program_dir" && ./viewplk2007 --pdf "$report_pdf") || status=$?
    echo
    if [ "$status" -eq 0 ]; then echo "Report (PDF): $report_pdf"; else echo "Report (PDF) not written"; fi
fi

# The verdicts of the run as the engine handed them to the design program (VEXRES.DAT):
# sliding and overturning per case and check point, toe pressure and bearing capacity.
if [ -f "$program_dir/VEXRES.DAT" ]; then
    echo
    "$build_dir/tools/kz_verdicts" "$program_dir/VEXRES.DAT" || status=$?
fi
exit "$status"
