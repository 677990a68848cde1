//! Every shape of derived impl, stamped into modules that shadow what generated code could
//! name: the standard library's types, modules and variants, and the names of the locals and
//! parameters the derive binds; and the types whose bounds serde infers. serde's derives compile
//! next to ours in each of them. (`gen` is reserved in this edition:
//! `r#gen` is the same name.)
#![allow(dead_code, non_camel_case_types, non_upper_case_globals, clippy::all)]

/// The names a user module may glob-import over the prelude's.
pub mod shadow {
    pub struct Box;
    pub struct Option;
    pub struct Default;
    pub struct String;
    pub struct Vec;
    pub struct Result;
    pub struct Ok;
    pub struct Err;
    pub struct Cow;
    pub mod std {}
    pub mod core {}
    pub mod alloc {}
    pub enum Filter {
        Some,
        None,
    }
    pub use Filter::*;
}

/// Every shape the derive writes, with field types the shadowing leaves alone.
macro_rules! shapes {
    () => {
        use mervolin::{JsonSchema, JsonSchema_repr};
        use serde::{Deserialize, Serialize};
        use serde_repr::{Deserialize_repr, Serialize_repr};

        type Text = ::std::string::String;
        type Maybe<T> = ::core::option::Option<T>;
        type List<T> = ::std::vec::Vec<T>;

        fn seven() -> u8 {
            7
        }
        fn is_zero(value: &u8) -> bool {
            *value == 0
        }
        fn doubled<S: serde::Serializer>(value: &u8, serializer: S) -> ::core::result::Result<S::Ok, S::Error> {
            serializer.serialize_u16(u16::from(*value) * 2)
        }
        fn any_schema(generator: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <u8 as JsonSchema>::json_schema(generator)
        }
        fn sample() -> Named {
            Named { name: Text::new(), count: 1, flag: ::core::option::Option::None, tags: List::new(), level: 0, inner: Inner { depth: 1 }, raw: 0, typed: 0 }
        }

        /// A struct with a doc comment.
        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(deny_unknown_fields, rename_all = "camelCase")]
        #[mervolin(example = "sample")]
        pub struct Named {
            #[validate(length(min = 1, max = 10), regex(pattern = "^a"), contains = "a")]
            pub name: Text,
            #[serde(default = "seven", alias = "total")]
            #[validate(range(min = 1, max = 100))]
            pub count: u8,
            #[serde(default, skip_serializing_if = "::core::option::Option::is_none")]
            pub flag: Maybe<bool>,
            #[serde(default, skip_serializing_if = "List::is_empty")]
            #[validate(inner(range(min = 0)), length(max = 3))]
            pub tags: List<i32>,
            #[serde(default, skip_serializing_if = "is_zero", serialize_with = "doubled")]
            pub level: u8,
            #[serde(flatten)]
            pub inner: Inner,
            #[mervolin(schema_with = "any_schema")]
            pub raw: u8,
            #[mervolin(with = "u8")]
            pub typed: u16,
        }

        #[derive(Serialize, Deserialize, JsonSchema, ::core::default::Default)]
        #[serde(default)]
        pub struct Inner {
            #[validate(required)]
            pub depth: u8,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        pub struct Tuple(pub u8, #[serde(default)] pub Text, #[serde(skip)] pub bool);

        #[derive(Serialize, Deserialize, JsonSchema)]
        pub struct Newtype(#[validate(range(max = 9))] pub u8);

        #[derive(Serialize, Deserialize, JsonSchema)]
        pub struct Unit;

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(transparent)]
        pub struct Wrapper {
            pub value: u8,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(transparent)]
        #[mervolin(crate = "::mervolin")]
        pub struct Aliased {
            #[mervolin(schema_with = "any_schema")]
            pub value: u8,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(rename = "Pair{A}{B}")]
        pub struct Pair<'a, A, B: ::core::clone::Clone, const N: usize> {
            pub a: A,
            #[serde(default)]
            pub b: Maybe<B>,
            #[serde(skip)]
            pub text: Maybe<&'a str>,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        pub struct Plain<T>(pub T);

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(from = "u8", into = "u8")]
        #[derive(::core::clone::Clone)]
        pub struct Converted(u8);
        impl ::core::convert::From<u8> for Converted {
            fn from(value: u8) -> Self {
                Converted(value)
            }
        }
        impl ::core::convert::From<Converted> for u8 {
            fn from(value: Converted) -> u8 {
                value.0
            }
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        pub enum External {
            Unit,
            #[serde(alias = "other_unit")]
            Renamed,
            Newtype(u8),
            Tuple(u8, bool),
            Struct {
                #[serde(default)]
                field: u8,
            },
            #[mervolin(with = "u8")]
            With(u16),
            #[serde(skip)]
            Skipped,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(tag = "kind", deny_unknown_fields)]
        pub enum Internal {
            Unit,
            Newtype(Inner),
            Struct { field: u8 },
            #[serde(other)]
            Other,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(tag = "t", content = "c")]
        pub enum Adjacent {
            Unit,
            Newtype(Maybe<u8>),
            Tuple(u8, u8),
            Struct { field: u8 },
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(untagged)]
        pub enum Untagged {
            Number(u8),
            Text(Text),
            Nothing,
        }

        #[derive(Serialize, Deserialize, JsonSchema)]
        #[mervolin(inline, extend("x-a" = {"b": [1, null]}, "x-c" = 1u8), examples(null), example = 1)]
        pub struct Vocabulary {
            #[mervolin(format = "uuid", read_only, range(exclusive_min = 0), multiple_of = 2)]
            pub a: u8,
            #[mervolin(write_only, min_properties = 1, regex(pattern = "^(?<k>a)\\k<k>$"))]
            pub b: ::std::collections::BTreeMap<Text, u8>,
        }

        #[derive(Serialize_repr, Deserialize_repr, JsonSchema_repr)]
        #[repr(u8)]
        pub enum Level {
            Low = 1,
            High = 10,
        }

        #[derive(Serialize_repr, Deserialize_repr, JsonSchema_repr)]
        #[repr(i128)]
        pub enum Wide {
            Low = -1,
            High = 1,
        }

        /// More properties than one body takes: built in nested functions, with the container's
        /// default made in each.
        #[derive(Serialize, Deserialize, JsonSchema, ::core::default::Default)]
        #[serde(default)]
        pub struct ManyFields<T> {
            #[serde(alias = "first")]
            pub f0: Maybe<T>,
            pub f1: Maybe<T>,
            pub f2: Maybe<T>,
            pub f3: Maybe<T>,
            pub f4: Maybe<T>,
            pub f5: Maybe<T>,
            pub f6: Maybe<T>,
            pub f7: Maybe<T>,
            pub f8: Maybe<T>,
            pub f9: Maybe<T>,
            pub f10: Maybe<T>,
            pub f11: Maybe<T>,
            pub f12: Maybe<T>,
            pub f13: Maybe<T>,
            pub f14: Maybe<T>,
            pub f15: Maybe<T>,
            pub f16: Maybe<T>,
            pub f17: Maybe<T>,
            pub f18: Maybe<T>,
            pub f19: Maybe<T>,
            pub f20: Maybe<T>,
            pub f21: Maybe<T>,
            pub f22: Maybe<T>,
            pub f23: Maybe<T>,
            pub f24: Maybe<T>,
            pub f25: Maybe<T>,
            pub f26: Maybe<T>,
            pub f27: Maybe<T>,
            pub f28: Maybe<T>,
            pub f29: Maybe<T>,
            pub f30: Maybe<T>,
            pub f31: Maybe<T>,
            pub f32: Maybe<T>,
            pub f33: Maybe<T>,
            pub f34: Maybe<T>,
            pub f35: Maybe<T>,
            pub f36: Maybe<T>,
            pub f37: Maybe<T>,
            pub f38: Maybe<T>,
            pub f39: Maybe<T>,
            pub f40: Maybe<T>,
            pub f41: Maybe<T>,
            pub f42: Maybe<T>,
            pub f43: Maybe<T>,
            pub f44: Maybe<T>,
            pub f45: Maybe<T>,
            pub f46: Maybe<T>,
            pub f47: Maybe<T>,
            pub f48: Maybe<T>,
            pub f49: Maybe<T>,
            pub f50: Maybe<T>,
            pub f51: Maybe<T>,
            pub f52: Maybe<T>,
            pub f53: Maybe<T>,
            pub f54: Maybe<T>,
            pub f55: Maybe<T>,
            pub f56: Maybe<T>,
            pub f57: Maybe<T>,
            pub f58: Maybe<T>,
            pub f59: Maybe<T>,
            pub f60: Maybe<T>,
            pub f61: Maybe<T>,
            pub f62: Maybe<T>,
            pub f63: Maybe<T>,
            pub f64: Maybe<T>,
            pub f65: Maybe<T>,
            pub f66: Maybe<T>,
            pub f67: Maybe<T>,
            pub f68: Maybe<T>,
            pub f69: Maybe<T>,
        }

        /// The schemas build without a panic.
        pub fn build_all() -> List<mervolin::schema::RootSchema> {
            ::std::vec![
                mervolin::schema_for!(Named),
                mervolin::schema_for!(Tuple),
                mervolin::schema_for!(Newtype),
                mervolin::schema_for!(Unit),
                mervolin::schema_for!(Wrapper),
                mervolin::schema_for!(Aliased),
                mervolin::schema_for!(Pair<'static, u8, bool, 3>),
                mervolin::schema_for!(Plain<u8>),
                mervolin::schema_for!(Converted),
                mervolin::schema_for!(External),
                mervolin::schema_for!(Internal),
                mervolin::schema_for!(Adjacent),
                mervolin::schema_for!(Untagged),
                mervolin::schema_for!(Vocabulary),
                mervolin::schema_for!(Level),
                mervolin::schema_for!(Wide),
                mervolin::schema_for!(ManyFields<u8>),
            ]
        }
    };
}

/// The standard library's names glob-imported over the prelude's, and constants named like
/// the derive's locals and its generator parameter.
pub mod shadowed {
    // Unused when no generated path resolves to one of its names.
    #[allow(unused_imports)]
    use super::shadow::*;
    const r#gen: u8 = 0;
    const schema_object: u8 = 0;
    const object_validation: u8 = 0;
    const container_default: u8 = 0;
    const validation: u8 = 0;
    const schema: u8 = 0;
    const default: u8 = 0;
    const props: u8 = 0;
    const required: u8 = 0;
    const d: u8 = 0;
    shapes!();

    /// A const parameter named like the generator parameter.
    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct Sized<const r#gen: usize> {
        pub values: [u8; 2],
    }
}

/// A unit struct named like the generator parameter.
pub mod unit_struct_gen {
    struct r#gen;
    shapes!();

}

/// A default function named like the generator parameter and the derive's locals.
pub mod default_functions {
    use mervolin::JsonSchema;
    use serde::{Deserialize, Serialize};

    fn r#gen() -> u8 {
        1
    }
    fn schema_object() -> u8 {
        2
    }
    fn container_default() -> Defaults {
        Defaults { a: 3, b: 4 }
    }

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct Fields {
        #[serde(default = "r#gen")]
        pub a: u8,
        #[serde(default = "schema_object")]
        pub b: u8,
    }

    #[derive(Serialize, Deserialize, JsonSchema)]
    #[serde(default = "container_default")]
    pub struct Defaults {
        pub a: u8,
        pub b: u8,
    }
}

