//! The schema generator: it builds schemas for types and keeps the definitions that their
//! `$ref`s point to.

use crate::schema::{RootSchema, Schema, SchemaObject, DRAFT07, DRAFT2019_09, DRAFT2020_12};
use crate::visit::{self, GenVisitor};
use crate::{JsonSchema, Map};
use std::borrow::Cow;
use std::collections::{HashMap, HashSet};
use std::hash::BuildHasherDefault;

/// The side of serde a schema describes.
///
/// serde's derive may read a type in other forms than it writes it: a field with
/// `skip_serializing_if` may be missing from the output although input needs it, an `Option`
/// field is always written (as `null` when empty) although input may leave it out, a
/// `skip_serializing` field is never written, aliases are only read, `into` writes another type.
/// The contract of [`SchemaSettings::contract`] chooses which of the two forms the generated
/// schemas describe:
///
/// ```rust,edition2024
/// use mervolin::generator::{Contract, SchemaSettings};
/// #[derive(serde::Serialize, serde::Deserialize, mervolin::JsonSchema)]
/// struct Reply {
///     id: u32,
///     note: Option<String>,
/// }
///
/// let input = mervolin::schema_for!(Reply);
/// let output = SchemaSettings::draft07()
///     .with(|s| s.contract = Contract::Serialize)
///     .into_generator()
///     .into_root_schema_for::<Reply>();
/// let required = |root: &mervolin::schema::RootSchema| root.schema.object.as_ref().unwrap().required.clone();
/// assert_eq!(required(&input).len(), 1);
/// assert!(required(&output).contains("note"));
/// ```
///
/// A derived type asks the generator for its contract, so get schemas through the generator's
/// methods ([`subschema_for`](SchemaGenerator::subschema_for),
/// [`root_schema_for`](SchemaGenerator::root_schema_for), ...): the contract holds for the whole
/// of each such call. Floats that are not finite, which `serde_json` writes as `null`, are
/// outside the schema of `f32` and `f64` in both contracts.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash, Default)]
pub enum Contract {
    /// What serde's `Deserialize` accepts: the default, and the meaning of
    /// [`schema_for!`](crate::schema_for).
    #[default]
    Deserialize,
    /// What serde's `Serialize` writes. Every value written validates, and `required` lists
    /// exactly the properties present in every output.
    Serialize,
}

/// How a [`SchemaGenerator`] writes schemas: the dialect and its options.
///
/// Each constructor gives the settings of one dialect; [`with`](Self::with) changes them:
///
/// ```rust,edition2024
/// use mervolin::generator::SchemaSettings;
///
/// let settings = SchemaSettings::openapi3().with(|s| s.inline_subschemas = true);
/// let schema = settings.into_generator().into_root_schema_for::<Option<u8>>();
/// let json = serde_json::to_value(&schema).unwrap();
/// assert_eq!(json["type"], "integer");
/// assert_eq!(json["nullable"], true);
/// ```
#[derive(Debug, Clone)]
#[non_exhaustive]
pub struct SchemaSettings {
    /// The prefix of every `$ref`; the definition's name follows it. Default `"#/definitions/"`.
    /// Under `#/components/schemas/` (OpenAPI) names keep only the characters OpenAPI allows
    /// there, `[a-zA-Z0-9._-]`; the others become `_`.
    pub definitions_path: String,
    /// The `$schema` of root schemas. Default: draft-07.
    pub meta_schema: Option<String>,
    /// Whether `Option<T>` accepts `null` through the type `null`. Default `true`, as serde
    /// writes `None` as `null`; turn it and `option_nullable` off to describe only the `Some`
    /// form.
    pub option_add_null_type: bool,
    /// Whether `Option<T>` accepts `null` through OpenAPI's `nullable: true` instead (where `T`
    /// has one `type`; a `$ref` or a choice gets a `null` alternative). Default `false`, `true`
    /// for OpenAPI 3.0. JSON Schema validators do not know `nullable`: turn it on only for
    /// readers of OpenAPI 3.0.
    pub option_nullable: bool,
    /// Whether referenceable types are written inline instead of as `$ref`s. A type that
    /// contains itself still gets a `$ref` at the point where it recurs. Default `false`.
    pub inline_subschemas: bool,
    /// Applied, in order, to every schema the generator completes (see [`crate::visit`]): the
    /// dialect's own visitors first; push yours to see or change the final form.
    pub visitors: Vec<Box<dyn GenVisitor>>,
    /// Whether the schemas describe what serde reads or what it writes. Default
    /// [`Contract::Deserialize`].
    pub contract: Contract,
}

