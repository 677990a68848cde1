/*
 * Reads the forms that serde-style setting items take: flags, `key = "..."` values, paths and
 * `bound` predicates. Each reader records its own errors in the `Ctxt`. Readers that return a
 * bool, or set `*ok`, tell a malformed item, after which the attribute is not read further, from a
 * merely bad value, after which reading goes on.
 */
#include "attr/forms.hpp"

#include "syntax/parse.hpp"

namespace mv::attr {

SpanRange path_range(const syn::Path& p) {
    SpanRange r;
    if (p.segments.empty()) return r;
    r.start = p.leading_colon.empty() ? p.segments[0].ident.span : p.leading_colon.front().span;
    r.end = p.segments.back().ident.span;
    // Only a path that ends in arguments is turned into tokens, to find its closing one; for
    // others the last identifier is the end.
    if (p.segments.back().has_arguments()) r.end = last_span(syn::tokens_of(p));
    return r;
}

SpanRange item_range(const syn::Meta& m) {
    SpanRange r = path_range(m.path());
    if (const auto* l = m.list()) r.end = l->delim.span;
    // `key = "x"` ends at the literal; with no value tokens the range ends at the `=`.
    if (const auto* nv = m.name_value()) r.end = nv->value.tokens.empty() ? nv->eq.span : last_span(nv->value.tokens);
    return r;
}

std::optional<LitStr> get_lit_str(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                  const syn::Expr& value) {
    if (auto s = lit_str_of(value)) {
        // The suffix is reported but the literal is still returned, so the setting counts as given
        // and later checks see it.
        if (!s->suffix.empty()) cx.error_at(s->span, s->span, diag::format(diag::unexpected_suffix, {s->suffix}));
        return s;
    }
    error_at(cx, range_of(value.tokens), diag::format(diag::expected_string, {sym::SERDE, attr_name, key}));
    return std::nullopt;
}

std::optional<syn::Path> parse_lit_into_path(Ctxt& cx, const LitStr& s, PathKind kind) {
    if (auto path = parse_lit_path(cx.arena(), s, kind)) return std::move(*path);
    cx.error_at(s.span, s.span, diag::format(diag::failed_to_parse_path, {debug_string(s.value)}));
    return std::nullopt;
}

Predicates parse_lit_into_where(Ctxt& cx, std::string_view key, const syn::Expr& value) {
    auto s = get_lit_str(cx, sym::BOUND, key, value);
    if (!s) return {};
    auto tokens = lit_tokens(cx.arena(), *s);
    if (!tokens) {
        cx.error_at(s->span, s->span, tokens.error().first_message());
        return {};
    }
    auto preds = syn::parse_where_predicates(cx.arena(), *tokens);
    if (!preds) {
        // The predicates are parsed from inside the literal, so each message is recorded at the
        // literal's span.
        for (const auto& m : preds.error().messages()) cx.error_at(s->span, s->span, m.message);
        return {};
    }
    return std::move(*preds);
}

bool flag_form(Ctxt& cx, const syn::Meta& m) {
    if (m.is_path()) return true;
    // A meta that is no bare path is either a name-value or a list, so the error lands on the `=`
    // or on the opening of the list.
    Span at = m.name_value() ? m.name_value()->eq.span : m.list()->delim.span;
    cx.error_at(at, at, diag::format(diag::expected_token, {"`,`"}));
    return false;
}

bool read_flag(Ctxt& cx, const Item& it, Flag& flag) {
    // Set before the form is checked: a flag written as `key = 1` is on even though reading stops
    // there.
    flag.set(cx, it);
    return flag_form(cx, it.meta);
}

void expected_after(Ctxt& cx, const Item& it, std::string_view what) {
    cx.error_at(it.next, it.next, diag::format(it.last ? diag::expected_at_end : diag::expected_token, {what}));
}

const syn::MetaNameValue* value_form(Ctxt& cx, const Item& it) {
    if (const auto* nv = it.meta.name_value()) return nv;
    if (const auto* l = it.meta.list())
        cx.error_at(l->delim.span, l->delim.span, diag::format(diag::expected_token, {"`=`"}));
    else
        expected_after(cx, it, "`=`");
    return nullptr;
}

// `*ok` depends on the form alone. A value that is no string or no path gives `nullopt` with `*ok`
// true, so the items after it are still read.
std::optional<PathValue> path_value(Ctxt& cx, const Item& it, std::string_view kw, PathKind kind, bool* ok) {
    const auto* nv = value_form(cx, it);
    *ok = nv != nullptr;
    if (!nv) return std::nullopt;
    auto s = get_lit_str(cx, kw, kw, nv->value);
    if (!s) return std::nullopt;
    auto path = parse_lit_into_path(cx, *s, kind);
    if (!path) return std::nullopt;
    return PathValue{std::move(*s), std::move(*path)};
}

bool read_bound(Ctxt& cx, const Item& it, Setting<Predicates>& ser_bound, Setting<Predicates>& de_bound) {
    auto bounds = read_ser_de<Predicates>(cx, sym::BOUND, it, [&](std::string_view key, const syn::Expr& value) {
        // The optional is always filled, so a side with unusable predicates is set to an empty
        // list and does not look absent.
        return std::optional<Predicates>(parse_lit_into_where(cx, key, value));
    });
    if (!bounds) return false;
    // Repeats are caught at two levels: `at_most_one` finds them within one split item, `set`
    // across items. `bound = "T: X"` fills both sides.
    if (auto ser = at_most_one(cx, sym::BOUND, bounds->ser)) ser_bound.set(cx, it, std::move(ser->value));
    if (auto de = at_most_one(cx, sym::BOUND, bounds->de)) de_bound.set(cx, it, std::move(de->value));
    return true;
}

std::optional<Predicates> read_bound_items(Ctxt& cx, const std::vector<MetaItem>& items) {
    Setting<Predicates> ser{sym::BOUND}, de{sym::BOUND};
    // The result of `read_bound` is not used, so a malformed item does not stop the ones after it.
    // The deserialize side is read for its messages and then dropped; `bound(deserialize = "...")`
    // alone gives `nullopt`.
    for (const MetaItem& m : items)
        if (keyword_of(m.meta) == sym::BOUND) read_bound(cx, item_of(m), ser, de);
    return std::move(ser.value);
}

}  // namespace mv::attr
