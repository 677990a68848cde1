// Every node's attributes, read once: the items of its `mervolin(...)`,
// `serde(...)` and `validate(...)` attributes, spanned as written and each
// knowing what follows it. The serde view, the attribute set and the
// validation reader all take their keywords from here.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "attr/ctxt.hpp"
#include "attr/keywords.hpp"
#include "syntax/ast.hpp"

namespace mv::attr {

struct MetaItem {
    syn::Meta meta;
    Source source = Source::Mervolin;
    std::size_t attr_index = 0;  // its attribute's position among the node's attributes
    Span next = call_site;       // the `,` after it; for the last, the item's own end
    bool last = false;           // nothing follows it in its attribute
};

// One of a node's items, by the list it is in.
struct ItemRef {
    Source source = Source::Mervolin;
    std::size_t index = 0;
};

struct NodeItems {
    std::vector<MetaItem> mervolin, serde, validate;
    // serde's settings as this derive reads them, in reading order: the items
    // under `mervolin` whose keyword the table gives serde's reader there,
    // then serde's own such items, but for the keywords `mervolin` gives. A
    // setting given by both is the `mervolin` one.
    std::vector<ItemRef> serde_settings;

    const MetaItem& operator[](ItemRef r) const;
};

// What a reader returns for a whole derive input, in the shape of its body:
// one `Container` for the container, one `Variant` and its fields' for each
// variant of an enum, one `Field` for each field of a struct or union.
template <typename Variant, typename Field>
struct VariantShape {
    Variant attrs;
    std::vector<Field> fields;
};
template <typename Container, typename Variant, typename Field>
struct InputShape {
    Container container;
    std::vector<VariantShape<Variant, Field>> variants;  // enums
    std::vector<Field> fields;                           // structs and unions
};

using VariantItems = VariantShape<NodeItems, NodeItems>;
using InputItems = InputShape<NodeItems, NodeItems, NodeItems>;

// The comma-separated items of `tokens` (the inside of `name(...)`, closed
// at `eof_span`, which the last item gets as its `next`) up to the first that
// does not parse, and that error.
struct ParsedItems {
    std::vector<MetaItem> items;
    std::optional<Error> error;
};
ParsedItems parse_meta_items(Arena& arena, TokenRun tokens, Span eof_span, Source source, std::size_t attr_index);

// An attribute whose arguments do not parse gives the items before the
// error, and the error is recorded; but `validate(...)`, which belongs to
// another derive, then gives nothing and no error.
NodeItems read_node_items(Ctxt& cx, const Run<syn::Attribute>& attrs);

// Records every parse error met, in the order of the nodes.
InputItems read_input_items(Ctxt& cx, const syn::DeriveInput& input);

}  // namespace mv::attr
