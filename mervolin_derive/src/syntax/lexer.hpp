// Rust source text to token trees, shaped exactly as the compiler's proc-macro
// interface delivers them (one Punct per operator character, doc comments as
// `#[doc = r"..."]` attributes, literals kept as source text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/error.hpp"
#include "syntax/list.hpp"
#include "syntax/token.hpp"
#include "syntax/utf8.hpp"

namespace mv {

// 1-based line and column (columns count code points); 0:0 is unknown / call site.
struct SourcePos {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    friend bool operator==(const SourcePos&, const SourcePos&) = default;
};

// First and last character of a token, both inclusive.
struct SourceRange {
    SourcePos first, last;
    friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

// Span table of the CLI: maps the spans handed out by `lex` to positions.
class SourceMap {
public:
    Span add(SourceRange r);              // a new span id: 1, 2, ...
    SourceRange range(Span s) const;      // call site or unknown: {0:0, 0:0}
    std::size_t size() const { return ranges_.size(); }

private:
    List<SourceRange> ranges_;
};

// Lexes `source`. With a map every token gets its own span (a group's covers its
// delimiters); without one every token, and every error, has the call site.
// Token texts view `source`, which must outlive them; texts the lexer makes
// (doc comments as literals, a source with CRLF line ends) go to the text
// store (`store_text`). A temporary string is refused for that reason.
Result<TokenStream> lex(std::string_view source, SourceMap* map = nullptr);
Result<TokenStream> lex(std::string&& source, SourceMap* map = nullptr) = delete;
inline Result<TokenStream> lex(const char* source, SourceMap* map = nullptr) { return lex(std::string_view(source), map); }

// Same for the contents of a source file: a leading byte-order mark and a
// `#!` shebang line (one not starting `#![`) are skipped first. Not for
// fragments: a fragment starting `#!x` is tokens, not a shebang.
Result<TokenStream> lex_file(std::string_view source, SourceMap* map = nullptr);
Result<TokenStream> lex_file(std::string&& source, SourceMap* map = nullptr) = delete;
inline Result<TokenStream> lex_file(const char* source, SourceMap* map = nullptr) {
    return lex_file(std::string_view(source), map);
}

// Identifier characters: ASCII exactly as Rust; beyond ASCII an approximation
// of XID_Start / XID_Continue (letters of all scripts are accepted, the
// punctuation, symbol, emoji, space, control and private-use blocks are not).
bool is_ident_start(char32_t c);
bool is_ident_continue(char32_t c);

// Whether `text` is one identifier token (`r#` raw form included, `_` too).
bool is_valid_ident(std::string_view text);

// Whether `c` is one of the characters a punct token can be.
bool is_punct_char(char c);


}  // namespace mv
