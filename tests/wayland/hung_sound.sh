#!/bin/sh
# SPDX-License-Identifier: MIT
# A sound server that hangs never holds the game: natively on Wayland (sway,
# headless), against a "server" that takes the connection and never
# answers (as a stopped one does), the end of a game comes on time and
# Space starts the next one: "on time" is Continue on the screen within
# 17.5 s of the first hit. Then a game killed in the middle, its bells'
# helper waiting on that server, leaves no helper behind. (A server stopped
# in the middle of a game: play.sh's second game on sway.)
#   hung_sound.sh ZINDLE START_PICTURE PLACES_SH TOOLS
set -eu
zindle=$1
reference=$2
eval "$("$3")"   # the window's size and the spots looked at
tools=$4
desktop=sway scale=1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common.sh"
. "$here/session.sh"
. "$here/sway.sh"
runnable_game "$zindle"
out="$work/home"
start_bus
start_desktop
start_deaf_socket
start_game PULSE_SERVER="unix:$work/run/deaf"
find_game "$reference"
first_hit
ends_on_time
first_hit
kill "$game"

# The helpers of this test's game: a copy of its own.
helpers() {
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/exe" 2>/dev/null)" != "$work/zindle-bell" ] || echo "${process#/proc/}"
    done
}
helper_runs() { [ -n "$(helpers)" ]; }
start_game PULSE_SERVER="unix:$work/run/deaf"
find_game "$reference"
first_hit
waits "the bells' helper did not start" helper_runs
kill -9 "$game"
sleep 1
[ -z "$(helpers)" ] || fail "the game was killed; its bells' helper $(helpers) was still there a second later"
echo "ok: the game never waited for its sound server, and left no helper behind"
