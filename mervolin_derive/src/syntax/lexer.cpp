/*
 * Turns Rust source text into one flat token stream in which groups are opened and closed in
 * place, and turns doc comments into `#[doc = ...]` attributes. The text is first normalised to LF
 * and checked as UTF-8; then Lexer::run calls step until the input ends or an error is stored.
 * Each step looks at the next few characters and hands over to the routine for that kind of token.
 * Those routines share one read position with its line and column, the stack of open delimiters
 * and the output stream. When a SourceMap is given, each position range is recorded there and the
 * token carries its number.
 */
#include "syntax/lexer.hpp"

#include <optional>
#include <string>
#include <utility>

#include "syntax/cursor.hpp"
#include "syntax/literal.hpp"

namespace mv {

// A span is a one-based index into ranges_: the first range added is span 1. Ranges are appended
// and never merged, so equal ranges added twice get different spans.
Span SourceMap::add(SourceRange r) {
    ranges_.push_back(r);
    return static_cast<Span>(ranges_.size());
}

// Undoes add for a span reduced by location_of, with `s - 1` turning the one-based number back
// into an index. The call site and numbers past the end give an empty range, so a span from
// elsewhere does not index out of bounds.
SourceRange SourceMap::range(Span s) const {
    s = location_of(s);
    if (s == call_site || s > ranges_.size()) return {};
    return ranges_[s - 1];
}

namespace lexer_detail {

// Both ends are inclusive, so a single code point is written with lo equal to hi.
struct LexRange {
    char32_t lo, hi;
};

// Non-ASCII code points that are neither XID_Start nor XID_Continue: the
// punctuation, symbol, space, control, emoji and private-use blocks. The table
// is an approximation: everything outside it counts as a letter.
constexpr LexRange lex_not_ident[] = {
    {0x80, 0xA9},     {0xAB, 0xB4},     {0xB6, 0xB6},     {0xB8, 0xB9},     {0xBB, 0xBF},
    {0xD7, 0xD7},     {0xF7, 0xF7},     {0x2000, 0x203E}, {0x2041, 0x206F}, {0x20A0, 0x20CF},
    {0x2190, 0x2BFF}, {0x2E00, 0x2E7F}, {0x3000, 0x3004}, {0x3008, 0x3020}, {0x3030, 0x3030},
    {0x303D, 0x303F}, {0xD800, 0xF8FF}, {0xFD3E, 0xFD3F}, {0xFE10, 0xFE1F}, {0xFE30, 0xFE32},
    {0xFE35, 0xFE4C}, {0xFE50, 0xFE6F}, {0xFEFF, 0xFEFF}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20},
    {0xFF3B, 0xFF3E}, {0xFF40, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FAFF},
    {0xE0000, 0xE00FF}, {0xF0000, 0x10FFFF},
};

// Continue-only: combining marks, connector punctuation, non-ASCII digits.
constexpr LexRange lex_continue_only[] = {
    {0xB7, 0xB7},     {0x300, 0x36F},   {0x483, 0x489},   {0x591, 0x5BD},   {0x610, 0x61A},
    {0x64B, 0x669},   {0x6F0, 0x6F9},   {0x966, 0x96F},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x203F, 0x2040}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFE33, 0xFE34},
    {0xFE4D, 0xFE4F}, {0xFF10, 0xFF19}, {0xFF3F, 0xFF3F}, {0xE0100, 0xE01EF},
};

// Binary search, so a table has to be sorted and free of overlaps; a range added out of order
// could be missed. The candidates are [lo, hi). Looking up 0x300 in the 19 continue-only ranges
// probes indexes 9, 4, 2 and 1, where 0x300 to 0x36F matches.
template <std::size_t N>
bool lex_in_table(const LexRange (&table)[N], char32_t c) {
    std::size_t lo = 0, hi = N;
    while (lo < hi) {
        std::size_t mid = (lo + hi) / 2;
        if (c < table[mid].lo) {
            hi = mid;
        } else if (c > table[mid].hi) {
            lo = mid + 1;
        } else {
            return true;
        }
    }
    return false;
}

