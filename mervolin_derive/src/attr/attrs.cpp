/*
 * Turns the attributes of one node into an `Attrs`. `Attrs::read` runs `populate` over the
 * `mervolin` items, then over the `serde` items, and adds what `deprecated`, `repr` and the doc
 * comment say. The order of these steps sets the precedence, because `populate` and the doc step
 * fill only what is still unset. Types and paths written inside string literals go through
 * `parse_lit_into`, which lexes the text and gives every token the span of the literal. Problems
 * are recorded in the shared `Ctxt` and reading goes on, so one run can report several.
 */
#include "attr/attrs.hpp"

#include "attr/doc.hpp"
#include "attr/mervolin_to_serde.hpp"
#include "attr/validation.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace mv::attr {

namespace attrs_detail {

// Meant for paths in messages: a path printed as `a :: b` becomes `a::b`. Spaces inside a literal
// would be lost too.
std::string without_spaces(const TokenStream& tokens) {
    std::string out;
    for (char c : to_source(tokens))
        if (c != ' ') out += c;
    return out;
}

void duplicate(serde_view::Ctxt& cx, const syn::Meta& meta, std::string_view key) {
    cx.error_spanned_by(syn::tokens_of(meta.path()), "duplicate mervolin attribute `" + std::string(key) + "`");
}

void conflict(serde_view::Ctxt& cx, const syn::Meta& meta, std::string_view key, std::string_view other) {
    cx.error_spanned_by(syn::tokens_of(meta.path()), "mervolin attribute cannot contain both `" + std::string(key) +
                                                         "` and `" + std::string(other) + "`");
}

// A suffix on the literal is dropped here without a message.
std::optional<std::string> lit_str_value(const syn::Lit& lit) {
    auto v = string_literal_value_with_suffix(lit.token.text);
    if (!v) return std::nullopt;
    return std::move(v->value);
}

// The keywords read above, all of the form `key = "..."`.
bool is_string_valued_keyword(std::string_view key, std::string_view attr_name) {
    for (std::string_view k : {"with", "schema_with", "title", "description", "example"})
        if (key == k) return true;
    // `crate` counts only under `mervolin`, like its branch in `populate`. A new string-valued key
    // belongs in both places, or its bare form misses the message that shows how to write it.
    return key == "crate" && attr_name == "mervolin";
}

bool is_ident_path(const syn::Attribute& attr, std::string_view name) {
    return syn::path_is_ident(attr.path(), name);
}

bool is_repr_integer(std::string_view name) {
    for (std::string_view k : REPR_INTEGERS)
        if (k == name) return true;
    return false;
}

// Items that do not parse (the compiler reports them) are skipped.
std::optional<ReprAttr> read_repr(const std::vector<syn::Attribute>& attrs) {
    std::optional<ReprAttr> out;
    for (const auto& attr : attrs) {
        if (!is_ident_path(attr, "repr")) continue;
        // The first `repr` fixes the tokens that are kept, even when it names no integer:
        // `#[repr(C)]` alone gives a `ReprAttr` with an empty `integer`, not an empty result. With
        // a second attribute that does name one, the tokens come from the first and the integer
        // from the second.
        if (!out) out = ReprAttr{std::nullopt, syn::tokens_of(attr)};
        const syn::MetaList* list = attr.meta->list();
        if (!list || out->integer) continue;
        auto items = syn::parse_meta_list(list->tokens);
        if (!items) continue;
        for (const syn::Meta& item : items->items) {
            if (!item.is_path()) continue;
            TokenStream path = syn::tokens_of(item.path());
            // Only a lone identifier listed in `REPR_INTEGERS` counts. The first match wins,
            // within this list and over later `repr` attributes.
            if (path.size() != 1 || !path[0].is_ident() || !is_repr_integer(path[0].text)) continue;
            if (auto ty = syn::parse_type(path)) {
                out->integer = std::move(ty).value();
                break;
            }
        }
    }
    return out;
}

}  // namespace attrs_detail

