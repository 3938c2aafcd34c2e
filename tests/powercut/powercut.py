#!/usr/bin/env python3
"""The power-cut test: the headless game plays at the real pace (a save a
second) from a save with 199 heroes at work, in a file system on a loop
device, and the disk image is copied at random moments. A copy holds what
had reached the disk, no more: it is what a phone finds after its battery
died at that moment. Each copy is repaired as a restart would (the journal
replayed, then fsck or xfs_repair), mounted, and the game started on it;
the state it loads must be whole (crash_check: the save and three backups
whole, every hero there) and at most --bound seconds older than the cut.

  powercut.py --game build/capeworks --checker build/crash_check \\
              --fixture tests/crash/agency-199-at-work.ini --work build/powercut

Needs root (losetup, mount) and e2fsprogs and xfsprogs. Runs --cuts cuts on
each of ext4 mounted with noauto_da_alloc and XFS; prints a line per cut
and a summary per file system (cuts, the oldest state loaded, fsyncs and
bytes the device took per hour of play); exits 1 on any start that loaded
an older or broken state, 0 otherwise.
"""
import argparse
import datetime
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

SAVE = "CapeworksSaveFile.ini"
BACKUPS = [SAVE + ".backup%d" % n for n in (1, 2, 3)]
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)

FILE_SYSTEMS = {
    # Without auto_da_alloc ext4 gives a file renamed over another no
    # early flush: only the game's own fsyncs keep its data.
    "ext4": {"type": "ext4", "size": "96M", "mkfs": ["mkfs.ext4", "-q", "-F"], "mount": "noauto_da_alloc"},
    "xfs": {"type": "xfs", "size": "512M", "mkfs": ["mkfs.xfs", "-q", "-f"], "mount": ""},
    # Also on request (--file-systems): ext4 as mounted by default, and with
    # its data written back in no order with its metadata.
    "ext4-default": {"type": "ext4", "size": "96M", "mkfs": ["mkfs.ext4", "-q", "-F"], "mount": ""},
    "ext4-writeback": {"type": "ext4", "size": "96M", "mkfs": ["mkfs.ext4", "-q", "-F"], "mount": "data=writeback"},
}


def run(*cmd, check=True, **kw):
    return subprocess.run(list(cmd), check=check, capture_output=True, text=True, **kw)


def iso(t):
    return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.%fZ")[:-8] + "Z"


def attach(image):
    return run("losetup", "-f", "--show", image).stdout.strip()


def mount(dev, where, fs, options):
    opts = [o for o in (options, "nouuid" if fs == "xfs" else "") if o]
    run("mount", "-t", fs, *(["-o", ",".join(opts)] if opts else []), dev, where)


def device_writes(dev):
    """Sectors the block device has written so far, and its flushes."""
    fields = open("/sys/block/%s/stat" % os.path.basename(dev)).read().split()
    flushes = int(fields[15]) if len(fields) > 15 else 0
    return int(fields[6]), flushes


def moment_of(path):
    """The DateTime of a save, in seconds since 1970."""
    with open(path, encoding="utf-8", errors="replace") as f:
        m = re.search(r"^DateTime=([0-9.eE+-]+)$", f.read(), re.M)
    return float(m.group(1)) * 86400 if m else None


def repair_and_mount(fs, image, where, log):
    """What a restart does with the disk: the journal replayed and checked."""
    if fs == "ext4":
        r = run("e2fsck", "-fy", image, check=False)
        if r.returncode >= 4:
            raise RuntimeError("e2fsck could not repair the copy: " + r.stdout[-500:])
        dev = attach(image)
        mount(dev, where, fs, "")
        return dev, "e2fsck %d" % r.returncode
    # XFS replays its log at mount; xfs_repair then checks what is left.
    dev = attach(image)
    mount(dev, where, fs, "")
    run("umount", where)
    r = run("xfs_repair", dev, check=False)
    if r.returncode != 0:
        run("losetup", "-d", dev, check=False)
        raise RuntimeError("xfs_repair failed: " + r.stderr[-500:])
    mount(dev, where, fs, "")
    return dev, "xfs_repair 0"


