/*
 * Rewrites a derive input in place so that serde settings given under `mervolin` and under `serde`
 * end up together in rebuilt `serde` attributes. For each node the `serde` attributes are taken
 * out, the items to forward are gathered with `mervolin` taking precedence, and the result is
 * printed, parsed again and appended. The container comes first, then the fields, or each variant
 * followed by its fields. One context gathers the errors of all nodes.
 */
#include "attr/mervolin_to_serde.hpp"

#include <algorithm>
#include <utility>

#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::attr {

namespace mervolin_to_serde_detail {

using serde_view::Ctxt;

bool ends_with_with(std::string_view name) {
    // The length test keeps the subtraction from wrapping around for short names; `with` itself,
    // at exactly four characters, matches.
    return name.size() >= 4 && name.substr(name.size() - 4) == "with";
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A flag item `name`, spanned like the item it stands for.
syn::Meta flag_item(const char* name, Span span) {
    syn::Path path;
    path.segments.push(syn::PathSegment{syn::Ident{name, span}, {}}, {});
    return syn::Meta{std::move(path)};
}

void process_attrs(Ctxt& cx, std::vector<syn::Attribute>& attrs) {
    std::vector<syn::Attribute> serde_attrs;
    {
        std::vector<syn::Attribute> others;
        others.reserve(attrs.size());
        for (auto& a : attrs) {
            if (syn::path_is_ident(a.path(), "serde"))
                serde_attrs.push_back(std::move(a));
            else
                others.push_back(std::move(a));
        }
        attrs = std::move(others);
    }

    // `with` and `serialize_with` under `mervolin` mean something else there
    // (a schema type) or nothing at all, so they are not forwarded.
    std::vector<syn::Meta> forwarded;
    std::vector<std::string> overridden;
    // Only the attributes left after the split are searched, and `mervolin` items go in first, so
    // `overridden` is complete before any serde item is looked at.
    for (auto& item : get_meta_items(attrs, "mervolin", cx, false)) {
        auto name = get_meta_ident(item);
        if (!name || !is_serde_keyword(*name) || ends_with_with(*name)) continue;
        overridden.push_back(*name);
        forwarded.push_back(std::move(item));
    }
    // This must come before the two flags below are computed, since they look for the names added
    // here.
    if (contains(overridden, "skip")) {
        overridden.emplace_back("skip_serializing");
        overridden.emplace_back("skip_deserializing");
    }
    const bool ser_overridden = contains(overridden, "skip_serializing");
    const bool de_overridden = contains(overridden, "skip_deserializing");

    for (auto& item : get_meta_items(serde_attrs, "serde", cx, false)) {
        auto name = get_meta_ident(item);
        if (!name || contains(overridden, *name) || !is_serde_keyword(*name) || *name == "bound") continue;
        // serde's `skip` is both skip flags; when `mervolin` gives one of
        // them, serde's keeps the other instead of the reader seeing the
        // overridden flag twice and calling it a duplicate.
        if (*name == "skip" && (ser_overridden || de_overridden)) {
            // With `mervolin(skip_serializing)` and `serde(skip)`, `skip` itself is not in
            // `overridden`, so it gets this far and is replaced by `skip_deserializing`. When
            // `mervolin` gives both flags, nothing is left to add.
            if (!(ser_overridden && de_overridden))
                forwarded.push_back(flag_item(ser_overridden ? "skip_deserializing" : "skip_serializing",
                                              item.path().segments[0].ident.span));
            continue;
        }
        forwarded.push_back(std::move(item));
    }

    // The node's `serde` attributes are already gone at this point, so one whose items were all
    // filtered out ends up with none.
    if (forwarded.empty()) return;

    std::vector<TokenStream> items;
    items.reserve(forwarded.size());
    for (const auto& m : forwarded) items.push_back(syn::tokens_of(m));
    // All forwarded items share one attribute: `rename = "a"` and `default` become `#[serde(rename
    // = "a", default)]`.
    static const Template rebuilt("#[serde(#(#item),*)]");
    auto tokens = rebuilt.expand({{"item", std::move(items)}});
    if (!tokens) {
        cx.error_spanned_by(to_tokens(attrs), tokens.error().first_message());
        return;
    }
    auto parsed = syn::parse_outer_attributes(*tokens);
    if (!parsed) {
        cx.error_spanned_by(to_tokens(attrs), parsed.error().first_message());
        return;
    }
    for (auto& a : *parsed) attrs.push_back(std::move(a));
}

void process_field_attrs(Ctxt& cx, std::span<syn::Field> fields) {
    for (auto& f : fields) process_attrs(cx, f.attrs);
}

void process_variant_attrs(Ctxt& cx, syn::Punctuated<syn::Variant>& variants) {
    for (auto& v : variants) {
        process_attrs(cx, v.attrs);
        process_field_attrs(cx, v.fields.list());
    }
}

}  // namespace mervolin_to_serde_detail

bool is_serde_keyword(std::string_view name) {
    return std::find(SERDE_KEYWORDS.begin(), SERDE_KEYWORDS.end(), name) != SERDE_KEYWORDS.end();
}

Status process_serde_attrs(syn::DeriveInput& input) {
    using namespace mervolin_to_serde_detail;
    Ctxt cx;
    process_attrs(cx, input.attrs);
    if (auto* s = syn::get_if<syn::DataStruct>(&input.data)) {
        process_field_attrs(cx, s->fields.list());
    } else if (auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
        process_variant_attrs(cx, e->variants);
    } else {
        process_field_attrs(cx, syn::get<syn::DataUnion>(input.data).fields.named.items);
    }
    // Errors are checked once, after the whole walk, so several can be reported together; the
    // input has been rewritten by then even when this fails.
    return cx.check();
}

std::vector<syn::Meta> get_meta_items(const std::vector<syn::Attribute>& attrs, std::string_view name,
                                      serde_view::Ctxt& cx, bool ignore_errors) {
    std::vector<syn::Meta> out;
    for (const auto& attr : attrs) {
        if (!syn::path_is_ident(attr.path(), name)) continue;
        auto items = attr.parse_args();
        // An attribute that fails to parse gives none of its items, while those of the other
        // attributes are still collected.
        if (!items) {
            if (!ignore_errors) cx.syn_error(std::move(items).error());
            continue;
        }
        if (out.empty()) {
            out = std::move(*items);
        } else {
            for (auto& m : *items) out.push_back(std::move(m));
        }
    }
    return out;
}

std::optional<std::string> get_meta_ident(const syn::Meta& meta) { return syn::path_single_ident(meta.path()); }

TokenStream to_tokens(const std::vector<syn::Attribute>& attrs) {
    TokenStream out;
    for (const auto& a : attrs) syn::to_tokens(a, out);
    return out;
}

}  // namespace mv::attr