// These are the code points of Unicode's Pattern_White_Space. The no-break space U+00A0 is not one
// of them: it falls in the first range of lex_not_ident, so step rejects it as an unknown start of
// token.
bool lex_is_pattern_ws(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x200E || c == 0x200F ||
           c == 0x2028 || c == 0x2029;
}

// The single quote counts as punctuation because a lifetime is emitted as a `'` token followed by
// an identifier. The NUL that Lexer::at returns past the end is not punctuation, so a last
// character is never joined to anything.
bool lex_is_punct(char c) {
    switch (c) {
        case '=': case '<': case '>': case '!': case '~': case '+': case '-': case '*':
        case '/': case '%': case '^': case '&': case '|': case '@': case '.': case ',':
        case ';': case ':': case '#': case '$': case '?': case '\'':
            return true;
        default:
            return false;
    }
}

// ASCII digits alone start a number; other scripts' digits can at most continue an identifier.
bool lex_is_digit(char32_t c) { return c >= '0' && c <= '9'; }

// The ASCII bytes an identifier continues with, as a table the scanning
// loop reads without a call.
struct AsciiIdentTable {
    // All 256 byte values have an entry, so an unsigned char needs no bounds check. Bytes from
    // 0x80 up stay false, which stops the fast scan at the first multi-byte character.
    bool continues[256] = {};
    constexpr AsciiIdentTable() {
        for (int c = 0; c < 256; ++c)
            continues[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
    }
};
constexpr AsciiIdentTable ascii_ident;

}  // namespace lexer_detail

bool is_ident_start(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    // Has to come before the tables: they list what is not a letter, so a value they do not
    // mention would be accepted.
    if (c == invalid_code_point) return false;
    // Both tables exclude here, so U+00E9 can start an identifier, while the combining accent
    // U+0301 can merely continue one.
    return !lexer_detail::lex_in_table(lexer_detail::lex_not_ident, c) &&
           !lexer_detail::lex_in_table(lexer_detail::lex_continue_only, c);
}

bool is_ident_continue(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
    if (c == invalid_code_point) return false;
    // The continue-only table is not consulted, since its members are allowed in this position.
    return !lexer_detail::lex_in_table(lexer_detail::lex_not_ident, c);
}

bool is_punct_char(char c) { return lexer_detail::lex_is_punct(c); }

namespace lexer_detail {
// `r#` may prefix any identifier but `_` and the path keywords.
bool can_be_raw(std::string_view name) { return name != "_" && !syn::is_path_keyword(name); }
}  // namespace lexer_detail

// Accepts a whole string as one identifier, with or without `r#`. Keywords without the prefix are
// not checked here, so `fn` passes, while `r#_` fails in can_be_raw. A bare `r#` keeps its prefix
// because of the size test and then fails on the `#`.
bool is_valid_ident(std::string_view text) {
    std::string_view name = text;
    if (name.size() > 2 && name[0] == 'r' && name[1] == '#') {
        name.remove_prefix(2);
        if (!lexer_detail::can_be_raw(name)) return false;
    }
    std::size_t len = 0;
    if (name.empty() || !is_ident_start(decode_utf8(name, 0, len))) return false;
    // The decoder sets len during the body, so each step moves by the size of the character just
    // checked.
    for (std::size_t i = len; i < name.size(); i += len)
        if (!is_ident_continue(decode_utf8(name, i, len))) return false;
    return true;
}

