"""Avalorn's music: our own compositions, written note by note by this code.

Each track is a short suite in an old mode over a repeating chord plan: a melody built
from two motifs (statement, answer, return), an accompaniment (harp or lyre arpeggios, or
held strings), a bass line and, for some, hand percussion. The last bar always leads back
to the first, because every track loops."""

import random

from midi import Track

PPQ = 480

MODES = {
    "ionian": [0, 2, 4, 5, 7, 9, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "aeolian": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}

# General MIDI programs used (0-based).
HARP, NYLON, DULCIMER, PIZZ, STRINGS, SLOW_STR, CHOIR = 46, 24, 15, 45, 48, 49, 52
FLUTE, RECORDER, PAN, OBOE, CLARINET, HORN, BRASS, TRUMPET = 73, 74, 75, 68, 71, 60, 61, 56
CELLO, VIOLIN, TIMPANI, BASS, CONTRABASS, WARM_PAD = 42, 40, 47, 32, 43, 89

# Durations in beats of melody rhythms for one bar.
RHYTHMS = {
    4: [[1, 1, 1, 1], [2, 1, 1], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [3, 1], [0.5, 0.5, 1, 2],
        [1, 1, 2], [2, 2]],
    3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [3]],
}

TRACKS = [
    # Main menu: the theme of the city, heroic and open.
    dict(name="theme", out="Game/music/theme.ogg", id=108, seed=108, bpm=84, meter=4,
         root=50, mode="dorian", plan=[0, 6, 3, 4, 0, 5, 3, 4], accomp="harp",
         lead=FLUTE, counter=HORN, pad=STRINGS, bass=CONTRABASS, perc="timpani", min_sec=64),
    # Map: building the city, calm and busy.
    dict(name="city", out="Game/music/city.ogg", id=107, seed=107, bpm=90, meter=4,
         root=55, mode="mixolydian", plan=[0, 6, 0, 3, 0, 6, 4, 4], accomp="lyre",
         lead=PAN, counter=None, pad=None, bass=PIZZ, perc="tambourine", min_sec=64),
    # Story: the telling of old deeds, mysterious.
    dict(name="legend", out="Game/music/legend.ogg", id=106, seed=106, bpm=70, meter=4,
         root=57, mode="aeolian", plan=[0, 5, 3, 4, 0, 5, 6, 4], accomp="harp",
         lead=OBOE, counter=None, pad=CHOIR, bass=CELLO, perc=None, min_sec=64),
    # Monster fight: tense and driving.
    dict(name="battle", out="Game/music/battle.ogg", id=105, seed=105, bpm=126, meter=4,
         root=52, mode="phrygian", plan=[0, 1, 0, 6, 0, 1, 5, 6], accomp="ostinato",
         lead=BRASS, counter=None, pad=STRINGS, bass=CONTRABASS, perc="war", min_sec=62),
    # Level lost: a lament.
    dict(name="lament", out="Game/music/lament.ogg", id=104, seed=104, bpm=72, meter=4,
         root=50, mode="aeolian", plan=[0, 3, 5, 4, 0, 3, 6, 4], accomp="pad",
         lead=OBOE, counter=None, pad=SLOW_STR, bass=CELLO, perc=None, min_sec=64, gain=0.6),
    # Level won: a triumph.
    dict(name="triumph", out="Game/music/triumph.ogg", id=103, seed=103, bpm=112, meter=4,
         root=48, mode="ionian", plan=[0, 3, 4, 0, 5, 3, 1, 4], accomp="harp",
         lead=TRUMPET, counter=HORN, pad=STRINGS, bass=CONTRABASS, perc="timpani", min_sec=62),
    # The five level tracks.
    dict(name="level1", out="Game/music/level1.ogg", id=301, seed=301, bpm=100, meter=4,
         root=53, mode="lydian", plan=[0, 1, 0, 4, 5, 1, 4, 4], accomp="harp",
         lead=FLUTE, counter=None, pad=STRINGS, bass=PIZZ, perc=None, min_sec=62),
    dict(name="level2", out="Game/music/level2.ogg", id=302, seed=302, bpm=98, meter=4,
         root=57, mode="dorian", plan=[0, 3, 0, 6, 0, 3, 6, 4], accomp="lyre",
         lead=CLARINET, counter=None, pad=None, bass=BASS, perc="tambourine", min_sec=62),
    dict(name="level3", out="Game/music/level3.ogg", id=303, seed=303, bpm=105, meter=4,
         root=48, mode="mixolydian", plan=[0, 6, 3, 0, 0, 6, 4, 4], accomp="harp",
         lead=RECORDER, counter=None, pad=WARM_PAD, bass=BASS, perc="tambourine", min_sec=62),
    dict(name="level4", out="Game/music/level4.ogg", id=304, seed=304, bpm=90, meter=4,
         root=52, mode="aeolian", plan=[0, 5, 6, 2, 3, 5, 6, 4], accomp="dulcimer",
         lead=VIOLIN, counter=None, pad=SLOW_STR, bass=CELLO, perc=None, min_sec=62),
    dict(name="level5", out="Game/music/level5.ogg", id=305, seed=305, bpm=120, meter=3,
         root=58, mode="ionian", plan=[0, 3, 4, 0, 5, 1, 4, 4], accomp="waltz",
         lead=FLUTE, counter=HORN, pad=None, bass=PIZZ, perc=None, min_sec=62),
]