// The lexer sees only the text between the quotes, so the spans it gives do not fit the user's
// source. With the literal's span on every token, later errors about these tokens point at the
// attribute.
Result<TokenStream> spanned_tokens(const syn::Lit& lit) {
    Span span = lit.token.span;
    auto value = string_literal_value_with_suffix(lit.token.text);
    if (!value) return Error("expected a string literal", span);
    auto tokens = lex(value->value);
    if (!tokens) return Error(tokens.error().first_message(), span);
    TokenStream out = std::move(tokens).value();
    respan(out, span);
    return out;
}

std::optional<syn::Lit> expr_as_lit_str(serde_view::Ctxt& cx, std::string_view attr_name, std::string_view key,
                                        const syn::Expr& value) {
    // Negated literals and other kinds of literal are turned away just like expressions that are
    // no literal at all.
    if (value.kind == syn::Expr::Kind::Lit && value.lit && !value.lit->negative() &&
        value.lit->kind() == syn::Lit::Kind::Str)
        return *value.lit;
    cx.error_spanned_by(value.tokens, "expected " + std::string(attr_name) + " " + std::string(key) +
                                          " attribute to be a string: `" + std::string(key) + " = \"...\"`");
    return std::nullopt;
}

namespace attrs_detail {

// `what` is "type" or "path"; `parse` turns the literal's tokens into the node.
template <typename Node, typename Parse>
std::optional<Node> parse_lit_into(serde_view::Ctxt& cx, std::string_view attr_name, std::string_view key,
                                   const syn::Expr& value, const char* what, Parse parse) {
    auto lit = expr_as_lit_str(cx, attr_name, key, value);
    if (!lit) return std::nullopt;
    auto tokens = spanned_tokens(*lit);
    // A failure to lex and a failure to parse end in the same message: the detailed error is
    // dropped for one that shows the key and its text.
    if (tokens) {
        auto node = parse(tokens.value());
        if (node) return std::move(node).value();
    }
    std::string text = lit_str_value(*lit).value_or("");
    cx.error_spanned_by(value.tokens, std::string("failed to parse ") + what + ": `" + std::string(key) + " = " +
                                          debug_string(text) + "`");
    return std::nullopt;
}

}  // namespace attrs_detail

std::optional<syn::Type> parse_lit_into_ty(serde_view::Ctxt& cx, std::string_view attr_name, std::string_view key,
                                           const syn::Expr& value) {
    return attrs_detail::parse_lit_into<syn::Type>(cx, attr_name, key, value, "type",
                                                   [](const TokenStream& t) { return syn::parse_type(t); });
}

std::optional<syn::Path> parse_lit_into_path(serde_view::Ctxt& cx, std::string_view attr_name,
                                             std::string_view key, const syn::Expr& value) {
    return attrs_detail::parse_lit_into<syn::Path>(cx, attr_name, key, value, "path",
                                                   [](const TokenStream& t) { return syn::parse_path(t); });
}

// An item without a single-identifier name is never a known keyword.
bool is_known_serde_or_validation_keyword(const syn::Meta& meta) {
    auto name = get_meta_ident(meta);
    return name && (is_serde_keyword(*name) || is_validation_keyword(*name));
}

Attrs Attrs::read(const std::vector<syn::Attribute>& attrs, serde_view::Ctxt& cx) {
    // `mervolin` has to come first: with `mervolin(with = "A")` and `serde(with = "B")` the type
    // stays `A` and nothing is reported. In the other order serde's value would stay and the
    // `mervolin` one would be reported as a duplicate.
    Attrs result = Attrs{}.populate(attrs, "mervolin", false, cx).populate(attrs, "serde", true, cx);
    for (const auto& attr : attrs)
        if (attrs_detail::is_ident_path(attr, "deprecated")) result.deprecated = true;
    result.repr = attrs_detail::read_repr(attrs);
    auto doc = get_title_and_desc_from_doc(attrs);
    // Title and description fall back separately: `title = "T"` over a doc comment of `# Head` and
    // `Text` gives the title `T` and still takes `Text` as the description.
    if (!result.title) result.title = std::move(doc.title);
    if (!result.description) result.description = std::move(doc.description);
    return result;
}

