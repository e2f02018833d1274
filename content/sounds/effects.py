"""Sound effect recipes. Each function gets the synth module (tools/bake/synth.py) and
returns the samples of one effect; EFFECTS says where it goes, which sox effects give it
its room, and its peak level in dBFS (quieter for the sounds that repeat often)."""

import numpy as np


# --- board ------------------------------------------------------------------------------

def _knock(s, f, seed):
    # A chip settling on marble: a damped low tone with a felt-soft click on top.
    body = s.shape(s.tone(f, 0.18, freq_end=f * 0.8), s.env_exp(0.18, 0.035, 0.001))
    click = s.shape(s.lowpass(s.noise(0.03, seed=seed), 1800), s.env_exp(0.03, 0.006, 0.0005))
    return s.mix(0.2, (body, 0, 1.0), (click, 0, 0.5))


def land1(s):
    return _knock(s, 190, 3)


def land2(s):
    return _knock(s, 165, 4)


def land3(s):
    return _knock(s, 215, 5)


def _pop(s, f, seed):
    # A chip bursting into light: an upward glassy chirp.
    chirp = s.shape(s.tone(f, 0.14, freq_end=f * 1.6), s.env_exp(0.14, 0.04, 0.002))
    sparkle = s.shape(s.highpass(s.noise(0.08, seed=seed), 5000), s.env_exp(0.08, 0.015))
    return s.mix(0.16, (chirp, 0, 1.0), (sparkle, 0.005, 0.35))


def pop1(s):
    return _pop(s, 1400, 11)


def pop2(s):
    return _pop(s, 1650, 12)


def pop3(s):
    return _pop(s, 1250, 13)


def match(s):
    # The chime of a match: two bell strokes a fifth apart.
    return s.mix(1.3, (s.bell(1318, 1.2, seed=1), 0, 1.0), (s.bell(1975, 1.0, 0.6, seed=2), 0.06, 0.5))


def tile_land(s):
    body = s.shape(s.tone(420, 0.08, freq_end=360), s.env_exp(0.08, 0.015, 0.001))
    tick = s.shape(s.bandpass(s.noise(0.02, seed=21), 1500, 5000), s.env_exp(0.02, 0.004))
    return s.mix(0.09, (body, 0, 1.0), (tick, 0, 0.6))


# --- obstacles ----------------------------------------------------------------------------

def box_break(s):
    # A crate giving way: a thud, a splintering crack and falling splinters.
    thud = s.shape(s.tone(120, 0.3, freq_end=80), s.env_exp(0.3, 0.06))
    crack = s.shape(s.bandpass(s.noise(0.25, seed=31), 500, 3500), s.env_exp(0.25, 0.05, 0.001))
    parts = [(thud, 0, 1.0), (crack, 0, 1.2)]
    rng = np.random.default_rng(7)
    for i in range(6):
        sp = s.shape(s.bandpass(s.noise(0.04, seed=40 + i), 1500, 6000), s.env_exp(0.04, 0.008))
        parts.append((sp, 0.05 + rng.uniform(0, 0.3), 0.4 * rng.uniform(0.5, 1)))
    return s.mix(0.5, *parts)


def crack(s):
    # Stone cracking: a sharp snap and a short grind.
    snap = s.shape(s.highpass(s.noise(0.05, seed=51), 1200), s.env_exp(0.05, 0.008, 0.0005))
    grind = s.shape(s.bandpass(s.noise(0.3, seed=52), 200, 1500), s.env_exp(0.3, 0.07))
    thump = s.shape(s.tone(140, 0.15), s.env_exp(0.15, 0.03))
    return s.mix(0.35, (snap, 0, 1.0), (grind, 0.01, 0.7), (thump, 0, 0.6))


def chain_break(s):
    # Iron links bursting: metallic partials and a jingle of falling links.
    clank = s.partials(620, 0.6, [1, 2.32, 3.71, 5.1, 6.8], [0.25, 0.15, 0.1, 0.07, 0.05],
                       [1, 0.7, 0.5, 0.4, 0.3], seed=3)
    hit = s.shape(s.highpass(s.noise(0.03, seed=61), 2000), s.env_exp(0.03, 0.006))
    parts = [(clank, 0, 1.0), (hit, 0, 0.8)]
    for i, (off, f) in enumerate([(0.12, 1500), (0.2, 1800), (0.27, 1350), (0.33, 2100)]):
        link = s.partials(f, 0.2, [1, 2.7, 4.2], [0.06, 0.04, 0.02], [1, 0.5, 0.3], seed=i)
        parts.append((link, off, 0.35))
    return s.mix(0.8, *parts)


