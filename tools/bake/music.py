"""Music bake: the composition code writes MIDI, fluidsynth plays it through the General
MIDI soundfont, and the rendering is folded into a seamless loop and encoded."""

import os
import tempfile

import audio
import jobs
import midi

SOUNDFONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"]


def soundfont():
    for p in SOUNDFONTS:
        if os.path.exists(p):
            return p
    raise RuntimeError("no General MIDI soundfont (install fluid-soundfont-gm)")


def bake_track(ctx, params):
    mod = jobs.load_module(ctx.src("content/music/tracks.py"))
    tracks, bpm, loop_beats = mod.compose(params)
    ppq = mod.PPQ
    loop_seconds = loop_beats * 60.0 / bpm
    # Something to keep the player running past the loop end, so the reverb tail and the
    # last releases are rendered too (they are folded onto the start).
    tail = midi.Track(channel=15, program=0, volume=0)
    tail.events.append((int((loop_beats + 8 * bpm / 60.0) * ppq), 0, bytes([0xB0 | 15, 7, 0])))
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "song.mid")
        midi.write(mid, tracks + [tail], bpm, ppq)
        wav = os.path.join(tmp, "full.wav")
        audio.run(["fluidsynth", "-ni", "-q", "-F", wav, "-r", str(audio.RATE), "-g",
                   str(params.get("gain", 0.5)), "-o", "synth.reverb.room-size=0.6",
                   soundfont(), mid])
        looped = os.path.join(tmp, "loop.wav")
        audio.make_loop(wav, looped, int(round(loop_seconds * audio.RATE)), tmp)
        audio.encode_ogg(looped, ctx.out(params["out"]), quality=3)
