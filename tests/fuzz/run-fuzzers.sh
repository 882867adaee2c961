#!/usr/bin/env bash
# Runs each libFuzzer target of the fuzz preset for SECONDS (default 60) from its corpus under
# tests/fuzz/corpus, on a copy, so what the fuzzer adds stays out of the source tree. Prints the
# executions per target and fails on any finding, keeping the input that found it.
#   tests/fuzz/run-fuzzers.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${1:-60}"
build=build/fuzz
corpus=tests/fuzz/corpus
# target: its seed corpora
targets=(
  "kestrum_fuzz_save_reader:save life"
  "kestrum_fuzz_asset_reader:asset"
  "kestrum_fuzz_settings_reader:settings"
)

[ -f "$build/build.ninja" ] || cmake --preset fuzz >/dev/null
names=()
for entry in "${targets[@]}"; do names+=("${entry%%:*}"); done
cmake --build --preset fuzz --target "${names[@]}" >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/kestrum-fuzz-XXXXXX")"
failed=0
for entry in "${targets[@]}"; do
  target="${entry%%:*}"
  seeds=()
  for folder in ${entry#*:}; do seeds+=("$corpus/$folder"); done
  mkdir -p "$work/$target/grown" "$work/$target/found"
  log="$work/$target/log.txt"
  # libFuzzer writes what it adds into the first folder only, an empty one here; the seeds are read.
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
      -print_final_stats=1 -artifact_prefix="$work/$target/found/" \
      "$work/$target/grown" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz: $target FOUND A PROBLEM; inputs kept in $work/$target/found; the end of its log:"
    tail -n 60 "$log" | sed 's/^/  /'
  fi
done
[ "$failed" -eq 0 ] && rm -rf "$work"
exit "$failed"
