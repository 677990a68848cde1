// Expressions: a precedence parser that checks the structure and finds where
// an expression ends; the node keeps the tokens. Block bodies stay opaque.
#include "syntax/parse_internal.hpp"

namespace mv::syn {

using namespace parse_detail;

namespace syn_expr_detail {

// Levels run from loosest to tightest, and prec_expr compares them as numbers, so their order is
// the grammar. They start at 1 because 0 means "not a binary operator" from binary_prec and
// "accept everything" as a minimum.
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

// Returns 0 for anything that does not join two operands here, `=` included. That ends the loop in
// prec_expr and leaves the token to the caller.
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
    // With `allow_struct` false, a brace belongs to the enclosing construct. In `for i in 0.. { }`
    // the range must end before `{`, so that the braces remain as the loop body.
    if (t->is_group()) return allow_struct || t->delimiter != Delimiter::Brace;
    if (t->is_ident()) {
        // Keep this list in step with keyword_expr and the bool test in primary. A keyword missing
        // here would make `a..` end early when that keyword follows it.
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

bool prec_expr(Cursor& c, int min_prec, bool allow_struct);

// A comma-separated list of expressions filling a group, trailing comma allowed.
bool expr_list(Cursor& in) {
    // Serves parenthesized expressions, tuples and call arguments alike, so `()`, `(a)` and `(a,
    // b,)` all pass, while `(,)` fails for want of an expression. Struct literals are allowed
    // again because the enclosing delimiters remove the ambiguity with a block.
    while (!in.eof()) {
        if (!prec_expr(in, 0, true)) return false;
        if (in.eof()) break;
        if (!in.is_punct(',')) return in.fail_expected("`,`");
        in.skip();
    }
    return true;
}

// A group's contents parsed completely by `parse(in)`, the group skipped after.
template <typename Parse>
bool group_contents(Cursor& c, Parse parse) {
    // The caller must already have checked that the cursor is at a group. `c` itself moves past
    // the group only once the contents have parsed.
    Cursor in = c.enter(*c.peek());
    if (!parse(in)) return false;
    // expr_list runs to the end by itself, but whole_expr and the length part of array_contents
    // stop after one expression. This check is what rejects `x[a b]` and `[0; n m]`.
    if (!in.eof()) return in.fail_unexpected();
    c.skip();
    return true;
}

bool whole_expr(Cursor& in) { return prec_expr(in, 0, true); }

// `{ ... }`
bool require_block(Cursor& c) {
    if (!c.is_group(Delimiter::Brace)) return c.fail_expected("`{`");
    return c.take_opaque();
}

// Opaque tokens up to the keyword `in` or the op `=`, which is consumed.
bool skip_until(Cursor& c, std::string_view stop, bool keyword, std::string_view expected) {
    // Nothing in the skipped pattern is checked. A group is taken as one unit, so a stop token
    // nested inside it does not end the scan.
    while (!c.eof() && !(keyword ? c.is_ident(stop) : c.is_op(stop)))
        if (!c.take_opaque()) return false;
    if (c.eof()) return c.fail_expected(expected);
    c.skip();
    return true;
}

// `if` / `while` conditions, with `let PAT = EXPR`.
bool condition(Cursor& c) {
    if (c.is_ident("let")) {
        c.skip();
        if (!skip_until(c, "=", false, "`=`")) return false;
    }
    // No struct literal here: in `if x { ... }` the braces must stay for require_block instead of
    // being read as the body of a literal `x { ... }`.
    return prec_expr(c, 0, false);
}

// `if Condition Block (else (if ... | Block))?`
bool if_expr(Cursor& c) {
    for (;;) {
        // The cursor is at `if` both on entry and after `continue`. An `else if` chain loops
        // rather than recursing, so its length does not add call depth.
        c.skip();  // `if`
        if (!condition(c) || !require_block(c)) return false;
        if (!c.is_ident("else")) return true;
        c.skip();
        if (c.is_ident("if")) continue;
        return require_block(c);
    }
}

// `|...|` or `||`, then `-> Type Block` or an expression
bool closure(Cursor& c, bool allow_struct) {
    if (c.is_op("||")) {
        // An operator's characters are separate punct tokens, so skipping `||` takes two steps.
        // The same holds wherever `op.size()` is passed to `skip`.
        c.skip(2);
    } else {
        c.skip();  // `|`
        while (!c.eof() && !c.is_punct('|'))
            if (!c.take_opaque()) return false;
        if (c.eof()) return c.fail_expected("`|`");
        c.skip();
    }
    if (c.is_op("->")) {
        c.skip(2);
        Type ty;
        // A declared return type makes a braced body mandatory. Without one, the body below may be
        // any expression.
        return type_into(c, ty, false) && require_block(c);
    }
    // Minimum 0 lets the body take everything to its right: in `|x| x + 1` the body is `x + 1`,
    // not `x`.
    return prec_expr(c, 0, allow_struct);
}

// `[ ]`, `[ Expr ; Expr ]` or `[ Expr,* ]`
bool array_contents(Cursor& in) {
    if (in.eof()) return true;
    if (!prec_expr(in, 0, true)) return false;
    if (in.is_op(";")) {
        in.skip();
        return prec_expr(in, 0, true);
    }
    if (in.eof()) return true;
    if (!in.is_punct(',')) return in.fail_expected("`,` or `;`");
    in.skip();
    // expr_list accepts an empty remainder, which is how `[a,]` passes.
    return expr_list(in);
}

// Expressions that start with a keyword; false with no error recorded when
// `*handled` is left false (the keyword starts none of them).
bool keyword_expr(Cursor& c, std::string_view s, bool allow_struct, bool* handled) {
    *handled = true;
    if (s == "unsafe" || s == "const" || s == "loop") {
        c.skip();
        return require_block(c);
    }
    if (s == "async") {
        c.skip();
        if (c.is_ident("move")) c.skip();
        if (c.is_op("|") || c.is_op("||")) return closure(c, allow_struct);
        return require_block(c);
    }
    if (s == "move") {
        c.skip();
        if (!c.is_op("|") && !c.is_op("||")) return c.fail_expected("`|`");
        return closure(c, allow_struct);
    }
    if (s == "if") return if_expr(c);
    if (s == "match") {
        c.skip();
        // The scrutinee excludes struct literals so that its parse stops before the braces holding
        // the arms, which are then taken opaquely.
        return prec_expr(c, 0, false) && require_block(c);
    }
    if (s == "while") {
        c.skip();
        return condition(c) && require_block(c);
    }
    if (s == "for") {
        c.skip();
        return skip_until(c, "in", true, "`in`") && prec_expr(c, 0, false) && require_block(c);
    }
    *handled = false;
    return false;
}

// A path, qualified or not, then a macro call's group or a struct literal's body
bool path_expr(Cursor& c, bool allow_struct) {
    const TokenTree* t = c.peek();
    if (c.is_punct('<')) {
        Path path;
        QSelf q;
        if (!qself_into(c, q, path, PathStyle::Expr)) return false;
    } else if (c.is_op("::") || c.is_path_start_ident()) {
        Path path;
        if (!path_into(c, path, PathStyle::Expr)) return false;
    } else if (t->is_ident()) {
        // An identifier that cannot start a path is a keyword out of place, and it gets its own
        // message instead of the general one below.
        return fail_keyword(c, diag::keyword_not_expression);
    } else {
        return c.fail_expected("an expression");
    }
    // `!` is consumed only when a group follows it. Otherwise it stays for the caller, and the
    // path alone is the expression.
    if (c.is_op("!") && c.peek(1) && c.peek(1)->is_group()) {
        c.skip();  // macro call
        return c.take_opaque();
    }
    if (allow_struct && c.is_group(Delimiter::Brace)) return c.take_opaque();  // struct literal
    return true;
}

// A literal, path, macro, group, block, `if`, `match`, closure, struct literal, ...
bool primary(Cursor& c, bool allow_struct) {
    const TokenTree* t = c.peek();
    if (!t) return c.fail_expected("an expression");
    if (t->is_literal() || t->is_ident("true") || t->is_ident("false")) {
        c.skip();
        return true;
    }
    if (t->is_group(Delimiter::None) || t->is_group(Delimiter::Brace)) return c.take_opaque();
    if (t->is_group(Delimiter::Parenthesis)) return group_contents(c, expr_list);
    if (t->is_group(Delimiter::Bracket)) return group_contents(c, array_contents);
    // A lifetime occupies two tokens, the quote and the name, so the label's colon is at offset 2
    // and the whole label is three tokens.
    if (c.is_lifetime() && c.is_op(":", 2)) {
        c.skip(3);  // label
        if (!c.is_ident("loop") && !c.is_ident("while") && !c.is_ident("for") && !c.is_group(Delimiter::Brace))
            return c.fail_expected("`loop`, `while`, `for` or a block after a label");
        return primary(c, allow_struct);
    }
    if (c.is_op("|") || c.is_op("||")) return closure(c, allow_struct);
    if (t->is_ident()) {
        bool handled = false;
        bool ok = keyword_expr(c, t->text, allow_struct, &handled);
        // `handled` separates the two meanings of false: a keyword form that failed, whose error
        // must be returned, and an identifier that still has to be tried as a path.
        if (handled) return ok;
    }
    return path_expr(c, allow_struct);
}

// `.field`, `.0`, `.await` or `.method::<T>?(args)` after the `.`
bool member(Cursor& c) {
    // `x.0.1` may reach this point with `0.1` as a single float token, so one literal can stand
    // for two tuple indexes.
    if (c.is_literal() || c.is_ident("await")) {
        c.skip();  // tuple index, `.await`
        return true;
    }
    if (!c.is_plain_ident()) return c.fail_expected("identifier");
    c.skip();
    bool turbofish = false;
    if (c.is_op("::") && c.is_punct('<', 2)) {
        TokenRun colon2 = c.next_op("::");
        AngleBracketedArgs args;
        if (!angle_args_into(c, args, colon2)) return false;
        turbofish = true;
    }
    if (c.is_group(Delimiter::Parenthesis)) return group_contents(c, expr_list);
    // Generic arguments after a member name are valid only on a method call, so `a.b::<T>` without
    // parentheses is an error, whereas plain `a.b` is a field.
    if (turbofish) return c.fail_expected("`(`");
    return true;
}

// `Primary ( ? | .member | (args) | [index] )*`
bool postfix(Cursor& c, bool allow_struct) {
    if (!primary(c, allow_struct)) return false;
    for (;;) {
        bool ok = true;
        if (c.is_op("?")) {
            c.skip();
        } else if (c.is_op(".")) {
            c.skip();
            ok = member(c);
        } else if (c.is_group(Delimiter::Parenthesis)) {
            ok = group_contents(c, expr_list);
        } else if (c.is_group(Delimiter::Bracket)) {
            // An index needs exactly one expression: whole_expr fails on an empty `[]`, and
            // group_contents rejects leftovers.
            ok = group_contents(c, whole_expr);
        } else {
            return true;
        }
        if (!ok) return false;
    }
}

// `(- | ! | * | && | & mut?)* Postfix`
bool unary_form(Cursor& c, bool allow_struct);

bool unary(Cursor& c, bool allow_struct) {
    // Operand parsing passes through here, including each prefix operator and nested group, which
    // makes it the one place to count depth. The result is held in `ok` so that leave_level also
    // runs when the operand fails.
    if (!c.enter_level()) return false;
    bool ok = unary_form(c, allow_struct);
    c.leave_level();
    return ok;
}

bool unary_form(Cursor& c, bool allow_struct) {
    std::string_view op = c.op_at();
    if (op == "-" || op == "!" || op == "*") {
        c.skip();
        return unary(c, allow_struct);
    }
    if (op == "&" || op == "&&") {
        // `&&x` in operand position is two borrows, not a logical "and", so both characters are
        // skipped and one operand follows.
        c.skip(op.size());
        if (c.is_ident("mut")) c.skip();
        return unary(c, allow_struct);
    }
    return postfix(c, allow_struct);
}

// The right side of `..` or `..=`, when one follows.
bool range_rhs(Cursor& c, std::string_view op, bool allow_struct) {
    c.skip(op.size());
    // The minimum of kPrecRange + 1 lets the right side take every binary operator but no second
    // range. `a..b + 1` ends at `b + 1`, while in `a..b..c` the second `..` is left unconsumed.
    if (can_begin_expr(c, allow_struct)) return prec_expr(c, kPrecRange + 1, allow_struct);
    if (op == "..=") return c.fail_expected("an expression after `..=`");
    return true;
}

// `Unary (BinOp Unary)*` by precedence climbing from `min_prec`, `as Type` included
bool prec_expr(Cursor& c, int min_prec, bool allow_struct) {
    {
        std::string_view op = c.op_at();
        if (op == ".." || op == "..=") {
            // A leading range is refused as the operand of a tighter operator: in `a + ..b` the
            // right side arrives with minimum 10, above kPrecRange.
            if (min_prec > kPrecRange) return c.fail_expected("an expression");
            return range_rhs(c, op, allow_struct);
        }
    }
    if (!unary(c, allow_struct)) return false;
    // Comparisons do not chain. In `a < b < c` the right side `b` is parsed with minimum 5, so the
    // second `<` returns to this loop and finds the flag set. In `a == b && c == d` the second
    // `==` is consumed inside the operand of `&&`, so it passes.
    bool last_compare = false;
    for (;;) {
        if (c.is_ident("as")) {
            if (kPrecCast < min_prec) break;
            c.skip();
            Type ty;
            // Bounds joined by `+` are turned off in the type, so `x as T + 1` leaves `+ 1` to be
            // read as an addition.
            if (!type_into(c, ty, false)) return false;
            last_compare = false;
            continue;
        }
        std::string_view op = c.op_at();
        if (op == ".." || op == "..=") {
            // In `a + 1..b` the operand `1` is parsed with minimum 10 and breaks here. The outer
            // call, with minimum 0, then takes the range with `a + 1` as its left side.
            if (kPrecRange < min_prec) break;
            return range_rhs(c, op, allow_struct);
        }
        int prec = binary_prec(op);
        if (prec == 0 || prec < min_prec) break;
        bool compare = prec == kPrecCompare;
        if (compare && last_compare) return fail_diag(c, diag::chained_comparison);
        c.skip(op.size());
        // `prec + 1` makes operators group to the left. In `a - b - c` the right side has minimum
        // 10, so the second `-` (9) goes back to this loop, while the `*` (10) in `a + b * c` is
        // absorbed.
        if (!prec_expr(c, prec + 1, allow_struct)) return false;
        last_compare = compare;
    }
    return true;
}

// "a number literal" expected after a `-` that is not followed by one.
bool fail_number_after_minus(const Cursor& c) {
    // The cursor must still be at the `-`, since offset 1 is taken as the token after it. With no
    // such token, the error points at the end of the input.
    if (!c.peek(1))
        return c.fail(Failure{result_detail::new_error(
            Error(diag::format(diag::expected_at_end, {"a number literal"}), c.eof_span()))});
    return c.fail(Failure{result_detail::new_error(
        Error(diag::format(diag::expected_token, {"a number literal"}), c.span(1)))});
}

bool is_lit_tokens(TokenRun ts) {
    if (ts.entries() == 1) return ts.front().is_literal() || ts.front().is_ident("true") || ts.front().is_ident("false");
    return ts.entries() == 2 && ts.front().is_punct('-') && is_number_literal(ts.data() + 1);
}

}  // namespace syn_expr_detail

using namespace syn_expr_detail;

namespace parse_detail {

Expr expr_from_tokens(Arena& arena, TokenRun tokens) {
    Expr e;
    e.tokens = tokens;
    TokenRun ts = tokens;
    // Peels invisible groups only while one spans the entire run. `e.tokens` keeps the wrappers;
    // just the classification looks through them.
    while (!ts.empty() && ts.front().is_group(Delimiter::None) && ts.front().extent() == ts.entries())
        ts = ts.front().contents();
    if (is_lit_tokens(ts)) {
        Lit lit;
        if (ts.entries() == 2) lit.minus = ts.front();
        lit.token = &ts.back();
        e.kind = Expr::Kind::Lit;
        e.lit = lit;
        return e;
    }
    if (ts.empty()) return e;
    Cursor c(arena, ts);
    if (!c.is_path_start_ident() && !ts.front().is_punct(':')) return e;
    Path path;
    // The path must use up all the tokens. `a::b + 1` begins with a valid path but has leftovers,
    // so the node keeps its default kind and only its tokens describe it.
    if (path_into(c, path, PathStyle::Expr) && c.eof()) {
        e.kind = Expr::Kind::Path;
        e.path = path;
    }
    // A failed attempt at a path is not an error, because the tokens were already accepted as an
    // expression.
    c.discard_failure();
    return e;
}

// `Literal | - Literal | { ... } | Path`
bool const_arg_into(Cursor& c, Expr& out) {
    std::size_t start = c.pos();
    if (c.is_group(Delimiter::Brace)) {
        if (!c.take_opaque()) return false;
    } else if (c.is_literal() || c.is_ident("true") || c.is_ident("false") || c.is_punct('-')) {
        Lit lit;
        if (!lit_into(c, lit)) return false;
    } else if (c.is_op("::") || c.is_path_start_ident()) {
        Path path;
        // This parse only checks the path and moves the cursor. expr_from_tokens parses the same
        // tokens again to fill the node.
        if (!path_into(c, path, PathStyle::Expr)) return false;
    } else {
        return c.fail_expected("a literal, a block or a path");
    }
    out = expr_from_tokens(c.arena(), c.slice(start));
    return true;
}

// One expression, up to the first token that cannot continue it.
bool expr_into(Cursor& c, Expr& out) {
    std::size_t start = c.pos();
    // prec_expr builds no node, so the expression is recovered as the slice between the starting
    // position and where the cursor stopped.
    if (!prec_expr(c, 0, true)) return false;
    out = expr_from_tokens(c.arena(), c.slice(start));
    return true;
}

// `lit` must arrive empty, because `lit.minus` is read below to decide which tokens are
// acceptable.
bool lit_into(Cursor& c, Lit& lit) {
    // `$l:literal`, or an `$e:expr` that is a literal.
    if (c.invisible()) {
        Cursor in = c.enter_invisible();
        Lit inner;
        // The group counts as a literal only if one literal fills it, possibly through further
        // invisible groups. `c` does not move until that is known, and the failed attempt's error
        // is dropped before the ordinary checks run.
        if (lit_into(in, inner) && in.eof()) {
            c.skip();
            lit = inner;
            return true;
        }
        c.discard_failure();
    }
    if (c.is_punct('-')) {
        // Checked before the `-` is consumed, since fail_number_after_minus looks one token past
        // the cursor.
        if (!is_number_literal(c.peek(1))) return fail_number_after_minus(c);
        lit.minus = c.next();
    }
    const TokenTree* t = c.peek();
    if (!t) return c.fail_expected("literal");
    if (lit.minus ? !is_number_literal(t) : !(t->is_literal() || t->is_ident("true") || t->is_ident("false")))
        return c.fail_expected("literal");
    lit.token = &c.next();
    return true;
}

}  // namespace parse_detail

// Leftover tokens are no error here: given `a = b`, this returns `a` with the cursor at `=`,
// whereas parse_expr fails on the same input.
Result<Expr> parse_expr_at(Cursor& c) {
    Expr e;
    bool ok = expr_into(c, e);
    return finish(c, ok, e);
}

Result<Lit> parse_lit_at(Cursor& c) {
    Lit lit;
    bool ok = lit_into(c, lit);
    return finish(c, ok, lit);
}

Result<Expr> parse_expr(Arena& arena, TokenRun tokens) { return parse_whole<Expr>(arena, tokens, expr_into); }
Result<Lit> parse_lit(Arena& arena, TokenRun tokens) { return parse_whole<Lit>(arena, tokens, lit_into); }

}  // namespace mv::syn
