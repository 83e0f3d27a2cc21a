#!/bin/sh
# Runs a command on an X screen of its own. Xvfb picks a free display number itself
# (-displayfd), so test runs side by side never race for one.
set -eu
xvfb=""
dir=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
xvfb=$!
read -r display <"$dir/display" || { cat "$dir/log" >&2; exit 1; }
# Under LeakSanitizer, what GTK and WebKit keep to the end is theirs (lsan.supp).
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0" \
  DISPLAY=":$display" SDL_VIDEODRIVER=x11 "$@"