/// A glob-imported variant named `Default`.
pub mod theme {
    #[derive(serde::Serialize, serde::Deserialize, mervolin::JsonSchema, Clone, Copy)]
    pub enum Theme {
        Default,
        Dark,
    }
    use Theme::*;
    shapes!();

    pub const CURRENT: Theme = Default;
}

#[cfg(test)]
mod tests {
    #[test]
    fn every_shape_builds_in_every_module() {
        for schemas in [super::shadowed::build_all(), super::unit_struct_gen::build_all(), super::theme::build_all()] {
            assert_eq!(schemas.len(), 17);
        }
        let fields = serde_json::to_value(mervolin::schema_for!(super::default_functions::Fields)).unwrap();
        assert_eq!(fields["properties"]["a"]["default"], 1);
        assert_eq!(fields["properties"]["b"]["default"], 2);
        let defaults = serde_json::to_value(mervolin::schema_for!(super::default_functions::Defaults)).unwrap();
        assert_eq!(defaults["properties"]["b"]["default"], 4);
    }
}

/// The bounds serde infers, inferred too: defaults built from a parameter's type and
/// associated types; and an explicit empty bound on a type with a plain rename.
pub mod inferred_bounds {
    use mervolin::JsonSchema;
    use serde::{Deserialize, Serialize};

