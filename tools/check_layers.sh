#!/usr/bin/env bash
# Lists the include edges between the folders of src/ and fails when one runs
# from a lower layer up to a higher one (or sideways between two folders of
# one layer), when a folder above the families other than app includes a
# family folder (the transfers, the monitor and the main window reach the
# settings windows only through the family seam), or when the instrument
# simulator includes anything of the program.
#
#   tools/check_layers.sh [--quiet]
set -euo pipefail
cd "$(dirname "$0")/.."

# Layer of each folder, lowest first. Folders of one layer may not include
# each other.
declare -A layer=(
  [platform]=0
  [resources]=1 [base]=1
  [link]=2 [device]=2
  [editor_common]=3
  [editor_timer_counter]=4 [editor_third_series]=4
  [transfer]=5 [monitor]=5
  [core]=6
  [app]=7
)
families="editor_timer_counter editor_third_series"

quiet=0
[ "${1:-}" = "--quiet" ] && quiet=1

declare -A edges=()
bad=0
while IFS= read -r line; do
  file=${line%%:*}
  rest=${line#*:}
  from=${file#src/}
  from=${from%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1/' <<<"$rest")
  [ "$to" = "$rest" ] && continue    # an include without a folder
  [ "$from" = "$to" ] && continue
  if [ -z "${layer[$from]+x}" ] || [ -z "${layer[$to]+x}" ]; then
    echo "unknown folder in $file: $rest" >&2
    bad=1
    continue
  fi
  edges["$from -> $to"]=$(( ${edges["$from -> $to"]:-0} + 1 ))
  if [ "${layer[$to]}" -ge "${layer[$from]}" ]; then
    echo "layer violation: $file includes $to (layer ${layer[$to]} from layer ${layer[$from]})" >&2
    bad=1
  fi
  if [ "$from" != app ] && [[ " $families " == *" $to "* ]]; then
    echo "seam violation: $file includes the family folder $to" >&2
    bad=1
  fi
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src --include='*.h' --include='*.cpp')

# The simulator is the instrument of the tests: it includes nothing of the
# program, so that it cannot share a mistake with it.
while IFS= read -r line; do
  file=${line%%:*}
  rest=${line#*:}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1/' <<<"$rest")
  if [ -n "${layer[$to]+x}" ] || [[ "$rest" == *src/* ]]; then
    echo "oracle violation: $file includes the program's $rest" >&2
    bad=1
  fi
done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' tools/varnsim --include='*.h' --include='*.cpp')

if [ "$quiet" -eq 0 ]; then
  for e in "${!edges[@]}"; do echo "$e (${edges[$e]})"; done | sort
fi
if [ "$bad" -ne 0 ]; then
  echo "include layering: FAILED" >&2
  exit 1
fi
echo "include layering: ok"