namespace lexer_detail {

using literal_detail::scan_number;

// A message naming what it is about between `head` and `tail`.
std::string lex_message(std::string_view head, std::string_view what, std::string_view tail) {
    std::string out;
    out.reserve(head.size() + what.size() + tail.size());
    out += head;
    out += what;
    out += tail;
    return out;
}

// The view points at the parameter itself, which is enough because lex_message copies it before
// returning.
std::string delimiter_message(std::string_view head, char delimiter) {
    return lex_message(head, std::string_view(&delimiter, 1), "`");
}

// Whatever is neither `(` nor `[` counts as a brace, so callers must pass an opening delimiter.
Delimiter delimiter_of(char open) {
    return open == '(' ? Delimiter::Parenthesis : open == '[' ? Delimiter::Bracket : Delimiter::Brace;
}

// Every token is made in its stream's new slot: no temporary.
void push_token(TokenStream& out, TokenTree::Kind kind, std::string_view text, Spacing spacing, Span s) {
    out.emplace_back(kind, text, spacing, s);
}

// The error of a closing delimiter that does not match the open one.
Error mismatched_delimiter(char close, Span at, char open, Span open_at) {
    // The closing delimiter's message comes first, so it is what first_message returns. For `(]`
    // the list is the mismatched `]`, then the unclosed `(`.
    Error e(delimiter_message("mismatched closing delimiter `", close), at, at);
    e.combine(Error(delimiter_message("unclosed delimiter `", open), open_at, open_at));
    return e;
}

// One Lexer handles one source, since its position, depth and output are never reset. A token
// routine returns false after storing error_ and true otherwise, even when it produced no token,
// as for a space. A routine that returned true without consuming input would keep run looping
// forever.
class Lexer {
public:
    Lexer(std::string_view src, SourceMap* map) : src_(src), map_(map) {}

    Result<TokenStream> run(bool whole_file) {
        if (whole_file) skip_bom_and_shebang();
        while (pos_ < src_.size()) {
            // Dereferencing error_ relies on each false result from step having filled it first.
            if (!step()) return std::move(*error_);
        }
        if (depth_ > 0) {
            // The innermost open delimiter is the one reported: `([` complains about `[`.
            const Open& o = opens_[depth_ - 1];
            return error(delimiter_message("unclosed delimiter `", o.open), o.pos(), o.pos());
        }
        // out_ is a member, so without the move the whole stream would be copied.
        return std::move(out_);
    }

private:
    // A delimiter whose group is being lexed: its entry in the stream.
    // Trivial, so that the array of them costs nothing to set up.
    struct Open {
        char open;
        std::uint32_t line, column;
        // An index and not a pointer, because the stream's storage may move as tokens are
        // appended.
        std::size_t entry;
        SourcePos pos() const { return {line, column}; }
    };

    std::string_view src_;
    // May be null; then tokens carry call_site and no ranges are recorded.
    SourceMap* map_;
    std::size_t pos_ = 0;
    std::uint32_t line_ = 1, col_ = 1;
    SourcePos last_;  // the last character consumed
    // The open delimiters (a fixed array, since the nesting is bounded), and
    // the one flat stream every group is written into in place.
    std::size_t depth_ = 0;
    // open checks the depth before it writes here, so the index stays below the bound.
    Open opens_[max_nesting_depth];
    TokenStream out_;
    std::optional<Error> error_;

    // Returns NUL past the end, which makes lookahead possible without a check. A NUL byte in the
    // source looks the same, so loops that must find the end compare pos_ with the size instead.
    char at(std::size_t k = 0) const { return pos_ + k < src_.size() ? src_[pos_ + k] : '\0'; }
    char32_t cp_at(std::size_t byte_pos, std::size_t& len) const { return decode_utf8(src_, byte_pos, len); }
    SourcePos here() const { return {line_, col_}; }
    TokenStream& out() { return out_; }