impl PartialEq for SchemaSettings {
    fn eq(&self, other: &Self) -> bool {
        let debug = |v: &Vec<Box<dyn GenVisitor>>| format!("{v:?}");
        self.definitions_path == other.definitions_path
            && self.meta_schema == other.meta_schema
            && self.option_add_null_type == other.option_add_null_type
            && self.option_nullable == other.option_nullable
            && self.inline_subschemas == other.inline_subschemas
            && debug(&self.visitors) == debug(&other.visitors)
            && self.contract == other.contract
    }
}

impl Default for SchemaSettings {
    fn default() -> Self {
        SchemaSettings::draft07()
    }
}

impl SchemaSettings {
    /// Draft-07, the default: definitions under `#/definitions/`.
    pub fn draft07() -> Self {
        SchemaSettings {
            definitions_path: "#/definitions/".to_owned(),
            meta_schema: Some(DRAFT07.to_owned()),
            option_add_null_type: true,
            option_nullable: false,
            inline_subschemas: false,
            visitors: Vec::new(),
            contract: Contract::Deserialize,
        }
    }

    /// Draft 2019-09: definitions under `#/$defs/`.
    pub fn draft2019_09() -> Self {
        SchemaSettings {
            definitions_path: "#/$defs/".to_owned(),
            meta_schema: Some(DRAFT2019_09.to_owned()),
            ..SchemaSettings::draft07()
        }
    }

    /// Draft 2020-12: definitions under `#/$defs/`, tuples as `prefixItems`. Also the dialect of
    /// OpenAPI 3.1, with `definitions_path` set to `"#/components/schemas/"`.
    pub fn draft2020_12() -> Self {
        SchemaSettings {
            definitions_path: "#/$defs/".to_owned(),
            meta_schema: Some(DRAFT2020_12.to_owned()),
            visitors: vec![Box::new(visit::ReplacePrefixItems)],
            ..SchemaSettings::draft07()
        }
    }

    /// OpenAPI 3.0's schema objects: definitions under `#/components/schemas/`, no `$schema`,
    /// `nullable: true` instead of the type `null`, no boolean schemas (but a boolean
    /// `additionalProperties`), `enum` for `const`, one `example`, one `items` schema per array
    /// (a tuple's positions become a choice), exclusive bounds as flags, and none of the
    /// keywords OpenAPI 3.0 lacks.
    pub fn openapi3() -> Self {
        SchemaSettings {
            definitions_path: "#/components/schemas/".to_owned(),
            meta_schema: None,
            option_add_null_type: false,
            option_nullable: true,
            inline_subschemas: false,
            visitors: vec![
                Box::new(visit::RemoveUnsupportedKeywords),
                Box::new(visit::ReplaceTupleItems),
                Box::new(visit::ReplaceConstValue),
                Box::new(visit::ReplaceNullType),
                Box::new(visit::ReplaceExclusiveBounds),
                Box::new(visit::SetSingleExample),
                Box::new(visit::ReplaceBoolSchemas { skip_additional_properties: true }),
            ],
            contract: Contract::Deserialize,
        }
    }

    /// Changes the settings in place and returns them, for chaining.
    pub fn with(mut self, configure: impl FnOnce(&mut Self)) -> Self {
        configure(&mut self);
        self
    }

    /// A generator with these settings.
    pub fn into_generator(self) -> SchemaGenerator {
        SchemaGenerator::new(self)
    }
}

