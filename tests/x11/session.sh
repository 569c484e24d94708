# SPDX-License-Identifier: MIT
# The X11 session of the shell tests (sourced after common.sh), in one
# place: start_xvfb [WxH] an X server of the test's own, exported as
# DISPLAY; start_openbox, a window manager on it; start_a11y_bus, a session
# bus of the test's own with the accessibility bus switched on as a screen
# reader switches it on; start_zindle [COMMAND...] ZINDLE, the game (run
# under the command, if one is given), its window found in $window. The
# C++ tests have the same in e2e/x_session.h.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    track $!
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    track $!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

start_a11y_bus() {
    mkdir -p "$work/a11y"
    dbus-daemon --session --address="unix:path=$work/a11y/bus" --nofork --nopidfile >"$work/bus.log" 2>&1 &
    track $!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/a11y/bus"
    for _ in $(seq 100); do [ -S "$work/a11y/bus" ] && break; sleep 0.05; done
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
        fail "the accessibility bus did not start"
}

# The game's window: up to 30 s (or $map_timeout) for it to map.
start_zindle() {
    "$@" >"$work/zindle.log" 2>&1 &
    track $!
    window=$(timeout "${map_timeout:-30}" xdotool search --sync --onlyvisible --name '^Zindle$' | head -1) ||
        fail "no window appeared: $(tail -3 "$work/zindle.log")"
}
