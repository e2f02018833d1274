"""Sound baking: sox recipes to Ogg Vorbis, and the loop tools the music uses."""

import os
import subprocess
import tempfile

RATE = 44100
# A fixed stream serial keeps the Ogg files byte-identical from bake to bake.
SERIAL = 20231


def run(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        raise RuntimeError("command failed: " + " ".join(cmd) + "\n" + r.stderr)
    return r


def sox(*args):
    # -R: sox's noise and dither take the same random numbers on every run.
    return run(["sox", "-R", "-V1"] + [str(a) for a in args])


def encode_ogg(wav, ogg, quality=4):
    tmp = ogg + ".tmp"
    run(["oggenc", "-Q", "-q", str(quality), "--serial", str(SERIAL), "-o", tmp, wav])
    os.replace(tmp, ogg)


def bake_effect(ctx, out, func, post, peak):
    """Makes one effect: the recipe function of content/sounds/effects.py draws the
    samples, sox adds the room (`post` effects), sets the peak level and the edge fades."""
    import jobs
    import synth
    mod = jobs.load_module(ctx.src("content/sounds/effects.py"))
    samples = getattr(mod, func)(synth)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        synth.write_wav(raw, samples)
        final = os.path.join(tmp, "final.wav")
        # Short fades at both ends: an effect never starts or stops with a click.
        # A room (reverb) rings on: pad the end so its tail is not cut off.
        tail = 0.35 if "reverb" in post else 0.0
        total = len(samples) / synth.RATE + tail
        fx = (["pad", "0", f"{tail:.3f}"] if tail else []) + post.split()
        sox(raw, "-b", "16", final, *fx, "gain", "-n", peak,
            "fade", "t", "0.002", f"{total:.4f}", "0.03")
        encode_ogg(final, ctx.out(out))


def make_loop(full_wav, out_wav, loop_samples, tmp):
    """Folds what rings on past the loop end (reverb, releases) back onto the start, so
    the track joins itself without a click when it loops."""
    head = os.path.join(tmp, "head.wav")
    tail = os.path.join(tmp, "tail.wav")
    sox(full_wav, head, "trim", "0s", f"{loop_samples}s")
    sox(full_wav, tail, "trim", f"{loop_samples}s")
    mixed = os.path.join(tmp, "mixed.wav")
    sox("-m", "-v", "1", head, "-v", "1", tail, mixed)
    # The mix is as long as the head (the tail is shorter); trim again to be exact.
    sox(mixed, "-b", "16", out_wav, "trim", "0s", f"{loop_samples}s", "gain", "-n", "-1.5")
