/*
 * Writes parsed Rust syntax nodes back out as tokens and builds the generics pieces and altered
 * generics a generated impl needs. The `to_tokens` overloads append to the caller's `out`, calling
 * one another for child nodes in source order, while the `put` helpers write stored tokens and
 * skip absent optional ones. Delimited parts go through `InGroup`, which opens a group on that
 * same stream and closes it at scope end, so scope decides what lands inside the delimiters. The
 * generics splitters fill a fresh stream instead, choosing separators themselves rather than
 * copying the source. The `with_` functions return changed copies whose new parts live in the
 * arena, leaving their input as it was.
 */
#include "syntax/print.hpp"

#include <utility>

namespace mv::syn {

namespace syn_print_detail {

// A token with, for a group, its contents from its array.
void put(const TokenTree& t, TokenStream& out) { out.push_back(t); }

// A null pointer writes nothing, so callers need no test of their own.
void put(const TokenTree* t, TokenStream& out) {
    if (t) out.push_back(*t);
}

void put(const Token& t, TokenStream& out) { out.push_back(t.tree()); }

// An absent token is skipped; this lets the printers below list optional parts such as a colon or
// `mut` without checking each one.
void put(const Opt<Token>& t, TokenStream& out) {
    if (t) out.push_back(t->tree());
}

void put(TokenRun ts, TokenStream& out) { extend(out, ts); }

// A group with `d`'s delimiter and span written in place at the end of
// `out`: what is appended to `out` while this lives is its contents, and its
// count is set when it ends. Without `d`, no group: the tokens stay at
// `out`'s level. Ended in the reverse order of opening, as scopes end.
class InGroup {
public:
    // A null `d` leaves `at_` at kNone, so the destructor closes nothing. This is how an optional
    // pair of delimiters is handled without two code paths.
    InGroup(const Delim* d, TokenStream& out)
        : out_(out), at_(d ? out.open_group(d->delimiter, d->span) : kNone) {}
    InGroup(const Delim& d, TokenStream& out) : InGroup(&d, out) {}
    // Closing in the destructor also covers early returns, such as the one in the Visibility
    // printer.
    ~InGroup() {
        if (at_ != kNone) out_.close_group(at_);
    }
    // A copy would close the same group a second time. Returning one by value from `open_group`
    // still works, because the returned temporary is built directly in place.
    InGroup(const InGroup&) = delete;
    InGroup& operator=(const InGroup&) = delete;
    // Gives the very stream the object was made with, so writing to `inner` or to `out` while the
    // group is open has the same effect.
    operator TokenStream&() { return out_; }  // NOLINT: implicit, to write the contents

private:
    static constexpr std::size_t kNone = std::size_t(-1);
    TokenStream& out_;
    // The value `out.open_group` returned, to be handed back to `close_group`; kNone when no group
    // was opened.
    std::size_t at_;
};

// For a group whose contents are one call: `to_tokens(x, open_group(d, out))`.
InGroup open_group(const Delim& d, TokenStream& out) { return InGroup(d, out); }

void put_comma(TokenStream& out) { out.push_back(make_punct(',', Spacing::Alone, call_site)); }

// The separator after item i, or a fresh comma.
void put_sep_or_comma(const Run<TokenRun>& seps, std::size_t i, TokenStream& out) {
    // The separators can be fewer than the items, or hold an empty run; either way two items still
    // need a comma between them.
    if (i < seps.size() && !seps[i].empty())
        put(seps[i], out);
    else
        put_comma(out);
}

// `position` is how many leading segments belong to the trait inside the angle brackets. For `<T
// as a::Tr>::Item` it is 2: the first loop writes `a::Tr`, then come `>` and separator 1, and the
// last loop writes `Item`. For `<T>::Item` it is 0, there is no `as` part, and the path's leading
// colon is the `::` after `>`.
void put_path_with_qself(const QSelf* qself, const Path& path, TokenStream& out) {
    if (!qself) {
        to_tokens(path, out);
        return;
    }
    put(qself->lt, out);
    to_tokens(*qself->ty, out);
    std::size_t pos = qself->position;
    if (pos > 0) {
        put(qself->as_token, out);
        put(path.leading_colon, out);
        for (std::size_t i = 0; i < pos && i < path.segments.size(); ++i) {
            to_tokens(path.segments[i], out);
            // The separator after the last trait segment is held back here, since it belongs after
            // the closing `>`.
            if (i + 1 < pos && i < path.segments.seps.size()) put(path.segments.seps[i], out);
        }
        put(qself->gt, out);
        if (pos - 1 < path.segments.seps.size()) put(path.segments.seps[pos - 1], out);
    } else {
        put(qself->gt, out);
        put(path.leading_colon, out);
    }
    for (std::size_t i = pos; i < path.segments.size(); ++i) {
        to_tokens(path.segments[i], out);
        if (i < path.segments.seps.size()) put(path.segments.seps[i], out);
    }
}

// Type params print their attributes, ident and bounds but not defaults.
void put_type_param_for_impl(const TypeParam& p, TokenStream& out) {
    to_tokens(p.attrs, out);
    to_tokens(p.ident, out);
    // With no bounds the colon is dropped too, so `T:` prints as `T`.
    if (p.bounds.empty()) return;
    put(p.colon ? *p.colon : Token(make_punct(':')), out);
    for (std::size_t i = 0; i < p.bounds.size(); ++i) {
        // A separator is written before a bound rather than after one, so a trailing `+`
        // disappears: `T: A + B +` gives `T: A + B`. A missing separator is replaced by a fresh
        // `+`.
        if (i && i - 1 < p.bounds.seps.size())
            put(p.bounds.seps[i - 1], out);
        else if (i)
            put(make_punct('+'), out);
        to_tokens(p.bounds[i], out);
    }
}

// Stops after the type, leaving out `=` and the default value, which Rust does not accept in impl
// generics.
void put_const_param_for_impl(const ConstParam& p, TokenStream& out) {
    to_tokens(p.attrs, out);
    put(p.const_token, out);
    to_tokens(p.ident, out);
    put(p.colon, out);
    to_tokens(p.ty, out);
}

}  // namespace syn_print_detail

using namespace syn_print_detail;

void to_tokens(const Ident& x, TokenStream& out) { out.push_back(make_ident(x.text, x.span)); }

void to_tokens(const Lifetime& x, TokenStream& out) {
    put(x.apostrophe, out);
    to_tokens(x.ident, out);
}

// The minus sign is a token of its own, so `-1` is written as two tokens.
void to_tokens(const Lit& x, TokenStream& out) {
    put(x.minus, out);
    put(x.token, out);
}

// An expression is held as a run of tokens and copied as it stands.
void to_tokens(const Expr& x, TokenStream& out) { put(x.tokens, out); }

void to_tokens(const GenericArgument& x, TokenStream& out) {
    visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            // The branch is picked at compile time from the alternative's type. Types and
            // expressions are held by pointer and are dereferenced unchecked, so they must not be
            // null.
            if constexpr (std::is_same_v<A, Lifetime>) {
                to_tokens(a, out);
            } else if constexpr (std::is_same_v<A, const Type*> || std::is_same_v<A, const Expr*>) {
                to_tokens(*a, out);
            } else if constexpr (std::is_same_v<A, AssocBinding>) {
                to_tokens(a.ident, out);
                if (a.generics) to_tokens(*a.generics, out);
                put(a.eq, out);
                visit([&](const auto& v) { to_tokens(*v, out); }, a.value);
            } else {
                // The remaining alternative is a name with bounds, as in `Item: Clone`, in
                // contrast to the `Item = u8` form above.
                to_tokens(a.ident, out);
                if (a.generics) to_tokens(*a.generics, out);
                put(a.colon, out);
                to_tokens(a.bounds, out);
            }
        },
        x.v);
}

