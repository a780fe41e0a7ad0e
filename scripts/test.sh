#!/usr/bin/env bash
# Installs what is missing, configures, builds with all cores and runs every test.
# Exits non-zero when the build or a test fails.
#   KZ_BUILD_DIR  build folder (default: build)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/deps.sh

ensure_packages
# The browser test opens the three-dimensional view's page in Debian's Chromium, headless.
ensure_packages chromium
# The windows are looked at once more on a desktop of the test's own: an X server without a
# screen (Xvfb) and a window manager (openbox, then fluxbox, which places and stacks windows
# otherwise), clicked as a user clicks (xdotool).
ensure_packages xvfb openbox fluxbox xdotool
# Number text must not follow the process locale: one test runs under a German one.
ensure_locale de_DE.UTF-8

build_dir="${KZ_BUILD_DIR:-build}"
jobs="$(build_jobs)"

# The wall time of each phase, printed at the end (also when a phase fails), so that a slow
# phase shows in every log.
phase_times=()
phase_name=""
phase_start=0
begin_phase() { phase_name="$1"; phase_start=$SECONDS; }
end_phase() { phase_times+=("$(printf '%-10s %5d s' "$phase_name" $((SECONDS - phase_start)))"); phase_name=""; }
print_phases() {
    local status=$? line
    [ -n "$phase_name" ] && phase_times+=("$(printf '%-10s %5d s (stopped here)' "$phase_name" $((SECONDS - phase_start)))")
    echo
    echo "Wall time of the phases ($(build_jobs) cores):"
    for line in "${phase_times[@]}"; do echo "  $line"; done
    printf '  %-10s %5d s\n' total "$SECONDS"
    exit "$status"
}
trap print_phases EXIT

# No debug information: the tests need none and it costs compile time; unity batches (the
# default of the build) parse the big headers once per batch.
begin_phase build
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKZ_DEBUG_INFO=OFF -DKZ_UNITY=ON
cmake --build "$build_dir" -j"$jobs"
end_phase
begin_phase ctest
ctest --test-dir "$build_dir" --output-on-failure --timeout 900 -j"$jobs"
end_phase

# The readers of files that someone else wrote run once more under AddressSanitizer and
# UBSan: a cut or damaged condition file must never read or write out of bounds.
asan_dir="${build_dir}-asan"
asan_tests=(anchor_tables_test condition_reader_test entry_test outlines_test projectfile_test shapes_test water_history_test
            hooks_test result_file_test eccentric_load_file_test summary_records_test summary_entries_test legacy_bad_input_test
            legacy_data_test old_main_file_test wall_import_test trial_state_test trial_results_test tsunami_trial_file_test
            partial_factor_file_test floating_files_test trial_rlp_test)
begin_phase sanitizers
cmake -S . -B "$asan_dir" -DCMAKE_BUILD_TYPE=Debug -DKZ_SANITIZE=ON -DKZ_DEBUG_INFO=ON -DKZ_UNITY=ON
cmake --build "$asan_dir" -j"$jobs" --target "${asan_tests[@]}"
for t in "${asan_tests[@]}"; do
    echo "== $t (AddressSanitizer)"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$asan_dir/tests/$t" --gtest_brief=1
done
end_phase
