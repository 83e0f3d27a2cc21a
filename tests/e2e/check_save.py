#!/usr/bin/env python3
"""Checks the save folder of an end-to-end run.

usage: check_save.py OUT STAGE [ARGS...]
  placed PIECES ID...   one game of PIECES entries whose pieces ID... lie on the board in one
                        group, with some time played; remembered in OUT/first-save.json
  continued SECONDS     the same file, its pieces where they were, SECONDS more played (one more
                        allowed for the second that was running)
  finished PIECES       one game of PIECES entries, complete, with its time
  empty                 no saved game left
"""
import glob
import json
import os
import sys


def games(out):
    files = sorted(glob.glob(os.path.join(out, "storage", "save", "*.json")))
    return [(os.path.basename(f), json.load(open(f, encoding="utf-8"))) for f in files]


def fail(why):
    print("check_save: " + why)
    sys.exit(1)


def main():
    out, stage, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    found = games(out)
    if stage == "empty":
        if found:
            fail("expected no saved game, found %s" % [name for name, _ in found])
        return
    if len(found) != 1:
        fail("expected one saved game, found %s" % [name for name, _ in found])
    name, game = found[0]
    state = game["stateVO"]
    if name != game["id"] + ".json":
        fail("%s holds the game %s" % (name, game["id"]))
    time = int(state["time"])
    if stage == "placed":
        pieces, ids = int(args[0]), [int(a) for a in args[1:]]
        if len(state["pieces"]) != pieces or state["difficulty"] != str(pieces):
            fail("expected %d entries, found %d" % (pieces, len(state["pieces"])))
        placed = {p["id"]: p for p in state["pieces"] if not p["inTray"]}
        if sorted(placed) != sorted(ids):
            fail("expected the pieces %s on the board, found %s" % (ids, sorted(placed)))
        groups = {placed[i]["clusterId"] for i in ids}
        if len(groups) != 1 or -1 in groups:
            fail("the pieces are not in one group: %s" % groups)
        if time < 10:
            fail("only %d seconds played" % time)
        json.dump({"name": name, "time": time, "placed": placed}, open(os.path.join(out, "first-save.json"), "w"))
        print("check_save: %s, %d pieces, %s in one group, %d s" % (name, pieces, ids, time))
    elif stage == "continued":
        first = json.load(open(os.path.join(out, "first-save.json")))
        more = int(args[0])
        if name != first["name"]:
            fail("the game went to %s, not %s" % (name, first["name"]))
        if not first["time"] + more <= time <= first["time"] + more + 1:
            fail("%d s played, expected %d + %d" % (time, first["time"], more))
        now = {str(p["id"]): p for p in state["pieces"] if not p["inTray"]}
        for i, p in first["placed"].items():
            q = now.get(i)
            if not q or abs(q["x"] - p["x"]) > 0.01 or abs(q["y"] - p["y"]) > 0.01:
                fail("piece %s moved: %s then %s" % (i, p, q))
        print("check_save: %s again, %d s" % (name, time))
    elif stage == "finished":
        pieces = int(args[0])
        if len(state["pieces"]) != pieces or state["percentageComplete"] != 1:
            fail("expected %d pieces complete, found %d at %s" % (pieces, len(state["pieces"]), state["percentageComplete"]))
        if time < 1:
            fail("no time played")
        print("check_save: %s complete in %d s" % (name, time))
    else:
        fail("unknown stage " + stage)


main()
