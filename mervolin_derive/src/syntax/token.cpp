#include "syntax/token.hpp"

#include <iterator>
#include <stdexcept>

#include "syntax/error.hpp"
#include "syntax/literal.hpp"

namespace mv {

namespace token_detail {
// How many group destructors are running on this thread, one inside another.
thread_local int release_depth = 0;
constexpr int max_recursive_release = 64;
}  // namespace token_detail

// Ordinary trees are destroyed by plain recursion; past a few dozen levels
// (input depth is bounded, but generated and test trees need not be) the rest
// of the tree is taken apart iteratively.
void TokenTree::release(TokenStream& stream) noexcept {
    if (token_detail::release_depth >= token_detail::max_recursive_release) {
        release_iteratively(stream);
        return;
    }
    ++token_detail::release_depth;
    { TokenStream contents = std::move(stream); }
    --token_detail::release_depth;
}

// Moves the streams of nested groups onto a work list before anything is
// destroyed, so that each destructor only meets groups whose contents are
// already gone.
void TokenTree::release_iteratively(TokenStream& stream) noexcept {
    try {
        std::vector<TokenStream> work;
        work.push_back(std::move(stream));
        while (!work.empty()) {
            TokenStream level = std::move(work.back());
            work.pop_back();
            for (auto& t : level)
                if (!t.stream.empty()) work.push_back(std::move(t.stream));
        }
    } catch (...) {
        // Out of memory for the work list: plain recursive destruction.
    }
}

// Each maker fills in only what its kind has: they run for every token the
// derive writes.
TokenTree make_ident(std::string_view text, Span span) {
    return TokenTree(TokenTree::Kind::Ident, text, Spacing::Alone, span);
}

TokenTree make_punct(char c, Spacing spacing, Span span) {
    return TokenTree(TokenTree::Kind::Punct, std::string_view(&c, 1), spacing, span);
}

TokenTree make_literal(std::string_view source_text, Span span) {
    return TokenTree(TokenTree::Kind::Literal, source_text, Spacing::Alone, span);
}

TokenTree make_group(Delimiter delimiter, TokenStream stream, Span span) {
    TokenTree t;
    t.kind = TokenTree::Kind::Group;
    t.delimiter = delimiter;
    t.stream = std::move(stream);
    t.span = span;
    return t;
}

void append_group(TokenStream& out, Delimiter delimiter, TokenStream&& stream, Span span) {
    TokenTree& t = out.emplace_back();
    t.kind = TokenTree::Kind::Group;
    t.delimiter = delimiter;
    t.span = span;
    t.stream = std::move(stream);
}

// Rust's debug rendering of a string is a valid string literal.
std::string escape_string(std::string_view value) {
    std::string quoted = debug_string(value);
    return quoted.substr(1, quoted.size() - 2);
}

TokenTree make_string_literal(std::string_view value, Span span) {
    // Appended, not `"\"" + temporary` (GCC 12 at -O3 warns wrongly on that).
    return make_literal(std::string("\"").append(escape_string(value)).append("\""), span);
}

TokenTree make_int_literal(std::uint64_t value, std::string_view suffix, Span span) {
    return make_literal(std::to_string(value) + std::string(suffix), span);
}

void append_operator(TokenStream& out, std::string_view op, Span span) {
    for (std::size_t i = 0; i < op.size(); ++i)
        out.push_back(make_punct(op[i], i + 1 < op.size() ? Spacing::Joint : Spacing::Alone, span));
}

void respan(TokenTree& tree, Span span) {
    tree.span = span;
    if (tree.is_group()) respan(tree.stream, span);
}

void respan(TokenStream& stream, Span span) {
    for (auto& t : stream) respan(t, span);
}

Span first_span(TokenRun stream) {
    return stream.empty() ? call_site : stream.front().span;
}

Span last_span(TokenRun stream) {
    return stream.empty() ? call_site : stream.back().span;
}

void extend(TokenStream& out, TokenStream&& tail) {
    if (out.empty()) {
        out = std::move(tail);
        return;
    }
    out.append(std::move(tail));
}

void extend(TokenStream& out, TokenRun tail) {
    out.insert(out.end(), tail.begin(), tail.end());
}

namespace token_detail {
const char* open_text(Delimiter d) {
    switch (d) {
        case Delimiter::Parenthesis: return "(";
        case Delimiter::Brace: return "{";
        case Delimiter::Bracket: return "[";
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

void append_stream(std::string& out, TokenRun stream) {
    for (std::size_t i = 0; i < stream.size(); ++i) {
        append_source(out, stream[i]);
        bool last = i + 1 == stream.size();
        bool joint = stream[i].is_punct() && stream[i].spacing == Spacing::Joint;
        if (!last && !joint) out += ' ';
    }
}
}  // namespace token_detail

void append_source(std::string& out, const TokenTree& tree) {
    if (!tree.is_group()) {
        out += tree.text;
        return;
    }
    out += token_detail::open_text(tree.delimiter);
    token_detail::append_stream(out, tree.stream);
    out += token_detail::close_text(tree.delimiter);
}

void append_source(std::string& out, TokenRun stream) { token_detail::append_stream(out, stream); }

std::string to_source(TokenRun stream) {
    std::string out;
    token_detail::append_stream(out, stream);
    return out;
}

bool same_tokens(const TokenTree& a, const TokenTree& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case TokenTree::Kind::Group:
            return a.delimiter == b.delimiter && same_tokens(a.stream, b.stream);
        case TokenTree::Kind::Punct:
            return a.text == b.text;
        default:
            return a.text == b.text;
    }
}

// Spacing only matters before another punct or a lifetime's name: `: :` is not
// `::`, but a joint `;` before an identifier is just a `;`.
bool same_tokens(TokenRun a, TokenRun b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same_tokens(a[i], b[i])) return false;
        bool glues = i + 1 < a.size() && (a[i + 1].is_punct() || a[i].is_punct('\''));
        if (a[i].is_punct() && glues && a[i].spacing != b[i].spacing) return false;
    }
    return true;
}

TokenStream Error::to_compile_error() const {
    TokenStream out;
    for (const auto& m : messages_) {
        append_operator(out, "::", m.start);
        out.push_back(make_ident("std", m.start));
        append_operator(out, "::", m.start);
        out.push_back(make_ident("compile_error", m.start));
        out.push_back(make_punct('!', Spacing::Alone, m.start));
        TokenStream body;
        body.push_back(make_string_literal(m.message, m.end));
        out.push_back(make_group(Delimiter::Brace, std::move(body), m.end));
    }
    return out;
}

Token::Token(const TokenTree& tree) : span(tree.span), kind(tree.kind), spacing(tree.spacing) {
    bool fits = (tree.is_punct() || tree.is_ident()) && !tree.text.empty() && tree.text.size() <= capacity;
    if (!fits) throw std::logic_error("mervolin_derive: a syntax node kept a token that is no punct or keyword");
    size = static_cast<std::uint8_t>(tree.text.size());
    tree.text.copy(chars, size);
}

TokenTree Token::tree() const { return TokenTree(kind, text(), spacing, span); }

MV_LIST_MEMBERS(, ErrorMessage)
MV_LIST_MEMBERS(, TokenTree)

}  // namespace mv

namespace mv::result_detail {

void throw_misuse(const char* what) { throw std::logic_error(std::string("mervolin_derive: ") + what); }
Error* clone_error(const Error* e) { return e ? new Error(*e) : nullptr; }
void delete_error(Error* e) noexcept { delete e; }
Error* new_error(Error&& e) { return new Error(std::move(e)); }

}  // namespace mv::result_detail
