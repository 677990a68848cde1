//! Structs of many fields: the derive builds their properties in nested functions of a bounded
//! size, which must give the schema that the same properties built in one body give. The wide
//! struct's schema is compared with the union of two halves', each short enough to stay whole.

#![allow(dead_code)]

mod support;

use mervolin::generator::Contract;
use serde_json::Value;
use support::{schema_json_for, Dialect};

/// A generic struct with a container default, an aliased field and a borrowed one, besides the
/// fields named.
macro_rules! fields_struct {
    ($name:ident: $($field:ident)*) => {
        #[derive(Default, serde::Serialize, serde::Deserialize, mervolin::JsonSchema)]
        #[serde(default, rename_all = "camelCase")]
        pub struct $name<'a, T> {
            $(pub $field: Option<T>,)*
            #[serde(alias = "formerName", skip_serializing_if = "Option::is_none")]
            pub aliased: Option<u8>,
            #[serde(default = "fallback_label")]
            pub label: &'a str,
            #[mervolin(length(max = 8))]
            pub tag: String,
        }
    };
}

fn fallback_label() -> &'static str {
    "none"
}

fields_struct!(Wide: f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 f13 f14 f15 f16 f17 f18 f19 f20 f21 f22 f23 f24 f25 f26 f27 f28 f29 f30 f31 f32 f33 f34 f35 f36 f37 f38 f39 f40 f41 f42 f43 f44 f45 f46 f47 f48 f49 f50 f51 f52 f53 f54 f55 f56 f57 f58 f59 f60 f61 f62 f63 f64 f65 f66 f67 f68 f69 f70 f71 f72 f73 f74 f75 f76 f77 f78 f79);
fields_struct!(Left: f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12 f13 f14 f15 f16 f17 f18 f19 f20 f21 f22 f23 f24 f25 f26 f27 f28 f29 f30 f31 f32 f33 f34 f35 f36 f37 f38 f39);
fields_struct!(Right: f40 f41 f42 f43 f44 f45 f46 f47 f48 f49 f50 f51 f52 f53 f54 f55 f56 f57 f58 f59 f60 f61 f62 f63 f64 f65 f66 f67 f68 f69 f70 f71 f72 f73 f74 f75 f76 f77 f78 f79);

/// A wide struct with a const parameter, which the nested functions declare again.
#[derive(mervolin::JsonSchema)]
pub struct WideArray<const N: usize> {
    pub f0: [u8; N], pub f1: [u8; N], pub f2: [u8; N], pub f3: [u8; N], pub f4: [u8; N], pub f5: [u8; N], pub f6: [u8; N], pub f7: [u8; N], pub f8: [u8; N], pub f9: [u8; N], pub f10: [u8; N], pub f11: [u8; N], pub f12: [u8; N], pub f13: [u8; N], pub f14: [u8; N], pub f15: [u8; N], pub f16: [u8; N], pub f17: [u8; N], pub f18: [u8; N], pub f19: [u8; N], pub f20: [u8; N], pub f21: [u8; N], pub f22: [u8; N], pub f23: [u8; N], pub f24: [u8; N], pub f25: [u8; N], pub f26: [u8; N], pub f27: [u8; N], pub f28: [u8; N], pub f29: [u8; N], pub f30: [u8; N], pub f31: [u8; N], pub f32: [u8; N], pub f33: [u8; N], pub f34: [u8; N], pub f35: [u8; N], pub f36: [u8; N], pub f37: [u8; N], pub f38: [u8; N], pub f39: [u8; N], pub f40: [u8; N], pub f41: [u8; N], pub f42: [u8; N], pub f43: [u8; N], pub f44: [u8; N], pub f45: [u8; N], pub f46: [u8; N], pub f47: [u8; N], pub f48: [u8; N], pub f49: [u8; N], pub f50: [u8; N], pub f51: [u8; N], pub f52: [u8; N], pub f53: [u8; N], pub f54: [u8; N], pub f55: [u8; N], pub f56: [u8; N], pub f57: [u8; N], pub f58: [u8; N], pub f59: [u8; N], pub f60: [u8; N], pub f61: [u8; N], pub f62: [u8; N], pub f63: [u8; N], pub f64: [u8; N], pub f65: [u8; N], pub f66: [u8; N], pub f67: [u8; N], pub f68: [u8; N], pub f69: [u8; N], pub f70: [u8; N], pub f71: [u8; N], pub f72: [u8; N], pub f73: [u8; N], pub f74: [u8; N], pub f75: [u8; N], pub f76: [u8; N], pub f77: [u8; N], pub f78: [u8; N], pub f79: [u8; N],
}