void to_tokens(const AngleBracketedArgs& x, TokenStream& out) {
    // The optional `::` of the `Vec::<T>` form.
    put(x.colon2, out);
    put(x.lt, out);
    to_tokens(x.args, out);
    put(x.gt, out);
}

void to_tokens(const ReturnType& x, TokenStream& out) {
    // Without a type the arrow is left out as well, even if one is stored.
    if (!x.ty) return;
    put(x.arrow, out);
    to_tokens(*x.ty, out);
}

void to_tokens(const PathSegment& x, TokenStream& out) {
    to_tokens(x.ident, out);
    if (const auto* a = get_if<AngleBracketedArgs>(&x.arguments)) {
        to_tokens(*a, out);
    } else if (const auto* p = get_if<ParenthesizedArgs>(&x.arguments)) {
        // The temporary group closes at the end of this statement, so in `Fn(A) -> B` the output
        // on the next line lands outside the parentheses.
        to_tokens(p->inputs, open_group(p->paren, out));
        to_tokens(p->output, out);
    }
}

void to_tokens(const Path& x, TokenStream& out) {
    put(x.leading_colon, out);
    to_tokens(x.segments, out);
}

void to_tokens(const Meta& x, TokenStream& out) {
    if (const auto* l = get_if<MetaList>(&x.v)) {
        to_tokens(l->path, out);
        // The arguments are copied as raw tokens, not printed from parsed nodes.
        put(l->tokens, open_group(l->delim, out));
    } else if (const auto* nv = get_if<MetaNameValue>(&x.v)) {
        to_tokens(nv->path, out);
        put(nv->eq, out);
        to_tokens(nv->value, out);
    } else {
        to_tokens(get<Path>(x.v), out);
    }
}

