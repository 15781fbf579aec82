#!/usr/bin/env bash
# Builds the editor and starts it on a state file: the bundled sample state unless a path is given.
# With no display, runs the editor on a virtual screen, saves a screenshot and stops again.
set -euo pipefail

state=${1:-}
# A path given relative to the caller's folder must survive the cd below.
if [ -n "$state" ] && [[ "$state" != /* ]]; then
  state="$PWD/$state"
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

scripts/build.sh

editor="$root/build/aldermoor-sse"
if [ -z "$state" ]; then
  state="$root/build/sample/aldermoor-sample.zst"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$editor" "$state"
fi

echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): starting the editor on a" \
  "virtual screen (Xvfb) to take a screenshot." >&2

display_number=99
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
  display_number=$((display_number + 1))
done

xvfb_pid=
editor_pid=
stop_all() {
  if [ -n "$editor_pid" ] && kill -0 "$editor_pid" 2>/dev/null; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap stop_all EXIT

Xvfb ":$display_number" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!

# Wait until the virtual screen accepts connections.
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display_number" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb could not start on display :$display_number." >&2
    exit 1
  fi
  sleep 0.1
done

export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
"$editor" "$state" &
editor_pid=$!

sleep 3

if ! kill -0 "$editor_pid" 2>/dev/null; then
  status=0
  wait "$editor_pid" || status=$?
  editor_pid=
  echo "The editor stopped before the screenshot (exit status $status)." >&2
  exit 1
fi

screenshot="$root/build/screenshot.png"
import -window root "$screenshot"
echo "$screenshot"
