/*
 * Stores token trees flat: a group is one entry holding the count of the entries after it that are
 * its contents, nested ones included. Streams own and grow that array, runs view a stretch of it,
 * and walking a level means hopping from sibling to sibling. The makers fill streams, with a group
 * opened, filled and then closed; printing and comparing read them back through runs. Tokens only
 * view their text, so text built at run time goes to the thread's current store, which a TextScope
 * must have set beforehand.
 */
#include "syntax/token.hpp"

#include <cstring>
#include <new>
#include <stdexcept>

#include "syntax/arena.hpp"
#include "syntax/error.hpp"
#include "syntax/literal.hpp"

namespace mv {

// ---- Runs and streams ------------------------------------------------------

const TokenTree& TokenRun::back() const {
    // The last entry may lie inside a group, so the walk goes by siblings: in a (b c), four
    // entries, it stops at the group and not at c. The run must not be empty.
    const TokenTree* t = data_;
    const TokenTree* end = data_ + size_;
    while (t->next_sibling() != end) t = t->next_sibling();
    return *t;
}

std::size_t TokenRun::level_size() const {
    // Walks the whole level, as only the entry count is stored: a (b c) has four entries but gives
    // 2.
    std::size_t n = 0;
    for (auto it = begin(); it != end(); ++it) ++n;
    return n;
}

TokenStream TokenRun::to_stream() const { return TokenStream(*this); }

TokenLevel::TokenLevel(TokenRun run) : size_(run.level_size()) {
    if (size_ == 0) return;
    items_ = static_cast<const TokenTree**>(::operator new(size_ * sizeof(const TokenTree*)));
    std::size_t i = 0;
    // These point into the run's own entries, so they hold only while that storage stays where it
    // is.
    for (const TokenTree& t : run) items_[i++] = &t;
}

TokenStream::TokenStream(std::initializer_list<TokenTree> tokens) {
    // A group's contents are not beside a copy of it. Checked before
    // anything is allocated: no destructor runs when a constructor throws.
    for (const TokenTree& t : tokens)
        if (t.count != 0) throw std::logic_error("mervolin_derive: a group token was copied out of its stream");
    reserve(tokens.size());
    for (const TokenTree& t : tokens) data_[size_++] = t;
}

TokenStream& TokenStream::operator=(const TokenStream& other) {
    if (this != &other) {
        // Clearing comes before copying, which is why self-assignment has to be ruled out first.
        clear();
        append(TokenRun(other));
    }
    return *this;
}

TokenStream& TokenStream::operator=(TokenStream&& other) noexcept {
    if (this != &other) {
        if (data_) release();
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        // The source must let go of the buffer, or both streams would free it.
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    return *this;
}

void TokenStream::release() noexcept {
    ::operator delete(data_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

// Geometric growth, so that appending one token at a time stays linear.
// Tokens are plain data: they move as bytes.
void TokenStream::grow(std::size_t n) {
    // Here n counts entries beyond size_, summed in the wider type so that the 32-bit limit is
    // checked before it can wrap. With 8 of 8 entries used, n = 1 needs 9 and gets 16, while n =
    // 20 needs 28 and gets 28.
    std::size_t needed = std::size_t(size_) + n;
    if (needed > std::uint32_t(-1)) throw std::bad_alloc();
    std::size_t doubled = capacity_ ? 2 * std::size_t(capacity_) : 8;
    std::size_t capacity = doubled > needed ? doubled : needed;
    if (capacity > std::uint32_t(-1)) capacity = std::uint32_t(-1);
    // Allocated before the old buffer is freed, so a failed allocation leaves the stream as it
    // was.
    auto* grown = static_cast<TokenTree*>(::operator new(capacity * sizeof(TokenTree)));
    if (size_) std::memcpy(static_cast<void*>(grown), data_, size_ * sizeof(TokenTree));
    ::operator delete(data_);
    data_ = grown;
    capacity_ = std::uint32_t(capacity);
}

void TokenStream::reserve(std::size_t entries) {
    // The argument is a total, while grow takes an increment. Since size_ never exceeds capacity_,
    // the subtraction cannot wrap.
    if (entries > capacity_) grow(entries - size_);
}

void TokenStream::append(TokenRun run) {
    if (run.empty()) return;
    // The run may lie in this stream's own storage, which growing frees.
    if (run.data() >= data_ && run.data() < data_ + size_) {
        // Kept as an index, because slot_for may replace data_ and leave the run's pointer
        // dangling. The copied entries lie before size_, the target starts at it, so the two never
        // overlap.
        std::size_t offset = std::size_t(run.data() - data_);
        slot_for(run.entries());
        std::memcpy(static_cast<void*>(data_ + size_), data_ + offset, run.entries() * sizeof(TokenTree));
    } else {
        std::memcpy(static_cast<void*>(slot_for(run.entries())), run.data(), run.entries() * sizeof(TokenTree));
    }
    size_ += std::uint32_t(run.entries());
}

void TokenStream::append(TokenStream&& tail) {
    // Taking over the buffer pays only when this stream is empty and has the smaller one;
    // otherwise the entries are copied and the tail emptied. The tail gives up its tokens either
    // way.
    if (size_ == 0 && capacity_ < tail.capacity_) {
        *this = static_cast<TokenStream&&>(tail);
        return;
    }
    append(TokenRun(tail));
    tail.clear();
}

std::size_t TokenStream::open_group(Delimiter delimiter, Span span) {
    TokenTree* slot = slot_for(1);
    *slot = TokenTree();
    slot->kind = TokenTree::Kind::Group;
    slot->delimiter = delimiter;
    slot->span = span;
    // An index and not a pointer, since appending the contents may move the buffer. Until
    // close_group runs, the entry counts no contents.
    return size_++;
}

void TokenStream::close_group(std::size_t group) {
    // Everything appended since the opening becomes the contents: a group at index 1 with size_
    // now 4 gets 4 - 1 - 1 = 2. Inner groups are to be closed before outer ones.
    data_[group].count = std::uint32_t(size_ - group - 1);
}

// ---- Text --------------------------------------------------------------

namespace token_detail {
// Each char once, so that a punct's text is a static view of it.
struct PunctChars {
    char chars[256];
    constexpr PunctChars() : chars() {
        for (int i = 0; i < 256; ++i) chars[i] = char(i);
    }
};
constexpr PunctChars punct_chars;

// Null outside any TextScope. Being per thread, a scope opened on one thread does not serve
// another.
thread_local Arena* text_store = nullptr;
}  // namespace token_detail

// The cast keeps a char that is negative, where char is signed, from indexing before the table: -1
// becomes 255.
std::string_view punct_text(char c) { return {&token_detail::punct_chars.chars[static_cast<unsigned char>(c)], 1}; }

std::string_view store_text(std::string_view text) {
    if (!token_detail::text_store)
        throw std::logic_error("mervolin_derive: tokens made outside a derive's text store");
    return token_detail::text_store->text(text);
}

// Scopes nest by remembering the outer store, so they must end in reverse order and on the thread
// that opened them.
TextScope::TextScope(Arena& store) : outer_(token_detail::text_store) { token_detail::text_store = &store; }
TextScope::~TextScope() { token_detail::text_store = outer_; }

// ---- Makers --------------------------------------------------------------

// Each maker fills in only what its kind has: they run for every token the
// derive writes.
TokenTree make_ident(std::string_view text, Span span) {
    // The text is viewed and not stored, so the caller's characters must outlive the token.
    return TokenTree(TokenTree::Kind::Ident, text, Spacing::Alone, span);
}

TokenTree make_punct(char c, Spacing spacing, Span span) {
    return TokenTree(TokenTree::Kind::Punct, punct_text(c), spacing, span);
}

TokenTree make_literal(std::string_view source_text, Span span) {
    return TokenTree(TokenTree::Kind::Literal, source_text, Spacing::Alone, span);
}

TokenStream make_group(Delimiter delimiter, TokenRun contents, Span span) {
    TokenStream out;
    // One entry more than the contents, for the group itself, so a single allocation suffices.
    out.reserve(contents.entries() + 1);
    append_group(out, delimiter, contents, span);
    return out;
}

void append_group(TokenStream& out, Delimiter delimiter, TokenRun contents, Span span) {
    // Opening may reallocate out before the contents are appended, so they must not be a run of
    // out itself.
    std::size_t group = out.open_group(delimiter, span);
    out.append(contents);
    out.close_group(group);
}

// Rust's debug rendering of a string is a valid string literal.
std::string escape_string(std::string_view value) {
    std::string quoted = debug_string(value);
    // Drops the surrounding quotes and keeps the escapes, for use inside a larger literal.
    return quoted.substr(1, quoted.size() - 2);
}

TokenTree make_string_literal(std::string_view value, Span span) {
    // The rendered string is a temporary, so its text has to go to the store; without a TextScope
    // this throws.
    return TokenTree(TokenTree::Kind::Literal, store_text(debug_string(value)), Spacing::Alone, span);
}

TokenTree make_int_literal(std::uint64_t value, std::string_view suffix, Span span) {
    // Value 5 with suffix u8 becomes the single literal 5u8.
    std::string text = std::to_string(value);
    text.append(suffix);
    return TokenTree(TokenTree::Kind::Literal, store_text(text), Spacing::Alone, span);
}

void append_operator(TokenStream& out, std::string_view op, Span span) {
    for (std::size_t i = 0; i < op.size(); ++i)
        out.push_back(make_punct(op[i], i + 1 < op.size() ? Spacing::Joint : Spacing::Alone, span));
}

void respan(TokenTree& tree, Span span) {
    // The contents follow the group's entry in memory, so the tree must be respanned where it lies
    // in its stream.
    TokenTree* end = &tree + tree.extent();
    for (TokenTree* t = &tree; t != end; ++t) t->span = span;
}

void respan(TokenStream& stream, Span span) {
    // The entries include those inside groups, so a flat loop reaches every depth.
    for (TokenTree* t = stream.entries_begin(); t != stream.entries_end(); ++t) t->span = span;
}

Span first_span(TokenRun stream) {
    return stream.empty() ? call_site : stream.front().span;
}

Span last_span(TokenRun stream) {
    return stream.empty() ? call_site : stream.back().span;
}

namespace token_detail {
const char* open_text(Delimiter d) {
    switch (d) {
        case Delimiter::Parenthesis: return "(";
        case Delimiter::Brace: return "{";
        case Delimiter::Bracket: return "[";
        // An undelimited group prints as its bare contents.
        case Delimiter::None: return "";
    }
    return "";
}
const char* close_text(Delimiter d) {
    switch (d) {
        case Delimiter::Parenthesis: return ")";
        case Delimiter::Brace: return "}";
        case Delimiter::Bracket: return "]";
        case Delimiter::None: return "";
    }
    return "";
}

// A group is its delimiters around its contents; recursion is as deep as
// the groups nest, which every producer bounds.
void append_stream(std::string& out, TokenRun stream) {
    for (auto it = stream.begin(); it != stream.end();) {
        const TokenTree& t = *it;
        if (t.is_group()) {
            out += open_text(t.delimiter);
            append_stream(out, t.contents());
            out += close_text(t.delimiter);
        } else {
            out += t.text;
        }
        // Advancing first leaves no space after the last token. The path ::std prints as :: std,
        // because the first colon is joint and the second is not.
        if (++it == stream.end()) break;
        if (!(t.is_punct() && t.spacing == Spacing::Joint)) out += ' ';
    }
}
}  // namespace token_detail

void append_source(std::string& out, const TokenTree& tree) { token_detail::append_stream(out, TokenRun::of(tree)); }

void append_source(std::string& out, TokenRun stream) { token_detail::append_stream(out, stream); }

std::string to_source(TokenRun stream) {
    std::string out;
    token_detail::append_stream(out, stream);
    return out;
}

bool same_tokens(const TokenTree& a, const TokenTree& b) {
    // Spans are ignored, and spacing is left to the overload for runs, which can see the next
    // token.
    if (a.kind != b.kind) return false;
    if (a.kind == TokenTree::Kind::Group) return a.delimiter == b.delimiter && same_tokens(a.contents(), b.contents());
    return a.text == b.text;
}

// Spacing only matters before another punct or a lifetime's name: `: :` is not
// `::`, but a joint `;` before an identifier is just a `;`.
bool same_tokens(TokenRun a, TokenRun b) {
    // Equal trees take as many entries.
    if (a.entries() != b.entries()) return false;
    auto i = a.begin(), j = b.begin();
    for (; i != a.end() && j != b.end(); ++i, ++j) {
        if (!same_tokens(*i, *j) || i->extent() != j->extent()) return false;
        auto next = i;
        ++next;
        // At the end of a level nothing follows to glue to, so the spacing of a final punct is not
        // compared.
        bool glues = next != a.end() && (next->is_punct() || i->is_punct('\''));
        if (i->is_punct() && glues && i->spacing != j->spacing) return false;
    }
    return i == a.end() && j == b.end();
}

TokenStream Error::to_compile_error() const {
    TokenStream out;
    // Each message becomes ::std::compile_error!{"..."}; the braces let several stand in a row as
    // items without semicolons. The path carries the start span and the body the end span, so the
    // two mark the ends of the reported range. The literal needs a current text store.
    for (const auto& m : messages_) {
        append_operator(out, "::", m.start);
        out.push_back(make_ident("std", m.start));
        append_operator(out, "::", m.start);
        out.push_back(make_ident("compile_error", m.start));
        out.push_back(make_punct('!', Spacing::Alone, m.start));
        std::size_t body = out.open_group(Delimiter::Brace, m.end);
        out.push_back(make_string_literal(m.message, m.end));
        out.close_group(body);
    }
    return out;
}

Token::Token(const TokenTree& tree) : span(tree.span), kind(tree.kind), spacing(tree.spacing), chars(tree.text.data()) {
    // Only a pointer and a small size are kept, so groups, literals and empty or overlong texts
    // are refused. The characters stay where the tree's text has them and must outlive the Token.
    bool fits = (tree.is_punct() || tree.is_ident()) && !tree.text.empty() && tree.text.size() <= capacity;
    if (!fits) throw std::logic_error("mervolin_derive: a syntax node kept a token that is no punct or keyword");
    size = static_cast<std::uint8_t>(tree.text.size());
}

MV_LIST_MEMBERS(, ErrorMessage)

}  // namespace mv

namespace mv::result_detail {

void throw_misuse(const char* what) { throw std::logic_error(std::string("mervolin_derive: ") + what); }
// The copy is independent and null stays null. Pointers from here and from new_error are owned by
// the caller, to be given to delete_error once.
Error* clone_error(const Error* e) { return e ? new Error(*e) : nullptr; }
void delete_error(Error* e) noexcept { delete e; }
Error* new_error(Error&& e) { return new Error(std::move(e)); }

}  // namespace mv::result_detail