void to_tokens(const Attribute& x, TokenStream& out) {
    put(x.pound, out);
    put(x.bang, out);
    InGroup inner(x.bracket, out);
    // `none` is used when the attribute has an invisible group around its content; otherwise the
    // pointer below is null and the content sits directly in the brackets. `invisible` is declared
    // after `inner`, so it closes first and stays nested.
    const Delim none{Delimiter::None, x.none_group ? x.none_group->span : call_site};
    InGroup invisible(x.none_group ? &none : nullptr, out);
    to_tokens(*x.meta, out);
}

void to_tokens(const Run<Attribute>& x, TokenStream& out) {
    for (const auto& a : x) to_tokens(a, out);
}

void to_tokens(const LifetimeParam& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    to_tokens(x.lifetime, out);
    put(x.colon, out);
    to_tokens(x.bounds, out);
}

void to_tokens(const BoundLifetimes& x, TokenStream& out) {
    put(x.for_token, out);
    put(x.lt, out);
    to_tokens(x.lifetimes, out);
    put(x.gt, out);
}

void to_tokens(const TraitBound& x, TokenStream& out) {
    // Bounds such as `(?Sized)` may be parenthesized; without parentheses the tokens go straight
    // to the level of `out`.
    InGroup inner(x.paren ? &*x.paren : nullptr, out);
    put(x.const_modifier, inner);
    put(x.maybe, inner);
    if (x.lifetimes) to_tokens(*x.lifetimes, inner);
    to_tokens(x.path, inner);
}

void to_tokens(const TypeParamBound& x, TokenStream& out) {
    if (const auto* t = get_if<TraitBound>(&x.v))
        to_tokens(*t, out);
    else if (const auto* l = get_if<Lifetime>(&x.v))
        to_tokens(*l, out);
    else
        put(get<PreciseCapture>(x.v).tokens, out);
}

void to_tokens(const Macro& x, TokenStream& out) {
    to_tokens(x.path, out);
    put(x.bang, out);
    put(x.tokens, open_group(x.delim, out));
}

void to_tokens(const BareFnArg& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    // The name and colon are both optional, so `fn(u8)` and `fn(x: u8)` print as written.
    if (x.name) to_tokens(*x.name, out);
    put(x.colon, out);
    to_tokens(*x.ty, out);
}

