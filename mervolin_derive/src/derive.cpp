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

// The container's name, or a remote type's last segment where it is not renamed.
std::string_view schema_base_name(const model::Container& cont) {
    if (!cont.attrs.has_rename && cont.serde_attrs.remote && !cont.serde_attrs.remote->segments.empty())
        return cont.serde_attrs.remote->segments.back().ident.unraw();
    return cont.name();
}

struct NameAndId {
    TokenStream schema_name;
    TokenStream schema_id;
};

// The type and const parameters a generic type's name is built from: as list
// bindings (one single-token element each) and by name, type parameters first.
struct NameParams {
    std::vector<TokenStream> types, consts;
    List<std::string_view> names;
};

std::vector<TokenStream> ident_list(const std::vector<syn::Ident>& idents) {
    std::vector<TokenStream> out(idents.size());
    for (std::size_t i = 0; i < idents.size(); ++i) out[i].push_back(make_ident(idents[i].text, idents[i].span));
    return out;
}

List<std::string_view> param_names(const syn::Generics& generics) {
    List<std::string_view> out;
    for (const auto& i : syn::type_param_idents(generics)) out.push_back(i.text);
    for (const auto& i : syn::const_param_idents(generics)) out.push_back(i.text);
    return out;
}

NameParams name_params(const syn::Generics& generics) {
    return {ident_list(syn::type_param_idents(generics)), ident_list(syn::const_param_idents(generics)),
            param_names(generics)};
}

// `head`, then each name between `open` (`first_open` for the first) and
// `close`, then `tail`.
std::string with_names(std::string_view head, const List<std::string_view>& names,
                       std::string_view first_open, std::string_view open, std::string_view close,
                       std::string_view tail) {
    std::string out(head);
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += i ? open : first_open;
        out += names[i];
        out += close;
    }
    out += tail;
    return out;
}

// `head` followed by one positional `{}` per parameter: `_for_{}_and_{}`.
std::string with_positions(std::string_view head, std::size_t count) {
    std::string out(head);
    out += "_for_{}";
    for (std::size_t i = 1; i < count; ++i) out += "_and_{}";
    return out;
}

// A template over the format string `#fmt` and the lists `#type_params` and `#const_params`.
TokenStream expand_named(const Template& t, std::string_view fmt, const NameParams& params) {
    return t.expand_tokens({{"fmt", make_string_literal(fmt)},
                            {"type_params", params.types},
                            {"const_params", params.consts}});
}

TokenStream expand_base(const Template& t, std::string_view base) {
    return t.expand_tokens({{"base", make_string_literal(base)}});
}

