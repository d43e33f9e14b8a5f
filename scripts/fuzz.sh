#!/usr/bin/env bash
# Runs each fuzz target for the given seconds from its committed seed corpus, with a
# fixed seed so that a CI run is repeatable. New inputs go to a scratch corpus; a crash
# is kept as build/fuzz/crash-* and fails the run.
set -euo pipefail
bin=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in number_input settings program terminal_input; do
  mkdir -p "$scratch/$target"
  dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  echo "fuzzing $target for ${seconds}s"
  "$bin/${target}_fuzz" "${dict[@]}" -seed=1 -max_total_time="$seconds" -timeout=10 \
    -max_len=4096 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$root/build/fuzz/" "$scratch/$target" "$root/fuzz/corpus/$target" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==|SUMMARY|property)' || true
  if ls "$root"/build/fuzz/crash-* "$root"/build/fuzz/timeout-* >/dev/null 2>&1; then
    echo "fuzzing $target found a fault: $(ls "$root"/build/fuzz/crash-* "$root"/build/fuzz/timeout-* 2>/dev/null)"
    exit 1
  fi
done
