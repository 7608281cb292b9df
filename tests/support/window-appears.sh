#!/usr/bin/env bash
# Starts the program under the current display and waits until a top-level
# window with the given title appears; fails after 30 seconds.
set -u
program=$1
title=$2
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under xvfb-run -a"; exit 1; }
export HOME=$(mktemp -d)
"$program" >"$HOME/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$HOME"' EXIT
for _ in $(seq 1 60); do
  if ! kill -0 $pid 2>/dev/null; then
    echo "the program ended before showing its window:"; cat "$HOME/out.txt"; exit 1
  fi
  if xwininfo -root -tree 2>/dev/null | grep -q "\"$title"; then
    echo "window \"$title\" appeared"; exit 0
  fi
  sleep 0.5
done
echo "no window \"$title\" within 30 s"; cat "$HOME/out.txt"; exit 1
