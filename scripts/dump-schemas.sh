#!/usr/bin/env bash
# Writes the schema of every type the Rust test suites ask about, and of every type of the
# generative test's fixed seeds, in both contracts and every dialect: one file per type under
# DIR. Two versions of the derive or the runtime give the same schemas when `diff -r` of their
# dumps is empty:
#
#   scripts/dump-schemas.sh /tmp/before    # on the old version
#   scripts/dump-schemas.sh /tmp/after     # on the new one
#   diff -r /tmp/before /tmp/after
#
# The test suites run with and without `preserve_order` (whose maps keep insertion order). Takes
# SEEDS and TYPES as `make generative` does, and BUILD (default build) for the generative crate.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
out=$(realpath -m "$1")
rm -rf "$out"
mkdir -p "$out"
tests=()
for f in mervolin/tests/*.rs; do
  grep -q '^mod support;' "$f" && tests+=(--test "$(basename "$f" .rs)")
done
log=$(mktemp -d)
for features in "" preserve_order; do
  name=tests${features:+-$features}
  # A failing case does not stop the dump: what ran is written, and the failure reported.
  MERVOLIN_DUMP_SCHEMAS=$out/$name cargo test --locked -q -p mervolin ${features:+--features "$features"} \
    "${tests[@]}" >"$log/$name.log" 2>&1 || echo "dump-schemas: some tests failed (see $log/$name.log)" >&2
done
python3 tests/generative/run.py --build "${BUILD:-build}/generative" --seeds ${SEEDS:-1 2 3 4 5 6 7 8} \
  --types "${TYPES:-50}" --dump-schemas "$out/generative"
echo "dump-schemas: $(find "$out" -name '*.json' | wc -l) files under $out"