// The bodies of `schema_name` and `schema_id`: a fixed name, or a name built
// from the schema names (and identifiers) of the type parameters and the
// values of the const parameters. The identifier is built from the Rust
// identifier of the type where the name has its serde name: two types of one
// module renamed alike, or two instantiations of a type whose rename names no
// parameter, must not share one definition.
NameAndId schema_name_and_id(const model::Container& cont) {
    static const Template owned_name("#base.to_owned()");
    const std::string_view base = schema_base_name(cont);
    const std::string_view id_base = cont.ident.unraw();
    const NameParams params = name_params(cont.generics);

    if (params.names.empty()) {
        static const Template id(
            R"(::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", #base)))");
        return {expand_base(owned_name, base), expand_base(id, id_base)};
    }

    // A renamed type names every parameter in its identifier in full, so
    // that two instantiations never share one.
    static const Template named_id(
        R"(::std::borrow::Cow::Owned(::std::format!(::std::concat!(::std::module_path!(), "::", #fmt) #( , #type_params = <#type_params as mervolin::JsonSchema>::schema_id() )* #( , #const_params = #const_params )*)))");
    if (cont.attrs.has_rename) {
        const std::string id_fmt = with_names(id_base, params.names, "<{", ",{", "}", ">");
        if (base.find('{') == std::string_view::npos) {
            // Under an explicit bound the parameters may have no schema: the id is then the
            // type's own name, which tells the instantiations apart as well.
            static const Template own_id("::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>())");
            return {expand_base(owned_name, base),
                    cont.attrs.bound ? own_id.expand_tokens({}) : expand_named(named_id, id_fmt, params)};
        }
        // Every parameter must be used by the format string, so those the
        // rename does not name are added with precision zero, which prints a
        // string as nothing. Const values are passed as strings for that
        // reason (precision does not shorten an integer).
        static const Template name(
            "::std::format!(#fmt #( , #type_params = <#type_params as mervolin::JsonSchema>::schema_name() )* #( , #const_params = #const_params.to_string() )*)");
        return {expand_named(name, with_names(base, params.names, "{", "{", ":.0}", ""), params),
                expand_named(named_id, id_fmt, params)};
    }

    static const Template name(
        "::std::format!(#fmt #( , <#type_params as mervolin::JsonSchema>::schema_name() )* #( , #const_params )*)");
    static const Template id(
        R"(::std::borrow::Cow::Owned(::std::format!(::std::concat!(::std::module_path!(), "::", #fmt) #( , <#type_params as mervolin::JsonSchema>::schema_id() )* #( , #const_params )*)))");
    return {expand_named(name, with_positions(base, params.names.size()), params),
            expand_named(id, with_positions(id_base, params.names.size()), params)};
}

// What is wrong with a rename's `{...}` marks, if anything.
struct RenameProblem {
    enum class Kind : std::uint8_t { None, UnmatchedBrace, UnknownParameter } kind = Kind::None;
    std::string_view text;  // the unmatched brace, or the mark with its braces
};

RenameProblem rename_problem(std::string_view base, const List<std::string_view>& params) {
    using Kind = RenameProblem::Kind;
    for (std::size_t i = 0; i < base.size(); ++i) {
        const bool doubled = i + 1 < base.size() && base[i + 1] == base[i];
        if ((base[i] == '{' || base[i] == '}') && doubled) {
            ++i;
        } else if (base[i] == '}') {
            return {Kind::UnmatchedBrace, "}"};
        } else if (base[i] == '{') {
            std::size_t close = base.find('}', i);
            if (close == std::string_view::npos) return {Kind::UnmatchedBrace, "{"};
            std::string_view name = base.substr(i + 1, close - i - 1);
            if (std::find(params.begin(), params.end(), name) == params.end())
                return {Kind::UnknownParameter, base.substr(i, close - i + 1)};
            i = close;
        }
    }
    return {};
}

// The `{...}` of a generic type's rename name its type and const parameters, and its
// braces pair up (`{{` and `}}` stand for braces): the name is built with `format!`.
std::optional<Error> check_rename_parameters(const model::Container& cont) {
    if (!cont.attrs.has_rename) return std::nullopt;
    const std::string_view base = schema_base_name(cont);
    if (base.find('{') == std::string_view::npos) return std::nullopt;
    const List<std::string_view> params = param_names(cont.generics);
    if (params.empty()) return std::nullopt;
    const RenameProblem problem = rename_problem(base, params);
    if (problem.kind == RenameProblem::Kind::None) return std::nullopt;
    if (problem.kind == RenameProblem::Kind::UnmatchedBrace)
        return Error(diag::format(diag::rename_unmatched_brace, {problem.text, cont.ident.unraw()}),
                     cont.attrs.rename_span);
    const std::string known = with_names("", params, "`{", ", `{", "}`", "");
    return Error(diag::format(diag::rename_unknown_parameter, {problem.text, cont.ident.unraw(), known}),
                 cont.attrs.rename_span);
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

// A template without bindings, or nothing.
TokenStream expand_if(bool wanted, const Template& t) { return wanted ? t.expand_tokens({}) : TokenStream{}; }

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
    TokenStream flatten_method = expand_if(!from && read_flattened_as_map(cont), takes_no_keys);
    NameAndId names = schema_name_and_id(cont);
    TokenStream body = methods.expand_tokens(
        {{"schema_name", std::move(names.schema_name)},
         {"schema_id", std::move(names.schema_id)},
         {"inline_check", expand_if(inline_schema, inline_check)},
         {"schema_expr", std::move(schema_expr)},
         {"read_as_methods", std::move(read_as_methods)},
         {"inline_methods", expand_if(inline_schema, inline_methods)},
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

namespace derive_detail {

// The compile errors of a failed derive, and the fallback impl where the input parsed.
Expansion failed_expansion(Arena& arena, const syn::DeriveInput* input, Error error) {
    Expansion out;
    out.tokens = error.to_compile_error();
    if (input) extend(out.tokens, fallback_impl(arena, *input));
    out.error = std::move(error);
    return out;
}

}  // namespace derive_detail

Expansion expand_derive(const TokenStream& input, bool repr) {
    TemplateErrorScope template_errors;
    // The syntax trees of this call, the input's and whatever the derive
    // parses or makes, and the texts of the tokens it makes: handed over
    // with the output, whose tokens view them.
    Arena arena;
    TextScope texts(arena);
    auto parsed = syn::parse_derive_input(arena, input);
    Result<TokenStream> result = parsed ? derive_json_schema(arena, parsed.value(), repr)
                                        : Result<TokenStream>(std::move(parsed).failure());
    std::optional<Error> template_error = template_errors.take();
    if (result && !template_error) return {std::move(result).value(), std::nullopt, std::move(arena)};
    // The derive's own errors first, then those of its templates.
    Error error = result ? std::move(*template_error) : std::move(result).error();
    if (!result && template_error) error.combine(std::move(*template_error));
    Expansion out = derive_detail::failed_expansion(arena, parsed ? &parsed.value() : nullptr, std::move(error));
    out.texts = std::move(arena);
    return out;
}

}  // namespace mv
