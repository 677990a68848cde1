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

// Serde's own test: through invisible groups, a path whose last segment is
// `PhantomData`, qualified or not.
bool is_phantom_data(const syn::Type& ty) {
    const syn::Type* t = &ty;
    while (const auto* g = syn::get_if<syn::TypeGroup>(&t->v)) t = g->elem.get();
    const auto* p = syn::get_if<syn::TypePath>(&t->v);
    return p && !p->path.segments.empty() && p->path.segments.back().ident == "PhantomData";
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

bool Field::may_be_transparent() const {
    return !from_ast_detail::is_phantom_data(*ty) && !serde_attrs.skip_deserializing &&
           serde_attrs.default_value.is_none();
}

// The serde checks have made sure a transparent struct has exactly one such
// field. Taking field zero instead would describe `PhantomData` or a skipped
// field when those come first.
const Field* Container::transparent_field() const {
    if (!serde_attrs.transparent || data.is_enum) return nullptr;
    for (const Field& f : data.fields)
        if (f.may_be_transparent()) return &f;
    return nullptr;
}

}  // namespace mv::model
