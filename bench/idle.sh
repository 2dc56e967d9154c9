#!/usr/bin/env bash
# The game's share of a core in its window under a virtual display while the player does nothing:
# the main menu of a new player, of a returning one (a second start on the same preference file,
# with the special offer popup up) and level 1 between throws. Each scenario runs RUNS times;
# prints each run's share and the median.
# Usage: bench/idle.sh [TOOL] [RUNS] [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="${1:-$root/build/bench/bench/ringballs_window_idle}"
runs="${2:-5}"
seconds="${3:-10}"
[ -x "$tool" ] || { echo "idle.sh: no tool at $tool" >&2; exit 2; }
export RINGBALLS_ASSETS="${RINGBALLS_ASSETS:-$root/assets}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

measure() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$@"
}

for scenario in new returning level; do
    shares=()
    for ((run = 0; run < runs; ++run)); do
        rm -f "$work/prefs.db"
        case "$scenario" in
            new) line="$(measure menu "$work/prefs.db" "$seconds")" ;;
            returning) measure menu "$work/prefs.db" 1 >/dev/null
                       line="$(measure menu "$work/prefs.db" "$seconds")" ;;
            level) line="$(measure level "$work/prefs.db" "$seconds")" ;;
        esac
        echo "$scenario: $line"
        shares+=("$(sed -n 's/.* \([0-9.]*\)% of a core.*/\1/p' <<<"$line")")
    done
    median="$(printf '%s\n' "${shares[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')"
    echo "$scenario median: $median% of a core"
done
