#!/usr/bin/env python3
"""Measures what each C++ source of the core adds to a unity batch, for build.rs.

    bench/unity_weights.py [--cxx g++] [--jobs 4]

A source's weight is the machine code it adds to a batch: the instructions g++
emits for one unity file holding every source, minus those for the same file
without it (headers parsed and templates instantiated once per batch count for
no one). Most of a batch's compile time is spent optimising and emitting that
code, and unlike a time the count does not vary with the load of the machine.
Prints the table `UNITY_WEIGHTS` of build.rs (instructions), and
the compile time of the whole to compare.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "mervolin_derive")
SRC = os.path.join(ROOT, "src")
# The flags cc gives g++ on x86_64 Linux for build.rs's settings, plus build.rs's own.
FLAGS = ["-O1", "-ffunction-sections", "-fdata-sections", "-fPIC", "-m64", "-Wall", "-Wextra", "-std=c++20",
         "-fvisibility=hidden", "-fvisibility-inlines-hidden",
         "--param", "ggc-min-expand=400", "--param", "ggc-min-heapsize=1048576"]
INSTRUCTION = re.compile(rb"^\t[a-z]", re.M)


def unity_code(cxx, sources, tmp, name):
    """Instructions in the assembly of one unity file of `sources`, and its compile CPU seconds."""
    path = os.path.join(tmp, name + ".cpp")
    with open(path, "w") as f:
        f.writelines(f'#include "{s}"\n' for s in sources)
    asm = os.path.join(tmp, name + ".s")
    child = subprocess.Popen([cxx] + FLAGS + ["-I", SRC, "-S", path, "-o", asm])
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"compiling {name} failed")
    with open(asm, "rb") as f:
        count = len(INSTRUCTION.findall(f.read()))
    os.remove(asm)
    return count, usage.ru_utime + usage.ru_stime


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cxx", default=os.environ.get("CXX", "g++"))
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    sources = sorted(os.path.join(d, f) for d, _, fs in os.walk(SRC) for f in fs if f.endswith(".cpp"))
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        full = pool.submit(unity_code, args.cxx, sources, tmp, "all")
        without = [pool.submit(unity_code, args.cxx, [s for s in sources if s != src], tmp, f"without{i}")
                   for i, src in enumerate(sources)]
        full_count, full_seconds = full.result()
        print("const UNITY_WEIGHTS: &[(&str, u64)] = &[")
        total = 0
        for src, job in zip(sources, without):
            weight = max(1, full_count - job.result()[0])
            total += weight
            print(f'    ("{os.path.relpath(src, SRC).replace(os.sep, "/")}", {weight}),')
        print("];")
        print(f"// every source in one file: {full_count / 1000:.0f}k instructions in {full_seconds:.1f} s of CPU;"
              f" the weights add up to {total / 1000:.0f}k")


if __name__ == "__main__":
    main()
