#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a PulseAudio server with a null sink so audio tests have a real output device.
# Prints the export line for PULSE_SERVER/XDG_RUNTIME_DIR; safe to run when one is up already.
set -euo pipefail
runtime="${QUAVOLIN_PULSE_RUNTIME:-/tmp/quavolin-pulse-$(id -u)}"
mkdir -p "$runtime"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
if ! pactl info >/dev/null 2>&1; then
    extra=()
    [ "$(id -u)" -eq 0 ] && extra=(--system=false)
    pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit -n "${extra[@]}" \
        --load="module-null-sink sink_name=null" --load="module-native-protocol-unix" \
        --log-target=file:"$runtime/pulse.log" || true
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start (see $runtime/pulse.log)" >&2; exit 1; }
pactl set-default-sink null >/dev/null 2>&1 || true
echo "export XDG_RUNTIME_DIR=$runtime"