Attrs Attrs::populate(const std::vector<syn::Attribute>& attrs, std::string_view attr_name, bool ignore_errors,
                      serde_view::Ctxt& cx) && {
    using namespace attrs_detail;
    // Strict reading reports repeated, conflicting and unknown items. A bad value of a known key
    // is recorded in both modes, since the parse helpers are not told the mode.
    const bool strict = !ignore_errors;
    for (const syn::Meta& meta : get_meta_items(attrs, attr_name, cx, ignore_errors)) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (nv && key) {
            const std::string& k = *key;
            const syn::Expr& value = nv->value;
            // Stays true for a known key whose value was rejected: that error is already recorded,
            // and going on to the checks below could add a second one.
            bool handled = true;
            if (k == "with") {
                if (auto ty = parse_lit_into_ty(cx, attr_name, k, value)) {
                    // `with` and `schema_with` share one slot, and the kind stored in it tells a
                    // repeat from a clash: `with = "A", schema_with = "f"` keeps the type `A` and
                    // reports a conflict at `schema_with`.
                    if (!with) {
                        with = WithAttr{WithAttr::Kind::Type, std::move(*ty), {}};
                    } else if (strict) {
                        if (with->kind == WithAttr::Kind::Type)
                            duplicate(cx, meta, "with");
                        else
                            conflict(cx, meta, "with", "schema_with");
                    }
                }
            } else if (k == "schema_with") {
                if (auto path = parse_lit_into_path(cx, attr_name, k, value)) {
                    if (!with) {
                        with = WithAttr{WithAttr::Kind::Function, {}, std::move(*path)};
                    } else if (strict) {
                        if (with->kind == WithAttr::Kind::Function)
                            duplicate(cx, meta, "schema_with");
                        else
                            conflict(cx, meta, "schema_with", "with");
                    }
                }
            } else if (k == "title" || k == "description") {
                std::optional<std::string>& field = k == "title" ? title : description;
                if (auto lit = expr_as_lit_str(cx, attr_name, k, value)) {
                    if (!field)
                        field = lit_str_value(*lit).value_or("");
                    else if (strict)
                        duplicate(cx, meta, k);
                }
            } else if (k == "example") {
                // Examples add up over both passes in reading order, so repeating the key is no
                // duplicate.
                if (auto path = parse_lit_into_path(cx, attr_name, k, value)) examples.push_back(std::move(*path));
            } else if (k == "crate" && attr_name == "mervolin") {
                if (auto path = parse_lit_into_path(cx, attr_name, k, value)) {
                    if (!crate_name)
                        crate_name = std::move(*path);
                    else if (strict)
                        duplicate(cx, meta, "crate");
                }
            } else if (k == "rename") {
                // Only the presence of a rename is noted; its value is not looked at. The list
                // form `rename(...)` is no name-value item and does not set the flag.
                has_rename = true;
            } else {
                handled = false;
            }
            if (handled) continue;
        }
        // In the lenient pass every item not handled above is passed over, as serde has many keys
        // that mean nothing here.
        if (ignore_errors) continue;
        // `inner(...)` is accepted without being read here; `inner` in another form goes on to the
        // checks below.
        if (const syn::MetaList* list = meta.list(); list && attr_name == "mervolin" && key && *key == "inner")
            continue;
        if (key && is_string_valued_keyword(*key, attr_name)) {
            // Known, but written bare or as a list: say how it is written.
            cx.error_spanned_by(syn::tokens_of(meta), "expected " + std::string(attr_name) + " " + *key +
                                                          " attribute to be a string: `" + *key + " = \"...\"`");
            continue;
        }
        // Keywords of serde and of validation may stand under `mervolin` in whatever form; they
        // are not stored by this function.
        if (is_known_serde_or_validation_keyword(meta)) continue;
        TokenStream path = syn::tokens_of(meta.path());
        cx.error_spanned_by(path, "unknown mervolin attribute `" + without_spaces(path) + "`");
    }
    return std::move(*this);
}

// `has_rename` has no say here: a node with nothing but a rename still counts as default.
bool Attrs::is_default() const {
    return !with && !title && !description && !repr && !crate_name && !deprecated && examples.empty();
}

}  // namespace mv::attr
