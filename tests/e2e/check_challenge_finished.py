#!/usr/bin/env python3
"""Checks the backend stand-in's store after a challenge game was played to the end.

usage: check_challenge_finished.py OUT CHALLENGE_ID PLAYER_FID STATUS PIECES [WINNER_FID]
  The challenge has STATUS; its result names the winner WINNER_FID with the times of both
  entries, or, without WINNER_FID, there is no result yet; the entry of the player PLAYER_FID
  in its game is a finished board of PIECES pieces.
"""
import json
import sys

out, challenge_id, player_fid, status, pieces = sys.argv[1:6]
winner_fid = sys.argv[6] if len(sys.argv) > 6 else None
store = json.load(open(out + "/backend.json", encoding="utf-8"))
users = store["users"]
challenge = store["challenges"].get(challenge_id)
if not challenge or challenge["status"] != status:
    sys.exit("challenge %s is %s, not %s" % (challenge_id, challenge and challenge["status"], status))
data = challenge["gameData"]
game = store["games"][str(data["relatedGameId"])]
state = game["gameData"][str(users[player_fid]["userId"])]["stateVO"]
if state.get("percentageComplete") != 1 or len(state.get("pieces", [])) != int(pieces):
    sys.exit("the player's entry is not the finished board: %s" % state)
if winner_fid is None:
    if data.get("winnerTarvoUserId", 0) != 0:
        sys.exit("a result before the challenged player finished: %s" % data)
else:
    times = sorted(int(entry["stateVO"]["time"]) for entry in game["gameData"].values())
    result = (data.get("winnerTarvoUserId"), data.get("winnerTimeInSeconds"), data.get("loserTimeInSeconds"))
    if result != (users[winner_fid]["userId"], times[0], times[1]):
        sys.exit("the result %s is not %s winning in %s" % (result, winner_fid, times))
