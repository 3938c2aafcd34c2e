#!/usr/bin/env python3
"""Checks the text content files in content/text and prints every problem found.

Run from anywhere:  python3 tools/check_texts.py
Exit status 0 when everything is fine, 1 when something needs fixing.
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "text")
problems = []


def problem(fname, msg):
    problems.append("%s: %s" % (fname, msg))


def read_entries(fname, repeat_ok=()):
    """Returns a list of (line number, key, value); reports format errors."""
    path = os.path.join(ROOT, fname)
    entries = []
    if not os.path.exists(path):
        problem(fname, "file missing")
        return entries
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        problem(fname, "not valid UTF-8 (%s)" % e)
        return entries
    if "\r" in text:
        problem(fname, "contains carriage returns")
    seen = {}
    for n, line in enumerate(text.split("\n"), 1):
        s = line.strip()
        if not s or s.startswith("//"):
            continue
        if "=" not in line:
            problem(fname, "line %d has no '=': %r" % (n, line))
            continue
        key, value = line.split("=", 1)
        key = key.strip()
        value = value.strip()
        if not key:
            problem(fname, "line %d has an empty key" % n)
            continue
        if key in seen and key not in repeat_ok:
            problem(fname, "line %d repeats key %r (first on line %d)" % (n, key, seen[key]))
        seen.setdefault(key, n)
        entries.append((n, key, value))
    for n, line in enumerate(text.split("\n"), 1):
        if re.search(r"\bspec(s|ification)?\b|\bparts?\s*\d", line, re.I):
            problem(fname, "line %d mentions a design document: %r" % (n, line))
    return entries


def as_dict(entries):
    return {k: v for _, k, v in entries}


def expect_keys(fname, d, keys):
    want = list(keys)
    for k in want:
        if k not in d:
            problem(fname, "missing key %r" % k)
        elif d[k] == "":
            problem(fname, "empty value for key %r" % k)
    extra = sorted(set(d) - set(want))
    for k in extra:
        problem(fname, "unexpected key %r" % k)


def check_materials():
    f = "materials.txt"
    d = as_dict(read_entries(f))
    kinds = ["elemental", "magickal", "time and space", "technological", "telekinetic",
             "physical", "genetic", "celestial", "demonic", "radioactive"]
    keys = ["secondary"] + ["secondary.kind.%d" % i for i in range(10)] + [str(i) for i in range(10, 130)]
    expect_keys(f, d, keys)
    if "secondary" in d:
        if d["secondary"].count("{kind}") != 1:
            problem(f, "'secondary' must contain {kind} exactly once")
        if len(d["secondary"].replace("{kind}", "time and space")) > 136:
            problem(f, "'secondary' longer than 136 characters with the longest kind")
    for i, k in enumerate(kinds):
        key = "secondary.kind.%d" % i
        if key in d and d[key] != k:
            problem(f, "%s should be %r, is %r" % (key, k, d[key]))
    for i in range(10, 130):
        v = d.get(str(i))
        if not v:
            continue
        if len(v) > 136:
            problem(f, "%d is %d characters (max 136)" % (i, len(v)))
        parts = v.split("#")
        if len(v) > 45 and len(parts) < 2:
            problem(f, "%d is %d characters and has no '#' line break" % (i, len(v)))
        for p in parts:
            if len(p) > 48:
                problem(f, "%d has a line of %d characters (about 45 fit): %r" % (i, len(p), p))
            if p != p.strip():
                problem(f, "%d has spaces around a '#'" % i)


def check_powers():
    f = "powers.txt"
    d = as_dict(read_entries(f))
    expect_keys(f, d, [str(i) for i in range(124)])
    for i in range(124):
        v = d.get(str(i))
        if not v:
            continue
        if not 13 <= len(v) <= 129:
            problem(f, "%d is %d characters (13 to 129)" % (i, len(v)))
        if "#" in v:
            problem(f, "%d contains '#'" % i)
        powers = [p.strip() for p in v.split(",")]
        if not 1 <= len(powers) <= 8:
            problem(f, "%d has %d powers (1 to 8)" % (i, len(powers)))
        for p in powers:
            if not p:
                problem(f, "%d has an empty power" % i)
            elif not p[0].isupper():
                problem(f, "%d power %r is not capitalised" % (i, p))
        if len(set(p.lower() for p in powers)) != len(powers):
            problem(f, "%d repeats a power" % i)
        if ", " not in v and len(powers) > 1:
            problem(f, "%d: separate powers with ', '" % i)


def check_dialogue():
    f = "dialogue.txt"
    d = as_dict(read_entries(f))
    keys = ["%s.%d" % (c, i) for c in "DCBAS" for i in range(50)]
    expect_keys(f, d, keys)
    seen = {}
    named = 0
    for k in keys:
        v = d.get(k)
        if not v:
            continue
        if len(v) > 190:
            problem(f, "%s is %d characters (max 190)" % (k, len(v)))
        if "#" in v:
            problem(f, "%s contains '#'" % k)
        norm = v.lower()
        if norm in seen:
            problem(f, "%s is the same as %s" % (k, seen[norm]))
        seen[norm] = k
        if "capeworks" in norm:
            named += 1
    if d and not 25 <= named <= 70:
        problem(f, "%d lines name Capeworks (aim for about one in six, ~42)" % named)


def check_tutorial():
    f = "tutorial.txt"
    d = as_dict(read_entries(f))
    counts = [5, 2, 1, 3, 2, 6, 5, 9]
    keys = ["%d.%d" % (s, l) for s, n in enumerate(counts) for l in range(n)]
    expect_keys(f, d, keys)
    for k in keys:
        v = d.get(k)
        if not v:
            continue
        if len(v) > 175:
            problem(f, "%s is %d characters (max about 170)" % (k, len(v)))
        if "#" in v:
            problem(f, "%s contains '#'" % k)
    full = " ".join(d.get(k, "") for k in keys)
    for word in ["Recruitment Room", "Metagen Lab", "Training Room", "Control Room",
                 "Heroic Crystals", "15 minutes", "pink rift", "shop", "Capeworks"]:
        if word.lower() not in full.lower():
            problem(f, "the tutorial never mentions %r" % word)


def check_credits():
    f = "credits.txt"
    entries = read_entries(f, repeat_ok=("line",))
    for n, k, _ in entries:
        if k != "line":
            problem(f, "line %d: unexpected key %r (only 'line')" % (n, k))
    lines = [v for _, k, v in entries if k == "line"]
    if not lines:
        return
    if lines[0] != "Capeworks":
        problem(f, "first line should be 'Capeworks'")
    headings = [("Art Team", 3), ("Art Pimp", 1), ("Programing Team", 1), ("Game Designers", 2),
                ("Game Producer", 2), ("Special Thanks", 1), ("BGM", 1), ("SFX", 10)]
    # Sections: split the lines after the header block on empty lines.
    blocks, cur = [], []
    for v in lines:
        if v == "":
            if cur:
                blocks.append(cur)
            cur = []
        else:
            cur.append(v)
    if cur:
        blocks.append(cur)
    if len(blocks) != 1 + len(headings):
        problem(f, "expected %d blocks separated by empty lines, found %d" % (1 + len(headings), len(blocks)))
        return
    head = blocks[0]
    if len(head) < 3 or not any("example.com" in h for h in head):
        problem(f, "the first block should hold the game's name, the maker and its example.com address")
    for (title, count), block in zip(headings, blocks[1:]):
        if block[0] != title:
            problem(f, "expected heading %r, found %r" % (title, block[0]))
        names = block[1:]
        if title in ("BGM", "SFX"):
            # each contributor: a name line followed by its address line, or both on one line
            webs = [x for x in names if "example.com" in x or "example.org" in x]
            if len(webs) != count:
                problem(f, "%s should list %d web addresses, has %d" % (title, count, len(webs)))
            people = [x for x in names if x not in webs] or webs
            if len(people) != count:
                problem(f, "%s should list %d contributors, has %d" % (title, count, len(people)))
        elif len(names) != count:
            problem(f, "%s should list %d names, has %d" % (title, count, len(names)))


def main():
    check_materials()
    check_powers()
    check_dialogue()
    check_tutorial()
    check_credits()
    for p in problems:
        print(p)
    print("%d problem(s)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
