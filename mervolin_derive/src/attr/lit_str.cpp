/*
 * Turns attribute values that must be string literals into their contents, and those contents into
 * tokens, paths or types. The lower functions return errors to the caller; the ones taking a
 * context record a message and return nothing instead. Both go through `lit_str_of` or a `LitStr`
 * made by it, and the parsing ones through `lit_tokens`, which gives the tokens the literal's
 * span.
 */
#include "attr/lit_str.hpp"

#include "syntax/diagnostics.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace mv::attr {

namespace lit_str_detail {

// `what` is "type" or "path"; `parse` turns the literal into the node.
template <typename Node, typename Parse>
std::optional<Node> parse_lit_into(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                   const syn::Expr& value, std::string_view what, Parse parse) {
    auto lit = expr_as_lit_str(cx, attr_name, key, value);
    // The missing literal has already been reported by `expr_as_lit_str`, so a second message is
    // not added here.
    if (!lit) return std::nullopt;
    if (auto node = parse(*lit)) return std::move(node).value();
    // The parser's own error is dropped in favour of one that names the key and shows the
    // literal's contents.
    cx.error_spanned_by(value.tokens,
                        diag::format(diag::failed_to_parse_in_lit, {what, key, debug_string(lit->value)}));
    return std::nullopt;
}

}  // namespace lit_str_detail

std::optional<LitStr> lit_str_of(const syn::Expr& value) {
    if (value.kind != syn::Expr::Kind::Lit || !value.lit || value.lit->negative() ||
        value.lit->kind() != syn::Lit::Kind::Str)
        return std::nullopt;
    auto v = string_literal_value_with_suffix(value.lit->token->text);
    if (!v) return std::nullopt;
    return LitStr{std::move(v->value), std::string(v->suffix), value.lit->token->span};
}

// The literal's kind is not checked here, and a failed decoding gives an empty string, so a caller
// cannot tell that case from the literal `""`.
std::string lit_str_value(const syn::Lit& lit) {
    auto v = string_literal_value_with_suffix(lit.token->text);
    return v ? std::move(v->value) : std::string();
}

Result<TokenRun> lit_tokens(Arena& arena, const LitStr& lit) {
    // The tokens view their text: a copy the arena keeps, as it keeps them.
    auto tokens = lex(arena.text(lit.value));
    if (!tokens) return Error(tokens.error().first_message(), lit.span);
    // The spans are replaced before the arena takes the tokens, so the run handed out already
    // points at the literal.
    respan(*tokens, lit.span);
    return arena.keep(std::move(*tokens));
}

Result<syn::Path> parse_lit_path(Arena& arena, const LitStr& lit, PathKind kind) {
    auto tokens = lit_tokens(arena, lit);
    if (!tokens) return std::move(tokens).failure();
    return kind == PathKind::Expr ? syn::parse_expr_path(arena, *tokens) : syn::parse_path(arena, *tokens);
}

Result<syn::Type> parse_lit_type(Arena& arena, const LitStr& lit) {
    auto tokens = lit_tokens(arena, lit);
    if (!tokens) return std::move(tokens).failure();
    return syn::parse_type(arena, *tokens);
}

std::optional<LitStr> expr_as_lit_str(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                      const syn::Expr& value) {
    if (auto lit = lit_str_of(value)) return lit;
    // The message uses the key twice: for `serde` and `rename` it reads "expected serde rename
    // attribute to be a string: `rename = \"...\"`".
    cx.error_spanned_by(value.tokens, diag::format(diag::expected_string, {attr_name, key, key}));
    return std::nullopt;
}

std::optional<syn::Type> parse_lit_into_ty(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                           const syn::Expr& value) {
    return lit_str_detail::parse_lit_into<syn::Type>(cx, attr_name, key, value, "type",
                                                   [&cx](const LitStr& lit) { return parse_lit_type(cx.arena(), lit); });
}

std::optional<syn::Path> parse_lit_into_path(Ctxt& cx, std::string_view attr_name,
                                             std::string_view key, const syn::Expr& value) {
    return lit_str_detail::parse_lit_into<syn::Path>(cx, attr_name, key, value, "path", [&cx](const LitStr& lit) {
        return parse_lit_path(cx.arena(), lit, PathKind::Type);
    });
}

}  // namespace mv::attr