/// A wide struct whose fields name `Self`, which a nested function cannot: built in one body.
#[derive(mervolin::JsonSchema)]
pub struct WideSelf {
    pub next: Option<Box<Self>>,
    pub f0: u8, pub f1: u8, pub f2: u8, pub f3: u8, pub f4: u8, pub f5: u8, pub f6: u8, pub f7: u8, pub f8: u8, pub f9: u8, pub f10: u8, pub f11: u8, pub f12: u8, pub f13: u8, pub f14: u8, pub f15: u8, pub f16: u8, pub f17: u8, pub f18: u8, pub f19: u8, pub f20: u8, pub f21: u8, pub f22: u8, pub f23: u8, pub f24: u8, pub f25: u8, pub f26: u8, pub f27: u8, pub f28: u8, pub f29: u8, pub f30: u8, pub f31: u8, pub f32: u8, pub f33: u8, pub f34: u8, pub f35: u8, pub f36: u8, pub f37: u8, pub f38: u8, pub f39: u8, pub f40: u8, pub f41: u8, pub f42: u8, pub f43: u8, pub f44: u8, pub f45: u8, pub f46: u8, pub f47: u8, pub f48: u8, pub f49: u8, pub f50: u8, pub f51: u8, pub f52: u8, pub f53: u8, pub f54: u8, pub f55: u8, pub f56: u8, pub f57: u8, pub f58: u8, pub f59: u8, pub f60: u8, pub f61: u8, pub f62: u8, pub f63: u8, pub f64: u8, pub f65: u8, pub f66: u8, pub f67: u8, pub f68: u8, pub f69: u8, pub f70: u8, pub f71: u8, pub f72: u8, pub f73: u8, pub f74: u8, pub f75: u8, pub f76: u8, pub f77: u8, pub f78: u8, pub f79: u8,
}

fn object_parts(schema: &Value) -> (&serde_json::Map<String, Value>, Vec<&Value>, &Value) {
    let properties = schema["properties"].as_object().unwrap();
    let required = schema.get("required").map_or(Vec::new(), |r| r.as_array().unwrap().iter().collect());
    (properties, required, &schema["allOf"])
}

#[test]
fn a_wide_struct_has_the_properties_of_its_halves() {
    for contract in [Contract::Deserialize, Contract::Serialize] {
        for dialect in Dialect::ALL {
            let wide = schema_json_for::<Wide<'static, bool>>(dialect, contract);
            let left = schema_json_for::<Left<'static, bool>>(dialect, contract);
            let right = schema_json_for::<Right<'static, bool>>(dialect, contract);
            let (wide_props, wide_required, wide_rules) = object_parts(&wide);
            let (left_props, left_required, left_rules) = object_parts(&left);
            let (right_props, right_required, _) = object_parts(&right);
            let mut union = left_props.clone();
            union.extend(right_props.clone());
            assert_eq!(wide_props, &union, "{dialect:?} {contract:?}");
            assert_eq!(wide_props.len(), 80 + 3 + usize::from(contract == Contract::Deserialize));
            // Compared as sets: with `preserve_order` the lists keep insertion order.
            let as_set = |list: Vec<&Value>| list.into_iter().map(Value::to_string).collect::<std::collections::BTreeSet<_>>();
            let halves = as_set(left_required.into_iter().chain(right_required).collect());
            assert_eq!(as_set(wide_required), halves, "{dialect:?} {contract:?}");
            assert_eq!(wide_rules, left_rules, "{dialect:?} {contract:?}");
            assert_eq!(wide_props["label"]["default"], "none");
        }
    }
}

#[test]
fn a_wide_struct_with_a_const_parameter_has_every_property() {
    let schema = schema_json_for::<WideArray<2>>(Dialect::Draft07, Contract::Deserialize);
    assert_eq!(schema["properties"].as_object().unwrap().len(), 80);
    assert_eq!(schema["properties"]["f79"]["maxItems"], 2);
}

#[test]
fn a_wide_struct_naming_self_is_built_whole() {
    let schema = schema_json_for::<WideSelf>(Dialect::Draft07, Contract::Deserialize);
    let properties = schema["properties"].as_object().unwrap();
    assert_eq!(properties.len(), 81);
    assert_eq!(schema["required"].as_array().unwrap().len(), 80);
}