void to_tokens(const Type& x, TokenStream& out) {
    visit(
        [&](const auto& t) {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, TypePath>) {
                put_path_with_qself(t.qself, t.path, out);
            } else if constexpr (std::is_same_v<T, TypeReference>) {
                put(t.and_token, out);
                if (t.lifetime) to_tokens(*t.lifetime, out);
                put(t.mut_token, out);
                to_tokens(*t.elem, out);
            } else if constexpr (std::is_same_v<T, TypePtr>) {
                put(t.star, out);
                put(t.const_or_mut, out);
                to_tokens(*t.elem, out);
            } else if constexpr (std::is_same_v<T, TypeSlice>) {
                to_tokens(*t.elem, open_group(t.bracket, out));
            } else if constexpr (std::is_same_v<T, TypeArray>) {
                InGroup inner(t.bracket, out);
                to_tokens(*t.elem, inner);
                put(t.semi, inner);
                to_tokens(*t.len, inner);
            } else if constexpr (std::is_same_v<T, TypeTuple>) {
                to_tokens(t.elems, open_group(t.paren, out));
            } else if constexpr (std::is_same_v<T, TypeBareFn>) {
                if (t.lifetimes) to_tokens(*t.lifetimes, out);
                put(t.unsafe_token, out);
                if (t.abi) {
                    put(t.abi->extern_token, out);
                    put(t.abi->name, out);
                }
                put(t.fn_token, out);
                {
                    // This inner scope ends the parentheses before the output is printed; without
                    // it `-> R` would become part of the argument list.
                    InGroup inner(t.paren, out);
                    to_tokens(t.inputs, inner);
                    // The variadic part is held apart from `inputs` and has to follow them, with
                    // its own attributes, name and trailing comma.
                    if (t.variadic) {
                        to_tokens(t.variadic->attrs, inner);
                        if (t.variadic->name) to_tokens(*t.variadic->name, inner);
                        put(t.variadic->colon, inner);
                        put(t.variadic->dots, inner);
                        put(t.variadic->comma, inner);
                    }
                }
                to_tokens(t.output, out);
            } else if constexpr (std::is_same_v<T, TypeImplTrait>) {
                put(t.impl_token, out);
                to_tokens(t.bounds, out);
            } else if constexpr (std::is_same_v<T, TypeTraitObject>) {
                put(t.dyn_token, out);
                to_tokens(t.bounds, out);
            } else if constexpr (std::is_same_v<T, TypeNever>) {
                put(t.bang, out);
            } else if constexpr (std::is_same_v<T, TypeInfer>) {
                put(t.underscore, out);
            } else if constexpr (std::is_same_v<T, TypeMacro>) {
                to_tokens(t.mac, out);
            } else if constexpr (std::is_same_v<T, TypeParen>) {
                to_tokens(*t.elem, open_group(t.paren, out));
            } else {
                // What remains is an element wrapped in a recorded group, written with that
                // group's own delimiter.
                to_tokens(*t.elem, open_group(t.group, out));
            }
        },
        x.v);
}

void to_tokens(const TypeParam& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    to_tokens(x.ident, out);
    put(x.colon, out);
    to_tokens(x.bounds, out);
    put(x.eq, out);
    if (x.default_type) to_tokens(*x.default_type, out);
}

void to_tokens(const ConstParam& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    put(x.const_token, out);
    to_tokens(x.ident, out);
    put(x.colon, out);
    to_tokens(x.ty, out);
    put(x.eq, out);
    if (x.default_value) to_tokens(*x.default_value, out);
}

void to_tokens(const GenericParam& x, TokenStream& out) {
    visit([&](const auto& p) { to_tokens(p, out); }, x.v);
}

void to_tokens(const WherePredicate& x, TokenStream& out) {
    if (const auto* l = get_if<PredicateLifetime>(&x.v)) {
        to_tokens(l->lifetime, out);
        put(l->colon, out);
        to_tokens(l->bounds, out);
        return;
    }
    const auto& t = get<PredicateType>(x.v);
    if (t.lifetimes) to_tokens(*t.lifetimes, out);
    to_tokens(t.bounded_ty, out);
    put(t.colon, out);
    to_tokens(t.bounds, out);
}

void to_tokens(const WhereClause& x, TokenStream& out) {
    put(x.where_token, out);
    to_tokens(x.predicates, out);
}

void to_tokens(const Generics& x, TokenStream& out) {
    // No `<` means nothing is printed, even if `params` has items. An empty `<>` from the source
    // is printed as it was, whereas `impl_generics` and `ty_generics` return nothing for it.
    if (!x.lt) return;
    put(*x.lt, out);
    to_tokens(x.params, out);
    put(x.gt ? *x.gt : Token(make_punct('>')), out);
}

