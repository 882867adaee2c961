#!/usr/bin/env python3
"""Plays many random lives in parallel processes of a sanitizer build and sums up what they found.

Each process is tools/autoplay (the random player acting through the panels) with its own seed and
its own data folder, on a memory file system when there is one. P processes play at once; with
--batch each plays that many lives and the next takes its place, so a time limit still leaves
whole figures. Prints lives, years, dialogs, failures, every sanitizer report and each process's
peak resident memory; exits non-zero on any failure, report or process that did not end well.

  tools/soak/soak.py [--lives N] [--processes P] [--batch B] [--seed S] [--time-limit SECONDS]
                     [--build-dir DIR]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
AUTOPLAY = Path("tools/autoplay/kestrum_autoplay")
# As the asan test preset runs its tests: any finding ends the process at once.
SANITIZER_ENV = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}
REPORT_LINE = re.compile(r"ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")
FIGURE = {
    "lives": re.compile(r"^lives: (\d+)$", re.M),
    "years": re.compile(r"^years: (\d+)$", re.M),
    "dialogs": re.compile(r"^dialogs shown: (\d+)$", re.M),
    "failures": re.compile(r"^failures: (\d+)$", re.M),
}
REPORT_LINES_SHOWN = 40


@dataclass
class Player:
    index: int
    seed: int
    lives: int
    folder: Path
    log: Path
    pid: int = 0
    started: float = 0.0
    seconds: float = 0.0
    status: int = 0
    peak_kib: int = 0
    figures: dict = field(default_factory=dict)
    report: list = field(default_factory=list)

    def ended_well(self):
        return (os.WIFEXITED(self.status) and os.WEXITSTATUS(self.status) == 0 and not self.report
                and self.figures.get("lives") == self.lives and self.figures.get("failures") == 0)

    def how_it_ended(self):
        if os.WIFSIGNALED(self.status):
            return "killed by signal %d" % os.WTERMSIG(self.status)
        return "exit %d" % os.WEXITSTATUS(self.status)


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lives", type=int, default=1000, help="lives in all (default 1000)")
    parser.add_argument("--processes", type=int, default=min(6, os.cpu_count() or 1),
                        help="processes playing at once (default 6)")
    parser.add_argument("--batch", type=int, default=None, help="lives per process (default: all of a share)")
    parser.add_argument("--time-limit", type=float, default=None,
                        help="start no process after this many seconds; the lives left are not played")
    parser.add_argument("--seed", type=int, default=None, help="the first process's seed; the next add one")
    parser.add_argument("--build-dir", default="build/asan",
                        help="a configured sanitizer build; build/asan is configured when missing")
    args = parser.parse_args()
    if args.lives < 1 or args.processes < 1:
        parser.error("--lives and --processes take a positive number")
    args.processes = min(args.processes, args.lives)
    if args.batch is None:
        args.batch = -(-args.lives // args.processes)
    if args.batch < 1:
        parser.error("--batch takes a positive number")
    if args.seed is None:
        args.seed = int(time.time())
    return args


def build_player(build_dir):
    if not (build_dir / "build.ninja").exists():
        if build_dir != ROOT / "build/asan":
            sys.exit("soak: %s is not configured" % build_dir)
        subprocess.run(["cmake", "--preset", "asan"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "kestrum_autoplay"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    return build_dir / AUTOPLAY


def scratch_root():
    # Saves are written every year; a memory file system keeps the disk out of the figures.
    shm = Path("/dev/shm")
    if shm.is_dir() and os.access(shm, os.W_OK):
        return shm
    return Path(tempfile.gettempdir())


def start(player, binary):
    env = dict(os.environ, **SANITIZER_ENV)
    command = [str(binary), "--lives", str(player.lives), "--seed", str(player.seed), "--data-dir", str(player.folder)]
    with open(player.log, "wb") as log:
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env, cwd=ROOT)
    player.pid = process.pid
    player.started = time.monotonic()


def read_outcome(player):
    text = player.log.read_text(errors="replace")
    for name, pattern in FIGURE.items():
        found = pattern.search(text)
        if found:
            player.figures[name] = int(found.group(1))
    lines = text.splitlines()
    first = next((i for i, line in enumerate(lines) if REPORT_LINE.search(line)), None)
    if first is not None:
        player.report = lines[first:first + REPORT_LINES_SHOWN]


def play_all(pending, processes, binary, deadline):
    """Keeps `processes` players running until none is pending or the deadline has passed."""
    running = {}
    done = []
    while pending or running:
        while pending and len(running) < processes and (deadline is None or time.monotonic() < deadline):
            player = pending.pop(0)
            player.folder.mkdir()
            start(player, binary)
            running[player.pid] = player
        if not running:
            break
        pid, status, usage = os.wait4(-1, 0)
        player = running.pop(pid, None)
        if player is None:
            continue
        player.status = status
        player.seconds = time.monotonic() - player.started
        player.peak_kib = usage.ru_maxrss  # kibibytes on Linux
        read_outcome(player)
        if player.ended_well():
            shutil.rmtree(player.folder, ignore_errors=True)
        done.append(player)
        print("process %d (seed %d): %s, %s lives, %s years, %s failures, peak RSS %d MiB, %.0f s" % (
            player.index, player.seed, player.how_it_ended(), player.figures.get("lives", "?"),
            player.figures.get("years", "?"), player.figures.get("failures", "?"), player.peak_kib // 1024,
            player.seconds), flush=True)
    return sorted(done, key=lambda p: p.index), len(pending)


def summarise(players, wanted, seconds, parallel):
    total = {name: sum(p.figures.get(name, 0) for p in players) for name in FIGURE}
    reports = [p for p in players if p.report]
    bad = [p for p in players if not p.ended_well()]
    print("\nlives: %d of %d%s" % (total["lives"], wanted,
                                  " (time limit reached)" if sum(p.lives for p in players) < wanted else ""))
    print("years: %d" % total["years"])
    print("dialogs shown: %d" % total["dialogs"])
    print("failures: %d" % total["failures"])
    print("sanitizer reports: %d" % len(reports))
    peaks = sorted(p.peak_kib // 1024 for p in players)
    print("peak RSS per process (MiB): lowest %d, median %d, highest %d" % (
        peaks[0], peaks[len(peaks) // 2], peaks[-1]) if peaks else "peak RSS per process: no process ran")
    print("lives per process: %s" % ", ".join(sorted({str(p.lives) for p in players})))
    print("wall time: %.0f s in %d processes, %d at once" % (seconds, len(players), parallel))
    for p in bad:
        print("\nprocess %d (seed %d, %s), log %s, data folder kept at %s:" % (
            p.index, p.seed, p.how_it_ended(), p.log, p.folder))
        shown = p.report or p.log.read_text(errors="replace").splitlines()[-REPORT_LINES_SHOWN:]
        for line in shown:
            print("  " + line)
    return not bad


def main():
    args = parse_args()
    binary = build_player((ROOT / args.build_dir).resolve())
    work = Path(tempfile.mkdtemp(prefix="kestrum-soak-", dir=scratch_root()))
    pending = []
    left = args.lives
    while left > 0:
        lives = min(args.batch, left)
        i = len(pending)
        pending.append(Player(i, args.seed + i, lives, work / ("data-%d" % i), work / ("log-%d.txt" % i)))
        left -= lives
    parallel = min(args.processes, len(pending))
    print("soak: %d lives in %d processes of %d lives, %d at once, of %s, seeds from %d, scratch %s" % (
        args.lives, len(pending), args.batch, parallel, binary, args.seed, work), flush=True)
    began = time.monotonic()
    deadline = began + args.time_limit if args.time_limit else None
    players, _ = play_all(pending, parallel, binary, deadline)
    ok = summarise(players, args.lives, time.monotonic() - began, parallel)
    if ok:
        shutil.rmtree(work, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
