#!/usr/bin/env bash
# The include arrows run one way: each folder includes only from itself and
# the folders its row names, so the core reads, builds and tests bottom up and
# no window reaches back into what opens it.
#   include_layers_test.sh SOURCE_DIR
# A folder named here that is missing fails, and so does a folder holding
# sources that has no row: a renamed folder cannot drop its rule unseen.
set -euo pipefail
cd "$1"
core="base picture theme resources settings render"
# folder: the folders its files may include from (besides itself); * is any
rules=(
  "base:"
  "picture:base"
  "theme:base picture"
  "resources:base picture"
  "resources/art:"
  "settings:base"
  "render:$core"
  "shell:$core"
  "widgets:base picture shell"
  "about:$core shell widgets"
  "preview:$core shell widgets"
  "editor:$core shell widgets about preview"
  "cli:$core"
  "bench:*"
  "fuzz:*"
  "tests:*"
)
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

declare -A has_row=()
for rule in "${rules[@]}"; do has_row[${rule%%:*}]=1; done
# Every folder (tests/ counts as one) that holds a source needs a row. The
# list is taken first, so a failing git fails the test instead of checking
# no folder at all.
sources=$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h') ||
  fail "the sources could not be listed (git ls-files failed)"
while read -r dir; do
  [[ -z $dir ]] && continue
  [[ $dir == tests/* ]] && dir=tests
  [[ -n ${has_row[$dir]:-} ]] || fail "$dir/ holds sources but has no row in the include table"
done < <(xargs -r -n1 dirname <<<"$sources" | sort -u)

for rule in "${rules[@]}"; do
  dir=${rule%%:*}
  allowed=" $dir ${rule#*:} "
  [ -d "$dir" ] || { fail "$dir/ is in the include table but does not exist"; continue; }
  [[ $allowed == *" * "* ]] && continue
  mapfile -t files < <(find "$dir" -maxdepth 1 -name '*.cpp' -o -maxdepth 1 -name '*.h')
  [ ${#files[@]} -gt 0 ] || fail "$dir/ holds no source"
  rc=0
  includes=$(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "${files[@]}") || rc=$?
  [ $rc -le 1 ] || { fail "$dir/ could not be read"; continue; }
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    # Everything before the file name: "../editor" and the like fail too.
    target=${hit#*\"}
    target=${target%%\"*}
    target=${target%/*}
    [[ $target == "$dir" || $allowed == *" $target "* ]] && continue
    fail "$hit: includes from $target/"
  done <<<"$includes"
done
[ $status -eq 0 ] && echo "include layers: ok"
exit $status
