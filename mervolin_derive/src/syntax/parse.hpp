// Parsing of derive inputs and of the pieces later layers parse on their own.
// The whole-stream entry points fail with "unexpected token" on leftovers;
// the cursor-level functions parse one item and leave the cursor after it.
// Nodes are built in the arena passed in (or the cursor's), and refer to the
// tokens parsed: those must outlive the tree (the input's, a node's, or kept
// by the arena: `Arena::keep`).
#pragma once


#include "syntax/ast.hpp"
#include "syntax/cursor.hpp"
#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace mv::syn {

// ---- Whole streams ---------------------------------------------------------

Result<DeriveInput> parse_derive_input(Arena& arena, TokenRun tokens);
Result<Type> parse_type(Arena& arena, TokenRun tokens);
// A type-style path: `a::B<T>`, `Fn(A) -> B`.
Result<Path> parse_path(Arena& arena, TokenRun tokens);
// A path without generic arguments: `a::b`, `::c`.
Result<Path> parse_mod_style_path(Arena& arena, TokenRun tokens);
// An expression-style path: generic arguments only after `::<`.
Result<Path> parse_expr_path(Arena& arena, TokenRun tokens);
Result<Expr> parse_expr(Arena& arena, TokenRun tokens);
// One literal, or `-` and a number literal.
Result<Lit> parse_lit(Arena& arena, TokenRun tokens);
// `T: Trait, 'a: 'b, for<'x> F: Fn(&'x u8)`; empty and trailing comma allowed.
Result<Punctuated<WherePredicate>> parse_where_predicates(Arena& arena, TokenRun tokens);
// A sequence of `#[...]` (and `#![...]`).
Result<Run<Attribute>> parse_outer_attributes(Arena& arena, TokenRun tokens);
// The comma-separated meta items inside an attribute's parentheses; their
// paths accept keywords (`crate = "..."`, `type`). Errors at the end of the
// input point at `eof_span` (the parenthesized group's span).
Result<Punctuated<Meta>> parse_meta_list(Arena& arena, TokenRun tokens, Span eof_span);
Result<Punctuated<Meta>> parse_meta_list(Arena& arena, TokenRun tokens);
Result<TypeParamBound> parse_type_param_bound(Arena& arena, TokenRun tokens);
Result<Generics> parse_generics(Arena& arena, TokenRun tokens);  // `<...>` and/or `where ...`

// ---- Cursor level ----------------------------------------------------------

enum class PathStyle {
    Type,  // `a::B<T>`, `a::B::<T>`, `Fn(A) -> B`
    Expr,  // generic arguments only after `::<`
    Mod,   // no generic arguments
    Meta,  // no generic arguments; keywords allowed as segments
};

Result<Type> parse_type_at(Cursor& c, bool allow_plus = true);
Result<Path> parse_path_at(Cursor& c, PathStyle style);
Result<TypeParamBound> parse_bound_at(Cursor& c);
// Bounds separated by `+` (trailing `+` allowed) until something else.
Result<Punctuated<TypeParamBound>> parse_bounds_at(Cursor& c, bool allow_plus = true);
Result<Lifetime> parse_lifetime_at(Cursor& c);
Result<BoundLifetimes> parse_bound_lifetimes_at(Cursor& c);
Result<AngleBracketedArgs> parse_angle_args_at(Cursor& c, TokenRun colon2);
Result<Expr> parse_expr_at(Cursor& c);
Result<Lit> parse_lit_at(Cursor& c);
Result<Ident> parse_ident_at(Cursor& c);  // not a keyword (raw ones are fine)
Result<Attribute> parse_attribute_at(Cursor& c);
Result<Run<Attribute>> parse_attributes_at(Cursor& c);
Result<Meta> parse_meta_at(Cursor& c);
Result<Visibility> parse_visibility_at(Cursor& c);
Result<Generics> parse_generics_at(Cursor& c);  // the `<...>` part only
Result<WhereClause> parse_where_clause_at(Cursor& c);
Result<WherePredicate> parse_where_predicate_at(Cursor& c);

// ---- Separated lists -------------------------------------------------------

// `item (, item)* ,?` up to the end of the cursor, as syn's
// `Punctuated::parse_terminated_with`: `item(c)` parses one and returns a
// Status, `comma(tokens)` takes each separator. The first error ends it.
template <typename Item, typename Comma>
Status parse_terminated(Cursor& c, Item&& item, Comma&& comma) {
    while (!c.eof()) {
        if (Status s = item(c); !s) return s;
        if (c.eof()) break;
        if (!c.is_punct(',')) return c.expected("`,`");
        comma(c.next_n(1));
    }
    return success();
}

}  // namespace mv::syn
