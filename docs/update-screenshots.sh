#!/usr/bin/env bash
# Renders the screenshots in docs/ with scripts/page-pictures.sh (every page with sample
# data, and the line editor) and names them by what they show, for the README.
# Builds into $BUILD_DIR (default ./build).
set -euo pipefail
cd "$(dirname "$0")/.."
pictures="$(mktemp -d "${TMPDIR:-/tmp}/kestrano-pictures.XXXXXX")"
trap 'rm -rf "$pictures"' EXIT
bash scripts/page-pictures.sh "$pictures"
while read -r rendered shown; do
  cp "$pictures/$rendered" "docs/$shown"
done <<'NAMES'
1-KWizardWelcomePage1.png welcome.png
2-pgpuerto.png port.png
3-pgdatos.png data.png
4-pgverificacion.png verification.png
5-verificacion.png fiscal-display.png
6-pgFiscalizacion.png fiscalization.png
7-Feditr.png line-editor.png
NAMES
echo "screenshots written to docs/"
