#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed program headless: it must
# find the installed pack by itself, and every installed file a desktop expects must be there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vantor share/vantor share/applications/io.vantor.Vantor.desktop \
  share/metainfo/io.vantor.Vantor.metainfo.xml share/man/man6/vantor.6.gz \
  share/doc/vantor/copyright share/doc/vantor/changelog.gz share/icons/hicolor/scalable/apps/vantor.svg; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The icon the desktop entry names, at every size the theme looks in, each as large as
# its folder says.
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vantor.png"
  [ -e "$icon" ] || { echo "not installed: $icon"; exit 1; }
  got=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$got" = "${size}x${size}" ] || { echo "$icon is $got"; exit 1; }
done
grep -q '^Icon=vantor$' "$prefix/share/applications/io.vantor.Vantor.desktop"
# Run from elsewhere, with nothing pointing at the build's pack.
cd "$prefix"
unset VANTOR_DATA
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$prefix/home"
"$prefix/bin/vantor" --headless --frames 60 2>"$prefix/stderr" || {
  cat "$prefix/stderr"
  exit 1
}
if grep -q "no data folder\|lacks" "$prefix/stderr"; then
  cat "$prefix/stderr"
  exit 1
fi
# The manual page names every flag --help names.
gzip -dc "$prefix/share/man/man6/vantor.6.gz" >"$prefix/vantor.6"
for flag in $("$prefix/bin/vantor" --help | grep -o -- '^  --[a-z-]*'); do
  grep -q -- "${flag//-/\\\\-}" "$prefix/vantor.6" ||
    { echo "the manual page lacks $flag"; exit 1; }
done
echo "installed into $prefix and started against $prefix/share/vantor"
