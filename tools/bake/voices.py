"""Character voices: every speech line of the dialog source spoken by its speaker's voice,
and every narration line of the story cutscenes spoken by the narrator.

One line goes: the text into a temporary file, a speech synthesizer (festival or espeak-ng)
reads it; sox gives the voice its pitch, tempo, formant, colour and room;
then every line is brought to one loudness (gated RMS over the speech) under one peak
ceiling, faded at both ends, and encoded to Ogg Vorbis at 44.1 kHz mono. The recipes of
the voices are in content/voices/voices.py, one per speaker name.
"""

import math
import os
import re
import tempfile
import wave

import numpy as np

import audio

SOURCE = "Game/Local/en/txt/DialogsInput.txt"
RECIPES = "content/voices/voices.py"
OUT_DIR = "Game/sfx/Chats"

# The cutscenes' narration: line n of a story's text file is the narration of its scene n,
# spoken into "<story>-<n>.ogg" of STORY_DIR, where the story screen looks for it.
STORY_SOURCES = (("Intro", "Game/Local/en/txt/Intro.txt"),
                 ("Outro", "Game/Local/en/txt/Outro.txt"))
STORY_DIR = "Game/sfx/Story"
NARRATOR = "Narrator"

# Every line lands on this loudness, so that no speaker shouts over another.
TARGET_DB = -19.0
# Peaks above this are limited (a short look-ahead limiter, never clipping).
CEILING_DB = -1.5
# Gated RMS: 50 ms blocks; blocks below the absolute gate (silence, breath) and those more
# than RELATIVE_GATE below the mean of the rest (reverb tails, consonant gaps) do not count.
BLOCK_SEC = 0.05
ABSOLUTE_GATE_DB = -50.0
RELATIVE_GATE_DB = -15.0

FADE_IN_SEC = 0.01
FADE_OUT_SEC = 0.06

SYNTHS = ("festival", "espeak-ng")
FESTIVAL_VOICES = ("cmu_us_slt_arctic_hts", "kal_diphone", "ked_diphone")
RECIPE_KEYS = {"synth", "voice", "pitch", "tempo", "formant", "eq", "room"}
OPTIONAL_KEYS = {"espeak_pitch", "espeak_wpm", "color"}


# --- reading the dialog source ------------------------------------------------------

def tokenize(line):
    """Splits one source line the way the dialog converter does: outside double quotes a
    space ends the current token even when it is empty (two spaces give an empty token);
    "#" and "=" end the current token the same way and are tokens of their own; quotes
    open and close a run in which spaces belong to the token and are themselves dropped;
    what is left at the end is a last token only when it is not empty."""
    tokens = []
    cur = []
    quoted = False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        elif quoted:
            cur.append(ch)
        elif ch == " ":
            tokens.append("".join(cur))
            cur = []
        elif ch in "#=":
            tokens.append("".join(cur))
            tokens.append(ch)
            cur = []
        else:
            cur.append(ch)
    if cur:
        tokens.append("".join(cur))
    return tokens


def speech_lines(text):
    """(line number, speaker, text) of every speech of a dialog source, in order. Lines are
    numbered from 1 counting every line; a speech is a line whose second token is "#"."""
    out = []
    for number, line in enumerate(text.split("\n"), start=1):
        tokens = tokenize(line)
        if not tokens:
            continue
        head = tokens[0].strip()
        if not head or head.startswith("-"):
            continue
        if len(tokens) >= 2 and tokens[1] == "#":
            out.append((number, head, " ".join(tokens[2:]).strip()))
    return out


def voice_name(number):
    """The voice file of the speech on source line `number`: 7 -> 007.ogg, 123 -> 123.ogg."""
    return f"{number:03d}.ogg"


