// Container dispatch, unit / newtype / tuple structs, and the schema types and
// expressions of single fields.
#include "schema_exprs/metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

TokenTree gen_ident() { return make_ident("__gen"); }

TokenTree bool_literal(bool value) { return make_ident(value ? "true" : "false"); }

TokenStream schema_of(SchemaOf how, TokenStream ty, Span span) {
    static const Template by_ref("#gen.subschema_for::<#ty>()");
    static const Template inline_schema("<#ty as mervolin::JsonSchema>::json_schema(#gen)");
    static const Template non_optional(
        "<#ty as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(#gen)");
    const Template& tmpl = how == SchemaOf::Reference ? by_ref : how == SchemaOf::Inline ? inline_schema : non_optional;
    return tmpl.expand_tokens({{"gen", gen_ident()}, {"ty", std::move(ty)}}, span);
}

// The impls name the user's types, fields and variants, deprecated ones too (as serde's do),
// and pass blocks as arguments. Lints of the user's own kind (clippy's, `unused_qualifications`)
// need no exemption: the template tokens are generated code wherever they are placed.
TokenStream lint_allows() {
    static const Template tmpl("#[allow(deprecated, unused_braces)]");
    return tmpl.expand_tokens({});
}

namespace container_detail {

// The span of a field as written: its first token after the attributes.
Span field_span(const model::Field& field) {
    const syn::Field& f = *field.syntax;
    TokenStream tokens = syn::tokens_of(f.vis);
    if (!tokens.empty()) return tokens.front().span;
    if (f.ident) return f.ident->span;
    return first_span(syn::tokens_of(f.ty));
}

// Whether serde may write a tuple's later elements in earlier positions: when
// writing, `skip_serializing_if` may leave out an element that is followed by
// one always written.
bool positions_shift(const std::vector<model::Field>& fields) {
    bool skippable_seen = false;
    for (const auto& f : fields) {
        if (f.side != model::Side::Serialize || f.skipped()) continue;
        if (f.may_be_missing(false))
            skippable_seen = true;
        else if (skippable_seen)
            return true;
    }
    return false;
}

}  // namespace container_detail

SchemaType type_for_field_schema(const model::Field& field) {
    if (field.attrs.with) return type_for_schema(*field.attrs.with);
    return SchemaType{syn::tokens_of(*field.ty), std::nullopt};
}

// A `schema_with` function becomes a unit struct whose impl calls it, so that
// every later step can treat the field as having an ordinary type.
SchemaType type_for_schema(const own_attrs::WithAttr& with) {
    if (with.kind == own_attrs::WithAttr::Kind::Type) return SchemaType{syn::tokens_of(with.type), std::nullopt};
    static const Template wrapper(R"(
        struct _MervolinSchemaWithFunction;
        #allows
        impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
            fn is_referenceable() -> ::std::primitive::bool {
                false
            }
            fn schema_name() -> ::std::string::String {
                #fun_name.to_string()
            }
            fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                ::std::borrow::Cow::Borrowed(::std::concat!(
                    "_MervolinSchemaWithFunction/",
                    ::std::module_path!(),
                    "/",
                    #fun_name
                ))
            }
            fn json_schema(#gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                #fun(#gen)
            }
        }
    )");
    TokenStream fun = syn::tokens_of(with.function);
    const syn::Ident* last = syn::last_segment_ident(with.function);
    TokenTree fun_name = make_string_literal(last ? std::string(last->unraw()) : std::string());
    Span span = first_span(fun);
    TokenStream def = wrapper.expand_tokens({{"fun_name", fun_name}, {"gen", gen_ident()}, {"fun", std::move(fun)}, {"allows", lint_allows()}},
                                            span);
    return SchemaType{{make_ident("_MervolinSchemaWithFunction")}, std::move(def)};
}

void prepend_type_def(std::optional<TokenStream> type_def, TokenStream& expr) {
    if (!type_def) return;
    TokenStream block = std::move(*type_def);
    extend(block, std::move(expr));
    expr = make_group(Delimiter::Brace, block);
}

TokenStream schema_object(TokenStream properties) {
    static const Template tmpl(R"(
        mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
            #properties
            ..::std::default::Default::default()
        })
    )");
    return tmpl.expand_tokens({{"properties", std::move(properties)}});
}

namespace container_detail {

TokenStream field_schema(const model::Field& field, SchemaOf how) {
    SchemaType st = type_for_field_schema(field);
    TokenStream expr = schema_of(how, std::move(st.ty), container_detail::field_span(field));
    prepend_type_def(std::move(st.type_def), expr);
    apply_validation(field.validation_attrs, expr);
    return expr;
}

}  // namespace container_detail

TokenStream expr_for_field(const model::Field& field, bool allow_ref) {
    SchemaOf how = field.validation_attrs.required() ? SchemaOf::NonOptional
                   : allow_ref                       ? SchemaOf::Reference
                                                     : SchemaOf::Inline;
    return container_detail::field_schema(field, how);
}

