#!/usr/bin/env python3
"""The backend stand-in's store in OUT holds the one challenge the player PLAYER_FID made,
moved to STATUS with no result yet, and the player's entry of its game as a finished board
of PIECES pieces.

usage: check_challenge_finished.py OUT PLAYER_FID STATUS PIECES
"""
import json
import sys

out, player_fid, status, pieces = sys.argv[1:5]
store = json.load(open(out + "/backend.json", encoding="utf-8"))
player = store["users"][player_fid]["userId"]
challenges = list(store["challenges"].values())
if len(challenges) != 1:
    sys.exit("expected one challenge: %s" % challenges)
challenge = challenges[0]
if challenge["status"] != status or challenge["initiatedBy"] != player:
    sys.exit("the challenge is %s by %s, not %s by %s" % (challenge["status"], challenge["initiatedBy"], status, player))
if challenge["gameData"].get("winnerTarvoUserId", 0) != 0:
    sys.exit("the initiator's finish set a result: %s" % challenge["gameData"])
game = store["games"][str(challenge["gameData"]["relatedGameId"])]
state = game["gameData"][str(player)]["stateVO"]
if state.get("percentageComplete") != 1 or len(state.get("pieces", [])) != int(pieces):
    sys.exit("the player's entry is not the finished board: %s" % state)
