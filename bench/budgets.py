#!/usr/bin/env python3
"""The game's budgets in one run, printed as one table with the goal beside each figure.

  time to the first window    median of N starts of the game (--windowed --frames 1) to
                              its first presented frame, from the game's start-up profile
  peak memory, first stage    the peak resident memory (VmHWM) of the whole game autoplayed
                              from the main menu through the first stage (bench_campaign)
  busiest level frame         milliseconds per frame of bench_level_frame's busiest scene
  headless campaign           frames per second of the autoplayed game, headless

Everything that needs a display runs under its own virtual one (xvfb-run), one program at a
time, so that no other window takes the focus (which pauses the game). Needs a build with
the benchmarks (-DAVALORN_BENCH=ON) and the baked content in Game/.

  python3 bench/budgets.py [--build DIR] [--starts N] [--draw-every K]
                           [--headless-frames N] [--skip NAME,...]
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = "1366x768x24"

# name, what, goal text, whether a smaller figure is better, the goal as a number
GOALS = {
    "startup": ("time to the first window (median)", "<= 250 ms", True, 250.0),
    "memory": ("peak memory, autoplayed first stage", "<= 150 MB", True, 150.0),
    "frame": ("busiest level frame", "<= 8 ms", True, 8.0),
    "headless": ("headless campaign", ">= 600 frames/s", False, 600.0),
}


def run(cmd, **kw):
    return subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True, **kw)


def startup(build, starts, user):
    """Median milliseconds from the process start to the first presented frame."""
    game = os.path.join(build, "avalorn")
    times = []
    for i in range(starts + 1):
        env = dict(os.environ)
        # The game counts from this moment (the monotonic clock, as Python's).
        env["AVALORN_STARTUP_PROFILE"] = str(time.monotonic_ns())
        p = subprocess.run([game, "--windowed", "--frames", "1", "--user-dir", user],
                           cwd=ROOT, env=env, capture_output=True, text=True)
        m = re.search(r"^first frame: ([\d.]+) ms", p.stderr, re.M)
        if not m:
            raise RuntimeError("no start-up profile from the game:\n" + p.stderr[-2000:])
        if i > 0:  # the first start only warms the file cache
            times.append(float(m.group(1)))
    profile = p.stderr[p.stderr.find("Start-up profile"):]
    return statistics.median(times), f"{starts} starts, min {min(times):.0f} ms", profile


def memory(build, draw_every, user):
    """The peak resident memory through the first stage, in MB."""
    prog = os.path.join(build, "bench", "bench_campaign")
    p = run([prog, "--until-stage", "2", "--draw-every", str(draw_every), "--user-dir", user])
    m = re.search(r"^peak_rss_mb ([\d.]+) frames (\d+) stage (\d+)", p.stdout, re.M)
    if p.returncode != 0 or not m:
        raise RuntimeError("bench_campaign failed:\n" + (p.stdout + p.stderr)[-2000:])
    if int(m.group(3)) < 2:
        raise RuntimeError(f"the first stage was not finished in {m.group(2)} frames")
    return float(m.group(1)), f"{m.group(2)} frames, drawn every {draw_every}"


def frame(build):
    """Milliseconds per frame of the busiest level frame (all effects on)."""
    prog = os.path.join(build, "bench", "bench_level_frame")
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        # The results go to a file of their own: the game writes its log to the output too.
        p = run([prog, "--benchmark_filter=BM_LevelFrame/0/", "--benchmark_out=" + out.name,
                 "--benchmark_out_format=json"])
        try:
            b = json.load(out)["benchmarks"][0]
            return float(b["ms_per_frame"]), f"{b['draw_calls']:.0f} draw calls"
        except (ValueError, KeyError, IndexError):
            raise RuntimeError("bench_level_frame failed:\n" + (p.stdout + p.stderr)[-2000:])


def headless(build, frames, user):
    """Frames per second of the autoplayed game, headless, from the main menu."""
    game = os.path.join(build, "avalorn")
    t0 = time.monotonic()
    p = run([game, "--headless", "--autoplay", "--seed", "1", "--frames", str(frames),
             "--user-dir", user])
    secs = time.monotonic() - t0
    if p.returncode != 0:
        raise RuntimeError("the headless game failed:\n" + p.stderr[-2000:])
    levels = p.stdout.count("AUTOPLAY stage")
    return frames / secs, f"{frames} frames in {secs:.1f} s, {levels} levels"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--starts", type=int, default=11)
    ap.add_argument("--draw-every", type=int, default=8)
    ap.add_argument("--headless-frames", type=int, default=60000)
    ap.add_argument("--skip", default="", help="comma-separated: startup,memory,frame,headless")
    args = ap.parse_args()
    build = os.path.abspath(args.build)

    # Under a virtual display of our own, once.
    if not os.environ.get("AVALORN_BUDGETS_DISPLAY"):
        if not shutil.which("xvfb-run"):
            sys.exit("budgets: xvfb-run is needed (apt-get install xvfb)")
        env = dict(os.environ, AVALORN_BUDGETS_DISPLAY="1")
        cmd = ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN}", sys.executable] + sys.argv
        sys.exit(subprocess.run(cmd, env=env).returncode)

    skip = set(filter(None, args.skip.split(",")))
    rows, failed = [], False
    with tempfile.TemporaryDirectory(prefix="avalorn-budgets-") as tmp:
        steps = [
            ("startup", lambda: startup(build, args.starts, os.path.join(tmp, "start"))),
            ("memory", lambda: memory(build, args.draw_every, os.path.join(tmp, "memory"))),
            ("frame", lambda: frame(build)),
            ("headless", lambda: headless(build, args.headless_frames, os.path.join(tmp, "hl"))),
        ]
        for name, step in steps:
            if name in skip:
                continue
            print(f"budgets: measuring the {GOALS[name][0]}...", file=sys.stderr, flush=True)
            try:
                value, note, *extra = step()
            except RuntimeError as e:
                print(f"budgets: {e}", file=sys.stderr)
                rows.append((name, None, str(e).splitlines()[0]))
                failed = True
                continue
            if extra:
                print(extra[0], file=sys.stderr)
            rows.append((name, value, note))

    units = {"startup": "ms", "memory": "MB", "frame": "ms", "headless": "frames/s"}
    print(f"{'measure':38s} {'figure':>16s}  {'goal':16s} {'':4s} notes")
    for name, value, note in rows:
        what, goal, smaller, limit = GOALS[name]
        if value is None:
            figure, verdict = "-", "FAIL"
        else:
            figure = f"{value:.1f} {units[name]}" if value < 1000 else f"{value:.0f} {units[name]}"
            met = value <= limit if smaller else value >= limit
            verdict = "ok" if met else "over" if smaller else "under"
        print(f"{what:38s} {figure:>16s}  {goal:16s} {verdict:4s} {note}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
