// Expressions: a precedence parser that checks the structure and finds where
// an expression ends; the node keeps the tokens. Block bodies stay opaque.
#include <utility>

#include "syntax/parse_internal.hpp"

namespace mv::syn {

using namespace parse_detail;

namespace syn_expr_detail {

enum Prec : int {
    kPrecRange = 1,
    kPrecOr,
    kPrecAnd,
    kPrecCompare,
    kPrecBitOr,
    kPrecBitXor,
    kPrecBitAnd,
    kPrecShift,
    kPrecSum,
    kPrecProduct,
    kPrecCast,
};

int binary_prec(std::string_view op) {
    if (op == "||") return kPrecOr;
    if (op == "&&") return kPrecAnd;
    if (op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=") return kPrecCompare;
    if (op == "|") return kPrecBitOr;
    if (op == "^") return kPrecBitXor;
    if (op == "&") return kPrecBitAnd;
    if (op == "<<" || op == ">>") return kPrecShift;
    if (op == "+" || op == "-") return kPrecSum;
    if (op == "*" || op == "/" || op == "%") return kPrecProduct;
    return 0;
}

// Whether an expression starts here (a struct literal only when `allow_struct`).
bool can_begin_expr(const Cursor& c, bool allow_struct) {
    const TokenTree* t = c.peek();
    if (!t) return false;
    if (t->is_literal()) return true;
    if (t->is_group()) return allow_struct || t->delimiter != Delimiter::Brace;
    if (t->is_ident()) {
        static constexpr std::string_view kExprKeywords[] = {
            "true", "false", "unsafe", "const", "async", "move", "if", "match", "loop", "while", "for"};
        for (auto kw : kExprKeywords)
            if (t->text == kw) return true;
        return c.is_path_start_ident();
    }
    if (c.is_lifetime()) return true;
    std::string_view op = c.op_at();
    return op == "-" || op == "!" || op == "*" || op == "&" || op == "&&" || op == "|" || op == "||" ||
           op == "<" || op == "::" || op == ".." || op == "..=";
}

Status parse_prec(Cursor& c, int min_prec, bool allow_struct);

// A comma-separated list of expressions filling a group, trailing comma allowed.
Status parse_expr_list(Cursor& in) {
    return parse_terminated(in, [](Cursor& at) { return parse_prec(at, 0, true); }, [](TokenRun) {});
}

// `{ ... }`
Status require_block(Cursor& c) {
    if (!c.is_group(Delimiter::Brace)) return c.expected("`{`");
    return c.skip_opaque();
}

// `if` / `while` conditions, with `let PAT = EXPR`.
Status parse_condition(Cursor& c) {
    if (c.is_ident("let")) {
        c.skip();
        while (!c.eof() && !c.is_op("=")) MV_SYN_CHECK(c.skip_opaque());
        if (c.eof()) return c.expected("`=`");
        c.skip();
    }
    return parse_prec(c, 0, false);
}

// `if Condition Block (else (if ... | Block))?`
Status parse_if(Cursor& c) {
    for (;;) {
        c.skip();  // `if`
        MV_SYN_CHECK(parse_condition(c));
        MV_SYN_CHECK(require_block(c));
        if (!c.is_ident("else")) return success();
        c.skip();
        if (c.is_ident("if")) continue;
        return require_block(c);
    }
}

// `|...|` or `||`, then `-> Type Block` or an expression
Status parse_closure(Cursor& c, bool allow_struct) {
    if (c.is_op("||")) {
        c.skip(2);
    } else {
        c.skip();  // `|`
        while (!c.eof() && !c.is_punct('|')) MV_SYN_CHECK(c.skip_opaque());
        if (c.eof()) return c.expected("`|`");
        c.skip();
    }
    if (c.is_op("->")) {
        c.skip(2);
        MV_SYN_CHECK(parse_type_at(c, false));
        return require_block(c);
    }
    return parse_prec(c, 0, allow_struct);
}

// A literal, path, macro, group, block, `if`, `match`, closure, struct literal, ...
Status parse_primary(Cursor& c, bool allow_struct) {
    const TokenTree* t = c.peek();
    if (!t) return c.expected("an expression");
    if (t->is_literal() || t->is_ident("true") || t->is_ident("false")) {
        c.skip();
        return success();
    }
    if (t->is_group(Delimiter::None) || t->is_group(Delimiter::Brace)) return c.skip_opaque();
    if (t->is_group(Delimiter::Parenthesis)) {
        MV_SYN_CHECK(parse_group_contents(c, *t, parse_expr_list));
        c.skip();
        return success();
    }
    if (t->is_group(Delimiter::Bracket)) {
        Status s = parse_group_contents(c, *t, [](Cursor& in) -> Status {
            if (in.eof()) return success();
            MV_SYN_CHECK(parse_prec(in, 0, true));
            if (in.is_op(";")) {
                in.skip();
                return parse_prec(in, 0, true);
            }
            if (in.eof()) return success();
            if (!in.is_punct(',')) return in.expected("`,` or `;`");
            in.skip();
            return parse_expr_list(in);
        });
        if (!s) return s;
        c.skip();
        return success();
    }
    if (c.is_lifetime() && c.is_op(":", 2)) {
        c.skip(3);  // label
        if (!c.is_ident("loop") && !c.is_ident("while") && !c.is_ident("for") && !c.is_group(Delimiter::Brace))
            return c.expected("`loop`, `while`, `for` or a block after a label");
        return parse_primary(c, allow_struct);
    }
    if (c.is_op("|") || c.is_op("||")) return parse_closure(c, allow_struct);
    if (t->is_ident()) {
        std::string_view s = t->text;
        if (s == "unsafe" || s == "const") {
            c.skip();
            return require_block(c);
        }
        if (s == "async") {
            c.skip();
            if (c.is_ident("move")) c.skip();
            if (c.is_op("|") || c.is_op("||")) return parse_closure(c, allow_struct);
            return require_block(c);
        }
        if (s == "move") {
            c.skip();
            if (!c.is_op("|") && !c.is_op("||")) return c.expected("`|`");
            return parse_closure(c, allow_struct);
        }
        if (s == "if") return parse_if(c);
        if (s == "match") {
            c.skip();
            MV_SYN_CHECK(parse_prec(c, 0, false));
            return require_block(c);
        }
        if (s == "loop") {
            c.skip();
            return require_block(c);
        }
        if (s == "while") {
            c.skip();
            MV_SYN_CHECK(parse_condition(c));
            return require_block(c);
        }
        if (s == "for") {
            c.skip();
            while (!c.eof() && !c.is_ident("in")) MV_SYN_CHECK(c.skip_opaque());
            if (c.eof()) return c.expected("`in`");
            c.skip();
            MV_SYN_CHECK(parse_prec(c, 0, false));
            return require_block(c);
        }
    }
    if (c.is_punct('<')) {
        Path path;
        MV_SYN_CHECK(parse_qself_at(c, path, PathStyle::Expr));
    } else if (c.is_op("::") || c.is_path_start_ident()) {
        MV_SYN_CHECK(parse_path_at(c, PathStyle::Expr));
    } else if (t->is_ident()) {
        return c.error(diag::format(diag::keyword_not_expression, {t->text}));
    } else {
        return c.expected("an expression");
    }
    if (c.is_op("!") && c.peek(1) && c.peek(1)->is_group()) {
        c.skip();  // macro call
        return c.skip_opaque();
    }
    if (allow_struct && c.is_group(Delimiter::Brace)) return c.skip_opaque();  // struct literal
    return success();
}

// `Primary ( ? | .field | .0 | .await | .method::<T>?(args) | (args) | [index] )*`
Status parse_postfix(Cursor& c, bool allow_struct) {
    MV_SYN_CHECK(parse_primary(c, allow_struct));
    for (;;) {
        if (c.is_op("?")) {
            c.skip();
        } else if (c.is_op(".")) {
            c.skip();
            if (c.is_literal()) {
                c.skip();  // tuple index
            } else if (c.is_ident("await")) {
                c.skip();
            } else if (c.is_plain_ident()) {
                c.skip();
                bool turbofish = false;
                if (c.is_op("::") && c.is_punct('<', 2)) {
                    TokenRun colon2 = c.next_op("::");
                    MV_SYN_CHECK(parse_angle_args_at(c, colon2));
                    turbofish = true;
                }
                if (c.is_group(Delimiter::Parenthesis)) {
                    MV_SYN_CHECK(parse_group_contents(c, *c.peek(), parse_expr_list));
                    c.skip();
                } else if (turbofish) {
                    return c.expected("`(`");
                }
            } else {
                return c.expected("identifier");
            }
        } else if (c.is_group(Delimiter::Parenthesis)) {
            MV_SYN_CHECK(parse_group_contents(c, *c.peek(), parse_expr_list));
            c.skip();
        } else if (c.is_group(Delimiter::Bracket)) {
            MV_SYN_CHECK(parse_group_contents(c, *c.peek(), [](Cursor& in) { return parse_prec(in, 0, true); }));
            c.skip();
        } else {
            return success();
        }
    }
}

// `(- | ! | * | && | & mut?)* Postfix`
Status parse_unary(Cursor& c, bool allow_struct) {
    DepthGuard guard(c);
    if (guard.too_deep()) return c.error(nesting_too_deep);
    std::string_view op = c.op_at();
    if (op == "-" || op == "!" || op == "*") {
        c.skip();
        return parse_unary(c, allow_struct);
    }
    if (op == "&" || op == "&&") {
        c.skip(op.size());
        if (c.is_ident("mut")) c.skip();
        return parse_unary(c, allow_struct);
    }
    return parse_postfix(c, allow_struct);
}

// The right side of `..` or `..=`, when one follows.
Status parse_range_rhs(Cursor& c, std::string_view op, bool allow_struct) {
    c.skip(op.size());
    if (can_begin_expr(c, allow_struct)) return parse_prec(c, kPrecRange + 1, allow_struct);
    if (op == "..=") return c.expected("an expression after `..=`");
    return success();
}

// `Unary (BinOp Unary)*` by precedence climbing from `min_prec`, `as Type` included
Status parse_prec(Cursor& c, int min_prec, bool allow_struct) {
    {
        std::string_view op = c.op_at();
        if (op == ".." || op == "..=") {
            if (min_prec > kPrecRange) return c.expected("an expression");
            return parse_range_rhs(c, op, allow_struct);
        }
    }
    MV_SYN_CHECK(parse_unary(c, allow_struct));
    bool last_compare = false;
    for (;;) {
        if (c.is_ident("as")) {
            if (kPrecCast < min_prec) break;
            c.skip();
            MV_SYN_CHECK(parse_type_at(c, false));
            last_compare = false;
            continue;
        }
        std::string_view op = c.op_at();
        if (op == ".." || op == "..=") {
            if (kPrecRange < min_prec) break;
            return parse_range_rhs(c, op, allow_struct);
        }
        int prec = binary_prec(op);
        if (prec == 0 || prec < min_prec) break;
        bool compare = prec == kPrecCompare;
        if (compare && last_compare) return c.error(diag::format(diag::chained_comparison));
        c.skip(op.size());
        MV_SYN_CHECK(parse_prec(c, prec + 1, allow_struct));
        last_compare = compare;
    }
    return success();
}

bool is_lit_tokens(TokenRun ts) {
    if (ts.size() == 1) return ts[0].is_literal() || ts[0].is_ident("true") || ts[0].is_ident("false");
    return ts.size() == 2 && ts[0].is_punct('-') && is_number_literal(&ts[1]);
}

}  // namespace syn_expr_detail

using namespace syn_expr_detail;

namespace parse_detail {

Expr expr_from_tokens(Arena& arena, TokenRun tokens) {
    Expr e;
    e.tokens = tokens;
    TokenRun ts = tokens;
    while (ts.size() == 1 && ts[0].is_group(Delimiter::None)) ts = ts[0].stream;
    if (is_lit_tokens(ts)) {
        Lit lit;
        if (ts.size() == 2) lit.minus = ts[0];
        lit.token = &ts.back();
        e.kind = Expr::Kind::Lit;
        e.lit = lit;
        return e;
    }
    if (!ts.empty() && (Cursor(arena, ts).is_path_start_ident() || ts[0].is_punct(':'))) {
        auto path = parse_all(arena, ts, [](Cursor& c) { return parse_path_at(c, PathStyle::Expr); });
        if (path) {
            e.kind = Expr::Kind::Path;
            e.path = std::move(path).value();
        }
    }
    return e;
}

// `Literal | - Literal | { ... } | Path`
Result<Expr> parse_const_arg_at(Cursor& c) {
    std::size_t start = c.pos();
    if (c.is_group(Delimiter::Brace)) {
        MV_SYN_CHECK(c.skip_opaque());
    } else if (c.is_literal() || c.is_ident("true") || c.is_ident("false") || c.is_punct('-')) {
        MV_SYN_CHECK(parse_lit_at(c));
    } else if (c.is_op("::") || c.is_path_start_ident()) {
        MV_SYN_CHECK(parse_path_at(c, PathStyle::Expr));
    } else {
        return c.expected("a literal, a block or a path");
    }
    return expr_from_tokens(c.arena(), c.slice(start));
}

}  // namespace parse_detail

// One expression, up to the first token that cannot continue it.
Result<Expr> parse_expr_at(Cursor& c) {
    std::size_t start = c.pos();
    MV_SYN_CHECK(parse_prec(c, 0, true));
    return expr_from_tokens(c.arena(), c.slice(start));
}

Result<Lit> parse_lit_at(Cursor& c) {
    // `$l:literal`, or an `$e:expr` that is a literal.
    if (c.invisible()) {
        Cursor in = c.enter_invisible();
        auto inner = parse_lit_at(in);
        if (inner && in.eof()) {
            c.skip();
            return inner;
        }
    }
    Lit lit;
    if (c.is_punct('-')) {
        if (!is_number_literal(c.peek(1))) {
            if (!c.peek(1)) return Error(diag::format(diag::expected_at_end, {"a number literal"}), c.eof_span());
            return Error(diag::format(diag::expected_token, {"a number literal"}), c.span(1));
        }
        lit.minus = c.next();
    }
    const TokenTree* t = c.peek();
    if (!t) return c.expected("literal");
    if (lit.minus ? !is_number_literal(t) : !(t->is_literal() || t->is_ident("true") || t->is_ident("false")))
        return c.expected("literal");
    lit.token = &c.next();
    return lit;
}

Result<Expr> parse_expr(Arena& arena, TokenRun tokens) { return parse_all(arena, tokens, parse_expr_at); }
Result<Lit> parse_lit(Arena& arena, TokenRun tokens) { return parse_all(arena, tokens, parse_lit_at); }

}  // namespace mv::syn
