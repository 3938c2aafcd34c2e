#!/usr/bin/env python3
"""The soak: plays nine virtual days of the headless game with 199 heroes at
work and checks that its memory stays flat and its save stays whole.

The game plays each day in full on its virtual clock (every hero's deed once
a minute, the zone feed, the autosave once a second), goes to the background
for ten minutes in the middle of it (the pause, the replay of the time away,
the away report and the resume), and writes its state at the end of the day.
Every sound goes through the journaling audio layer (--journal). At the start
and at the end of each day the game's private memory (RssAnon: its heap) and
its resident memory (VmRSS) are read; the save file, copied at that moment,
and the day's state are checked by crash_check, and at the end the save
folder (the save and three whole backups).

  soak.py --game build/capeworks --checker build/crash_check \\
          --fixture tests/crash/agency-199-at-work.ini --work build/soak

Memory counts as flat when no day of the last third ends with more than
--growth kB (default 1024) of private memory above the highest of the first
third: what is left of the allocator's give and take moves a day's figure a
little either way, a leak of a third of a megabyte a day shows over six days.
Exits 1 when memory grew or a save was not whole.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

SAVE = "CapeworksSaveFile.ini"
BACKUPS = [SAVE + ".backup%d" % n for n in (1, 2, 3)]


def memory_kb(pid):
    """The game's heap and other private memory (RssAnon) and all it holds in
    memory (VmRSS, with the libraries and fonts paged in), in kB."""
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.split()[0] if value.split() else "0"
    return int(fields["RssAnon"]), int(fields["VmRSS"])


def sounds_played(journal):
    try:
        with open(journal) as f:
            return sum(1 for line in f if line.startswith("sound play"))
    except OSError:
        return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--checker", required=True)
    ap.add_argument("--fixture", required=True)
    ap.add_argument("--work", required=True, help="a folder of its own; emptied first")
    ap.add_argument("--days", type=int, default=int(os.environ.get("SOAK_DAYS", "9")))
    ap.add_argument("--growth", type=int, default=1024,
                    help="kB the last third of the days may end above the first third")
    args = ap.parse_args()
    args.game, args.checker, args.fixture = (os.path.abspath(p) for p in (args.game, args.checker, args.fixture))

    work = os.path.abspath(args.work)
    data = os.path.join(work, "data")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(data)
    for name in [SAVE] + BACKUPS:
        shutil.copyfile(args.fixture, os.path.join(data, name))
    with open(args.fixture, "rb") as f:
        fixture = f.read()
    script = os.path.join(work, "soak.cwscript")
    with open(script, "w") as f:
        for day in range(1, args.days + 1):
            f.write("wait 43200s\nbackground 600\nwait 43200s\nsave day-%d.ini\n" % day)
        # Ten more virtual minutes: time to read the last day's memory.
        f.write("wait 600s\n")
    journal = os.path.join(work, "journal.txt")
    log = open(os.path.join(work, "game-stderr.txt"), "w")

    # The allocator hands big blocks (textures, the save text) back at once
    # and keeps little free memory at the top of the heap, so that what is
    # read is what the game holds rather than what the allocator kept.
    env = dict(os.environ, GLIBC_TUNABLES="glibc.malloc.mmap_threshold=65536:glibc.malloc.trim_threshold=131072")
    started = time.monotonic()
    game = subprocess.Popen(
        [args.game, "--headless", "--script", script, "--data-dir", data, "--journal", journal,
         "--seed", "1", "--now", "2026-12-22T09:00:00Z"],
        cwd=work, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
    save_path = os.path.join(data, SAVE)

    def copy_save(name):
        # The save is replaced by a rename: a read sees one whole version.
        with open(save_path, "rb") as f:
            text = f.read()
        path = os.path.join(work, name)
        with open(path, "wb") as f:
            f.write(text)
        return path

    # The start: the first autosave has replaced the fixture.
    while game.poll() is None:
        with open(save_path, "rb") as f:
            if f.read() != fixture:
                break
        time.sleep(0.01)
    if game.poll() is not None:
        sys.exit("soak: the game ended before its first save (exit %d)" % game.returncode)
    anon, rss = memory_kb(game.pid)
    samples = [(anon, rss, 0)]
    to_check = [copy_save("save-start.ini")]
    print("soak: %d virtual days, 199 heroes at work; at the start %.1f MB private (%.1f MB resident)"
          % (args.days, anon / 1024, rss / 1024), flush=True)

    for day in range(1, args.days + 1):
        marker = os.path.join(work, "day-%d.ini" % day)
        while not os.path.exists(marker) and game.poll() is None:
            time.sleep(0.05)
        if game.poll() is not None:
            sys.exit("soak: the game ended on day %d (exit %d)" % (day, game.returncode))
        anon, rss = memory_kb(game.pid)
        samples.append((anon, rss, sounds_played(journal)))
        to_check.append(copy_save("save-day-%d.ini" % day))
        print("soak: day %d, %.1f MB private (%.1f MB resident), %d sounds played so far (%.0f s)"
              % (day, anon / 1024, rss / 1024, samples[-1][2], time.monotonic() - started), flush=True)
    code = game.wait()
    log.close()
    if code != 0:
        sys.exit("soak: the game failed (exit %d); see %s" % (code, os.path.join(work, "game-stderr.txt")))

    failed = False
    start, first, last = samples[0], samples[1], samples[-1]
    to_check += [os.path.join(work, "day-%d.ini" % d) for d in range(1, args.days + 1)]
    check = subprocess.run([args.checker, "--file", args.fixture] + to_check, capture_output=True, text=True)
    folder = subprocess.run([args.checker, args.fixture, data], capture_output=True, text=True)
    for c in (check, folder):
        if c.returncode != 0:
            failed = True
            print("soak: saves not whole:\n" + (c.stdout + c.stderr).strip(), flush=True)
    days = [anon for anon, _, _ in samples[1:]]
    third = max(1, len(days) // 3)
    growth = max(days[-third:]) - max(days[:third])
    if growth > args.growth:
        failed = True
        print("soak: memory grew by %d kB from the first %d days to the last %d (limit %d kB)"
              % (growth, third, third, args.growth))
    print("soak: private memory by day (MB): " + " ".join("%.1f" % (kb / 1024) for kb in days))
    print("soak: private memory at the start %.1f MB, after day 1 %.1f MB, after day %d %.1f MB (%+d kB from the "
          "first third to the last); resident %.1f, %.1f, %.1f MB; %d sounds through the journal; %d saves checked; "
          "%s (%.0f s)"
          % (start[0] / 1024, first[0] / 1024, args.days, last[0] / 1024, growth,
             start[1] / 1024, first[1] / 1024, last[1] / 1024, last[2], len(to_check) + 4,
             "FAILED" if failed else "flat and whole", time.monotonic() - started), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
