#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts what the accessibility tests need: an X server (Xvfb) and a private D-Bus session bus,
# on which the assistive technology bus (at-spi2-core) starts when Qt asks for it. Prints the
# export lines for DISPLAY and DBUS_SESSION_BUS_ADDRESS; safe to run when they are up already.
set -euo pipefail
# A display of each checkout's own, so that two checkouts' test runs on one machine do not take
# the keyboard from each other's windows.
checkout="$(cd "$(dirname "$0")/.." && pwd)"
display_number="${QUAVOLIN_A11Y_DISPLAY:-$((100 + $(printf %s "$checkout" | cksum | cut -d' ' -f1) % 400))}"
runtime="${QUAVOLIN_A11Y_RUNTIME:-/tmp/quavolin-a11y-$(id -u)-$display_number}"
mkdir -p "$runtime"
chmod 700 "$runtime"
export DISPLAY=":$display_number"
bus="unix:path=$runtime/bus"

display_up() {
    local lock="/tmp/.X$display_number-lock"
    [ -S "/tmp/.X11-unix/X$display_number" ] && [ -f "$lock" ] && kill -0 "$(tr -d ' ' <"$lock")" 2>/dev/null
}
bus_up() {
    dbus-send --bus="$bus" --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId >/dev/null 2>&1
}

if ! display_up; then
    setsid Xvfb "$DISPLAY" -screen 0 1920x1280x24 -nolisten tcp >"$runtime/xvfb.log" 2>&1 < /dev/null &
    for _ in $(seq 50); do display_up && break; sleep 0.1; done
fi
display_up || { echo "Xvfb did not start on $DISPLAY (see $runtime/xvfb.log)" >&2; exit 1; }

if ! bus_up; then
    rm -f "$runtime/bus"
    dbus-daemon --session --address="$bus" --fork --nopidfile >"$runtime/dbus.log" 2>&1
    for _ in $(seq 50); do bus_up && break; sleep 0.1; done
fi
bus_up || { echo "the D-Bus session bus did not start (see $runtime/dbus.log)" >&2; exit 1; }

# The assistive technology bus comes by activation; asking for its address starts it.
DBUS_SESSION_BUS_ADDRESS="$bus" dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null ||
    { echo "the assistive technology bus did not start (is at-spi2-core installed?)" >&2; exit 1; }
echo "export DISPLAY=$DISPLAY DBUS_SESSION_BUS_ADDRESS=$bus"
