#!/usr/bin/env bash
# How long a new user and CI wait, for two commits side by side in one sitting: clones both
# commits into scratch folders and
#   1. runs `./scripts/setup orlenda` (what ./scripts/run builds before it starts the program)
#      on every core, one commit after the other;
#   2. runs `.ci/run` of both commits at the same time, each on two cores of its own
#      (taskset), so that both meet the same machine.
# The packages must be installed already (scripts/setup --missing-packages says "nothing
# missing"), so no run waits for apt. Slow (four whole builds); not part of ctest.
#   tests/scripts/build_timing.sh <before-commit> [after-commit]     (after: HEAD)
# ORLENDA_TIMING=setup or ORLENDA_TIMING=ci runs only the one part.
set -uo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
before=$(git -C "$repo" rev-parse --verify "${1:?before-commit}^{commit}") || exit 2
after=$(git -C "$repo" rev-parse --verify "${2:-HEAD}^{commit}") || exit 2
cores=$(nproc)
((cores >= 4)) || { echo "needs at least 4 cores for the side-by-side CI runs" >&2; exit 2; }
work=$(mktemp -d /tmp/orlenda-build-timing.XXXXXX)

clone() {  # clone <name> <commit>
  git clone -q "$repo" "$work/$1" && git -C "$work/$1" checkout -q "$2"
}
seconds() {  # seconds <log> <command...>: runs the command with scratch XDG folders of its
  local start end home=${1%.log}-home  # own, prints its wall seconds
  start=$(date +%s.%N)
  XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    "${@:2}" > "$1" 2>&1 || echo "FAILED (see $1)" >&2
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

for name in before after; do
  commit=$before; [ $name = after ] && commit=$after
  clone "run-$name" "$commit" || exit 2
  clone "ci-$name" "$commit" || exit 2
done
parts=${ORLENDA_TIMING:-setup ci}
[[ $parts == *setup* ]] && for name in before after; do
  echo "scripts/setup orlenda, $name, $cores cores: $(seconds "$work/run-$name.log" bash -c "cd '$work/run-$name' && ./scripts/setup orlenda") s"
done
[[ $parts == *ci* ]] || { echo "logs and clones: $work"; exit 0; }
seconds "$work/ci-before.log" taskset -c 0,1 bash -c "cd '$work/ci-before' && .ci/run" > "$work/ci-before.seconds" &
seconds "$work/ci-after.log" taskset -c 2,3 bash -c "cd '$work/ci-after' && .ci/run" > "$work/ci-after.seconds" &
wait
echo ".ci/run, before, cores 0-1: $(cat "$work/ci-before.seconds") s"
echo ".ci/run, after, cores 2-3: $(cat "$work/ci-after.seconds") s"
echo "logs and clones: $work"
