//! `JsonSchema` for the standard types that serde serializes out of the box, each described
//! the way `serde_json` writes and reads it.

use crate::schema::{InstanceType, ObjectValidation, Schema, SchemaObject};

/// Forwards every method of the trait to another type (serde writes the one as the other).
macro_rules! forward_impl {
    (($($impl:tt)+) => $target:ty) => {
        impl $($impl)+ {
            fn is_referenceable() -> bool {
                <$target as $crate::JsonSchema>::is_referenceable()
            }
            fn schema_name() -> std::string::String {
                <$target as $crate::JsonSchema>::schema_name()
            }
            fn schema_id() -> std::borrow::Cow<'static, str> {
                <$target as $crate::JsonSchema>::schema_id()
            }
            fn json_schema(gen: &mut $crate::gen::SchemaGenerator) -> $crate::schema::Schema {
                <$target as $crate::JsonSchema>::json_schema(gen)
            }
            fn _mervolin_private_non_optional_json_schema(
                gen: &mut $crate::gen::SchemaGenerator,
            ) -> $crate::schema::Schema {
                <$target as $crate::JsonSchema>::_mervolin_private_non_optional_json_schema(gen)
            }
            fn _mervolin_private_is_option() -> bool {
                <$target as $crate::JsonSchema>::_mervolin_private_is_option()
            }
        }
    };
    ($ty:ty => $target:ty) => {
        forward_impl!(($crate::JsonSchema for $ty) => $target);
    };
}

mod collections;
mod other;
mod primitives;
mod wrappers;

fn typed(ty: InstanceType) -> SchemaObject {
    SchemaObject {
        instance_type: Some(ty.into()),
        ..Default::default()
    }
}

/// An object with exactly these required properties, as serde's own structs (`Duration`,
/// `Range`, ...) are written; serde refuses unknown fields of them.
fn closed_object(properties: Vec<(&str, Schema)>) -> Schema {
    let mut object = ObjectValidation::default();
    for (name, schema) in properties {
        object.required.insert(name.to_owned());
        object.properties.insert(name.to_owned(), schema);
    }
    object.additional_properties = Some(Box::new(false.into()));
    SchemaObject {
        object: Some(Box::new(object)),
        ..typed(InstanceType::Object)
    }
    .into()
}
