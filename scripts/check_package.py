#!/usr/bin/env python3
"""The three crates as they would be published, built from their packaged files alone.

`cargo package --no-verify` writes each crate's `.crate`; each is unpacked afresh under the build
folder and the three are built together from those files, in a workspace whose `[patch]` gives
mervolin the mervolin_core and mervolin_derive it pins. (cargo's own verification unpacks the
unpublished siblings into CARGO_HOME once per version and keeps that copy, so it would build a
stale one after a change at the same version.) Then `cargo publish --dry-run --no-verify` runs the
registry's checks. A warning of any step, but the dry run's own, fails.

    python3 scripts/check_package.py --build build/package
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tarfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CRATES = ["mervolin_core", "mervolin_derive", "mervolin"]  # in the order of mervolin's pins
DRY_RUN_NOTICE = "warning: aborting upload due to dry run"


def run(command, env=None):
    """The output of a command that must succeed and warn of nothing but the dry run."""
    done = subprocess.run(command, cwd=ROOT, env=env, capture_output=True, text=True)
    output = done.stdout + done.stderr
    warned = [line for line in output.splitlines() if line.startswith("warning") and line != DRY_RUN_NOTICE]
    if done.returncode != 0 or warned:
        sys.exit(f"{' '.join(command)}:\n{output}")
    return output


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the folder of the unpacked crates and their build")
    args = parser.parse_args()
    cargo = os.environ.get("CARGO", "cargo")
    selected = [flag for crate in CRATES for flag in ("-p", crate)]
    meta = json.loads(run([cargo, "metadata", "--locked", "--no-deps", "--format-version", "1"]))
    versions = {p["name"]: p["version"] for p in meta["packages"]}

    run([cargo, "package", "--locked", "--no-verify", "--allow-dirty", *selected])
    build = (ROOT / args.build).resolve()
    unpacked = build / "crates"
    shutil.rmtree(unpacked, ignore_errors=True)
    unpacked.mkdir(parents=True)
    for crate in CRATES:
        with tarfile.open(Path(meta["target_directory"]) / "package" / f"{crate}-{versions[crate]}.crate") as tar:
            # Our own archive; the "data" filter where this Python has it.
            tar.extractall(unpacked, **({"filter": "data"} if hasattr(tarfile, "data_filter") else {}))
    # The archive's times are old: touched, every file is newer than the last build of it.
    for path in unpacked.rglob("*"):
        os.utime(path)

    members = [f"crates/{crate}-{versions[crate]}" for crate in CRATES]
    (build / "Cargo.toml").write_text(
        "# Written by scripts/check_package.py: the packaged crates, built together.\n"
        f"[workspace]\nresolver = \"2\"\nmembers = {json.dumps(members)}\n\n[patch.crates-io]\n"
        + "".join(f'{crate} = {{ path = "{member}" }}\n' for crate, member in zip(CRATES, members) if crate != "mervolin"))
    # The repository's lock pins the versions; cargo drops what the packaged crates do not use.
    shutil.copyfile(ROOT / "Cargo.lock", build / "Cargo.lock")
    env = dict(os.environ, CARGO_TARGET_DIR=str(build / "target"))
    run([cargo, "build", "-q", "--workspace", "--manifest-path", str(build / "Cargo.toml")], env=env)

    run([cargo, "publish", "--locked", "--dry-run", "--no-verify", "--allow-dirty", *selected])
    print(f"packaged, built from the packages alone, publish dry run clean: {', '.join(CRATES)}")


if __name__ == "__main__":
    main()
