//! semver: versions and requirements as the strings they parse from.

use super::string_schema;
use crate::JsonSchema;

/// `MAJOR.MINOR.PATCH[-PRE][+BUILD]` without leading zeros in the numbers, as semver reads it.
const VERSION_PATTERN: &str = r"^(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)(-(0|[1-9][0-9]*|[0-9]*[a-zA-Z-][0-9a-zA-Z-]*)(\.(0|[1-9][0-9]*|[0-9]*[a-zA-Z-][0-9a-zA-Z-]*))*)?(\+[0-9a-zA-Z-]+(\.[0-9a-zA-Z-]+)*)?$";

inline_impl! {
    (JsonSchema for ::semver::Version) => "Version", "semver::Version",
        |_| string_schema(None, Some(VERSION_PATTERN));
    (JsonSchema for ::semver::VersionReq) => "VersionReq", "semver::VersionReq",
        |_| string_schema(None, None);
    (JsonSchema for ::semver::Comparator) => "Comparator", "semver::Comparator",
        |_| string_schema(None, None);
}