# --- specials -------------------------------------------------------------------------------

def bomb(s):
    # A blast: a deep drop, a wide rumble and a crackling tail.
    drop = s.shape(s.tone(90, 1.4, freq_end=28), s.env_exp(1.4, 0.35, 0.002))
    rumble = s.shape(s.lowpass(s.noise(1.6, "brown", seed=71), 700), s.env_exp(1.6, 0.45, 0.003))
    burst = s.shape(s.bandpass(s.noise(0.4, seed=72), 300, 4000), s.env_exp(0.4, 0.07, 0.001))
    x = s.mix(1.6, (drop, 0, 1.0), (rumble, 0, 1.4), (burst, 0, 0.9))
    return np.tanh(x * 2.2)


def lightning(s):
    # An electric zap: a falling whistle over a crackle that flickers on and off.
    dur = 0.9
    zap = s.shape(s.tone(2600, dur, "saw", freq_end=180), s.env_exp(dur, 0.25, 0.002))
    cr = s.highpass(s.noise(dur, seed=81), 1500)
    rng = np.random.default_rng(82)
    gate = np.repeat(rng.uniform(0, 1, int(dur * 200) + 1) > 0.45, s.RATE // 200 + 1)[: len(cr)]
    crackle = s.shape(cr * gate, s.env_exp(dur, 0.35))
    return np.tanh(s.mix(dur, (zap, 0, 0.6), (crackle, 0, 1.3)) * 1.5)


def cross(s):
    # Cross fire: a whoosh that sweeps out both ways with a bright sting.
    w = s.sweep_filter(s.noise(0.7, seed=91), 300, 4500, q=3)
    whoosh = s.shape(w, s.env_adsr(0.7, 0.15, 0.2, 0.7, 0.3))
    sting = s.shape(s.tone(880, 0.5, "tri", freq_end=1760), s.env_exp(0.5, 0.15, 0.01))
    return s.mix(0.75, (whoosh, 0, 1.6), (sting, 0.05, 0.35))


def powerup_made(s):
    # A power chip is born: a quick rising arpeggio of bells.
    notes = [784, 988, 1175, 1568, 1976]
    parts = [(s.bell(f, 0.9, 0.7, seed=i), i * 0.06, 0.8) for i, f in enumerate(notes)]
    return s.mix(1.3, *parts)


def hammer(s):
    # A bronze hammer on stone: a clang and a heavy thud.
    clang = s.partials(330, 1.0, [1, 2.76, 4.2, 5.4, 8.9], [0.4, 0.25, 0.15, 0.1, 0.05],
                       [1, 0.6, 0.5, 0.35, 0.2], seed=5)
    thud = s.shape(s.tone(110, 0.35, freq_end=60), s.env_exp(0.35, 0.08))
    hit = s.shape(s.bandpass(s.noise(0.08, seed=101), 800, 6000), s.env_exp(0.08, 0.012))
    return s.mix(1.0, (clang, 0, 0.7), (thud, 0, 1.0), (hit, 0, 0.8))


def shuffle(s):
    # Crystal magic: a swirl of glassy notes rising and falling.
    rng = np.random.default_rng(111)
    scale = [1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637]
    parts = []
    for i in range(14):
        f = scale[int(rng.integers(0, len(scale)))]
        parts.append((s.bell(f, 0.6, 0.5, seed=i), i * 0.05 + rng.uniform(0, 0.03), 0.5))
    swirl = s.shape(s.sweep_filter(s.noise(1.0, seed=112), 1500, 6000, q=5), s.env_adsr(1.0, 0.3, 0.3, 0.6, 0.4))
    parts.append((swirl, 0, 0.6))
    return s.mix(1.3, *parts)


def charged(s):
    # A power-up is full: a bright two-note ding.
    return s.mix(1.2, (s.bell(1568, 0.9, 0.8, seed=1), 0, 1.0), (s.bell(2093, 1.0, 0.8, seed=2), 0.12, 1.0))


def shield(s):
    # The shield: a warm swelling chord with a slow shimmer.
    dur = 1.2
    chord = sum(s.tone(f, dur, "tri") for f in (262, 330, 392, 523))
    trem = 1 + 0.3 * np.sin(2 * np.pi * 6 * s.tsec(dur))
    return s.shape(chord * trem, s.env_adsr(dur, 0.25, 0.3, 0.7, 0.5))


def coin(s):
    # A gold coin dropping on the pile: two quick metallic clinks.
    c1 = s.partials(2400, 0.35, [1, 1.5, 2.3, 3.1], [0.12, 0.08, 0.05, 0.03], [1, 0.6, 0.4, 0.2], seed=1)
    c2 = s.partials(2900, 0.35, [1, 1.45, 2.2, 3.0], [0.1, 0.07, 0.04, 0.03], [1, 0.6, 0.4, 0.2], seed=2)
    return s.mix(0.45, (c1, 0, 1.0), (c2, 0.07, 0.7))


# --- monsters -------------------------------------------------------------------------------

def monster_hit(s):
    # The monster is struck: an impact and a pained grunt.
    impact = s.shape(s.lowpass(s.noise(0.3, "brown", seed=121), 900), s.env_exp(0.3, 0.07, 0.001))
    grunt = s.shape(s.lowpass(s.tone(150, 0.45, "saw", freq_end=95, vibrato=0.03, vib_rate=25), 1200),
                    s.env_adsr(0.45, 0.03, 0.1, 0.8, 0.2))
    return np.tanh(s.mix(0.5, (impact, 0, 1.2), (grunt, 0.03, 0.9)) * 1.8)


def monster_attack(s):
    # The monster hurls its bolt: a roar that rises and breaks.
    dur = 1.4
    roar = s.lowpass(s.tone(85, dur, "saw", freq_end=130, curve="lin", vibrato=0.05, vib_rate=18), 1600)
    breath = s.bandpass(s.noise(dur, seed=131), 200, 2500)
    x = (roar + 0.6 * breath) * s.env_adsr(dur, 0.2, 0.3, 0.8, 0.5)
    return np.tanh(x * 2.5)


def monster_defeat(s):
    # The monster falls: a long sinking groan, a blast and a bright bell of victory.
    dur = 2.6
    groan = s.shape(s.lowpass(s.tone(140, 2.0, "saw", freq_end=45, vibrato=0.04, vib_rate=9), 1000),
                    s.env_adsr(2.0, 0.05, 0.5, 0.8, 0.8))
    blast = s.shape(s.lowpass(s.noise(1.5, "brown", seed=141), 600), s.env_exp(1.5, 0.4))
    ring = s.bell(880, 1.4, 0.7, seed=3)
    return np.tanh(s.mix(dur, (groan, 0, 0.9), (blast, 0.3, 1.2), (ring, 1.1, 0.5)) * 1.4)


# --- flow ------------------------------------------------------------------------------------

def click(s):
    # A crisp button click.
    tick = s.shape(s.highpass(s.noise(0.012, seed=151), 2500), s.env_exp(0.012, 0.002, 0.0002))
    body = s.shape(s.tone(2200, 0.04), s.env_exp(0.04, 0.008, 0.0005))
    low = s.shape(s.tone(600, 0.03), s.env_exp(0.03, 0.006, 0.0005))
    return s.mix(0.045, (tick, 0, 1.0), (body, 0, 0.45), (low, 0, 0.3))


def go(s):
    # "Go!": a bright brass stab over a gong.
    chord = sum(s.brass(f, 0.7) for f in (392, 523, 659, 784))
    gong = s.partials(98, 1.5, [1, 1.48, 2.1, 2.9, 4.1], [0.7, 0.5, 0.35, 0.2, 0.12],
                      [1, 0.6, 0.5, 0.3, 0.2], seed=9)
    return s.mix(1.5, (chord, 0, 0.8), (gong, 0, 0.6))


def win(s):
    # Victory fanfare: a brass call on G, C, E rising to a held C major chord.
    parts = []
    calls = [(392, 0.0, 0.16), (392, 0.18, 0.16), (523, 0.36, 0.16), (659, 0.54, 0.3)]
    for f, off, d in calls:
        parts.append((s.brass(f, d + 0.06), off, 0.9))
    chord = sum(s.brass(f, 1.4) for f in (523, 659, 784, 1047))
    parts.append((chord, 0.9, 0.7))
    parts.append((s.bell(2093, 1.2, 0.6, seed=4), 0.9, 0.4))
    return s.mix(2.4, *parts)


def lose_time(s):
    # Time is up: a falling minor line on a muted horn, ending low.
    parts = []
    for i, f in enumerate((440, 392, 349, 330)):
        parts.append((s.brass(f, 0.34, 0.55), i * 0.3, 0.8))
    parts.append((s.brass(220, 1.2, 0.5), 1.2, 0.9))
    return s.mix(2.5, *parts)


def lose_moves(s):
    # No moves left: a two-tone sigh.
    a = s.shape(s.tone(392, 0.45, "tri", vibrato=0.01), s.env_adsr(0.45, 0.02, 0.1, 0.8, 0.15))
    b = s.shape(s.tone(294, 0.9, "tri", freq_end=270, vibrato=0.012), s.env_adsr(0.9, 0.02, 0.2, 0.7, 0.5))
    return s.mix(1.4, (a, 0, 1.0), (b, 0.42, 1.0))


def buy(s):
    # A building bought: a jingle of coins and a rising triad.
    parts = []
    for i, f in enumerate((2300, 2700, 2500, 3100, 2900)):
        c = s.partials(f, 0.3, [1, 1.5, 2.3], [0.1, 0.06, 0.04], [1, 0.5, 0.3], seed=i)
        parts.append((c, i * 0.05, 0.5))
    for i, f in enumerate((523, 659, 784)):
        parts.append((s.pluck(f, 0.9, 0.55), 0.25 + i * 0.1, 0.9))
    return s.mix(1.4, *parts)


ROOM = "reverb 25 50 60"
SMALL = "reverb 12 50 30"
HALL = "reverb 45 40 80"

# (file under the root, recipe, sox effects for the room, peak dBFS)
EFFECTS = [
    ("Game/sfx/box_break.ogg", "box_break", SMALL, -3),
    ("Game/sfx/chain_break.ogg", "chain_break", SMALL, -3),
    ("Game/sfx/land1.ogg", "land1", SMALL, -4),
    ("Game/sfx/land2.ogg", "land2", SMALL, -4),
    ("Game/sfx/land3.ogg", "land3", SMALL, -4),
    ("Game/sfx/pop1.ogg", "pop1", SMALL, -3),
    ("Game/sfx/pop2.ogg", "pop2", SMALL, -3),
    ("Game/sfx/pop3.ogg", "pop3", SMALL, -3),
    ("Game/sfx/powerup_made.ogg", "powerup_made", ROOM, -3),
    ("Game/sfx/monster_hit.ogg", "monster_hit", ROOM, -3),
    ("Game/sfx/click.ogg", "click", "", -4),
    ("Game/sfx/bomb.ogg", "bomb", ROOM, -2),
    ("Game/sfx/lightning.ogg", "lightning", ROOM, -3),
    ("Game/sfx/cross.ogg", "cross", ROOM, -3),
    ("Game/sfx/hammer.ogg", "hammer", ROOM, -3),
    ("Game/sfx/shuffle.ogg", "shuffle", ROOM, -3),
    ("Game/sfx/charged.ogg", "charged", ROOM, -4),
    ("Game/sfx/monster_attack.ogg", "monster_attack", ROOM, -3),
    ("Game/sfx/shield.ogg", "shield", ROOM, -4),
    ("Game/sfx/tile_land.ogg", "tile_land", SMALL, -4),
    ("Game/sfx/go.ogg", "go", HALL, -3),
    ("Game/sfx/monster_defeat.ogg", "monster_defeat", HALL, -2),
    ("Game/sfx/crack.ogg", "crack", SMALL, -3),
    ("Game/sfx/match.ogg", "match", ROOM, -4),
    ("Game/sfx/buy.ogg", "buy", ROOM, -3),
    ("Game/sfx/lose_moves.ogg", "lose_moves", ROOM, -3),
    ("Game/sfx/win.ogg", "win", HALL, -3),
    ("Game/sfx/lose_time.ogg", "lose_time", HALL, -3),
    ("Game/sfx/coin.ogg", "coin", SMALL, -4),
]
