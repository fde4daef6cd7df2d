#!/usr/bin/env python3
"""Fails when an include in src/ runs against the layers.

The layers, from the bottom (docs/ARCHITECTURE.md draws them):
  base     src/common/{db,diag,money,format,clock,locale,paths,registry,devices}/, src/bill/
  rules    src/<subsystem>/rules/
  ui       src/common/{forms,dialogs,shell,app}/
  screens  every other folder of src/<subsystem>/
  programs src/app/

A file includes headers of its own layer and of the layers below it: base only base; rules
base and rules; ui base and ui; screens anything but the programs. A screen includes the
screens of another subsystem only where docs/ARCHITECTURE.md lists that subsystem for it (the
table "Screens that open each other"). Usage: scripts/check-layers.py [--pairs]
  --pairs  prints the screen-to-screen includes the tree has, in the table's form.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
ARCHITECTURE = os.path.join(ROOT, "docs", "ARCHITECTURE.md")
BASE = {"db", "diag", "money", "format", "clock", "locale", "paths", "registry", "devices"}
UI = {"forms", "dialogs", "shell", "app"}
BELOW = {
    "base": {"base"},
    "rules": {"base", "rules"},
    "ui": {"base", "ui"},
    "screens": {"base", "rules", "ui", "screens"},
    "programs": {"base", "rules", "ui", "screens", "programs"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
TABLE_HEADING = "## Screens that open each other"


def layer(path):
    """The layer and subsystem of a path relative to src/."""
    parts = path.split("/")
    if parts[0] == "common":
        if len(parts) > 2 and parts[1] in BASE:
            return "base", None
        if len(parts) > 2 and parts[1] in UI:
            return "ui", None
        return None, None
    if parts[0] == "bill":
        return "base", None
    if parts[0] == "app":
        return "programs", None
    if len(parts) > 2 and parts[1] == "rules":
        return "rules", parts[0]
    if len(parts) > 1:
        return "screens", parts[0]
    return None, None


def sources():
    for folder, _, names in os.walk(SRC):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, SRC).replace(os.sep, "/"), full


def allowed_screens():
    """The table of docs/ARCHITECTURE.md: subsystem -> the subsystems whose screens it uses."""
    allowed = {}
    with open(ARCHITECTURE, encoding="utf-8") as f:
        text = f.read()
    start = text.find(TABLE_HEADING)
    if start < 0:
        sys.exit("check-layers: docs/ARCHITECTURE.md has no table '%s'" % TABLE_HEADING)
    for line in text[start:].splitlines()[1:]:
        if line.startswith("## "):
            break
        cells = [c.strip().strip("`") for c in line.strip().strip("|").split("|")]
        if len(cells) != 2 or not line.startswith("|") or set(cells[0]) <= {"-", " "}:
            continue
        if cells[0] == "subsystem":
            continue
        # A long list goes on over several rows of the same subsystem.
        allowed.setdefault(cells[0], set()).update(
            c.strip().strip("`") for c in cells[1].split(",") if c.strip())
    return allowed


def main():
    pairs_only = "--pairs" in sys.argv[1:]
    allowed = {} if pairs_only else allowed_screens()
    faults = []
    pairs = {}
    for path, full in sources():
        own, own_sub = layer(path)
        if own is None:
            faults.append("%s: a file outside the layers' folders" % path)
            continue
        with open(full, encoding="utf-8") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            if not os.path.exists(os.path.join(SRC, header)):
                continue  # a header of the test or build tree, or a generated one
            theirs, their_sub = layer(header)
            if theirs not in BELOW[own]:
                faults.append("%s includes %s: %s may not reach %s" % (path, header, own, theirs))
            elif own == "screens" and theirs == "screens" and their_sub != own_sub:
                pairs.setdefault(own_sub, set()).add(their_sub)
                if not pairs_only and their_sub not in allowed.get(own_sub, set()):
                    faults.append(
                        "%s includes %s: the screens of %s are not listed for %s in "
                        "docs/ARCHITECTURE.md" % (path, header, their_sub, own_sub))
    if pairs_only:
        print("| subsystem | uses the screens of |")
        print("|---|---|")
        for sub in sorted(pairs):
            used = ["`%s`" % s for s in sorted(pairs[sub])]
            for row in range(0, len(used), 5):  # rows that stay within 100 characters
                print("| `%s` | %s |" % (sub, ", ".join(used[row:row + 5])))
        return 0
    for sub in sorted(allowed):
        for unused in sorted(allowed[sub] - pairs.get(sub, set())):
            faults.append("docs/ARCHITECTURE.md lists the screens of %s for %s, which includes "
                          "none of them" % (unused, sub))
    for fault in faults:
        print("check-layers: " + fault, file=sys.stderr)
    if faults:
        return 1
    print("check-layers: every include runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
