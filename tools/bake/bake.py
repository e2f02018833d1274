#!/usr/bin/env python3
"""Bakes the game's pictures, sounds, music and fonts into Game/ from content/.

Every bake step is a job with the source files it reads. A job runs again only when
the hash of its sources (and of the bake library itself) differs from the one stamped
in Game/.baked/, or when one of the files it wrote last time is gone. Jobs are
independent, so two of them run at a time.

Usage: bake.py [--root DIR] [--force] [--jobs N] [--list] [NAME_PREFIX ...]
"""

import argparse
import hashlib
import json
import os
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import jobs as jobdefs  # noqa: E402


def file_digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def library_digest(names):
    """Hash of the bake library modules a job runs (bake.py and jobs.py always)."""
    h = hashlib.sha256()
    for name in sorted(set(names) | {"bake.py", "jobs.py"}):
        h.update(name.encode())
        h.update(file_digest(os.path.join(HERE, name)).encode())
    return h.hexdigest()


def job_digest(job, root):
    h = hashlib.sha256()
    h.update(library_digest(job.libs).encode())
    h.update(job.name.encode())
    h.update(repr(job.params).encode())
    for src in job.sources:
        p = src if os.path.isabs(src) else os.path.join(root, src)
        h.update(src.encode())
        h.update(file_digest(p).encode() if os.path.exists(p) else b"missing")
    for dep in job.after:
        h.update(dep.encode())
    return h.hexdigest()


def stamp_path(root, name):
    return os.path.join(root, "Game", ".baked", name.replace("/", "_") + ".json")


def is_fresh(job, root, digest):
    try:
        with open(stamp_path(root, job.name)) as f:
            stamp = json.load(f)
    except (OSError, ValueError):
        return False
    if stamp.get("digest") != digest:
        return False
    return all(os.path.exists(os.path.join(root, o)) for o in stamp.get("outputs", []))


def remove_stale(root, name, outputs):
    """A job that no longer makes a file it made before takes that file away."""
    try:
        with open(stamp_path(root, name)) as f:
            old = json.load(f).get("outputs", [])
    except (OSError, ValueError):
        return
    for rel in set(old) - set(outputs):
        p = os.path.join(root, rel)
        if os.path.isfile(p):
            os.remove(p)
            d = os.path.dirname(p)
            while d.startswith(os.path.join(root, "Game")) and d != os.path.join(root, "Game"):
                if os.listdir(d):
                    break
                os.rmdir(d)
                d = os.path.dirname(d)


def run_job(job, root):
    """Runs in a worker process; returns (name, outputs, seconds, error)."""
    start = time.monotonic()
    try:
        ctx = jobdefs.Context(root)
        job.run(ctx)
        return job.name, sorted(ctx.outputs), time.monotonic() - start, None
    except Exception:  # reported by the parent, which fails the bake
        return job.name, [], time.monotonic() - start, traceback.format_exc()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(HERE)))
    ap.add_argument("--force", action="store_true")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--list", action="store_true")
    ap.add_argument("only", nargs="*")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    os.makedirs(os.path.join(root, "Game", ".baked"), exist_ok=True)

    all_jobs = jobdefs.all_jobs(root)
    if args.list:
        for j in all_jobs:
            print(j.name)
        return 0
    if args.only:
        all_jobs = [j for j in all_jobs if any(j.name.startswith(p) for p in args.only)]

    t0 = time.monotonic()
    failed = []
    done = set()
    # Jobs with `after` (the contact sheet) wait for the others; a second wave runs them.
    waves = [[j for j in all_jobs if not j.after], [j for j in all_jobs if j.after]]
    ran = 0
    for wave in waves:
        todo = []
        for job in wave:
            digest = job_digest(job, root)
            if args.force or job.always or not is_fresh(job, root, digest):
                todo.append((job, digest))
        if not todo:
            continue
        # Long jobs first, so the two workers finish together.
        todo.sort(key=lambda jd: -jd[0].weight)
        with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {pool.submit(run_job, job, root): (job, digest) for job, digest in todo}
            for fut in futures:
                job, digest = futures[fut]
                name, outputs, secs, err = fut.result()
                ran += 1
                if err:
                    print(f"bake: {name} FAILED\n{err}", file=sys.stderr)
                    failed.append(name)
                    continue
                remove_stale(root, name, outputs)
                with open(stamp_path(root, name), "w") as f:
                    json.dump({"digest": digest, "outputs": outputs}, f, indent=1)
                done.add(name)
                print(f"bake: {name} ({len(outputs)} files, {secs:.1f} s)")
    total = time.monotonic() - t0
    if ran:
        print(f"bake: {ran} jobs in {total:.1f} s" + (f", {len(failed)} failed" if failed else ""))
    else:
        print("bake: everything up to date")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
