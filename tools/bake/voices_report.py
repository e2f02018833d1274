#!/usr/bin/env python3
"""Measures the baked voices: loudness (gated RMS over the speech, the measure the bake
matches), peak, length and median pitch of every Game/sfx/Chats file of the dialog
source, and prints a table per speaker with the target and the spread over all lines.

Usage: voices_report.py [--root DIR] [--lines] [--bake-log FILE]
  --lines     one row per line as well
  --bake-log  a bake.py output to take the per-job times of the voice jobs from
"""

import argparse
import os
import re
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import voices  # noqa: E402


def median_pitch(samples, rate):
    """Median fundamental of the voiced 40 ms frames (normalised autocorrelation,
    60..400 Hz), or 0 when nothing is voiced. A rough guide: reverb and creaky voices
    still give it an octave error now and then, which the median mostly outvotes."""
    step = 4  # the voices carry little above 8 kHz: a quarter of the rate is plenty here
    kernel = np.ones(step) / step
    x = np.convolve(samples, kernel, "same")[::step]
    sr = rate / step
    n = int(0.04 * sr)
    hop = int(0.01 * sr)
    lo, hi = int(sr / 400), int(sr / 60)
    loud = 10.0 ** (voices.ABSOLUTE_GATE_DB / 10.0)
    pitches = []
    for start in range(0, len(x) - n, hop):
        frame = x[start:start + n] - np.mean(x[start:start + n])
        energy = float(np.dot(frame, frame))
        if energy / n < loud:
            continue
        spectrum = np.fft.rfft(frame, 2 * n)
        ac = np.fft.irfft(spectrum * np.conj(spectrum))[:n]
        ac /= ac[0]
        seg = ac[lo:hi]
        best = float(np.max(seg))
        # The first peak nearly as high as the highest: a lag twice the period scores about
        # as well as the period itself, and taking it would report an octave too low.
        peaks = np.nonzero((seg[1:-1] >= seg[:-2]) & (seg[1:-1] >= seg[2:]) &
                           (seg[1:-1] >= 0.9 * best))[0]
        lag = lo + 1 + int(peaks[0]) if peaks.size else lo + int(np.argmax(seg))
        if ac[lag] > 0.5:
            # Parabolic interpolation around the peak for a finer lag.
            a, b, c = ac[lag - 1], ac[lag], ac[min(lag + 1, n - 1)]
            d = 0.5 * (a - c) / (a - 2 * b + c) if (a - 2 * b + c) != 0 else 0.0
            pitches.append(sr / (lag + d))
    return float(np.median(pitches)) if pitches else 0.0


def measure(path, tmp):
    samples, rate = voices.decode_ogg(path, tmp)
    return {
        "loud": voices.gated_rms_db(samples, rate),
        "peak": voices.to_db(float(np.max(np.abs(samples))) if len(samples) else 0.0),
        "length": len(samples) / rate,
        "pitch": median_pitch(samples, rate),
        "rate": rate,
    }


def job_times(log_path):
    """(files, seconds) per job from a bake.py output ("bake: voice/007 (10 files, 9.1 s)")."""
    times = {}
    total = None
    with open(log_path) as f:
        for line in f:
            m = re.match(r"bake: (\S+) \((\d+) files, ([\d.]+) s\)", line)
            if m:
                times[m.group(1)] = (int(m.group(2)), float(m.group(3)))
            m = re.match(r"bake: (\d+) jobs in ([\d.]+) s", line)
            if m:
                total = float(m.group(2))
    return times, total


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(HERE)))
    ap.add_argument("--lines", action="store_true")
    ap.add_argument("--bake-log")
    args = ap.parse_args()
    root = os.path.abspath(args.root)

    lines = voices.read_source(root)
    # Speakers are grouped under their recipe's name, as the bake finds them (any case).
    names = {n.upper(): n for n in voices.load_recipes(root)}
    lines = [(number, names.get(speaker.upper(), speaker), text) for number, speaker, text in lines]
    if not lines:
        print(f"no speeches: {voices.SOURCE} is missing or has none")
        return 1
    rows = []
    missing = []
    with tempfile.TemporaryDirectory() as tmp:
        for number, speaker, _ in lines:
            path = os.path.join(root, voices.OUT_DIR, voices.voice_name(number))
            if not os.path.exists(path):
                missing.append(path)
                continue
            m = measure(path, tmp)
            m.update(number=number, speaker=speaker)
            rows.append(m)
    if args.lines:
        print(f"{'line':>5} {'speaker':<13} {'dBFS':>7} {'peak':>6} {'sec':>6} {'Hz':>5}")
        for r in rows:
            print(f"{r['number']:>5} {r['speaker']:<13} {r['loud']:>7.2f} {r['peak']:>6.1f} "
                  f"{r['length']:>6.2f} {r['pitch']:>5.0f}")
        print()

    print(f"target {voices.TARGET_DB:.1f} dBFS gated RMS, peak ceiling {voices.CEILING_DB:.1f} dBFS")
    print(f"{'speaker':<13} {'lines':>5} {'mean':>7} {'min':>7} {'max':>7} {'peak':>6} "
          f"{'sec/line':>8} {'Hz':>5}")
    speakers = sorted({r["speaker"] for r in rows})
    for s in speakers:
        sel = [r for r in rows if r["speaker"] == s]
        loud = [r["loud"] for r in sel]
        # The mean loudness of a speaker is the level of its mean energy.
        mean = 10 * np.log10(np.mean([10 ** (v / 10) for v in loud]))
        print(f"{s:<13} {len(sel):>5} {mean:>7.2f} {min(loud):>7.2f} {max(loud):>7.2f} "
              f"{max(r['peak'] for r in sel):>6.1f} {np.mean([r['length'] for r in sel]):>8.2f} "
              f"{np.median([r['pitch'] for r in sel]):>5.0f}")
    if rows:
        loud = [r["loud"] for r in rows]
        dev = [v - voices.TARGET_DB for v in loud]
        print(f"all {len(rows)} lines: {min(loud):.2f} .. {max(loud):.2f} dBFS, "
              f"spread {min(dev):+.2f} .. {max(dev):+.2f} dB around the target, "
              f"highest peak {max(r['peak'] for r in rows):.1f} dBFS, "
              f"{sum(r['length'] for r in rows):.0f} s of speech")
        rates = sorted({r["rate"] for r in rows})
        print(f"sample rates: {rates}")
    if args.bake_log:
        times, total = job_times(args.bake_log)
        vt = [ft for name, ft in times.items() if name.startswith("voice/")]
        if vt:
            secs = sum(t for _, t in vt)
            files = sum(n for n, _ in vt)
            print(f"bake: {len(vt)} voice jobs, {files} lines, {secs:.1f} s of job time "
                  f"({secs / max(files, 1):.2f} s per line)")
            if total:
                alljobs = sum(t for _, t in times.values())
                print(f"bake: all jobs {alljobs:.1f} s of job time, voices "
                      f"{100 * secs / alljobs:.0f} %; wall time {total:.1f} s")
    if missing:
        print(f"{len(missing)} voice files missing, first {missing[0]}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