void to_tokens(const Visibility& x, TokenStream& out) {
    InGroup inner(x.none_group ? &*x.none_group : nullptr, out);
    put(x.pub_token, inner);
    // Other kinds end here. For `pub(in a::b)` the lines below add the parentheses with `in` and
    // the path. As `args` opens on the same stream while `inner` is alive, an invisible group
    // around the visibility encloses them too.
    if (x.kind != Visibility::Kind::Restricted || !x.paren) return;
    InGroup args(*x.paren, out);
    put(x.in_token, args);
    if (x.path) to_tokens(*x.path, args);
}

void to_tokens(const Field& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    to_tokens(x.vis, out);
    // Tuple fields have no name, so just attributes, visibility and type are written for them.
    if (x.ident) to_tokens(*x.ident, out);
    put(x.colon, out);
    to_tokens(x.ty, out);
}

void to_tokens(const Fields& x, TokenStream& out) {
    // Unit fields match neither branch and write nothing.
    if (const auto* n = get_if<FieldsNamed>(&x.v))
        to_tokens(n->named, open_group(n->brace, out));
    else if (const auto* u = get_if<FieldsUnnamed>(&x.v))
        to_tokens(u->unnamed, open_group(u->paren, out));
}

void to_tokens(const Variant& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    to_tokens(x.vis, out);
    to_tokens(x.ident, out);
    to_tokens(x.fields, out);
    put(x.eq, out);
    if (x.discriminant) to_tokens(*x.discriminant, out);
}

void to_tokens(const DeriveInput& x, TokenStream& out) {
    to_tokens(x.attrs, out);
    to_tokens(x.vis, out);
    const auto& where = x.generics.where_clause;
    if (const auto* s = get_if<DataStruct>(&x.data)) {
        put(s->struct_token, out);
        to_tokens(x.ident, out);
        to_tokens(x.generics, out);
        // Rust puts the where clause after the fields of a tuple struct, as in `struct S<T>(T)
        // where T: Copy;`, but before the braces of a named one. A unit struct takes the second
        // branch, where its fields add nothing before the semicolon.
        if (s->fields.is_unnamed()) {
            to_tokens(s->fields, out);
            if (where) to_tokens(*where, out);
        } else {
            if (where) to_tokens(*where, out);
            to_tokens(s->fields, out);
        }
        put(s->semi, out);
    } else if (const auto* e = get_if<DataEnum>(&x.data)) {
        put(e->enum_token, out);
        to_tokens(x.ident, out);
        to_tokens(x.generics, out);
        if (where) to_tokens(*where, out);
        to_tokens(e->variants, open_group(e->brace, out));
    } else {
        const auto& u = get<DataUnion>(x.data);
        put(u.union_token, out);
        to_tokens(x.ident, out);
        to_tokens(x.generics, out);
        if (where) to_tokens(*where, out);
        to_tokens(u.fields.named, open_group(u.fields.brace, out));
    }
}

// Parameters are written in two passes, lifetimes and then types and consts, each group in its
// original order. `<T: Clone = u8, 'a: 'b>` becomes `<'a: 'b, T: Clone>`.
TokenStream impl_generics(const Generics& g) {
    TokenStream out;
    if (g.params.empty()) return out;
    put(g.lt ? *g.lt : Token(make_punct('<')), out);
    // Shared by both passes, so the comma between the last lifetime and the first type or const is
    // written once. The source's commas are not used, because they would no longer fit the new
    // order or would leave a trailing one.
    bool first = true;
    auto separate = [&]() {
        if (!first) put_comma(out);
        first = false;
    };
    for (std::size_t i = 0; i < g.params.size(); ++i) {
        if (const auto* lp = get_if<LifetimeParam>(&g.params[i].v)) {
            separate();
            // Without a trailing `+`, and without a colon that has no bounds.
            to_tokens(lp->attrs, out);
            to_tokens(lp->lifetime, out);
            if (lp->bounds.empty()) continue;
            put(lp->colon, out);
            for (std::size_t b = 0; b < lp->bounds.size(); ++b) {
                if (b) put(lp->bounds.seps[b - 1], out);
                to_tokens(lp->bounds[b], out);
            }
        }
    }
    for (std::size_t i = 0; i < g.params.size(); ++i) {
        const auto& p = g.params[i].v;
        if (const auto* tp = get_if<TypeParam>(&p)) {
            separate();
            put_type_param_for_impl(*tp, out);
        } else if (const auto* cp = get_if<ConstParam>(&p)) {
            separate();
            put_const_param_for_impl(*cp, out);
        }
    }
    // Brackets are made fresh when the node has none, so parameters added to generics without `<`
    // and `>` still print correctly.
    put(g.gt ? *g.gt : Token(make_punct('>')), out);
    return out;
}

