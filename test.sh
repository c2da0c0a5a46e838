#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the suite under ASan+UBSan first (the
# accessibility tests, label "a11y", among them), then the real-time audio tests (label
# "realtime") in the plain build.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
quavolin_install_missing
jobs="$(quavolin_jobs)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The accessibility tests (label "a11y") run in a real window on Xvfb with an assistive technology
# bus; assigned first, so that a session that fails to start fails the run, and required, so
# that they fail rather than skip without it.
a11y_env="$(tools/start-a11y-session.sh)"
eval "$a11y_env"
export QUAVOLIN_A11Y_REQUIRED=1

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUAVOLIN_SANITIZE=ON -DQUAVOLIN_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -LE realtime -j "$jobs"

# Only what the real-time tests need; ./run.sh builds the rest of build/.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target realtime_tests
if ctest --test-dir build -N -L realtime | grep -q 'Total Tests: [1-9]'; then
    # Assigned first: a sink that fails to start must fail the run, not skip the tests.
    sink_env="$(tools/start-null-sink.sh)"
    eval "$sink_env"
    ctest --test-dir build --output-on-failure -L realtime
fi
