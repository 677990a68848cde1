// `JsonSchema_repr`: a field-less enum written as its integer discriminant.
#include "schema_exprs/metadata.hpp"
#include "syntax/diagnostics.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

namespace repr_detail {

std::string integer_list() {
    std::string out;
    for (std::string_view k : own_attrs::REPR_INTEGERS) {
        if (!out.empty()) out += ", ";
        out += k;
    }
    return out;
}

// A JSON value holds integers of up to 64 bits exactly.
bool is_wide_repr(const TokenStream& repr_type) {
    std::string_view name = repr_type.front().text;
    return name == "i128" || name == "u128";
}

// One variant's discriminant, which the compiler computes: the variant is
// cast to the repr type inside the impl, explicit values included. For a
// 128-bit repr it is a JSON value, and a constant assertion refuses, at
// compile time and at the variant, a discriminant beyond 64 bits.
TokenStream discriminant_value(const TokenStream& enum_ident, const model::Variant& v, const TokenStream& repr_type) {
    static const Template narrow("#enum_ident::#variant_ident as #repr_type");
    static const Template wide_signed(R"({
        const DISCRIMINANT: #repr_type = #enum_ident::#variant_ident as #repr_type;
        const _: () = ::std::assert!(
            DISCRIMINANT >= ::std::primitive::i64::MIN as #repr_type
                && DISCRIMINANT <= ::std::primitive::u64::MAX as #repr_type,
            "JsonSchema_repr: this discriminant does not fit in 64 bits, the widest integer a schema holds exactly"
        );
        if DISCRIMINANT < 0 {
            (DISCRIMINANT as ::std::primitive::i64).into()
        } else {
            (DISCRIMINANT as ::std::primitive::u64).into()
        }
    })");
    static const Template wide_unsigned(R"({
        const DISCRIMINANT: #repr_type = #enum_ident::#variant_ident as #repr_type;
        const _: () = ::std::assert!(
            DISCRIMINANT <= ::std::primitive::u64::MAX as #repr_type,
            "JsonSchema_repr: this discriminant does not fit in 64 bits, the widest integer a schema holds exactly"
        );
        (DISCRIMINANT as ::std::primitive::u64).into()
    })");
    const Template& tmpl =
        !is_wide_repr(repr_type) ? narrow : repr_type.front().text == "i128" ? wide_signed : wide_unsigned;
    const Span span = &tmpl == &narrow ? call_site : v.ident.span;
    return tmpl.expand_tokens(
        {{"enum_ident", enum_ident}, {"variant_ident", syn::tokens_of(v.ident)}, {"repr_type", repr_type}}, span);
}

}  // namespace repr_detail

Result<TokenStream> expr_for_repr(const model::Container& cont) {
    if (!cont.data.is_enum)
        return Error(diag::format(diag::repr_not_enum), call_site);
    if (!cont.attrs.repr)
        return Error(diag::format(diag::repr_missing, {repr_detail::integer_list()}), call_site);
    if (!cont.attrs.repr->integer)
        return Error::spanned(cont.attrs.repr->first,
                              diag::format(diag::repr_no_integer, {repr_detail::integer_list()}));
    for (const model::Variant& v : cont.data.variants) {
        if (v.is_unit()) continue;
        Span end = v.syntax ? last_span(syn::tokens_of(*v.syntax)) : v.ident.span;
        return Error(diag::format(diag::repr_variant_with_fields), variant_span(v), end);
    }

    // Narrow discriminants are a static table of the repr type, which the
    // runtime turns into values (rustc checks a static's body in linear time,
    // a long expression in the function's not); wide ones are values each
    // checked to fit.
    static const Template narrow(R"(
        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Integer.into()),
        enum_values: ::std::option::Option::Some(mervolin::_private::integer_values({ static VALUES: &[#repr_type] = &[#(#value),*]; VALUES })),
    )");
    static const Template wide(R"(
        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Integer.into()),
        enum_values: ::std::option::Option::Some(::std::vec![#(#value),*]),
    )");
    const TokenStream enum_ident = syn::tokens_of(cont.ident);
    const TokenStream repr_type = syn::tokens_of(*cont.attrs.repr->integer);
    std::vector<TokenStream> values;
    values.reserve(cont.data.variants.size());
    for (const model::Variant& v : cont.data.variants)
        values.push_back(repr_detail::discriminant_value(enum_ident, v, repr_type));
    const Template& tmpl = repr_detail::is_wide_repr(repr_type) ? wide : narrow;
    TokenStream expr = schema_object(tmpl.expand_tokens({{"value", std::move(values)}, {"repr_type", repr_type}}));
    as_metadata(cont.attrs).apply_to_schema(expr);
    return expr;
}

}  // namespace mv::schema_exprs
