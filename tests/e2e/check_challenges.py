#!/usr/bin/env python3
"""Checks the backend stand-in's store after an end-to-end run.

usage: check_challenges.py STORE ID=STATUS...
  each challenge ID has that status
"""
import json
import sys


def main():
    store = json.load(open(sys.argv[1], encoding="utf-8"))
    failed = False
    for want in sys.argv[2:]:
        cid, status = want.split("=", 1)
        have = store["challenges"].get(cid, {}).get("status")
        if have != status:
            print(f"challenge {cid}: {have}, expected {status}")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
