#!/usr/bin/env python3
"""The generative differential test: random serde types, their derived schemas, and serde itself.

For each seed, random type definitions go into one generated crate (build/generative), which
derives Serialize, Deserialize and JsonSchema for them. Then, for every type, in the read contract
(`schema_for!`):
  1. the values serde_json writes (and serde reads back) must validate against the schema;
  2. instances drawn from the schema must be read by serde;
  3. mutations of serde's output that serde still reads must validate against the schema;
and in the serialize contract (the written schema):
  4. every value serde writes (those of 1., and what it writes again for each instance it read in
     2. and 3.) must validate against the written schema, which so also requires only keys that
     every output has;
  5. every field of a struct that serde always writes (not skipped, no skip_serializing_if) must
     be required by the struct's written schema.
A mismatch that is inherent looseness of JSON Schema or of serde is counted under a named rule
(see rules.py); any other mismatch is a fault, printed with the type's definitions and the shrunk
value, and the run fails.

    python3 tests/generative/run.py [--seeds 1 2 3] [--types 50] [--values 20] [--contracts read write]
"""
import argparse
import copy
import hashlib
import json
import os
import random
import shutil
import subprocess
import sys
import time
from collections import Counter
from pathlib import Path

import jsonschema

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import draw  # noqa: E402
import rules  # noqa: E402
import typegen  # noqa: E402

ROOT = HERE.parent.parent


def write_crate(crate, seeds, count):
    """The generated crate: one module per seed. Returns [(seed, types)]."""
    per_seed = []
    modules, entries = [], []
    for seed in seeds:
        types = typegen.Generator(seed, count).generate()
        per_seed.append((seed, types))
        body = "".join(typegen.rust_def(t) + typegen.rust_support(t) for t in types)
        modules.append(f"pub mod s{seed} {{\n#![allow(unused_imports)]\nuse super::*;\n{body}}}\n")
        entries += [f'Entry {{ name: "s{seed}::{t.name}", dump: dump::<s{seed}::{t.name}>, '
                    f'schemas: schemas::<s{seed}::{t.name}>, '
                    f'read: read::<s{seed}::{t.name}> }},\n' for t in types]
    src = (HERE / "prelude.rs").read_text() + "".join(modules)
    src += "fn entries() -> Vec<Entry> {\n    vec![\n" + "".join(entries) + "    ]\n}\n"
    (crate / "src").mkdir(parents=True, exist_ok=True)
    manifest = (HERE / "Cargo.toml.in").read_text().replace("@MERVOLIN@", str(ROOT / "mervolin"))
    write_if_changed(crate / "Cargo.toml", manifest)
    write_if_changed(crate / "src/main.rs", src)
    # The workspace's lock pins every crate the generated one uses (they are the runtime's); cargo
    # only drops the entries it does not need, so the build is as reproducible as with --locked.
    shutil.copyfile(ROOT / "Cargo.lock", crate / "Cargo.lock")
    return per_seed


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


