"""A small additive synthesizer for the sound effects: tones, noise, envelopes and
filters on numpy arrays of samples at 44.1 kHz (floats, about -1..1)."""

import wave

import numpy as np

RATE = 44100


def n_of(dur):
    return max(1, int(round(dur * RATE)))


def tsec(dur):
    return np.arange(n_of(dur)) / RATE


def tone(freq, dur, wave_="sine", freq_end=None, curve="exp", vibrato=0.0, vib_rate=5.0,
         phase=0.0):
    """A tone whose pitch glides from freq to freq_end (exponentially or linearly)."""
    t = tsec(dur)
    if freq_end is None:
        f = np.full_like(t, float(freq))
    elif curve == "exp":
        f = freq * (freq_end / freq) ** (t / max(dur, 1e-9))
    else:
        f = freq + (freq_end - freq) * t / max(dur, 1e-9)
    if vibrato:
        f = f * (1.0 + vibrato * np.sin(2 * np.pi * vib_rate * t))
    ph = 2 * np.pi * np.cumsum(f) / RATE + phase
    if wave_ == "sine":
        return np.sin(ph)
    if wave_ == "tri":
        return 2 / np.pi * np.arcsin(np.sin(ph))
    if wave_ == "saw":
        # Band-limited enough for effects: a sum of the first harmonics.
        out = np.zeros_like(t)
        for k in range(1, 16):
            mask = (f * k) < RATE / 2.2
            out += mask * np.sin(k * ph) / k
        return out * 0.6
    if wave_ == "square":
        out = np.zeros_like(t)
        for k in range(1, 16, 2):
            mask = (f * k) < RATE / 2.2
            out += mask * np.sin(k * ph) / k
        return out * 0.8
    raise ValueError(wave_)


def noise(dur, color="white", seed=1):
    rng = np.random.default_rng(seed)
    x = rng.standard_normal(n_of(dur))
    if color == "white":
        return x * 0.3
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    f[0] = f[1] if len(f) > 1 else 1
    spectrum /= np.sqrt(f) if color == "pink" else f / 20.0
    y = np.fft.irfft(spectrum, len(x))
    return y / (np.max(np.abs(y)) + 1e-12) * 0.5


def env_exp(dur, decay, attack=0.002):
    """Fast attack, then exponential decay with time constant `decay` seconds."""
    t = tsec(dur)
    e = np.exp(-t / decay)
    if attack > 0:
        e *= np.clip(t / attack, 0, 1)
    return e


def env_adsr(dur, a, d, s, r):
    t = tsec(dur)
    e = np.ones_like(t) * s
    e[t < a] = t[t < a] / a
    m = (t >= a) & (t < a + d)
    e[m] = 1 - (1 - s) * (t[m] - a) / d
    rel = t > dur - r
    e[rel] *= np.clip((dur - t[rel]) / r, 0, 1)
    return e


def shape(x, env):
    n = min(len(x), len(env))
    return x[:n] * env[:n]


def _filter(x, lo, hi, order=2):
    spectrum = np.fft.rfft(np.concatenate([x, np.zeros(2048)]))
    f = np.fft.rfftfreq(len(x) + 2048, 1 / RATE)
    h = np.ones_like(f)
    if lo:
        h *= 1 / np.sqrt(1 + (lo / np.maximum(f, 1e-3)) ** (2 * order))
    if hi:
        h *= 1 / np.sqrt(1 + (f / hi) ** (2 * order))
    return np.fft.irfft(spectrum * h, len(x) + 2048)[: len(x)]


def lowpass(x, fc, order=2):
    return _filter(x, None, fc, order)


def highpass(x, fc, order=2):
    return _filter(x, fc, None, order)


def bandpass(x, lo, hi, order=2):
    return _filter(x, lo, hi, order)


def sweep_filter(x, f_start, f_end, q=4.0, steps=48):
    """A band-pass whose centre glides from f_start to f_end (done in short blocks)."""
    out = np.zeros_like(x)
    n = len(x)
    block = max(1, n // steps)
    win = np.hanning(2 * block)
    for i in range(0, n, block):
        a = max(0, i - block // 2)
        seg = x[a : a + 2 * block]
        if len(seg) < 8:
            continue
        frac = i / max(1, n - 1)
        fc = f_start * (f_end / f_start) ** frac
        y = bandpass(seg, fc / (1 + 1 / q), fc * (1 + 1 / q))
        w = win[: len(y)] if len(y) == len(win) else np.hanning(len(y))
        out[a : a + len(y)] += y * w
    return out


def partials(freq, dur, ratios, decays, amps=None, seed=0):
    """Inharmonic partials, each with its own exponential decay (bells, metal, glass)."""
    out = np.zeros(n_of(dur))
    rng = np.random.default_rng(seed)
    for i, (r, d) in enumerate(zip(ratios, decays)):
        a = 1.0 if amps is None else amps[i]
        out += a * shape(tone(freq * r, dur, phase=rng.uniform(0, 6.28)), env_exp(dur, d))
    return out


def bell(freq, dur=1.5, bright=1.0, seed=0):
    ratios = [0.5, 1.0, 1.19, 1.56, 2.0, 2.51, 2.66, 3.01, 4.1]
    decays = [dur * 0.6, dur * 0.45, dur * 0.3, dur * 0.25, dur * 0.2, dur * 0.12,
              dur * 0.1, dur * 0.08, dur * 0.05]
    amps = [0.35, 1.0, 0.6, 0.5 * bright, 0.45 * bright, 0.3 * bright, 0.25 * bright,
            0.2 * bright, 0.15 * bright]
    return partials(freq, dur, ratios, decays, amps, seed)


def pluck(freq, dur=0.8, bright=0.6):
    out = np.zeros(n_of(dur))
    for k in range(1, 12):
        if freq * k > RATE / 2.2:
            break
        out += (bright ** (k - 1)) * shape(tone(freq * k, dur), env_exp(dur, dur * 0.5 / k))
    return out


def brass(freq, dur, bright=0.8):
    """A soft brass-like note: harmonics that open up during the attack."""
    t = tsec(dur)
    out = np.zeros_like(t)
    for k in range(1, 10):
        if freq * k > RATE / 2.2:
            break
        open_ = np.clip(t / (0.03 + 0.012 * k), 0, 1)
        out += (bright ** (k - 1)) * open_ * np.sin(2 * np.pi * freq * k * t
                                                     + 0.004 * np.sin(2 * np.pi * 5.5 * t) * k)
    return out * env_adsr(dur, 0.02, 0.15, 0.75, min(0.25, dur * 0.4)) * 0.5


def at(x, offset, total):
    """x placed at offset seconds in a buffer of `total` seconds."""
    out = np.zeros(n_of(total))
    i = n_of(offset) if offset > 0 else 0
    n = min(len(x), len(out) - i)
    if n > 0:
        out[i : i + n] += x[:n]
    return out


def mix(total, *parts):
    """parts: (signal, offset seconds, gain)."""
    out = np.zeros(n_of(total))
    for x, off, g in parts:
        out += g * at(x, off, total)
    return out


def write_wav(path, x):
    peak = np.max(np.abs(x)) if len(x) else 0
    if peak > 0:
        x = x / peak * 0.7
    data = (np.clip(x, -1, 1) * 32767).astype("<i2").tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
