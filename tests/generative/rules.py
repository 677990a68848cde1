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
WRITTEN = "serde output refused by the written schema"
NOT_REQUIRED = "an always-written field not required by the written schema"
CRASHED = "building a schema crashed"
ALL = (READ, DRAWN, OUTPUT, CRASHED, "the schema refers to itself without reading input", WRITTEN, NOT_REQUIRED)
WRITE_DIRECTIONS = (WRITTEN, NOT_REQUIRED)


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


@rule("serde_json writes a float that is not finite (read from a number beyond f32's range) as null, which "
      "the written schema leaves out", WRITTEN)
def non_finite_float(ctx, value):
    return any(e.validator == "type" and e.instance is None and "number" in (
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


@rule("a flattened Option reads None when its fields do not fit (also serde's own output, where a type read "
      "through from/try_from or a map that sees the other keys does not fit)", READ, DRAWN, OUTPUT)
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


@rule("flattened fields share a name with their parent's or a sibling's (serde writes the key twice)", READ, DRAWN,
      OUTPUT, WRITTEN)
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


def serde_case(rule, name):
    """A snake_case field name under one of serde's rename_all rules."""
    words = name.split("_")
    return {"lowercase": name.lower(), "UPPERCASE": name.upper(), "snake_case": name,
            "PascalCase": "".join(w.capitalize() for w in words),
            "camelCase": words[0] + "".join(w.capitalize() for w in words[1:]),
            "SCREAMING_SNAKE_CASE": name.upper(), "kebab-case": name.replace("_", "-"),
            "SCREAMING-KEBAB-CASE": name.upper().replace("_", "-")}[rule]


def serde_variant_case(rule, name):
    """A PascalCase variant name under one of serde's rename_all rules."""
    snake = "".join(("_" + c.lower()) if c.isupper() and i else c.lower() for i, c in enumerate(name))
    return {"lowercase": name.lower(), "UPPERCASE": name.upper(), "PascalCase": name,
            "camelCase": name[0].lower() + name[1:], "snake_case": snake,
            "SCREAMING_SNAKE_CASE": snake.upper(), "kebab-case": snake.replace("_", "-"),
            "SCREAMING-KEBAB-CASE": snake.upper().replace("_", "-")}[rule]


def written_variant_name(t, v):
    for a in v.attrs:
        if a.startswith("rename ="):
            return a.split('"')[1]
    rule = [a.split('"')[1] for a in t.attrs if a.startswith("rename_all =")]
    return serde_variant_case(rule[0], v.name) if rule else v.name


def written_name(t, f):
    for a in f.attrs:
        if a.startswith("rename ="):
            return a.split('"')[1]
    rule = [a.split('"')[1] for a in t.attrs if a.startswith("rename_all =")]
    return serde_case(rule[0], f.name) if rule else f.name


def always_written_not_required(ctx):
    """The fields serde always writes (not skipped, no skip_serializing_if, not flattened) of the
    named structs the type uses that the struct's written schema (the root, or its definition)
    does not require, as (field, type name). Structs renamed (whose definitions may share a name)
    and transparent ones (which have no object of their own) are not looked at."""
    out = []
    for t in ctx.defs():
        if t.kind == "enum" and t.tagging == "adjacent":
            out += adjacent_content_not_required(ctx, t)
        if t.kind != "struct" or any(a.startswith("rename =") or a == "transparent" for a in t.attrs):
            continue
        node = ctx.schema if t.index == ctx.t.index else ctx.schema.get("definitions", {}).get(t.name)
        if not isinstance(node, dict) or "properties" not in node:
            continue
        required = set(node.get("required", []))
        for f in t.fields:
            if {"flatten", "skip", "skip_serializing"} & set(f.attrs) or \
                    any(a.startswith("skip_serializing_if") for a in f.attrs):
                continue
            name = written_name(t, f)
            if name not in required:
                out.append((name, t.name))
    return out


def adjacent_content_not_required(ctx, t):
    """Serde writes the content key of every variant of an adjacently tagged enum but the unit ones:
    each branch of the enum's written schema whose tag names such a variant must require it."""
    if any(a.startswith("rename =") for a in t.attrs):
        return []
    node = {k: v for k, v in ctx.schema.items() if k != "definitions"} if t.index == ctx.t.index else \
        ctx.schema.get("definitions", {}).get(t.name)
    tag, content = [a.split('"')[1::2] for a in t.attrs if a.startswith("tag =")][0]
    with_content = {written_variant_name(t, v) for v in t.variants
                    if v.kind != "unit" and not {"skip", "skip_serializing"} & set(v.attrs)}
    out = []
    for _, n in draw.nodes(node) if isinstance(node, dict) else []:
        if not isinstance(n, dict) or not isinstance(n.get("properties"), dict):
            continue
        names = n["properties"].get(tag, {}).get("enum", []) if isinstance(n["properties"].get(tag), dict) else []
        if content in n["properties"] and set(names) & with_content and content not in n.get("required", []):
            out.append((content, f"{t.name}::{'/'.join(names)}"))
    return out
