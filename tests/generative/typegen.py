"""Seeded random serde type definitions, and the Rust code that defines them and makes their values.

A type expression is a tuple: ('prim', 'u8'), ('opt', t), ('vec', t), ('map', t) (a map with
`String` keys), ('set',) (`BTreeSet<u8>`), ('box', t), ('tuple', [t, ...]), ('array', t, n),
('ref', index). Direct references (plain, boxed, in tuples and arrays) point only to earlier types
of lower height; references through `Option`, `Vec` and maps may point anywhere, the type itself
included, so every value terminates once the value-maker's depth limit empties those.
"""
import random
from dataclasses import dataclass, field

PRIMS = ["u8", "u16", "u32", "u64", "i8", "i16", "i32", "i64", "f32", "f64", "bool", "String", "char", "()"]
FIELD_WORDS = ["alpha", "beta", "gamma_ray", "delta", "epsilon_x", "zeta", "eta_b", "theta", "iota",
               "kappa_two", "lam", "mu", "nu_val", "xi", "omicron_q", "pi_r", "rho", "sigma_s"]
VARIANT_WORDS = ["Apple", "Berry", "Cherry", "Date", "Elder", "FigTree", "Grape", "HoneyDew"]
FIELD_RENAMES = ["renamed", "x-y", "Other Name", "dot.ted", "nom\u00e9"]
VARIANT_RENAMES = ["v-one", "V Two", "tr\u00eas", "shared_v"]
TYPE_RENAMES = ["Shared", "Other", "Shared"]
CASES = ["lowercase", "UPPERCASE", "PascalCase", "camelCase", "snake_case", "SCREAMING_SNAKE_CASE",
         "kebab-case", "SCREAMING-KEBAB-CASE"]
TAGS = ["tg", "type"]
CONTENTS = ["c", "data"]
MAX_HEIGHT = 3


@dataclass
class Field:
    name: str | None  # None for tuple fields
    ty: tuple
    attrs: list = field(default_factory=list)


@dataclass
class Variant:
    name: str
    kind: str  # unit, newtype, tuple, struct
    fields: list = field(default_factory=list)
    attrs: list = field(default_factory=list)


@dataclass
class TypeDef:
    index: int
    kind: str  # struct, tuple, newtype, unit, enum
    fields: list = field(default_factory=list)
    variants: list = field(default_factory=list)
    attrs: list = field(default_factory=list)
    tagging: str = "external"  # enums: external, internal, adjacent, untagged
    height: int = 0
    conv_from: int | None = None  # index of the type named by from/try_from

    @property
    def name(self):
        return f"T{self.index}"


