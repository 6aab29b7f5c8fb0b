#!/usr/bin/env bash
# Runs scripts/demo.sh on a virtual X display with no settings file, walks the wizard
# to the data page, closes the window, and checks that the demo's printer emulator and
# service stand-in are gone with their files. Exits 77 (skipped) without xvfb-run or
# xdotool. Usage: walk-demo.sh SOURCE BUILD
set -euo pipefail
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

source_dir="$(cd "$1" && pwd)"
build_dir="$(cd "$2" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/kestrano-demo-test.XXXXXX")"
demo_dir="$work/demo"

# Processes started for this test are the ones whose command line names its folder.
helpers() { pgrep -f -- "$demo_dir" || true; }

finish() {
  local status=$?
  local left
  left="$(helpers)"
  if [ -n "$left" ]; then
    # Only after a failure; end this test's own leftovers by their ids.
    kill $left 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$work/home/.config" "$work/runtime"
chmod 700 "$work/runtime"
# No settings file, so the demo starts its own printer and service.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
export KESTRANO_DEMO_DIR="$demo_dir" BUILD_DIR="$build_dir"
# A real X window even when the caller runs the other tests offscreen.
export QT_QPA_PLATFORM=xcb
unset QT_LOGGING_RULES
# In a sanitizer build, two reports come from the system's X11 session libraries, not
# from ours: libxkbcommon-x11 hands strndup a counted buffer without a terminating NUL
# (a strict_string_checks report at start-up), and libdbus keeps an allocation at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/x11-leaks.supp"

xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$here/drive-wizard.sh" "$source_dir/scripts/demo.sh" "$demo_dir" "$work/demo.out" ||
  fail "the walk through the wizard failed (demo output below)
$(cat "$work/demo.out" 2>/dev/null)"

# The demo removes its folder, and with it the pseudo-terminal's link, when it ends.
[ ! -e "$demo_dir" ] || fail "the demo left its folder $demo_dir: $(ls -A "$demo_dir")"
sleep 0.5
left="$(helpers)"
[ -z "$left" ] || fail "processes of the demo are still running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
echo "demo walked to the data page and ended cleanly"
