/*
 * Builds the attribute set of one node from several sources, where the order of reading decides
 * which source wins. `Attrs::read` first runs `OwnReader` over the `mervolin` items, then lets
 * serde's settings and at last the doc comments fill only what is still empty. The readers share
 * the set being filled and the error context, so a bad item is reported and reading goes on with
 * the next. Texts, types and lists that the set refers to are put into the context's arena, which
 * therefore has to outlive the set.
 */
#include "own_attrs/attrs.hpp"

#include "syntax/diagnostics.hpp"
#include "attr/doc.hpp"
#include "attr/forms.hpp"
#include "attr/keywords.hpp"
#include "attr/suggest.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace mv::own_attrs {

using attr::Ctxt;
using attr::ItemRef;
using attr::LitStr;
using attr::MetaItem;
using attr::NodeItems;
using attr::expr_as_lit_str;
using attr::json_value_of;
using attr::keyword_of;
using attr::lit_str_of;
using attr::parse_lit_into_path;
using attr::parse_lit_into_ty;
using attr::parse_lit_type;
namespace sym = attr::sym;

namespace attrs_detail {

// Printed tokens may stand apart, as in `a :: b`; the message should show `a::b`.
std::string without_spaces(TokenRun tokens) {
    std::string out;
    for (char c : to_source(tokens))
        if (c != ' ') out += c;
    return out;
}

// Marks the keyword's path and not the whole item. The callers leave the set as it was, so the
// first value given stands.
void duplicate(Ctxt& cx, const syn::Meta& meta, std::string_view key) {
    cx.error_spanned_by(syn::tokens_of(meta.path()), diag::format(diag::duplicate_mervolin_attribute, {key}));
}

// `key` is the keyword being read and `other` the one already taken.
void conflict(Ctxt& cx, const syn::Meta& meta, std::string_view key, std::string_view other) {
    cx.error_spanned_by(syn::tokens_of(meta.path()), diag::format(diag::mervolin_conflict, {key, other}));
}

// An exact comparison of the token's text, so `C`, `packed` and `transparent` are not integers.
bool is_repr_integer(std::string_view name) {
    for (std::string_view k : REPR_INTEGERS)
        if (k == name) return true;
    return false;
}

// Items that do not parse (the compiler reports them) are skipped.
std::optional<ReprAttr> read_repr(Ctxt& cx, const Run<syn::Attribute>& attrs) {
    std::optional<ReprAttr> out;
    for (const auto& attr : attrs) {
        if (!syn::path_is_ident(attr.path(), sym::REPR)) continue;
        // Set by the first `repr` even when it names no integer, so a result with an empty
        // `integer` means that the node has a `repr` without one. The tokens go into the arena
        // because the messages that use them come later.
        if (!out) out = ReprAttr{std::nullopt, cx.arena().keep(syn::tokens_of(attr))};
        const syn::MetaList* list = attr.meta->list();
        // A bare `repr` has no items, and once an integer is found the later attributes cannot
        // replace it.
        if (!list || out->integer) continue;
        auto items = syn::parse_meta_list(cx.arena(), list->tokens);
        if (!items) continue;
        for (const syn::Meta& item : items->items) {
            // `align(8)` is a list and not a path, so it cannot be the integer type.
            if (!item.is_path()) continue;
            TokenRun path = cx.arena().keep(syn::tokens_of(item.path()));
            // For `repr(C, u8)`, `C` is a single identifier but no integer and is passed over,
            // then `u8` passes the three tests. A path such as `a::b` has more than one token and
            // fails the first.
            if (path.entries() != 1 || !path.front().is_ident() || !is_repr_integer(path.front().text)) continue;
            if (auto ty = syn::parse_type(cx.arena(), path)) {
                out->integer = std::move(ty).value();
                break;
            }
        }
    }
    return out;
}

// Whether a `with` type is written like a module (`chrono::serde::ts_seconds`, as serde's
// `with` names one): its last segment lower snake case, no generic arguments, no primitive.
bool names_a_module(const syn::Type& ty) {
    const auto* p = syn::get_if<syn::TypePath>(&ty.v);
    // A path with a qualified self, as in `<T as Trait>::Out`, can only name a type.
    if (!p || p->qself || p->path.segments.empty()) return false;
    const syn::PathSegment& last = p->path.segments.back();
    // Generic arguments belong to a type, so `wrapper<u8>` is taken as one in spite of its lower
    // case.
    if (last.has_arguments()) return false;
    std::string_view name = last.ident.unraw();
    static constexpr std::string_view primitives[] = {"bool", "char", "str",   "f32", "f64", "u8",  "u16", "u32",
                                                      "u64",  "u128", "usize", "i8",  "i16", "i32", "i64", "i128",
                                                      "isize"};
    // The primitives are the lower-case names that are types, so they have to be ruled out before
    // the case of the letters decides.
    for (std::string_view prim : primitives)
        if (name == prim) return false;
    // At least one lower-case letter is needed: `ts_seconds` ends true, `Uuid` leaves the loop at
    // its `U`, and `_1` has no letter and ends false.
    bool lower = false;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') return false;
        lower |= c >= 'a' && c <= 'z';
    }
    return lower;
}

