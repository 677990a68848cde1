// Token model shared by every layer of the core: token trees with spans, as the
// compiler's proc-macro interface hands them over, plus small constructors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>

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

class TokenRun;

// One entry of a flat token array. A group is its entry followed by the
// entries of its contents (`count` of them, nested groups included), so a
// stream is one contiguous array and a group's contents are the run after
// it. A token is plain data: its text is a view of storage that outlives it
// (the bridge's input buffer or the CLI's source, a template's text, static
// text, or the derive's text store, `store_text`). A group token means its
// contents only where it lies in its array: read it in place, never copied
// out on its own.
struct TokenTree {
    enum class Kind : std::uint8_t { Ident, Punct, Literal, Group };

    Kind kind = Kind::Punct;
    Spacing spacing = Spacing::Alone;           // Punct only
    Delimiter delimiter = Delimiter::None;      // Group only
    Span span = call_site;                      // for a group: the whole group
    std::uint32_t count = 0;                    // Group: entries of its contents
    std::string_view text;  // Ident (raw ones keep "r#"), Punct (one char), Literal (source text)

    TokenTree() = default;
    // A token that is no group; `source_text` must outlive it.
    TokenTree(Kind k, std::string_view source_text, Spacing s, Span at)
        : kind(k), spacing(s), span(at), text(source_text) {}

    bool is_ident() const { return kind == Kind::Ident; }
    bool is_punct() const { return kind == Kind::Punct; }
    bool is_literal() const { return kind == Kind::Literal; }
    bool is_group() const { return kind == Kind::Group; }
    bool is_ident(std::string_view s) const { return kind == Kind::Ident && text == s; }
    bool is_punct(char c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == c; }
    bool is_group(Delimiter d) const { return kind == Kind::Group && delimiter == d; }
    char punct_char() const { return is_punct() && !text.empty() ? text[0] : '\0'; }

    // The entries this token takes in its array: itself and its contents.
    std::size_t extent() const { return std::size_t(count) + 1; }
    // The token after this one at its level.
    const TokenTree* next_sibling() const { return this + extent(); }
    // A group's contents, the entries after it.
    TokenRun contents() const;
};

// Every stream is made of tokens: a bigger one makes all of them bigger. The
// bounds hold for 64-bit libstdc++ and libc++; raise them knowingly.
#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(TokenTree) <= 32, "TokenTree grew");
#endif

// Walks one level of a flat array: each step skips a group's contents.
class TokenIter {
public:
    TokenIter() = default;
    explicit TokenIter(const TokenTree* at) : at_(at) {}
    const TokenTree& operator*() const { return *at_; }
    const TokenTree* operator->() const { return at_; }
    TokenIter& operator++() {
        at_ += at_->extent();
        return *this;
    }
    TokenIter operator++(int) {
        TokenIter before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TokenIter& other) const { return at_ == other.at_; }
    bool operator!=(const TokenIter& other) const { return at_ != other.at_; }
    const TokenTree* get() const { return at_; }

private:
    const TokenTree* at_ = nullptr;
};

class TokenStream;

// A run of tokens held elsewhere: a contiguous range of a flat array (the
// input's, a group's contents, or tokens kept by the tree's arena). Syntax
// nodes keep their unparsed tokens and separators this way, never as
// copies; whoever makes a run sees that its storage outlives it. Iterating
// a run walks its top level; `entries` counts every entry.
class TokenRun {
public:
    TokenRun() = default;
    TokenRun(const TokenTree* first, std::size_t entries) : data_(first), size_(entries) {}
    TokenRun(const TokenStream& stream);  // NOLINT: a view of it
    // A run of a temporary would outlive it.
    TokenRun(TokenStream&&) = delete;
    // The run of one token: it and, for a group, its contents.
    static TokenRun of(const TokenTree& t) { return TokenRun(&t, t.extent()); }

    TokenIter begin() const { return TokenIter(data_); }
    TokenIter end() const { return TokenIter(data_ + size_); }
    const TokenTree* data() const { return data_; }
    std::size_t entries() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TokenTree& front() const { return data_[0]; }
    // The last token of the top level (a walk of the level).
    const TokenTree& back() const;
    // Tokens of the top level.
    std::size_t level_size() const;
    // A copy, for code that builds a stream from it.
    TokenStream to_stream() const;

private:
    const TokenTree* data_ = nullptr;
    std::size_t size_ = 0;
};