/// Builds schemas for types and collects the definitions their `$ref`s point to.
///
/// A referenceable type is generated once, stored under its schema name and referred to by
/// `$ref` afterwards. Types are told apart by [`JsonSchema::schema_id`]: two types with the same
/// schema name but different identifiers get different definitions (`Name`, `Name2`, ...).
///
/// A generator builds in one [`Contract`] for its whole life, so each of its definitions
/// describes one side of serde and a document never mixes the two. A definition's name does not
/// tell its contract (`Point` is `Point` in both documents): keep the definitions of generators
/// with different contracts in different documents.
#[derive(Debug, Clone, Default)]
pub struct SchemaGenerator {
    settings: SchemaSettings,
    definitions: Map<String, Schema>,
    // The `$ref` to the definition of each schema id seen, formatted once; an entry is made
    // before the schema is generated, so a type that contains itself finds its own definition.
    references_by_id: HashMap<Cow<'static, str>, String, IdHash>,
    used_names: HashSet<String, IdHash>,
    // The types whose `json_schema` is running right now, innermost last. The non-referenceable
    // ones above the innermost referenceable one are the inline chain: meeting one of them again
    // is a recursion nothing else ends. (A stack, as it is only ever as deep as the nesting of
    // the types.)
    pending: Vec<Pending>,
}

#[derive(Debug, Clone)]
struct Pending {
    id: Cow<'static, str>,
    referenceable: bool,
}


impl From<SchemaSettings> for SchemaGenerator {
    fn from(settings: SchemaSettings) -> Self {
        SchemaGenerator::new(settings)
    }
}

impl SchemaGenerator {
    /// A generator with the given settings.
    pub fn new(settings: SchemaSettings) -> Self {
        SchemaGenerator {
            settings,
            ..Default::default()
        }
    }

    /// The settings in use.
    pub fn settings(&self) -> &SchemaSettings {
        &self.settings
    }

    /// The side of serde the schemas describe. Derived `json_schema` methods ask it where a
    /// type is written otherwise than it is read.
    pub fn contract(&self) -> Contract {
        self.settings.contract
    }

    /// The schema of `T` for use inside another schema: a `$ref` to its definition when `T` is
    /// referenceable (generating and storing the definition the first time), else its schema
    /// inline.
    pub fn subschema_for<T: ?Sized + JsonSchema>(&mut self) -> Schema {
        self.subschema_of(&type_fns!(T))
    }

    pub(crate) fn subschema_of(&mut self, ty: &TypeFns) -> Schema {
        let id = (ty.schema_id)();
        // A type that is not referenceable but met again with only inline types in between
        // (a transparent struct holding a map of itself) would recur forever: it gets a `$ref`.
        let as_ref = ((ty.is_referenceable)() && (!self.settings.inline_subschemas || self.is_pending(&id)))
            || self.inline_chain().any(|other| *other == id);
        // Inside a `json_schema` the schema is part of a larger one, visited when that is
        // complete; a caller outside gets it visited now.
        let outermost = self.pending.is_empty();
        if !as_ref {
            let mut schema = self.json_schema_of(ty, id);
            if outermost {
                self.apply_visitors(&mut schema);
            }
            return schema;
        }
        let reference = match self.references_by_id.get(&id) {
            Some(reference) => reference.clone(),
            None => self.add_definition(ty, id),
        };
        let mut reference = Schema::new_ref(reference);
        if outermost {
            self.apply_visitors(&mut reference);
        }
        reference
    }

    /// Names the type's definition and generates it; returns the `$ref` to it.
    fn add_definition(&mut self, ty: &TypeFns, id: Cow<'static, str>) -> String {
        let name = self.unused_name(self.definition_name((ty.schema_name)()));
        let mut reference = String::with_capacity(self.settings.definitions_path.len() + name.len());
        reference.push_str(&self.settings.definitions_path);
        push_pointer_segment(&mut reference, &name);
        self.references_by_id.insert(id.clone(), reference.clone());
        let mut schema = self.json_schema_of(ty, id);
        self.apply_visitors(&mut schema);
        self.definitions.insert(name, schema);
        reference
    }

