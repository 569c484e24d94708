#!/bin/sh
# SPDX-License-Identifier: MIT
# The game's first frame through Xwayland stands where the compositor has
# the window: under sway (headless, pixman) with its X server, the game is
# started as an X11 client again and again, and each time, from the first
# screenshot that shows its picture anywhere, the picture must stand, pixel
# for pixel, at the place sway's tree gives the window. The misplaced frame
# this guards against (drawn with its corner at the screen's centre) stayed
# until the next paint, so a screenshot taken after it still shows it.
#   xwayland.sh ZINDLE START_PICTURE PLACES_SH TOOLS [STARTS]
set -eu
zindle=$1
reference=$2
eval "$("$3")"   # the window's size
tools=$4
desktop=xwayland scale=1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common.sh"
. "$here/session.sh"
. "$here/sway.sh"
runnable "$zindle"
out="$work/home"
start_sway 1024x768 xwayland
has_window() { [ -n "$(compositor_place)" ]; }
for start in $(seq "${5:-16}"); do
    start_game DISPLAY="$x_display" QT_QPA_PLATFORM=xcb
    waits "start $start: sway has no window" has_window
    find_game "$reference"
    kill "$game"
    wait "$game" 2>/dev/null || true
done
echo "ok: ${5:-16} starts through Xwayland, each first frame where sway has the window"
