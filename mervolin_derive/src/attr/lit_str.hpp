// String literals as attribute values, for every reader alike: the literal of
// a value, its contents, and the type or path written inside it, every token
// of which carries the literal's span so that rustc points into the literal.
#pragma once

#include <optional>
#include <string>

#include "syntax/ast.hpp"

namespace mv::attr {

struct LitStr {
    std::string value;  // the contents, escapes resolved
    std::string suffix;
    Span span = call_site;
};

// The value when it is a string literal (not negated, not a byte string).
std::optional<LitStr> lit_str_of(const syn::Expr& value);
// A string literal's contents; empty for any other literal.
std::string lit_str_value(const syn::Lit& lit);

// A path in an expression (`a::f::<T>`) or in a type (`a::T<U>`).
enum class PathKind { Expr, Type };

// The literal's contents as tokens.
Result<TokenStream> lit_tokens(const LitStr& lit);
Result<syn::Path> parse_lit_path(const LitStr& lit, PathKind kind);
Result<syn::Type> parse_lit_type(const LitStr& lit);

}  // namespace mv::attr
