// Helpers shared by the parser's source files only.
#pragma once

#include <utility>

#include "syntax/diagnostics.hpp"
#include "syntax/parse.hpp"

#define MV_SYN_CAT2(a, b) a##b
#define MV_SYN_CAT(a, b) MV_SYN_CAT2(a, b)

// `MV_SYN_TRY(auto x, f())` declares/assigns from a Result or returns its error.
#define MV_SYN_TRY(target, expr)                                                  \
    auto MV_SYN_CAT(mv_syn_r_, __LINE__) = (expr);                                \
    if (!MV_SYN_CAT(mv_syn_r_, __LINE__))                                         \
        return std::move(MV_SYN_CAT(mv_syn_r_, __LINE__)).failure();              \
    target = std::move(MV_SYN_CAT(mv_syn_r_, __LINE__)).value()

// Returns the error of a Result whose value is not needed.
#define MV_SYN_CHECK(expr)                                                        \
    do {                                                                          \
        auto mv_syn_c_ = (expr);                                                  \
        if (!mv_syn_c_) return std::move(mv_syn_c_).failure();                    \
    } while (0)

namespace mv::syn::parse_detail {

// Parses one whole stream with `f`, failing on leftover tokens.
template <typename F>
auto parse_all(Arena& arena, TokenRun tokens, F f) -> decltype(f(std::declval<Cursor&>())) {
    Cursor c(arena, tokens);
    auto r = f(c);
    if (r && !c.eof()) return c.unexpected();
    return r;
}

// Whether an identifier token text is `true` or `false`.
inline bool is_bool_text(std::string_view s) { return s == "true" || s == "false"; }

// Literal tokens that start with a digit.
inline bool is_number_literal(const TokenTree* t) {
    return t && t->is_literal() && !t->text.empty() && t->text[0] >= '0' && t->text[0] <= '9';
}

// Parses a `( ... )`-style group's contents completely with `f`, reporting
// leftovers inside the group.
template <typename F>
auto parse_group_contents(const Cursor& outer, const TokenTree& group, F f)
    -> decltype(f(std::declval<Cursor&>())) {
    Cursor inner = outer.enter(group);
    auto r = f(inner);
    if (r && !inner.eof()) return inner.unexpected();
    return r;
}

// The items of a `<...>` list after its `<`, up to (not including) the `>`,
// comma-separated with a trailing comma allowed.
template <typename T, typename ParseItem>
Status parse_angle_list_items(Cursor& c, Punctuated<T>& list, ParseItem parse_item) {
    for (;;) {
        if (c.is_punct('>')) return success();
        if (c.eof()) return c.expected("`>`");
        auto item = parse_item(c);
        if (!item) return std::move(item).failure();
        list.items.push_back(c.arena(), item.value());
        if (c.is_punct(',')) {
            list.seps.push_back(c.arena(), c.next_n(1));
            continue;
        }
        if (c.is_punct('>')) return success();
        Lookahead la(c);
        la.peek_punct(',');
        la.peek_punct('>');
        return la.error();
    }
}

// `< item,* >` at `<`, its brackets into `lt` and `gt`.
template <typename T, typename ParseItem, typename Bracket>
Status parse_angle_list(Cursor& c, Bracket& lt, Punctuated<T>& list, Bracket& gt, ParseItem parse_item) {
    lt = c.next();
    if (Status s = parse_angle_list_items(c, list, parse_item); !s) return s;
    gt = c.next();
    return success();
}

// Lifetimes separated by `+` (trailing `+` allowed), appended to `bounds`;
// stops at the first token that is not a lifetime.
Status parse_lifetime_bounds_at(Cursor& c, Punctuated<Lifetime>& bounds);
// A lifetime parameter after its attributes: `'a` or `'a: 'b + 'c`.
Status parse_lifetime_param_rest(Cursor& c, LifetimeParam& param);

// `<T as Trait>::rest` at `<`; fills `path` with the trait and the rest.
Result<QSelf> parse_qself_at(Cursor& c, Path& path, PathStyle style);
// A const generic argument or default: literal, `-` literal, `{ block }` or
// a plain path.
Result<Expr> parse_const_arg_at(Cursor& c);
// An expression node for tokens already checked, with its classification.
Expr expr_from_tokens(Arena& arena, TokenRun tokens);

}  // namespace mv::syn::parse_detail
