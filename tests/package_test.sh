#!/usr/bin/env bash
# Makes the .deb with CPack from an already built tree and checks what apt
# would install: the control fields, the files, the dependencies against the
# libraries the programs link, no maintainer scripts, valid desktop entry and
# AppStream file, and programs that run from the package.
set -euo pipefail
build=$1 version=$2 maintainer=$3 homepage=$4 appid=$5
for tool in dpkg-deb dpkg-shlibdeps cpack appstreamcli desktop-file-validate lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not found (scripts/install-deps installs it); Debian package not checked"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "velmora_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: $(field Maintainer)"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage: $(field Homepage)"

# Caches are refreshed by dpkg triggers, so the package carries no scripts.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control archive holds: $control"

editor=false
[ -x "$build/editor/velmora" ] && editor=true
expected=(usr/bin/velmora-cli
          usr/share/doc/velmora/changelog.Debian.gz
          usr/share/doc/velmora/copyright
          "usr/share/applications/$appid.desktop"
          usr/share/icons/hicolor/256x256/apps/velmora.png
          usr/share/icons/hicolor/48x48/apps/velmora.png
          usr/share/man/man1/velmora-cli.1.gz
          usr/share/man/man1/velmora.1.gz
          "usr/share/metainfo/$appid.metainfo.xml"
          usr/share/mime/packages/velmora.xml)
$editor && expected+=(usr/bin/velmora)
# The editor's translations, one for each language built.
if $editor; then
  for qm in "$build"/translations/velmora_*.qm; do expected+=("usr/share/velmora/translations/${qm##*/}"); done
fi
want=$(printf '%s\n' "${expected[@]}" | sort)
have=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
[ "$have" = "$want" ] || fail "package files differ from the expected ones:
$(diff <(echo "$want") <(echo "$have") || true)"

root=$work/root
dpkg-deb -x "$deb" "$root"

# Depends: the two named by hand, and the package of every library the
# programs link directly (what dpkg-shlibdeps is there to find).
depends=" $(field Depends | sed 's/([^)]*)//g; s/[ ]//g; s/,/ /g') "
for p in fonts-wine shared-mime-info; do
  [[ $depends == *" $p "* ]] || fail "Depends lacks $p: $(field Depends)"
done
programs=("$root/usr/bin/velmora-cli")
$editor && programs+=("$root/usr/bin/velmora")
libs=() paths=()
for prog in "${programs[@]}"; do
  resolved=$(ldd "$prog")
  for lib in $(readelf -d "$prog" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(awk -v l="$lib" '$1 == l { print $3 }' <<<"$resolved")
    [ -n "$path" ] || fail "$(basename "$prog"): $lib not found"
    libs+=("$lib") paths+=("$path")
  done
  out=$("$prog" --version) || fail "$(basename "$prog") --version from the package"
  [ "$out" = "$(basename "$prog") $version" ] || fail "$(basename "$prog") --version printed '$out'"
done
# One dpkg -S for all (it is slow); a merged /usr registers either the path
# or its real file.
mapfile -t real < <(realpath "${paths[@]}")
owners=$(dpkg -S "${paths[@]}" "${real[@]}" 2>/dev/null || true)
owner_of() { awk -F': ' -v p="$1" '$2 == p { sub(/:.*/, "", $1); print $1; exit }' <<<"$owners"; }
for i in "${!libs[@]}"; do
  pkg=$(owner_of "${paths[$i]}")
  [ -n "$pkg" ] || pkg=$(owner_of "${real[$i]}")
  if [ -z "$pkg" ]; then echo "${libs[$i]} (${paths[$i]}) is not from a Debian package; not checked"; continue; fi
  [[ $depends == *" $pkg "* ]] || fail "Depends lacks $pkg, which holds ${libs[$i]}"
done

share=$root/usr/share
desktop-file-validate "$share/applications/$appid.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/$appid.metainfo.xml" || fail "AppStream file does not validate"
metainfo=$share/metainfo/$appid.metainfo.xml
grep -qF "<id>$appid</id>" "$metainfo" || fail "AppStream id is not $appid"
grep -qF "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" || fail "AppStream launchable"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "AppStream has no release $version"
# The type the entry opens is the one the MIME package defines and AppStream lists.
mime=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$share/applications/$appid.desktop")
[ -n "$mime" ] || fail "desktop entry names no MIME type"
grep -qF "type=\"$mime\"" "$share/mime/packages/velmora.xml" || fail "MIME package does not define $mime"
grep -qF "<mediatype>$mime</mediatype>" "$metainfo" || fail "AppStream does not provide $mime"
for page in velmora velmora-cli; do
  gzip -t "$share/man/man1/$page.1.gz" || fail "$page.1.gz is not gzip"
  zcat "$share/man/man1/$page.1.gz" | grep -q '^\.TH ' || fail "$page.1.gz is not a man page"
done
zcat "$root/usr/share/doc/velmora/changelog.Debian.gz" | head -1 | grep -qF "velmora ($version)" ||
  fail "changelog.Debian.gz does not start with version $version"

# lintian: no errors; the warnings kept are listed with why in scripts/package.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
cat "$work/lintian.log"
echo "package ok: $(basename "$deb")"
