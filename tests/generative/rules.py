"""Named rules for the mismatches that are not faults of the schema.

Each rule is a predicate on the mismatch: its direction, the type (with the definitions it uses),
the mutation that made the value (if any), and the value. The first rule that holds names the
mismatch; a mismatch no rule names is a fault.
"""
from dataclasses import dataclass

import draw
import typegen


@dataclass
class Context:
    seed: int
    t: object
    types: list
    schema: object
    validator: object
    mutation: str | None = None
    serde_msg: str | None = None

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


DISABLED = set()  # rule names (or "known fault") switched off from the command line


def classify(direction, ctx, value):
    for name, directions, pred in RULES:
        if name in DISABLED or ("known fault" in DISABLED and name.startswith("known fault")):
            continue
        if direction in directions and pred(ctx, value):
            return name
    return None


READ = "mutation read by serde refused by the schema"
DRAWN = "schema instance refused by serde"
OUTPUT = "serde output refused by the schema"
ALL = (READ, DRAWN, OUTPUT, "schema_for! crashed", "the schema refers to itself without reading input")


def errors(ctx, value):
    """Every error, those inside anyOf/oneOf branches included."""
    todo = list(ctx.validator.iter_errors(value))
    while todo:
        e = todo.pop()
        yield e
        todo.extend(e.context or [])


def best_error(ctx, value):
    import jsonschema
    return jsonschema.exceptions.best_match(ctx.validator.iter_errors(value))


def schema_nodes_on_path(root, path):
    """The schema nodes an error's schema path goes through, references followed."""
    node, out = root, [root]
    for part in path:
        while isinstance(node, dict) and "$ref" in node and part not in node:
            node = resolve(root, node["$ref"])
            out.append(node)
        if part == "$ref" and isinstance(node, dict) and "$ref" in node:
            node = resolve(root, node["$ref"])
        elif isinstance(node, (dict, list)):
            try:
                node = node[part]
            except (KeyError, IndexError, TypeError):
                break
        out.append(node)
    return out


def resolve(root, ref):
    node = root
    for part in ref.lstrip("#/").split("/"):
        node = node[part]
    return node


@rule("serde reads a struct or struct variant from an array", READ, OUTPUT)
def struct_from_array(ctx, value):
    if ctx.mutation == "object_as_array":
        return True
    return any(e.validator == "type" and isinstance(e.instance, list) and "object" in (
        e.validator_value if isinstance(e.validator_value, list) else [e.validator_value])
        for e in errors(ctx, value))


@rule("serde reads {\"V\": null} for a unit variant", READ)
def unit_variant_as_map(ctx, value):
    if ctx.mutation == "unit_variant_as_map":
        return True
    e = best_error(ctx, value)
    return e is not None and isinstance(e.instance, dict) and len(e.instance) == 1 and \
        list(e.instance.values()) == [None]


@rule("serde reads {} or [] as a unit where it buffers content (flatten, internal tags, untagged)", READ)
def unit_from_empty(ctx, value):
    return any(e.validator == "type" and e.instance in ({}, []) and "null" in (
        e.validator_value if isinstance(e.validator_value, list) else [e.validator_value])
        for e in errors(ctx, value))


@rule("serde reads a set with repeated items", READ)
def set_duplicates(ctx, value):
    return any(e.validator == "uniqueItems" for e in errors(ctx, value))


@rule("serde ignores what is read for a skip_deserializing field (the schema says what it writes: readOnly)", READ)
def read_only(ctx, value):
    # any error under a readOnly property: an untagged enum's best branch need not be the one read
    return any(isinstance(n, dict) and n.get("readOnly") is True
               for e in errors(ctx, value) for n in schema_nodes_on_path(ctx.schema, e.absolute_schema_path))


def fields_of(ctx):
    return [(t, f) for t in ctx.defs() for f in typegen.Generator.all_fields(t)]


@rule("a flattened Option reads None when its fields do not fit", READ, DRAWN)
def flatten_option(ctx, value):
    return any("flatten" in f.attrs and f.ty[0] == "opt" for _, f in fields_of(ctx))


def case_forms(snake):
    words = snake.split("_")
    cap = "".join(w.capitalize() for w in words)
    return {snake, snake.lower(), snake.upper(), cap, cap[0].lower() + cap[1:], "-".join(words),
            "-".join(words).upper(), "".join(words), "".join(words).upper()}


def skip_deserializing_keys(ctx):
    keys = set()
    for _, f in fields_of(ctx):
        if f.name and "skip_deserializing" in f.attrs:
            renamed = [a.split('"')[1] for a in f.attrs if a.startswith("rename =")]
            keys |= set(renamed) if renamed else case_forms(f.name)
    return keys


@rule("serde refuses or ignores a key of a skip_deserializing field (readOnly)", DRAWN)
def read_only_key(ctx, value):
    keys = skip_deserializing_keys(ctx)
    return any(isinstance(n, dict) and keys & set(n) for _, n in draw.nodes(value))


@rule("serde reads an internally tagged enum from an array, the tag first", READ)
def internal_from_array(ctx, value):
    return any(isinstance(e.instance, list) for e in errors(ctx, value)) and any(
        t.kind == "enum" and t.tagging == "internal" for t in ctx.defs())


@rule("serde reads a variant by its index: an integer tag", READ)
def tag_as_index(ctx, value):
    return any(isinstance(n, dict) and any(isinstance(n.get(tag), int) and not isinstance(n.get(tag), bool)
                                           for tag in typegen.TAGS) for _, n in draw.nodes(value))