def chord_tones(scale, root, degree):
    """The triad on a scale degree, as absolute pitches around `root`."""
    out = []
    for k in (0, 2, 4):
        d = degree + k
        out.append(root + scale[d % 7] + 12 * (d // 7))
    return out


def scale_pitch(scale, root, step):
    return root + scale[step % 7] + 12 * (step // 7)


def make_motif(rng, meter, bars, start_step):
    """A motif: for each bar a rhythm and a contour of scale steps."""
    motif = []
    step = start_step
    for b in range(bars):
        rhythm = rng.choice(RHYTHMS[meter])
        notes = []
        for i, d in enumerate(rhythm):
            if i or b:
                step += rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3])
                step = max(start_step - 4, min(start_step + 7, step))
            notes.append((d, step))
        motif.append(notes)
    return motif


def vary(rng, motif, amount):
    out = []
    for bar in motif:
        nb = []
        for d, s in bar:
            if rng.random() < amount:
                s += rng.choice([-1, 1, 2, -2])
            nb.append((d, s))
        out.append(nb)
    return out


def compose(t):
    rng = random.Random(t["seed"])
    meter, bpm = t["meter"], t["bpm"]
    scale = MODES[t["mode"]]
    root = t["root"]
    plan = t["plan"]
    bar_sec = meter * 60.0 / bpm
    bars = 8
    while bars * bar_sec < t["min_sec"]:
        bars += 8
    beat = PPQ

    lead = Track(0, t["lead"], volume=100, pan=70, reverb=70)
    acc_prog = {"harp": HARP, "lyre": NYLON, "dulcimer": DULCIMER, "waltz": HARP,
                "ostinato": STRINGS, "pad": SLOW_STR}[t["accomp"]]
    acc = Track(1, acc_prog, volume=88, pan=50, reverb=80)
    bass = Track(2, t["bass"], volume=92, pan=64, reverb=50)
    tracks = [lead, acc, bass]
    pad = Track(3, t["pad"], volume=58, pan=80, reverb=90, chorus=30) if t["pad"] is not None else None
    if pad:
        tracks.append(pad)
    counter = Track(4, t["counter"], volume=70, pan=40, reverb=80) if t["counter"] else None
    if counter:
        tracks.append(counter)
    perc = None
    if t["perc"] == "timpani":
        perc = Track(5, TIMPANI, volume=85, pan=64, reverb=70)
    elif t["perc"] in ("tambourine", "war"):
        perc = Track(9, 0, volume=70, pan=64, reverb=40)
    if perc:
        tracks.append(perc)

    # Two motifs of four bars: A (statement) and B (answer); the form is A B A' B' ...
    start = 7 + rng.choice([0, 2, 4])
    mot_a = make_motif(rng, meter, 4, start)
    mot_b = make_motif(rng, meter, 4, start + rng.choice([2, 3, -1]))
    lead_root = root + 12

    for bar in range(bars):
        t0 = bar * meter * beat
        degree = plan[bar % len(plan)]
        if bar == bars - 1:
            degree = 4  # the dominant leads back to the first bar
        chord = chord_tones(scale, root, degree)
        phrase = (bar // 4) % 4
        section = [mot_a, mot_b, vary(rng, mot_a, 0.25), vary(rng, mot_b, 0.3)][phrase]
        rest_bar = (bar // 4) % 8 == 7 and bar % 4 == 3 and t["accomp"] != "pad"

        # Melody: strong beats snap to the nearest chord tone.
        if not rest_bar:
            pos = 0.0
            notes = section[bar % 4]
            for i, (d, s) in enumerate(notes):
                p = scale_pitch(scale, lead_root, s)
                if pos in (0.0, 2.0) or (meter == 3 and pos == 0.0):
                    cands = [c + 12 * k for c in chord for k in (0, 1, 2)]
                    p = min(cands, key=lambda c: (abs(c - p), c))
                last = bar % 4 == 3 and i == len(notes) - 1
                length = d * beat * (0.98 if not last else 0.9)
                vel = 86 + (10 if pos == 0 else 0) + rng.randint(-6, 6)
                lead.note(t0 + int(pos * beat), int(length), p, vel)
                pos += d

        # Counter-melody in the second half of the form: long notes a third or sixth below.
        if counter and (bar // 8) % 2 == 1:
            for k in range(0, meter, 2 if meter == 4 else 3):
                c = chord[(k // 2 + 1) % 3] + 12
                counter.note(t0 + k * beat, int(min(2, meter) * beat * 0.95), c, 72)

        # Accompaniment.
        style = t["accomp"]
        if style in ("harp", "lyre", "dulcimer"):
            pattern = [0, 1, 2, 1, 0, 2, 1, 2] if style != "lyre" else [0, 2, 1, 2, 0, 2, 1, 2]
            tones = [chord[0] - 12, chord[1] - 12, chord[2] - 12, chord[0]]
            for i in range(meter * 2):
                idx = pattern[i % len(pattern)]
                p = tones[idx] if i % 4 != 3 else tones[3]
                acc.note(t0 + i * beat // 2, int(beat * 0.9), p, 64 + (8 if i == 0 else 0))
        elif style == "waltz":
            acc.note(t0, int(beat * 0.9), chord[0] - 12, 70)
            for i in (1, 2):
                for c in chord:
                    acc.note(t0 + i * beat, int(beat * 0.6), c, 56)
        elif style == "ostinato":
            for i in range(meter * 2):
                p = chord[0] - 12 if i % 2 == 0 else chord[0]
                acc.note(t0 + i * beat // 2, int(beat * 0.35), p, 78 if i % 4 == 0 else 64)
        elif style == "pad":
            for c in chord:
                acc.note(t0, int(meter * beat * 0.98), c, 60)

        # Pad: the chord held through the bar.
        if pad:
            for c in chord:
                pad.note(t0, int(meter * beat * 0.99), c, 50)

        # Bass: root on the first beat, fifth halfway in 4/4.
        b = chord[0] - 24
        while b < 33:
            b += 12
        if meter == 4:
            bass.note(t0, int(beat * 1.9), b, 84)
            bass.note(t0 + 2 * beat, int(beat * 1.9), chord[2] - 24 if chord[2] - 24 >= 33 else chord[2] - 12, 74)
        else:
            bass.note(t0, int(beat * 0.95), b, 84)

        # Percussion.
        if t["perc"] == "timpani":
            if bar % 4 == 0:
                perc.note(t0, int(beat * 1.5), root - 12, 86)
            if bar % 8 == 7:
                for i in range(4):
                    perc.note(t0 + 2 * beat + i * beat // 2, beat // 2, root - 5, 60 + 8 * i)
        elif t["perc"] == "tambourine":
            for i in range(meter):
                perc.note(t0 + i * beat, beat // 4, 54, 42 if i % 2 else 56)
        elif t["perc"] == "war":
            for i in range(meter * 2):
                if i in (0, 3, 4, 6):
                    perc.note(t0 + i * beat // 2, beat // 4, 41 if i in (0, 4) else 45, 92 if i == 0 else 70)
            if bar % 4 == 3:
                perc.note(t0 + 3 * beat, beat, 49, 60)
    return tracks, bpm, bars * meter
