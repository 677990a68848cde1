// Building the model: each node's attributes are read once into items, the
// serde reader makes the nodes from them and runs serde's checks, then each
// node gets the derive's own attribute sets from the same items. Their messages
// come after every serde message, node by node (a variant's fields before the
// variant, the container last).
#include "model/container.hpp"
#include "serde_view/view.hpp"

namespace mv::model {

namespace from_ast_detail {

using serde_view::Ctxt;

void read_own_attrs(Ctxt& cx, std::vector<Field>& fields, const std::vector<attr::NodeItems>& items) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].attrs = attr::Attrs::read(cx, fields[i].syntax->attrs, items[i]);
        fields[i].validation_attrs = attr::ValidationAttrs::read(cx, items[i]);
    }
}

void read_own_attrs(Ctxt& cx, Container& cont, const attr::InputItems& items) {
    read_own_attrs(cx, cont.data.fields, items.fields);
    for (std::size_t i = 0; i < cont.data.variants.size(); ++i) {
        Variant& v = cont.data.variants[i];
        read_own_attrs(cx, v.fields, items.variants[i].fields);
        v.attrs = attr::Attrs::read(cx, v.syntax->attrs, items.variants[i].attrs);
    }
    cont.attrs = attr::Attrs::read(cx, cont.syntax->attrs, items.container);
}

}  // namespace from_ast_detail

Result<Container> Container::from_ast(const syn::DeriveInput& input) {
    // Each node's attributes are read once; their parse errors end the
    // derive before any reading.
    serde_view::Ctxt parsing;
    attr::InputItems items = attr::read_input_items(parsing, input);
    if (Status parsed = parsing.check(); !parsed) return std::move(parsed).error();
    serde_view::Ctxt cx;
    std::optional<Container> cont = serde_view::read_container(cx, input, items);
    if (cont) {
        from_ast_detail::read_own_attrs(cx, *cont, items);
        check_own_keywords(cx, *cont);
    }
    Status checked = cx.check();
    if (!checked) return std::move(checked).error();
    if (!cont) return Error("mervolin_derive: the input could not be modelled", call_site);
    return std::move(*cont);
}

}  // namespace mv::model