class Generator:
    def __init__(self, seed, count):
        self.r = random.Random(seed)
        self.count = count
        self.types = []

    def chance(self, p):
        return self.r.random() < p

    # ---- type expressions ----
    def direct_ref(self, max_height):
        picks = [t for t in self.types if t.height < max_height]
        return self.r.choice(picks) if picks else None

    def ty(self, depth, cur_index, max_height):
        r = self.r
        roll = r.random()
        if depth >= 2 or roll < 0.35:
            return ("prim", r.choice(PRIMS))
        if roll < 0.55:
            t = self.direct_ref(max_height)
            if t is not None:
                return ("box", ("ref", t.index)) if self.chance(0.1) else ("ref", t.index)
            return ("prim", r.choice(PRIMS))
        if roll < 0.70:
            return ("opt", self.ty_any(depth + 1, cur_index, max_height))
        if roll < 0.80:
            return ("vec", self.ty_any(depth + 1, cur_index, max_height))
        if roll < 0.86:
            return ("map", self.ty_any(depth + 1, cur_index, max_height))
        if roll < 0.92:
            return ("tuple", [self.ty(depth + 1, cur_index, max_height) for _ in range(r.randint(1, 3))])
        if roll < 0.96:
            return ("array", self.ty(depth + 1, cur_index, max_height), r.randint(1, 3))
        return ("set",)

    def ty_any(self, depth, cur_index, max_height):
        """Inside Option/Vec/map: may also refer to this or a later type."""
        if self.chance(0.25):
            target = cur_index if self.chance(0.6) else min(self.count - 1, cur_index + self.r.randint(1, 3))
            return ("box", ("ref", target))  # a box keeps the size of a recursive type finite
        return self.ty(depth, cur_index, max_height)

    def wrapped_ty(self, cur, max_height):
        """The type of a field that serde writes as it is (a newtype's, a transparent struct's): a
        reference to this or a later type only behind `Option`s would be a schema that refers to
        itself without reading anything, so it is put in a `Vec` instead."""
        ty = self.ty(0, cur, max_height)
        inner = ty
        while inner[0] in ("opt", "box"):
            inner = inner[1]
        if inner[0] == "ref" and inner[1] >= cur and ty[0] == "opt":
            return ("vec", inner)
        return ty

    # ---- attributes ----
    def named_fields(self, cur, max_height, in_variant):
        r = self.r
        names = r.sample(FIELD_WORDS, r.randint(1, 4))
        renames = list(FIELD_RENAMES)
        r.shuffle(renames)
        aliases = iter(f"al_{i}" for i in range(100))
        fields = []
        flattened = set()  # serde gives each key to one flattened field: the same type twice reads nothing
        for n in names:
            f = Field(n, self.ty(0, cur, max_height))
            roll = r.random()
            flat = self.flatten_target(max_height)
            if roll < 0.12 and flat is not None and rust_ty(flat) not in flattened:
                flattened.add(rust_ty(flat))
                f.ty = flat
                f.attrs.append("flatten")
            else:
                if self.chance(0.15) and renames:
                    f.attrs.append(f'rename = "{renames.pop()}"')
                if self.chance(0.12):
                    f.attrs.append(f'alias = "{next(aliases)}"')
                roll = r.random()
                if roll < 0.12:
                    f.attrs.append("default")
                elif roll < 0.17:
                    f.attrs.append("skip")
                elif roll < 0.22:
                    f.attrs.append("skip_deserializing")
                elif roll < 0.27:
                    f.attrs.append("skip_serializing")
                elif roll < 0.35:
                    # serde's usual test for an `Option`: written, then only as the value inside
                    opt = f.ty[0] == "opt" and self.chance(0.5)
                    f.attrs.append(f'skip_serializing_if = "{"Option::is_none" if opt else "crate::coin"}"')
                    if self.chance(0.6):
                        f.attrs.append("default")
            fields.append(f)
        return fields

    def flatten_target(self, max_height):
        # a type read through from/try_from may have any form: serde flattens only maps
        picks = [t for t in self.types if t.height < max_height and t.conv_from is None and
                 (t.kind == "struct" and "transparent" not in t.attrs or t.kind == "enum")]
        roll = self.r.random()
        if roll < 0.15:
            return ("map", ("prim", self.r.choice(["u8", "String", "bool"])))
        if not picks:
            return None
        t = self.r.choice(picks)
        if roll < 0.3 and t.kind == "struct":
            return ("opt", ("ref", t.index))
        return ("ref", t.index)

    def container_common(self, t):
        if self.chance(0.12):
            t.attrs.append(f'rename = "{self.r.choice(TYPE_RENAMES)}"')

    def conv(self, t):
        """from / try_from an earlier type."""
        earlier = [u for u in self.types if u.height < MAX_HEIGHT]
        if earlier and self.chance(0.06):
            u = self.r.choice(earlier)
            t.conv_from = u.index
            t.attrs.append(f'{self.r.choice(["from", "try_from"])} = "{u.name}"')
            t.height = max(t.height, u.height + 1)

    def make(self, index):
        r = self.r
        max_height = MAX_HEIGHT
        kind = r.choices(["struct", "tuple", "newtype", "unit", "enum"], [30, 10, 10, 4, 30])[0]
        t = TypeDef(index, kind)
        self.container_common(t)
        if kind == "struct":
            t.fields = self.named_fields(index, max_height, False)
            if len(t.fields) == 1 and "flatten" not in t.fields[0].attrs and self.chance(0.25):
                t.fields[0].attrs = []
                t.fields[0].ty = self.wrapped_ty(index, max_height)
                t.attrs.append("transparent")
            else:
                if self.chance(0.2):
                    t.attrs.append(f'rename_all = "{r.choice(CASES)}"')
                if self.chance(0.25):
                    t.attrs.append("deny_unknown_fields")
                if self.chance(0.15):
                    t.attrs.append("default")
                self.conv(t)
        elif kind == "tuple":
            t.fields = [Field(None, self.ty(0, index, max_height)) for _ in range(r.randint(2, 3))]
            if self.chance(0.15):
                t.attrs.append("default")
            elif self.chance(0.2):
                t.fields[-1].attrs.append("default")
            if self.chance(0.1):
                t.fields[r.randrange(len(t.fields) - 1)].attrs.append("skip")
            self.conv(t)
        elif kind == "newtype":
            t.fields = [Field(None, self.wrapped_ty(index, max_height))]
            if self.chance(0.2):
                t.attrs.append("transparent")
            else:
                self.conv(t)
        elif kind == "enum":
            self.make_enum(t, max_height)
            self.conv(t)
        t.height = max([t.height] + [1 + self.height_of(f.ty) for f in self.all_fields(t)])
        return t

    def make_enum(self, t, max_height):
        r = self.r
        t.tagging = r.choices(["external", "internal", "adjacent", "untagged"], [30, 30, 20, 20])[0]
        names = r.sample(VARIANT_WORDS, r.randint(1, 5))
        renames = list(VARIANT_RENAMES)
        r.shuffle(renames)
        aliases = iter(f"va_{i}" for i in range(100))
        kinds = ["unit", "newtype", "tuple", "struct"]
        weights = [25, 30, 0 if t.tagging == "internal" else 15, 30]
        for n in names:
            v = Variant(n, r.choices(kinds, weights)[0])
            if v.kind == "newtype":
                v.fields = [Field(None, self.wrapped_ty(t.index, max_height))]
            elif v.kind == "tuple":
                v.fields = [Field(None, self.ty(0, t.index, max_height)) for _ in range(r.randint(2, 3))]
            elif v.kind == "struct":
                v.fields = self.named_fields(t.index, max_height, True)
                if self.chance(0.1):
                    v.attrs.append(f'rename_all = "{r.choice(CASES)}"')
            if self.chance(0.15) and renames:
                v.attrs.append(f'rename = "{renames.pop()}"')
            if t.tagging != "untagged" and self.chance(0.1):
                v.attrs.append(f'alias = "{next(aliases)}"')
            roll = r.random()
            if roll < 0.05:
                v.attrs.append("skip")
            elif roll < 0.09:
                v.attrs.append("skip_deserializing")
            t.variants.append(v)
        if all(any(a in ("skip", "skip_deserializing") for a in v.attrs) for v in t.variants):
            t.variants[0].attrs = [a for a in t.variants[0].attrs if a not in ("skip", "skip_deserializing")]
        last = t.variants[-1]
        if t.tagging in ("internal", "adjacent") and last.kind == "unit" and self.chance(0.3) \
                and not any(a.startswith("skip") for a in last.attrs):
            last.attrs.append("other")
        if t.tagging == "internal":
            t.attrs.append(f'tag = "{r.choice(TAGS)}"')
        elif t.tagging == "adjacent":
            t.attrs.append(f'tag = "{r.choice(TAGS)}", content = "{r.choice(CONTENTS)}"')
        elif t.tagging == "untagged":
            t.attrs.append("untagged")
        if self.chance(0.2):
            t.attrs.append(f'rename_all = "{r.choice(CASES)}"')
        if self.chance(0.15):
            t.attrs.append(f'rename_all_fields = "{r.choice(CASES)}"')
        if self.chance(0.2):
            t.attrs.append("deny_unknown_fields")

    @staticmethod
    def all_fields(t):
        if t.kind == "enum":
            return [f for v in t.variants for f in v.fields]
        return t.fields

    def height_of(self, ty):
        k = ty[0]
        if k == "ref":
            return self.types[ty[1]].height if ty[1] < len(self.types) else 0
        if k in ("box",):
            return self.height_of(ty[1])
        if k == "tuple":
            return max(self.height_of(x) for x in ty[1])
        if k == "array":
            return self.height_of(ty[1])
        return 0

    def generate(self):
        for i in range(self.count):
            self.types.append(self.make(i))
        return self.types


