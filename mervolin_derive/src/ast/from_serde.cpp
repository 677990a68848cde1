#include "ast/container.hpp"

namespace mv::ast {

namespace from_serde_detail {

using serde_view::Ctxt;

// Conversion never fails today: every failure is a message in the context.
Field field_from_serde(Ctxt& cx, serde_view::Field f) {
    Field out;
    out.member = std::move(f.member);
    out.serde_attrs = std::move(f.attrs);
    out.ty = f.ty;
    out.syntax = f.original;
    out.attrs = attr::Attrs::read(cx, f.original->attrs, *f.items);
    out.validation_attrs = attr::ValidationAttrs::read(cx, *f.items);
    return out;
}

std::vector<Field> fields_from_serde(Ctxt& cx, std::vector<serde_view::Field> fields) {
    std::vector<Field> out;
    out.reserve(fields.size());
    for (auto& f : fields) out.push_back(field_from_serde(cx, std::move(f)));
    return out;
}

Variant variant_from_serde(Ctxt& cx, serde_view::Variant v) {
    Variant out;
    out.ident = std::move(v.ident);
    out.serde_attrs = std::move(v.attrs);
    out.style = v.style;
    out.fields = fields_from_serde(cx, std::move(v.fields));
    out.syntax = v.original;
    out.attrs = attr::Attrs::read(cx, v.original->attrs, *v.items);
    return out;
}

Data data_from_serde(Ctxt& cx, serde_view::Data d) {
    Data out;
    out.is_enum = d.is_enum;
    out.style = d.style;
    if (d.is_enum) {
        out.variants.reserve(d.variants.size());
        for (auto& v : d.variants) out.variants.push_back(variant_from_serde(cx, std::move(v)));
    } else {
        out.fields = fields_from_serde(cx, std::move(d.fields));
    }
    return out;
}

}  // namespace from_serde_detail

Result<Container> Container::from_ast(const syn::DeriveInput& input) {
    using namespace from_serde_detail;
    // Parse errors of the attributes end the derive before any reading.
    Ctxt parsing;
    attr::InputItems items = attr::read_input_items(parsing, input);
    if (Status parsed = parsing.check(); !parsed) return std::move(parsed).error();
    Ctxt cx;
    std::optional<serde_view::Container> view = serde_view::read_container(cx, input, items);
    std::optional<Container> model;
    if (view) {
        Container c;
        c.ident = std::move(view->ident);
        c.serde_attrs = std::move(view->attrs);
        c.data = data_from_serde(cx, std::move(view->data));
        c.generics = input.generics;
        c.input = &input;
        c.attrs = attr::Attrs::read(cx, input.attrs, *view->items);
        model = std::move(c);
    }
    Status checked = cx.check();
    if (!checked) return std::move(checked).error();
    if (!model) return Error("mervolin_derive: the input could not be modelled", call_site);
    return std::move(*model);
}

// The field serde reads a transparent struct as: the one that is not
// `PhantomData`, not skipped when deserializing and has no default (the serde
// view has checked there is exactly one). Taking field zero instead would
// describe `PhantomData` or a skipped field when those come first.
const Field* Container::transparent_field() const {
    if (!serde_attrs.transparent || data.is_enum || data.fields.empty()) return nullptr;
    for (const Field& f : data.fields) {
        bool phantom = syn::type_is_path_ending_with(*f.ty, "PhantomData");
        if (!phantom && !f.serde_attrs.skip_deserializing && f.serde_attrs.default_value.is_none()) return &f;
    }
    return &data.fields.front();
}

}  // namespace mv::ast
