//! rust_decimal and bigdecimal. Written, a decimal string by default, a JSON number when the
//! crate's features make it write one (`serde-float`, `serde-with-arbitrary-precision`,
//! `serde-json`). Read, both crates take numbers as well as decimal strings unless their
//! features ask for one form (rust_decimal's `serde-str`, bigdecimal's `string-only`): the read
//! schema allows the forms the compiled `Deserialize` takes. Numbers beyond what the type holds
//! (rust_decimal's 96 bits) are refused by serde but not by the schema; the pattern is the
//! form the crates write, and their readers also take a few others (rust_decimal's `_`
//! separators, a leading `+`).

use super::{reads_json, serializes_as_string, string_schema, typed};
use crate::generator::{Contract, SchemaGenerator};
use crate::schema::{InstanceType, Schema};
#[allow(unused_imports)]
use crate::JsonSchema;

/// What the decimals' `Display` writes, with the exponent that bigdecimal writes for very
/// large or small values (and that both read).
const DECIMAL_PATTERN: &str = r"^-?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$";

fn decimal_schema<T: serde::Serialize + serde::de::DeserializeOwned>(gen: &SchemaGenerator, one: T) -> Schema {
    let (string, number) = match gen.contract() {
        Contract::Serialize => {
            let string = serializes_as_string(&one);
            (string, !string)
        }
        Contract::Deserialize => (reads_json::<T>("\"1.5\""), reads_json::<T>("1.5")),
    };
    let number = number.then(|| typed(InstanceType::Number).into());
    let string = string.then(|| string_schema(None, Some(DECIMAL_PATTERN)));
    match (string, number) {
        (Some(string), Some(number)) => crate::_private::any_of(vec![number, string]),
        (None, Some(number)) => number,
        (string, None) => string.unwrap_or_else(|| string_schema(None, Some(DECIMAL_PATTERN))),
    }
}

#[cfg(feature = "rust_decimal")]
inline_impl! {
    (JsonSchema for ::rust_decimal::Decimal) => "Decimal", "rust_decimal::Decimal",
        |gen| decimal_schema(gen, ::rust_decimal::Decimal::ONE);
}

#[cfg(feature = "bigdecimal")]
inline_impl! {
    (JsonSchema for ::bigdecimal::BigDecimal) => "BigDecimal", "bigdecimal::BigDecimal",
        |gen| decimal_schema(gen, ::bigdecimal::BigDecimal::from(1));
}