    pub trait Tr {
        type Assoc;
    }
    impl Tr for u8 {
        type Assoc = ::std::string::String;
    }

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct FieldDefault<T> {
        #[serde(default)]
        pub x: T,
    }

    #[derive(Serialize, Deserialize, JsonSchema, Default)]
    #[serde(default)]
    pub struct ContainerDefault<T> {
        pub x: T,
    }

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct Associated<T: Tr> {
        pub x: T::Assoc,
        pub y: ::std::vec::Vec<T::Assoc>,
    }

    #[derive(Serialize, Deserialize, JsonSchema)]
    #[serde(rename = "Plain")]
    #[mervolin(bound = "")]
    pub struct Unbounded<T>(#[serde(skip)] ::core::marker::PhantomData<T>, u8);

    #[derive(Serialize, Deserialize, JsonSchema)]
    #[serde(rename = "Braced{{{N}}}")]
    pub struct Braced<const N: usize>(u8);

    pub struct NoSchema;

    #[test]
    fn schemas() {
        let json = |root| serde_json::to_value(root).unwrap();
        // Defaults of a parameter's type are not stated (the impl does not know it serializes),
        // but the fields may be missing.
        assert_eq!(json(mervolin::schema_for!(FieldDefault<u8>))["required"], serde_json::Value::Null);
        assert_eq!(json(mervolin::schema_for!(ContainerDefault<bool>))["required"], serde_json::Value::Null);
        assert_eq!(json(mervolin::schema_for!(Associated<u8>))["properties"]["y"]["items"]["type"], "string");
        assert_eq!(json(mervolin::schema_for!(Unbounded<NoSchema>))["title"], "Plain");
        assert_eq!(json(mervolin::schema_for!(Braced<3>))["title"], "Braced{3}");
    }
}
