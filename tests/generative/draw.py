"""JSON instances drawn from a draft-07 schema, and mutations of JSON values.

The drawer aims at valid instances but need not always hit: the caller keeps only those the
validator accepts. It adds unknown keys where the schema allows them, so that a schema looser than
serde shows.
"""
import copy
import random

STRINGS = ["", "a", "Apple", "x y", "\u00e9", "12", "null"]
EXTRA_KEYS = ["zz", "extra", "alpha", "tg", "type", "c", "data"]


class GiveUp(Exception):
    pass


class Drawer:
    def __init__(self, root, rng, names):
        self.root = root
        self.r = rng
        self.names = names

    def resolve(self, ref):
        node = self.root
        for part in ref.lstrip("#/").split("/"):
            if part:
                node = node[part.replace("~1", "/").replace("~0", "~")]
        return node

    def draw(self, s, depth=0):
        if depth > 40:
            raise GiveUp()
        if s is True or s == {}:
            return self.any_value(depth)
        if s is False:
            raise GiveUp()
        if "$ref" in s:
            return self.draw(self.resolve(s["$ref"]), depth + 1)
        rest = {k: v for k, v in s.items() if k not in ("allOf", "anyOf", "oneOf")}
        if "allOf" in s:
            merged = rest
            for sub in s["allOf"]:
                merged = merge(merged, self.deref(sub))
            return self.draw(merged, depth + 1)
        for key in ("anyOf", "oneOf"):
            if key in s:
                branches = s[key]
                if depth > 12:  # prefer a branch without references, to end recursion
                    plain = [b for b in branches if not (isinstance(b, dict) and "$ref" in b)]
                    branches = plain or branches
                return self.draw(merge(rest, self.deref(self.r.choice(branches))), depth + 1)
        if "const" in s:
            return copy.deepcopy(s["const"])
        if "enum" in s:
            return copy.deepcopy(self.r.choice(s["enum"]))
        t = s.get("type")
        if isinstance(t, list):
            t = self.r.choice(t)
        if t is None:
            if "properties" in s or "required" in s or "additionalProperties" in s:
                t = "object"
            elif "items" in s:
                t = "array"
            else:
                return self.any_value(depth)
        return getattr(self, "draw_" + t)(s, depth)

    def deref(self, s):
        while isinstance(s, dict) and "$ref" in s and len(s) == 1:
            s = self.resolve(s["$ref"])
        return s

    def any_value(self, depth):
        choices = [None, True, 0, 7, -3, 1.5, "a", "Apple"]
        if depth < 10:
            choices += [[], {}, [1], {"a": 1}]
        return copy.deepcopy(self.r.choice(choices))

    def draw_null(self, s, depth):
        return None

    def draw_boolean(self, s, depth):
        return self.r.random() < 0.5

    def draw_integer(self, s, depth):
        lo = s.get("minimum", -(2 ** 63))
        hi = s.get("maximum", 2 ** 64 - 1)
        lo = int(lo) if lo == int(lo) else int(lo) + 1
        hi = int(hi)
        if lo > hi:
            raise GiveUp()
        return self.r.choice([lo, hi, max(lo, min(hi, 0)), max(lo, min(hi, self.r.randint(-5, 300))),
                              self.r.randint(lo, hi)])

    def draw_number(self, s, depth):
        lo = s.get("minimum", -1e308)
        hi = s.get("maximum", 1e308)
        v = self.r.choice([0.5, -2.25, 1e10, 3, lo, hi])
        return min(max(v, lo), hi)

    def draw_string(self, s, depth):
        lo = s.get("minLength", 0)
        hi = s.get("maxLength", 6)
        pool = [x for x in STRINGS + self.names if lo <= len(x) <= hi]
        if pool and self.r.random() < 0.8:
            return self.r.choice(pool)
        n = self.r.randint(lo, max(lo, min(hi, lo + 4)))
        return "".join(self.r.choice("ab\u00e9\U0001F600\"\\ ") for _ in range(n))

    def draw_array(self, s, depth):
        items = s.get("items", {})
        lo = s.get("minItems", 0)
        hi = s.get("maxItems", lo + (0 if depth > 10 else 3))
        if isinstance(items, list):
            out = [self.draw(x, depth + 1) for x in items]
            extra = s.get("additionalItems", True)
            n = self.r.randint(lo, hi) if hi >= lo else lo
            while len(out) < n and extra is not False:
                out.append(self.draw(extra, depth + 1))
            return out[:max(n, lo)] if len(out) > n else out
        n = self.r.randint(lo, max(lo, hi))
        out = [self.draw(items, depth + 1) for _ in range(n)]
        if s.get("uniqueItems"):
            uniq = []
            for x in out:
                if x not in uniq:
                    uniq.append(x)
            out = uniq
        return out

    def draw_object(self, s, depth):
        props = s.get("properties", {})
        required = s.get("required", [])
        out = {}
        for k in required:
            out[k] = self.draw(props.get(k, s.get("additionalProperties", True)), depth + 1)
        for k, sub in props.items():
            if k not in out and depth < 10 and self.r.random() < 0.5:
                out[k] = self.draw(sub, depth + 1)
        extra = s.get("additionalProperties", True)
        if extra is not False and self.r.random() < 0.4:
            for _ in range(self.r.randint(1, 2)):
                k = self.r.choice(EXTRA_KEYS + self.names)
                if k not in out and k not in props:
                    out[k] = self.draw(extra, depth + 1)
        return out


