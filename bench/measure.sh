#!/usr/bin/env bash
# Measures what the derive costs inside the compiler. Run from the repository
# root after `make demo` (or any build); prints one line per figure.
#
#   bench/measure.sh expansion   macro-expansion time of 1000 derives, text runs vs per-token output
#   bench/measure.sh check       cargo check of 1000 derives vs the same crate with the expansion pasted in
#   bench/measure.sh build       clean build of mervolin_derive vs a crate depending on serde with derive
#   bench/measure.sh peers       clean build of a serde crate, then the added seconds of each schema derive
#   bench/measure.sh scale       cargo check added by the derive on one enum of N unit variants and one
#                                struct of N fields, N = 2000 and 20000 (SCALE overrides the list)
#   bench/measure.sh realistic   an API crate of COUNT types (gen_crate.py --mix realistic): what each derive adds
#                                to its clean build and check, its mono items, code generation and LLVM time,
#                                and the run time of all its schemas through one generator
#   bench/measure.sh runtime     the runtime crate's own compile (mervolin_core, dependencies built, not incremental):
#                                CPU seconds of its rustc in release and dev, and its mono items
#
# `realistic` and `runtime` take ROUNDS (default 3; min and median), CPUS, MERVOLIN and MERVOLIN_BEFORE as
# `peers` does.
# `peers` takes ROUNDS (default 2; min and median), RELEASE=1 (a release build), SCENARIO (small, the default: serde
# and serde_json alone; server: tokio with every feature, axum and tracing beside them, no `cc` in the graph;
# client: reqwest with rustls, whose ring already builds C with `cc`), CPUS (cores for taskset; default the first JOBS cores
# unless already pinned), MERVOLIN (default this checkout) and MERVOLIN_BEFORE (a second checkout
# measured beside it) from the environment. Cargo compiles a path dependency incrementally, a
# registry one not: mervolin's crates are built the registry's way, as a user gets them, unless
# MERVOLIN_INCREMENTAL=1.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=${OUT:-$ROOT/bench/out}
COUNT=${COUNT:-1000}
JOBS=${JOBS:-2}
mkdir -p "$OUT"

expander() {
  cmake -S mervolin_derive -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  ninja -C build/bench mervolin-expand >/dev/null
  echo "$ROOT/build/bench/mervolin-expand"
}

