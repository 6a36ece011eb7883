#!/usr/bin/env bash
# Starts and kills simulators on pseudo-terminals for a while, as other
# programs on a busy machine do, so that the kernel keeps handing freed
# terminal numbers to new owners. Run it beside `ctest -j` to check that no
# test reaches a terminal by a number its own simulator has given up.
#   tools/sim_churn.sh [SECONDS] [VARNSIM]
set -u
seconds=${1:-120}
varnsim=${2:-build/tools/varnsim}
[ -x "$varnsim" ] || { echo "no simulator at $varnsim" >&2; exit 1; }
end=$(( $(date +%s) + seconds ))
pids=()
started=0
finish() {
  kill -9 "${pids[@]}" 2>/dev/null
  wait 2>/dev/null
  echo "sim_churn: started and ended $started simulators" >&2
  exit 0
}
trap finish INT TERM
while [ "$(date +%s)" -lt "$end" ]; do
  for family in J2 J4 J6 J8; do
    "$varnsim" --family "$family" --animate >/dev/null 2>&1 &
    pids+=($!)
    started=$((started + 1))
  done
  sleep 0.$(( RANDOM % 4 + 1 ))
  # Some go politely, some are killed outright.
  for i in "${!pids[@]}"; do
    if [ $((RANDOM % 2)) -eq 0 ]; then
      kill -9 "${pids[$i]}" 2>/dev/null
    else
      kill "${pids[$i]}" 2>/dev/null
    fi
    # Reaped quietly: the shell would report every one it killed.
    wait "${pids[$i]}" 2>/dev/null
    unset 'pids[i]'
  done
  pids=("${pids[@]}")
done
finish
