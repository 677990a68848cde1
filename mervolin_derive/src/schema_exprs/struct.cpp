// Named-field structs and struct variants: an object schema with one property
// per field, flattened fields merged in after the properties.
#include <algorithm>

#include "schema_exprs/metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

namespace struct_detail {

// The default a property states, as an `Option<serde_json::Value>` (`None`
// where serde would skip writing it, or cannot write it); absent when serde
// never writes the field or it has no default. A type's own default goes
// through `_mervolin_type_default_to_value!`, which knows the JSON of the
// standard types' defaults without making or serializing them (a default
// tested by `skip_serializing_if` is made, then given to
// `_mervolin_default_to_value!`).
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
    static const Template type_default_to_value("mervolin::_mervolin_type_default_to_value!(#ty)");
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
            value = from_container.expand_tokens({{"member", make_ident(store_text(field.member.to_string()), field.member.ident ? field.member.ident->span : call_site)}});
            break;
        case serde_view::Default::Kind::Default: value = type_default.expand_tokens({{"ty", ty}}); break;
        case serde_view::Default::Kind::Path:
            value = call.expand_tokens({{"default_fn", syn::tokens_of(*a.default_value.path)}});
            break;
    }
    if (a.default_value.kind == serde_view::Default::Kind::Default && !a.serialize_with) {
        if (!a.skip_serializing_if) return type_default_to_value.expand_tokens({{"ty", std::move(ty)}});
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

// `self_type` names the container where `Self` cannot (in a nested function).
TokenStream set_container_default(const serde_view::Default& def, const TokenStream* self_type = nullptr) {
    static const Template own("let __container_default = <Self as ::std::default::Default>::default();");
    static const Template named("let __container_default = <#self_type as ::std::default::Default>::default();");
    static const Template by_fn("let __container_default = #default_fn();");
    switch (def.kind) {
        case serde_view::Default::Kind::None: return {};
        case serde_view::Default::Kind::Default:
            return self_type ? named.expand_tokens({{"self_type", *self_type}}) : own.expand_tokens({});
        case serde_view::Default::Kind::Path: return by_fn.expand_tokens({{"default_fn", syn::tokens_of(*def.path)}});
    }
    return {};
}

// Every name serde reads the field under, the one it writes first. A field serde does not read
// has no alias: both names are unknown keys to it.
List<std::string_view> read_names(const model::Field& field) {
    List<std::string_view> names{field.name()};
    if (field.serde_attrs.skip_deserializing) return names;
    for (std::string_view alias : field.aliases())
        if (alias != field.name()) names.push_back(alias);
    return names;
}

// The names serde reads each field under. It matches a key against the
// fields in order, so a name an earlier field reads (its own or an alias) is
// never a later one's; a field left without a name is never read.
std::vector<List<std::string_view>> names_read_first(const std::vector<model::Field>& fields) {
    std::vector<List<std::string_view>> out;
    List<std::string_view> claimed;
    for (const auto& f : fields) {
        List<std::string_view> names = read_names(f);
        if (f.side == model::Side::Deserialize && !f.serde_attrs.flatten) {
            List<std::string_view> unclaimed;
            for (std::string_view n : names)
                if (std::find(claimed.begin(), claimed.end(), n) == claimed.end()) unclaimed.push_back(n);
            names = std::move(unclaimed);
            if (!f.serde_attrs.skip_deserializing)
                for (std::string_view n : names) claimed.push_back(n);
        }
        out.push_back(std::move(names));
    }
    return out;
}

// What a property statement is made of: the field's schema type (and the
// definition of a wrapper type it needs), the names serde reads it under (none
// for a field never read), its flags and schema; `plain` when the schema is
// the type's `subschema_for` as it is, which the runtime then asks for itself.
struct PropertyParts {
    TokenStream type_def, ty;
    List<std::string_view> names;  // views of the model's names
    TokenStream has_default, required, schema;
    bool plain = false;
};

PropertyParts property_parts(const model::Field& field, bool container_has_default, List<std::string_view> names) {
    std::optional<TokenStream> default_value = field_default_expr(field, container_has_default);
    // A field that is never serialized states no default value, but is still
    // optional when reading.
    const bool has_default = field.may_be_missing(container_has_default);
    const bool required = field.validation_attrs.required();
    // Serde reads a missing field as `None` through the type's own `Deserialize`
    // only: with a `deserialize_with` function it requires the key.
    const bool key_required =
        required || (field.side == model::Side::Deserialize && field.serde_attrs.deserialize_with.has_value());
    // Serde writes a field it skips when `None` only as the value inside.
    const bool written_only_as_some = field.side == model::Side::Serialize && field.serde_attrs.skip_serializing_if &&
                                      syn::path_to_string(*field.serde_attrs.skip_serializing_if) == "Option::is_none";
    SchemaType st = type_for_field_schema(field);

    SchemaMetadata metadata = as_metadata(field.attrs);
    metadata.read_only = metadata.read_only || field.serde_attrs.skip_deserializing;
    metadata.write_only = metadata.write_only || field.serde_attrs.skip_serializing;
    metadata.default_value = std::move(default_value);

    Span ty_span = first_span(st.ty);
    const SchemaOf how = required || written_only_as_some ? SchemaOf::NonOptional : SchemaOf::Reference;
    TokenStream schema = schema_of(how, st.ty, ty_span);
    const TokenStream bare = schema;
    metadata.apply_to_schema(schema);
    apply_validation(field.validation_attrs, schema);
    const bool plain = how == SchemaOf::Reference && same_tokens(schema, bare);
    return {st.type_def.value_or(TokenStream{}), std::move(st.ty), std::move(names), {bool_literal(has_default)},
            {bool_literal(key_required)}, std::move(schema), plain};
}

// The property's statement; `name` stands for its one name when given.
TokenStream render_property(PropertyParts p, std::optional<TokenStream> name = std::nullopt) {
    static const Template plain_block(
        "mervolin::_private::insert_object_property::<#ty>(#gen, __object_validation, #name, #has_default, #required);");
    static const Template block(
        "mervolin::_private::insert_object_property_schema::<#ty>(__object_validation, #name, #has_default, #required, #schema);");
    // Serde reads an aliased field under any one of its names.
    static const Template aliased_block(
        "__alias_rules.push(mervolin::_private::insert_aliased_object_property::<#ty>(__object_validation, &[#(#name),*], #has_default, #required, #schema));");
    static const Template unread_block(
        "__alias_rules.push(mervolin::_private::unread_field::<#ty>(#has_default, #required));");
    TokenStream statement;
    if (p.names.empty()) {
        statement = unread_block.expand_tokens(
            {{"ty", std::move(p.ty)}, {"has_default", std::move(p.has_default)}, {"required", std::move(p.required)}});
    } else if ((p.names.size() == 1 || name) && p.plain) {
        statement = plain_block.expand_tokens({{"ty", std::move(p.ty)},
                                               {"gen", gen_ident()},
                                               {"name", name ? std::move(*name) : TokenStream{make_string_literal(p.names[0])}},
                                               {"has_default", std::move(p.has_default)},
                                               {"required", std::move(p.required)}});
    } else if (p.names.size() == 1 || name) {
        statement = block.expand_tokens({{"ty", std::move(p.ty)},
                                         {"name", name ? std::move(*name) : TokenStream{make_string_literal(p.names[0])}},
                                         {"has_default", std::move(p.has_default)},
                                         {"required", std::move(p.required)},
                                         {"schema", std::move(p.schema)}});
    } else {
        std::vector<TokenStream> name_list;
        for (const auto& n : p.names) name_list.push_back({make_string_literal(n)});
        statement = aliased_block.expand_tokens({{"ty", std::move(p.ty)},
                                                 {"name", std::move(name_list)},
                                                 {"has_default", std::move(p.has_default)},
                                                 {"required", std::move(p.required)},
                                                 {"schema", std::move(p.schema)}});
    }
    // A wrapper type's definition is in scope for its own statement only.
    if (p.type_def.empty()) return statement;
    TokenStream block_tokens = std::move(p.type_def);
    extend(block_tokens, std::move(statement));
    return make_group(Delimiter::Brace, block_tokens);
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

// Above this many properties, they are built in nested functions of this
// many each: rustc's borrow check of one body grows faster than the body.
constexpr std::size_t PROPERTIES_PER_FUNCTION = 64;

// Whether the tokens name `Self`, which a nested function cannot.
bool mentions_self(const TokenStream& tokens) {
    for (const TokenTree* t = tokens.data(); t != tokens.data() + tokens.entries(); ++t)
        if (t->is_ident("Self")) return true;
    return false;
}

// The property blocks in nested functions of `PROPERTIES_PER_FUNCTION` each,
// with the container's default made again in each; nothing when they name
// `Self`, and then they stay in the body.
std::optional<std::vector<TokenStream>> in_functions(const std::vector<TokenStream>& properties,
                                                     const ImplGenerics& generics,
                                                     const serde_view::Default& container_default, bool any_aliased,
                                                     const TokenStream& prelude) {
    static const Template call(R"(
        {
            fn __mervolin_properties #params (
                _: ::std::marker::PhantomData<#self_type>,
                __object_validation: &mut mervolin::schema::ObjectValidation,
                __gen: &mut mervolin::generator::SchemaGenerator,
                #alias_param
            ) #where_clause {
                #set_container_default
                #prelude
                #(#property)*
            }
            __mervolin_properties(::std::marker::PhantomData::<Self>, __object_validation, __gen, #alias_arg);
        }
    )");
    static const Template alias_param("__alias_rules: &mut ::std::vec::Vec<mervolin::schema::Schema>,");
    static const Template alias_arg("&mut __alias_rules");
    const TokenStream set_default = set_container_default(container_default, &generics.self_type);
    if (mentions_self(generics.params) || mentions_self(generics.where_clause) || mentions_self(set_default))
        return std::nullopt;
    for (const TokenStream& p : properties)
        if (mentions_self(p)) return std::nullopt;
    std::vector<TokenStream> calls;
    for (std::size_t start = 0; start < properties.size(); start += PROPERTIES_PER_FUNCTION) {
        const std::size_t end = std::min(properties.size(), start + PROPERTIES_PER_FUNCTION);
        calls.push_back(call.expand_tokens(
            {{"params", generics.params},
             {"self_type", generics.self_type},
             {"where_clause", generics.where_clause},
             {"alias_param", any_aliased ? alias_param.expand_tokens({}) : TokenStream{}},
             {"alias_arg", any_aliased ? alias_arg.expand_tokens({}) : TokenStream{}},
             {"set_container_default", set_default},
             {"prelude", prelude},
             {"property", std::vector<TokenStream>(properties.begin() + static_cast<std::ptrdiff_t>(start),
                                                   properties.begin() + static_cast<std::ptrdiff_t>(end))}}));
    }
    return calls;
}

}  // namespace struct_detail

