#!/usr/bin/env bash
# Builds the data readers' fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ (or FUZZ_BUILD_DIR, absolute or relative to
# the repository) and runs each for a bounded time, seeded with the game's own data files
# and the test fixtures. Any crash, leak, sanitizer report or hang fails the run.
# FUZZ_SECONDS sets the time per target (at least 30).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=${FUZZ_BUILD_DIR:-build-fuzz}
[[ $out == /* ]] || out=$root/$out
seconds=${FUZZ_SECONDS:-30}
((seconds < 30)) && seconds=30

if [[ ! -f $out/build.ninja ]]; then
  CC=clang CXX=clang++ cmake -S tests/fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$out" -j2

# Seeds: every text file of the game's data, the fixtures and the inputs that once failed,
# flattened into one folder.
seeds=$out/seeds
rm -rf "$seeds"
mkdir -p "$seeds"
i=0
while IFS= read -r -d '' f; do
  cp "$f" "$seeds/$i-$(basename "$f")"
  i=$((i + 1))
done < <(find Game tests/fixtures tests/fuzz/regressions -type f \( -name '*.txt' -o -name '*.ini' -o -name '*.avo' \) -size -256k -print0)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One target per core: each still runs for its full time, the whole in about half of it.
fuzz_one() {
  local t=$1 corpus=$out/corpus-$1
  mkdir -p "$corpus"
  if ! "$out/fuzz_$t" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$out/crash-$t-" >"$out/fuzz_$t.log" 2>&1; then
    echo "fuzz_$t FAILED; the log is $out/fuzz_$t.log:" >&2
    tail -n 60 "$out/fuzz_$t.log" >&2
    return 1
  fi
  echo "fuzz_$t: ${seconds}s, $(grep -E '^stat::number_of_executed_units' "$out/fuzz_$t.log" || echo 'no stats')"
}

status=0
targets=(block keypath tunables values avo_gfxs avo_vectors avo_anims)
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for t in "${targets[@]:i:2}"; do
    fuzz_one "$t" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || status=1; done
done
exit $status
