#include "attr/lit_str.hpp"

#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"

namespace mv::attr {

std::optional<LitStr> lit_str_of(const syn::Expr& value) {
    if (value.kind != syn::Expr::Kind::Lit || !value.lit || value.lit->negative() ||
        value.lit->kind() != syn::Lit::Kind::Str)
        return std::nullopt;
    auto v = string_literal_value_with_suffix(value.lit->token.text);
    if (!v) return std::nullopt;
    return LitStr{std::move(v->value), std::string(v->suffix), value.lit->token.span};
}

std::string lit_str_value(const syn::Lit& lit) {
    auto v = string_literal_value_with_suffix(lit.token.text);
    return v ? std::move(v->value) : std::string();
}

Result<TokenStream> lit_tokens(const LitStr& lit) {
    auto tokens = lex(lit.value);
    if (!tokens) return Error(tokens.error().first_message(), lit.span);
    respan(*tokens, lit.span);
    return std::move(*tokens);
}

Result<syn::Path> parse_lit_path(const LitStr& lit, PathKind kind) {
    auto tokens = lit_tokens(lit);
    if (!tokens) return std::move(tokens).error();
    return kind == PathKind::Expr ? syn::parse_expr_path(*tokens) : syn::parse_path(*tokens);
}

Result<syn::Type> parse_lit_type(const LitStr& lit) {
    auto tokens = lit_tokens(lit);
    if (!tokens) return std::move(tokens).error();
    return syn::parse_type(*tokens);
}

}  // namespace mv::attr