class Serde:
    """The generated binary in read mode, kept running: one line in, one line out."""

    def __init__(self, exe):
        self.p = subprocess.Popen([exe, "read"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.calls = 0

    def read(self, index, value):
        self.calls += 1
        self.p.stdin.write(f"{index}\t{json.dumps(value, ensure_ascii=False)}\n")
        self.p.stdin.flush()
        line = self.p.stdout.readline()
        if not line:
            raise RuntimeError(f"the read mode died on type {index} with {json.dumps(value)}")
        status, _, rest = line.rstrip("\n").partition("\t")
        return status == "ok", rest

    def close(self):
        self.p.stdin.close()
        self.p.wait()


def dump(exe, count, n_types):
    out = subprocess.run([exe, "dump", str(count)], capture_output=True, text=True)
    if out.returncode == 0:
        return [json.loads(l) for l in out.stdout.splitlines()], {}
    # A crash (a stack overflow in the schema's construction) takes the whole process: find the type.
    dumps, crashes = [], {}
    for i in range(n_types):
        one = subprocess.run([exe, "dump", str(count), str(i)], capture_output=True, text=True)
        if one.returncode == 0:
            dumps.append(json.loads(one.stdout))
        else:
            dumps.append(None)
            crashes[i] = one.stderr.strip().splitlines()[-1:] or [f"exit status {one.returncode}"]
    return dumps, crashes


def has_duplicate_keys(text):
    dup = []

    def hook(pairs):
        keys = [k for k, _ in pairs]
        if len(keys) != len(set(keys)):
            dup.append(keys)
        return dict(pairs)
    json.loads(text, object_pairs_hook=hook)
    return bool(dup)


def shrink(value, still_fails, budget=300):
    """Greedy: drop keys and items, replace parts by simpler values, while the mismatch holds."""
    improved = True
    while improved and budget > 0:
        improved = False
        for path, node in sorted(draw.nodes(value), key=lambda pn: len(pn[0])):
            cands = []
            if isinstance(node, dict):
                cands += [{k: v for k, v in node.items() if k != drop} for drop in node]
            if isinstance(node, list):
                cands += [node[:i] + node[i + 1:] for i in range(len(node))]
            # simpler values of the same JSON type, so the mismatch keeps its nature
            simpler = {bool: False, int: 0, float: 0.0, str: "", list: [], dict: {}}.get(type(node))
            if path and simpler is not None and node != simpler:
                cands.append(simpler)
            for c in cands:
                budget -= 1
                new = draw.replace_at(value, path, c)
                if new != value and still_fails(new):
                    value, improved = new, True
                    break
                if budget <= 0:
                    break
            if improved or budget <= 0:
                break
    return value


class Check:
    def __init__(self, args, serde, types_of_seed):
        self.args = args
        self.serde = serde
        self.counts = Counter()
        self.by_rule = Counter()
        self.faults = []
        self.types_of_seed = types_of_seed

    def mismatch(self, direction, ctx, value, why, shrink_pred):
        rule = rules.classify(direction, ctx, value)
        if rule:
            self.by_rule[rule] += 1
            return
        ctx = copy.copy(ctx)
        # the shrunk value must stay a fault: no rule may name it
        pred = shrink_pred and (lambda x: shrink_pred(x) and not rules.classify(direction, ctx, x))
        self.faults.append((direction, ctx, value, why, pred))

    def run_type(self, index, seed, t, dumped, rng):
        types = self.types_of_seed[seed]
        schema = dumped["schema"]
        validator = jsonschema.Draft7Validator(schema)
        names = sorted(set(draw.names_in(schema)) | rules.rust_names(types, t.index))
        ctx = rules.Context(seed, t, types, schema, validator)
        read_contract = "read" in self.args.contracts
        valid = lambda v: safe_valid(validator, v)
        written = Written(self, index, rules.Context(seed, t, types, dumped["written"],
                                                     jsonschema.Draft7Validator(dumped["written"])))

        def read(v):
            ok, out = self.serde.read(index, v)
            if ok and out:
                written.check(out)
            return ok, out

        # 1. serde's own output
        outputs = []
        for item in dumped["values"]:
            if "err" in item:
                self.counts["values not written (serde refused)"] += 1
                continue
            text = item["json"]
            v = json.loads(text)
            ok, _ = read(v)
            if not ok:
                self.by_rule["serde does not read its own output"] += 1
                continue
            if has_duplicate_keys(text):
                self.by_rule["serde writes a key twice (flattened names collide)"] += 1
                continue
            outputs.append(v)
            written.check(text)
            if not read_contract:
                continue
            self.counts["serde outputs validated"] += 1
            if not valid(v):
                self.mismatch("serde output refused by the schema", ctx, v, lambda x: first_error(validator, x),
                              lambda x: read(x)[0] and not valid(x))

        # 2. instances drawn from the schema
        if not read_contract:
            written.required_fields()
            return
        drawer = draw.Drawer(schema, rng, names)
        for _ in range(self.args.draws):
            try:
                v = drawer.draw(schema)
            except (draw.GiveUp, RecursionError):
                self.counts["draws given up"] += 1
                continue
            if not valid(v):
                self.counts["draws outside the schema (dropped)"] += 1
                continue
            self.counts["schema instances read by serde"] += 1
            ok, msg = read(v)
            if not ok:
                ctx.serde_msg = msg
                self.mismatch("schema instance refused by serde", ctx, v, lambda x: read(x)[1],
                              lambda x: valid(x) and not read(x)[0])
                ctx.serde_msg = None

        # 3. mutations of serde's output
        for v in outputs[: self.args.values]:
            for _ in range(self.args.mutations):
                m = draw.mutate(v, rng, names)
                if m is None:
                    continue
                kind, new = m
                ok, _ = read(new)
                if not ok:
                    self.counts["mutations refused by serde"] += 1
                    continue
                self.counts["mutations read by serde, validated"] += 1
                if not valid(new):
                    ctx.mutation = kind
                    self.mismatch("mutation read by serde refused by the schema", ctx, new,
                                  lambda x: first_error(validator, x), lambda x: read(x)[0] and not valid(x))
                    ctx.mutation = None
        written.required_fields()


class Written:
    """The serialize contract's checks of one type: what serde writes against the written schema."""

    def __init__(self, check, index, ctx):
        self.check_ = check
        self.index = index
        self.ctx = ctx
        self.on = "write" in check.args.contracts
        self.seen = set()

    def writes(self, value):
        """Whether serde writes exactly this value: it reads it and writes it again unchanged."""
        ok, out = self.check_.serde.read(self.index, value)
        return ok and bool(out) and json.loads(out) == value

    def check(self, text):
        if not self.on or text in self.seen:
            return
        self.seen.add(text)
        if has_duplicate_keys(text):
            self.check_.by_rule["serde writes a key twice (flattened names collide)"] += 1
            return
        v = json.loads(text)
        validator = self.ctx.validator
        self.check_.counts["serde outputs validated (written)"] += 1
        if not safe_valid(validator, v):
            self.check_.mismatch(rules.WRITTEN, self.ctx, v, lambda x: first_error(validator, x),
                                 lambda x: self.writes(x) and not safe_valid(validator, x))

    def required_fields(self):
        if not self.on:
            return
        for field, type_name in rules.always_written_not_required(self.ctx):
            self.check_.mismatch(rules.NOT_REQUIRED, self.ctx, {"type": type_name, "field": field},
                                 f"`{field}` of {type_name} is always written but not required", None)


class SchemaLoops(Exception):
    pass


def safe_valid(validator, v):
    try:
        return validator.is_valid(v)
    except RecursionError:
        raise SchemaLoops()


def first_error(validator, v):
    e = jsonschema.exceptions.best_match(validator.iter_errors(v))
    return f"at {'/'.join(map(str, e.absolute_path)) or '(root)'}: {e.message[:300]}" if e else ""


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seeds", nargs="+", type=int, default=[1, 2, 3])
    ap.add_argument("--types", type=int, default=50, help="types per seed")
    ap.add_argument("--values", type=int, default=20, help="values serde writes per type")
    ap.add_argument("--draws", type=int, default=40, help="instances drawn from each schema")
    ap.add_argument("--mutations", type=int, default=4, help="mutations of each value")
    ap.add_argument("--build", default=str(ROOT / "build/generative"))
    ap.add_argument("--show", type=int, default=8, help="faults printed in full")
    ap.add_argument("--contracts", nargs="+", choices=["read", "write"], default=["read", "write"],
                    help="the contracts checked: read (schema_for!), write (Contract::Serialize)")
    ap.add_argument("--without", action="append", default=[], metavar="RULE",
                    help='switch a rule off by its name ("known fault" for all of those)')
    ap.add_argument("--dump-schemas", metavar="DIR",
                    help="only write each type's schemas (both contracts, every dialect) to DIR/NAME.json")
    ap.add_argument("--keep-going", action="store_true", help="exit 0 even with faults")
    args = ap.parse_args()

    rules.DISABLED.update(args.without)
    build = Path(args.build)
    crate = build / "crate"
    started = time.time()
    per_seed = write_crate(crate, args.seeds, args.types)
    env = dict(os.environ, CARGO_TARGET_DIR=str(build / "target"))
    env.setdefault("CARGO_BUILD_JOBS", "4")
    cargo = [os.environ.get("CARGO", "cargo"), "build", "-q", "--manifest-path", str(crate / "Cargo.toml")]
    b = subprocess.run(cargo, env=env, capture_output=True, text=True)
    if b.returncode != 0:
        sys.stdout.write(b.stderr[-20000:])
        print("generative: the generated crate does not compile (a derive that refuses valid serde types, "
              f"or a generator fault); see {crate}/src/main.rs")
        return 1
    built = time.time()
    exe = str(build / "target/debug/gen_check")

    if args.dump_schemas:
        return dump_schemas(exe, Path(args.dump_schemas))
    flat = [(seed, t) for seed, types in per_seed for t in types]
    dumps, crashes = dump(exe, args.values, len(flat))
    serde = Serde(exe)
    check = Check(args, serde, {seed: types for seed, types in per_seed})
    for index, (seed, t) in enumerate(flat):
        if dumps[index] is None:
            ctx = rules.Context(seed, t, check.types_of_seed[seed], None, None)
            check.mismatch(rules.CRASHED, ctx, None, " ".join(crashes[index]), None)
            continue
        rng = random.Random(hashlib.sha256(f"{seed}/{t.index}".encode()).digest())
        try:
            check.run_type(index, seed, t, dumps[index], rng)
        except SchemaLoops:
            ctx = rules.Context(seed, t, check.types_of_seed[seed], dumps[index]["schema"], None)
            check.mismatch("the schema refers to itself without reading input", ctx, None, "", None)
    report(args, check, len(flat), built - started, time.time() - built)
    serde.close()
    return 0 if not check.faults or args.keep_going else 1


def dump_schemas(exe, out):
    """One pretty-printed file per type, for comparing two versions of the derive with `diff -r`."""
    lines = subprocess.run([exe, "schemas"], capture_output=True, text=True, check=True).stdout.splitlines()
    out.mkdir(parents=True, exist_ok=True)
    for line in lines:
        dumped = json.loads(line)
        name = dumped["name"].replace("::", ".")
        (out / f"{name}.json").write_text(json.dumps(dumped, indent=2, ensure_ascii=False) + "\n")
    print(f"generative: {len(lines)} types' schemas written to {out}")
    return 0


def report(args, check, n_types, build_s, check_s):
    faults = check.faults
    if faults:
        # the smallest types first, one per (direction, type)
        faults.sort(key=lambda f: (len(typegen.closure(f[1].types, f[1].t.index)), len(json.dumps(f[2]))))
        shown = set()
        print(f"generative: {len(faults)} faults; the first of each type, smallest types first:\n")
        for direction, ctx, value, why, pred in faults:
            key = (direction, ctx.seed, ctx.t.index)
            if key in shown or len(shown) >= args.show:
                continue
            shown.add(key)
            small = shrink(value, pred) if pred else value
            print(f"--- seed {ctx.seed}, type {ctx.t.name}: {direction}")
            print("".join(typegen.rust_def(ctx.types[i]) for i in typegen.closure(ctx.types, ctx.t.index)))
            print(f"value:  {json.dumps(small, ensure_ascii=False)}")
            if small != value:
                print(f"(shrunk from {json.dumps(value, ensure_ascii=False)[:400]})")
            print(f"why:    {why(small) if callable(why) else why}")
            print(f"schema: {json.dumps(ctx.schema)[:1500]}\n")
    if faults:
        print("faults by contract: " + ", ".join(f"{c}: {n}" for c, n in sorted(
            Counter("write" if f[0] in rules.WRITE_DIRECTIONS else "read" for f in faults).items())))
        print("faults by type: " + ", ".join(f"s{s}::{n} ({d.split()[0]}..): {c}" for (d, s, n), c in
                                             Counter((f[0], f[1].seed, f[1].t.name) for f in faults).items()))
    print(f"generative: seeds {' '.join(map(str, args.seeds))}: {n_types} types "
          f"(build {build_s:.0f} s, checks {check_s:.0f} s)")
    for k, v in sorted(check.counts.items()):
        print(f"  {k}: {v}")
    print("  mismatches by rule:" + ("" if check.by_rule else " none"))
    for k, v in sorted(check.by_rule.items()):
        print(f"    {k}: {v}")
    print(f"  faults: {len(faults)}")


if __name__ == "__main__":
    sys.exit(main())
