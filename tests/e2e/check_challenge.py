#!/usr/bin/env python3
"""Checks the backend stand-in's store after a challenge was made from the library.

usage: check_challenge.py STORE PLAYER_FID OPPONENT_FID PUZZLE PIECES BORDER
  One game between the two players holding an entry for each under their backend ids, both
  of the same id and puzzle, with PIECES pieces, border snapping BORDER (true/false), no
  rotation, time "0" and the opponent as friend; and one challenge of that game by the
  player against the opponent.
"""
import json
import sys


def fail(why):
    print("check_challenge: " + why)
    sys.exit(1)


def main():
    store_file, player_fid, opponent_fid, puzzle, pieces, border = sys.argv[1:7]
    store = json.load(open(store_file, encoding="utf-8"))
    player = store["users"][player_fid]["userId"]
    opponent = store["users"][opponent_fid]["userId"]
    games = list(store["games"].values())
    challenges = list(store["challenges"].values())
    if len(games) != 1 or len(challenges) != 1:
        fail(f"{len(games)} games and {len(challenges)} challenges, not one of each")
    game, challenge = games[0], challenges[0]
    if sorted(game["users"]) != sorted([player, opponent]):
        fail(f"the game is between {game['users']}")
    entries = game["gameData"]
    if sorted(entries) != sorted([str(player), str(opponent)]):
        fail(f"entries under {sorted(entries)}")
    ids = {entry["id"] for entry in entries.values()}
    if len(ids) != 1:
        fail(f"the entries have the ids {ids}")
    for owner, entry in entries.items():
        state = entry["stateVO"]
        if entry["puzzleItemVO"]["storeKitProductID"] != puzzle:
            fail(f"{owner}'s entry is of {entry['puzzleItemVO']['storeKitProductID']}")
        expected = {"difficulty": pieces, "borderSnapping": border == "true", "isRotation": False}
        for key, value in expected.items():
            if state[key] != value:
                fail(f"{owner}'s {key} is {state[key]!r}, not {value!r}")
        if str(owner) == str(opponent) and state["time"] != "0":
            fail(f"the opponent's entry has time {state['time']!r}")
        friend = state.get("facebookFriendVO") or {}
        if friend.get("fid") != opponent_fid:
            fail(f"{owner}'s entry names the friend {friend}")
    if challenge["initiatedBy"] != player or challenge["opponent"] != opponent:
        fail(f"the challenge is by {challenge['initiatedBy']} against {challenge['opponent']}")
    if challenge["gameData"]["relatedGameId"] != game["id"] or challenge["gameData"]["piecesCount"] != int(pieces):
        fail(f"the challenge's data {challenge['gameData']}")
    print("check_challenge: one game and its challenge, as chosen")


if __name__ == "__main__":
    main()
