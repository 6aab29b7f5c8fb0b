#!/usr/bin/env bash
# Builds the Debian package from the build folder BUILD into a folder of its own and
# checks what it holds: the program and nothing else in bin/, its menu entry with an
# icon and a program that the package really has, the README, and the dependencies.
# Usage: check-package.sh BUILD
set -euo pipefail
build="$(cd "$1" && pwd)"
out="$build/package-check"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# One package build at a time in this build folder, also across ctest runs.
exec 9>"$build/package-check.lock"
flock 9

rm -rf "$out"
mkdir -p "$out"
if ! (cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  fail "cpack could not build the package"
fi

shopt -s nullglob
debs=("$out"/kestrano_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one kestrano_*.deb in $out, found ${#debs[@]}"
deb="${debs[0]}"
echo "package: $deb"

# Paths as dpkg-deb lists them, without the leading "./".
paths="$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||')"
has() { grep -qxF "$1" <<<"$paths"; }

for path in usr/bin/kestrano usr/share/applications/kestrano.desktop \
  usr/share/icons/hicolor/256x256/apps/kestrano.png usr/share/doc/kestrano/README.md; do
  has "$path" || fail "the package lacks $path"
done

# The emulator, the stand-in and the other tools are for development only.
programs="$(grep '^usr/bin/.' <<<"$paths" || true)"
[ "$programs" = "usr/bin/kestrano" ] || fail "usr/bin holds more than kestrano: $programs"

# The menu entry must start the installed program and name an installed icon.
entry="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/kestrano.desktop)"
value() { sed -n "s/^$1=//p" <<<"$entry"; }
[ "$(value Name)" = "Kestrano Vorbel" ] || fail "menu entry name is '$(value Name)'"
has "usr/bin/$(value Exec)" || fail "menu entry starts '$(value Exec)', which the package does not install"
has "usr/share/icons/hicolor/256x256/apps/$(value Icon).png" || fail "menu entry icon '$(value Icon)' is not installed"

# Library packages found by dpkg-shlibdeps, beside the two that the program loads at
# run time.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libqt6widgets6 libqt6serialport6 libcurl4 qt6-qpa-plugins fonts-liberation2; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Kestrano <dev@kestrano.invalid>" ] ||
  fail "Maintainer is '$(dpkg-deb -f "$deb" Maintainer)'"
echo "package contents and fields as expected"
