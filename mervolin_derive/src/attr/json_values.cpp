/*
 * Reads attribute values that may be either Rust expressions or JSON in Rust tokens, and keeps
 * their tokens with a flag telling which. One comma-separated loop serves both list forms; it is
 * given a function that reads a single item from the cursor. The `"key" = value` form reads its
 * key and `=` first, then hands over to the same value reader.
 */
#include "attr/json_values.hpp"

#include "syntax/cursor.hpp"
#include "syntax/parse.hpp"

namespace mv::attr {

namespace json_values_detail {

// Whether the token at the cursor is one JSON token standing alone (up to
// the next `,` or the end): `{...}`, `[...]` or `null`.
bool at_json_token(const syn::Cursor& c) {
    const TokenTree* t = c.peek();
    if (!t) return false;
    const bool json = t->is_group(Delimiter::Brace) || t->is_group(Delimiter::Bracket) || t->is_ident("null");
    // The token after decides: `[1, 2]` before a comma or the end is taken as JSON, but in `[1,
    // 2].len()` more tokens follow the group, so the whole is parsed as an expression.
    return json && (!c.peek(1) || c.is_punct(',', 1));
}

Result<JsonValue> parse_value_at(syn::Cursor& c) {
    if (at_json_token(c)) {
        const std::size_t from = c.pos();
        if (Status skipped = c.skip_opaque(); !skipped) return std::move(skipped).failure();
        return JsonValue{c.slice(from), true};
    }
    auto e = syn::parse_expr_at(c);
    if (!e) return std::move(e).failure();
    return json_value_of(*e);
}

// The items of `list`, each read by `item`, separated by commas.
template <typename T, typename Item>
Result<std::vector<T>> parse_separated(Arena& arena, const syn::MetaList& list, Item item) {
    int depth = 0;
    syn::Cursor c(arena, list.tokens, list.delim.span, &depth);
    std::vector<T> out;
    while (!c.eof()) {
        Result<T> value = item(c);
        if (!value) return std::move(value).failure();
        out.push_back(std::move(value).value());
        // The end is tested before the comma is demanded, and again at the top of the loop, so an
        // empty list and a trailing comma are both accepted.
        if (c.eof()) break;
        if (!c.is_punct(',')) return c.expected("`,`");
        c.skip();
    }
    return out;
}

}  // namespace json_values_detail

JsonValue json_value_of(const syn::Expr& value) {
    TokenRun t = value.tokens;
    const bool json = t.entries() == 1 && t.front().is_ident("null");
    return JsonValue{t, json};
}

Result<std::vector<JsonValue>> parse_json_values(Arena& arena, const syn::MetaList& list) {
    return json_values_detail::parse_separated<JsonValue>(arena, list, json_values_detail::parse_value_at);
}

Result<std::vector<Extension>> parse_extensions(Arena& arena, const syn::MetaList& list) {
    return json_values_detail::parse_separated<Extension>(arena, list, [](syn::Cursor& c) -> Result<Extension> {
        const TokenTree* t = c.peek();
        std::optional<LitStr> key;
        if (t && t->is_literal()) {
            // The token is wrapped as an expression so that `lit_str_of` decides what counts as a
            // string. A number or byte string leaves `key` empty and gets the same error as a
            // missing key.
            syn::Expr lit;
            lit.kind = syn::Expr::Kind::Lit;
            if (auto parsed = syn::parse_lit(c.arena(), TokenRun::of(*t))) lit.lit = parsed.value();
            key = lit_str_of(lit);
        }
        if (!key || !key->suffix.empty()) return c.expected("a key as a string: `\"key\" = value`");
        // The key token is consumed only now, so the error above is raised with the cursor still
        // on it.
        Extension ext{kept(c.arena(), *key), TokenRun::of(c.next()), {}};
        if (!c.is_op("=")) return c.expected("`=` after the key: `\"key\" = value`");
        c.skip();
        if (c.eof() || c.is_punct(',')) return c.expected("a value after `=`");
        auto value = json_values_detail::parse_value_at(c);
        if (!value) return std::move(value).failure();
        ext.value = std::move(value).value();
        return ext;
    });
}

}  // namespace mv::attr
