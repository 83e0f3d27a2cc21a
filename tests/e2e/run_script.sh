#!/usr/bin/env bash
# Runs the game headless with a play script and checks the screenshots it names are not blank.
# usage: run_script.sh GAME SCRIPT OUTDIR [game options...]
set -euo pipefail
game=$1 script=$2 out=$3
shift 3
rm -rf "$out" && mkdir -p "$out/storage"
sed "s|@OUT@|$out|g" "$script" > "$out/script.txt"
"$game" --headless --storage "$out/storage" --script "$out/script.txt" "$@"
for png in "$out"/*.png; do
  python3 - "$png" <<'PY'
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
pos, idat, w, h, ctype = 8, b'', 0, 0, 0
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
    if kind == b'IDAT': idat += body
    pos += 12 + n
raw = zlib.decompress(idat)
# A blank screenshot is a single colour: count distinct filtered row payloads as a cheap proxy.
rows = {raw[i:i + 64] for i in range(0, len(raw), max(1, len(raw) // 200))}
assert len(rows) > 3, f'{sys.argv[1]} looks blank'
print(f'{sys.argv[1]}: {w}x{h} ok')
PY
done
