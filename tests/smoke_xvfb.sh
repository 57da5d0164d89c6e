#!/usr/bin/env bash
# Starts the real velmora on a virtual X server, waits for its main window,
# takes a screenshot and checks it shows something, then ends the program.
# Settings go to a temporary folder, never to the user's own.
#   smoke_xvfb.sh <velmora executable> <work folder>
# Exit 77 (skipped) where the X tools are missing.
set -u

if [ "${1:-}" = "--inner" ]; then
  velmora=$2 work=$3
  export XDG_CONFIG_HOME=$work/config
  "$velmora" >"$work/velmora.log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
  window=
  for _ in $(seq 1 150); do
    window=$(xdotool search --name '^\(untitled\) - Velmora$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "velmora ended before its window appeared:" >&2
      cat "$work/velmora.log" >&2
      grep -q "could not connect to display" "$work/velmora.log" && exit 3
      exit 1
    fi
    sleep 0.2
  done
  if [ -z "$window" ]; then
    echo "no window titled '(untitled) - Velmora' within 30 seconds" >&2
    cat "$work/velmora.log" >&2
    exit 1
  fi
  sleep 1  # let it paint
  import -window root "$work/shot.png" || { echo "screenshot failed" >&2; exit 1; }
  colours=$(identify -format '%k' "$work/shot.png")
  echo "screenshot $work/shot.png: $colours colours"
  if [ "${colours:-0}" -lt 50 ]; then
    echo "the screenshot is (nearly) blank" >&2
    exit 1
  fi
  if ! grep -q '^MainFormPos=' "$work/config/Tessaly/Velmora.conf" 2>/dev/null; then
    echo "the window placement was not stored in the temporary settings" >&2
    exit 1
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null
  trap - EXIT
  echo "velmora started, showed its window and ended"
  exit 0
fi

velmora=${1:?velmora executable} work=${2:?work folder}
for tool in xvfb-run xdotool import identify; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed, so there is no virtual X server to start velmora on"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work/config"
# Another program may take the display number xvfb-run picked at the same
# moment; try again with a fresh one.
for attempt in 1 2 3; do
  xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$velmora" "$work"
  status=$?
  [ "$status" -ne 3 ] && exit "$status"
  echo "display taken, retrying ($attempt)" >&2
  sleep 1
done
exit 1
