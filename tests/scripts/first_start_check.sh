#!/usr/bin/env bash
# What a new user meets first, end to end: clones a commit of this repository (HEAD unless
# one is named) into a scratch folder, runs ./scripts/run there under a virtual X server
# until the program's window exists, ends the program, changes an event in the user's program
# folder as a user would, deletes build/ and does it once more (a whole new build). Reports
# the seconds to the window of both starts and checks what a new user trips over: apt called
# although nothing is missing, tests built before the program starts, "Could NOT find"
# messages while configuring, empty folders missing from the program folder, stand-in folders
# named twice, the user's data lost with build/. Slow (two whole builds), so not part of ctest.
#   tests/scripts/first_start_check.sh [commit]
# The user's data and config folders are scratch folders too. Exit code 0 when every check
# passes.
set -uo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}") || exit 2
work=$(mktemp -d /tmp/orlenda-first-start.XXXXXX)
git clone -q "$repo" "$work/clone" && git -C "$work/clone" checkout -q "$commit" || exit 2
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache

# One start: prints the seconds from ./scripts/run to the first window of the program.
cat > "$work/start.sh" <<'IN'
cd "$1"
start=$(date +%s.%N)
./scripts/run > "$2" 2>&1 &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
  if xwininfo -root -tree 2>/dev/null | grep -q '": ("orlenda" '; then
    echo "$(date +%s.%N) - $start" | bc
    kill "$pid"
    wait "$pid" 2>/dev/null
    exit 0
  fi
  sleep 0.1
done
echo "no window: ./scripts/run ended first (see $2)" >&2
exit 1
IN
start() { xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/start.sh" "$work/clone" "$1"; }

failed=0
check() {  # check <description> <command...>
  if "${@:2}"; then echo "  ok    $1"; else echo "  FAIL  $1"; failed=1; fi
}

first=$(start "$work/first.log") || exit 1
program=$XDG_DATA_HOME/Orlenda/Program
scheme=$program/Data/Scheme601.TXT
sed -i 's/^Advent Sunday\r$/Advent Sunday, kept\r/' "$scheme"
grep -q '^Advent Sunday, kept' "$scheme" || { echo "the shipped scheme has no Advent Sunday to change" >&2; exit 1; }
rm -rf "$work/clone/build"
second=$(start "$work/second.log") || exit 1
build=$work/clone/build
echo "commit $(git -C "$work/clone" rev-parse --short HEAD): first start ${first} s, second start ${second} s"
check "no apt call when nothing is missing" bash -c "! grep -q '^Installing:' '$work/second.log'"
check "no 'Could NOT find' while configuring" bash -c "! grep -q 'Could NOT find' '$work/first.log'"
check "no test or benchmark built before the first start" \
  bash -c "! ls '$build'/tests/*/test_* '$build'/bench/bench_* >/dev/null 2>&1"
check "the program runs from \$XDG_DATA_HOME/Orlenda/Program" test -x "$program/orlenda" -a -f "$program/KELMIRA_32B.DLL"
check "an event changed before rm -rf build is still there" grep -q '^Advent Sunday, kept' "$scheme"
check "the build's own folder holds only what the build makes" bash -c "! grep -q 'Advent Sunday, kept' '$build/Orlenda/Data/Scheme601.TXT'"
check "DIAGNOSTICS and Snapshots in the program folder" test -d "$program/DIAGNOSTICS" -a -d "$program/Snapshots"
check "fonts in \$XDG_DATA_HOME/Orlenda/Windows/FONTS" test -d "$XDG_DATA_HOME/Orlenda/Windows/FONTS"
check "no Orlenda/Orlenda folder" test ! -e "$XDG_DATA_HOME/Orlenda/Orlenda"
echo "logs and clone: $work"
exit $failed
