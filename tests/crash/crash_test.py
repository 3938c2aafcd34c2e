#!/usr/bin/env python3
"""The crash test: starts the game headless from a save with 199 heroes at
work and kills it (SIGKILL) at a random moment, again and again in the same
save folder. The game saves once a second of its virtual clock (hundreds of
times a real second in the headless mode, every tenth save flushed), and each
start backs the save up, so the kills land in start-ups, backup rotations
and save writes alike (half of them early, in the start-up). After every kill crash_check looks at the folder: the
save file and three backups must be there, whole, and hold every hero.

  crash_test.py --game build/capeworks --checker build/crash_check \\
                --fixture tests/crash/agency-199-at-work.ini --work build/crash-runs/full

The number of kills is --kills, else $CRASH_KILLS, else 1000. Prints the
faults as they are found and a summary; exits 1 when any file was damaged
or lost (or the game failed on its own), 0 otherwise.
"""
import argparse
import datetime
import os
import random
import shutil
import signal
import subprocess
import sys
import time

SAVE = "CapeworksSaveFile.ini"
BACKUPS = [SAVE + ".backup%d" % n for n in (1, 2, 3)]
# The new copy that waits under its own name while the backups move down.
WAITING_BACKUP = SAVE + ".backup0"
DAMAGED_PREFIX = SAVE + ".damaged-"
# The fixture's own moment; each start is two minutes later than the one before.
START = datetime.datetime(2026, 12, 22, 9, 0, 0, tzinfo=datetime.timezone.utc)
# Three virtual days: far more than any run lives before its kill.
SCRIPT = "wait 86400s\nwait 86400s\nwait 86400s\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--checker", required=True)
    ap.add_argument("--fixture", required=True, help="the save the folder starts from (and whose heroes must stay)")
    ap.add_argument("--work", required=True, help="a folder of its own; emptied first")
    ap.add_argument("--kills", type=int, default=int(os.environ.get("CRASH_KILLS", "1000")))
    ap.add_argument("--longest", type=float, default=0.3,
                    help="the latest moment of a kill, in seconds after the start (default 0.3)")
    ap.add_argument("--startup", type=float, default=0.1,
                    help="half the kills fall within this many seconds of the start, where the start-up "
                         "checks and rotates the backups (default 0.1)")
    ap.add_argument("--seed", type=int, default=None, help="for the kill moments (default: from the time)")
    args = ap.parse_args()
    args.game, args.checker, args.fixture = (os.path.abspath(p) for p in (args.game, args.checker, args.fixture))

    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    work = os.path.abspath(args.work)
    data = os.path.join(work, "data")
    aside = os.path.join(work, "set-aside")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(data)
    os.makedirs(aside)
    # A game played for a while: its save and three backups.
    for name in [SAVE] + BACKUPS:
        shutil.copyfile(args.fixture, os.path.join(data, name))
    script = os.path.join(work, "play.cwscript")
    with open(script, "w") as f:
        f.write(SCRIPT)
    log_path = os.path.join(work, "game-stderr.txt")

    print("crash test: %d kills, half within %.2f s of the start and all within %.2f s, seed %d, in %s"
          % (args.kills, args.startup, args.longest, seed, data), flush=True)
    inside_write = 0
    inside_rotation = 0
    damaged = 0
    damaged_kills = 0
    game_failures = 0
    started = time.monotonic()
    with open(log_path, "w") as log:
        for kill in range(1, args.kills + 1):
            now = (START + datetime.timedelta(minutes=2 * kill)).strftime("%Y-%m-%dT%H:%M:%SZ")
            delay = rng.uniform(0, args.startup if rng.random() < 0.5 else args.longest)
            run_started = time.time()
            game = subprocess.Popen(
                [args.game, "--headless", "--script", script, "--data-dir", data, "--seed", str(kill), "--now", now],
                cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
            time.sleep(delay)
            if game.poll() is not None:
                game_failures += 1
                print("kill %d: the game ended by itself (exit %d) before the kill at %.3f s; see %s"
                      % (kill, game.returncode, delay, log_path), flush=True)
                continue
            os.kill(game.pid, signal.SIGKILL)
            game.wait()
            # A write cut short leaves its temporary file (which no start reads):
            # counted, then removed so that the next kill is counted afresh.
            writing = [name for name in os.listdir(data) if name.endswith(".writing")]
            if writing:
                inside_write += 1
                for name in writing:
                    os.remove(os.path.join(data, name))

            # Written by this run (one left by an earlier kill is not counted again).
            waiting = os.path.join(data, WAITING_BACKUP)
            if os.path.exists(waiting) and os.stat(waiting).st_mtime >= run_started:
                inside_rotation += 1

            check = subprocess.run([args.checker, args.fixture, data], capture_output=True, text=True)
            if check.returncode == 2:
                sys.exit("crash test: crash_check failed: " + check.stderr.strip())
            faults = [line for line in check.stdout.splitlines() if line]
            if faults:
                damaged += len(faults)
                damaged_kills += 1
                print("kill %d at %.3f s: %s" % (kill, delay, "; ".join(faults)), flush=True)
            # A file the game set aside is counted once, then moved out of the way.
            for name in os.listdir(data):
                if name.startswith(DAMAGED_PREFIX):
                    os.replace(os.path.join(data, name), os.path.join(aside, "kill-%d-%s" % (kill, name)))

    seconds = time.monotonic() - started
    print("crash test: %d kills in %.0f s (%d inside a save write, %d inside a backup rotation), "
          "%d damaged or lost files found after %d kills%s"
          % (args.kills, seconds, inside_write, inside_rotation, damaged, damaged_kills,
             ", the game failed by itself %d times" % game_failures if game_failures else ""), flush=True)
    return 1 if damaged or game_failures else 0


if __name__ == "__main__":
    sys.exit(main())