    // Consumes `n` bytes; columns advance once per code point.
    void bump(std::size_t n = 1) {
        for (; n > 0 && pos_ < src_.size(); --n, ++pos_) {
            auto b = static_cast<unsigned char>(src_[pos_]);
            // UTF-8 continuation bytes move pos_ but not the column: `é` is two bytes and one
            // column.
            if ((b & 0xC0) == 0x80) continue;
            // Set before the line or column changes, so last_ names the character being consumed
            // and not the one after it.
            last_ = here();
            if (b == '\n') {
                ++line_;
                col_ = 1;
            } else {
                ++col_;
            }
        }
    }
    void bump_char() {
        // Decoding first keeps pos_ on a character boundary, which later slices and decodes depend
        // on.
        std::size_t len = 1;
        cp_at(pos_, len);
        bump(len);
    }

    // Ranges include their last character: `abc` at the start of a line runs from column 1 to 3.
    // Each call adds an entry to the map, so the order of calls decides the numbering.
    Span span(SourcePos a, SourcePos b) { return map_ ? map_->add({a, b}) : call_site; }
    Error error(std::string msg, SourcePos a, SourcePos b) {
        Span s = span(a, b);
        return Error(std::move(msg), s, s);
    }
    // Returns false so that a routine can store its error and stop in one statement.
    bool fail(std::string msg, SourcePos a, SourcePos b) {
        error_.emplace(error(std::move(msg), a, b));
        return false;
    }

    void push_ident(std::string_view text, Span s) { push_token(out(), TokenTree::Kind::Ident, text, Spacing::Alone, s); }
    void push_punct(char c, Spacing spacing, Span s) {
        push_token(out(), TokenTree::Kind::Punct, punct_text(c), spacing, s);
    }
    void push_literal(std::string_view text, Span s) { push_token(out(), TokenTree::Kind::Literal, text, Spacing::Alone, s); }

