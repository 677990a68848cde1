// Helpers shared by the parser's source files only.
#pragma once

#include "syntax/diagnostics.hpp"
#include "syntax/parse.hpp"

namespace mv::syn::parse_detail {

// Whether an identifier token text is `true` or `false`.
inline bool is_bool_text(std::string_view s) { return s == "true" || s == "false"; }

// Literal tokens that start with a digit.
inline bool is_number_literal(const TokenTree* t) {
    return t && t->is_literal() && !t->text.empty() && t->text[0] >= '0' && t->text[0] <= '9';
}

// ---- Plain style ---------------------------------------------------------
// Each fills its node and returns true, or returns false with the error
// left in the cursor (`Cursor::fail`); the Result functions wrap them.

// `message` with the current token's text: a keyword where an identifier or
// a type belongs.
bool fail_keyword(const Cursor& c, diag::Diagnostic message);
// `message` at the current token.
bool fail_diag(const Cursor& c, diag::Diagnostic message);

// `node` when `ok`, else the error the cursor holds.
template <typename T>
Result<T> finish(const Cursor& c, bool ok, const T& node) {
    if (ok) return node;
    return c.take_failure();
}

// A whole stream parsed by `parse(c, node)`, failing on leftover tokens.
template <typename T, typename Parse>
Result<T> parse_whole(Arena& arena, TokenRun tokens, Parse parse) {
    Cursor c(arena, tokens);
    T node{};
    if (!parse(c, node)) return c.take_failure();
    if (!c.eof()) return c.unexpected();
    return node;
}

// The items of a `<...>` list after its `<`, up to (not including) the `>`,
// comma-separated with a trailing comma allowed; `item(c, node)` parses one.
template <typename T, typename Item>
bool angle_list_items(Cursor& c, Punctuated<T>& list, Item item) {
    for (;;) {
        if (c.is_punct('>')) return true;
        if (c.eof()) return c.fail_expected("`>`");
        T node{};
        if (!item(c, node)) return false;
        list.items.push_back(c.arena(), node);
        if (c.is_punct(',')) {
            list.seps.push_back(c.arena(), c.next_n(1));
            continue;
        }
        if (c.is_punct('>')) return true;
        return c.fail_expected("`,` or `>`");
    }
}

// `< item,* >` at `<`, its brackets into `lt` and `gt`.
template <typename T, typename Item>
bool angle_list(Cursor& c, Token& lt, Punctuated<T>& list, Token& gt, Item item) {
    lt = c.next();
    if (!angle_list_items(c, list, item)) return false;
    gt = c.next();
    return true;
}

bool type_into(Cursor& c, Type& out, bool allow_plus = true);
bool path_into(Cursor& c, Path& out, PathStyle style);
bool bound_into(Cursor& c, TypeParamBound& out);
// Bounds separated by `+` (trailing `+` allowed) until something else.
bool bounds_into(Cursor& c, Punctuated<TypeParamBound>& out, bool allow_plus = true);
bool lifetime_into(Cursor& c, Lifetime& out);
bool bound_lifetimes_into(Cursor& c, BoundLifetimes& out);
bool angle_args_into(Cursor& c, AngleBracketedArgs& out, TokenRun colon2);
bool ident_into(Cursor& c, Ident& out);  // not a keyword (raw ones are fine)
// Lifetimes separated by `+` (trailing `+` allowed), appended to `bounds`;
// stops at the first token that is not a lifetime.
bool lifetime_bounds_into(Cursor& c, Punctuated<Lifetime>& bounds);
// A lifetime parameter after its attributes: `'a` or `'a: 'b + 'c`.
bool lifetime_param_rest(Cursor& c, LifetimeParam& param);
// `<T as Trait>::rest` at `<`; fills `path` with the trait and the rest.
bool qself_into(Cursor& c, QSelf& q, Path& path, PathStyle style);
bool attributes_into(Cursor& c, Run<Attribute>& out);
bool meta_into(Cursor& c, Meta& out);
bool visibility_into(Cursor& c, Visibility& out);
bool generics_into(Cursor& c, Generics& out);  // the `<...>` part only
bool where_clause_into(Cursor& c, WhereClause& out);
bool where_predicate_into(Cursor& c, WherePredicate& out);
bool expr_into(Cursor& c, Expr& out);
bool lit_into(Cursor& c, Lit& out);  // one literal, or `-` and a number literal
// A const generic argument or default: literal, `-` literal, `{ block }` or
// a plain path.
bool const_arg_into(Cursor& c, Expr& out);

// An expression node for tokens already checked, with its classification.
Expr expr_from_tokens(Arena& arena, TokenRun tokens);

}  // namespace mv::syn::parse_detail
