#!/usr/bin/env bash
# Orca, the screen reader, on the real editor on a virtual X server with its
# own session bus and accessibility bus. Its debug log shows what it spoke:
# the view buttons as radio buttons, the designed name of a colour edit as it
# takes the focus, each committed
# colour change and each change of its readability warning.
#   spoken_changes.sh <velmora> <velmora-cli> <work folder>
# Exit 77 (skipped), saying why, where a tool is missing or a bus cannot
# start. Every wait has a time limit.
set -u

say_skip() { echo "skipped: $*"; exit 77; }

if [ "${1:-}" = "--inner" ]; then
  velmora=$2 work=$3
  pids=()
  cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
    sleep 1
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  }
  trap cleanup EXIT

  # The accessibility bus, then Orca, which finds it through the session bus.
  launcher=
  for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l && break
  done
  "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do
    timeout 2 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.2
  done
  timeout 2 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || { echo "the accessibility bus did not start"; exit 4; }

  mkdir -p "$work/orca-prefs"
  orca --replace --user-prefs="$work/orca-prefs" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  pids+=($orca_pid)
  for _ in $(seq 1 100); do
    [ -s "$work/orca.log" ] && break
    sleep 0.2
  done
  [ -s "$work/orca.log" ] || { echo "orca wrote no debug log within 20 seconds" >&2; cat "$work/orca.out" >&2; exit 1; }

  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  "$velmora" --lang en "$work/hard.thm" >"$work/velmora.log" 2>&1 &
  pids+=($!)
  window=
  for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name 'Velmora$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "no editor window within 30 seconds" >&2; cat "$work/velmora.log" >&2; exit 1; }
  # No window manager here: the window is given the keyboard itself.
  timeout 5 xdotool windowfocus --sync "$window" || { echo "could not focus the editor window" >&2; exit 1; }
  sleep 2

  # To the colour that is hard to read, a readable colour, then back.
  # Keys go where the focus is, as a user's would.
  timeout 5 xdotool key ctrl+shift+r
  sleep 2
  for colour in 000000 FFFFFF; do
    timeout 5 xdotool key ctrl+a
    timeout 10 xdotool type --delay 50 "$colour"
    timeout 5 xdotool key Return
    # Orca reads a notification's name when it comes to it: a second change
    # before then would be read in place of the first.
    sleep 5
  done

  expected=(
    "the view buttons as radio buttons|selected radio button"
    "the colour edit's designed name|Media player text color: Text, on the portrait, landscape and search screens"
    "the committed colour|Media player text color: Text is now 000000"
    "the warning changing|Media player text color: Text: Hard to read on the landscape screen"
    "the colour set back|Media player text color: Text is now FFFFFF"
    "the warning changing back|Media player text color: Text: Hard to read on the search screen"
  )
  # Orca speaks behind the keys and writes its log in pieces: wait for every
  # line for a while, then end Orca, which writes the rest, and look again.
  all_spoken() {
    for e in "${expected[@]}"; do
      grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -qF -- "${e#*|}" || return 1
    done
  }
  for _ in $(seq 1 20); do
    all_spoken && break
    sleep 0.5
  done
  if ! all_spoken; then
    kill "$orca_pid" 2>/dev/null
    for _ in $(seq 1 40); do
      kill -0 "$orca_pid" 2>/dev/null || break
      sleep 0.25
    done
  fi
  status=0
  all_spoken || status=1
  for e in "${expected[@]}"; do
    if grep -a "SPEECH OUTPUT" "$work/orca.log" | grep -qF -- "${e#*|}"; then
      echo "spoken: ${e%%|*}"
    else
      echo "NOT spoken: ${e%%|*} ('${e#*|}')" >&2
    fi
  done
  [ "$status" -eq 0 ] || echo "orca's log: $work/orca.log" >&2
  exit "$status"
fi

velmora=${1:?velmora executable} cli=${2:?velmora-cli executable} work=${3:?work folder}
for tool in orca xvfb-run xdotool dbus-run-session dbus-send timeout; do
  command -v "$tool" >/dev/null 2>&1 || say_skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || [ -x /usr/lib/at-spi2-core/at-spi-bus-launcher ] ||
  say_skip "at-spi-bus-launcher (at-spi2-core) is not installed"
rm -rf "$work"
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data
# White text with a white shadow: hard to read on every screen.
timeout 30 "$cli" new "$work/hard.thm" >/dev/null &&
  timeout 30 "$cli" edit "$work/hard.thm" "$work/hard.thm" --color Media_text=FFFFFF --color Media_text_background=FFFFFF \
    >/dev/null || { echo "could not make the test theme" >&2; exit 1; }

for attempt in 1 2 3; do
  rm -f "$work/orca.log" "$work/orca.out"
  timeout 180 xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$0" --inner "$velmora" "$work"
  status=$?
  case "$status" in
    4) say_skip "the accessibility bus could not start on a private session bus" ;;
    124) echo "timed out" >&2; exit 1 ;;
    3) echo "display taken, retrying ($attempt)" >&2; sleep 1 ;;
    # Orca drops a line it has not reached when the next event comes; on a
    # loaded machine that can happen despite the pauses, so try again.
    1) echo "not everything was spoken, retrying ($attempt)" >&2; sleep 1 ;;
    *) exit "$status" ;;
  esac
done
exit 1