seconds() { # command... -> wall seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

expand_time() { # crate dir, extra env -> ms spent in expand_crate
  local dir=$1; shift
  echo "// rebuild" >> "$dir/src/lib.rs"
  (cd "$dir" && env "$@" RUSTC_BOOTSTRAP=1 cargo rustc -q -j "$JOBS" -- -Ztime-passes 2>&1 >/dev/null) |
    awk '/time:.*expand_crate/ { for (i = 1; i <= NF; i++) if ($i == "time:") { printf "%d\n", $(i+1) * 1000; exit } }'
}

case "${1:-all}" in
  expansion|all)
    python3 bench/gen_crate.py --out "$OUT/derive" --count "$COUNT" --mode derive
    (cd "$OUT/derive" && cargo build -q -j "$JOBS" 2>/dev/null || true)
    # Alternating runs, so that neither mode profits from a warmer machine.
    fast=0; slow=0; runs=4
    for _ in $(seq $runs); do
      fast=$(( fast + $(expand_time "$OUT/derive" MERVOLIN_BENCH=1) ))
      slow=$(( slow + $(expand_time "$OUT/derive" MERVOLIN_BRIDGE_PER_TOKEN=1) ))
    done
    echo "macro expansion of $COUNT derives (mean of $runs): text runs $(( fast / runs )) ms, per-token $(( slow / runs )) ms"
    ;;&
  check|all)
    exp=$(expander)
    python3 bench/gen_crate.py --out "$OUT/derive" --count "$COUNT" --mode derive
    python3 bench/gen_crate.py --out "$OUT/expanded" --count "$COUNT" --mode expanded --expander "$exp"
    for d in derive expanded; do (cd "$OUT/$d" && cargo check -q -j "$JOBS" 2>/dev/null || true); done
    # Best of three `cargo check` runs of the crate itself (dependencies are built).
    best() {
      python3 - "$1" "$JOBS" <<'PY'
import subprocess, sys, time, os
d, jobs = sys.argv[1], sys.argv[2]
best = None
for _ in range(3):
    # A change of content, so that cargo cannot take the crate as fresh.
    with open(os.path.join(d, "src", "lib.rs"), "a") as f:
        f.write("\n// rebuild\n")
    t = time.monotonic()
    subprocess.run(["cargo", "check", "-q", "-j", jobs], cwd=d, check=True, stderr=subprocess.DEVNULL)
    t = time.monotonic() - t
    best = t if best is None else min(best, t)
print(f"{best:.2f}")
PY
    }
    td=$(best "$OUT/derive"); te=$(best "$OUT/expanded")
    echo "cargo check of $COUNT types: with the derive ${td} s, expansion pasted ${te} s, ratio $(python3 -c "print(round($td / $te, 2))")"
    ;;&
  build|all)
    rm -rf "$OUT/build-derive"
    t1=$(seconds env CARGO_TARGET_DIR="$OUT/build-derive" cargo build -q -j "$JOBS" -p mervolin_derive)
    mkdir -p "$OUT/synbased/src"
    printf '[package]\nname = "synbased"\nversion = "0.0.0"\nedition = "2021"\n[workspace]\n[dependencies]\nserde = { version = "1", features = ["derive"] }\n' > "$OUT/synbased/Cargo.toml"
    echo 'pub use serde::Serialize;' > "$OUT/synbased/src/lib.rs"
    (cd "$OUT/synbased" && cargo fetch -q)
    rm -rf "$OUT/synbased/target"
    t2=$(seconds bash -c "cd '$OUT/synbased' && cargo build -q -j $JOBS")
    echo "clean build on $JOBS jobs: mervolin_derive ${t1} s, serde with derive ${t2} s"
    ;;

  scale)
    # One type per crate, checked with and without the derive; the difference is what the
    # expansion costs rustc. Best of three, the two forms alternating.
    SCALE=${SCALE:-2000 20000}
    cargo build -q -j "$JOBS" -p mervolin
    python3 - "$OUT/scale" "$ROOT" "$JOBS" $SCALE <<'PY'
import os, subprocess, sys, time
out, root, jobs, sizes = sys.argv[1], sys.argv[2], sys.argv[3], [int(n) for n in sys.argv[4:]]
shapes = {
    "unit variants": lambda n: "pub enum Big {\n" + "".join(f"    Variant{i},\n" for i in range(n)) + "}\n",
    "fields": lambda n: "pub struct Big {\n" + "".join(f"    pub field_{i}: {('u32', 'String', 'Option<bool>')[i % 3]},\n" for i in range(n)) + "}\n",
}
def write(d, text, derive):
    os.makedirs(os.path.join(d, "src"), exist_ok=True)
    with open(os.path.join(d, "Cargo.toml"), "w") as f:
        f.write(f'[package]\nname = "scale"\nversion = "0.0.0"\nedition = "2021"\npublish = false\n[workspace]\n'
                f'[dependencies]\nmervolin = {{ path = "{root}/mervolin" }}\n')
    with open(os.path.join(d, "src", "lib.rs"), "w") as f:
        f.write("#![allow(dead_code)]\n" + ("#[derive(mervolin::JsonSchema)]\n" if derive else "") + text)
    subprocess.run(["cargo", "check", "-q", "-j", jobs], cwd=d, check=True, stderr=subprocess.DEVNULL,
                   env={**os.environ, "CARGO_TARGET_DIR": os.path.join(out, "target")})