    /// The root schema document of `T`: its schema inline, with the definitions it needs. The
    /// generator keeps its definitions, so several roots can share one generator.
    pub fn root_schema_for<T: ?Sized + JsonSchema>(&mut self) -> RootSchema {
        self.root_schema_of(&type_fns!(T))
    }

    fn root_schema_of(&mut self, ty: &TypeFns) -> RootSchema {
        let mut schema = self.json_schema_of(ty, (ty.schema_id)()).into_object();
        if (ty.is_referenceable)() {
            let metadata = schema.metadata();
            if metadata.title.is_none() {
                metadata.title = Some((ty.schema_name)());
            }
        }
        self.root_schema(schema)
    }

    /// The root document of a finished schema: visited, with the definitions so far.
    pub(crate) fn root_schema(&mut self, schema: SchemaObject) -> RootSchema {
        let mut schema = Schema::Object(schema);
        self.apply_visitors(&mut schema);
        RootSchema {
            meta_schema: self.settings.meta_schema.clone(),
            schema: schema.into_object(),
            definitions: self.definitions.clone(),
            definitions_path: self.settings.definitions_path.clone(),
        }
    }

    /// Runs the settings' visitors over `schema`.
    pub fn apply_visitors(&mut self, schema: &mut Schema) {
        for visitor in &mut self.settings.visitors {
            visitor.visit_schema(schema);
        }
    }

    /// The root schema document of a value's serialized JSON, for values of types without an
    /// impl (see [`schema_for_value!`](crate::schema_for_value)): types, properties, array items
    /// from the first element, and the value itself as the example. Fails when the value does not
    /// serialize to JSON (e.g. a map with keys that are not strings).
    pub fn root_schema_for_value<T: ?Sized + serde::Serialize>(
        &mut self,
        value: &T,
    ) -> Result<RootSchema, serde_json::Error> {
        let json = serde_json::to_value(value)?;
        let mut schema = crate::from_value::schema_of(&json);
        schema.metadata().examples.push(json);
        Ok(self.root_schema(schema))
    }

    /// Like [`root_schema_for`](Self::root_schema_for), consuming the generator.
    pub fn into_root_schema_for<T: ?Sized + JsonSchema>(self) -> RootSchema {
        self.into_root_schema_of(&type_fns!(T))
    }

    fn into_root_schema_of(mut self, ty: &TypeFns) -> RootSchema {
        let mut root = self.root_schema_of(ty);
        root.definitions = self.definitions;
        root
    }

    /// The definitions collected so far, by name.
    pub fn definitions(&self) -> &Map<String, Schema> {
        &self.definitions
    }

    /// The definitions collected so far, for changing them.
    pub fn definitions_mut(&mut self) -> &mut Map<String, Schema> {
        &mut self.definitions
    }

    /// Takes the definitions out, leaving none. Types already seen keep their names, so later
    /// `$ref`s to them point to the taken definitions.
    pub fn take_definitions(&mut self) -> Map<String, Schema> {
        std::mem::take(&mut self.definitions)
    }