// Must keep the same order as `impl_generics`, lifetimes first, and writes names without
// attributes, bounds or const types. `<const N: usize, 'a, T: Clone>` gives `<'a, N, T>`.
TokenStream ty_generics(const Generics& g) {
    TokenStream out;
    if (g.params.empty()) return out;
    put(g.lt ? *g.lt : Token(make_punct('<')), out);
    bool first = true;
    for (const auto& p : g.params) {
        if (const auto* lp = get_if<LifetimeParam>(&p.v)) {
            if (!first) put_comma(out);
            first = false;
            to_tokens(lp->lifetime, out);
        }
    }
    for (const auto& p : g.params) {
        const Ident* id = nullptr;
        if (const auto* tp = get_if<TypeParam>(&p.v)) id = &tp->ident;
        if (const auto* cp = get_if<ConstParam>(&p.v)) id = &cp->ident;
        // Lifetimes leave `id` null; they were written by the first loop.
        if (!id) continue;
        if (!first) put_comma(out);
        first = false;
        to_tokens(*id, out);
    }
    put(g.gt ? *g.gt : Token(make_punct('>')), out);
    return out;
}

TokenStream where_clause_tokens(const Generics& g) {
    TokenStream out;
    // A where clause can exist without predicates, for example one made by `with_where_clause`.
    // Here it yields no tokens, while the WhereClause printer would still write a bare `where`.
    if (!g.where_clause || g.where_clause->predicates.empty()) return out;
    const auto& preds = g.where_clause->predicates;
    put(g.where_clause->where_token, out);
    for (std::size_t i = 0; i < preds.size(); ++i) {
        // Separator i - 1 is written ahead of predicate i, so a trailing comma in the source is
        // left out.
        if (i) put_sep_or_comma(preds.seps, i - 1, out);
        to_tokens(preds[i], out);
    }
    return out;
}

TypeParam with_bound(Arena& arena, const TypeParam& param, const TypeParamBound& bound, Span span) {
    TypeParam out = param;
    // An existing colon keeps its own span; `span` marks just the tokens made here.
    if (!out.colon) out.colon = make_punct(':', Spacing::Alone, span);
    out.bounds = param.bounds.appended(arena, bound, arena.keep({make_punct('+', Spacing::Alone, span)}));
    return out;
}

Generics with_where_clause(Arena& arena, const Generics& g, Span span) {
    // An existing clause is returned unchanged and `span` goes unused.
    if (g.where_clause) return g;
    Generics out = g;
    out.where_clause = arena.make(WhereClause{make_ident("where", span), {}});
    return out;
}

Generics with_where_predicates(Arena& arena, const Generics& g, std::span<const WherePredicate> preds, Span span) {
    Generics out = with_where_clause(arena, g, span);
    // With no predicates the result still has a where clause, an empty one if `g` had none.
    if (preds.empty()) return out;
    // The clause is copied, extended and stored as a new arena node. Changing it in place could
    // alter `g`, whose clause `out` may share.
    WhereClause where = *out.where_clause;
    TokenRun sep = arena.keep({make_punct(',', Spacing::Alone, span)});
    // Each round extends the result of the one before, so `preds` keep their order after the
    // existing predicates. One comma run kept in the arena serves the whole loop.
    for (const WherePredicate& pred : preds) where.predicates = where.predicates.appended(arena, pred, sep);
    out.where_clause = arena.make(where);
    return out;
}

}  // namespace mv::syn
