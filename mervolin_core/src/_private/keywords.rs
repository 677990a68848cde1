//! The keywords a derived impl writes from `format` and `extend(...)`, and the check of `inline`.

use crate::generator::SchemaGenerator;
use crate::schema::{Schema, SchemaObject};
use crate::JsonSchema;
use serde::Serialize;
use serde_json::Value;

/// The schema as an object that keywords can be added to: a reference is put into an `allOf`
/// first, since draft-07 ignores the keywords beside a `$ref`.
pub(crate) fn annotatable(schema: Schema) -> SchemaObject {
    let obj = schema.into_object();
    if obj.is_ref() {
        return super::all_of(vec![obj.into()]).into_object();
    }
    obj
}

/// Sets `format`, in the place of the one the schema has.
pub fn set_format(schema: Schema, format: &str) -> Schema {
    let mut obj = annotatable(schema);
    obj.format = Some(format.to_owned());
    obj.into()
}

/// Adds the keywords of `#[mervolin(extend(...))]`, each in the place of what the schema has
/// under its key. A keyword the schema model knows (`minimum`, `type`, ...) is read into it, so
/// that every keyword is written once.
///
/// Generic over the keywords only so that the model's serializer for JSON values, which it needs,
/// is compiled into the programs that use `extend`, and not into this crate for every program.
pub fn extend<'a>(schema: Schema, keywords: impl IntoIterator<Item = (&'a str, Value)>) -> Schema {
    let obj = annotatable(schema);
    let json = serde_json::to_value(&obj);
    with_keywords(json, &mut keywords.into_iter())
}

fn with_keywords(json: Result<Value, serde_json::Error>, keywords: &mut dyn Iterator<Item = (&str, Value)>) -> Schema {
    let Ok(Value::Object(mut map)) = json else {
        unreachable!("a schema object serializes as a JSON object")
    };
    for (key, value) in keywords {
        map.insert(key.to_owned(), value);
    }
    crate::schema::read_schema(Value::Object(map))
        .unwrap_or_else(|e| panic!("mervolin: `extend` gives a keyword a value it cannot have: {e}"))
}

/// A value of `extend(...)` as JSON; a value that does not serialize is a fault of the
/// attribute, reported with its key.
pub fn keyword_value<T: Serialize + ?Sized>(key: &str, value: &T) -> Value {
    serde_json::to_value(value)
        .unwrap_or_else(|e| panic!("mervolin: the value of `extend(\"{key}\" = ...)` does not serialize: {e}"))
}

/// Stops the schema of an `inline` type that contains itself: it would need a definition, which
/// `inline` rules out. Called first in the type's `json_schema`.
pub fn check_inline<T: ?Sized + JsonSchema>(gen: &SchemaGenerator) {
    if gen.recurs_inline(&T::schema_id()) {
        panic!(
            "mervolin: `{}` is `#[mervolin(inline)]` but its schema contains itself with no definition in \
             between, so it needs one: remove `inline` (or make a type on the way a definition)",
            T::schema_name()
        );
    }
}