def one_file_system(name, args, rng, log):
    fsdef = FILE_SYSTEMS[name]
    fs = fsdef["type"]
    work = os.path.join(args.work, name)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    image = os.path.join(work, "disk.img")
    copy = os.path.join(work, "cut.img")
    live, check = os.path.join(work, "live"), os.path.join(work, "check")
    os.makedirs(live)
    os.makedirs(check)
    run("truncate", "-s", fsdef["size"], image)
    run(*fsdef["mkfs"], image)
    dev = attach(image)
    game = None
    faults = []
    ages = []
    try:
        mount(dev, live, fs, fsdef["mount"])
        data = os.path.join(live, "data")
        os.makedirs(data)
        for file in [SAVE] + BACKUPS:
            shutil.copyfile(args.fixture, os.path.join(data, file))
        os.sync()
        script = os.path.join(work, "play.cwscript")
        with open(script, "w") as f:
            f.write("wait 86400s\n")
        check_script = os.path.join(work, "check.cwscript")
        with open(check_script, "w") as f:
            f.write("wait 2\n")
        sectors0, flushes0 = device_writes(dev)
        started = time.time()
        game = subprocess.Popen(
            [args.game, "--headless", "--real-time", "--script", script, "--data-dir", data, "--seed", "1",
             "--now", iso(started)],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        time.sleep(3)
        for cut in range(1, args.cuts + 1):
            time.sleep(rng.uniform(0.2, 2.5))
            if game.poll() is not None:
                faults.append("the game ended by itself (exit %d)" % game.returncode)
                break
            # The cut: what the device holds at this moment. The game is
            # held still while the image is copied, so that the copy is of
            # one moment.
            game.send_signal(signal.SIGSTOP)
            at = time.time()
            run("cp", "--sparse=always", image, copy)
            game.send_signal(signal.SIGCONT)

            cdev = None
            try:
                cdev, repaired = repair_and_mount(fs, copy, check, log)
                cdata = os.path.join(check, "data")
                r = subprocess.run(
                    [args.game, "--headless", "--script", check_script, "--data-dir", cdata, "--seed", "2",
                     "--now", iso(at)],
                    stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
                problems = []
                if r.returncode != 0:
                    problems.append("the start failed: " + r.stderr.strip()[-300:])
                # The start backs up the copy it loaded as the first backup.
                loaded = moment_of(os.path.join(cdata, BACKUPS[0]))
                age = at - loaded if loaded is not None else float("inf")
                c = run(args.checker, args.fixture, cdata, check=False)
                problems += [line for line in c.stdout.splitlines() if line]
                if age > args.bound:
                    problems.append("loaded a state %.1f s older than the cut" % age)
                ages.append(age)
                aside = [n for n in os.listdir(cdata) if ".damaged-" in n]
                print("%s cut %2d: %s, loaded the state of %.2f s before the cut%s%s"
                      % (name, cut, repaired, age, ", set aside: " + " ".join(aside) if aside else "",
                         "; " + "; ".join(problems) if problems else ""), flush=True)
                faults += ["%s cut %d: %s" % (name, cut, p) for p in problems]
            except (RuntimeError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as e:
                faults.append("%s cut %d: %s" % (name, cut, getattr(e, "stderr", None) or e))
                print(faults[-1], flush=True)
            finally:
                run("umount", check, check=False)
                if cdev:
                    run("losetup", "-d", cdev, check=False)
                os.remove(copy)
        played = time.time() - started
        sectors, flushes = device_writes(dev)
    finally:
        if game and game.poll() is None:
            game.send_signal(signal.SIGCONT)
            game.kill()
            game.wait()
        run("umount", live, check=False)
        run("losetup", "-d", dev, check=False)
    per_hour = 3600 / played
    print("%s: %d cuts, the oldest state loaded %.2f s before its cut (bound %.1f s); the device wrote "
          "%.0f MB and took %.0f flushes per hour of play"
          % (name, len(ages), max(ages) if ages else float("nan"), args.bound,
             (sectors - sectors0) * 512 / 1e6 * per_hour, (flushes - flushes0) * per_hour), flush=True)
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--checker", required=True)
    ap.add_argument("--fixture", required=True)
    ap.add_argument("--work", required=True, help="a folder of its own; emptied first")
    ap.add_argument("--cuts", type=int, default=20, help="per file system (default 20)")
    ap.add_argument("--bound", type=float, default=2.0,
                    help="seconds a loaded state may be older than its cut (default 2)")
    ap.add_argument("--file-systems", default="ext4,xfs", help="of " + ", ".join(FILE_SYSTEMS) + " (default ext4,xfs)")
    ap.add_argument("--seed", type=int, default=None)
    args = ap.parse_args()
    if os.geteuid() != 0:
        sys.exit("powercut: needs root (losetup and mount)")
    args.game, args.checker, args.fixture, args.work = (
        os.path.abspath(p) for p in (args.game, args.checker, args.fixture, args.work))
    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    os.makedirs(args.work, exist_ok=True)
    print("powercut: %d cuts on each of %s, bound %.1f s, seed %d" % (args.cuts, args.file_systems, args.bound, seed),
          flush=True)
    faults = []
    with open(os.path.join(args.work, "game-stderr.txt"), "w") as log:
        for name in args.file_systems.split(","):
            faults += one_file_system(name, args, rng, log)
    for f in faults:
        print("FAULT " + f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
