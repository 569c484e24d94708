#!/bin/sh
# SPDX-License-Identifier: MIT
# Screen readers can follow the game and act in it: with the accessibility
# bus switched on as a screen reader switches it on, the tree of the real
# program is read over AT-SPI; D, G and P are chosen through the tiles'
# press actions alone, and the game, started with its first letter, is left
# at its end through Continue's action. What a player hears is Orca's test
# (orca.sh).
#   accessibility.sh ZINDLE
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../common.sh"
. "$here/../x11/session.sh"
export XDG_RUNTIME_DIR="$work"
start_xvfb
start_a11y_bus
start_zindle "$1"
/usr/bin/python3 "$here/read_accessibility.py" start
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$here/read_accessibility.py" choose
xdotool type d
/usr/bin/python3 "$here/read_accessibility.py" continue
