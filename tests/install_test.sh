#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop entry,
# the icons, the .thm file type, the AppStream file and the man pages.
# Exits 77 (skipped) when all else passed but a validating tool is missing.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
missing=""
for f in bin/velmora-cli share/applications/com.tessaly.Velmora.desktop share/mime/packages/velmora.xml \
         share/icons/hicolor/48x48/apps/velmora.png share/icons/hicolor/256x256/apps/velmora.png \
         share/metainfo/com.tessaly.Velmora.metainfo.xml share/man/man1/velmora-cli.1.gz share/man/man1/velmora.1.gz; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
if [ -e "$build/editor/velmora" ]; then
  [ -x "$prefix/bin/velmora" ] || fail "missing bin/velmora"
  # Where the installed editor looks for its translations.
  qms=("$build"/translations/velmora_*.qm)
  [ -e "${qms[0]}" ] || fail "no translations built in $build/translations"
  for qm in "${qms[@]}"; do
    [ -s "$prefix/share/velmora/translations/${qm##*/}" ] || fail "missing share/velmora/translations/${qm##*/}"
  done
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/com.tessaly.Velmora.desktop" || fail "desktop entry does not validate"
else
  missing+=" desktop-file-validate (desktop-file-utils)"
fi
grep -q '^Exec=velmora %f$' "$prefix/share/applications/com.tessaly.Velmora.desktop" || fail "Exec line"
grep -q '^MimeType=application/vnd.eri.thm;$' "$prefix/share/applications/com.tessaly.Velmora.desktop" || fail "MimeType line"
if command -v update-mime-database >/dev/null; then
  out=$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>&1) || fail "MIME package rejected: $out"
  [ -z "$out" ] || fail "MIME package warnings: $out"
  [ -e "$prefix/share/mime/application/vnd.eri.thm.xml" ] || fail "MIME type not registered"
  grep -q '\*\.thm' "$prefix/share/mime/globs2" || fail "*.thm glob not registered"
else
  missing+=" update-mime-database (shared-mime-info)"
fi
if [ -n "$missing" ]; then
  echo "skipped: not installed:$missing; scripts/install-deps installs them"
  exit 77
fi
echo "install ok"
