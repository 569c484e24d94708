#!/bin/sh
# SPDX-License-Identifier: MIT
# A sound server that hangs never holds the game: natively on Wayland (sway,
# headless), the end of a game comes on time and Space starts the next one
# while the bells' server does not answer. SERVER is
#  - stopped: a PulseAudio server stopped (SIGSTOP) before the game starts;
#  - deaf: a socket that takes the connection and never answers.
# (A server stopped in the middle of a game: play.sh's second game on sway.)
# "On time" is Continue on the screen within 16.5 s of the first hit.
#   hung_sound.sh SERVER ZINDLE START_PICTURE PLACES_SH TOOLS
set -eu
server=$1
zindle=$2
reference=$3
eval "$("$4")"   # the window's size and the spots looked at
tools=$5
desktop=sway scale=1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common.sh"
. "$here/session.sh"
. "$here/sway.sh"
runnable_game "$zindle"
out="$work/home"
start_bus
start_desktop
case "$server" in
stopped)
    start_pulseaudio
    kill -STOP "$pa"
    start_game PULSE_SERVER="unix:$work/run/pa"
    ;;
deaf)
    start_deaf_socket
    start_game PULSE_SERVER="unix:$work/run/deaf"
    ;;
*) fail "no sound server '$server'" ;;
esac
find_game "$reference"
first_hit
ends_on_time
first_hit
kill "$game"
[ "$server" != stopped ] || kill -CONT "$pa"
echo "ok: the game never waited for its $server sound server"
