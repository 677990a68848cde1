// Named-field structs and struct variants: an object schema with one property
// per field, flattened fields merged in after the properties.
#include "schema_exprs/metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

namespace struct_detail {

// The default a property states, as an `Option<serde_json::Value>` (`None`
// where serde would skip writing it, or cannot write it); absent when serde
// never writes the field or it has no default. A type's own default goes
// through `_mervolin_default_to_value!`, which knows the JSON of the
// standard types' defaults without serializing them.
std::optional<TokenStream> field_default_expr(const model::Field& field, bool container_has_default) {
    const serde_view::FieldAttrs& a = field.serde_attrs;
    if (a.skip_serializing) return std::nullopt;
    if (a.default_value.is_none() && !container_has_default) return std::nullopt;

    static const Template from_container("__container_default.#member");
    static const Template type_default("<#ty as ::std::default::Default>::default()");
    static const Template call("#default_fn()");
    static const Template skip_if(R"({
        let __default = #value;
        if #skip_if(&__default) {
            ::std::option::Option::None
        } else {
            ::std::option::Option::Some(__default)
        }
    })");
    static const Template some("::std::option::Option::Some(#value)");
    static const Template to_value("#option.and_then(|__d| mervolin::_mervolin_maybe_to_value!(__d))");
    static const Template type_default_to_value("mervolin::_mervolin_default_to_value!(#value)");
    static const Template skip_if_to_value(R"({
        let __default = #value;
        if #skip_if(&__default) {
            ::std::option::Option::None
        } else {
            mervolin::_mervolin_default_to_value!(__default)
        }
    })");
    static const Template serialize_with(R"({
        struct _MervolinDefaultSerialize<__T>(__T);
        impl mervolin::_private::Serialize for _MervolinDefaultSerialize<#ty>
        {
            fn serialize<__S>(&self, __serializer: __S) -> ::std::result::Result<__S::Ok, __S::Error>
            where __S: mervolin::_private::Serializer,
            {
                #ser_with(&self.0, __serializer)
            }
        }
        #default.map(_MervolinDefaultSerialize)
    })");

    TokenStream ty = syn::tokens_of(*field.ty);
    TokenStream value;
    switch (a.default_value.kind) {
        case serde_view::Default::Kind::None:
            value = from_container.expand_tokens({{"member", make_ident(field.member.to_string(), field.member.ident ? field.member.ident->span : call_site)}});
            break;
        case serde_view::Default::Kind::Default: value = type_default.expand_tokens({{"ty", ty}}); break;
        case serde_view::Default::Kind::Path:
            value = call.expand_tokens({{"default_fn", syn::tokens_of(*a.default_value.path)}});
            break;
    }
    if (a.default_value.kind == serde_view::Default::Kind::Default && !a.serialize_with) {
        if (!a.skip_serializing_if) return type_default_to_value.expand_tokens({{"value", std::move(value)}});
        return skip_if_to_value.expand_tokens(
            {{"value", std::move(value)}, {"skip_if", syn::tokens_of(*a.skip_serializing_if)}});
    }
    TokenStream option = a.skip_serializing_if
                             ? skip_if.expand_tokens({{"value", std::move(value)}, {"skip_if", syn::tokens_of(*a.skip_serializing_if)}})
                             : some.expand_tokens({{"value", std::move(value)}});
    if (a.serialize_with)
        option = serialize_with.expand_tokens(
            {{"ty", std::move(ty)}, {"ser_with", syn::tokens_of(*a.serialize_with)}, {"default", std::move(option)}});
    return to_value.expand_tokens({{"option", std::move(option)}});
}

TokenStream set_container_default(const serde_view::Default& def) {
    static const Template own("let __container_default = <Self as ::std::default::Default>::default();");
    static const Template by_fn("let __container_default = #default_fn();");
    switch (def.kind) {
        case serde_view::Default::Kind::None: return {};
        case serde_view::Default::Kind::Default: return own.expand_tokens({});
        case serde_view::Default::Kind::Path: return by_fn.expand_tokens({{"default_fn", syn::tokens_of(*def.path)}});
    }
    return {};
}

// Every name serde reads the field under, the one it writes first. A field serde does not read
// has no alias: both names are unknown keys to it.
std::vector<std::string> read_names(const model::Field& field) {
    std::vector<std::string> names{field.name()};
    if (field.serde_attrs.skip_deserializing) return names;
    for (const auto& alias : field.aliases())
        if (alias != field.name()) names.push_back(alias);
    return names;
}

