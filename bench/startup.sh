#!/usr/bin/env bash
# Cold start and peak memory of the window build under a virtual display, measured from outside.
# Each frame count runs several times with a fresh preference file (a new player's first start);
# prints the median wall time and the largest peak resident memory of the game process alone.
# Usage: bench/startup.sh [BINARY] [RUNS] [FRAMES...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/bench/src/app/ringballs}"
runs="${2:-5}"
shift $(( $# > 2 ? 2 : $# ))
frames=("$@")
[ ${#frames[@]} -gt 0 ] || frames=(1 60)
[ -x "$binary" ] || { echo "startup.sh: no game binary at $binary" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '%-8s %-14s %-14s\n' frames median_ms peak_rss_mb
for count in "${frames[@]}"; do
    times=()
    peak=0
    for ((run = 0; run < runs; ++run)); do
        rm -f "$work/prefs.db"
        xvfb-run -a -s "-screen 0 1280x1024x24" \
            /usr/bin/time -v -o "$work/time.txt" "$binary" --frames "$count" --prefs "$work/prefs.db" \
            >/dev/null 2>"$work/stderr.txt" || { cat "$work/stderr.txt" >&2; exit 1; }
        elapsed="$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time.txt")"
        rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")"
        # m:ss.cc
        times+=("$(awk -F: '{ printf "%d", ($1 * 60 + $2) * 1000 }' <<<"$elapsed")")
        ((rss > peak)) && peak=$rss
    done
    median="$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')"
    printf '%-8s %-14s %-14s\n' "$count" "$median" "$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')"
done
