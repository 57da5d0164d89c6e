#!/usr/bin/env bash
# Keeps the man pages in step with the programs: every command and option that
# --help names is in the page (each command with its own section and an
# example), the page documents no command the program lacks, and --version
# prints the project's version. Whole texts are not compared, so help wording
# can change freely. Exits 77 (skipped) when all else passed but man is not
# installed to render the pages.
set -euo pipefail
cli=$1 editor=$2 mandir=$3 version=$4
failed=0
unrendered=""
fail() { echo "FAIL: $*" >&2; failed=1; }

# A page as a reader sees its words: font changes and escaped hyphens undone.
page_text() { sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\(dq/"/g' "$1"; }
# The first word of each help line at the shallowest indent: the commands (and
# the program's own options) whatever the layout around them.
first_words() {
  awk 'NF > 0 && match($0, /^ +/) { n[NR] = RLENGTH; w[NR] = $1; if (min == "" || RLENGTH < min) min = RLENGTH }
       END { for (i = 1; i <= NR; i++) if ((i in n) && n[i] == min) print w[i] }'
}
long_options() { grep -oE -- '--[a-z][a-z0-9-]*' | sort -u || true; }
# The first word of each .SS heading in the COMMANDS section.
page_commands() {
  awk '/^\.SH/ { in_commands = ($0 ~ /COMMANDS/) }
       in_commands && /^\.SS/ { s = $0; sub(/^\.SS +"?/, "", s); split(s, a, /[ "\\]/); print a[1] }' "$1"
}
has_word() { grep -qE -- "(^|[^a-zA-Z0-9-])$2([^a-zA-Z0-9-]|\$)" <<<"$1"; }

check_common() {  # program, page, help
  local prog=$1 page=$2 help=$3 text
  [ -s "$page" ] || { fail "$page missing"; return; }
  text=$(page_text "$page")
  for opt in $(long_options <<<"$help"); do
    has_word "$text" "$opt" || fail "$(basename "$page") does not document $opt"
  done
  grep -q '^\.SH "EXIT STATUS"' "$page" || fail "$(basename "$page") has no EXIT STATUS section"
  local out rc=0
  out=$("$prog" --version) || rc=$?
  [ "$rc" -eq 0 ] || fail "$(basename "$prog") --version exits with $rc"
  [ "$out" = "$(basename "$prog") $version" ] || fail "$(basename "$prog") --version printed '$out'"
  if command -v man >/dev/null; then
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || true
    [ -z "$warnings" ] || fail "$(basename "$page"): troff warnings: $warnings"
  else
    unrendered+=" $(basename "$page")"
  fi
}

# velmora-cli
help=$("$cli" --help) || fail "velmora-cli --help exits with $?"
page=$mandir/velmora-cli.1
check_common "$cli" "$page" "$help"
text=$(page_text "$page")
commands=$(first_words <<<"$help" | grep -v '^-' || true)
[ -n "$commands" ] || fail "no commands found in velmora-cli --help"
documented=$(page_commands "$page")
for c in $commands; do
  grep -qxF -- "$c" <<<"$documented" || fail "velmora-cli.1 has no section for the command $c"
  grep -qE -- "^velmora-cli $c( |\$)" <<<"$text" || fail "velmora-cli.1 has no example of $c"
done
for c in $documented; do
  grep -qxF -- "$c" <<<"$commands" || fail "velmora-cli.1 documents $c, which velmora-cli --help does not name"
done

# velmora, where the editor is built
if [ -n "$editor" ]; then
  help=$("$editor" --help) || fail "velmora --help exits with $?"
  check_common "$editor" "$mandir/velmora.1" "$help"
fi

[ "$failed" -eq 0 ] || exit 1
if [ -n "$unrendered" ]; then
  echo "skipped: man is not installed (scripts/install-deps installs man-db), so$unrendered not rendered"
  exit 77
fi
echo "man pages ok"
