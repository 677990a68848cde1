#include "derive.hpp"

#include <algorithm>

#include "syntax/diagnostics.hpp"
#include "attr/items.hpp"
#include "bound.hpp"
#include "model/container.hpp"
#include "own_attrs/attrs.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv {

namespace derive_detail {

// `use <path> as mervolin;`, spanned by the path, when `mervolin(crate = ...)` is given.
TokenStream crate_alias(const std::optional<syn::Path>& crate_name) {
    if (!crate_name) return {};
    static const Template alias("use #path as mervolin;");
    TokenStream path = syn::tokens_of(*crate_name);
    Span span = first_span(path);
    return alias.expand_tokens({{"path", std::move(path)}}, span);
}

TokenStream crate_alias(const model::Container& cont) { return crate_alias(cont.attrs.crate_name); }

std::string schema_base_name(const model::Container& cont) {
    if (!cont.attrs.has_rename && cont.serde_attrs.remote && !cont.serde_attrs.remote->segments.empty())
        return std::string(cont.serde_attrs.remote->segments.back().ident.unraw());
    return std::string(cont.name());
}

struct NameAndId {
    TokenStream schema_name;
    TokenStream schema_id;
};

// The identifiers as a list binding: one single-token element each.
std::vector<TokenStream> idents(const std::vector<syn::Ident>& list) {
    std::vector<TokenStream> out;
    out.reserve(list.size());
    for (const auto& i : list) out.push_back({make_ident(i.text, i.span)});
    return out;
}

// The bodies of `schema_name` and `schema_id`: a fixed name, or a name built
// from the schema names (and identifiers) of the type parameters and the
// values of the const parameters. The identifier is built from the Rust
// identifier of the type where the name has its serde name: two types of one
// module renamed alike, or two instantiations of a type whose rename names no
// parameter, must not share one definition.
NameAndId schema_name_and_id(const model::Container& cont) {
    const std::string base = schema_base_name(cont);
    const std::string id_base(cont.ident.unraw());
    std::vector<TokenStream> type_params = idents(syn::type_param_idents(cont.generics));
    std::vector<TokenStream> const_params = idents(syn::const_param_idents(cont.generics));
    const std::size_t param_count = type_params.size() + const_params.size();
    const bool renamed = cont.attrs.has_rename;

    if (param_count == 0) {
        static const Template name("#base.to_owned()");
        static const Template id(
            R"(::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", #base)))");
        return {name.expand_tokens({{"base", make_string_literal(base)}}),
                id.expand_tokens({{"base", make_string_literal(id_base)}})};
    }

    // A renamed type names every parameter in its identifier in full, so
    // that two instantiations never share one.
    std::vector<std::string> params;
    for (const auto& p : type_params) params.push_back(p[0].text);
    for (const auto& p : const_params) params.push_back(p[0].text);
    std::string id_fmt = id_base + "<";
    for (std::size_t i = 0; i < params.size(); ++i) id_fmt += (i ? ",{" : "{") + params[i] + "}";
    id_fmt += ">";
    static const Template named_id(
        R"(::std::borrow::Cow::Owned(::std::format!(::std::concat!(::std::module_path!(), "::", #fmt) #( , #type_params = <#type_params as mervolin::JsonSchema>::schema_id() )* #( , #const_params = #const_params )*)))");

    if (renamed && base.find('{') == std::string::npos) {
        static const Template name("#base.to_owned()");
        // Under an explicit bound the parameters may have no schema: the id is then the
        // type's own name, which tells the instantiations apart as well.
        static const Template own_id("::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>())");
        return {name.expand_tokens({{"base", make_string_literal(base)}}),
                cont.attrs.bound ? own_id.expand_tokens({})
                                 : named_id.expand_tokens({{"fmt", make_string_literal(id_fmt)}, {"type_params", type_params}, {"const_params", const_params}})};
    }
    if (renamed) {
        // Every parameter must be used by the format string, so those the
        // rename does not name are added with precision zero, which prints a
        // string as nothing. Const values are passed as strings for that
        // reason (precision does not shorten an integer).
        std::string fmt = base;
        for (const auto& p : params) fmt += "{" + p + ":.0}";
        static const Template name(
            "::std::format!(#fmt #( , #type_params = <#type_params as mervolin::JsonSchema>::schema_name() )* #( , #const_params = #const_params.to_string() )*)");
        return {name.expand_tokens({{"fmt", make_string_literal(fmt)}, {"type_params", type_params}, {"const_params", const_params}}),
                named_id.expand_tokens({{"fmt", make_string_literal(id_fmt)}, {"type_params", type_params}, {"const_params", const_params}})};
    }

    std::string params_fmt = "_for_{}";
    for (std::size_t i = 1; i < param_count; ++i) params_fmt += "_and_{}";
    static const Template name(
        "::std::format!(#fmt #( , <#type_params as mervolin::JsonSchema>::schema_name() )* #( , #const_params )*)");
    static const Template id(
        R"(::std::borrow::Cow::Owned(::std::format!(::std::concat!(::std::module_path!(), "::", #fmt) #( , <#type_params as mervolin::JsonSchema>::schema_id() )* #( , #const_params )*)))");
    return {name.expand_tokens({{"fmt", make_string_literal(base + params_fmt)}, {"type_params", type_params}, {"const_params", const_params}}),
            id.expand_tokens({{"fmt", make_string_literal(id_base + params_fmt)}, {"type_params", type_params}, {"const_params", const_params}})};
}

// The `{...}` of a generic type's rename name its type and const parameters, and its
// braces pair up (`{{` and `}}` stand for braces): the name is built with `format!`.
std::optional<Error> check_rename_parameters(const model::Container& cont) {
    const std::string base = schema_base_name(cont);
    std::vector<std::string> params;
    for (const auto& p : syn::type_param_idents(cont.generics)) params.push_back(p.to_string());
    for (const auto& p : syn::const_param_idents(cont.generics)) params.push_back(p.to_string());
    if (!cont.attrs.has_rename || params.empty() || base.find('{') == std::string::npos) return std::nullopt;
    auto error = [&](std::string message) { return Error(std::move(message), cont.attrs.rename_span); };
    for (std::size_t i = 0; i < base.size(); ++i) {
        const bool doubled = i + 1 < base.size() && base[i + 1] == base[i];
        if ((base[i] == '{' || base[i] == '}') && doubled) {
            ++i;
        } else if (base[i] == '}') {
            return error(diag::format(diag::rename_unmatched_brace, {"}", cont.ident.unraw()}));
        } else if (base[i] == '{') {
            std::size_t close = base.find('}', i);
            if (close == std::string::npos)
                return error(diag::format(diag::rename_unmatched_brace, {"{", cont.ident.unraw()}));
            std::string name = base.substr(i + 1, close - i - 1);
            if (std::find(params.begin(), params.end(), name) == params.end()) {
                std::string known;
                for (const auto& p : params) known += (known.empty() ? "`{" : ", `{") + p + "}`";
                return error(diag::format(diag::rename_unknown_parameter, {"{" + name + "}", cont.ident.unraw(), known}));
            }
            i = close;
        }
    }
    return std::nullopt;
}

// The impl of `mervolin::JsonSchema` for the type `ident` with `generics`,
// `methods` its body, in a `const _` block after `crate_alias` and `before`.
TokenStream impl_block(TokenStream crate_alias, const syn::Ident& ident, const syn::Generics& generics,
                       TokenStream before, TokenStream methods) {
    static const Template tmpl(R"(
        const _: () = {
            #crate_alias
            #before
            #[automatically_derived]
            #allows
            impl #impl_generics mervolin::JsonSchema for #type_name #ty_generics #where_clause {
                #methods
            };
        };
    )");
    return tmpl.expand_tokens({{"crate_alias", std::move(crate_alias)},
                               {"before", std::move(before)},
                               {"allows", schema_exprs::lint_allows()},
                               {"impl_generics", syn::impl_generics(generics)},
                               {"type_name", make_ident(ident.text, ident.span)},
                               {"ty_generics", syn::ty_generics(generics)},
                               {"where_clause", syn::where_clause_tokens(generics)},
                               {"methods", std::move(methods)}});
}

// Every method forwards to the type of the one field of a transparent struct;
// where the field's type asks for the struct's name, identifier or
// referenceability again, the struct answers for itself.
TokenStream transparent_impl(const model::Container& cont, const model::Field& field) {
    static const Template methods(R"(
        fn is_referenceable() -> ::std::primitive::bool {
            mervolin::_private::transparent_forward("is_referenceable", ::std::any::type_name::<Self>(), || <#ty as mervolin::JsonSchema>::is_referenceable(), || true)
        }
        fn schema_name() -> ::std::string::String {
            mervolin::_private::transparent_forward("schema_name", ::std::any::type_name::<Self>(), || <#ty as mervolin::JsonSchema>::schema_name(), || #own_name.to_owned())
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            mervolin::_private::transparent_forward("schema_id", ::std::any::type_name::<Self>(), || <#ty as mervolin::JsonSchema>::schema_id(), || ::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>()))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema { <#ty as mervolin::JsonSchema>::json_schema(__gen) }
        fn _mervolin_private_non_optional_json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema { <#ty as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen) }
        fn _mervolin_private_is_option() -> ::std::primitive::bool { <#ty as mervolin::JsonSchema>::_mervolin_private_is_option() }
    )");
    schema_exprs::SchemaType st = schema_exprs::type_for_field_schema(field);
    TokenStream body = methods.expand_tokens(
        {{"own_name", make_string_literal(schema_base_name(cont))}, {"ty", std::move(st.ty)}});
    return impl_block(crate_alias(cont), cont.ident, cont.generics, st.type_def.value_or(TokenStream{}),
                      std::move(body));
}

// Whether serde, reading the type flattened, takes none of the keys its
// schema names at its top level or as closed one-key objects: a struct that
// flattens in turn is read as a map; an internally tagged or untagged enum
// with `deny_unknown_fields` takes nothing, though its closed variants look
// like an externally tagged enum's entries. Other types' expansions stay as
// they are: the runtime's default is right for them.
bool read_flattened_as_map(const model::Container& cont) {
    using Tag = serde_view::TagRepr::Kind;
    if (cont.data.is_enum) {
        const Tag kind = cont.serde_attrs.tag.kind;
        return cont.serde_attrs.deny_unknown_fields && (kind == Tag::Internal || kind == Tag::Untagged);
    }
    if (cont.data.style != model::Style::Struct) return false;
    for (const auto& f : cont.data.fields)
        if (f.serde_attrs.flatten && !f.serde_attrs.skip_deserializing) return true;
    return false;
}

TokenStream main_impl(const model::Container& cont, TokenStream schema_expr) {
    static const Template methods(R"(
        fn schema_name() -> ::std::string::String {
            #schema_name
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            #schema_id
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            #inline_check
            #schema_expr
        }
        #read_as_methods
        #inline_methods
        #flatten_method
    )");
    // An inline type is never a definition; one whose schema contains
    // itself would need one, which the runtime reports.
    static const Template inline_methods(R"(
        fn is_referenceable() -> ::std::primitive::bool {
            false
        }
    )");
    static const Template inline_check("mervolin::_private::keywords::check_inline::<Self>(__gen);");
    const bool inline_schema = cont.attrs.inline_schema.has_value();
    // Serde reads a `from` type in the container's place, also where a field
    // is missing: a missing `Option` is `None`.
    static const Template read_as(R"(
        fn _mervolin_private_is_option() -> ::std::primitive::bool {
            <#ty as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    )");
    const auto& from = cont.converted_as();
    TokenStream read_as_methods = from ? read_as.expand_tokens({{"ty", syn::tokens_of(*from)}}) : TokenStream{};
    static const Template takes_no_keys(R"(
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    )");
    TokenStream flatten_method = !from && read_flattened_as_map(cont) ? takes_no_keys.expand_tokens({}) : TokenStream{};
    NameAndId names = schema_name_and_id(cont);
    TokenStream body = methods.expand_tokens(
        {{"schema_name", std::move(names.schema_name)},
         {"schema_id", std::move(names.schema_id)},
         {"inline_check", inline_schema ? inline_check.expand_tokens({}) : TokenStream{}},
         {"schema_expr", std::move(schema_expr)},
         {"read_as_methods", std::move(read_as_methods)},
         {"inline_methods", inline_schema ? inline_methods.expand_tokens({}) : TokenStream{}},
         {"flatten_method", std::move(flatten_method)}});
    return impl_block(crate_alias(cont), cont.ident, cont.generics, {}, std::move(body));
}

// The runtime's path for the fallback impl: `mervolin(crate = "...")` read alone, absent
// when the container's attributes do not parse.
std::optional<syn::Path> fallback_crate_path(Arena& arena, const syn::DeriveInput& input) {
    attr::Ctxt parsing(arena);
    attr::InputItems items = attr::read_input_items(parsing, input);
    if (!parsing.check()) return std::nullopt;
    attr::Ctxt cx(arena);
    own_attrs::Attrs attrs = own_attrs::Attrs::read(cx, input.attrs, items.container);
    (void)cx.check();  // its messages are among those the derive reports
    return std::move(attrs.crate_name);
}

// An impl that compiles, written next to the derive's errors so that they are the only ones:
// the type used as a field of another derived type, or in `schema_for!`, finds an impl. Its
// bodies never run (the crate does not compile); it has the type's own bounds only.
TokenStream fallback_impl(Arena& arena, const syn::DeriveInput& input) {
    static const Template methods(R"(
        fn schema_name() -> ::std::string::String {
            ::std::unreachable!()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::unreachable!()
        }
        fn json_schema(_: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            ::std::unreachable!()
        }
    )");
    return impl_block(crate_alias(fallback_crate_path(arena, input)), input.ident, input.generics, {},
                      methods.expand_tokens({}));
}

}  // namespace derive_detail

Result<TokenStream> derive_json_schema(Arena& arena, const syn::DeriveInput& input, bool repr) {
    using namespace derive_detail;
    auto built = model::Container::from_ast(arena, input);
    if (!built) return std::move(built).failure();
    model::Container& cont = built.value();
    add_trait_bounds(arena, cont);

    if (const model::Field* field = cont.transparent_field()) return transparent_impl(cont, *field);

    if (auto error = check_rename_parameters(cont)) return std::move(*error);
    if (repr) {
        auto expr = schema_exprs::expr_for_repr(cont);
        if (!expr) return std::move(expr).failure();
        return main_impl(cont, std::move(expr).value());
    }
    // Only a type serde writes otherwise than it reads has a second schema;
    // every other expansion stays the one schema.
    TokenStream expr = cont.sides_differ() ? schema_exprs::expr_for_container_by_contract(cont)
                                           : schema_exprs::expr_for_container(cont);
    return main_impl(cont, std::move(expr));
}

Expansion expand_derive(const TokenStream& input, bool repr) {
    Expansion out;
    TemplateErrorScope template_errors;
    // The syntax trees of this call: the input's and whatever the derive parses or makes.
    Arena arena;
    auto parsed = syn::parse_derive_input(arena, input);
    Result<TokenStream> result = parsed ? derive_json_schema(arena, parsed.value(), repr)
                                        : Result<TokenStream>(std::move(parsed).error());
    std::optional<Error> error = template_errors.take();
    if (!result) {
        if (error) result.error().combine(std::move(*error));
        error = std::move(result).error();
    }
    if (error) {
        out.error = std::move(error);
        out.tokens = out.error->to_compile_error();
        if (parsed) extend(out.tokens, derive_detail::fallback_impl(arena, parsed.value()));
    } else {
        out.tokens = std::move(result).value();
    }
    return out;
}

}  // namespace mv
