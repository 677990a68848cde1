#include "bound.hpp"

#include "syntax/print.hpp"

namespace mv {

namespace bound_detail {

// `mervolin::JsonSchema`, at the call site.
syn::TypeParamBound json_schema_bound() {
    syn::TraitBound bound;
    TokenStream colon2;
    append_operator(colon2, "::");
    bound.path.segments.push(syn::PathSegment{syn::Ident{"mervolin", call_site}, {}}, {});
    bound.path.segments.push(syn::PathSegment{syn::Ident{"JsonSchema", call_site}, {}}, std::move(colon2));
    return syn::TypeParamBound{std::move(bound)};
}

}  // namespace bound_detail

void add_trait_bounds(syn::Generics& generics, const own_attrs::Attrs& attrs) {
    // An explicit bound replaces the default entirely; the where clause is
    // created even for an empty list, and an empty one prints nothing.
    if (attrs.bound) {
        syn::make_where_clause(generics);
        for (const auto& pred : attrs.bound->items) syn::add_where_predicate(generics, pred);
        return;
    }
    for (auto& param : generics.params) {
        if (auto* tp = syn::get_if<syn::TypeParam>(&param.v)) syn::add_bound(*tp, bound_detail::json_schema_bound());
    }
}

}  // namespace mv