TokenStream property(const model::Field& field, bool container_has_default) {
    static const Template block(R"(
        {
            #type_def
            mervolin::_private::insert_object_property::<#ty>(__object_validation, #name, #has_default, #required, #schema);
        }
    )");
    // Serde reads an aliased field under any one of its names.
    static const Template aliased_block(R"(
        {
            #type_def
            __alias_rules.push(mervolin::_private::insert_aliased_object_property::<#ty>(__object_validation, &[#(#name),*], #has_default, #required, #schema));
        }
    )");

    std::optional<TokenStream> default_value = field_default_expr(field, container_has_default);
    // A field that is never serialized states no default value, but is still
    // optional when reading.
    const bool has_default = field.may_be_missing(container_has_default);
    const bool required = field.validation_attrs.required();
    // Serde writes a field it skips when `None` only as the value inside.
    const bool written_only_as_some = field.side == model::Side::Serialize && field.serde_attrs.skip_serializing_if &&
                                      syn::path_to_string(*field.serde_attrs.skip_serializing_if) == "Option::is_none";
    SchemaType st = type_for_field_schema(field);

    SchemaMetadata metadata = as_metadata(field.attrs);
    metadata.read_only = metadata.read_only || field.serde_attrs.skip_deserializing;
    metadata.write_only = metadata.write_only || field.serde_attrs.skip_serializing;
    metadata.default_value = std::move(default_value);

    Span ty_span = first_span(st.ty);
    TokenStream schema = schema_of(required || written_only_as_some ? SchemaOf::NonOptional : SchemaOf::Reference, st.ty,
                                   ty_span);
    metadata.apply_to_schema(schema);
    apply_validation(field.validation_attrs, schema);

    std::vector<std::string> names = read_names(field);
    if (names.size() == 1)
        return block.expand_tokens({{"type_def", st.type_def.value_or(TokenStream{})},
                                    {"ty", std::move(st.ty)},
                                    {"name", make_string_literal(field.name())},
                                    {"has_default", bool_literal(has_default)},
                                    {"required", bool_literal(required)},
                                    {"schema", std::move(schema)}});
    std::vector<TokenStream> name_list;
    for (const auto& n : names) name_list.push_back({make_string_literal(n)});
    return aliased_block.expand_tokens({{"type_def", st.type_def.value_or(TokenStream{})},
                                        {"ty", std::move(st.ty)},
                                        {"name", std::move(name_list)},
                                        {"has_default", bool_literal(has_default)},
                                        {"required", bool_literal(required)},
                                        {"schema", std::move(schema)}});
}

TokenStream flattened(const model::Field& field) {
    static const Template tmpl("mervolin::_private::json_schema_for_flatten::<#ty> #args");
    static const Template args("(#gen, #required)");
    SchemaType st = type_for_field_schema(field);
    Span ty_span = first_span(st.ty);
    TokenStream expr = tmpl.expand_tokens(
        {{"ty", std::move(st.ty)},
         {"args", args.expand_tokens({{"gen", gen_ident()},
                                      {"required", bool_literal(field.validation_attrs.required())}})}},
        ty_span);
    prepend_type_def(std::move(st.type_def), expr);
    return expr;
}

}  // namespace struct_detail

TokenStream expr_for_struct(const std::vector<model::Field>& fields, const serde_view::Default& container_default,
                            bool deny_unknown_fields) {
    using namespace struct_detail;
    static const Template tmpl(R"(
        {
            #set_container_default
            let mut __schema_object = mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()),
                ..::std::default::Default::default()
            };
            let __object_validation = __schema_object.object();
            #set_additional_properties
            #declare_alias_rules
            #(#property)*
            #add_alias_rules
            mervolin::schema::Schema::Object(__schema_object)
            #(.flatten(#flattened))*
        }
    )");
    static const Template deny("__object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));");

    static const Template declare_alias_rules("let mut __alias_rules = ::std::vec::Vec::new();");
    static const Template add_alias_rules("mervolin::_private::add_alias_rules(&mut __schema_object, __alias_rules);");
    const bool has_default = !container_default.is_none();
    std::vector<TokenStream> properties, flattens;
    bool any_aliased = false;
    for (const auto& f : fields) {
        if (f.left_out_of_object()) continue;
        if (f.serde_attrs.flatten) {
            flattens.push_back(flattened(f));
        } else {
            properties.push_back(property(f, has_default));
            any_aliased |= read_names(f).size() > 1;
        }
    }
    // With flattened fields, the keys serde does not take are known only
    // once the flattened schemas are merged in.
    static const Template deny_after_flatten("mervolin::_private::deny_unknown_fields_with_flatten(#schema)");
    const bool deny_after = deny_unknown_fields && !flattens.empty();
    const bool deny_here = deny_unknown_fields && flattens.empty();
    TokenStream expr = tmpl.expand_tokens({{"set_container_default", set_container_default(container_default)},
                                           {"set_additional_properties", deny_here ? deny.expand_tokens({}) : TokenStream{}},
                                           {"declare_alias_rules", any_aliased ? declare_alias_rules.expand_tokens({}) : TokenStream{}},
                                           {"add_alias_rules", any_aliased ? add_alias_rules.expand_tokens({}) : TokenStream{}},
                                           {"property", std::move(properties)},
                                           {"flattened", std::move(flattens)}});
    return deny_after ? deny_after_flatten.expand_tokens({{"schema", std::move(expr)}}) : expr;
}

}  // namespace mv::schema_exprs