namespace struct_detail {

// A struct's pieces on one side: the property of each field (absent where
// the field is no property there), the flattened fields.
struct StructPieces {
    std::vector<std::optional<PropertyParts>> properties;
    std::vector<TokenStream> flattens;
    bool any_aliased = false;
};

StructPieces struct_pieces(const std::vector<model::Field>& fields, bool container_has_default) {
    StructPieces out;
    std::vector<List<std::string_view>> names = names_read_first(fields);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const model::Field& f = fields[i];
        if (f.left_out_of_object() || f.serde_attrs.flatten) {
            out.properties.emplace_back();
            if (!f.left_out_of_object()) out.flattens.push_back(flattened(f));
            continue;
        }
        // An aliased or unread field pushes a rule.
        out.any_aliased |= names[i].size() != 1;
        out.properties.push_back(property_parts(f, container_has_default, std::move(names[i])));
    }
    return out;
}

TokenStream assemble_struct(const serde_view::Default& container_default, bool deny_unknown_fields, bool any_aliased,
                            std::vector<TokenStream> properties, std::vector<TokenStream> flattens,
                            const ImplGenerics* generics, TokenStream prelude = {}) {
    static const Template tmpl(R"(
        {
            #set_container_default
            #prelude
            let mut __schema_object = mervolin::_private::new_object();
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
    // With flattened fields, the keys serde does not take are known only
    // once the flattened schemas are merged in.
    static const Template deny_after_flatten("mervolin::_private::deny_unknown_fields_with_flatten(#schema)");
    const bool deny_after = deny_unknown_fields && !flattens.empty();
    const bool deny_here = deny_unknown_fields && flattens.empty();
    std::optional<std::vector<TokenStream>> moved;
    if (generics && properties.size() > PROPERTIES_PER_FUNCTION)
        moved = in_functions(properties, *generics, container_default, any_aliased, prelude);
    // Flattened fields take no part of the container's default.
    TokenStream set_default = moved ? TokenStream{} : set_container_default(container_default);
    if (moved) {
        properties = std::move(*moved);
        prelude = {};
    }
    TokenStream expr = tmpl.expand_tokens({{"set_container_default", std::move(set_default)},
                                           {"prelude", std::move(prelude)},
                                           {"set_additional_properties", deny_here ? deny.expand_tokens({}) : TokenStream{}},
                                           {"declare_alias_rules", any_aliased ? declare_alias_rules.expand_tokens({}) : TokenStream{}},
                                           {"add_alias_rules", any_aliased ? add_alias_rules.expand_tokens({}) : TokenStream{}},
                                           {"property", std::move(properties)},
                                           {"flattened", std::move(flattens)}});
    return deny_after ? deny_after_flatten.expand_tokens({{"schema", std::move(expr)}}) : expr;
}

bool same_tokens(const std::vector<TokenStream>& a, const std::vector<TokenStream>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!mv::same_tokens(a[i], b[i])) return false;
    return true;
}

// `if __serialize { serialize } else { deserialize }`, or the one of them
// when the two are alike.
TokenStream choice(TokenStream serialize, TokenStream deserialize) {
    if (same_tokens(serialize, deserialize)) return deserialize;
    static const Template tmpl("if #flag { #serialize } else { #deserialize }");
    return tmpl.expand_tokens({{"flag", serialize_flag()}, {"serialize", std::move(serialize)}, {"deserialize", std::move(deserialize)}});
}

// A flag of the two sides: the literal both share, else the side's flag.
TokenStream bool_choice(const TokenStream& serialize, const TokenStream& deserialize) {
    if (same_tokens(serialize, deserialize)) return deserialize;
    static const Template on_serialize("#flag");
    static const Template on_deserialize("!#flag");
    return (serialize.front().is_ident("true") ? on_serialize : on_deserialize).expand_tokens({{"flag", serialize_flag()}});
}

// One field's statement for both sides: one statement whose arguments are
// chosen by side where they differ, or, where the statements differ in
// more than the arguments (aliases, the schema type), each side's own.
std::optional<TokenStream> property_by_contract(std::optional<PropertyParts> serialize,
                                                std::optional<PropertyParts> deserialize) {
    static const Template both("if #flag { #serialize } else { #deserialize }");
    static const Template only("if #negation #flag { #statement }");
    if (!serialize && !deserialize) return std::nullopt;
    if (!serialize || !deserialize) {
        TokenStream negation = serialize ? TokenStream{} : TokenStream{make_punct('!')};
        return only.expand_tokens({{"negation", std::move(negation)},
                                   {"flag", serialize_flag()},
                                   {"statement", render_property(serialize ? std::move(*serialize) : std::move(*deserialize))}});
    }
    PropertyParts& ser = *serialize;
    PropertyParts& de = *deserialize;
    const bool one_statement = ser.names.size() == 1 && de.names.size() == 1 && same_tokens(ser.type_def, de.type_def) &&
                               same_tokens(ser.ty, de.ty) && same_tokens(ser.required, de.required);
    if (!one_statement)
        return both.expand_tokens(
            {{"flag", serialize_flag()}, {"serialize", render_property(std::move(ser))}, {"deserialize", render_property(std::move(de))}});
    TokenStream name = choice({make_string_literal(ser.names[0])}, {make_string_literal(de.names[0])});
    de.has_default = bool_choice(ser.has_default, de.has_default);
    de.plain = de.plain && ser.plain && same_tokens(ser.schema, de.schema);
    de.schema = choice(std::move(ser.schema), std::move(de.schema));
    return render_property(std::move(de), std::move(name));
}

}  // namespace struct_detail

