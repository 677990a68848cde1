//! arrayvec: a list or a string whose deserializing refuses more than the capacity. A string's
//! capacity counts UTF-8 bytes, `maxLength` characters: a string of fewer characters than the
//! capacity but more bytes is refused by serde only.

use crate::generator::SchemaGenerator;
use crate::schema::Schema;
use crate::JsonSchema;
use std::borrow::Cow;

fn capacity(cap: usize) -> u32 {
    u32::try_from(cap).unwrap_or(u32::MAX)
}

impl<T: JsonSchema, const CAP: usize> JsonSchema for ::arrayvec::ArrayVec<T, CAP> {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        format!("Array_up_to_size_{CAP}_of_{}", T::schema_name())
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(format!("arrayvec::ArrayVec<{}, {CAP}>", T::schema_id()))
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        let mut schema = <Vec<T>>::json_schema(gen).into_object();
        schema.array().max_items = Some(capacity(CAP));
        schema.into()
    }
}

impl<const CAP: usize> JsonSchema for ::arrayvec::ArrayString<CAP> {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        format!("String_up_to_size_{CAP}")
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(format!("arrayvec::ArrayString<{CAP}>"))
    }
    // The capacity counts UTF-8 bytes, the schema's `maxLength` characters: a string of more
    // characters is always too long, a shorter one may still be.
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        let mut schema = String::json_schema(gen).into_object();
        schema.string().max_length = Some(capacity(CAP));
        schema.into()
    }
}
