# The words that effect recipes are written in. Sourced by render.sh.
#
# A recipe lists its layers and ends with "mix". Every layer begins with AT, the second at
# which it starts, and LEVEL, its peak in dB against the others, and may end with sox effects.
#
#   notes AT LEVEL PROGRAM 'ABC'    a General MIDI instrument; one note length is 0.1 s
#   drum  AT LEVEL KEY              one stroke on the General MIDI drum kit
#   tone  AT LEVEL SECONDS HZ       a sine wave; FROM/TO in place of HZ glides
#   noise AT LEVEL SECONDS COLOUR   white, pink or brown noise
#   mix   SECONDS PEAK              sums the layers, fades out by SECONDS and peaks at PEAK dBFS;
#                                   effects given here apply to the sum

layers=()

# layer AT LEVEL [EFFECT...]: shapes $work/raw.wav and adds it to the layers.
layer() {
    local file=$work/layer${#layers[@]}.wav
    sox "$work/raw.wav" "$file" channels 2 gain -n -18 "${@:3}" gain -n "$2" gain -18 pad "$1"
    layers+=(-v 1 "$file")
}

# strike ABC MIDI-SETTING...: plays one line, without reverb, into $work/raw.wav.
strike() {
    {
        printf '%s\n' X:1 T:Layer M:none L:1/16 Q:1/4=150 K:C
        printf '%%%%MIDI %s\n' "${@:2}" nobeataccents 'chordattack 0'
        echo "!f!$1"
    } >"$work/layer.abc"
    perform "$work/layer.abc" "$work/raw.wav" -R 0
}

generate() { sox -r $RATE -n -b 32 "$work/raw.wav" synth "$@" gain -6; }

notes() {
    strike "$4" "program $3"
    layer "$1" "$2" "${@:5}"
}

drum() {
    strike C8 'channel 10' 'program 0' "drummap C $3"
    layer "$1" "$2" "${@:4}"
}

tone() {
    generate "$3" sine "$4"
    layer "$1" "$2" "${@:5}"
}

noise() {
    generate "$3" "$4noise"
    layer "$1" "$2" "${@:5}"
}

mix() {
    sox -m "${layers[@]}" "$work/sum.wav" pad 0 "$1" trim 0 "$1" highpass 40 "${@:3}" \
        fade h 0.001 "$1" "$(awk "BEGIN { print $1 / 4 }")"
    encode "$work/sum.wav" gain -n "$2"
}

render_effect() {
    source "$input"
    [[ -f $work/out.ogg ]] || fail "the recipe does not end with mix"
}