TokenStream expr_for_non_optional_field(const model::Field& field) {
    return container_detail::field_schema(field, SchemaOf::NonOptional);
}

TokenStream expr_for_unit_struct() {
    return schema_of(SchemaOf::Reference, make_group(Delimiter::Parenthesis, TokenRun()));
}

TokenStream expr_for_newtype_struct(const model::Field& field) { return expr_for_field(field, true); }

TokenStream expr_for_tuple_struct(const std::vector<model::Field>& fields, bool container_has_default) {
    static const Template tmpl(R"(
        mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()),
            array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                items: ::std::option::Option::Some(#items.into()),
                max_items: ::std::option::Option::Some(#len),
                min_items: ::std::option::Option::Some(#min_len),
                ..::std::default::Default::default()
            })),
            ..::std::default::Default::default()
        })
    )");
    // Serde reads the elements in order and fills in every one missing at
    // the end that has a default: the array may stop before the first. When
    // writing it leaves out those `skip_serializing_if` skips.
    std::vector<TokenStream> schemas;
    std::optional<std::size_t> first_default;
    for (const auto& f : fields) {
        if (f.skipped()) continue;
        if (!first_default && f.may_be_missing(container_has_default)) first_default = schemas.size();
        schemas.push_back(expr_for_field(f, true));
    }
    TokenTree len = make_int_literal(schemas.size(), "u32");
    TokenTree min_len = make_int_literal(first_default.value_or(schemas.size()), "u32");
    static const Template in_order("::std::vec![#(#field_schema),*]");
    static const Template any_position("mervolin::_private::any_of(::std::vec![#(#field_schema),*])");
    const bool shift = container_detail::positions_shift(fields);
    if (shift) {
        std::size_t always = 0;
        for (const auto& f : fields)
            if (!f.skipped() && !f.may_be_missing(false)) ++always;
        min_len = make_int_literal(always, "u32");
    }
    TokenStream items = (shift ? any_position : in_order).expand_tokens({{"field_schema", std::move(schemas)}});
    return tmpl.expand_tokens({{"items", std::move(items)}, {"len", len}, {"min_len", min_len}});
}

namespace container_detail {

// `tokens` with `Self` spelled as `self_type` (the impl's bounds, such as
// `Self: Default`, said where `Self` is not in scope). The nesting is the
// parsed generics', whose depth the parser bounds.
void append_self_named(TokenStream& out, TokenRun tokens, const TokenStream& self_type) {
    for (const TokenTree& t : tokens) {
        if (t.is_ident("Self")) {
            out.append(self_type);
        } else if (t.is_group()) {
            std::size_t group = out.open_group(t.delimiter, t.span);
            append_self_named(out, t.contents(), self_type);
            out.close_group(group);
        } else {
            out.push_back(t);
        }
    }
}

TokenStream with_self_named(const TokenStream& tokens, const TokenStream& self_type) {
    TokenStream out;
    append_self_named(out, tokens, self_type);
    return out;
}

}  // namespace container_detail

ImplGenerics impl_generics_of(const model::Container& cont) {
    TokenStream self_type{make_ident(cont.ident.text, cont.ident.span)};
    self_type.append(syn::ty_generics(cont.generics));
    TokenStream where_clause = container_detail::with_self_named(syn::where_clause_tokens(cont.generics), self_type);
    return {syn::impl_generics(cont.generics), std::move(where_clause), std::move(self_type)};
}

TokenStream expr_for_container(const model::Container& cont) {
    TokenStream expr = expr_for_container_body(cont);
    as_metadata(cont.attrs).apply_to_schema(expr);
    return expr;
}

TokenStream expr_for_container_body(const model::Container& cont) {
    const model::Data& data = cont.data;
    TokenStream expr;
    // Serde reads the `from` type and converts it (the serialize side holds
    // the `into` type there, which serde writes): the body plays no part.
    const auto& read_as = cont.converted_as();
    if (read_as) {
        TokenStream ty = syn::tokens_of(*read_as);
        Span span = first_span(ty);
        expr = schema_of(SchemaOf::Reference, std::move(ty), span);
    } else if (data.is_enum) {
        expr = expr_for_enum(data.variants, cont.serde_attrs);
    } else {
        switch (data.style) {
            case model::Style::Struct: {
                const ImplGenerics generics = impl_generics_of(cont);
                expr = expr_for_struct(data.fields, cont.serde_attrs.default_value,
                                       cont.serde_attrs.deny_unknown_fields, &generics);
                break;
            }
            case model::Style::Tuple:
                expr = expr_for_tuple_struct(data.fields, !cont.serde_attrs.default_value.is_none());
                break;
            case model::Style::Newtype: expr = expr_for_newtype_struct(data.fields.front()); break;
            case model::Style::Unit: expr = expr_for_unit_struct(); break;
        }
    }
    return expr;
}

}  // namespace mv::schema_exprs