    /// The definition that a `$ref` made by this generator points to, if it is stored already.
    pub fn dereference<'a>(&'a self, schema: &Schema) -> Option<&'a Schema> {
        match schema {
            Schema::Object(obj) => {
                let reference = obj.reference.as_deref()?;
                let segment = reference.strip_prefix(self.settings.definitions_path.as_str())?;
                self.definitions.get(&unescape_segment(segment))
            }
            Schema::Bool(_) => None,
        }
    }

    /// Whether the `json_schema` of the type with this id is running (a type that reaches
    /// itself again must be referred to, not expanded).
    pub(crate) fn is_pending(&self, id: &str) -> bool {
        self.pending.iter().any(|p| p.id == id)
    }

    /// The ids of the inline chain, innermost first.
    fn inline_chain(&self) -> impl Iterator<Item = &Cow<'static, str>> {
        self.pending.iter().rev().take_while(|p| !p.referenceable).map(|p| &p.id)
    }

    /// Whether the non-referenceable type with this id is being built inside its own schema
    /// with only non-referenceable types in between (which then makes it a definition after
    /// all).
    pub(crate) fn recurs_inline(&self, id: &str) -> bool {
        self.inline_chain().filter(|other| *other == id).count() > 1
    }

    /// The schema of `T` built inline, marked as being built meanwhile: where the type reaches
    /// itself again (through a field whose schema is also inline), it is referred to.
    pub(crate) fn inline_schema_for<T: ?Sized + JsonSchema>(&mut self) -> Schema {
        self.json_schema_of(&type_fns!(T), T::schema_id())
    }

    /// Like [`inline_schema_for`](Self::inline_schema_for), the schema of the value inside when
    /// `T` is an `Option`.
    pub(crate) fn inline_non_optional_schema_for<T: ?Sized + JsonSchema>(&mut self) -> Schema {
        let ty = TypeFns {
            json_schema: T::_mervolin_private_non_optional_json_schema,
            ..type_fns!(T)
        };
        self.json_schema_of(&ty, T::schema_id())
    }

    fn json_schema_of(&mut self, ty: &TypeFns, id: Cow<'static, str>) -> Schema {
        let referenceable = (ty.is_referenceable)();
        let outermost = self.pending.is_empty();
        self.pending.push(Pending { id, referenceable });
        let schema = if outermost {
            let _contract = ContractScope::enter(self.settings.contract);
            (ty.json_schema)(self)
        } else {
            // Inside an outer call of this generator, whose scope holds its contract already.
            (ty.json_schema)(self)
        };
        self.pending.pop();
        schema
    }

    /// The name a definition can have where it is stored: an OpenAPI document allows only
    /// `[a-zA-Z0-9._-]` in the names of its components, so other characters become `_` there.
    fn definition_name(&self, name: String) -> String {
        if !self.settings.definitions_path.ends_with("#/components/schemas/") {
            return name;
        }
        name.chars()
            .map(|c| if c.is_ascii_alphanumeric() || "._-".contains(c) { c } else { '_' })
            .collect()
    }

    fn unused_name(&mut self, base: String) -> String {
        if self.used_names.insert(base.clone()) {
            return base;
        }
        (2..)
            .map(|n| format!("{base}{n}"))
            .find(|name| self.used_names.insert(name.clone()))
            .expect("some number is unused")
    }
}

/// The hash of the generator's maps, keyed by type ids and definition names: strings the
/// program itself spells, not input from outside, so they need no hash that resists chosen
/// collisions, only a fast one (FxHash's mixing, as rustc's maps use). Written with plain indexing:
/// the generator runs unoptimized in users' debug builds, where std's SipHash (generic, so
/// compiled into them unoptimized too) is several times slower.
#[derive(Default, Clone, Copy)]
struct IdHasher(u64);

impl IdHasher {
    fn mix(hash: u64, word: u64) -> u64 {
        const SEED: u64 = 0x51_7c_c1_b7_27_22_0a_95;
        (hash.rotate_left(5) ^ word).wrapping_mul(SEED)
    }
}

impl std::hash::Hasher for IdHasher {
    fn write(&mut self, bytes: &[u8]) {
        let mut hash = self.0;
        let mut i = 0;
        while i + 8 <= bytes.len() {
            let b = &bytes[i..i + 8];
            let word = u64::from_le_bytes([b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]]);
            hash = Self::mix(hash, word);
            i += 8;
        }
        while i < bytes.len() {
            hash = Self::mix(hash, u64::from(bytes[i]));
            i += 1;
        }
        self.0 = hash;
    }

    fn write_u8(&mut self, b: u8) {
        self.0 = Self::mix(self.0, u64::from(b));
    }

    fn finish(&self) -> u64 {
        self.0
    }
}

type IdHash = BuildHasherDefault<IdHasher>;

/// What the generator asks of a type, as function pointers: the generic methods only gather them
/// and hand them to one body that is compiled once, not once per type.
pub(crate) struct TypeFns {
    pub(crate) schema_id: fn() -> Cow<'static, str>,
    pub(crate) schema_name: fn() -> String,
    pub(crate) is_referenceable: fn() -> bool,
    pub(crate) json_schema: fn(&mut SchemaGenerator) -> Schema,
}

