// Printing syntax back to tokens (with the spans it was parsed with), the
// generics split an impl needs, and the nodes the trait-bound step makes.
#pragma once

#include <span>

#include "syntax/ast.hpp"
#include "syntax/token.hpp"

namespace mv::syn {

void to_tokens(const Ident& x, TokenStream& out);
void to_tokens(const Lifetime& x, TokenStream& out);
void to_tokens(const Lit& x, TokenStream& out);
void to_tokens(const Expr& x, TokenStream& out);
void to_tokens(const GenericArgument& x, TokenStream& out);
void to_tokens(const AngleBracketedArgs& x, TokenStream& out);
void to_tokens(const ReturnType& x, TokenStream& out);
void to_tokens(const PathSegment& x, TokenStream& out);
void to_tokens(const Path& x, TokenStream& out);
void to_tokens(const Attribute& x, TokenStream& out);
void to_tokens(const Meta& x, TokenStream& out);
void to_tokens(const LifetimeParam& x, TokenStream& out);
void to_tokens(const BoundLifetimes& x, TokenStream& out);
void to_tokens(const TraitBound& x, TokenStream& out);
void to_tokens(const TypeParamBound& x, TokenStream& out);
void to_tokens(const Macro& x, TokenStream& out);
void to_tokens(const BareFnArg& x, TokenStream& out);
void to_tokens(const Type& x, TokenStream& out);
void to_tokens(const TypeParam& x, TokenStream& out);
void to_tokens(const ConstParam& x, TokenStream& out);
void to_tokens(const GenericParam& x, TokenStream& out);
void to_tokens(const WherePredicate& x, TokenStream& out);
void to_tokens(const WhereClause& x, TokenStream& out);
// The `<...>` part only; the where clause goes where the item puts it.
void to_tokens(const Generics& x, TokenStream& out);
void to_tokens(const Visibility& x, TokenStream& out);
void to_tokens(const Field& x, TokenStream& out);
void to_tokens(const Fields& x, TokenStream& out);
void to_tokens(const Variant& x, TokenStream& out);
void to_tokens(const DeriveInput& x, TokenStream& out);
void to_tokens(const Run<Attribute>& x, TokenStream& out);

template <typename T>
void to_tokens(const Punctuated<T>& p, TokenStream& out) {
    for (std::size_t i = 0; i < p.items.size(); ++i) {
        to_tokens(p.items[i], out);
        if (i < p.seps.size()) extend(out, p.seps[i]);
    }
}

template <typename T>
TokenStream tokens_of(const T& x) {
    TokenStream out;
    to_tokens(x, out);
    return out;
}

// ---- Splitting generics for an impl -----------------------------------------

// `<'a: 'b, T: Clone, const N: usize>`: lifetimes first, defaults dropped;
// nothing when there are no parameters.
TokenStream impl_generics(const Generics& g);
// `<'a, T, N>`; nothing when there are no parameters.
TokenStream ty_generics(const Generics& g);
// `where` and the predicates; nothing when there are none.
TokenStream where_clause_tokens(const Generics& g);

// ---- New nodes from old ones, in the arena ---------------------------------

// `param` with `bound` added (`:` when it had none, `+` between bounds).
TypeParam with_bound(Arena& arena, const TypeParam& param, const TypeParamBound& bound, Span span = call_site);
// `g` with a where clause (an empty one when it has none).
Generics with_where_clause(Arena& arena, const Generics& g, Span span = call_site);
// `g` with `preds` appended to its where clause, made when it has none.
Generics with_where_predicates(Arena& arena, const Generics& g, std::span<const WherePredicate> preds,
                               Span span = call_site);

}  // namespace mv::syn
