"""Named rules for the mismatches that are not faults of the schema.

Each rule is a predicate on the mismatch: its direction, the type (with the definitions it uses),
the mutation that made the value (if any), and the value. The first rule that holds names the
mismatch; a mismatch no rule names is a fault.
"""
from dataclasses import dataclass

import typegen


@dataclass
class Context:
    seed: int
    t: object
    types: list
    schema: object
    validator: object
    mutation: str | None = None

    def defs(self):
        return [self.types[i] for i in typegen.closure(self.types, self.t.index)]


def rust_names(types, index):
    """Field and variant names as written in Rust, renames and aliases: keys that mutations try."""
    out = set()
    for i in typegen.closure(types, index):
        t = types[i]
        for f in typegen.Generator.all_fields(t):
            if f.name:
                out.add(f.name)
            out.update(a.split('"')[1] for a in f.attrs if a.startswith(("rename", "alias")))
        for v in t.variants:
            out.add(v.name)
            out.update(a.split('"')[1] for a in v.attrs if a.startswith(("rename", "alias")))
    return out


RULES = []


def rule(name, *directions):
    def wrap(pred):
        RULES.append((name, directions, pred))
        return pred
    return wrap


def classify(direction, ctx, value):
    for name, directions, pred in RULES:
        if direction in directions and pred(ctx, value):
            return name
    return None


READ = "mutation read by serde refused by the schema"
DRAWN = "schema instance refused by serde"
OUTPUT = "serde output refused by the schema"


@rule("serde reads a struct or struct variant from an array", READ)
def struct_from_array(ctx, value):
    return ctx.mutation == "object_as_array"


@rule("serde reads {\"V\": null} for a unit variant", READ)
def unit_variant_as_map(ctx, value):
    return ctx.mutation == "unit_variant_as_map"


@rule("serde reads a set with repeated items", READ)
def set_duplicates(ctx, value):
    return ctx.mutation == "duplicate_item" and any(
        e.validator == "uniqueItems" for e in ctx.validator.iter_errors(value))
