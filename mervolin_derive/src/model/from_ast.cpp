// Building the model, as serde's derive builds its own: each node's
// attributes are read once into items; serde's reader returns each node's
// settings, from which and the syntax the nodes are assembled; serde's checks
// run over the whole; then each node gets the derive's own attribute sets
// from the same items. Their messages come after every serde message, node by
// node (a variant's fields before the variant, the container last).
#include "model/container.hpp"
#include "serde_view/read.hpp"

namespace mv::model {

namespace from_ast_detail {

using attr::Ctxt;

Style style_of(const syn::Fields& fields) {
    if (fields.is_named()) return Style::Struct;
    if (fields.is_unnamed()) return fields.list().size() == 1 ? Style::Newtype : Style::Tuple;
    return Style::Unit;
}

std::vector<Field> assemble_fields(const syn::Fields& syntax, std::vector<serde_view::FieldAttrs> settings) {
    const auto& list = syntax.list();
    std::vector<Field> out(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        out[i].member.ident = list[i].ident;
        out[i].member.index = i;
        out[i].ty = &list[i].ty;
        out[i].syntax = &list[i];
        out[i].serde_attrs = std::move(settings[i]);
    }
    return out;
}

Container assemble(const syn::DeriveInput& input, serde_view::InputSettings settings) {
    Container cont;
    cont.ident = input.ident;
    cont.generics = input.generics;
    cont.syntax = &input;
    cont.serde_attrs = std::move(settings.container);
    if (const auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
        cont.data.is_enum = true;
        cont.data.variants.resize(e->variants.size());
        for (std::size_t i = 0; i < e->variants.size(); ++i) {
            const syn::Variant& sv = e->variants[i];
            Variant& v = cont.data.variants[i];
            v.ident = sv.ident;
            v.style = style_of(sv.fields);
            v.syntax = &sv;
            v.serde_attrs = std::move(settings.variants[i].attrs);
            v.fields = assemble_fields(sv.fields, std::move(settings.variants[i].fields));
        }
    } else {
        const auto& s = syn::get<syn::DataStruct>(input.data);
        cont.data.style = style_of(s.fields);
        cont.data.fields = assemble_fields(s.fields, std::move(settings.fields));
    }
    return cont;
}

void read_own_attrs(Ctxt& cx, std::vector<Field>& fields, const std::vector<attr::NodeItems>& items) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].attrs = own_attrs::Attrs::read(cx, fields[i].syntax->attrs, items[i]);
        fields[i].validation_attrs = own_attrs::ValidationAttrs::read(cx, items[i]);
    }
}

void read_own_attrs(Ctxt& cx, Container& cont, const attr::InputItems& items) {
    read_own_attrs(cx, cont.data.fields, items.fields);
    for (std::size_t i = 0; i < cont.data.variants.size(); ++i) {
        Variant& v = cont.data.variants[i];
        read_own_attrs(cx, v.fields, items.variants[i].fields);
        v.attrs = own_attrs::Attrs::read(cx, v.syntax->attrs, items.variants[i].attrs);
    }
    cont.attrs = own_attrs::Attrs::read(cx, cont.syntax->attrs, items.container);
}

}  // namespace from_ast_detail

std::optional<Container> read_serde_model(attr::Ctxt& cx, const syn::DeriveInput& input,
                                          const attr::InputItems& items) {
    std::optional<serde_view::InputSettings> settings = serde_view::read_settings(cx, input, items);
    if (!settings) return std::nullopt;
    Container cont = from_ast_detail::assemble(input, std::move(*settings));
    check_container(cx, cont);
    return cont;
}

Result<Container> Container::from_ast(Arena& arena, const syn::DeriveInput& input) {
    // Each node's attributes are read once; their parse errors end the
    // derive before any reading.
    attr::Ctxt parsing(arena);
    attr::InputItems items = attr::read_input_items(parsing, input);
    if (Status parsed = parsing.check(); !parsed) return std::move(parsed).failure();
    attr::Ctxt cx(arena);
    std::optional<Container> cont = read_serde_model(cx, input, items);
    if (cont) {
        from_ast_detail::read_own_attrs(cx, *cont, items);
        check_own_keywords(cx, *cont);
    }
    Status checked = cx.check();
    if (!checked) return std::move(checked).failure();
    if (!cont) return Error("mervolin_derive: the input could not be modelled", call_site);
    return std::move(*cont);
}

}  // namespace mv::model