// A macro rather than a generic function, which would be one more function per type.
macro_rules! type_fns {
    ($t:ty) => {
        TypeFns {
            schema_id: <$t as JsonSchema>::schema_id,
            schema_name: <$t as JsonSchema>::schema_name,
            is_referenceable: <$t as JsonSchema>::is_referenceable,
            json_schema: <$t as JsonSchema>::json_schema,
        }
    };
}
pub(crate) use type_fns;

thread_local! {
    static CURRENT_CONTRACT: std::cell::Cell<Contract> = const { std::cell::Cell::new(Contract::Deserialize) };
}

/// The contract of the generator whose `json_schema` call runs on this thread: the helpers of
/// derived code that take no generator (whether a property is required) follow it.
pub(crate) fn current_contract() -> Contract {
    CURRENT_CONTRACT.with(|c| c.get())
}

// Sets the thread's contract while it lives, restoring the outer one also on unwinding.
struct ContractScope(Contract);

impl ContractScope {
    fn enter(contract: Contract) -> Self {
        ContractScope(CURRENT_CONTRACT.with(|c| c.replace(contract)))
    }
}

impl Drop for ContractScope {
    fn drop(&mut self) {
        CURRENT_CONTRACT.with(|c| c.set(self.0));
    }
}

/// Appends a definition name as one segment of a JSON pointer inside a URI fragment.
fn push_pointer_segment(out: &mut String, name: &str) {
    const HEX: &[u8; 16] = b"0123456789ABCDEF";
    // Most names need no escape: checked byte by byte, as it is cheap also unoptimized.
    let bytes = name.as_bytes();
    let mut i = 0;
    while i < bytes.len() && is_plain_segment_byte(bytes[i]) {
        i += 1;
    }
    if i == bytes.len() {
        out.push_str(name);
        return;
    }
    for c in name.chars() {
        match c {
            '~' => out.push_str("~0"),
            '/' => out.push_str("~1"),
            c if c.is_ascii() && is_plain_segment_byte(c as u8) => out.push(c),
            c => {
                let mut buf = [0u8; 4];
                for &b in c.encode_utf8(&mut buf).as_bytes() {
                    out.extend(['%', char::from(HEX[usize::from(b >> 4)]), char::from(HEX[usize::from(b & 15)])]);
                }
            }
        }
    }
}

/// A byte written as it is in a pointer segment (`~` and `/` are escaped, `%` too).
fn is_plain_segment_byte(b: u8) -> bool {
    matches!(b, b'a'..=b'z' | b'A'..=b'Z' | b'0'..=b'9' | b'-' | b'.' | b'_' | b'!' | b'$' | b'&' | b'\'' | b'('
        | b')' | b'*' | b'+' | b',' | b';' | b'=' | b':' | b'@')
}

pub(crate) fn unescape_segment(segment: &str) -> String {
    let bytes = segment.as_bytes();
    let mut raw = Vec::with_capacity(bytes.len());
    let mut i = 0;
    while i < bytes.len() {
        let hex = bytes.get(i + 1..i + 3).and_then(|h| std::str::from_utf8(h).ok());
        match (bytes[i], hex.and_then(|h| u8::from_str_radix(h, 16).ok())) {
            (b'%', Some(b)) => {
                raw.push(b);
                i += 3;
            }
            (b, _) => {
                raw.push(b);
                i += 1;
            }
        }
    }
    String::from_utf8_lossy(&raw)
        .replace("~1", "/")
        .replace("~0", "~")
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn pointer_segments_round_trip() {
        for name in ["Point", "Pair_for_A_and_B", "a/b~c", "My Type", "Größe", "100%"] {
            let mut segment = String::new();
            push_pointer_segment(&mut segment, name);
            assert!(!segment.contains(' ') && !segment.contains('/'), "{segment}");
            assert_eq!(unescape_segment(&segment), name);
        }
        let mut segment = String::new();
        push_pointer_segment(&mut segment, "a/b~c d é");
        assert_eq!(segment, "a~1b~0c%20d%20%C3%A9");
    }
}
