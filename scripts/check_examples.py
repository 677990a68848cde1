#!/usr/bin/env python3
"""The examples as a user of the 2024 edition meets them.

1. Every Rust example of the crates' docs (doc comments, `mervolin/src/derive.md`) is marked
   `edition2024`, so that `cargo test --doc` compiles it as that edition (the crates themselves
   stay on an older one for their rust-version).
2. Every Rust snippet of README.md is a whole program that builds without a warning and runs as the
   `main.rs` of a fresh `cargo new --edition 2024` crate (outside the workspace) with the
   dependencies README's "Install" adds.

    python3 scripts/check_examples.py --target-dir build/readme-target
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DOC_SOURCES = ["mervolin/src", "mervolin_core/src", "mervolin_derive/src"]
# The words of a fence's info string that rustdoc reads on a Rust block; any other word (`text`,
# `json`, `sh`) makes the block something else.
RUSTDOC_WORDS = {"", "rust", "ignore", "should_panic", "no_run", "compile_fail", "test_harness",
                 "standalone_crate", "edition2015", "edition2018", "edition2021", "edition2024"}
FENCE = re.compile(r"^\s*(?:(?://[/!])\s?)?```(.*)$")


def doc_files():
    for base in DOC_SOURCES:
        yield from sorted((ROOT / base).rglob("*.rs"))
        yield from sorted((ROOT / base).rglob("*.md"))


def unmarked_doc_examples():
    """`file:line` of each opening fence of a Rust doctest that is not marked edition2024."""
    faults = []
    for path in doc_files():
        is_markdown = path.suffix == ".md"
        inside = False
        for number, line in enumerate(path.read_text().splitlines(), 1):
            # In Rust sources only doc comments hold examples.
            if not is_markdown and not re.match(r"^\s*//[/!]", line):
                continue
            match = FENCE.match(line)
            if not match:
                continue
            if inside:
                inside = False
                continue
            inside = True
            words = {word.strip() for word in match.group(1).split(",")}
            if words <= RUSTDOC_WORDS and not words & {"edition2024", "ignore"}:
                faults.append(f"{path.relative_to(ROOT)}:{number}")
    return faults


def readme_snippets():
    """(first line, code) of each ```rust block of README.md."""
    snippets, current = [], None
    for number, line in enumerate((ROOT / "README.md").read_text().splitlines(), 1):
        if current is None and line.strip() == "```rust":
            current = (number + 1, [])
        elif current is not None and line.strip() == "```":
            snippets.append((current[0], "\n".join(current[1]) + "\n"))
            current = None
        elif current is not None:
            current[1].append(line)
    return snippets


def check_readme(target_dir):
    snippets = readme_snippets()
    partial = [first for first, code in snippets if not re.search(r"^fn main\(\)", code, re.M)]
    if partial:
        sys.exit("README.md: the Rust snippets at lines {} have no `fn main()`: "
                 "each is a whole main.rs".format(", ".join(map(str, partial))))
    cargo = os.environ.get("CARGO", "cargo")
    env = dict(os.environ, CARGO_TARGET_DIR=str(Path(target_dir).resolve()))
    with tempfile.TemporaryDirectory(prefix="mervolin-readme-") as scratch:
        crate = Path(scratch) / "readme"
        subprocess.run([cargo, "new", "-q", "--vcs", "none", "--edition", "2024", str(crate)], check=True, env=env)
        with open(crate / "Cargo.toml", "a") as manifest:
            # What README's `cargo add` lines write, with the repository's mervolin.
            manifest.write(f'mervolin = {{ path = "{ROOT / "mervolin"}" }}\n'
                           'serde = { version = "1", features = ["derive"] }\n'
                           'serde_json = "1"\n')
        # The workspace's lock pins the versions; cargo drops the entries this crate does not use.
        shutil.copyfile(ROOT / "Cargo.lock", crate / "Cargo.lock")
        (crate / "src/main.rs").unlink()
        (crate / "src/bin").mkdir()
        names = []
        for first, code in snippets:
            names.append(f"readme_line_{first}")
            (crate / "src/bin" / f"{names[-1]}.rs").write_text(code)
        built = subprocess.run([cargo, "build", "-q", "--bins", "--manifest-path", str(crate / "Cargo.toml")],
                               env=env, capture_output=True, text=True)
        if built.returncode != 0 or built.stdout or built.stderr:
            sys.exit(f"README.md's snippets (src/bin/readme_line_N.rs is the snippet at line N):\n"
                     f"{built.stdout}{built.stderr}")
        for name in names:
            ran = subprocess.run([str(Path(env["CARGO_TARGET_DIR"]) / "debug" / name)], capture_output=True, text=True)
            if ran.returncode != 0:
                sys.exit(f"README.md's snippet at line {name.rsplit('_', 1)[1]} failed when run:\n{ran.stderr}")
    return len(snippets)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--target-dir", required=True, help="cargo's target folder, kept between runs")
    args = parser.parse_args()
    unmarked = unmarked_doc_examples()
    if unmarked:
        sys.exit("Rust examples not marked `edition2024` (write ```rust,edition2024):\n  " + "\n  ".join(unmarked))
    count = check_readme(args.target_dir)
    print(f"README.md: {count} snippets build without warnings and run in a fresh edition-2024 crate")


if __name__ == "__main__":
    main()