def check_recipe(speaker, recipe):
    """Raises ValueError when a recipe misses a field, has an unknown one or asks for
    something the bake cannot do; settings stay in the range where speech stays clear."""
    keys = set(recipe)
    missing = RECIPE_KEYS - keys
    unknown = keys - RECIPE_KEYS - OPTIONAL_KEYS
    if missing or unknown:
        raise ValueError(f"voice {speaker}: missing {sorted(missing)}, unknown {sorted(unknown)}")
    if recipe["synth"] not in SYNTHS:
        raise ValueError(f"voice {speaker}: synth must be one of {SYNTHS}")
    if recipe["synth"] == "festival" and recipe["voice"] not in FESTIVAL_VOICES:
        raise ValueError(f"voice {speaker}: festival voice must be one of {FESTIVAL_VOICES}")
    if recipe["synth"] == "espeak-ng" and not re.fullmatch(r"[A-Za-z0-9_+-]+", recipe["voice"]):
        raise ValueError(f"voice {speaker}: bad espeak-ng voice name {recipe['voice']!r}")
    if not -800 <= recipe["pitch"] <= 800:
        raise ValueError(f"voice {speaker}: pitch {recipe['pitch']} cents is beyond +-800")
    if not 0.75 <= recipe["tempo"] <= 1.3:
        raise ValueError(f"voice {speaker}: tempo {recipe['tempo']} is outside 0.75..1.3")
    if not 0.8 <= recipe["formant"] <= 1.2:
        raise ValueError(f"voice {speaker}: formant {recipe['formant']} is outside 0.8..1.2")


# --- sound helpers ------------------------------------------------------------------

def to_db(x):
    return 20.0 * math.log10(max(x, 1e-12))


def gated_rms_db(samples, rate):
    """Loudness of speech in dBFS: the RMS of the 50 ms blocks that hold speech (above the
    absolute gate, and no more than 15 dB under the mean of those). Silence gives -inf."""
    n = max(1, int(rate * BLOCK_SEC))
    blocks = len(samples) // n
    if blocks == 0:
        return float("-inf")
    energy = np.mean(samples[: blocks * n].reshape(blocks, n).astype(np.float64) ** 2, axis=1)
    loud = energy[energy > 10.0 ** (ABSOLUTE_GATE_DB / 10.0)]
    if loud.size == 0:
        return float("-inf")
    gate = np.mean(loud) * 10.0 ** (RELATIVE_GATE_DB / 10.0)
    speech = loud[loud > gate]
    return 10.0 * math.log10(float(np.mean(speech)))