// Shared by the `mervolin` and the serde reading of `with`. It only reports: neither caller stores
// the type afterwards.
void module_as_with(Ctxt& cx, const syn::Expr& value) {
    cx.error_spanned_by(syn::tokens_of(value), diag::format(diag::with_names_module, {to_source(syn::tokens_of(value))}));
}

// The node's `mervolin(...)` items: every problem is reported here, but for
// the keywords the table gives serde's reader or the validation reader.
struct OwnReader {
    Ctxt& cx;
    // A reference to the caller's set, filled item by item; what one item stored is what the next
    // is tested against for duplicates.
    Attrs& a;

    // A path that gives no keyword has an empty key and is sent to `unknown` without asking the
    // table.
    void item(const syn::Meta& meta) {
        auto key = keyword_of(meta);
        switch (key.empty() ? attr::Reader::None : attr::reader_of(key, attr::Source::Mervolin)) {
            case attr::Reader::Own: return own_item(meta, key);
            case attr::Reader::None: return unknown(meta);
            default: return;  // serde's reader or the validation reader reads it, or none does
        }
    }

    // `given` records more than successful reads. A `key = value` keyword is added once it is
    // recognised, even if its value was then reported as wrong or as a duplicate, while flags and
    // lists are added only when they are taken. `is_plain_variant` relies on this set.
    void own_item(const syn::Meta& meta, std::string_view key) {
        // #[mervolin(bound = "T: Trait")]: read with the node's other `bound` items.
        if (key == sym::BOUND) return a.given.add(key);
        if (key == sym::READ_ONLY || key == sym::WRITE_ONLY || key == sym::INLINE) {
            if (flag(meta, key)) a.given.add(key);
            return;
        }
        if (key == sym::EXAMPLES || key == sym::EXTEND) {
            if (value_list(meta, key)) a.given.add(key);
            return;
        }
        // A true result means that the keyword was recognised and its errors are already reported,
        // so the message below must not follow it.
        if (const syn::MetaNameValue* nv = meta.name_value(); nv && value_item(meta, key, nv->value))
            return a.given.add(key);
        // Known, but written bare or as a list: say how it is written.
        cx.error_spanned_by(syn::tokens_of(meta), diag::format(diag::expected_string, {sym::MERVOLIN, key, key}));
    }

    void unknown(const syn::Meta& meta) {
        auto key = keyword_of(meta);
        TokenStream path = syn::tokens_of(meta.path());
        std::string message = diag::format(diag::unknown_mervolin_attribute, {without_spaces(path)});
        // Suggestions also come from the serde and validation keywords, since those may be written
        // inside `mervolin(...)` too. Without a keyword there is nothing to compare.
        if (!key.empty()) message += attr::did_you_mean(key, {sym::OWN_KEYWORDS, sym::SERDE_KEYWORDS, sym::VALIDATION_KEYWORDS});
        cx.error_spanned_by(path, std::move(message));
    }

