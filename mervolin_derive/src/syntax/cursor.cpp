/*
 * Answers what the tokens ahead are and consumes them, for a parser that tests before it takes.
 * The tests go through `peek` and move nothing, and they give false or empty past the end; the
 * consuming calls move `pos_` without checking for the end, so a test must come first. Entering a
 * group makes a new cursor that shares the depth counter and the failure slot with its parent. An
 * error is therefore recorded once at any depth, then either taken as a Failure, replaced by a
 * later one or discarded.
 */
#include "syntax/cursor.hpp"

#include "syntax/diagnostics.hpp"

#include <algorithm>
#include <array>

namespace mv::syn {

namespace syn_cursor_detail {

// `_` is listed so that `is_plain_ident` rejects it. Matching is on the whole text, so `r#type` is
// not a keyword.
constexpr std::array<std::string_view, 52> kKeywords = {
    "as",     "break",  "const",   "continue", "crate",  "else",  "enum",    "extern", "false",
    "fn",     "for",    "if",      "impl",     "in",     "let",   "loop",    "match",  "mod",
    "move",   "mut",    "pub",     "ref",      "return", "self",  "Self",    "static", "struct",
    "super",  "trait",  "true",    "type",     "unsafe", "use",   "where",   "while",  "async",
    "await",  "dyn",    "abstract", "become",  "box",    "do",    "final",   "macro",  "override",
    "priv",   "typeof", "unsized", "virtual",  "yield",  "try",   "_"};

// Multi-character operator tokens, longest first within each prefix.
constexpr std::array<std::string_view, 24> kOperators = {
    "<<=", ">>=", "...", "..=", "::", "->", "=>", "==", "!=", "<=", ">=", "&&",
    "||",  "+=",  "-=",  "*=",  "/=", "%=", "^=", "&=", "|=", "<<", ">>", ".."};

}  // namespace syn_cursor_detail

bool is_keyword(std::string_view text) {
    for (auto kw : syn_cursor_detail::kKeywords)
        if (kw == text) return true;
    return false;
}

bool is_path_keyword(std::string_view text) {
    return text == "self" || text == "Self" || text == "super" || text == "crate";
}

// The caller owns `depth`, while the failure slot is this cursor's own. A copied cursor keeps
// pointing at the original's slot, so the original must outlive it.
Cursor::Cursor(Arena& arena, TokenRun stream, Span eof_span, int* depth)
    : stream_(stream), arena_(&arena), eof_span_(eof_span), depth_(depth), failure_(&own_failure_) {}

Cursor::Cursor(Arena& arena, TokenRun stream)
    : stream_(stream), arena_(&arena), eof_span_(last_span(stream)), depth_(&own_depth_), failure_(&own_failure_) {}

Cursor::Cursor(Arena& arena, TokenRun stream, Span eof_span, int* depth, Error** failure)
    : stream_(stream), arena_(&arena), eof_span_(eof_span), depth_(depth), failure_(failure) {}

// The group's span becomes the end-of-input span, so an error for a missing token inside `()`
// points at the group.
Cursor Cursor::enter(const TokenTree& group) const {
    return Cursor(*arena_, group.contents(), group.span, depth_, failure_);
}

Span Cursor::span(std::size_t n) const {
    const TokenTree* t = peek(n);
    return t ? t->span : eof_span_;
}

bool Cursor::is_punct(char c, std::size_t n) const {
    const TokenTree* t = peek(n);
    return t && t->is_punct(c);
}

// For `.` `.` `=` with the first two joint, the chain is `..=` and that entry matches before `..`.
// With `&&=` the chain has three chars but the result is `&&`, the longest entry that starts it.
std::string_view Cursor::op_at(std::size_t n) const {
    const TokenTree* t = peek(n);
    if (!t || !t->is_punct() || t->text.empty()) return {};
    // A punct token is one char; a chain of joint ones is at most three here.
    char chars[3] = {t->text[0], 0, 0};
    std::size_t size = 1;
    for (std::size_t i = n; size < 3; ++i) {
        const TokenTree* cur = peek(i);
        const TokenTree* nxt = peek(i + 1);
        // Puncts written apart stay apart: `: :` gives a single `:`.
        if (!cur || cur->spacing != Spacing::Joint || !nxt || !nxt->is_punct() || nxt->text.empty()) break;
        chars[size++] = nxt->text[0];
    }
    std::string_view chain(chars, size);
    for (auto op : syn_cursor_detail::kOperators)
        if (op.size() <= chain.size() && chain.substr(0, op.size()) == op) return op;
    // The view is into the token's text, not into `chain`, whose storage ends with this call.
    return std::string_view(t->text).substr(0, 1);
}

bool Cursor::is_ident(std::string_view text, std::size_t n) const {
    const TokenTree* t = peek(n);
    return t && t->is_ident(text);
}

bool Cursor::is_any_ident(std::size_t n) const {
    const TokenTree* t = peek(n);
    return t && t->is_ident();
}

bool Cursor::is_plain_ident(std::size_t n) const {
    const TokenTree* t = peek(n);
    return t && t->is_ident() && !is_keyword(t->text);
}

bool Cursor::is_path_start_ident(std::size_t n) const {
    const TokenTree* t = peek(n);
    return t && t->is_ident() && (!is_keyword(t->text) || is_path_keyword(t->text));
}

namespace syn_cursor_detail {
bool lifetime_tokens(const TokenTree* tick, const TokenTree* name) {
    return tick && tick->is_punct('\'') && tick->spacing == Spacing::Joint && name && name->is_ident();
}
}  // namespace syn_cursor_detail

bool Cursor::is_lifetime(std::size_t n) const {
    if (const TokenTree* g = invisible(n)) {
        const TokenTree* s = g + 1;
        // The count excludes the group token itself, so 2 means exactly the apostrophe and the
        // name.
        return g->count == 2 && syn_cursor_detail::lifetime_tokens(s, s + 1);
    }
    return syn_cursor_detail::lifetime_tokens(peek(n), peek(n + 1));
}

bool Cursor::is_literal(std::size_t n) const {
    if (const TokenTree* g = invisible(n)) return g->count == 1 && g[1].is_literal();
    const TokenTree* t = peek(n);
    return t && t->is_literal();
}

// A group's contents follow it directly in the array, so `t[1]` is its first child, and an extent
// equal to the count means that child is the only one. A group of count 3 holding one invisible
// group with two tokens (extent 3) is looked through; with another token beside it the outer group
// is returned.
const TokenTree* Cursor::invisible(std::size_t n) const {
    const TokenTree* t = peek(n);
    if (!t || !t->is_group(Delimiter::None)) return nullptr;
    while (t->count > 0 && t[1].is_group(Delimiter::None) && t[1].extent() == t->count) ++t;
    return t;
}

// Requires that `invisible()` is not null. Nested groups are entered in one step, but the end span
// is the outermost group's.
Cursor Cursor::enter_invisible() const { return Cursor(*arena_, invisible()->contents(), span(), depth_, failure_); }

bool Cursor::is_group(Delimiter d, std::size_t n) const {
    const TokenTree* t = peek(n);
    return t && t->is_group(d);
}

Ident Cursor::next_ident() {
    const TokenTree& t = next();
    return Ident{t.text, t.span};
}

namespace syn_cursor_detail {

// Whether `t` has more than `budget` levels of groups, without descending
// further than that.
bool nests_deeper_than(const TokenTree& t, int budget) {
    if (!t.is_group()) return false;
    // Checked before descending, which bounds this recursion too. With a budget of 1, `(a)` passes
    // and `((a))` does not.
    if (budget <= 0) return true;
    for (const auto& child : t.contents())
        if (nests_deeper_than(child, budget - 1)) return true;
    return false;
}

}  // namespace syn_cursor_detail

bool Cursor::take_opaque() {
    const TokenTree& t = stream_.data()[pos_];
    // The budget is what the levels already entered leave over. On failure `pos_` has not moved,
    // so the error points at the offending token.
    if (syn_cursor_detail::nests_deeper_than(t, int(max_nesting_depth) - *depth_)) return fail_here(nesting_too_deep);
    pos_ += t.extent();
    return true;
}

Status Cursor::skip_opaque() {
    if (take_opaque()) return success();
    return take_failure();
}

TokenRun Cursor::next_n(std::size_t n) {
    std::size_t from = pos_;
    // `n` counts tokens at this level but the slice counts array entries, so a skipped group
    // brings its contents along.
    skip(n);
    return slice(from);
}

TokenRun Cursor::slice(std::size_t from) const { return TokenRun(stream_.data() + from, pos_ - from); }

namespace syn_cursor_detail {
Failure fail(std::string message, Span span) { return Failure{result_detail::new_error(Error(std::move(message), span))}; }
}  // namespace syn_cursor_detail

Failure Cursor::error(std::string message) const { return syn_cursor_detail::fail(std::move(message), span()); }

Failure Cursor::expected(std::string_view what) const {
    if (eof()) return syn_cursor_detail::fail(diag::format(diag::expected_at_end, {what}), eof_span_);
    return syn_cursor_detail::fail(diag::format(diag::expected_token, {what}), span());
}

Failure Cursor::unexpected() const { return syn_cursor_detail::fail(diag::format(diag::unexpected_token), span()); }

// Takes ownership of the error in `f`. The method can be const because it writes through the
// shared pointer, not to the cursor.
bool Cursor::fail(Failure f) const {
    result_detail::delete_error(*failure_);
    *failure_ = f.error;
    return false;
}

bool Cursor::fail_here(const char* message) const { return fail(error(message)); }

Failure Cursor::take_failure() const {
    // A parser that returned false without an error is a fault of ours; it
    // still becomes a compile error rather than a result holding nothing.
    if (!*failure_) return unexpected();
    // The slot is emptied as the error is handed over, otherwise the next `fail` would delete an
    // error that the caller now owns.
    return Failure{std::exchange(*failure_, nullptr)};
}

void Cursor::discard_failure() const {
    result_detail::delete_error(*failure_);
    *failure_ = nullptr;
}

// A failed call undoes its own increment, so it must not be paired with `leave_level`. The counter
// is shared, so levels opened by cursors of outer groups count as well.
bool Cursor::enter_level() const {
    if (++*depth_ <= int(max_nesting_depth)) return true;
    --*depth_;
    return fail_here(nesting_too_deep);
}

}  // namespace mv::syn
