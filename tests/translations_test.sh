#!/usr/bin/env bash
# The translations: every entry of every translations/*.ts translated and
# current, each translation keeping its source's placeholders, accelerator and
# file patterns (tests/ts_check.py), and the .ts files current: lupdate, run
# by scripts/update-translations on a copy of the tree, changes nothing.
set -uo pipefail
root=$(cd "$1" && pwd)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shopt -s nullglob
ts=("$root"/translations/*.ts)
[ ${#ts[@]} -gt 0 ] || fail "no .ts files in $root/translations"
if ! python3 "$root/tests/ts_check.py" "${ts[@]}" >"$tmp/faults"; then
  # A count for each file and kind, then the first few in full.
  while read -r count file kind; do
    fail "$file: $count $kind"
  done < <(sed -E 's|^.*/([^/:]+): ([a-z]+): .*|\1 \2|' "$tmp/faults" | sort | uniq -c)
  head -20 "$tmp/faults" >&2
fi

mkdir "$tmp/tree"
for part in CMakeLists.txt scripts translations base picture theme render settings shell widgets about preview editor; do
  cp -R "$root/$part" "$tmp/tree/"
done
if ! out=$("$tmp/tree/scripts/update-translations" "$tmp/tree" 2>&1); then
  fail "scripts/update-translations failed: $out"
elif ! changes=$(diff -r "$root/translations" "$tmp/tree/translations"); then
  fail "the .ts files are not current: run scripts/update-translations"
  head -40 <<<"$changes" >&2
fi
exit $failed
