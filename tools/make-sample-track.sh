#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Synthesises the built-in sample track: 82 BPM, C# major, 26 bars (intro, verse, chorus,
# build, last chorus, outro) plus a short ring-out, 77 s in all. Needs sox with Ogg Vorbis
# support (apt-get install sox libsox-fmt-all); the build only uses the committed result.
#
# The bar layout below is what assets/sample/QuavolinIntSampTrack_QVTCTextVar.qvtc times its
# chords, lyrics and events against: change one, change the other.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$(dirname "$here")/assets/sample/QuavolinIntSampTrack_AudioFile.ogg}

readonly RATE=44100
readonly BPM=82
readonly TOTAL=$((77 * RATE))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R: sox's fixed random seed, so the noise, the dither and the Ogg serial number repeat.
sx() { sox -R -V1 "$@"; }
f32=(-r "$RATE" -c 1 -e floating-point -b 32)

# Segment k starts at sample round(k * bar); the last segment runs to TOTAL.
bar_start() { awk -v k="$1" -v r="$RATE" -v b="$BPM" 'BEGIN { printf "%d", int(k * r * 240 / b + 0.5) }'; }

# Hz of the note `n` semitones from A4.
hz() { awk -v n="$1" 'BEGIN { printf "%.4f", 440 * 2 ^ (n / 12) }'; }

# Chord voicings as semitones from A4 (three pad notes), and the bass root.
voicing() {
    case $1 in
        C#) echo "-8 -4 -1" ;;
        A#m) echo "-11 -8 -4" ;;
        F#) echo "-11 -8 -3" ;;
        G#) echo "-13 -9 -6" ;;
        *) echo "unknown chord $1" >&2; exit 1 ;;
    esac
}
root() {
    case $1 in
        C#) echo -32 ;;
        A#m) echo -23 ;;
        F#) echo -27 ;;
        G#) echo -25 ;;
    esac
}

# FIT: effects that make the input exactly $1 samples, padding with silence when it is shorter.
fit() { FIT=(pad 0 "${1}s" trim 0 "${1}s"); }

silence() { sx "${f32[@]}" -n "$2" trim 0 "${1}s"; }

# STACK: synth effects sounding every frequency given at once, $1 samples long, wave type $2.
stack() {
    local f
    STACK=(synth "${1}s" "$2" "$3")
    for f in "${@:4}"; do STACK+=(synth "$2" mix "$f"); done
}

# A soft pad: each voicing note as two slightly detuned triangles, low-passed.
pad_part() {
    local len=$1 chord=$2 file=$3 fadein=$4 fadeout=$5 freqs=() n f
    for n in $(voicing "$chord"); do
        f=$(hz "$n")
        freqs+=("$f" "$(awk -v f="$f" 'BEGIN { printf "%.4f", f * 1.004 }')")
    done
    stack "$len" triangle "${freqs[@]}"
    sx "${f32[@]}" -n "$file" "${STACK[@]}" lowpass 1400 \
        fade q "$fadein" "${len}s" "$fadeout"
}

# The closing chord strummed once, an octave up, and left to ring.
strum_part() {
    local len=$1 chord=$2 file=$3 notes freqs=() n
    read -r -a notes <<<"$(voicing "$chord")"
    for n in "${notes[@]}" $((notes[0] + 12)); do freqs+=("$(hz $((n + 12)))"); done
    stack "$len" pluck "${freqs[@]}"
    sx "${f32[@]}" -n "$file" "${STACK[@]}" lowpass 3200 fade q 0.004 "${len}s" 3.0
}

# Plucked eighth notes up and down the voicing, an octave up.
arp_part() {
    local len=$1 chord=$2 file=$3 eighths=$4 notes i from to pieces=() pattern=(0 1 2 3 2 1 2 1)
    read -r -a notes <<<"$(voicing "$chord")"
    notes+=($((notes[0] + 12)))
    for ((i = 0; i < eighths; i++)); do
        from=$((len * i / eighths)); to=$((len * (i + 1) / eighths))
        sx "${f32[@]}" -n "$work/n$i.wav" synth "$((to - from))s" pluck "$(hz $((notes[pattern[i]] + 12)))" \
            fade q 0.004 "$((to - from))s" 0.05
        pieces+=("$work/n$i.wav")
    done
    sx "${pieces[@]}" "$file" lowpass 3200
}

# The root held through the part, sine plus a little triangle for warmth on small speakers.
bass_part() {
    local len=$1 chord=$2 file=$3 fadeout=$4 f
    f=$(hz "$(root "$chord")")
    sx "${f32[@]}" -n "$file" synth "${len}s" sine "$f" synth triangle mix "$f" lowpass 500 \
        fade h 0.015 "${len}s" "$fadeout"
}

