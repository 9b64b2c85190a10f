#!/bin/sh
# Times qtool qdl-dump on a new project file and reports its wall time and peak resident
# memory, as /usr/bin/time -v measures them. Run by hand:
#   tests/bench/qdl-dump-cost.sh build/qtool/qtool [RUNS]
set -eu
qtool=${1:?usage: qdl-dump-cost.sh QTOOL [RUNS]}
runs=${2:-10}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$qtool" qdl-write-default "$dir/new.qdl"
i=0
while [ "$i" -lt "$runs" ]; do
    /usr/bin/time -v "$qtool" qdl-dump "$dir/new.qdl" 2>"$dir/time.txt" >/dev/null
    awk -F': ' '/Elapsed \(wall clock\)/ { t = $2 } /Maximum resident set size/ { m = $2 }
                END { printf "wall %s  peak resident %.1f MB\n", t, m / 1024 }' "$dir/time.txt"
    i=$((i + 1))
done
