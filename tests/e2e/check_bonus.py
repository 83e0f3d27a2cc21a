#!/usr/bin/env python3
"""The catalogue cache in OUT/storage holds the Facebook-bonus puzzle unlocked."""
import json
import sys

cache = json.load(open(sys.argv[1] + "/storage/content/content.txt"))
bonus = [p for p in cache["puzzles"] if p.get("storeKitProductID") == "pm_bonus_facebook"]
if not bonus or any(p.get("isLocked") for p in bonus):
    sys.exit("the bonus puzzle is not unlocked in the cache: %s" % bonus)