    // Whether `key` is one of the `key = "..."` keywords read here.
    bool value_item(const syn::Meta& meta, std::string_view key, const syn::Expr& value) {
        const std::string_view attr = sym::MERVOLIN;
        if (key == sym::WITH) {
            // #[mervolin(with = "Type")]
            if (auto ty = parse_lit_into_ty(cx, attr, key, value)) {
                // The module is reported and `a.with` is left alone, so the type is never used as
                // a schema. The comma makes the result true, which keeps the caller from adding a
                // second error.
                if (names_a_module(*ty)) return module_as_with(cx, value), true;
                set_with(meta, WithAttr{WithAttr::Kind::Type, std::move(*ty), {}});
            }
        } else if (key == sym::SCHEMA_WITH) {
            // #[mervolin(schema_with = "path::to::function")]
            if (auto path = parse_lit_into_path(cx, attr, key, value))
                set_with(meta, WithAttr{WithAttr::Kind::Function, {}, std::move(*path)});
        } else if (key == sym::TITLE || key == sym::DESCRIPTION) {
            // #[mervolin(title = "...")], #[mervolin(description = "...")]
            std::optional<std::string_view>& field = key == sym::TITLE ? a.title : a.description;
            if (auto lit = expr_as_lit_str(cx, attr, key, value)) {
                // The test is on the optional and not on the text, so an empty title counts as
                // given and also holds back the doc comment's title.
                if (field)
                    duplicate(cx, meta, key);
                else
                    field = cx.arena().text(lit->value);
            }
        } else if (key == sym::EXAMPLE) {
            // #[mervolin(example = "path::to::function")] names a function;
            // any other value is the example itself: #[mervolin(example = 3)]
            if (!lit_str_of(value))
                a.examples.push_back(cx.arena(), ExampleAttr{std::nullopt, json_value_of(value)});
            else if (auto path = parse_lit_into_path(cx, attr, key, value))
                a.examples.push_back(cx.arena(), ExampleAttr{*path, {}});
        } else if (key == sym::FORMAT) {
            // #[mervolin(format = "uuid")]
            if (auto lit = expr_as_lit_str(cx, attr, key, value)) {
                // The kept string carries its span as well as its text, because the check against
                // the validation formats reports at that place.
                if (a.format)
                    duplicate(cx, meta, key);
                else
                    a.format = attr::kept(cx.arena(), *lit);
            }
        } else if (key == sym::CRATE) {
            // #[mervolin(crate = "path::to::mervolin")]
            if (auto path = parse_lit_into_path(cx, attr, key, value)) {
                if (a.crate_name)
                    duplicate(cx, meta, key);
                else
                    a.crate_name = std::move(*path);
            }
        } else {
            // Leaves the error to `own_item`, which reports the form.
            return false;
        }
        // Reached after a value error too: it has been reported, and the keyword itself was a
        // known one.
        return true;
    }

    // #[mervolin(read_only)], #[mervolin(write_only)], #[mervolin(inline)];
    // whether it is taken.
    bool flag(const syn::Meta& meta, std::string_view key) {
        // Presence is the whole meaning of a flag, so `read_only = true` and `read_only()` are
        // both refused.
        if (!meta.is_path()) {
            cx.error_spanned_by(syn::tokens_of(meta), diag::format(diag::flag_with_value, {key, key}));
            return false;
        }
        // Whatever is neither `read_only` nor `write_only` lands in `inline_schema`, so the caller
        // must pass one of the three flag keywords. A new flag needs its own branch here.
        auto& field = key == sym::READ_ONLY ? a.read_only : key == sym::WRITE_ONLY ? a.write_only : a.inline_schema;
        if (field) return duplicate(cx, meta, key), false;
        // The span is both the flag and the place for later errors about it; there is no separate
        // boolean.
        field = first_span(syn::tokens_of(meta.path()));
        return true;
    }

    // #[mervolin(examples(3, "text", {"k": [1, null]}))]
    // #[mervolin(extend("x-internal" = true, "$comment" = "..."))]
    // Whether the list is taken.
    bool value_list(const syn::Meta& meta, std::string_view key) {
        const syn::MetaList* list = meta.list();
        if (!list) {
            const bool examples = key == sym::EXAMPLES;
            cx.error_spanned_by(syn::tokens_of(meta),
                                diag::format(diag::expected_value_list,
                                             {key, examples ? "`examples(value, ...)`" : "`extend(\"key\" = value, ...)`"}));
            return false;
        }
        if (key == sym::EXAMPLES) {
            auto values = attr::parse_json_values(cx.arena(), *list);
            // The list is parsed in full before anything is stored, so one bad value drops the
            // whole list and not just itself.
            if (!values) return cx.syn_error(std::move(values).error()), false;
            // Examples add up over repeated `example` and `examples` items, in source order,
            // without a duplicate check.
            for (const auto& v : *values) a.examples.push_back(cx.arena(), ExampleAttr{std::nullopt, v});
            return true;
        }
        auto extensions = attr::parse_extensions(cx.arena(), *list);
        if (!extensions) return cx.syn_error(std::move(extensions).error()), false;
        for (auto& ext : *extensions) {
            bool seen = false;
            // Each accepted key is stored before the next is tested, so this finds a repeat within
            // one list as well as across two `extend` items. The first value stays and the
            // remaining keys are still read.
            for (const auto& e : a.extensions) seen = seen || e.key.value == ext.key.value;
            if (seen) {
                cx.error_spanned_by(ext.key_tokens, diag::format(diag::duplicate_extend_key, {ext.key.value}));
                continue;
            }
            a.extensions.push_back(cx.arena(), ext);
        }
        return true;
    }

