#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Zindle and runs every test: the ordinary
# build's, then the AddressSanitizer and UndefinedBehaviorSanitizer build's,
# which are the in-process tests (the game, the Qt binding offscreen, the
# bells) and the whole-program checks that reach the code running only
# there: the X11 binding under a window manager, the Wayland binding, the
# accessibility bridge (tests/CMakeLists.txt says which).
# Tests run side by side, each with servers of its own: most of them wait
# through a 15-second game. ZINDLE_TEST_JOBS sets how many at once. Builds
# run at the lowest priority, so that games played beside them (another
# release's check) keep their timing.
# ZINDLE_CHECK=release is the share of a release check
# (tools/check-release.sh): the package's reproducibility, which CI checks
# here, is left out.
#   ./check.sh          everything
#   ./check.sh quick    the in-process tests of the ordinary build alone
set -eu
cd "$(dirname "$0")"
sh tools/deps.sh test

jobs=${ZINDLE_TEST_JOBS:-$(($(nproc) * 3))}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZINDLE_TESTS=ON >/dev/null
nice -n 19 cmake --build build
if [ "${1:-}" = quick ]; then
    exec ctest --test-dir build --output-on-failure -j "$jobs" -L '^(game|qt)$'
fi
ordinary=""
[ "${ZINDLE_CHECK:-}" != release ] || ordinary="-E ^package\.reproducible\$"
# shellcheck disable=SC2086
ctest --test-dir build --output-on-failure -j "$jobs" ${ordinary}

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZINDLE_SANITIZE=ON -DZINDLE_TESTS=ON >/dev/null
nice -n 19 cmake --build build-sanitize
ZINDLE_RANDOM_EVENTS=100000 \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