def check(d):
    with open(os.path.join(d, "src", "lib.rs"), "a") as f:
        f.write("\n// rebuild\n")
    t = time.monotonic()
    subprocess.run(["cargo", "check", "-q", "-j", jobs], cwd=d, check=True, stderr=subprocess.DEVNULL,
                   env={**os.environ, "CARGO_TARGET_DIR": os.path.join(out, "target")})
    return time.monotonic() - t
for name, shape in shapes.items():
    added = {}
    for n in sizes:
        with_d, without = os.path.join(out, "derive"), os.path.join(out, "plain")
        write(with_d, shape(n), True)
        write(without, shape(n), False)
        a, b = [], []
        for _ in range(3):
            a.append(check(with_d))
            b.append(check(without))
        added[n] = min(a) - min(b)
        print(f"{n} {name}: check {min(a):.2f} s with the derive, {min(b):.2f} s without, adds {added[n]:.2f} s", flush=True)
    if len(sizes) == 2:
        lo, hi = sizes
        print(f"{name}: {hi} adds {added[hi] / max(added[lo], 1e-3):.1f}x what {lo} adds")
PY
    ;;

  realistic)
    ROUNDS=${ROUNDS:-3}
    MERVOLIN=${MERVOLIN:-$ROOT}
    dir="$OUT/realistic"
    variants=(none mervolin utoipa ts-rs)
    [ -n "${MERVOLIN_BEFORE:-}" ] && variants=(none mervolin-before mervolin utoipa ts-rs)
    pin=()
    cpus=${CPUS:-$(seq -s, 0 $((JOBS - 1)))}
    command -v taskset >/dev/null && taskset -c "$cpus" true 2>/dev/null && pin=(taskset -c "$cpus")
    for v in "${variants[@]}"; do
      checkout=$MERVOLIN; [ "$v" = mervolin-before ] && checkout=$MERVOLIN_BEFORE
      # The generator of this checkout, so that both versions get the same types.
      python3 "$ROOT/bench/gen_crate.py" --out "$dir/$v" --count "$COUNT" --mix realistic --peer "${v%-before}"
      sed -i "s|path = \".*/mervolin\"|path = \"$checkout/mervolin\"|" "$dir/$v/Cargo.toml"
      # mervolin's crates compiled as registry crates are, not incrementally.
      case $v in mervolin*) printf '[profile.dev.package.mervolin]\nincremental = false\n[profile.dev.package.mervolin_core]\nincremental = false\n[profile.dev.package.mervolin_derive]\nincremental = false\n' >> "$dir/$v/Cargo.toml" ;; esac
      cp "$checkout/Cargo.lock" "$dir/$v/Cargo.lock"
      (cd "$dir/$v" && cargo fetch -q)
    done
    declare -A builds checks
    for round in $(seq "$ROUNDS"); do
      # Variants alternate within a round, so that none profits from a quieter moment.
      for v in "${variants[@]}"; do
        rm -rf "$dir/target-$v"
        t=$(seconds env CARGO_TARGET_DIR="$dir/target-$v" "${pin[@]}" cargo build -q --offline -j "$JOBS" --lib --manifest-path "$dir/$v/Cargo.toml")
        builds[$v]="${builds[$v]:-} $t"
        rm -rf "$dir/check-$v"
        t=$(seconds env CARGO_TARGET_DIR="$dir/check-$v" "${pin[@]}" cargo check -q --offline -j "$JOBS" --lib --manifest-path "$dir/$v/Cargo.toml")
        checks[$v]="${checks[$v]:-} $t"
      done
    done
    # Once per variant, the crate alone: its mono items, code generation and LLVM passes, and the
    # run time of all_schemas() (release and dev).
    declare -A codegen runtime
    for v in "${variants[@]}"; do
      touch "$dir/$v/src/lib.rs"
      codegen[$v]=$(cd "$dir/$v" && env CARGO_TARGET_DIR="$dir/target-$v" RUSTC_BOOTSTRAP=1 "${pin[@]}" cargo rustc -q --offline -j "$JOBS" --lib -- \
        -Zprint-mono-items=yes -Ztime-passes 2>&1 | awk '
          /^MONO_ITEM/ { items++ }
          /time:/ { for (i = 1; i <= NF; i++) if ($i == "time:") t = $(i+1); name = $NF }
          /time:/ && name == "codegen_crate" { cg = t } /time:/ && name == "LLVM_passes" { llvm = t }
          END { printf "%d %.2f %.2f", items, cg, llvm }')
      runtime[$v]="release $(cd "$dir/$v" && env CARGO_TARGET_DIR="$dir/release-$v" "${pin[@]}" cargo run -q --offline --release -j "$JOBS" --bin schemas)"
      # Unoptimized too, as a debug build runs the runtime's code.
      runtime[$v]="${runtime[$v]}; dev $(cd "$dir/$v" && env CARGO_TARGET_DIR="$dir/target-$v" "${pin[@]}" cargo run -q --offline -j "$JOBS" --bin schemas)"
    done
    args=()
    for v in "${variants[@]}"; do args+=("$v|${builds[$v]}|${checks[$v]}|${codegen[$v]}|${runtime[$v]}"); done
    python3 - "$COUNT" "$JOBS" "$ROUNDS" "${pin[*]:-unpinned}" "${args[@]}" <<'PY'
import statistics, sys
count, jobs, rounds, pin = sys.argv[1:5]
rows = {}
for arg in sys.argv[5:]:
    name, builds, checks, codegen, runtime = arg.split("|")
    rows[name] = ([float(x) for x in builds.split()], [float(x) for x in checks.split()], codegen.split(), runtime)
base_b, base_c, base_cg, _ = rows.pop("none")
print(f"realistic crate of {count} types, {jobs} jobs ({pin}), {rounds} alternating rounds, min / median;")
print(f"  serde alone: build {min(base_b):.1f} / {statistics.median(base_b):.1f} s, check {min(base_c):.1f} / {statistics.median(base_c):.1f} s, "
      f"{base_cg[0]} mono items, codegen_crate {base_cg[1]} s, LLVM {base_cg[2]} s")
for name, (b, c, cg, rt) in rows.items():
    print(f"  {name:<16} adds build {min(b) - min(base_b):5.1f} / {statistics.median(b) - statistics.median(base_b):5.1f} s, "
          f"check {min(c) - min(base_c):5.1f} / {statistics.median(c) - statistics.median(base_c):5.1f} s, "
          f"{int(cg[0]) - int(base_cg[0]):6d} mono items, codegen_crate {cg[1]} s, LLVM {cg[2]} s; {rt}")
PY
    ;;

  runtime)
    ROUNDS=${ROUNDS:-3}
    pin=()
    cpus=${CPUS:-$(seq -s, 0 $((JOBS - 1)))}
    command -v taskset >/dev/null && taskset -c "$cpus" true 2>/dev/null && pin=(taskset -c "$cpus")
    checkouts=("${MERVOLIN:-$ROOT}")
    [ -n "${MERVOLIN_BEFORE:-}" ] && checkouts=("$MERVOLIN_BEFORE" "${checkouts[@]}")
    python3 - "$OUT/runtime" "$JOBS" "$ROUNDS" "${pin[*]:-unpinned}" "${checkouts[@]}" <<'PY'
