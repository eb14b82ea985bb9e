#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (default 30) from the
# committed seeds; new inputs go to a scratch folder, the seeds stay as they
# are. Any finding fails the run and leaves its input in the scratch folder.
set -euo pipefail
binarios=$1
segundos=${2:-30}
raiz=$(cd "$(dirname "$0")" && pwd)
trabajo=$(mktemp -d)
trap 'echo "fuzzing stopped: inputs and any finding are in $trabajo"' ERR
for objetivo in gramatica archivo dialogo caminos; do
    mkdir -p "$trabajo/$objetivo"
    echo "== fuzz_$objetivo, $segundos s"
    (cd "$trabajo" && "$binarios/fuzz_$objetivo" -max_total_time="$segundos" -timeout=10 \
        -detect_leaks=0 -artifact_prefix="$trabajo/" -dict="$raiz/opfilas.dict" -print_final_stats=1 \
        "$trabajo/$objetivo" "$raiz/corpus/$objetivo" 2>&1 | grep -E '^(#[0-9]+.*DONE|Done|==|stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|.*ERROR)' )
done
rm -rf "$trabajo"
