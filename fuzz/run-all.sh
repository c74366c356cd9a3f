#!/usr/bin/env bash
# Runs every fuzz target for a given time, each with a few workers, on a
# scratch corpus grown from its seed files. Needs a build made with
# -DROUNDLEDGER_BUILD_FUZZ=ON (fuzz/README.md).
#   fuzz/run-all.sh BUILD_DIR SECONDS [WORKERS]
# Findings (crash-*, leak-*, timeout-*) and each worker's log land in
# fuzz/corpus-work/TARGET; the last lines say how many runs each target made.
set -uo pipefail
build=${1:?usage: fuzz/run-all.sh BUILD_DIR SECONDS [WORKERS]}
seconds=${2:?usage: fuzz/run-all.sh BUILD_DIR SECONDS [WORKERS]}
workers=${3:-2}
# Each target runs from its own work folder, so a relative build folder is
# made absolute here.
build=$(cd "$build" && pwd) || exit 1
here=$(cd "$(dirname "$0")" && pwd)
targets=(recordfile_fuzz csv_import_fuzz rlg_commands_fuzz picture_fuzz)
for target in "${targets[@]}"; do
  work="$here/corpus-work/$target"
  mkdir -p "$work/corpus"
  # The picture library leaks on some malformed metafiles (fuzz/README.md).
  leaks=1
  [ "$target" = picture_fuzz ] && leaks=0
  (cd "$work" && ASAN_OPTIONS=detect_leaks=$leaks nice -n 10 "$build/fuzz/$target" \
      -max_total_time="$seconds" -timeout=20 \
      -detect_leaks=$leaks \
      -rss_limit_mb=2048 -jobs="$workers" -workers="$workers" \
      corpus "$here/corpus/$target" >/dev/null 2>&1) &
done
wait
for target in "${targets[@]}"; do
  work="$here/corpus-work/$target"
  runs=$(grep -ho 'Done [0-9]* runs' "$work"/fuzz-*.log | awk '{s += $2} END {print s + 0}')
  findings=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' \
      -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | wc -l)
  echo "$target: $runs runs, $findings findings"
done
