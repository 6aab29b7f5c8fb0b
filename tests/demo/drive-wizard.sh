#!/usr/bin/env bash
# Runs inside xvfb-run for walk-demo.sh: starts the demo, presses "&Siguiente >" to the
# port page and, once the printer has answered, to the data page; checks the stand-in's
# record lookup; then closes the window and waits for the demo to end.
# Usage: drive-wizard.sh DEMO_SCRIPT DEMO_DIR OUTPUT_FILE
set -euo pipefail
demo_script="$1"
demo_dir="$2"
output="$3"
here="$(cd "$(dirname "$0")" && pwd)"
title='^Kestrano Vorbel V2\.0$'
lookup='GET /app/certifica.php?codigo=VBL0000001 '

# wait_for SECONDS COMMAND...: polls COMMAND every 0.2 s until it succeeds.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

bash "$demo_script" >"$output" 2>&1 &
demo_pid=$!

program_pid=""
end_program() {
  # After a failure the program would hold the demo open: end it, and the demo's own
  # exit trap stops the helpers.
  if kill -0 "$demo_pid" 2>/dev/null; then
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    wait "$demo_pid" 2>/dev/null || true
  fi
}
trap end_program EXIT

find_window() { window="$(xdotool search --name "$title" 2>/dev/null | head -n 1)" && [ -n "$window" ]; }
wait_for 20 find_window || fail "the window \"Kestrano Vorbel V2.0\" did not appear"
program_pid="$(xdotool getwindowpid "$window")"
xdotool windowfocus --sync "$window"

# press_next_until SECONDS CONDITION: presses "&Siguiente >" every 2 s until CONDITION
# holds. A press while the button is hidden (the scan and its waits) does nothing.
press_next_until() {
  local deadline=$((SECONDS + $1))
  until "$2"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    xdotool key alt+s
    wait_for 2 "$2" || true
  done
}

# Welcome page to port page; the scan starts a second later and probes COM1 first.
printer_answered() { grep -q ' TX ' "$demo_dir/printer.log" 2>/dev/null; }
press_next_until 20 printer_answered || fail "the printer emulator was never asked for its status"

# Next appears once the scan's command has had its 4 s wait after the reply; the data
# page then asks the stand-in for the record of the emulator's serial.
looked_up() { grep -qF "$lookup" "$demo_dir/service.log" 2>/dev/null; }
press_next_until 20 looked_up || fail "the data page never looked up the record of VBL0000001"
lookups="$(grep -c 'GET /app/certifica.php' "$demo_dir/service.log")"
[ "$lookups" -eq 1 ] || fail "$lookups record lookups instead of one"

# Close the window as a window manager would; the program ends, then the demo.
python3 "$here/close-window.py" "$window"
demo_ended() { ! kill -0 "$demo_pid" 2>/dev/null; }
wait_for 20 demo_ended || fail "the demo did not end after its window was closed"
status=0
wait "$demo_pid" || status=$?
[ "$status" -eq 0 ] || fail "the demo ended with status $status"