# ---- Rust ----
def rust_ty(ty):
    k = ty[0]
    if k == "prim":
        return ty[1]
    if k == "opt":
        return f"Option<{rust_ty(ty[1])}>"
    if k == "vec":
        return f"Vec<{rust_ty(ty[1])}>"
    if k == "map":
        return f"BTreeMap<String, {rust_ty(ty[1])}>"
    if k == "set":
        return "BTreeSet<u8>"
    if k == "box":
        return f"Box<{rust_ty(ty[1])}>"
    if k == "tuple":
        return "(" + "".join(rust_ty(x) + ", " for x in ty[1]) + ")"
    if k == "array":
        return f"[{rust_ty(ty[1])}; {ty[2]}]"
    if k == "ref":
        return f"T{ty[1]}"
    raise ValueError(ty)


def serde_attr(attrs):
    return f"#[serde({', '.join(attrs)})] " if attrs else ""


def rust_fields(fields, named, indent):
    if named:
        return "".join(f"{indent}{serde_attr(f.attrs)}{f.name}: {rust_ty(f.ty)},\n" for f in fields)
    return ", ".join(f"{serde_attr(f.attrs)}{rust_ty(f.ty)}" for f in fields)


def rust_def(t):
    """The definition of one type, as a user would write it."""
    head = "#[derive(Clone, Debug, Serialize, Deserialize, JsonSchema)]\n"
    if t.attrs:
        head += f"#[serde({', '.join(t.attrs)})]\n"
    if t.kind == "struct":
        return head + f"pub struct {t.name} {{\n{rust_fields(t.fields, True, '    ')}}}\n"
    if t.kind in ("tuple", "newtype"):
        return head + f"pub struct {t.name}({rust_fields(t.fields, False, '')});\n"
    if t.kind == "unit":
        return head + f"pub struct {t.name};\n"
    body = ""
    for v in t.variants:
        a = serde_attr(v.attrs)
        if v.kind == "unit":
            body += f"    {a}{v.name},\n"
        elif v.kind in ("newtype", "tuple"):
            body += f"    {a}{v.name}({rust_fields(v.fields, False, '')}),\n"
        else:
            body += f"    {a}{v.name} {{\n{rust_fields(v.fields, True, '        ')}    }},\n"
    return head + f"pub enum {t.name} {{\n{body}}}\n"


