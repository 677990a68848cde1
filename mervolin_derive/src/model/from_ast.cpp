// Building the model: the serde reader makes the nodes and runs serde's
// checks, then each node gets the derive's own attribute sets. Their messages
// come after every serde message, node by node (a variant's fields before the
// variant, the container last).
#include "model/container.hpp"
#include "serde_view/view.hpp"

namespace mv::model {

namespace from_ast_detail {

using serde_view::Ctxt;

void read_own_attrs(Ctxt& cx, std::vector<Field>& fields) {
    for (Field& f : fields) {
        f.attrs = attr::Attrs::read(f.syntax->attrs, cx);
        f.validation_attrs = attr::ValidationAttrs::read(f.syntax->attrs, cx);
    }
}

void read_own_attrs(Ctxt& cx, Container& cont) {
    read_own_attrs(cx, cont.data.fields);
    for (Variant& v : cont.data.variants) {
        read_own_attrs(cx, v.fields);
        v.attrs = attr::Attrs::read(v.syntax->attrs, cx);
    }
    cont.attrs = attr::Attrs::read(cont.syntax->attrs, cx);
}

}  // namespace from_ast_detail

Result<Container> Container::from_ast(const syn::DeriveInput& input) {
    serde_view::Ctxt cx;
    std::optional<Container> model = serde_view::read_container(cx, input);
    if (model) from_ast_detail::read_own_attrs(cx, *model);
    Status checked = cx.check();
    if (!checked) return std::move(checked).error();
    if (!model) return Error("mervolin_derive: the input could not be modelled", call_site);
    return std::move(*model);
}

}  // namespace mv::model