    void skip_bom_and_shebang() {
        if (src_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // not a column
        if (src_.substr(pos_, 2) != "#!") return;
        // `#![attr]` is an inner attribute, not a shebang, even across trivia.
        std::size_t i = pos_ + 2;
        while (i < src_.size()) {
            std::size_t len = 1;
            char32_t c = decode_utf8(src_, i, len);
            if (lex_is_pattern_ws(c)) {
                i += len;
            } else if (src_.substr(i, 2) == "//") {
                while (i < src_.size() && src_[i] != '\n') ++i;
            } else if (src_.substr(i, 2) == "/*") {
                std::size_t depth = 0;
                do {
                    if (src_.substr(i, 2) == "/*") ++depth, i += 2;
                    else if (src_.substr(i, 2) == "*/") --depth, i += 2;
                    else ++i;
                } while (depth > 0 && i < src_.size());
            } else {
                break;
            }
        }
        if (i < src_.size() && src_[i] == '[') return;
        while (pos_ < src_.size() && src_[pos_] != '\n') bump();
    }

    // The order of the tests matters. Comments come before punctuation because `/` is also a
    // punctuation character, and the `r`, `b` and `c` literal prefixes come before identifiers
    // because they are letters too.
    bool step() {
        char c = at();
        auto uc = static_cast<unsigned char>(c);
        if (c == ' ') {
            std::size_t end = pos_ + 1;
            while (end < src_.size() && src_[end] == ' ') ++end;
            bump_ascii(end - pos_);
            return true;
        }
        // Taken one at a time through bump, since this range includes the newline and bump_ascii
        // does not count lines.
        if (c >= 0x09 && c <= 0x0D) {
            bump();
            return true;
        }
        if (c == '/' && at(1) == '/') return line_comment();
        if (c == '/' && at(1) == '*') return block_comment();
        switch (c) {
            case '(': case '[': case '{': return open();
            case ')': case ']': case '}': return close();
            case '"': return quoted(0, '"', "unterminated double quote string");
            case '\'': return quote_or_lifetime();
            default: break;
        }
        if (lex_is_digit(uc)) return number();
        // An identifier start after `r#` means a raw identifier, as in `r#type`; a quote or
        // another hash means a raw string, as in `r#"a"#`.
        if (c == 'r' && at(1) == '#') {
            std::size_t len = 0;
            if (is_ident_start(cp_at(pos_ + 2, len))) return ident(true);
            return raw_string(1);
        }
        if (c == 'r' && at(1) == '"') return raw_string(1);
        if (c == 'b' || c == 'c') {
            char n = at(1);
            if (c == 'b' && n == '\'') return quoted(1, '\'', "unterminated byte constant");
            if (n == '"') return quoted(1, '"', c == 'b' ? "unterminated double quote byte string"
                                                         : "unterminated C string");
            // A hash after `br` or `cr` commits to a raw string, so `br#x` is reported as a bad
            // raw string delimiter and not as an identifier.
            if (n == 'r' && (at(2) == '"' || at(2) == '#')) return raw_string(2);
        }
        if (lex_is_punct(c)) return punct();
        // Reached by ASCII letters and by whatever the earlier tests left over. The decoded length
        // also slices the error text, so the message shows a whole character and not its first
        // byte.
        std::size_t len = 1;
        char32_t cp = cp_at(pos_, len);
        if (is_ident_start(cp)) return ident(false);
        if (lex_is_pattern_ws(cp)) {
            bump(len);
            return true;
        }
        SourcePos p = here();
        return fail(lex_message("unknown start of token: ", src_.substr(pos_, len), ""), p, p);
    }

    bool line_comment() {
        SourcePos start = here();
        bump(2);
        // Exactly three slashes make an outer doc comment: `////` fails the second test and is
        // plain. A lone `///` at the end of input is a doc comment with empty text.
        int style = at() == '!' ? 2 : (at() == '/' && at(1) != '/') ? 1 : 0;  // 1 outer, 2 inner
        if (style) bump();
        std::size_t text_start = pos_;
        while (pos_ < src_.size() && src_[pos_] != '\n') bump_char();
        if (style) return doc_attribute(style == 2, src_.substr(text_start, pos_ - text_start), start, last_);
        return true;
    }

    bool block_comment() {
        SourcePos start = here();
        std::size_t begin = pos_;
        bump(2);
        int style = 0;
        if (at() == '*' && at(1) != '*' && at(1) != '/') style = 1;
        else if (at() == '!') style = 2;
        std::size_t depth = 1;
        std::size_t text_end = 0;
        while (depth > 0) {
            if (pos_ >= src_.size()) return fail("unterminated block comment", start, start);
            if (at() == '/' && at(1) == '*') {
                ++depth;
                bump(2);
            } else if (at() == '*' && at(1) == '/') {
                // Overwritten at each closing mark, so after nested comments it holds the position
                // of the outermost one.
                text_end = pos_;
                --depth;
                bump(2);
            } else {
                bump_char();
            }
        }
        if (style) {
            std::size_t text_start = begin + 3;
            return doc_attribute(style == 2, src_.substr(text_start, text_end - text_start), start, last_);
        }
        return true;
    }

    // `#[doc = r"text"]` (or `#![...]`) with the fewest hashes that keep `text` intact.
    bool doc_attribute(bool inner, std::string_view text, SourcePos a, SourcePos b) {
        // The raw string could not hold it (and the compiler rejects it too).
        if (text.find('\r') != std::string_view::npos) return fail("bare CR not allowed in doc comment", a, b);
        // run is the length of a quote plus the hashes right after it, and the longest run is the
        // number of hashes needed. Text without a quote needs none, a lone `"` needs one, and `"#`
        // needs two, because with one hash it would end the literal early.
        std::size_t hashes = 0, run = 0;
        for (char ch : text) {
            run = ch == '"' ? 1 : (ch == '#' && run > 0) ? run + 1 : 0;
            if (run > hashes) hashes = run;
        }
        std::string lit = "r";
        lit.append(hashes, '#');
        lit += '"';
        lit.append(text);
        lit += '"';
        lit.append(hashes, '#');
        Span s = span(a, b);
        // For an inner attribute `#` is joined to the `!`. All the tokens share one span covering
        // the whole comment.
        push_punct('#', inner ? Spacing::Joint : Spacing::Alone, s);
        if (inner) push_punct('!', Spacing::Alone, s);
        std::size_t body = out().open_group(Delimiter::Bracket, s);
        push_token(out(), TokenTree::Kind::Ident, "doc", Spacing::Alone, s);
        push_token(out(), TokenTree::Kind::Punct, "=", Spacing::Alone, s);
        // lit is a local, so its text goes into the store, where it outlives this call.
        push_token(out(), TokenTree::Kind::Literal, store_text(lit), Spacing::Alone, s);
        out().close_group(body);
        return true;
    }

    bool open() {
        SourcePos p = here();
        if (depth_ >= max_nesting_depth) return fail(nesting_too_deep, p, p);
        // The group's span covers its close: it is made there, after its
        // contents' spans, as the map numbers them.
        opens_[depth_++] = Open{at(), p.line, p.column, out_.open_group(delimiter_of(at()), call_site)};
        bump();
        return true;
    }

    bool close() {
        char c = at();
        SourcePos p = here();
        if (depth_ == 0) return fail(delimiter_message("unexpected closing delimiter `", c), p, p);
        // A reference into the fixed array: it stays readable after depth_ is lowered, because
        // nothing is pushed before this function returns.
        const Open& top = opens_[depth_ - 1];
        char expected = top.open == '(' ? ')' : top.open == '[' ? ']' : '}';
        if (c != expected) {
            // The close is recorded in the map before the opener, matching the order of the two
            // messages.
            Span at = span(p, p);
            error_.emplace(mismatched_delimiter(c, at, top.open, span(top.pos(), top.pos())));
            return false;
        }
        // Consumed before the span is made, so last_ is the closing delimiter and the group's
        // range includes it.
        bump();
        --depth_;
        out_.data()[top.entry].span = span(top.pos(), last_);
        out_.close_group(top.entry);
        return true;
    }

    // Consumes `n` ASCII bytes that hold no line break: one column each.
    void bump_ascii(std::size_t n) {
        // Without this, an empty run at the start of a line would set last_ to column 0.
        if (n == 0) return;
        pos_ += n;
        col_ += static_cast<std::uint32_t>(n);
        last_ = {line_, col_ - 1};
    }

    void eat_ident_continue() {
        // Identifiers are ASCII nearly always: taken a run at a time.
        std::size_t end = pos_;
        while (end < src_.size() && ascii_ident.continues[static_cast<unsigned char>(src_[end])]) ++end;
        bump_ascii(end - pos_);
        // Takes over at the first non-ASCII character and also handles ASCII that follows it, so a
        // name may mix both.
        while (pos_ < src_.size()) {
            std::size_t len = 1;
            if (!is_ident_continue(cp_at(pos_, len))) break;
            bump(len);
        }
    }

    // A suffix belongs to its literal when nothing separates them, like the `u8` in `"a"u8`.
    void eat_suffix() {
        std::size_t len = 1;
        if (pos_ < src_.size() && is_ident_start(cp_at(pos_, len))) {
            bump(len);
            eat_ident_continue();
        }
    }

    // Suffix, validation and the token for a literal that began at `begin`.
    bool finish_literal(std::size_t begin, SourcePos start) {
        eat_suffix();
        // Prefix, body and suffix are validated as one text, after the whole literal has been
        // consumed, so an error can cover all of it.
        std::string_view text = src_.substr(begin, pos_ - begin);
        if (auto problem = literal_error(text)) return fail(std::move(*problem), start, last_);
        push_literal(text, span(start, last_));
        return true;
    }

    bool number() {
        std::size_t begin = pos_;
        SourcePos start = here();
        auto scan = scan_number(src_, pos_);
        // scan.end is an offset into the whole source, while bump takes a byte count.
        bump(scan.end - pos_);
        return finish_literal(begin, start);
    }

    // A `"..."` or `'...'` literal after a `prefix_len`-byte prefix (`b`, `c`).
    bool quoted(std::size_t prefix_len, char quote, const char* unterminated) {
        std::size_t begin = pos_;
        SourcePos start = here();
        bump(prefix_len + 1);
        if (quote == '\'') {
            // `'''` is one (invalid) char literal, reported by validation.
            std::size_t len = 1;
            cp_at(pos_, len);
            // Settles one-character literals before the loop below, which would stop at the slash
            // in `'/'`. A backslash is left to the loop: in `'\''` the quote after it is escaped
            // and does not close the literal.
            if (at() != '\\' && pos_ < src_.size() && at(len) == '\'') {
                bump(len + 1);
                return finish_literal(begin, start);
            }
        }
        for (;;) {
            if (pos_ >= src_.size()) return fail(unterminated, start, start);
            char c = at();
            if (c == quote) {
                bump();
                break;
            }
            // A character literal longer than one character ends at a slash or a line break, so a
            // stray quote does not run on through the rest of the source.
            if (quote == '\'' && (c == '/' || (c == '\n' && at(1) != '\''))) {
                return fail(unterminated, start, start);
            }
            // The backslash and the character after it are consumed together, so an escaped quote
            // does not end the literal.
            if (c == '\\') bump();
            // A backslash can be the last byte, and then there is no character left to take.
            if (pos_ < src_.size()) bump_char();
        }
        return finish_literal(begin, start);
    }

    // The prefix is `r`, or `br` and `cr` with a length of 2. Backslashes have no meaning in the
    // body; the sole way out is a quote followed by as many hashes as opened it.
    bool raw_string(std::size_t prefix_len) {
        std::size_t begin = pos_;
        SourcePos start = here();
        bump(prefix_len);
        std::size_t hashes = 0;
        while (at() == '#') {
            ++hashes;
            bump();
        }
        if (hashes > 255) {
            return fail("too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols", start, last_);
        }
        if (at() != '"') {
            SourcePos p = here();
            return fail("found invalid character; only `#` is allowed in raw string delimitation", p, p);
        }
        bump();
        for (;;) {
            if (pos_ >= src_.size()) return fail("unterminated raw string", start, start);
            if (at() == '"') {
                std::size_t k = 0;
                while (k < hashes && at(1 + k) == '#') ++k;
                // In `r##"a"#b"##` the first inner quote has one hash after it and is taken as
                // text; the last has two and closes. Hashes beyond the needed number stay for the
                // next token.
                if (k == hashes) {
                    bump(1 + hashes);
                    break;
                }
            }
            bump_char();
        }
        return finish_literal(begin, start);
    }

    // Two characters of lookahead separate `'a'` from `'a`: a quote right after the first
    // character makes a character literal. If the first is neither a letter nor a digit, as in
    // `'\n'`, it is one as well.
    bool quote_or_lifetime() {
        std::size_t l1 = 1, l2 = 1;
        char32_t c1 = cp_at(pos_ + 1, l1);
        char32_t c2 = cp_at(pos_ + 1 + l1, l2);
        bool can_be_lifetime = c2 != '\'' && (is_ident_start(c1) || lex_is_digit(c1));
        if (!can_be_lifetime) return quoted(0, '\'', "unterminated character literal");

        std::size_t name_begin = pos_ + 1;
        std::size_t i = name_begin;
        bool raw = false;
        // `'r#name` is a raw lifetime. The scan then starts after the hash, which would otherwise
        // end the name at `r`.
        if (c1 == 'r' && c2 == '#') {
            std::size_t l3 = 1;
            if (is_ident_start(cp_at(pos_ + 3, l3))) {
                raw = true;
                i = pos_ + 3;
            }
        }
        while (i < src_.size()) {
            std::size_t len = 1;
            if (!is_ident_continue(cp_at(i, len))) break;
            i += len;
        }
        // A name that runs straight into a quote, as in `'ab'`, is handed on whole as a character
        // literal, and finish_literal judges it.
        if (!raw && i < src_.size() && src_[i] == '\'') return quoted(0, '\'', "unterminated character literal");

        SourcePos tick = here();
        // `'1'` was already taken as a character, so this is a form like `'1a`. The name is
        // consumed first to let the error cover it.
        if (lex_is_digit(c1)) {
            bump(i - pos_);
            return fail("lifetimes cannot start with a number", tick, last_);
        }
        // A lifetime becomes two tokens, a joint `'` and the name, each with its own span.
        bump();
        push_punct('\'', Spacing::Joint, span(tick, tick));
        SourcePos name_pos = here();
        // i is a source offset, and pos_ has moved past the quote, so the difference is the name's
        // length alone.
        bump(i - pos_);
        push_ident(src_.substr(name_begin, i - name_begin), span(name_pos, last_));
        return true;
    }

    bool ident(bool raw) {
        std::size_t begin = pos_;
        SourcePos start = here();
        if (raw) bump(2);
        bump_char();
        eat_ident_continue();
        // The slice keeps `r#`, so the token's text still shows that the identifier is raw.
        std::string_view text = src_.substr(begin, pos_ - begin);
        if (raw) {
            std::string_view name = text.substr(2);
            // A quote or hash touching a plain name is an error, as in `foo"x"`; with a space
            // between them they are separate tokens.
            if (!can_be_raw(name))
                return fail(lex_message("`", name, "` cannot be a raw identifier"), start, last_);
        } else if (at() == '#' || at() == '"' || at() == '\'') {
            // Reserved since the 2021 edition for future literal prefixes.
            return fail(lex_message("prefix `", text, "` is unknown"), start, last_);
        }
        push_ident(text, span(start, last_));
        return true;
    }

    bool punct() {
        char c = at();
        char n = at(1);
        // Joint only when the next token is itself a punct: not a comment, and
        // not a lifetime or char literal (which begin with `'`).
        bool joint = lex_is_punct(n) && n != '\'' && !(n == '/' && (at(2) == '/' || at(2) == '*'));
        SourcePos p = here();
        bump();
        push_punct(c, joint ? Spacing::Joint : Spacing::Alone, span(p, p));
        return true;
    }
};

}  // namespace lexer_detail

namespace {

// Prepares the text for the lexer and runs it once. Positions refer to the text after
// normalisation, but dropping the CR at the end of a line moves no later character to another line
// or column.
Result<TokenStream> lex_source(std::string_view source, SourceMap* map, bool whole_file) {
    // The compiler reads sources with CRLF normalised to LF; literal and doc
    // comment texts must not differ with the file's line endings.
    std::string normalized;
    // Just CR and LF pairs are rewritten. A lone CR stays: it is whitespace between tokens and an
    // error inside a doc comment.
    if (source.find("\r\n") != std::string_view::npos) {
        normalized.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            if (!(source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n')) normalized += source[i];
        // Kept in the text store: the tokens view it.
        source = store_text(normalized);
    }
    // The whole source is checked before any token is made, so the lexer's lookahead and slices
    // work on text known to decode. ASCII bytes skip the decoder.
    for (std::size_t i = 0, len = 1; i < source.size(); i += len) {
        if (static_cast<unsigned char>(source[i]) < 0x80) {
            len = 1;
            continue;
        }
        if (decode_utf8(source, i, len) == invalid_code_point)
            return Error("source is not valid UTF-8", call_site);
    }
    return lexer_detail::Lexer(source, map).run(whole_file);
}

}  // namespace

// For text that is not a whole file: a leading `#!` is lexed as punctuation, and a byte order mark
// is an unknown start of token.
Result<TokenStream> lex(std::string_view source, SourceMap* map) { return lex_source(source, map, false); }

// Differs from lex just at the very start, where a byte order mark and a shebang line are skipped.
Result<TokenStream> lex_file(std::string_view source, SourceMap* map) { return lex_source(source, map, true); }

}  // namespace mv
