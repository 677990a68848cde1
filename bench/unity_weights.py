#!/usr/bin/env python3
"""Measures what each C++ source of the core adds to a unity batch, for build.rs.

    bench/unity_weights.py [--cxx g++] [--jobs 4]

A source's weight is what it adds to one unity file holding every source of
the core (the sources are read from mervolin_derive/core_sources.txt, the
list build.rs and CMake take): that file's cost minus the cost of the same
file without it, so what the sources share (headers, common template
instances) is counted for none. Times vary too much with the load of a
shared machine to tell small differences, so the cost is two counts g++
reports the same on every run, which the compile time of a batch follows
between them: the instructions emitted (the optimiser's and code generator's
work) and the memory allocated after parsing (-ftime-report; also template
instantiation). Each count is taken as a share of its whole, the two shares
averaged, in parts of 10000. Measured at -Og (what build.rs gives GCC) and
at -O1 (what it gives the other compilers); prints the lines of
core_sources.txt and the compile times of the whole files.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "mervolin_derive")
SRC = os.path.join(ROOT, "src")
SOURCE_LIST = os.path.join(ROOT, "core_sources.txt")
# The optimisation build.rs gives GCC, and the one it gives the others.
LEVELS = ("-Og", "-O1")
# The flags build.rs gives g++ on x86_64 Linux, as cc would, plus its own.
FLAGS = ["-ffunction-sections", "-fdata-sections", "-fPIC", "-m64", "-Wall", "-Wextra", "-std=c++20",
         "-fvisibility=hidden", "-fvisibility-inlines-hidden",
         "--param", "ggc-min-expand=400", "--param", "ggc-min-heapsize=1048576"]
# ` phase opt and generate   :   7.27 ( 70%)   2.41 ( 53%)  10.73 ( 64%)   272M ( 47%)`
PHASE = re.compile(r"^ phase (lang\. deferred|opt and generate)\s*:.*\s(\d+)([kMG]?)\s*\(\s*\d+%\)\s*$", re.M)
UNIT = {"": 1 / 1024, "k": 1, "M": 1024, "G": 1024 * 1024}
INSTRUCTION = re.compile(rb"^\t[a-z]", re.M)


def unity_cost(cxx, opt, sources, tmp, name):
    """(instructions, kB allocated after parsing, CPU seconds) of one unity file of `sources`."""
    path = os.path.join(tmp, name + ".cpp")
    with open(path, "w") as f:
        f.writelines(f'#include "{s}"\n' for s in sources)
    asm = os.path.join(tmp, name + ".s")
    child = subprocess.Popen([cxx, opt] + FLAGS + ["-ftime-report", "-I", SRC, "-S", path, "-o", asm],
                             stderr=subprocess.PIPE, text=True)
    report = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"compiling {name} failed:\n{report}")
    phases = PHASE.findall(report)
    if len(phases) != 2:
        raise SystemExit(f"no phase report from {cxx} for {name}")
    with open(asm, "rb") as f:
        instructions = len(INSTRUCTION.findall(f.read()))
    os.remove(asm)
    return instructions, sum(int(n) * UNIT[u] for _, n, u in phases), usage.ru_utime + usage.ru_stime


def listed_sources():
    """The source paths of the lines of core_sources.txt."""
    with open(SOURCE_LIST) as f:
        return sorted(os.path.join(SRC, line.split()[0]) for line in f if line.strip() and not line.startswith("#"))


def measure_group(pool, cxx, name, opt, sources, tmp):
    """(CPU seconds of the group's whole file, {source: share of the group's cost})."""
    wholes = [pool.submit(unity_cost, cxx, opt, sources, tmp, f"{name}{r}") for r in range(2)]
    without = [pool.submit(unity_cost, cxx, opt, [s for s in sources if s != src], tmp, f"{name}without{i}")
               for i, src in enumerate(sources)]
    whole = wholes[0].result()
    seconds = min(job.result()[2] for job in wholes)
    added = [[max(0, w - o) for w, o in zip(whole, job.result()[:2])] for job in without]
    totals = [sum(a[k] for a in added) or 1 for k in range(2)]
    shares = {src: (ins / totals[0] + mem / totals[1]) / 2 for src, (ins, mem) in zip(sources, added)}
    return seconds, shares


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cxx", default=os.environ.get("CXX", "g++"))
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    sources = listed_sources()
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        measured = {opt: measure_group(pool, args.cxx, opt.strip("-"), opt, sources, tmp) for opt in LEVELS}
    for src in sources:
        weights = [max(1, round(10000 * measured[opt][1][src])) for opt in LEVELS]
        name = os.path.relpath(src, SRC).replace(os.sep, "/")
        print(f"{name:<32} {weights[0]:>4} {weights[1]:>4}")
    for opt in LEVELS:
        print(f"# every source in one file at {opt}: {measured[opt][0]:.1f} s of CPU")

if __name__ == "__main__":
    main()
