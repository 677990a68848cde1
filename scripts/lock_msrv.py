#!/usr/bin/env python3
"""The Rust version that the packages of Cargo.lock need, for a build of `mervolin`.

For the default features and then for each feature of `mervolin`, walks the locked resolve
(`cargo metadata --locked`) from `mervolin` through its normal and build dependencies, and takes
the highest `rust-version` of the packages it reaches. Fails when a build needs a newer Rust than
the workspace's `rust-version`, except for the features named with `--needs FEATURE=VERSION`
(a dependency with no release for the workspace's Rust), which must need exactly that version.

    python3 scripts/lock_msrv.py [--needs jiff=1.85]
"""

import argparse
import json
import os
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def version(text):
    parts = [int(part) for part in text.split(".")]
    return tuple(parts + [0] * (3 - len(parts)))


def shown(need):
    return ".".join(map(str, need[:2] if need[2] == 0 else need))


def metadata(features):
    cargo = os.environ.get("CARGO", "cargo")
    command = [cargo, "metadata", "--locked", "--format-version", "1", "--manifest-path", str(ROOT / "Cargo.toml")]
    if features:
        command += ["--features", ",".join(f"mervolin/{f}" for f in features)]
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def highest_need(meta):
    """The highest rust-version among what a build of `mervolin` compiles, with the package."""
    packages = {p["id"]: p for p in meta["packages"]}
    nodes = {n["id"]: n for n in meta["resolve"]["nodes"]}
    start = next(p["id"] for p in meta["packages"] if p["name"] == "mervolin" and p["id"] in meta["workspace_members"])
    seen, todo, best = {start}, [start], ((0, 0, 0), "-")
    while todo:
        node = nodes[todo.pop()]
        for dep in node["deps"]:
            # Dev-dependencies are the tests' own, not part of a user's build.
            if dep["pkg"] in seen or all(kind["kind"] == "dev" for kind in dep["dep_kinds"]):
                continue
            seen.add(dep["pkg"])
            todo.append(dep["pkg"])
            package = packages[dep["pkg"]]
            if package.get("rust_version") and version(package["rust_version"]) > best[0]:
                best = (version(package["rust_version"]), f"{package['name']} {package['version']}")
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--needs", action="append", default=[], metavar="FEATURE=VERSION")
    args = parser.parse_args()
    stated = {f: version(v) for f, v in (item.split("=", 1) for item in args.needs)}

    meta = metadata([])
    own = next(p for p in meta["packages"] if p["name"] == "mervolin")
    msrv = version(own["rust_version"])
    features = sorted(f for f in own["features"] if f != "default")
    faults = []
    for feature in [None] + features:
        need, package = highest_need(meta if feature is None else metadata([feature]))
        allowed = stated.get(feature, msrv)
        if need > allowed or (feature in stated and need != allowed):
            name = feature or "the default features"
            faults.append(f"{name} needs Rust {shown(need)} ({package}), stated: {shown(allowed)}")
    if faults:
        sys.exit(f"rust-version {shown(msrv)} does not hold for Cargo.lock:\n  " + "\n  ".join(faults))
    extra = "".join(f", {f} with {shown(v)}" for f, v in sorted(stated.items()))
    print(f"Cargo.lock: mervolin and its {len(features)} features build with Rust {shown(msrv)}{extra}")


if __name__ == "__main__":
    main()
