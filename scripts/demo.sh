#!/usr/bin/env bash
# Starts Kestrano. With no printer and no service configured in the settings file, it
# runs a demo: the printer emulator on a pseudo-terminal as COM1 and the service
# stand-in on 127.0.0.1 with the sample taxpayer records, through a temporary
# settings file; both stop when the wizard closes. With [service] base_url or any
# [ports] COMn set in the settings file, it runs against those.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
program="$build_dir/app/kestrano"
settings="${XDG_CONFIG_HOME:-$HOME/.config}/kestrano/kestrano.ini"

if [ -f "$settings" ] && grep -Eq '^[[:space:]]*(base_url|COM[0-9]+)[[:space:]]*=' "$settings"; then
  exec "$program"
fi

# KESTRANO_DEMO_DIR names the folder for the demo's files (it must not exist yet:
# the demo removes it at the end); by default a new temporary one.
if [ -n "${KESTRANO_DEMO_DIR:-}" ]; then
  demo="$KESTRANO_DEMO_DIR"
  mkdir -m 700 "$demo"
else
  demo="$(mktemp -d "${TMPDIR:-/tmp}/kestrano-demo.XXXXXX")"
fi
pids=()
stop_helpers() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$demo"
}
trap stop_helpers EXIT
trap 'exit 130' INT TERM

# The printer: serial VBL0000001, the first-fiscalization sample record.
"$build_dir/tools/printer-emulator/printer-emulator" --serial VBL0000001 --link "$demo/ttyPrinter" \
  --log "$demo/printer.log" >"$demo/printer.out" &
pids+=($!)

"$build_dir/tools/service-standin/service-standin" --port 0 \
  --records tools/service-standin/sample-records.txt --log "$demo/service.log" >"$demo/service.out" &
pids+=($!)

for _ in $(seq 100); do
  [ -e "$demo/ttyPrinter" ] && grep -q 'listening on' "$demo/service.out" && break
  sleep 0.05
done
address="$(grep -o '127\.0\.0\.1:[0-9]*' "$demo/service.out" || true)"
if [ ! -e "$demo/ttyPrinter" ] || [ -z "$address" ]; then
  echo "The demo's printer emulator or service stand-in did not start." >&2
  exit 1
fi

mkdir -p "$demo/config/kestrano"
{
  echo "[service]"
  echo "base_url=http://$address"
  echo "[ports]"
  echo "COM1=$demo/ttyPrinter"
  # No other port of this machine takes part in the demo.
  for n in $(seq 2 20); do echo "COM$n=$demo/absent$n"; done
} >"$demo/config/kestrano/kestrano.ini"

echo "Demo: printer emulator on COM1 ($demo/ttyPrinter), certification service stand-in at http://$address"
XDG_CONFIG_HOME="$demo/config" "$program"
