//! rust_decimal and bigdecimal: a decimal string by default; a JSON number when the crate's
//! features make it write one (`serde-float`, `serde-with-arbitrary-precision`, `serde-json`).

use super::{serializes_as_string, string_schema, typed};
use crate::schema::{InstanceType, Schema};
#[allow(unused_imports)]
use crate::JsonSchema;

/// What the decimals' `Display` writes, with the exponent that bigdecimal writes for very
/// large or small values (and that both read).
const DECIMAL_PATTERN: &str = r"^-?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$";

fn decimal_schema(as_string: bool) -> Schema {
    if as_string {
        string_schema(None, Some(DECIMAL_PATTERN))
    } else {
        typed(InstanceType::Number).into()
    }
}

#[cfg(feature = "rust_decimal")]
inline_impl! {
    (JsonSchema for ::rust_decimal::Decimal) => "Decimal", "rust_decimal::Decimal",
        |_| decimal_schema(serializes_as_string(&::rust_decimal::Decimal::ONE));
}

#[cfg(feature = "bigdecimal")]
inline_impl! {
    (JsonSchema for ::bigdecimal::BigDecimal) => "BigDecimal", "bigdecimal::BigDecimal",
        |_| decimal_schema(serializes_as_string(&::bigdecimal::BigDecimal::from(1)));
}
