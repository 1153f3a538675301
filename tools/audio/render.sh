#!/usr/bin/env bash
# Renders one tune (.abc) or one effect recipe (.sh) to 44.1 kHz stereo Ogg.
#
# A tune with a "%%loop" line comes out exactly as long as its bars, with the last
# notes ringing on over its start. Any other tune runs until it has died away.
# effect.sh describes the recipes.
set -euo pipefail
export LC_ALL=C

readonly RATE=44100
readonly MUSIC_RMS=-22 # dBFS, the same for every tune
readonly CEILING=-1    # dBFS, for any sample of the finished file

if (($# != 3)); then
    echo "usage: $0 SOUNDFONT SOURCE OUT.ogg" >&2
    exit 2
fi
soundfont=$1 input=$2 output=$3
here=$(dirname "${BASH_SOURCE[0]}")
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$input: $*" >&2
    exit 1
}

# Fixed seed, no dither, errors only: the same source always gives the same file.
sox() { command sox -R -D -V1 "$@"; }

# measure FILE Pk|RMS: prints that level in dBFS.
measure() {
    sox "$1" -n stats 2>&1 | awk -v row="$2" '$1 == row && $2 == "lev" && $4 != "-inf" { print $4; found = 1 }
        END { exit !found }' || fail "came out silent"
}

# perform ABC WAV [FLUIDSYNTH OPTION...]: plays a score, by way of $work/score.mid.
# Both programs carry on happily after most mistakes, so their words decide.
perform() {
    local said
    # Chord names in a score are for the reader: -NGUI keeps them from being played.
    said=$(abc2midi "$1" -NGUI -o "$work/score.mid" 2>&1) || fail "$said"
    if grep -qiE 'error|warning' <<<"$said"; then fail "$said"; fi
    # Loaded without a reset, the sound font unpacks only the instruments that the score names.
    ln -sf "$(realpath "$soundfont")" "$work/font"
    echo 'load font 0' >"$work/commands"
    said=$(cd "$work" && fluidsynth -niq -f commands -r $RATE -g 0.3 -O float -F "$2" \
        -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 -o player.reset-synth=0 \
        -o synth.chorus.active=0 "${@:3}" score.mid 2>&1) || fail "$said"
    if grep -qiE 'error|failed|not found|no preset' <<<"$said"; then fail "$said"; fi
}

# encode WAV [EFFECT...]: writes $work/out.ogg.
encode() { sox "$1" -C 4 --comment '' "$work/out.ogg" "${@:2}"; }

render_tune() {
    local samples rms
    perform "$input" "$work/played.wav" -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 \
        -o synth.reverb.width=0.9 -o synth.reverb.level=0.6
    samples=$(od -An -v -tu1 "$work/score.mid" | awk -v rate=$RATE -f "$here/midi-length.awk") ||
        fail "the voices differ in length"

    if grep -q '^%%loop' "$input"; then
        sox "$work/played.wav" "$work/tail.wav" trim "${samples}s" fade h 0 -0 0.5
        sox -m -v 1 "$work/played.wav" -v 1 "$work/tail.wav" "$work/cut.wav" trim 0 "${samples}s"
    else
        sox "$work/played.wav" "$work/cut.wav" fade h 0 "$((samples + 2 * RATE))s" 1.5
    fi

    rms=$(measure "$work/cut.wav" RMS)
    encode "$work/cut.wav" gain "$(awk "BEGIN { print $MUSIC_RMS - ($rms) }")"
}

[[ -r $soundfont ]] || fail "cannot read the sound font $soundfont"
[[ -r $input ]] || fail "cannot read it"
case $input in
    *.abc) render_tune ;;
    *.sh)
        source "$here/effect.sh"
        render_effect
        ;;
    *) fail "neither a tune (.abc) nor a recipe (.sh)" ;;
esac

# Encoding moves the peaks a little, so it is the Ogg that is measured.
peak=$(measure "$work/out.ogg" Pk)
awk "BEGIN { exit !($peak <= $CEILING) }" || fail "peaks at $peak dBFS, above $CEILING: soften its loudest moment"
mkdir -p "$(dirname "$output")"
mv "$work/out.ogg" "$output"
