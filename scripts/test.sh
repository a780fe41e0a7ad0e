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
# Number text must not follow the process locale: one test runs under a German one.
ensure_locale de_DE.UTF-8

build_dir="${KZ_BUILD_DIR:-build}"
jobs="$(build_jobs)"

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$jobs"
ctest --test-dir "$build_dir" --output-on-failure --timeout 900 -j"$jobs"

# The readers of files that someone else wrote run once more under AddressSanitizer and
# UBSan: a cut or damaged condition file must never read or write out of bounds.
asan_dir="${build_dir}-asan"
asan_tests=(anchor_tables_test condition_reader_test entry_test outlines_test projectfile_test shapes_test water_history_test
            hooks_test result_file_test eccentric_load_file_test summary_records_test summary_entries_test legacy_bad_input_test
            legacy_data_test old_main_file_test wall_import_test trial_state_test trial_results_test tsunami_trial_file_test
            partial_factor_file_test floating_files_test trial_rlp_test)
cmake -S . -B "$asan_dir" -DCMAKE_BUILD_TYPE=Debug -DKZ_SANITIZE=ON
cmake --build "$asan_dir" -j"$jobs" --target "${asan_tests[@]}"
for t in "${asan_tests[@]}"; do
    echo "== $t (AddressSanitizer)"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$asan_dir/tests/$t" --gtest_brief=1
done