    // `with` and `schema_with` share one slot, and the first of them stands. A second item of the
    // same kind is a duplicate; one of the other kind is a conflict, so `schema_with` followed by
    // `with` reports `with` against `schema_with`.
    void set_with(const syn::Meta& meta, WithAttr with) {
        if (!a.with) {
            a.with = cx.arena().make(with);
            return;
        }
        std::string_view key = with.kind == WithAttr::Kind::Type ? sym::WITH : sym::SCHEMA_WITH;
        if (a.with->kind == with.kind)
            duplicate(cx, meta, key);
        else
            conflict(cx, meta, key, key == sym::WITH ? sym::SCHEMA_WITH : sym::WITH);
    }
};

// serde's `with = "m"` as a schema type, read silently: the serde view
// reports what is wrong with it.
std::optional<WithAttr> with_type_of(Arena& arena, const syn::Expr& value) {
    // Gives nothing both for a value that is no string and for a string that does not parse as a
    // type.
    auto lit = lit_str_of(value);
    if (!lit) return std::nullopt;
    auto ty = parse_lit_type(arena, *lit);
    if (!ty) return std::nullopt;
    return WithAttr{WithAttr::Kind::Type, std::move(*ty), {}};
}

// What the attribute set takes from serde's settings, where `mervolin` leaves
// it unset: the schema type of serde's `with`, and whether the node is
// renamed. The derive's own keywords are never among serde's settings.
void read_serde_settings(Ctxt& cx, const NodeItems& items, Attrs& a) {
    for (ItemRef ref : items.serde_settings) {
        const syn::Meta& meta = items[ref].meta;
        auto key = keyword_of(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        // An item without a value, such as a bare `default`, has nothing this set takes.
        if (!nv || key.empty()) continue;
        // #[serde(with = "module")]: the module's type, unless `mervolin` names one.
        if (key == sym::WITH && !a.with) {
            // If the string is no type or names a module, `a.with` stays null.
            std::optional<WithAttr> with = with_type_of(cx.arena(), nv->value);
            if (with && names_a_module(with->type))
                module_as_with(cx, nv->value);
            else if (with)
                a.with = cx.arena().make(*with);
        }
        // #[serde(rename = "name")]: the first one given (`mervolin`'s come first)
        else if (key == sym::RENAME && !a.has_rename) {
            // Setting the flag closes this branch for later settings, so the span belongs to the
            // first `rename` with a value.
            a.has_rename = true;
            a.rename_span = first_span(syn::tokens_of(nv->value));
        }
    }
}

}  // namespace attrs_detail

Attrs Attrs::read(Ctxt& cx, const Run<syn::Attribute>& attrs, const NodeItems& items) {
    using namespace attrs_detail;
    Attrs result;
    OwnReader own{cx, result};
    // Has to run before the serde settings and the doc comments, which fill only the fields this
    // loop leaves empty.
    for (const MetaItem& item : items.mervolin) own.item(item.meta);
    result.bound = attr::read_bound_items(cx, items.mervolin);
    read_serde_settings(cx, items, result);
    // Presence is enough: the note or version inside `deprecated` is not read.
    for (const auto& attr : attrs)
        if (syn::path_is_ident(attr.path(), sym::DEPRECATED)) result.deprecated = true;
    if (std::optional<ReprAttr> repr = read_repr(cx, attrs)) result.repr = cx.arena().make(*repr);
    auto doc = attr::get_title_and_desc_from_doc(attrs);
    // The two flags have to be worked out before the doc texts are copied in. After that the title
    // would be set either way, and a title from the doc comment would no longer be told from a
    // written one.
    result.title_from_doc = !result.title && doc.title;
    result.description_from_doc = !result.description && doc.description;
    if (!result.title && doc.title) result.title = cx.arena().text(*doc.title);
    if (!result.description && doc.description) result.description = cx.arena().text(*doc.description);
    return result;
}

// Two kinds of test are needed. `given` knows the keywords written in `mervolin(...)`, while a
// serde `with`, the doc comments, `repr` and `deprecated` leave no trace there and are tested by
// their fields.
bool Attrs::is_plain_variant() const {
    // The keywords the table has this set read on variants shape a variant's schema.
    bool own_keyword = given.any([](const attr::Keyword& k) {
        // `nodes` is a bit mask of the node kinds a keyword may stand on; a keyword without the
        // variant bit does not count here.
        return k.in_mervolin == attr::Reader::Own && (k.nodes & attr::node_kinds::V);
    });
    return !own_keyword && !with && !title && !description && !repr && !deprecated;
}

}  // namespace mv::own_attrs