# Drum hits placed at fractions of the bar: "kick|hat@position/steps:volume".
drum_bar() {
    local len=$1 file=$2 hit inputs=()
    shift 2
    for hit in "$@"; do
        local kind=${hit%%@*} rest=${hit#*@}
        local pos=${rest%%:*} vol=${rest#*:}
        local at=$((len * ${pos%/*} / ${pos#*/}))
        inputs+=(-v "$vol" "|sox $work/$kind.wav -p pad ${at}s")
    done
    if ((${#inputs[@]} == 0)); then
        silence "$len" "$file"
    else
        fit "$len"
        sx -m "${inputs[@]}" "${f32[@]}" "$file" "${FIT[@]}"
    fi
}

sx "${f32[@]}" -n "$work/kick.wav" synth 0.28 sine 120:42 fade q 0.002 0.28 0.22
sx "${f32[@]}" -n "$work/hat.wav" synth 0.05 whitenoise highpass 7500 fade q 0.001 0.05 0.045

beats() { local k=$1 v=$2 i; for ((i = 0; i < 4; i++)); do echo "$k@$i/4:$v"; done; }
offbeats() { local v=$1 i; for ((i = 1; i < 8; i += 2)); do echo "hat@$i/8:$v"; done; }
eighths() { local v=$1 i; for ((i = 0; i < 8; i += 2)); do echo "hat@$i/8:$v"; done; offbeats "$2"; }
sixteenths() { local v=$1 i; for ((i = 0; i < 16; i++)); do echo "hat@$i/16:$v"; done; }

drums_for() {
    case $1 in
        none) ;;
        hats) offbeats 0.12 ;;
        verse) beats kick 0.45; offbeats 0.16 ;;
        chorus) beats kick 0.55; eighths 0.1 0.2 ;;
        build) beats kick 0.55; sixteenths 0.14 ;;
    esac
}

# segment: chords (a space splits the bar in halves) | layers | drum pattern
segments=(
    "C#|pad-in|none"
    "F# G#|pad arp|hats"
    "C#|pad arp bass|verse" "A#m|pad arp bass|verse" "F#|pad arp bass|verse" "G#|pad arp bass|verse"
    "C#|pad arp bass|verse" "A#m|pad arp bass|verse" "F#|pad arp bass|verse" "G#|pad arp bass|verse"
    "F#|pad arp bass|chorus" "G#|pad arp bass|chorus" "C#|pad arp bass|chorus" "A#m|pad arp bass|chorus"
    "F#|pad arp bass|chorus" "G#|pad arp bass|chorus" "C# A#m|pad arp bass|chorus" "F# G#|pad arp bass|chorus"
    "A#m|pad arp bass|verse" "G#|pad arp bass|build"
    "F#|pad arp bass|chorus" "G#|pad arp bass|chorus" "C# A#m|pad arp bass|chorus" "G#|pad arp bass|chorus"
    "F#|pad arp bass|none"
    "C#|final|none"
)

layers=(pad arp bass drums)
for layer in "${layers[@]}"; do : >"$work/$layer.list"; done

for k in "${!segments[@]}"; do
    IFS='|' read -r chords parts pattern <<<"${segments[$k]}"
    start=$(bar_start "$k")
    if ((k + 1 == ${#segments[@]})); then end=$TOTAL; else end=$(bar_start $((k + 1))); fi
    len=$((end - start))
    read -r -a halves <<<"$chords"
    seg=$(printf '%02d' "$k")

    for ((h = 0; h < ${#halves[@]}; h++)); do
        hlen=$((len * (h + 1) / ${#halves[@]} - len * h / ${#halves[@]}))
        chord=${halves[h]}
        case $parts in
            pad-in) pad_part "$hlen" "$chord" "$work/pad$seg$h.wav" 2.2 0.1 ;;
            final) pad_part "$hlen" "$chord" "$work/pad$seg$h.wav" 0.05 3.6 ;;
            *) pad_part "$hlen" "$chord" "$work/pad$seg$h.wav" 0.06 0.1 ;;
        esac
        if [[ $parts == *arp* ]]; then
            arp_part "$hlen" "$chord" "$work/arp$seg$h.wav" $((8 / ${#halves[@]}))
        elif [[ $parts == final ]]; then
            strum_part "$hlen" "$chord" "$work/arp$seg$h.wav"
        else
            silence "$hlen" "$work/arp$seg$h.wav"
        fi
        if [[ $parts == *bass* ]]; then
            bass_part "$hlen" "$chord" "$work/bass$seg$h.wav" 0.12
        elif [[ $parts == final ]]; then
            bass_part "$hlen" "$chord" "$work/bass$seg$h.wav" 3.4
        else
            silence "$hlen" "$work/bass$seg$h.wav"
        fi
        for layer in pad arp bass; do echo "$work/$layer$seg$h.wav" >>"$work/$layer.list"; done
    done
    mapfile -t hits < <(drums_for "$pattern")
    drum_bar "$len" "$work/drums$seg.wav" "${hits[@]}"
    echo "$work/drums$seg.wav" >>"$work/drums.list"
done

for layer in "${layers[@]}"; do
    mapfile -t files <"$work/$layer.list"
    sx "${files[@]}" "${f32[@]}" "$work/$layer.wav"
done

# Pad and arpeggio a little apart and in a room; bass and drums dry in the middle.
sx "$work/pad.wav" -c 2 "$work/padS.wav" remix 1v1.0 1v0.8 reverb 60 50 90 100 15
sx "$work/arp.wav" -c 2 "$work/arpS.wav" remix 1v0.75 1v1.0 reverb 45 50 80 100 10
sx "$work/bass.wav" -c 2 "$work/bassS.wav" remix 1 1
sx "$work/drums.wav" -c 2 "$work/drumsS.wav" remix 1 1

mkdir -p "$(dirname "$out")"
fit "$TOTAL"
sx -m -v 0.5 "$work/padS.wav" -v 0.6 "$work/arpS.wav" -v 0.35 "$work/bassS.wav" -v 0.9 "$work/drumsS.wav" \
    -r "$RATE" -c 2 -b 16 "$work/mix.wav" "${FIT[@]}" norm -1
sx "$work/mix.wav" -C 3 "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
