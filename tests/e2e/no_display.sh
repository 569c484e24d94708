#!/bin/sh
# SPDX-License-Identifier: MIT
# Started where there is no display (a text console, ssh), the program says
# what is wrong in one line and exits with status 1: no abort, no core
# file. Once with neither DISPLAY nor WAYLAND_DISPLAY, once with a DISPLAY
# that no server answers.
#   no_display.sh ZINDLE
set -eu
zindle=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
. "$(dirname "$0")/../common.sh"
ulimit -c 0
# refused WORDS [NAME=VALUE...]: the program, in that environment, ends
# with status 1 and one line naming WORDS.
refused() {
    words=$1
    shift
    status=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$zindle") \
        >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1: $(head -3 "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^zindle: .*$words" "$work/err" ||
        fail "said, not one line naming $words: $(head -3 "$work/err")"
    [ ! -s "$work/out" ] && [ -z "$(find "$work" -name 'core*')" ] || fail "printed or dumped more"
    echo "ok: $(cat "$work/err")"
}
refused "X11 or Wayland"
refused 'the X display ":4099"' DISPLAY=:4099
