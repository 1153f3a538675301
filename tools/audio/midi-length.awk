# Reads a MIDI file from abc2midi as decimal bytes (od -An -v -tu1) and prints the length of
# its music in samples at the given rate. Exits with 1 if the voices differ in length.

{ for (i = 1; i <= NF; i++) byte[size++] = $i }

function fixed(count,    value) {
    while (count-- > 0) value = value * 256 + byte[at++]
    return value
}

function variable(    value) {
    do value = value * 128 + byte[at] % 128; while (byte[at++] >= 128)
    return value
}

# Reads one track, noting its tempo changes. Returns its last tick, or 0 if it has no notes.
function track(    end, tick, status, kind, count, sounds) {
    at += 4
    end = fixed(4)
    end += at
    while (at < end) {
        tick += variable()
        status = byte[at++]
        if (status == 255) {
            kind = byte[at++]
            count = variable()
            if (kind == 81) {
                change_tick[++changes] = tick
                change_micros[changes] = fixed(count)
            } else at += count
        } else {
            kind = int(status / 16)
            if (kind == 9) sounds = 1
            at += (kind == 12 || kind == 13) ? 1 : 2
        }
    }
    return sounds ? tick : 0
}

END {
    at = 12
    quarter = fixed(2)
    # abc2midi pads each track by a few ticks; rounding down to a sixteenth note drops them.
    step = quarter / 4
    while (at < size) {
        ticks = int(track() / step) * step
        if (!ticks) continue
        if (total && ticks != total) exit 1
        total = ticks
    }
    change_tick[changes + 1] = total
    for (i = 1; i <= changes; i++) micros += (change_tick[i + 1] - change_tick[i]) / quarter * change_micros[i]
    printf "%.0f\n", micros / 1e6 * rate
}
