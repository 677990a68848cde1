// Every keyword the attribute readers know, written once: the attribute
// names, serde's keywords this derive takes (from `serde(...)`, or from
// `mervolin(...)` where they override serde's), the derive's own keywords and
// the validation keywords. The readers compare against these names only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/ast.hpp"

namespace mv::attr::sym {

// Attribute names.
inline constexpr std::string_view MERVOLIN = "mervolin";
inline constexpr std::string_view SERDE = "serde";
inline constexpr std::string_view VALIDATE = "validate";
inline constexpr std::string_view DEPRECATED = "deprecated";
inline constexpr std::string_view REPR = "repr";

// serde's keywords.
inline constexpr std::string_view ALIAS = "alias";
inline constexpr std::string_view BOUND = "bound";
inline constexpr std::string_view CONTENT = "content";
inline constexpr std::string_view DEFAULT = "default";
inline constexpr std::string_view DENY_UNKNOWN_FIELDS = "deny_unknown_fields";
inline constexpr std::string_view DESERIALIZE = "deserialize";
inline constexpr std::string_view FLATTEN = "flatten";
inline constexpr std::string_view FROM = "from";
inline constexpr std::string_view INTO = "into";
inline constexpr std::string_view OTHER = "other";
inline constexpr std::string_view REMOTE = "remote";
inline constexpr std::string_view RENAME = "rename";
inline constexpr std::string_view RENAME_ALL = "rename_all";
inline constexpr std::string_view RENAME_ALL_FIELDS = "rename_all_fields";
inline constexpr std::string_view SERIALIZE = "serialize";
inline constexpr std::string_view SERIALIZE_WITH = "serialize_with";
inline constexpr std::string_view DESERIALIZE_WITH = "deserialize_with";
inline constexpr std::string_view SKIP = "skip";
inline constexpr std::string_view SKIP_DESERIALIZING = "skip_deserializing";
inline constexpr std::string_view SKIP_SERIALIZING = "skip_serializing";
inline constexpr std::string_view SKIP_SERIALIZING_IF = "skip_serializing_if";
inline constexpr std::string_view TAG = "tag";
inline constexpr std::string_view TRANSPARENT = "transparent";
inline constexpr std::string_view TRY_FROM = "try_from";
inline constexpr std::string_view UNTAGGED = "untagged";
inline constexpr std::string_view WITH = "with";

// The derive's own keywords.
inline constexpr std::string_view CRATE = "crate";
inline constexpr std::string_view DESCRIPTION = "description";
inline constexpr std::string_view EXAMPLE = "example";
inline constexpr std::string_view EXAMPLES = "examples";
inline constexpr std::string_view EXTEND = "extend";
inline constexpr std::string_view FORMAT = "format";
inline constexpr std::string_view INLINE = "inline";
inline constexpr std::string_view INNER = "inner";
inline constexpr std::string_view READ_ONLY = "read_only";
inline constexpr std::string_view SCHEMA_WITH = "schema_with";
inline constexpr std::string_view TITLE = "title";
inline constexpr std::string_view WRITE_ONLY = "write_only";

// Validation keywords and the keys of their lists.
inline constexpr std::string_view CONTAINS = "contains";
inline constexpr std::string_view EMAIL = "email";
inline constexpr std::string_view EQUAL = "equal";
inline constexpr std::string_view EXCLUSIVE_MAX = "exclusive_max";
inline constexpr std::string_view EXCLUSIVE_MIN = "exclusive_min";
inline constexpr std::string_view LENGTH = "length";
inline constexpr std::string_view MAX = "max";
inline constexpr std::string_view MAX_PROPERTIES = "max_properties";
inline constexpr std::string_view MIN = "min";
inline constexpr std::string_view MIN_PROPERTIES = "min_properties";
inline constexpr std::string_view MULTIPLE_OF = "multiple_of";
inline constexpr std::string_view PATH = "path";
inline constexpr std::string_view PATTERN = "pattern";
inline constexpr std::string_view PHONE = "phone";
inline constexpr std::string_view RANGE = "range";
inline constexpr std::string_view REGEX = "regex";
inline constexpr std::string_view REQUIRED = "required";
inline constexpr std::string_view REQUIRED_NESTED = "required_nested";
inline constexpr std::string_view URL = "url";

// The serde keywords this derive reads; serde's other items (`borrow`,
// `crate`, `deserialize_with`, ...) change nothing it describes.
inline constexpr std::array<std::string_view, 23> SERDE_KEYWORDS = {
    RENAME,  RENAME_ALL, DENY_UNKNOWN_FIELDS, TAG,      CONTENT,        UNTAGGED, DEFAULT, SKIP,
    SKIP_SERIALIZING, SKIP_SERIALIZING_IF, SKIP_DESERIALIZING, FLATTEN, REMOTE, TRANSPARENT, BOUND,
    SERIALIZE_WITH, WITH, ALIAS, RENAME_ALL_FIELDS, OTHER, FROM, TRY_FROM, INTO,
};

inline constexpr std::array<std::string_view, 11> VALIDATION_KEYWORDS = {
    RANGE, REGEX, CONTAINS, EMAIL, PHONE, URL, LENGTH, REQUIRED, MULTIPLE_OF, MIN_PROPERTIES, MAX_PROPERTIES,
};

// serde's keywords this derive does not read: known to serde, never a typo.
inline constexpr std::array<std::string_view, 7> SERDE_IGNORED_KEYWORDS = {
    "borrow", "crate", DESERIALIZE_WITH, "expecting", "field_identifier", "getter", "variant_identifier",
};

// The derive's own keywords under `mervolin` (besides serde's and the validation keywords).
inline constexpr std::array<std::string_view, 14> OWN_KEYWORDS = {
    WITH, SCHEMA_WITH, TITLE, DESCRIPTION, EXAMPLE, CRATE, BOUND, INNER,
    EXAMPLES, EXTEND, FORMAT, INLINE, READ_ONLY, WRITE_ONLY,
};

// Keywords of `validate(...)` that another derive reads and this one ignores.
inline constexpr std::array<std::string_view, 9> VALIDATE_IGNORED_KEYWORDS = {
    "custom", "nested", "schema", "does_not_contain", "must_match", "credit_card", "non_control_character",
    "ip", "skip_on_field_errors",
};

}  // namespace mv::attr::sym

namespace mv::attr {

bool is_serde_keyword(std::string_view name);
bool is_validation_keyword(std::string_view name);

// A meta item's keyword: its path when that is one plain identifier.
std::optional<std::string> keyword_of(const syn::Meta& meta);

}  // namespace mv::attr
