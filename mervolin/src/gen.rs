//! The schema generator: it builds schemas for types and keeps the definitions that their
//! `$ref`s point to.

use crate::schema::{RootSchema, Schema, DRAFT07};
use crate::{JsonSchema, Map};
use std::borrow::Cow;
use std::collections::{HashMap, HashSet};

/// How a [`SchemaGenerator`] writes schemas.
#[derive(Debug, Clone, PartialEq)]
#[non_exhaustive]
pub struct SchemaSettings {
    /// The prefix of every `$ref`; the definition's name follows it. Default `"#/definitions/"`.
    pub definitions_path: String,
    /// The `$schema` of root schemas. Default: draft-07.
    pub meta_schema: Option<String>,
    /// Whether `Option<T>` accepts `null` in its schema. Default `true`, as serde writes `None`
    /// as `null`; turn off to describe only the `Some` form.
    pub option_add_null_type: bool,
    /// Whether referenceable types are written inline instead of as `$ref`s. A type that
    /// contains itself still gets a `$ref` at the point where it recurs. Default `false`.
    pub inline_subschemas: bool,
}

impl Default for SchemaSettings {
    fn default() -> Self {
        SchemaSettings::draft07()
    }
}

impl SchemaSettings {
    /// Draft-07 settings: definitions under `#/definitions/`.
    pub fn draft07() -> Self {
        SchemaSettings {
            definitions_path: "#/definitions/".to_owned(),
            meta_schema: Some(DRAFT07.to_owned()),
            option_add_null_type: true,
            inline_subschemas: false,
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
#[derive(Debug, Clone, Default)]
pub struct SchemaGenerator {
    settings: SchemaSettings,
    definitions: Map<String, Schema>,
    // Definition name of each schema id seen; an entry is made before the schema is
    // generated, so a type that contains itself finds its own name and gets a `$ref`.
    names_by_id: HashMap<Cow<'static, str>, String>,
    used_names: HashSet<String>,
    // Ids whose `json_schema` is running right now.
    pending: HashSet<Cow<'static, str>>,
    // Ids of the non-referenceable types whose `json_schema` is running since the innermost
    // referenceable one began: meeting one of them again is a recursion nothing else ends.
    inline_chain: Vec<Cow<'static, str>>,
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

    /// The schema of `T` for use inside another schema: a `$ref` to its definition when `T` is
    /// referenceable (generating and storing the definition the first time), else its schema
    /// inline.
    pub fn subschema_for<T: ?Sized + JsonSchema>(&mut self) -> Schema {
        let id = T::schema_id();
        // A type that is not referenceable but met again with only inline types in between
        // (a transparent struct holding a map of itself) would recur forever: it gets a `$ref`.
        let as_ref = (T::is_referenceable()
            && (!self.settings.inline_subschemas || self.pending.contains(&id)))
            || self.inline_chain.contains(&id);
        if !as_ref {
            return self.json_schema_of::<T>(id);
        }
        let name = match self.names_by_id.get(&id) {
            Some(name) => name.clone(),
            None => {
                let name = self.unused_name(T::schema_name());
                self.names_by_id.insert(id.clone(), name.clone());
                let schema = self.json_schema_of::<T>(id);
                self.definitions.insert(name.clone(), schema);
                name
            }
        };
        Schema::new_ref(format!(
            "{}{}",
            self.settings.definitions_path,
            pointer_segment(&name)
        ))
    }

    /// The root schema document of `T`: its schema inline, with the definitions it needs. The
    /// generator keeps its definitions, so several roots can share one generator.
    pub fn root_schema_for<T: ?Sized + JsonSchema>(&mut self) -> RootSchema {
        let mut schema = self.json_schema_of::<T>(T::schema_id()).into_object();
        if T::is_referenceable() {
            let metadata = schema.metadata();
            if metadata.title.is_none() {
                metadata.title = Some(T::schema_name());
            }
        }
        RootSchema {
            meta_schema: self.settings.meta_schema.clone(),
            schema,
            definitions: self.definitions.clone(),
        }
    }

    /// Like [`root_schema_for`](Self::root_schema_for), consuming the generator.
    pub fn into_root_schema_for<T: ?Sized + JsonSchema>(mut self) -> RootSchema {
        let mut root = self.root_schema_for::<T>();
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
        self.pending.contains(id)
    }

    fn json_schema_of<T: ?Sized + JsonSchema>(&mut self, id: Cow<'static, str>) -> Schema {
        let added = self.pending.insert(id.clone());
        let outer_chain = if T::is_referenceable() {
            Some(std::mem::take(&mut self.inline_chain))
        } else {
            self.inline_chain.push(id.clone());
            None
        };
        let schema = T::json_schema(self);
        match outer_chain {
            Some(chain) => self.inline_chain = chain,
            None => {
                self.inline_chain.pop();
            }
        }
        if added {
            self.pending.remove(&id);
        }
        schema
    }

    fn unused_name(&mut self, base: String) -> String {
        let mut name = base.clone();
        let mut n = 2;
        while self.used_names.contains(&name) {
            name = format!("{base}{n}");
            n += 1;
        }
        self.used_names.insert(name.clone());
        name
    }
}

/// A definition name as one segment of a JSON pointer inside a URI fragment.
fn pointer_segment(name: &str) -> String {
    let mut out = String::with_capacity(name.len());
    for c in name.chars() {
        match c {
            '~' => out.push_str("~0"),
            '/' => out.push_str("~1"),
            c if c.is_ascii_alphanumeric() || "-._!$&'()*+,;=:@".contains(c) => out.push(c),
            c => {
                let mut buf = [0u8; 4];
                for b in c.encode_utf8(&mut buf).bytes() {
                    out.push_str(&format!("%{b:02X}"));
                }
            }
        }
    }
    out
}

fn unescape_segment(segment: &str) -> String {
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
            let segment = pointer_segment(name);
            assert!(!segment.contains(' ') && !segment.contains('/'), "{segment}");
            assert_eq!(unescape_segment(&segment), name);
        }
        assert_eq!(pointer_segment("a/b~c d"), "a~1b~0c%20d");
    }
}
