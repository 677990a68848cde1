#!/usr/bin/env python3
"""Runs the parser over the Rust sources of the workspace's dependencies.

Collects the `.rs` files of every package `cargo metadata` lists outside the
workspace (or of the folders given with --dir), feeds them to `corpus_check`,
and reports the definitions that failed. A file that does not lex, or a
definition that does not parse, counts only when rustc itself parses that file
(edition 2021, then 2015); a definition that parses but prints back different
tokens always counts. Exits non-zero on any counted failure.

    run_corpus.py --checker BUILD/tests/corpus/corpus_check [--workspace DIR] [--dir DIR ...]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile


def dependency_dirs(workspace):
    cmd = ["cargo", "metadata", "--format-version", "1", "--offline"]
    proc = subprocess.run(cmd, cwd=workspace, capture_output=True, text=True)
    if proc.returncode != 0:
        # Sources not fetched yet: let cargo fetch them.
        proc = subprocess.run(cmd[:-1], cwd=workspace, capture_output=True, text=True)
    if proc.returncode != 0:
        sys.exit("cargo metadata failed:\n" + proc.stderr)
    meta = json.loads(proc.stdout)
    members = set(meta.get("workspace_members", []))
    dirs = []
    for pkg in meta["packages"]:
        if pkg["id"] in members or pkg.get("source") is None:
            continue
        dirs.append(os.path.dirname(pkg["manifest_path"]))
    return sorted(set(dirs))


def rust_files(dirs):
    files = []
    for d in dirs:
        for root, subdirs, names in os.walk(d):
            subdirs[:] = sorted(s for s in subdirs if s not in ("target", ".git"))
            files.extend(os.path.join(root, n) for n in sorted(names) if n.endswith(".rs"))
    return files


_rustc_cache = {}


def rustc_parses(path):
    """Whether rustc's parser accepts the file (no expansion, no name resolution)."""
    if path in _rustc_cache:
        return _rustc_cache[path]
    env = dict(os.environ, RUSTC_BOOTSTRAP="1")
    ok = False
    with tempfile.TemporaryDirectory() as out:
        for edition in ("2021", "2015"):
            proc = subprocess.run(
                ["rustc", "-Zparse-crate-root-only", "--edition", edition, "--out-dir", out, path],
                capture_output=True, text=True, env=env)
            if proc.returncode == 0:
                ok = True
                break
    _rustc_cache[path] = ok
    return ok


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--checker", required=True, help="path of the corpus_check binary")
    ap.add_argument("--workspace", default=os.path.join(os.path.dirname(__file__), "..", "..", ".."),
                    help="folder to run cargo metadata in (default: the repository root)")
    ap.add_argument("--dir", action="append", default=[], help="scan this folder instead of the dependencies")
    args = ap.parse_args()

    dirs = args.dir or dependency_dirs(os.path.abspath(args.workspace))
    files = rust_files(dirs)
    proc = subprocess.run([args.checker], input="\n".join(files) + "\n", capture_output=True, text=True)
    if proc.returncode != 0:
        sys.stderr.write(proc.stderr)
        sys.exit("corpus_check exited with %d" % proc.returncode)

    summary = None
    failures = []
    excused = 0
    for line in proc.stdout.splitlines():
        fields = line.split("\t")
        if fields[0].startswith("SUMMARY"):
            summary = dict(kv.split("=") for kv in fields[0].split()[1:])
            continue
        kind, path, lineno, message = fields[0], fields[1], fields[2], "\t".join(fields[3:])
        if kind in ("LEX_FAIL", "PARSE_FAIL") and not rustc_parses(path):
            excused += 1
            continue
        failures.append("%s:%s: %s: %s" % (path, lineno, kind, message))

    if summary is None:
        sys.exit("corpus_check printed no summary")
    print("folders: %d" % len(dirs))
    print("files: %s" % summary["files"])
    print("definitions: %s" % summary["definitions"])
    print("parsed and printed back: %s" % summary["parsed"])
    print("not counted (rustc rejects the file too): %d" % excused)
    print("failures: %d" % len(failures))
    for f in failures:
        print("  " + f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
