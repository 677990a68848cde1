#!/usr/bin/env python3
"""Runs mervolin-expand on every golden input and checks what a user sees:
stdout is the recorded expansion, the exit status is 1 exactly when errors
are recorded, and `--spans` prints the recorded error positions on stderr.
Also checks the usage and I/O errors (exit status 2)."""
import pathlib
import subprocess
import sys

expand, golden = sys.argv[1], pathlib.Path(sys.argv[2])
failures = []
count = 0
for case in sorted(golden.rglob("*.rs")):
    if case.name.endswith(".out.rs"):
        continue
    count += 1
    args = [expand, "--spans"]
    if case.read_text().startswith("// args: --repr"):
        args.append("--repr")
    run = subprocess.run(args + [str(case)], capture_output=True, text=True)
    expected = case.with_name(case.name[:-3] + ".out.rs").read_text()
    spans = case.with_name(case.name[:-3] + ".spans")
    want_status = 1 if spans.exists() else 0
    if run.stdout != expected:
        failures.append(f"{case}: stdout differs from the recorded expansion")
    if run.returncode != want_status:
        failures.append(f"{case}: exit status {run.returncode}, expected {want_status}")
    if run.stderr != (spans.read_text() if spans.exists() else ""):
        failures.append(f"{case}: --spans output differs:\n{run.stderr}")

for args, what in ((["--bogus"], "unknown option"), (["a.rs", "b.rs"], "two files"),
                   ([str(golden / "no-such-file.rs")], "missing file")):
    run = subprocess.run([expand] + args, capture_output=True, text=True)
    if run.returncode != 2:
        failures.append(f"{what}: exit status {run.returncode}, expected 2")

stdin_run = subprocess.run([expand], input="struct P { x: i32 }", capture_output=True, text=True)
if stdin_run.returncode != 0 or "impl mervolin::JsonSchema for P" not in stdin_run.stdout:
    failures.append("reading from standard input failed")

if count == 0:
    failures.append(f"no golden inputs under {golden}")

for f in failures:
    print(f)
print(f"{count} golden inputs through the CLI: {len(failures)} failures")
sys.exit(1 if failures else 0)
