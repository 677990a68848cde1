/*
 * Sorts a node's attribute items into three lists, one per attribute name, then derives from the
 * first two the ordered settings meant for serde's reader. For each name the attributes are
 * scanned in order and their parsed items appended; the settings come last, since they are indices
 * into the finished lists. A walk over the derive input repeats this for the container, variants
 * and fields. Errors collect in the shared context, so reading goes on past them.
 */
#include "attr/items.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "attr/keywords.hpp"
#include "syntax/cursor.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace mv::attr {

namespace items_detail {

struct Attribute {
    std::string_view name;
    Source source;
};
constexpr Attribute ATTRIBUTES[] = {
    {sym::MERVOLIN, Source::Mervolin},
    {sym::SERDE, Source::Serde},
    {sym::VALIDATE, Source::Validate},
};

std::vector<MetaItem>& list_of(NodeItems& node, Source source) {
    return source == Source::Mervolin ? node.mervolin : source == Source::Serde ? node.serde : node.validate;
}

// The items of every attribute `#[name(...)]` of `attrs`, in order.
void read_attributes(Ctxt& cx, const Run<syn::Attribute>& attrs, const Attribute& which,
                     std::vector<MetaItem>& out) {
    // The index also counts attributes of other names, because it is stored as the item's position
    // among all the node's attributes: in `#[doc = "x"] #[serde(default)]` the item `default` gets
    // 1.
    for (std::size_t a = 0; a < attrs.size(); ++a) {
        if (!syn::path_is_ident(attrs[a].path(), which.name)) continue;
        const syn::MetaList* list = attrs[a].meta->list();
        if (!list) {
            // `#[name]` or `#[name = ...]`: the error says how it is written.
            if (which.source != Source::Validate) cx.syn_error(attrs[a].parse_args(cx.arena()).error());
            continue;
        }
        ParsedItems parsed = parse_meta_items(cx.arena(), list->tokens, list->delim.span, which.source, a);
        if (parsed.error) {
            if (which.source == Source::Validate) continue;
            cx.syn_error(std::move(*parsed.error));
        }
        for (auto& item : parsed.items) {
            // What is missing after the last item is shown at the item: the
            // attribute's parentheses would cover the whole list.
            if (item.last) item.next = last_span(syn::tokens_of(item.meta));
            out.push_back(std::move(item));
        }
    }
}

bool contains(const List<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Who reads the item's keyword in the attribute it is written in.
Reader reader_of(const MetaItem& item) {
    std::string_view name = keyword_of(item.meta);
    return name.empty() ? Reader::None : attr::reader_of(name, item.source);
}

// The items the keyword table gives serde's reader.
std::vector<ItemRef> serde_settings(const NodeItems& node) {
    std::vector<ItemRef> out;
    List<std::string_view> overridden;
    for (std::size_t i = 0; i < node.mervolin.size(); ++i) {
        if (reader_of(node.mervolin[i]) != Reader::Serde) continue;
        // Names are added here after the reader check, so a name that `mervolin` gives to another
        // reader does not hide serde's own setting of that name.
        overridden.push_back(keyword_of(node.mervolin[i].meta));
        out.push_back({Source::Mervolin, i});
    }
    // `skip` under `mervolin` sets both skip flags: serde's give neither.
    if (contains(overridden, sym::SKIP)) {
        overridden.emplace_back(sym::SKIP_SERIALIZING);
        overridden.emplace_back(sym::SKIP_DESERIALIZING);
    }
    for (std::size_t i = 0; i < node.serde.size(); ++i) {
        // Serde's names are not added to `overridden`, so a keyword repeated within serde's
        // attributes stays in the list each time.
        if (reader_of(node.serde[i]) != Reader::Serde || contains(overridden, keyword_of(node.serde[i].meta)))
            continue;
        out.push_back({Source::Serde, i});
    }
    return out;
}

std::vector<NodeItems> read_fields(Ctxt& cx, std::span<const syn::Field> fields) {
    std::vector<NodeItems> out(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) out[i] = read_node_items(cx, fields[i].attrs);
    return out;
}

}  // namespace items_detail

ParsedItems parse_meta_items(Arena& arena, TokenRun tokens, Span eof_span, Source source, std::size_t attr_index) {
    ParsedItems out;
    int depth = 0;
    syn::Cursor c(arena, tokens, eof_span, &depth);
    auto item = [&](syn::Cursor& at) -> Status {
        auto m = syn::parse_meta_at(at);
        if (!m) return std::move(m).failure();
        // The cursor already stands past the item: in `a, b` the item `a` gets the comma's span
        // and is not last, while `b` gets `eof_span` and is. In `a, b,` the trailing comma becomes
        // the `next` of `b`, which then is not last either.
        out.items.push_back(MetaItem{std::move(*m), source, attr_index, at.span(), at.eof()});
        return success();
    };
    if (Status parsed = syn::parse_terminated(c, item, [](TokenRun) {}); !parsed)
        out.error = std::move(parsed).error();
    return out;
}

const MetaItem& NodeItems::operator[](ItemRef r) const {
    // The index is not checked, so the reference must have been made for this node's lists. Being
    // an index and not a pointer, it stays valid when the node is moved into a vector.
    const auto& list = r.source == Source::Mervolin ? mervolin : r.source == Source::Serde ? serde : validate;
    return list[r.index];
}

NodeItems read_node_items(Ctxt& cx, const Run<syn::Attribute>& attrs) {
    using namespace items_detail;
    NodeItems node;
    // The outer loop runs over names, so errors are recorded in table order, those of `mervolin`
    // before those of `serde`, whatever order the attributes are written in.
    for (const Attribute& which : ATTRIBUTES) read_attributes(cx, attrs, which, list_of(node, which.source));
    node.serde_settings = serde_settings(node);
    return node;
}

InputItems read_input_items(Ctxt& cx, const syn::DeriveInput& input) {
    using namespace items_detail;
    InputItems out;
    out.container = read_node_items(cx, input.attrs);
    if (const auto* s = syn::get_if<syn::DataStruct>(&input.data)) {
        out.fields = read_fields(cx, s->fields.list());
    } else if (const auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
        out.variants.reserve(e->variants.size());
        for (const syn::Variant& v : e->variants) {
            VariantItems items;
            items.attrs = read_node_items(cx, v.attrs);
            items.fields = read_fields(cx, v.fields.list());
            out.variants.push_back(std::move(items));
        }
    } else {
        out.fields = read_fields(cx, syn::get<syn::DataUnion>(input.data).fields.named.items);
    }
    return out;
}

}  // namespace mv::attr