def rust_support(t):
    """The value-maker and the impls serde's attributes ask for (Default, From, TryFrom)."""
    out = [f"impl Default for {t.name} {{ fn default() -> Self {{ Mk::mk(&mut Rng::new({t.index}), MAXD) }} }}\n"]
    mk = lambda fs: ", ".join("Mk::mk(r, d + 1)" for _ in fs)
    mkn = lambda fs: ", ".join(f"{f.name}: Mk::mk(r, d + 1)" for f in fs)
    if t.kind == "struct":
        body = f"{t.name} {{ {mkn(t.fields)} }}"
    elif t.kind in ("tuple", "newtype"):
        body = f"{t.name}({mk(t.fields)})"
    elif t.kind == "unit":
        body = t.name
    else:
        arms = []
        live = [v for v in t.variants if not any(a in ("skip",) for a in v.attrs)]
        for i, v in enumerate(live):
            if v.kind == "unit":
                e = f"{t.name}::{v.name}"
            elif v.kind == "struct":
                e = f"{t.name}::{v.name} {{ {mkn(v.fields)} }}"
            else:
                e = f"{t.name}::{v.name}({mk(v.fields)})"
            arms.append(f"            {i} => {e},\n")
        arms.append(f"            _ => unreachable!(),\n")
        body = f"match r.below({len(live)}) {{\n{''.join(arms)}        }}"
    out.append(f"impl Mk for {t.name} {{\n    #[allow(unused_variables)]\n    fn mk(r: &mut Rng, d: u32) -> Self {{\n"
               f"        {body}\n    }}\n}}\n")
    if t.conv_from is not None:
        src = f"T{t.conv_from}"
        if any(a.startswith("try_from") for a in t.attrs):
            out.append(f"impl TryFrom<{src}> for {t.name} {{ type Error = String; "
                       f"fn try_from(_: {src}) -> Result<Self, String> {{ Ok(Self::default()) }} }}\n")
        else:
            out.append(f"impl From<{src}> for {t.name} {{ fn from(_: {src}) -> Self {{ Self::default() }} }}\n")
    return "".join(out)


def closure(types, index):
    """The indices of the types one type's definition needs, itself first."""
    seen, todo = [], [index]
    while todo:
        i = todo.pop()
        if i in seen:
            continue
        seen.append(i)
        t = types[i]
        if t.conv_from is not None:
            todo.append(t.conv_from)
        for f in Generator.all_fields(t):
            todo.extend(refs(f.ty))
    return seen


def refs(ty):
    k = ty[0]
    if k == "ref":
        return [ty[1]]
    if k in ("opt", "vec", "map", "box", "array"):
        return refs(ty[1])
    if k == "tuple":
        return [i for x in ty[1] for i in refs(x)]
    return []