inline TokenRun TokenTree::contents() const { return TokenRun(this + 1, count); }

// An owned flat token array, grown at its end. Iterating it walks its top
// level, as a run does. A group is written in place: `open_group`, its
// contents appended, `close_group` setting its count.
class TokenStream {
public:
    TokenStream() = default;
    // Tokens that are no groups, or empty groups.
    TokenStream(std::initializer_list<TokenTree> tokens);
    explicit TokenStream(TokenRun run) { append(run); }
    TokenStream(const TokenStream& other) { append(TokenRun(other)); }
    TokenStream(TokenStream&& other) noexcept
        : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    TokenStream& operator=(const TokenStream& other);
    TokenStream& operator=(TokenStream&& other) noexcept;
    ~TokenStream() {
        if (data_) release();
    }

    TokenIter begin() const { return TokenIter(data_); }
    TokenIter end() const { return TokenIter(data_ + size_); }
    const TokenTree* data() const { return data_; }
    TokenTree* data() { return data_; }
    std::size_t entries() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TokenTree& front() const { return data_[0]; }
    TokenTree& front() { return data_[0]; }
    // The last token of the top level.
    const TokenTree& back() const { return TokenRun(*this).back(); }
    TokenTree& back() { return data_[&TokenRun(*this).back() - data_]; }
    std::size_t level_size() const { return TokenRun(*this).level_size(); }

    // Appends `t` and, for a group, the contents after it in its array.
    void push_back(const TokenTree& t) { append(TokenRun::of(t)); }
    // A token that is no group, made in place.
    TokenTree& emplace_back(TokenTree::Kind kind, std::string_view text, Spacing spacing, Span span) {
        TokenTree* slot = slot_for(1);
        *slot = TokenTree(kind, text, spacing, span);
        ++size_;
        return *slot;
    }
    void append(TokenRun run);
    // Moves the tokens of `tail` to the end; `tail` is left empty.
    void append(TokenStream&& tail);
    // A group entry at the end, whose contents are what is appended until
    // `close_group` with the index returned.
    std::size_t open_group(Delimiter delimiter, Span span);
    void close_group(std::size_t group);
    void reserve(std::size_t entries);
    void clear() { size_ = 0; }
    // Drops the entries from `entries` on (a level boundary).
    void truncate(std::size_t entries) {
        if (entries < size_) size_ = std::uint32_t(entries);
    }
    // A mutable view of every entry, for passes over all of them (`respan`).
    TokenTree* entries_begin() { return data_; }
    TokenTree* entries_end() { return data_ + size_; }

private:
    // Room for `n` more entries at the end, returned; the caller counts them.
    TokenTree* slot_for(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_ + size_;
    }
    void grow(std::size_t n);
    void release() noexcept;

    TokenTree* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

inline TokenRun::TokenRun(const TokenStream& stream) : data_(stream.data()), size_(stream.entries()) {}

// The tokens of a run's top level by index, for code that looks back and
// ahead of a token (one array of pointers, made once).
class TokenLevel {
public:
    explicit TokenLevel(TokenRun run);
    ~TokenLevel() { ::operator delete(items_); }
    TokenLevel(const TokenLevel&) = delete;
    TokenLevel& operator=(const TokenLevel&) = delete;

    std::size_t size() const { return size_; }
    const TokenTree& operator[](std::size_t i) const { return *items_[i]; }

private:
    const TokenTree** items_ = nullptr;
    std::size_t size_ = 0;
};

// Text the derive makes (escaped string literals, numbers, composed names),
// copied into the text store of this thread's innermost `TextScope`
// (syntax/arena.hpp: the driver's arena for a derive call); tokens may view
// it while that store lives. Without a scope, throws std::logic_error.
std::string_view store_text(std::string_view text);
// The one-char text of a punct, static.
std::string_view punct_text(char c);

// A punct or keyword token as the syntax tree keeps it (`=`, `:`, `where`,
// `struct`): plain data, a view of its token's text. Built from a punct or
// identifier token of at most `capacity` bytes, as every keyword is; any
// other token is refused with an exception the bridge reports.
struct Token {
    static constexpr std::size_t capacity = 12;

