#!/usr/bin/env python3
"""Checks that the hand-written impls of mervolin/tests/templates.rs are what
the derive writes, token for token.

Each impl is a `const _: () = { ... };` block at the start of a line. The
derive input is the paragraph just before it (the lines since the previous
blank line): its `//@ ` lines are attributes only the derive reads, written
as comments because the test crate does not derive `JsonSchema` there, and
are uncommented; other `//` comments and `#[derive(...)]` lines are dropped.
A `//@ repr` line selects `JsonSchema_repr`. With MERVOLIN_UPDATE_GOLDEN=1 the
impls are rewritten from what the derive writes instead (review the diff)."""
import os
import pathlib
import re
import subprocess
import sys

TOKEN = re.compile(r"""
    r\#*"(?:.|\n)*?"\#*            # raw strings (hashes not matched exactly; enough here)
  | b?"(?:\\.|[^"\\])*"           # strings
  | b?'(?:\\.|[^'\\])'(?![A-Za-z0-9_])  # chars
  | '[A-Za-z_][A-Za-z0-9_]*       # lifetimes
  | r\#[A-Za-z_][A-Za-z0-9_]*     # raw identifiers
  | [A-Za-z_][A-Za-z0-9_]*        # identifiers
  | [0-9][A-Za-z0-9_.]*           # numbers
  | \S                            # punctuation, one character at a time
""", re.VERBOSE)


def tokens(text):
    """The token sequence, without a comma before a closing delimiter: rustfmt
    adds those where it breaks a list over lines."""
    found = TOKEN.findall(re.sub(r"//[^\n]*", "", text))
    return [t for i, t in enumerate(found) if not (t == "," and i + 1 < len(found) and found[i + 1] in ")]}")]


def blocks(source):
    lines = source.split("\n")
    i = 0
    while i < len(lines):
        if not lines[i].startswith("const _: () = {"):
            i += 1
            continue
        end = i
        while not lines[end].startswith("};"):
            end += 1
        start = i - 1
        while start > 0 and lines[start - 1].strip() == "":
            start -= 1
        para_end = start
        while start > 0 and lines[start - 1].strip() != "":
            start -= 1
        yield i + 1, lines[start:para_end], (i, end + 1)
        i = end + 1


def derive_input(paragraph):
    out, repr_ = [], False
    for line in paragraph:
        s = line.strip()
        if s == "//@ repr":
            repr_ = True
        elif s.startswith("//@ "):
            out.append(s[4:])
        elif s.startswith("///") or not s.startswith("//"):
            if not s.startswith("#[derive("):
                out.append(line)
    return "\n".join(out), repr_


def formatted(code):
    """The derive's output as rustfmt lays it out, where rustfmt is installed."""
    try:
        run = subprocess.run(["rustfmt", "--edition", "2021", "--config", "max_width=120"], input=code,
                             capture_output=True, text=True)
        return run.stdout if run.returncode == 0 else code
    except OSError:
        return code


def main():
    expand, templates = sys.argv[1], pathlib.Path(sys.argv[2])
    failures, count = [], 0
    lines = templates.read_text().split("\n")
    updates = []
    for line, paragraph, (first, last) in blocks("\n".join(lines)):
        count += 1
        written = "\n".join(lines[first:last])
        source, repr_ = derive_input(paragraph)
        run = subprocess.run([expand] + (["--repr"] if repr_ else []), input=source,
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"{templates}:{line}: the derive fails on its input:\n{source}\n{run.stdout}")
            continue
        if tokens(run.stdout) == tokens(written):
            continue
        if os.environ.get("MERVOLIN_UPDATE_GOLDEN"):
            updates.append((first, last, formatted(run.stdout).rstrip("\n").split("\n")))
        else:
            failures.append(f"{templates}:{line}: differs from what the derive writes for\n{source}\n"
                            f"--- the derive writes ---\n{run.stdout}")
    for first, last, new in reversed(updates):
        lines[first:last] = new
    if updates:
        templates.write_text("\n".join(lines))
    if count == 0:
        failures.append(f"no impls found in {templates}")
    for f in failures:
        print(f)
    print(f"{count} hand-written impls checked against the derive: {len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