import os, resource, statistics, subprocess, sys
out, jobs, rounds, pin, checkouts = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5:]
pin_cmd = pin.split() if pin != "unpinned" else []
def cargo(checkout, profile, *args, **kw):
    env = {**os.environ, "CARGO_INCREMENTAL": "0", "RUSTC_BOOTSTRAP": "1",
           "CARGO_TARGET_DIR": os.path.join(out, str(checkouts.index(checkout)))}
    flags = ["--release"] if profile == "release" else []
    return subprocess.run(pin_cmd + ["cargo", *args[:1], "-q", "--locked", "-j", jobs, *flags, "-p", "mervolin_core", *args[1:]],
                          cwd=checkout, env=env, check=True, **kw)
def cpu(checkout, profile):
    os.utime(os.path.join(checkout, "mervolin_core", "src", "lib.rs"))
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    cargo(checkout, profile, "build")
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
profiles = ["release", "dev"]
for c in checkouts:
    for p in profiles:
        cargo(c, p, "build")
times = {(c, p): [] for c in checkouts for p in profiles}
for _ in range(rounds):
    for p in profiles:
        for c in checkouts:  # alternating, so that neither profits from a quieter moment
            times[c, p].append(cpu(c, p))
print(f"the runtime crate's compile, {jobs} jobs ({pin}), {rounds} alternating rounds, CPU min / median:")
for c in checkouts:
    for p in profiles:
        os.utime(os.path.join(c, "mervolin_core", "src", "lib.rs"))
        items = cargo(c, p, "rustc", "--", "-Zprint-mono-items=yes", capture_output=True, text=True).stdout.count("MONO_ITEM")
        t = times[c, p]
        print(f"  {c} {p:<7} {min(t):5.2f} / {statistics.median(t):5.2f} s, {items} mono items")
