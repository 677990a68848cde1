#!/usr/bin/env python3
"""Checks that the core's dependencies run one way.

    check_layers.py SRC_DIR

Each folder of the core sits on a layer; the `#include "..."` lines of its
files name only its own folder and the folders of lower layers. Folders on one
layer do not include each other: serde's reader and the derive's own readers
read alone. Files in SRC_DIR itself (the bridge and the driver) are on top.
A folder missing from LAYERS fails the check, so a new folder gets a place.
"""
import os
import re
import sys

# Lowest first.
LAYERS = [
    ["syntax"],                  # tokens, lexer, parser, printer, quote builder, errors
    ["attr"],                    # the reading kit: error context, keywords, messages, literals, items
    ["serde_view", "own_attrs"], # the readers: serde's settings; the derive's own set and validation
    ["model"],                   # the model assembled from what the readers return, checked; its sides
    ["schema_exprs"],            # all code generation: schemas, validation, metadata
    [""],                        # src/ itself: the C ABI bridge, the driver, the impl's bounds
]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    return path.split("/")[0] if "/" in path else ""


def main():
    src = sys.argv[1]
    faults = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".hpp", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(dirpath, name), src).replace(os.sep, "/")
            own = folder_of(rel)
            if own not in LEVEL:
                faults.append(f"{rel}: folder `{own}` has no layer in check_layers.py")
                continue
            with open(os.path.join(src, rel), encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                other = folder_of(included)
                if other == own:
                    continue
                if other not in LEVEL:
                    faults.append(f"{rel}: includes {included}, from a folder with no layer")
                elif LEVEL[other] >= LEVEL[own]:
                    faults.append(f"{rel}: includes {included}, which is not below `{own or 'src'}`")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"the includes of {src} run one way")


if __name__ == "__main__":
    main()
