// String literals as attribute values, for every reader alike: the literal of
// a value, its contents, and the type or path written inside it, every token
// of which carries the literal's span so that rustc points into the literal;
// and the same with the derive's own messages recorded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "attr/ctxt.hpp"
#include "syntax/ast.hpp"

namespace mv::attr {

struct LitStr {
    std::string value;  // the contents, escapes resolved
    std::string suffix;
    Span span = call_site;
};

// A string literal's contents as the arena keeps them, and the literal's
// span: plain data, for what the model holds.
struct KeptStr {
    std::string_view value;
    Span span = call_site;
};
inline KeptStr kept(Arena& arena, const LitStr& lit) { return KeptStr{arena.text(lit.value), lit.span}; }

// The value when it is a string literal (not negated, not a byte string).
std::optional<LitStr> lit_str_of(const syn::Expr& value);
// A string literal's contents; empty for any other literal.
std::string lit_str_value(const syn::Lit& lit);

// A path in an expression (`a::f::<T>`) or in a type (`a::T<U>`).
enum class PathKind { Expr, Type };

// The literal's contents as tokens, kept by `arena`.
Result<TokenRun> lit_tokens(Arena& arena, const LitStr& lit);
Result<syn::Path> parse_lit_path(Arena& arena, const LitStr& lit, PathKind kind);
Result<syn::Type> parse_lit_type(Arena& arena, const LitStr& lit);

// The value when it is a string literal; otherwise records "expected {attr}
// {key} attribute to be a string: `{key} = \"...\"`" at the value.
std::optional<LitStr> expr_as_lit_str(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                      const syn::Expr& value);
// A type or path written inside a string literal, every token spanned by the
// literal; records "failed to parse type/path: ..." when it does not parse.
std::optional<syn::Type> parse_lit_into_ty(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                           const syn::Expr& value);
std::optional<syn::Path> parse_lit_into_path(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                             const syn::Expr& value);

}  // namespace mv::attr
