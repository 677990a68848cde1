// Values a schema states as they are written in an attribute: the examples of
// `example = <expr>` and `examples(...)`, and the keywords of
// `extend("key" = value, ...)`. A value is a Rust expression of a type that
// serializes, or JSON in Rust tokens: an object `{"k": v}`, an array `[...]`
// (whose items may be JSON of any kind) or `null`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "attr/lit_str.hpp"
#include "syntax/ast.hpp"

namespace mv::attr {

struct JsonValue {
    TokenRun tokens;
    bool json = false;  // JSON in Rust tokens, not a Rust expression
};

// One keyword of `extend(...)`.
struct Extension {
    KeptStr key;
    TokenRun key_tokens;  // the string literal, for messages
    JsonValue value;
};

// The value of `example = <expr>`.
JsonValue json_value_of(const syn::Expr& value);

// The comma-separated values inside `examples(...)`.
Result<std::vector<JsonValue>> parse_json_values(Arena& arena, const syn::MetaList& list);
// The comma-separated `"key" = value` items inside `extend(...)`.
Result<std::vector<Extension>> parse_extensions(Arena& arena, const syn::MetaList& list);

}  // namespace mv::attr