def merge(a, b):
    """The conjunction of two schemas, as far as the drawer needs it."""
    if b is True or b == {}:
        return a
    if a is True or a == {}:
        return b
    if a is False or b is False:
        return False
    if "$ref" in b or "$ref" in a:
        return {"allOf": [a, b]} if a and b else (a or b)
    out = dict(a)
    for k, v in b.items():
        if k == "properties" and k in out:
            props = dict(out[k])
            for name, sub in v.items():
                props[name] = {"allOf": [props[name], sub]} if name in props else sub
            out[k] = props
        elif k == "required" and k in out:
            out[k] = list(dict.fromkeys(out[k] + v))
        elif k in ("anyOf", "oneOf", "allOf") and k in out:
            out["allOf"] = out.get("allOf", []) + [{k: v}]
        else:
            out[k] = v
    return out


def names_in(schema):
    """Property names and string constants of a schema: the keys and tags that mutations try."""
    found = set()

    def walk(n):
        if isinstance(n, dict):
            for k, v in n.items():
                if k == "properties" and isinstance(v, dict):
                    found.update(v)
                if k in ("const",) and isinstance(v, str):
                    found.add(v)
                if k == "enum" and isinstance(v, list):
                    found.update(x for x in v if isinstance(x, str))
                walk(v)
        elif isinstance(n, list):
            for x in n:
                walk(x)
    walk(schema)
    return sorted(found)


# ---- mutations of serde's output ----
def nodes(v, path=()):
    yield path, v
    if isinstance(v, dict):
        for k, x in v.items():
            yield from nodes(x, path + (k,))
    elif isinstance(v, list):
        for i, x in enumerate(v):
            yield from nodes(x, path + (i,))


def replace_at(v, path, new):
    if not path:
        return new
    v = copy.deepcopy(v)
    node = v
    for p in path[:-1]:
        node = node[p]
    node[path[-1]] = new
    return v


OTHER_VALUES = [None, 0, 1, -1, 2.5, "", "a", True, [], {}, [0], {"zz": 0}]


def mutate(v, r, names):
    """One mutation of `v`: (kind, new value), or None when the kind does not apply."""
    all_nodes = list(nodes(v))
    kind = r.choice(["drop_key", "add_key", "rename_key", "retype", "null", "object_as_array",
                     "unit_variant_as_map", "duplicate_item", "retag", "drop_item"])
    objs = [(p, n) for p, n in all_nodes if isinstance(n, dict) and n]
    arrays = [(p, n) for p, n in all_nodes if isinstance(n, list) and n]
    strings = [(p, n) for p, n in all_nodes if isinstance(n, str)]
    if kind in ("drop_key", "rename_key") and objs:
        p, n = r.choice(objs)
        k = r.choice(list(n))
        new = dict(n)
        val = new.pop(k)
        if kind == "rename_key":
            to = r.choice(names + ["zz"])
            if to in n:
                return None
            new[to] = val
        return kind, replace_at(v, p, new)
    if kind == "add_key":
        cands = [(p, n) for p, n in all_nodes if isinstance(n, dict)]
        if not cands:
            return None
        p, n = r.choice(cands)
        k = r.choice(names + ["zz"])
        if k in n:
            return None
        new = dict(n)
        new[k] = copy.deepcopy(r.choice(OTHER_VALUES))
        return kind, replace_at(v, p, new)
    if kind in ("retype", "null"):
        p, n = r.choice(all_nodes)
        new = None if kind == "null" else copy.deepcopy(r.choice(OTHER_VALUES))
        if new == n and type(new) is type(n):
            return None
        return kind, replace_at(v, p, new)
    if kind == "object_as_array" and objs:
        p, n = r.choice(objs)
        return kind, replace_at(v, p, list(n.values()))
    if kind == "unit_variant_as_map" and strings:
        p, n = r.choice(strings)
        return kind, replace_at(v, p, {n: None})
    if kind in ("duplicate_item", "drop_item") and arrays:
        p, n = r.choice(arrays)
        i = r.randrange(len(n))
        new = n[:i + 1] + [n[i]] + n[i + 1:] if kind == "duplicate_item" else n[:i] + n[i + 1:]
        return kind, replace_at(v, p, new)
    if kind == "retag" and strings and names:
        p, n = r.choice(strings)
        to = r.choice(names)
        return (kind, replace_at(v, p, to)) if to != n else None
    return None