def limit(samples, rate, ceiling):
    """A look-ahead peak limiter: the gain drops smoothly over about 5 ms ahead of every
    peak that would pass the ceiling and recovers over 80 ms, so nothing clips and the
    words keep their shape. It works on 1 ms hops: the gain of a hop is the lowest any
    sample within the look-ahead around it needs, so averaging neighbouring hops (the
    smoothing) never lets a sample pass the ceiling."""
    need = np.minimum(1.0, ceiling / np.maximum(np.abs(samples), 1e-12))
    if need.min() >= 1.0:
        return samples
    hop = max(1, int(0.001 * rate))
    radius = 5  # hops of look-ahead (and look-behind) around each hop
    hops = -(-len(samples) // hop)
    padded = np.concatenate([need, np.ones(hops * hop - len(need))])
    per_hop = padded.reshape(hops, hop).min(axis=1)
    around = np.concatenate([np.ones(radius), per_hop, np.ones(radius)])
    floor = np.lib.stride_tricks.sliding_window_view(around, 2 * radius + 1).min(axis=1)
    release = math.exp(-hop / (0.08 * rate))
    gain = np.empty_like(floor)
    g = 1.0
    for i, want in enumerate(floor):
        g = want if want < g else want + (g - want) * release
        gain[i] = g
    # A centred average over fewer hops than the look-ahead: every hop it takes in had the
    # sample's own need within its window, so the average stays at or under that need.
    width = radius
    kernel = np.ones(width) / width
    smooth = np.convolve(np.concatenate([np.ones(width), gain, np.ones(width)]), kernel, "same")
    smooth = smooth[width:width + hops]
    per_sample = np.repeat(np.minimum(smooth, 1.0), hop)[: len(samples)]
    return samples * per_sample


def read_f32(path):
    return np.fromfile(path, dtype="<f4").astype(np.float64)


def write_wav16(path, samples, rate):
    data = np.clip(np.round(samples * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def decode_ogg(path, tmp):
    """Samples (floats, mono) of an Ogg Vorbis file, at its own rate."""
    wav = os.path.join(tmp, "decoded.wav")
    audio.run(["oggdec", "-Q", "-o", wav, path])
    raw = os.path.join(tmp, "decoded.f32")
    audio.sox(wav, "-t", "f32", "-c", "1", raw)
    with wave.open(wav) as w:
        rate = w.getframerate()
    return read_f32(raw), rate


# --- the pipeline for one line ----------------------------------------------------------

# Festival spends most of a short line loading its voice, so one process speaks a whole
# batch of lines. Each line is spoken exactly as text2wave speaks a file: the utterances
# of the text are synthesized one after another and their waves joined into one RIFF file.
FESTIVAL_BATCH = """(load (path-append datadir "init.scm"))
(gc-status nil)
(voice_{voice})
(defvar batch_fp nil)
(defvar batch_samples 0)
(defvar batch_last nil)
(define (batch_save utt)
  (if (eq? batch_samples 0)
      (wave.save.header batch_fp (utt.wave utt) 'riff nil (list (list "numsamples" 0))))
  (set! batch_samples (+ batch_samples (get_param 'num_samples (wave.info (utt.wave utt)) 0)))
  (wave.save.data.fp (utt.wave utt) batch_fp 'riff nil)
  (set! batch_last utt))
(set! tts_hooks (list utt.synth batch_save))
(define (speak_file in out)
  (set! batch_fp (fopen out "wb"))
  (set! batch_samples 0)
  (tts_file in (tts_find_text_mode in auto-text-mode-alist))
  (fseek batch_fp 0 0)
  (wave.save.header batch_fp (utt.wave batch_last) 'riff nil (list (list "numsamples" batch_samples)))
  (fclose batch_fp))
"""


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def synthesize(recipe, texts, tmp):
    """Speaks each of `texts` into its own WAV file of `tmp`; returns their paths. The texts
    go through files and every argument is a list item, so no character of a line reaches
    a shell or the synthesizer's script."""
    txts, wavs = [], []
    for i, text in enumerate(texts):
        txts.append(os.path.join(tmp, f"line-{i}.txt"))
        wavs.append(os.path.join(tmp, f"raw-{i}.wav"))
        with open(txts[-1], "w", encoding="utf-8") as f:
            f.write(text + "\n")
    if recipe["synth"] == "festival":
        script = os.path.join(tmp, "speak.scm")
        with open(script, "w", encoding="utf-8") as f:
            f.write(FESTIVAL_BATCH.format(voice=recipe["voice"]))
            for txt, wav in zip(txts, wavs):
                f.write(f"(speak_file {scheme_string(txt)} {scheme_string(wav)})\n")
        audio.run(["festival", "--script", script])
        return wavs
    for txt, wav in zip(txts, wavs):
        cmd = ["espeak-ng", "-v", recipe["voice"], "-w", wav, "-f", txt]
        if "espeak_pitch" in recipe:
            cmd += ["-p", str(int(recipe["espeak_pitch"]))]
        if "espeak_wpm" in recipe:
            cmd += ["-s", str(int(recipe["espeak_wpm"]))]
        audio.run(cmd)
    return wavs


def shape_effects(recipe):
    """The sox effects that turn the synthesizer's voice into the character's: trimmed
    silence, formant (speed f, then the pitch put back), pitch, tempo, colour, EQ, room."""
    fx = ["remix", "-",
          # The synthesizers leave silence around the words; the game times the lips on
          # the file's length, so only the speech and its room stay.
          "silence", "1", "0.02", "-48d", "reverse", "silence", "1", "0.02", "-48d", "reverse",
          "highpass", "60", "rate", "-v", str(audio.RATE)]
    f = float(recipe["formant"])
    cents = float(recipe["pitch"])
    tempo = float(recipe["tempo"])
    if abs(f - 1.0) > 1e-6:
        # Speeding the tape up by f moves formants and pitch by f and shortens it by f;
        # pitch and tempo put back what the recipe does not want moved.
        fx += ["speed", f"{f:.4f}", "rate", "-v", str(audio.RATE)]
        cents -= 1200.0 * math.log2(f)
        tempo /= f
    if abs(cents) > 0.5:
        fx += ["pitch", f"{cents:.1f}"]
    if abs(tempo - 1.0) > 1e-4:
        fx += ["tempo", "-s", f"{tempo:.4f}"]
    fx += recipe.get("color", "").split()
    fx += recipe["eq"].split()
    room = recipe["room"]
    if room:
        # Pad the end so the room rings out instead of being cut with the last word.
        fx += ["pad", "0.03", f"{room['tail']:.2f}",
               "reverb", str(room["reverberance"]), str(room["damping"]), str(room["size"]),
               "100", str(room["predelay"]), str(room["wet"])]
    else:
        fx += ["pad", "0.03", "0.05"]
    fx += ["channels", "1"]
    return fx


def finish(samples, rate):
    """Loudness to the target, peaks under the ceiling, short fades at both ends."""
    ceiling = 10.0 ** (CEILING_DB / 20.0)
    # Fades first: they change which blocks of a short line count as speech.
    n_in = min(len(samples), int(FADE_IN_SEC * rate))
    n_out = min(len(samples), int(FADE_OUT_SEC * rate))
    samples = samples.copy()
    samples[:n_in] *= np.linspace(0.0, 1.0, n_in, endpoint=False)
    samples[len(samples) - n_out:] *= np.linspace(1.0, 0.0, n_out)
    level = gated_rms_db(samples, rate)
    if not math.isfinite(level):
        raise RuntimeError("the synthesizer made no sound")
    # The limiter takes some loudness off a line with strong peaks, more the louder it is
    # driven: find the gain that lands on the target after limiting (secant steps).
    gain, slope = TARGET_DB - level, 1.0
    best = None
    for step in range(8):
        out = limit(samples * 10.0 ** (gain / 20.0), rate, ceiling)
        miss = TARGET_DB - gated_rms_db(out, rate)
        if best is None or abs(miss) < abs(best[0]):
            best = (miss, out)
        if abs(miss) < 0.02:
            break
        if step > 0 and abs(gain - last_gain) > 1e-6:
            slope = min(1.0, max(0.2, (last_miss - miss) / (gain - last_gain)))
        last_gain, last_miss = gain, miss
        gain += miss / slope
    return best[1]


def make_voices(recipe, texts, out_wavs):
    """Each line as a 16-bit 44.1 kHz mono WAV file."""
    with tempfile.TemporaryDirectory() as tmp:
        raws = synthesize(recipe, texts, tmp)
        shaped = os.path.join(tmp, "shaped.f32")
        for raw, out_wav in zip(raws, out_wavs):
            audio.sox(raw, "-t", "f32", "-r", str(audio.RATE), "-c", "1", shaped,
                      *shape_effects(recipe))
            write_wav16(out_wav, finish(read_f32(shaped), audio.RATE), audio.RATE)


def bake_lines(ctx, speaker, lines, recipe, source=SOURCE):
    """The bake job of a batch of one speaker's speeches: `lines` holds (line number of
    `source`, text, voice file); `recipe` is None when the speaker has no voice."""
    number = lines[0][0]
    if recipe is None:
        raise RuntimeError(f"{source}:{number}: no voice for the speaker {speaker!r}; "
                           f"add a recipe to {RECIPES}")
    for number, text, _ in lines:
        if not text:
            raise RuntimeError(f"{source}:{number}: the speech of {speaker!r} has no text")
    recipe = dict(recipe)
    check_recipe(speaker, recipe)
    with tempfile.TemporaryDirectory() as tmp:
        wavs = [os.path.join(tmp, f"voice-{i}.wav") for i in range(len(lines))]
        make_voices(recipe, [text for _, text, _ in lines], wavs)
        for wav, (_, _, out) in zip(wavs, lines):
            audio.encode_ogg(wav, ctx.out(out))


def load_recipes(root):
    """VOICES of content/voices/voices.py (speaker name -> recipe)."""
    import jobs
    return jobs.load_module(os.path.join(root, RECIPES)).VOICES


def frozen(recipe):
    """A recipe as a nested tuple: stable to repr, so it can go into a job's params."""
    if isinstance(recipe, dict):
        return tuple(sorted((k, frozen(v)) for k, v in recipe.items()))
    return recipe


def thawed(recipe):
    if isinstance(recipe, tuple) and all(isinstance(kv, tuple) and len(kv) == 2 and isinstance(kv[0], str)
                                         for kv in recipe):
        return {k: thawed(v) for k, v in recipe}
    return recipe


def read_source(root):
    """The speeches of the dialog source, or [] while there is no source."""
    path = os.path.join(root, SOURCE)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return speech_lines(f.read())


def story_lines(root):
    """(source, line number, text, voice file) of every narration line of the cutscenes.
    An empty line is a scene without narration and gets no voice; a missing text file
    gives no lines (the linter reports it)."""
    out = []
    for story, source in STORY_SOURCES:
        path = os.path.join(root, source)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for number, text in enumerate(lines, start=1):
            text = text.strip()
            if text:
                out.append((source, number, text, f"{STORY_DIR}/{story}-{number}.ogg"))
    return out