TokenStream expr_for_struct(const std::vector<model::Field>& fields, const serde_view::Default& container_default,
                            bool deny_unknown_fields, const ImplGenerics* generics) {
    using namespace struct_detail;
    StructPieces pieces = struct_pieces(fields, !container_default.is_none());
    std::vector<TokenStream> properties;
    for (auto& p : pieces.properties)
        if (p) properties.push_back(render_property(std::move(*p)));
    return assemble_struct(container_default, deny_unknown_fields, pieces.any_aliased, std::move(properties),
                           std::move(pieces.flattens), generics);
}

std::optional<TokenStream> expr_for_struct_by_contract(const std::vector<model::Field>& serialize,
                                                       const std::vector<model::Field>& deserialize,
                                                       const serde_view::Default& container_default,
                                                       bool deny_unknown_fields, const ImplGenerics& generics) {
    using namespace struct_detail;
    static const Template flag("let #flag = #gen.contract() == mervolin::generator::Contract::Serialize;");
    const bool has_default = !container_default.is_none();
    StructPieces ser = struct_pieces(serialize, has_default);
    StructPieces de = struct_pieces(deserialize, has_default);
    // The flattened fields are merged after every property: they must agree.
    if (ser.properties.size() != de.properties.size() || !same_tokens(ser.flattens, de.flattens)) return std::nullopt;
    std::vector<TokenStream> properties;
    for (std::size_t i = 0; i < de.properties.size(); ++i)
        if (auto p = property_by_contract(std::move(ser.properties[i]), std::move(de.properties[i])))
            properties.push_back(std::move(*p));
    // The serialize side reads no alias: its statements push no alias rule.
    return assemble_struct(container_default, deny_unknown_fields, ser.any_aliased || de.any_aliased,
                           std::move(properties), std::move(de.flattens), &generics,
                           flag.expand_tokens({{"flag", serialize_flag()}, {"gen", gen_ident()}}));
}

}  // namespace mv::schema_exprs