PY
    ;;

  peers)
    # One crate per variant, each deriving one type, each with a target folder of its own.
    ROUNDS=${ROUNDS:-2}
    MERVOLIN=${MERVOLIN:-$ROOT}
    variants=(baseline mervolin utoipa ts-rs)
    # A second checkout of mervolin, to compare two versions in one run.
    if [ -n "${MERVOLIN_BEFORE:-}" ]; then variants=(baseline mervolin-before mervolin utoipa ts-rs); fi
    checkout() { if [ "$1" = mervolin-before ]; then echo "$MERVOLIN_BEFORE"; else echo "$MERVOLIN"; fi; }
    peer_dependency() {
      case $1 in
        baseline) ;;
        mervolin*) echo "mervolin = { path = \"$(checkout "$1")/mervolin\" }" ;;
        utoipa) echo 'utoipa = "=6.0.0"' ;;
        ts-rs) echo 'ts-rs = "=12.0.1"' ;;
      esac
    }
    peer_derive() {
      case $1 in
        baseline) echo "" ;;
        mervolin*) echo ", mervolin::JsonSchema" ;;
        utoipa) echo ", utoipa::ToSchema" ;;
        ts-rs) echo ", ts_rs::TS" ;;
      esac
    }
    # Our crates in the user's build (those the checkout has), compiled as registry crates are.
    registry_profile() {
      case $1 in mervolin*) ;; *) return ;; esac
      [ "${MERVOLIN_INCREMENTAL:-0}" = 1 ] && return
      for crate in mervolin mervolin_core mervolin_derive; do
        if [ -f "$(checkout "$1")/$crate/Cargo.toml" ]; then
          printf '[profile.dev.package.%s]\nincremental = false\n' "$crate"
        fi
      done
    }
    # What the crate depends on besides serde and the derive under test; exact versions, so that runs compare.
    SCENARIO=${SCENARIO:-small}
    case $SCENARIO in
      small) scenario_deps="" ;;
      server) scenario_deps='tokio = { version = "=1.54.2", features = ["full"] }\naxum = "=0.8.9"\ntracing = "=0.1.45"' ;;
      client) scenario_deps='reqwest = { version = "=0.12.28", default-features = false, features = ["json", "rustls-tls"] }' ;;
      *) echo "unknown SCENARIO $SCENARIO (small, server, client)" >&2; exit 2 ;;
    esac
    dir="$OUT/peers-$SCENARIO"
    for v in "${variants[@]}"; do
      mkdir -p "$dir/$v/src"
      printf '[package]\nname = "peer-%s"\nversion = "0.0.0"\nedition = "2021"\npublish = false\n[workspace]\n[dependencies]\nserde = { version = "1", features = ["derive"] }\nserde_json = "1"\n%b\n%s\n%s\n' \
        "$v" "$scenario_deps" "$(peer_dependency "$v")" "$(registry_profile "$v")" > "$dir/$v/Cargo.toml"
      cat > "$dir/$v/src/lib.rs" <<RS
