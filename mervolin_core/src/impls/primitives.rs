use super::typed;
use crate::generator::SchemaGenerator;
use crate::schema::{InstanceType, Schema, SchemaObject, StringValidation};
use crate::JsonSchema;
use std::borrow::Cow;

// `Some` of the literal when there is one.
macro_rules! optional {
    () => {
        None
    };
    ($value:literal) => {
        Some($value)
    };
}

macro_rules! simple_impl {
    ($ty:ty, $name:literal, $instance_type:ident $(, format = $format:literal)?) => {
        impl JsonSchema for $ty {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                $name.to_owned()
            }
            fn schema_id() -> Cow<'static, str> {
                Cow::Borrowed($name)
            }
            fn json_schema(_: &mut SchemaGenerator) -> Schema {
                simple(InstanceType::$instance_type, optional!($($format)?))
            }
        }
    };
}

// Each impl calls one shared body, so that the schema is built by code compiled once.
fn simple(instance_type: InstanceType, format: Option<&str>) -> Schema {
    let mut schema = typed(instance_type);
    schema.format = format.map(str::to_owned);
    schema.into()
}

simple_impl!(bool, "Boolean", Boolean);
simple_impl!(f32, "float", Number, format = "float");
simple_impl!(f64, "double", Number, format = "double");
simple_impl!(String, "String", String);
simple_impl!(str, "String", String);
simple_impl!((), "Null", Null);
simple_impl!(std::path::Path, "String", String);
simple_impl!(std::path::PathBuf, "String", String);
simple_impl!(std::net::IpAddr, "IpAddr", String);
simple_impl!(std::net::Ipv4Addr, "Ipv4Addr", String, format = "ipv4");
simple_impl!(std::net::Ipv6Addr, "Ipv6Addr", String, format = "ipv6");
simple_impl!(std::net::SocketAddr, "SocketAddr", String);
simple_impl!(std::net::SocketAddrV4, "SocketAddrV4", String);
simple_impl!(std::net::SocketAddrV6, "SocketAddrV6", String);
simple_impl!(serde_json::Number, "Number", Number);

/// An integer schema with the type's range, so that the schema refuses what serde refuses.
pub(crate) fn integer(format: &str, min: f64, max: f64) -> SchemaObject {
    integer_range(format, min as i128, max as u128)
}

/// An integer schema with the exact range of an integer type.
fn integer_range(format: &str, min: i128, max: u128) -> SchemaObject {
    let mut schema = typed(InstanceType::Integer);
    schema.format = Some(format.to_owned());
    set_range(&mut schema, min, max);
    schema
}

/// The range of an integer type as bounds. Beyond 64 bits the bounds are powers of two, exact
/// in an `f64`: `i128` reaches from -2^127 up to 2^127 excluded, `u128` up to 2^128 excluded
/// (its maximum, 2^128 - 1, is no `f64`).
fn set_range(schema: &mut SchemaObject, min: i128, max: u128) {
    let number = schema.number();
    number.set_integer_range(min, i128::try_from(max).unwrap_or(i128::MAX));
    if number.minimum.is_none() && min < 0 {
        number.minimum = Some(min as f64);
    }
    if number.maximum.is_none() {
        number.exclusive_maximum = Some(max.checked_add(1).map_or(2f64.powi(128), |above| above as f64));
    }
    if schema.number.as_deref() == Some(&Default::default()) {
        schema.number = None;
    }
}

macro_rules! integer_impl {
    ($($ty:ty => $format:literal,)*) => {$(
        impl JsonSchema for $ty {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                $format.to_owned()
            }
            fn schema_id() -> Cow<'static, str> {
                Cow::Borrowed($format)
            }
            fn json_schema(_: &mut SchemaGenerator) -> Schema {
                integer_range($format, <$ty>::MIN as i128, <$ty>::MAX as u128).into()
            }
        }
    )*};
}

integer_impl! {
    i8 => "int8", i16 => "int16", i32 => "int32", i64 => "int64", i128 => "int128", isize => "int",
    u8 => "uint8", u16 => "uint16", u32 => "uint32", u64 => "uint64", u128 => "uint128",
    usize => "uint",
}

/// An integer schema of the range without zero.
fn nonzero_integer(format: &str, min: i128, max: u128) -> Schema {
    let mut schema = integer_range(format, min.max(1), max);
    // Zero lies inside a signed range, so it is excluded on its own.
    if min < 0 {
        let zero = SchemaObject {
            const_value: Some(0.into()),
            ..Default::default()
        };
        schema.subschemas().not = Some(Box::new(zero.into()));
        set_range(&mut schema, min, max);
    }
    schema.into()
}

macro_rules! nonzero_impl {
    ($($ty:ident($inner:ty) => $format:literal,)*) => {$(
        impl JsonSchema for std::num::$ty {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> String {
                stringify!($ty).to_owned()
            }
            fn schema_id() -> Cow<'static, str> {
                Cow::Borrowed(concat!("std::num::", stringify!($ty)))
            }
            fn json_schema(_: &mut SchemaGenerator) -> Schema {
                nonzero_integer($format, <$inner>::MIN as i128, <$inner>::MAX as u128)
            }
        }
    )*};
}

nonzero_impl! {
    NonZeroI8(i8) => "int8", NonZeroI16(i16) => "int16", NonZeroI32(i32) => "int32",
    NonZeroI64(i64) => "int64", NonZeroI128(i128) => "int128", NonZeroIsize(isize) => "int",
    NonZeroU8(u8) => "uint8", NonZeroU16(u16) => "uint16", NonZeroU32(u32) => "uint32",
    NonZeroU64(u64) => "uint64", NonZeroU128(u128) => "uint128", NonZeroUsize(usize) => "uint",
}

impl JsonSchema for char {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        "Character".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("Character")
    }
    fn json_schema(_: &mut SchemaGenerator) -> Schema {
        SchemaObject {
            string: Some(Box::new(StringValidation {
                min_length: Some(1),
                max_length: Some(1),
                pattern: None,
            })),
            ..typed(InstanceType::String)
        }
        .into()
    }
}

impl JsonSchema for serde_json::Value {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        "AnyValue".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed("AnyValue")
    }
    fn json_schema(_: &mut SchemaGenerator) -> Schema {
        Schema::Bool(true)
    }
}

macro_rules! atomic_impl {
    ($($(#[$cfg:meta])* $atomic:ident => $ty:ty,)*) => {$(
        $(#[$cfg])*
        forward_impl!(std::sync::atomic::$atomic => $ty);
    )*};
}

atomic_impl! {
    AtomicBool => bool,
    AtomicI8 => i8, AtomicI16 => i16, AtomicI32 => i32, AtomicIsize => isize,
    AtomicU8 => u8, AtomicU16 => u16, AtomicU32 => u32, AtomicUsize => usize,
    #[cfg(target_has_atomic = "64")] AtomicI64 => i64,
    #[cfg(target_has_atomic = "64")] AtomicU64 => u64,
}
