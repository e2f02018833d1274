"""The voices of the characters: one recipe per speaker name of the dialog source, and the
narrator of the story cutscenes. tools/bake/voices.py speaks every line with them.

synth, voice  "festival" with cmu_us_slt_arctic_hts (a woman), kal_diphone or ked_diphone
              (men); or "espeak-ng" with an espeak-ng voice name (the gods' and the
              sorcerer's otherworldly voices), optionally its own espeak_pitch (0..99) and
              espeak_wpm (words per minute)
pitch         cents up (+) or down (-), the formant left where it is
tempo         speed of speaking, 1 = as synthesized, pitch unchanged
formant       factor on the formants: below 1 a larger, darker throat, above 1 a smaller one
color         sox effects that give the voice a character of its own (may be absent)
eq            sox effects for its tone
room          None for a dry voice, else the reverb: reverberance, damping (of the highs),
              size, predelay (ms), wet (dB) and tail (seconds of ringing kept after the
              last word)

Keep every voice clear: the bake refuses pitch beyond +-800 cents, tempo outside
0.75..1.3 and formant outside 0.8..1.2.
"""

# Rooms, from the smallest to the largest.
CHAMBER = dict(reverberance=25, damping=60, size=30, predelay=5, wet=-10, tail=0.25)
WORKSHOP = dict(reverberance=30, damping=70, size=40, predelay=8, wet=-9, tail=0.3)
OPEN_AIR = dict(reverberance=12, damping=80, size=50, predelay=20, wet=-10, tail=0.2)
COURTYARD = dict(reverberance=40, damping=40, size=60, predelay=15, wet=-9, tail=0.45)
THRONE_ROOM = dict(reverberance=45, damping=55, size=75, predelay=20, wet=-8, tail=0.55)
TEMPLE = dict(reverberance=60, damping=25, size=90, predelay=35, wet=-7, tail=0.7)
GREAT_HALL = dict(reverberance=70, damping=45, size=100, predelay=45, wet=-5, tail=0.9)
SEA_CAVE = dict(reverberance=65, damping=70, size=100, predelay=30, wet=-6, tail=0.8)

# Warmth: more chest, softer highs. Presence: the consonants forward. Bright: air on top.
WARM = "equalizer 220 1.2q +3 treble -2 6000"
PRESENCE = "equalizer 2800 1.5q +3"
BRIGHT = "treble +3 5000"

VOICES = {
    # King of the gods: the deepest, slowest voice, in a hall that rings.
    "Zeus": dict(synth="espeak-ng", voice="en-gb-x-rp", espeak_pitch=22, espeak_wpm=150,
                 pitch=-300, tempo=0.86, formant=0.88,
                 eq="bass +4 120 " + PRESENCE, room=GREAT_HALL),
    # God of the sea: deep and wide, a slow swell of chorus like water moving.
    "Poseidon": dict(synth="festival", voice="ked_diphone",
                     pitch=-380, tempo=0.9, formant=0.9,
                     color="chorus 0.7 0.8 55 0.35 0.3 2 -s",
                     eq="bass +3 150 treble -3 5000", room=SEA_CAVE),
    # The sorcerer: dry, thin and nasal, close to the ear, unhurried.
    "Tarquinius": dict(synth="espeak-ng", voice="en-gb-x-rp+m4", espeak_wpm=160,
                       pitch=250, tempo=0.92, formant=1.1,
                       eq="highpass 220 equalizer 1400 2q +4 " + PRESENCE, room=None),
    # The warlord from the east: heavy, commanding, pressed forward.
    "Xerxes": dict(synth="festival", voice="kal_diphone",
                   pitch=-250, tempo=0.93, formant=0.91,
                   color="compand 0.02,0.2 -60,-60,-30,-22,0,-10 0 -90 0.05",
                   eq="bass +3 140 " + PRESENCE, room=THRONE_ROOM),
    # Queen of the city: warm, clear and measured.
    "QueenAmara": dict(synth="festival", voice="cmu_us_slt_arctic_hts",
                       pitch=-260, tempo=0.93, formant=0.95,
                       eq=WARM, room=THRONE_ROOM),
    # The queen from the south: a little higher and quicker, a sunny open court.
    "QueenEgypt": dict(synth="festival", voice="cmu_us_slt_arctic_hts",
                       pitch=30, tempo=0.97, formant=0.97,
                       eq="equalizer 300 1q +2 " + PRESENCE, room=COURTYARD),
    # The young priestess: the highest and quickest, bright, in a small shrine.
    "Angelique": dict(synth="festival", voice="cmu_us_slt_arctic_hts",
                      pitch=260, tempo=1.06, formant=1.07,
                      eq=BRIGHT, room=CHAMBER),
    # Goddess of wisdom: calm and cool, a breathy voice in a stone temple.
    "Atena": dict(synth="espeak-ng", voice="en-gb-x-rp+f2", espeak_wpm=150,
                  pitch=-250, tempo=0.9, formant=1.0,
                  eq="equalizer 250 1q -3 treble +2 4500", room=TEMPLE),
    # The old master builder: slow, a little quaver, in his workshop.
    "Angelo": dict(synth="festival", voice="kal_diphone",
                   pitch=60, tempo=0.84, formant=0.96,
                   color="tremolo 5.5 12", eq="highpass 120 " + PRESENCE, room=WORKSHOP),
    # The old king: low, warm and unhurried.
    "King": dict(synth="festival", voice="ked_diphone",
                 pitch=-150, tempo=0.88, formant=0.95,
                 color="tremolo 4.5 7", eq=WARM, room=THRONE_ROOM),
    # The general: low and firm, out on the field.
    "Leonidas": dict(synth="festival", voice="ked_diphone",
                     pitch=-120, tempo=1.0, formant=0.93,
                     eq="bass +2 150 " + PRESENCE, room=OPEN_AIR),
    # The admiral: firm, higher than the general, a sailor's brisk pace.
    "Themistocles": dict(synth="festival", voice="kal_diphone",
                         pitch=200, tempo=1.03, formant=1.0,
                         eq="equalizer 1800 1q +2", room=OPEN_AIR),
    # The young hero: high for a man, quick and bright.
    "Aleksander": dict(synth="festival", voice="kal_diphone",
                       pitch=420, tempo=1.06, formant=1.08,
                       eq=BRIGHT, room=COURTYARD),
    # The story teller of the cutscenes: a low, unhurried woman's voice, larger in the
    # throat than any queen's, slower than anyone in the dialogs, and close and nearly dry,
    # as if told by the hearth. Warm below, soft on top, so it never crowds the music.
    "Narrator": dict(synth="festival", voice="cmu_us_slt_arctic_hts",
                     pitch=-450, tempo=0.86, formant=0.82,
                     eq="bass +3 180 equalizer 350 1q +2 treble -3 5500",
                     room=dict(reverberance=18, damping=75, size=25, predelay=4, wet=-10,
                               tail=0.3)),
}
