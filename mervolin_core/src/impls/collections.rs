use super::{typed, wrapped};
use crate::generator::SchemaGenerator;
use crate::schema::{ArrayValidation, InstanceType, ObjectValidation, Schema, SchemaObject};
use crate::JsonSchema;
use std::borrow::Cow;

fn array_of(items: Schema, unique: bool) -> Schema {
    SchemaObject {
        array: Some(Box::new(ArrayValidation {
            items: Some(items.into()),
            unique_items: unique.then_some(true),
            ..Default::default()
        })),
        ..typed(InstanceType::Array)
    }
    .into()
}

macro_rules! seq_impl {
    ($(($($impl:tt)+) => $unique:literal,)*) => {$(
        impl $($impl)+ {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                let prefix = if $unique { "Set_of_" } else { "Array_of_" };
                wrapped(prefix, &T::schema_name(), "")
            }
            fn schema_id() -> Cow<'static, str> {
                let (prefix, suffix) = if $unique { ("Set<", ">") } else { ("[", "]") };
                Cow::Owned(wrapped(prefix, &T::schema_id(), suffix))
            }
            fn json_schema(gen: &mut SchemaGenerator) -> Schema {
                array_of(gen.subschema_for::<T>(), $unique)
            }
        }
    )*};
}

seq_impl! {
    (<T: JsonSchema> JsonSchema for [T]) => false,
    (<T: JsonSchema> JsonSchema for Vec<T>) => false,
    (<T: JsonSchema> JsonSchema for std::collections::VecDeque<T>) => false,
    (<T: JsonSchema> JsonSchema for std::collections::LinkedList<T>) => false,
    (<T: JsonSchema> JsonSchema for std::collections::BinaryHeap<T>) => false,
    (<T: JsonSchema> JsonSchema for std::collections::BTreeSet<T>) => true,
    (<T: JsonSchema, H> JsonSchema for std::collections::HashSet<T, H>) => true,
}

impl<T: JsonSchema, const N: usize> JsonSchema for [T; N] {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        format!("Array_size_{N}_of_{}", T::schema_name())
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(format!("[{}; {N}]", T::schema_id()))
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        let len = u32::try_from(N).unwrap_or(u32::MAX);
        SchemaObject {
            array: Some(Box::new(ArrayValidation {
                items: Some(gen.subschema_for::<T>().into()),
                min_items: Some(len),
                max_items: Some(len),
                ..Default::default()
            })),
            ..typed(InstanceType::Array)
        }
        .into()
    }
}

macro_rules! tuple_impl {
    ($($len:literal => ($($name:ident)+),)*) => {$(
        impl<$($name: JsonSchema),+> JsonSchema for ($($name,)+) {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                let names: &[String] = &[$($name::schema_name()),+];
                format!("Tuple_of_{}", names.join("_and_"))
            }
            fn schema_id() -> Cow<'static, str> {
                let ids: &[Cow<'static, str>] = &[$($name::schema_id()),+];
                Cow::Owned(format!("({})", ids.join(", ")))
            }
            fn json_schema(gen: &mut SchemaGenerator) -> Schema {
                SchemaObject {
                    array: Some(Box::new(ArrayValidation {
                        items: Some(vec![$(gen.subschema_for::<$name>()),+].into()),
                        min_items: Some($len),
                        max_items: Some($len),
                        ..Default::default()
                    })),
                    ..typed(InstanceType::Array)
                }
                .into()
            }
        }
    )*};
}

tuple_impl! {
    1 => (T0),
    2 => (T0 T1),
    3 => (T0 T1 T2),
    4 => (T0 T1 T2 T3),
    5 => (T0 T1 T2 T3 T4),
    6 => (T0 T1 T2 T3 T4 T5),
    7 => (T0 T1 T2 T3 T4 T5 T6),
    8 => (T0 T1 T2 T3 T4 T5 T6 T7),
    9 => (T0 T1 T2 T3 T4 T5 T6 T7 T8),
    10 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9),
    11 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10),
    12 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11),
    13 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12),
    14 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13),
    15 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14),
    16 => (T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14 T15),
}

// serde_json writes map keys as strings (numbers and unit variants included), so only the
// values are described.
fn map_of(values: Schema) -> Schema {
    SchemaObject {
        object: Some(Box::new(ObjectValidation {
            additional_properties: Some(Box::new(values)),
            ..Default::default()
        })),
        ..typed(InstanceType::Object)
    }
    .into()
}

macro_rules! map_impl {
    ($(($($impl:tt)+),)*) => {$(
        impl $($impl)+ {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                wrapped("Map_of_", &V::schema_name(), "")
            }
            fn schema_id() -> Cow<'static, str> {
                Cow::Owned(wrapped("Map<", &V::schema_id(), ">"))
            }
            fn json_schema(gen: &mut SchemaGenerator) -> Schema {
                map_of(gen.subschema_for::<V>())
            }
            fn _mervolin_private_flatten_takes_keys() -> bool {
                false
            }
        }
    )*};
}

map_impl! {
    (<K, V: JsonSchema> JsonSchema for std::collections::BTreeMap<K, V>),
    (<K, V: JsonSchema, H> JsonSchema for std::collections::HashMap<K, V, H>),
}

impl JsonSchema for serde_json::Map<String, serde_json::Value> {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        "Map_of_AnyValue".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("Map<AnyValue>")
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        map_of(gen.subschema_for::<serde_json::Value>())
    }
    fn _mervolin_private_flatten_takes_keys() -> bool {
        false
    }
}
