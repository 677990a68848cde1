// `JsonSchema_repr`: a field-less enum written as its integer discriminant.
#include "metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

Result<TokenStream> expr_for_repr(const ast::Container& cont) {
    if (!cont.attrs.repr) return Error("JsonSchema_repr: missing #[repr(...)] attribute", call_site);
    if (!cont.data.is_enum) return Error("oh no!", call_site);
    for (const ast::Variant& v : cont.data.variants) {
        if (v.is_unit()) continue;
        Span end = v.syntax ? last_span(syn::tokens_of(*v.syntax)) : v.ident.span;
        return Error("JsonSchema_repr: must be a unit variant", variant_span(v), end);
    }

    // The compiler computes the discriminants: each variant is cast to the
    // repr type inside the impl, explicit values included.
    static const Template tmpl(R"(
        instance_type: Some(mervolin::schema::InstanceType::Integer.into()),
        enum_values: Some(vec![#((#enum_ident::#variant_ident as #repr_type).into()),*]),
    )");
    const TokenStream enum_ident = syn::tokens_of(cont.ident);
    const TokenStream repr_type = syn::tokens_of(*cont.attrs.repr);
    std::vector<TokenStream> enum_idents, variant_idents, repr_types;
    for (const ast::Variant& v : cont.data.variants) {
        enum_idents.push_back(enum_ident);
        variant_idents.push_back(syn::tokens_of(v.ident));
        repr_types.push_back(repr_type);
    }
    TokenStream expr = schema_object(tmpl.expand_tokens({{"enum_ident", std::move(enum_idents)},
                                                         {"variant_ident", std::move(variant_idents)},
                                                         {"repr_type", std::move(repr_types)}}));
    as_metadata(cont.attrs).apply_to_schema(expr);
    return expr;
}

}  // namespace mv::schema_exprs
