// A cursor over one level of a flat token array (groups are entered with a
// new cursor over their contents; a step skips a group's), with lookahead that remembers what it peeked for so that a failed
// choice can say "expected one of ...". It carries the arena the parser
// builds its nodes in; the tokens it reads must outlive that arena's use
// (the input's, a node's, or kept by the arena), as nodes refer to them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "syntax/arena.hpp"
#include "syntax/ast.hpp"
#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace mv::syn {

// Strict and reserved keywords (2018 edition and later); they cannot be
// identifiers unless written raw. `self`, `Self`, `super` and `crate` are
// keywords too but may start paths.
bool is_keyword(std::string_view text);
// `self`, `Self`, `super`, `crate`: the keywords a path may start with.
bool is_path_keyword(std::string_view text);

class Cursor {
public:
    // `eof_span` is where errors at the end of this stream point: the
    // enclosing group, or the last token / call site at the top level.
    Cursor(Arena& arena, TokenRun stream, Span eof_span, int* depth);
    // A top-level cursor with its own depth counter.
    Cursor(Arena& arena, TokenRun stream);

    Cursor(const Cursor&) = default;
    Cursor& operator=(const Cursor&) = default;

    // A cursor over the contents of `group` (which must be a group token).
    Cursor enter(const TokenTree& group) const;

    bool eof() const { return pos_ >= stream_.entries(); }
    // The token `n` steps ahead at this level.
    const TokenTree* peek(std::size_t n = 0) const {
        const TokenTree* t = stream_.data() + pos_;
        const TokenTree* end = stream_.data() + stream_.entries();
        for (; n > 0 && t < end; --n) t = t->next_sibling();
        return t < end ? t : nullptr;
    }
    // The entry index in the run: a position to come back to (`set_pos`) or
    // to slice from.
    std::size_t pos() const { return pos_; }
    void set_pos(std::size_t pos) { pos_ = pos; }
    TokenRun stream() const { return stream_; }
    Arena& arena() const { return *arena_; }
    // A node in the arena.
    template <typename T>
    const T* make(const T& value) const {
        return arena_->make(value);
    }
    int* depth() const { return depth_; }

    // Span of the current token, or the end-of-input span.
    Span span(std::size_t n = 0) const;
    Span eof_span() const { return eof_span_; }

    bool is_punct(char c, std::size_t n = 0) const;
    // The longest Rust operator token made of the joint puncts at `n`
    // (`::`, `->`, `..=`, `<<=`, ...); a single char when none is longer;
    // empty when the token is not a punct.
    std::string_view op_at(std::size_t n = 0) const;
    bool is_op(std::string_view op, std::size_t n = 0) const { return op_at(n) == op; }
    bool is_ident(std::string_view text, std::size_t n = 0) const;
    bool is_any_ident(std::size_t n = 0) const;
    // An identifier that is not a keyword (raw identifiers qualify).
    bool is_plain_ident(std::size_t n = 0) const;
    // An identifier that may start a path: not a keyword, or a path keyword.
    bool is_path_start_ident(std::size_t n = 0) const;
    // A lifetime, or an invisible group holding one (macro_rules' `$lt`).
    bool is_lifetime(std::size_t n = 0) const;
    // A literal token, or an invisible group holding one.
    bool is_literal(std::size_t n = 0) const;
    // The invisible group at `n` (whose contents are the tokens of one
    // macro_rules fragment), looking through groups nested directly inside;
    // nullptr when the token is not an invisible group.
    const TokenTree* invisible(std::size_t n = 0) const;
    // A cursor over what `invisible()` returns, for a parser that takes the
    // group as the one fragment it holds; the caller skips the group after.
    Cursor enter_invisible() const;
    bool is_group(Delimiter d, std::size_t n = 0) const;

    // Consumes one token.
    const TokenTree& next() {
        const TokenTree& t = stream_.data()[pos_];
        pos_ += t.extent();
        return t;
    }
    const TokenTree& advance() { return next(); }
    // Consumes an identifier token.
    Ident next_ident();
    // Consumes a token whose contents are kept unparsed, failing with
    // "nesting too deep" when its groups nest deeper than the parser would
    // follow (the contents are copied and walked recursively later).
    Status skip_opaque();
    // The same in plain style (`fail`).
    bool take_opaque();
    // Consumes `n` tokens (an operator).
    TokenRun next_n(std::size_t n);
    TokenRun next_op(std::string_view op) { return next_n(op.size()); }
    void skip(std::size_t n = 1) {
        for (; n > 0; --n) next();
    }

    // Tokens in [from, pos()).
    TokenRun slice(std::size_t from) const;

    // An error at the current token, or at the end of input. Each is made
    // here, out of line, and handed over as the Failure a parser returns.
    Failure error(std::string message) const;
    // "expected X", or "unexpected end of input, expected X".
    Failure expected(std::string_view what) const;
    // "unexpected token" at the current token.
    Failure unexpected() const;

    // The plain-style parsers return false and leave their error here, in a
    // slot every cursor entered from this one shares, so that no result
    // object is built or destroyed per try. `fail` keeps `f` (dropping an
    // error an earlier, abandoned try left) and returns false.
    bool fail(Failure f) const;
    bool fail_expected(std::string_view what) const { return fail(expected(what)); }
    bool fail_unexpected() const { return fail(unexpected()); }
    // `message` at the current token.
    bool fail_here(const char* message) const;
    // The recorded error, for a Result-returning entry point.
    Failure take_failure() const;
    // Drops the error of a try that is abandoned for another.
    void discard_failure() const;
    // One more level of nesting, failing with "nesting too deep" past the
    // parser's limit; `leave` after each `enter_level` that succeeded.
    bool enter_level() const;
    void leave_level() const { --*depth_; }

private:
    Cursor(Arena& arena, TokenRun stream, Span eof_span, int* depth, Error** failure);

    TokenRun stream_;
    Arena* arena_;
    std::size_t pos_ = 0;
    Span eof_span_ = call_site;
    int* depth_;
    Error** failure_;
    int own_depth_ = 0;
    Error* own_failure_ = nullptr;
};

}  // namespace mv::syn
