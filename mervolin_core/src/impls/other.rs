use super::{closed_object, typed};
use crate::_private::{new_externally_tagged_enum, new_unit_enum, one_of};
use crate::generator::SchemaGenerator;
use crate::schema::{ArrayValidation, InstanceType, Schema, SchemaObject};
use crate::JsonSchema;
use std::borrow::Cow;

impl JsonSchema for std::time::Duration {
    fn schema_name() -> String {
        "Duration".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("std::time::Duration")
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        closed_object(vec![
            ("secs", gen.subschema_for::<u64>()),
            ("nanos", gen.subschema_for::<u32>()),
        ])
    }
}

impl JsonSchema for std::time::SystemTime {
    fn schema_name() -> String {
        "SystemTime".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("std::time::SystemTime")
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        closed_object(vec![
            ("secs_since_epoch", gen.subschema_for::<u64>()),
            ("nanos_since_epoch", gen.subschema_for::<u32>()),
        ])
    }
}

macro_rules! range_impl {
    ($($ty:ident => [$($field:literal),+],)*) => {$(
        impl<T: JsonSchema> JsonSchema for std::ops::$ty<T> {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                format!(concat!(stringify!($ty), "_of_{}"), T::schema_name())
            }
            fn schema_id() -> Cow<'static, str> {
                Cow::Owned(format!(concat!("std::ops::", stringify!($ty), "<{}>"), T::schema_id()))
            }
            fn json_schema(gen: &mut SchemaGenerator) -> Schema {
                let item = gen.subschema_for::<T>();
                closed_object(vec![$(($field, item.clone())),+])
            }
        }
    )*};
}

range_impl! {
    Range => ["start", "end"],
    RangeInclusive => ["start", "end"],
    RangeFrom => ["start"],
    RangeTo => ["end"],
}

impl<T: JsonSchema> JsonSchema for std::ops::Bound<T> {
    fn schema_name() -> String {
        format!("Bound_of_{}", T::schema_name())
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(format!("std::ops::Bound<{}>", T::schema_id()))
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        let item = gen.subschema_for::<T>();
        one_of(vec![
            new_unit_enum("Unbounded"),
            new_externally_tagged_enum("Included", item.clone()),
            new_externally_tagged_enum("Excluded", item),
        ])
    }
}

impl<T: JsonSchema, E: JsonSchema> JsonSchema for Result<T, E> {
    fn schema_name() -> String {
        format!("Result_of_{}_or_{}", T::schema_name(), E::schema_name())
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(format!("Result<{}, {}>", T::schema_id(), E::schema_id()))
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        one_of(vec![
            new_externally_tagged_enum("Ok", gen.subschema_for::<T>()),
            new_externally_tagged_enum("Err", gen.subschema_for::<E>()),
        ])
    }
}

// serde writes an OS string as its platform's code units, tagged by the platform.
impl JsonSchema for std::ffi::OsString {
    fn schema_name() -> String {
        "OsString".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("std::ffi::OsString")
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        one_of(vec![
            new_externally_tagged_enum("Unix", gen.subschema_for::<Vec<u8>>()),
            new_externally_tagged_enum("Windows", gen.subschema_for::<Vec<u16>>()),
        ])
    }
}

forward_impl!(std::ffi::OsStr => std::ffi::OsString);

// Bytes without the terminating nul; a nul inside is refused.
impl JsonSchema for std::ffi::CString {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        "CString".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("std::ffi::CString")
    }
    fn json_schema(_: &mut SchemaGenerator) -> Schema {
        let byte = super::primitives::integer("uint8", 1.0, 255.0);
        SchemaObject {
            array: Some(Box::new(ArrayValidation {
                items: Some(Schema::from(byte).into()),
                ..Default::default()
            })),
            ..typed(InstanceType::Array)
        }
        .into()
    }
}

forward_impl!(std::ffi::CStr => std::ffi::CString);
