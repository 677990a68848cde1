//! uuid and url: strings with their JSON Schema formats. The formats state what the crates
//! write; their readers take more than that: uuid also the forms without hyphens, braced and as
//! a URN, url also what the URL standard repairs (surrounding spaces, backslashes).

use super::string_schema;
#[allow(unused_imports)]
use crate::JsonSchema;

// Hyphenated lower-case hex (serde also reads the other textual forms and bytes).
#[cfg(feature = "uuid")]
inline_impl! {
    (JsonSchema for ::uuid::Uuid) => "Uuid", "uuid::Uuid", |_| string_schema(Some("uuid"), None);
}

// Always absolute, so always a `uri`.
#[cfg(feature = "url")]
inline_impl! {
    (JsonSchema for ::url::Url) => "Url", "url::Url", |_| string_schema(Some("uri"), None);
}
