// Token model shared by every layer of the core: token trees with spans, as the
// compiler's proc-macro interface hands them over, plus small constructors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/list.hpp"

namespace mv {

// A span is a small integer: 0 is the call site, any other value indexes the
// span table kept by whoever produced the tokens (the bridge or the CLI lexer).
using Span = std::uint32_t;
inline constexpr Span call_site = 0;

// A span with this bit set stands for the generated code's own tokens placed at
// an input span (the bridge builds `Span::call_site().located_at(input)`): the
// compiler reports errors there, but its lints, and clippy's, see generated
// code, not the user's. Only the low bits index the span table.
inline constexpr Span located_bit = 0x80000000u;
constexpr Span located_at(Span input) { return input == call_site ? call_site : input | located_bit; }
constexpr Span location_of(Span s) { return s & ~located_bit; }

// Deepest nesting the core follows: of groups, wherever tokens come in (the
// buffer decoder, the lexer), and of types, expressions and bounds in the
// parser. Deeper input is this one error, at the same place whichever way the
// tokens arrived; every later pass may recurse.
inline constexpr std::size_t max_nesting_depth = 128;
inline constexpr const char* nesting_too_deep = "nesting too deep";

enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };
enum class Spacing : std::uint8_t { Alone, Joint };

struct TokenTree;
using TokenStream = List<TokenTree>;

struct TokenTree {
    enum class Kind : std::uint8_t { Ident, Punct, Literal, Group };

    Kind kind = Kind::Punct;
    Spacing spacing = Spacing::Alone;           // Punct only
    Delimiter delimiter = Delimiter::None;      // Group only
    Span span = call_site;                      // for a group: the whole group
    std::string text;   // Ident (raw ones keep "r#"), Punct (one char), Literal (source text)
    TokenStream stream; // Group contents

    TokenTree() = default;
    // A token that is no group.
    TokenTree(Kind k, std::string_view source_text, Spacing s, Span at)
        : kind(k), spacing(s), span(at), text(source_text) {}
    TokenTree(const TokenTree&) = default;
    TokenTree(TokenTree&&) noexcept = default;
    TokenTree& operator=(const TokenTree&) = default;
    TokenTree& operator=(TokenTree&&) noexcept = default;
    // Deeply nested groups are released level by level, not by recursion.
    ~TokenTree() {
        if (!stream.empty()) release(stream);
    }

    bool is_ident() const { return kind == Kind::Ident; }
    bool is_punct() const { return kind == Kind::Punct; }
    bool is_literal() const { return kind == Kind::Literal; }
    bool is_group() const { return kind == Kind::Group; }
    bool is_ident(std::string_view s) const { return kind == Kind::Ident && text == s; }
    bool is_punct(char c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == c; }
    bool is_group(Delimiter d) const { return kind == Kind::Group && delimiter == d; }
    char punct_char() const { return is_punct() && !text.empty() ? text[0] : '\0'; }

private:
    static void release(TokenStream& stream) noexcept;
    static void release_iteratively(TokenStream& stream) noexcept;
};

// Every stream is made of tokens: a bigger one makes all of them bigger. The
// bounds hold for 64-bit libstdc++ and libc++; raise them knowingly.
#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(TokenTree) <= 64, "TokenTree grew");
#endif

// The members of a token stream, defined once, in token.cpp.
MV_LIST_MEMBERS(extern, TokenTree)

// A run of tokens held elsewhere: the input's, a group's contents, or a
// stream kept by the tree's arena. Syntax nodes keep their unparsed tokens
// and separators this way, never as copies; whoever makes a run sees that
// its storage outlives it.
class TokenRun {
public:
    TokenRun() = default;
    TokenRun(const TokenTree* first, std::size_t count) : data_(first), size_(count) {}
    TokenRun(const TokenStream& stream) : data_(stream.data()), size_(stream.size()) {}  // NOLINT: a view of it
    // A run of a temporary would outlive it.
    TokenRun(TokenStream&&) = delete;