    Span span = call_site;
    TokenTree::Kind kind = TokenTree::Kind::Punct;
    Spacing spacing = Spacing::Alone;
    std::uint8_t size = 0;
    const char* chars = nullptr;

    Token() = default;
    Token(const TokenTree& tree);  // NOLINT: implicit, as the parser assigns the tokens it takes

    std::string_view text() const { return {chars, size}; }
    bool is_punct(char c) const { return kind == TokenTree::Kind::Punct && size == 1 && chars[0] == c; }
    // The token tree this token stands for.
    TokenTree tree() const { return TokenTree(kind, text(), spacing, span); }
    operator TokenTree() const { return tree(); }  // NOLINT: implicit, for streams of token trees
};

// Constructors. Identifiers and literals are taken as source text, viewed:
// it must outlive the token (static text, the input's, or `store_text`'s).
// A std::string is refused, as the token would outlive it.
TokenTree make_ident(std::string_view text, Span span = call_site);
inline TokenTree make_ident(const char* text, Span span = call_site) { return make_ident(std::string_view(text), span); }
TokenTree make_ident(const std::string&, Span = call_site) = delete;
TokenTree make_ident(std::string&&, Span = call_site) = delete;
TokenTree make_punct(char c, Spacing spacing = Spacing::Alone, Span span = call_site);
TokenTree make_literal(std::string_view source_text, Span span = call_site);
inline TokenTree make_literal(const char* text, Span span = call_site) { return make_literal(std::string_view(text), span); }
TokenTree make_literal(const std::string&, Span = call_site) = delete;
TokenTree make_literal(std::string&&, Span = call_site) = delete;
// A group of `contents`, as a stream of its entries.
TokenStream make_group(Delimiter delimiter, TokenRun contents, Span span = call_site);
inline TokenStream make_group(Delimiter delimiter, const TokenStream& contents, Span span = call_site) {
    return make_group(delimiter, TokenRun(contents), span);
}
// The same group written at the end of `out`.
void append_group(TokenStream& out, Delimiter delimiter, TokenRun contents, Span span);

// Literal tokens for values, their text in the text store: a string literal
// with Rust escaping, an integer literal with an optional suffix ("u32").
TokenTree make_string_literal(std::string_view value, Span span = call_site);
TokenTree make_int_literal(std::uint64_t value, std::string_view suffix = {}, Span span = call_site);

// Appends a multi-character operator such as "::" or "->" as joint puncts.
void append_operator(TokenStream& out, std::string_view op, Span span = call_site);

// Rust string escaping (the body of a "..." literal, without the quotes).
std::string escape_string(std::string_view value);

// Sets the span of every token, at every depth (a group's in its array).
void respan(TokenStream& stream, Span span);
void respan(TokenTree& tree, Span span);

// The first and last spans of a stream (call site when empty); for error ranges.
Span first_span(TokenRun stream);
Span last_span(TokenRun stream);
inline Span first_span(const TokenStream& stream) { return first_span(TokenRun(stream)); }
inline Span last_span(const TokenStream& stream) { return last_span(TokenRun(stream)); }

// Appends `tail` to `out`: moved from an rvalue, copied from anything else.
inline void extend(TokenStream& out, TokenStream&& tail) { out.append(static_cast<TokenStream&&>(tail)); }
inline void extend(TokenStream& out, TokenRun tail) { out.append(tail); }

// Source text of tokens, one space between tokens except after a joint punct,
// so that lexing the text again gives the same token sequence.
std::string to_source(TokenRun stream);
inline std::string to_source(const TokenStream& stream) { return to_source(TokenRun(stream)); }
void append_source(std::string& out, TokenRun stream);
inline void append_source(std::string& out, const TokenStream& stream) { append_source(out, TokenRun(stream)); }
// One token, a group with its contents (in its array).
void append_source(std::string& out, const TokenTree& tree);

// Token-sequence equality that ignores spans; the spacing of a punct counts
// where it can glue to the next token.
bool same_tokens(TokenRun a, TokenRun b);
inline bool same_tokens(const TokenStream& a, const TokenStream& b) { return same_tokens(TokenRun(a), TokenRun(b)); }
// Two tokens in their arrays, a group's contents compared too.
bool same_tokens(const TokenTree& a, const TokenTree& b);

}  // namespace mv