use serde::{Deserialize, Serialize};

#[derive(Serialize, Deserialize$(peer_derive "$v"))]
pub struct Config {
    pub name: String,
    pub port: u16,
    pub tags: Vec<String>,
    pub limit: Option<u64>,
}

pub fn roundtrip(text: &str) -> serde_json::Result<Config> {
    serde_json::from_str(text)
}
RS
      # Our lock file as the seed, so every variant resolves serde and cc to the same versions.
      cp "$(checkout "$v")/Cargo.lock" "$dir/$v/Cargo.lock"
      (cd "$dir/$v" && cargo fetch -q)
    done
    # Pinned to CPUS, else to the first JOBS cores unless the caller already pinned us (taskset -c ...).
    cpus=${CPUS:-}
    if [ -z "$cpus" ] && [ "$(nproc)" = "$(nproc --all)" ]; then cpus=$(seq -s, 0 $((JOBS - 1))); fi
    pin=()
    if [ -n "$cpus" ] && command -v taskset >/dev/null && taskset -c "$cpus" true 2>/dev/null; then
      pin=(taskset -c "$cpus")
    fi
    # RELEASE=1 measures `cargo build --release`.
    profile_flag=(); profile_dir=debug
    if [ "${RELEASE:-0}" = 1 ]; then profile_flag=(--release); profile_dir=release; fi
    declare -A times
    for round in $(seq "$ROUNDS"); do
      # Variants alternate within a round, so that none profits from a quieter moment.
      for v in "${variants[@]}"; do
        rm -rf "$dir/target-$v"
        t=$(seconds env CARGO_TARGET_DIR="$dir/target-$v" "${pin[@]}" cargo build -q --offline "${profile_flag[@]}" -j "$JOBS" --manifest-path "$dir/$v/Cargo.toml")
        [ -f "$dir/target-$v/$profile_dir/libpeer_${v//-/_}.rlib" ] || { echo "build of $v failed" >&2; exit 1; }
        times[$v]="${times[$v]:-}${times[$v]:+,}$t"
      done
    done
    results=()
    for v in "${variants[@]}"; do results+=("$v=${times[$v]}"); done
    pinned=${pin[*]:-cores $(taskset -pc $$ 2>/dev/null | sed 's/.*: //')}
    mode="mervolin as from the registry"
    [ "${MERVOLIN_INCREMENTAL:-0}" = 1 ] && mode="mervolin as a path dependency (incremental)"
    mode="$mode, $profile_dir, scenario $SCENARIO"
    python3 - "$JOBS" "$ROUNDS" "$pinned" "$mode" "${results[@]}" <<'PY'
import statistics, sys
jobs, rounds, pin, mode = sys.argv[1:5]
times = {name: [float(t) for t in secs.split(",")] for name, secs in (arg.split("=") for arg in sys.argv[5:])}
base = times.pop("baseline")
# What each variant adds to the baseline: best against best, median against median.
added = {name: (min(t) - min(base), statistics.median(t) - statistics.median(base)) for name, t in times.items()}
lightest = min(added["utoipa"][0], added["ts-rs"][0])
print(f"clean builds on {jobs} jobs ({pin}), {rounds} rounds, {mode}: the crate without a schema derive "
      f"{min(base):.1f} s (min) / {statistics.median(base):.1f} s (median)")
for name, (best, median) in added.items():
    print(f"  {name:<15} adds {best:5.1f} s (min) / {median:5.1f} s (median)  ({best / lightest:.2f}x the lightest peer's min)")
PY
    ;;
esac