    const TokenTree* begin() const { return data_; }
    const TokenTree* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TokenTree& operator[](std::size_t i) const { return data_[i]; }
    const TokenTree& front() const { return data_[0]; }
    const TokenTree& back() const { return data_[size_ - 1]; }
    // A copy, for code that builds a stream from it.
    TokenStream to_stream() const { return TokenStream(begin(), end()); }

private:
    const TokenTree* data_ = nullptr;
    std::size_t size_ = 0;
};

// A punct or keyword token as the syntax tree keeps it (`=`, `:`, `where`,
// `struct`): plain data, copied without allocating. Built from a punct or
// identifier token of at most `capacity` bytes, as every keyword is; any
// other token is refused with an exception the bridge reports.
struct Token {
    static constexpr std::size_t capacity = 12;

    Span span = call_site;
    TokenTree::Kind kind = TokenTree::Kind::Punct;
    Spacing spacing = Spacing::Alone;
    std::uint8_t size = 0;
    char chars[capacity] = {};

    Token() = default;
    Token(const TokenTree& tree);  // NOLINT: implicit, as the parser assigns the tokens it takes

    std::string_view text() const { return {chars, size}; }
    bool is_punct(char c) const { return kind == TokenTree::Kind::Punct && size == 1 && chars[0] == c; }
    // The token tree this token stands for.
    TokenTree tree() const;
    operator TokenTree() const { return tree(); }  // NOLINT: implicit, for streams of token trees
};

// Constructors. Identifiers and literals are taken as source text.
TokenTree make_ident(std::string_view text, Span span = call_site);
TokenTree make_punct(char c, Spacing spacing = Spacing::Alone, Span span = call_site);
TokenTree make_literal(std::string_view source_text, Span span = call_site);
TokenTree make_group(Delimiter delimiter, TokenStream stream, Span span = call_site);
// The same group made in `out`'s new last slot, without a token to move.
void append_group(TokenStream& out, Delimiter delimiter, TokenStream&& stream, Span span);

// Literal tokens for values: a string literal with Rust escaping, an integer
// literal with an optional suffix ("u32").
TokenTree make_string_literal(std::string_view value, Span span = call_site);
TokenTree make_int_literal(std::uint64_t value, std::string_view suffix = {}, Span span = call_site);

// Appends a multi-character operator such as "::" or "->" as joint puncts.
void append_operator(TokenStream& out, std::string_view op, Span span = call_site);

// Rust string escaping (the body of a "..." literal, without the quotes).
std::string escape_string(std::string_view value);

// Sets the span of every token, at every depth.
void respan(TokenStream& stream, Span span);
void respan(TokenTree& tree, Span span);

// The first and last spans of a stream (call site when empty); for error ranges.
Span first_span(TokenRun stream);
Span last_span(TokenRun stream);
inline Span first_span(const TokenStream& stream) { return first_span(TokenRun(stream)); }
inline Span last_span(const TokenStream& stream) { return last_span(TokenRun(stream)); }

// Appends `tail` to `out`: moved from an rvalue, copied from anything else.
void extend(TokenStream& out, TokenStream&& tail);
void extend(TokenStream& out, TokenRun tail);

// Source text of tokens, one space between tokens except after a joint punct,
// so that lexing the text again gives the same token sequence.
std::string to_source(TokenRun stream);
inline std::string to_source(const TokenStream& stream) { return to_source(TokenRun(stream)); }
void append_source(std::string& out, TokenRun stream);
inline void append_source(std::string& out, const TokenStream& stream) { append_source(out, TokenRun(stream)); }
void append_source(std::string& out, const TokenTree& tree);

// Token-sequence equality that ignores spans; the spacing of a punct counts
// where it can glue to the next token.
bool same_tokens(TokenRun a, TokenRun b);
inline bool same_tokens(const TokenStream& a, const TokenStream& b) { return same_tokens(TokenRun(a), TokenRun(b)); }
bool same_tokens(const TokenTree& a, const TokenTree& b);

}  // namespace mv
