#!/usr/bin/env bash
# The shell's include arrows run one way: editor/ may use every room below it,
# the windows and controls it opens never reach back up into it.
#   include_layers_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# folder: the shell folders its files may include from (besides itself and the core)
allowed=(
  "shell:"
  "widgets:shell"
  "about:shell widgets"
  "preview:shell widgets settings"
  "settings:"
)
status=0
for rule in "${allowed[@]}"; do
  dir=${rule%%:*}
  ok=" $dir ${rule#*:} theme render resources "
  while IFS=: read -r file _ line; do
    target=$(sed -n 's/.*#include "\([a-z]*\)\/.*/\1/p' <<<"$line")
    [[ -z $target || $ok == *" $target "* ]] && continue
    echo "FAIL: $file includes from $target/: $line"
    status=1
  done < <(grep -n '#include "' "$dir"/*.h "$dir"/*.cpp /dev/null || true)
done
[ $status -eq 0 ] && echo "include layers: ok"
exit $status