def field_groups(t):
    return [t.fields] if t.kind == "struct" else [v.fields for v in t.variants if v.kind == "struct"]


def key_names(t, fields):
    """The names a container's named fields may have in JSON, renamed or not."""
    out = set()
    for f in fields:
        if f.name and "flatten" not in f.attrs:
            out |= {a.split('"')[1] for a in f.attrs if a.startswith("rename =")} | case_forms(f.name)
    return out


@rule("flattened fields share a name with their parent's or a sibling's (serde writes the key twice)", *ALL[:3])
def flatten_collision(ctx, value):
    def flat_target(f):
        return f.ty[1] if f.ty[0] == "ref" else f.ty[1][1] if f.ty[0] == "opt" and f.ty[1][0] == "ref" else None

    def names(i, depth):
        """The keys of a flattened type, its own flattened types' included."""
        out = key_names(None, typegen.Generator.all_fields(ctx.types[i]))
        for f in typegen.Generator.all_fields(ctx.types[i]):
            if "flatten" in f.attrs and flat_target(f) is not None and depth < 4:
                out |= names(flat_target(f), depth + 1)
        return out

    for t in ctx.defs():
        for fields in field_groups(t):
            seen = key_names(t, fields)
            for f in fields:
                if "flatten" in f.attrs and flat_target(f) is not None:
                    inner = names(flat_target(f), 0)
                    if seen & inner:
                        return True
                    seen |= inner
    return False


@rule("a skip_deserializing field is written in its type's written form, which the schema (the read "
      "form: from/try_from, skip_serializing) need not describe", OUTPUT)
def read_only_written(ctx, value):
    return read_only(ctx, value)


def flattens(ctx, f):
    """Whether a flattened field's type itself flattens: serde then reads it as a map, taking no keys."""
    inner = f.ty[1] if f.ty[0] == "ref" else f.ty[1][1] if f.ty[0] == "opt" and f.ty[1][0] == "ref" else None
    return inner is not None and any("flatten" in g.attrs for g in typegen.Generator.all_fields(ctx.types[inner]))


@rule("deny_unknown_fields around a flattened struct that itself flattens: serde refuses the inner keys "
      "(even in its own output)", DRAWN)
def deny_around_flattening(ctx, value):
    for t in ctx.defs():
        if "deny_unknown_fields" not in t.attrs:
            continue
        if any("flatten" in f.attrs and flattens(ctx, f) for fields in field_groups(t) for f in fields):
            return True
    return False


def variant_keys(t):
    out = set()
    for v in t.variants:
        names = [a.split('"')[1] for a in v.attrs if a.startswith(("rename =", "alias"))]
        out |= set(names) | {v.name} | case_forms(v.name.lower())
    return out


@rule("a flattened externally tagged enum takes the first key naming a variant (JSON Schema does not "
      "see the order of keys)", DRAWN)
def flattened_enum_first_key(ctx, value):
    keys = [variant_keys(ctx.types[f.ty[1]]) for _, f in fields_of(ctx) if "flatten" in f.attrs and
            f.ty[0] == "ref" and ctx.types[f.ty[1]].kind == "enum" and ctx.types[f.ty[1]].tagging == "external"]
    return any(isinstance(n, dict) and len(k & set(n)) >= 2 for k in keys for _, n in draw.nodes(value))


# ---- faults of the schema that are known and not mended yet: remove each once it is ----
@rule("known fault: a flattened map sees the keys of a flattened struct before it that itself flattens", *ALL)
def map_after_flattening(ctx, value):
    for t in ctx.defs():
        groups = [t.fields] if t.kind == "struct" else [v.fields for v in t.variants if v.kind == "struct"]
        for fields in groups:
            flat = [f for f in fields if "flatten" in f.attrs]
            if any(f.ty[0] == "map" and any(flattens(ctx, g) for g in flat[:i]) for i, f in enumerate(flat)):
                return True
    return False


def flattened_enums(ctx, fields):
    return [ctx.types[f.ty[1]] for f in fields if "flatten" in f.attrs and f.ty[0] == "ref"
            and ctx.types[f.ty[1]].kind == "enum"]


@rule("serde leaves the tag of an `other` variant of a flattened enum unread: deny_unknown_fields then "
      "refuses it", DRAWN)
def flattened_other_deny(ctx, value):
    return any("deny_unknown_fields" in t.attrs and any("other" in v.attrs for e in flattened_enums(ctx, fields)
                                                       for v in e.variants)
               for t in ctx.defs() for fields in field_groups(t))


def flat_target(f):
    return f.ty[1] if f.ty[0] == "ref" else f.ty[1][1] if f.ty[0] == "opt" and f.ty[1][0] == "ref" else None


# seed 39 (40 types), T11: `{"renamed": 0, "delta": {}}`
@rule("known fault: a flattened untagged or internally tagged enum with deny_unknown_fields has a struct "
      "variant of one field, which is taken for an externally tagged entry (its key counted as taken)", *ALL)
def one_field_variant_as_entry(ctx, value):
    def read_fields(v):
        return [f for f in v.fields if not {"skip", "skip_deserializing"} & set(f.attrs)]

    for _, f in fields_of(ctx):
        target = flat_target(f) if "flatten" in f.attrs else None
        e = ctx.types[target] if target is not None else None
        if e is not None and e.kind == "enum" and e.tagging in ("untagged", "internal") and \
                "deny_unknown_fields" in e.attrs and \
                any(v.kind == "struct" and len(read_fields(v)) == 1 for v in e.variants):
            return True
    return False
