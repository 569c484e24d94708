#!/bin/sh
# SPDX-License-Identifier: MIT
# Started where there is no display (a text console, ssh), the program says
# what is wrong in one line and exits with status 1, with no abort: once
# with neither DISPLAY nor WAYLAND_DISPLAY, once with a DISPLAY that no
# server answers.
#   no_display.sh ZINDLE
set -eu
. "$(dirname "$0")/../common.sh"
# refused WORDS [NAME=VALUE...]: in that environment, status 1 and one line
# naming WORDS.
refused() {
    words=$1
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$zindle" >"$work/said" 2>&1 || status=$?
    [ "$status" -eq 1 ] && [ "$(wc -l <"$work/said")" -eq 1 ] && grep -q "^zindle: .*$words" "$work/said" ||
        fail "status $status, not 1 with one line naming $words: $(head -3 "$work/said")"
    echo "ok: $(cat "$work/said")"
}
zindle=$1
refused "X11 or Wayland"
refused 'the X display ":4099"' DISPLAY=:4099
