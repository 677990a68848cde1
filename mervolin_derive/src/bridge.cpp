#include "bridge.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

#include "derive.hpp"
#include "syntax/lexer.hpp"

namespace mv::bridge {

namespace bridge_detail {

class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t len) : data_(data), len_(len) {}

    bool at_end() const { return pos_ >= len_; }
    bool byte(std::uint8_t& out) {
        if (pos_ + 1 > len_) return false;
        out = data_[pos_++];
        return true;
    }
    bool u32(std::uint32_t& out) {
        if (pos_ + 4 > len_) return false;
        out = std::uint32_t(data_[pos_]) | std::uint32_t(data_[pos_ + 1]) << 8 |
              std::uint32_t(data_[pos_ + 2]) << 16 | std::uint32_t(data_[pos_ + 3]) << 24;
        pos_ += 4;
        return true;
    }
    bool text(std::string& out) {
        std::uint32_t n = 0;
        if (!u32(n) || n > len_ - pos_) return false;
        out.assign(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t len_;
    std::size_t pos_ = 0;
};

void put_u32(std::string& out, std::uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.append(b, 4);
}

void put_text(std::string& out, std::string_view text) {
    put_u32(out, std::uint32_t(text.size()));
    out.append(text);
}

Delimiter delimiter_from(std::uint8_t b) {
    switch (b) {
        case 0: return Delimiter::Parenthesis;
        case 1: return Delimiter::Brace;
        case 2: return Delimiter::Bracket;
        default: return Delimiter::None;
    }
}

// A tree can go into a TEXT record when neither it nor anything inside it
// needs a span of its own, and it is not an invisible group (which has no
// source text).
bool text_safe(const TokenTree& t) {
    if (t.span != call_site) return false;
    if (!t.is_group()) return true;
    if (t.delimiter == Delimiter::None) return false;
    for (const auto& c : t.stream)
        if (!text_safe(c)) return false;
    return true;
}

class OutputWriter {
public:
    explicit OutputWriter(bool per_token) : per_token_(per_token) {}

    std::string finish() {
        flush_text();
        return std::move(out_);
    }

    // Splits the stream into chains of tokens glued by joint puncts (an
    // operator like `::`, or a lifetime's tick and name) and never breaks one
    // across a TEXT boundary, which would lose the jointness.
    void stream(const TokenStream& ts) {
        std::size_t i = 0;
        while (i < ts.size()) {
            std::size_t end = i + 1;
            while (end < ts.size() && ts[end - 1].is_punct() && ts[end - 1].spacing == Spacing::Joint) ++end;
            bool safe = !per_token_;
            for (std::size_t k = i; k < end && safe; ++k) safe = text_safe(ts[k]);
            for (std::size_t k = i; k < end; ++k) {
                if (safe) {
                    if (!text_.empty() && !text_ends_joint_) text_ += ' ';
                    append_source(text_, ts[k]);
                    text_ends_joint_ = ts[k].is_punct() && ts[k].spacing == Spacing::Joint;
                } else {
                    tree(ts[k]);
                }
            }
            i = end;
        }
    }

private:
    void flush_text() {
        if (text_.empty()) return;
        out_.push_back(char(TEXT));
        put_text(out_, text_);
        text_.clear();
        text_ends_joint_ = false;
    }

    void tree(const TokenTree& t) {
        flush_text();
        switch (t.kind) {
            case TokenTree::Kind::Ident:
                out_.push_back(char(IDENT));
                put_u32(out_, t.span);
                put_text(out_, t.text);
                break;
            case TokenTree::Kind::Punct:
                out_.push_back(char(PUNCT));
                put_u32(out_, t.span);
                out_.push_back(t.text.empty() ? '?' : t.text[0]);
                out_.push_back(t.spacing == Spacing::Joint ? 1 : 0);
                break;
            case TokenTree::Kind::Literal:
                out_.push_back(char(LITERAL));
                put_u32(out_, t.span);
                put_text(out_, t.text);
                break;
            case TokenTree::Kind::Group:
                out_.push_back(char(GROUP_OPEN));
                put_u32(out_, t.span);
                out_.push_back(char(delimiter_code(t.delimiter)));
                stream(t.stream);
                flush_text();
                out_.push_back(char(GROUP_CLOSE));
                break;
        }
    }

    std::string out_;
    std::string text_;
    bool text_ends_joint_ = false;
    bool per_token_;
};

}  // namespace bridge_detail

std::uint8_t delimiter_code(Delimiter d) {
    switch (d) {
        case Delimiter::Parenthesis: return 0;
        case Delimiter::Brace: return 1;
        case Delimiter::Bracket: return 2;
        case Delimiter::None: return 3;
    }
    return 3;
}

Result<TokenStream> decode_input(const std::uint8_t* data, std::size_t len) {
    bridge_detail::InputReader in(data, len);
    // Groups are built bottom-up on an explicit stack: input depth never
    // becomes recursion depth here.
    std::vector<TokenStream> levels(1);
    std::vector<TokenTree> open_groups;
    const Error malformed("mervolin_derive: malformed token buffer", call_site);
    while (!in.at_end()) {
        std::uint8_t tag = 0;
        if (!in.byte(tag)) return malformed;
        std::uint32_t span = 0;
        TokenTree t;
        switch (tag) {
            case IDENT:
            case LITERAL:
                if (!in.u32(span) || !in.text(t.text)) return malformed;
                // The bridge rebuilds output tokens from this text: one the
                // compiler could not have made would panic there.
                if (tag == IDENT ? !is_valid_ident(t.text) : t.text.empty()) return malformed;
                t.kind = tag == IDENT ? TokenTree::Kind::Ident : TokenTree::Kind::Literal;
                t.span = span;
                levels.back().push_back(std::move(t));
                break;
            case PUNCT: {
                std::uint8_t ch = 0, joint = 0;
                if (!in.u32(span) || !in.byte(ch) || !in.byte(joint) || !is_punct_char(char(ch))) return malformed;
                levels.back().push_back(make_punct(char(ch), joint ? Spacing::Joint : Spacing::Alone, span));
                break;
            }
            case GROUP_OPEN: {
                std::uint8_t d = 0;
                if (!in.u32(span) || !in.byte(d)) return malformed;
                // Checked before the tree is built: nothing after this point
                // needs to survive deeper input.
                if (open_groups.size() >= max_nesting_depth) return Error(nesting_too_deep, span);
                open_groups.push_back(make_group(bridge_detail::delimiter_from(d), {}, span));
                levels.emplace_back();
                break;
            }
            case GROUP_CLOSE: {
                if (open_groups.empty()) return malformed;
                TokenTree g = std::move(open_groups.back());
                open_groups.pop_back();
                g.stream = std::move(levels.back());
                levels.pop_back();
                levels.back().push_back(std::move(g));
                break;
            }
            default:
                return malformed;
        }
    }
    if (!open_groups.empty()) return malformed;
    return std::move(levels.front());
}

std::string encode_output(const TokenStream& stream, bool per_token) {
    bridge_detail::OutputWriter w(per_token);
    w.stream(stream);
    return w.finish();
}

}  // namespace mv::bridge

namespace bridge_abi_detail {

// Copies the encoding into a malloc'd buffer that the bridge returns through
// mervolin_derive_free.
bool hand_out(const std::string& bytes, std::uint8_t** output, std::size_t* output_len) {
    auto* p = static_cast<std::uint8_t*>(std::malloc(bytes.size() ? bytes.size() : 1));
    if (!p) return false;
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    *output = p;
    *output_len = bytes.size();
    return true;
}

std::string expand_to_buffer(const std::uint8_t* input, std::size_t input_len, std::uint32_t flags) {
    auto tokens = mv::bridge::decode_input(input, input_len);
    if (!tokens) return mv::bridge::encode_output(tokens.error().to_compile_error());
    mv::Expansion expansion = mv::expand_derive(tokens.value(), (flags & mv::bridge::FLAG_REPR) != 0);
    return mv::bridge::encode_output(expansion.tokens, (flags & mv::bridge::FLAG_PER_TOKEN) != 0);
}

std::string internal_error_buffer(const char* what) {
    mv::Error err(std::string("mervolin_derive: internal error: ") + what, mv::call_site);
    return mv::bridge::encode_output(err.to_compile_error());
}

}  // namespace bridge_abi_detail

using bridge_abi_detail::hand_out;
using bridge_abi_detail::expand_to_buffer;
using bridge_abi_detail::internal_error_buffer;

extern "C" std::int32_t mervolin_derive_expand(const std::uint8_t* input, std::size_t input_len,
                                               std::uint32_t flags, std::uint8_t** output,
                                               std::size_t* output_len) noexcept {
    if (!output || !output_len || (!input && input_len)) return 1;
    *output = nullptr;
    *output_len = 0;
    // An exception escaping into rustc would abort the compiler: every failure
    // becomes a compile error instead.
    try {
        return hand_out(expand_to_buffer(input, input_len, flags), output, output_len) ? 0 : 1;
    } catch (const std::bad_alloc&) {
        // Fall through to the small, allocation-light report below.
    } catch (const std::exception& e) {
        try {
            return hand_out(internal_error_buffer(e.what()), output, output_len) ? 0 : 1;
        } catch (...) {
        }
    } catch (...) {
        try {
            return hand_out(internal_error_buffer("unknown exception"), output, output_len) ? 0 : 1;
        } catch (...) {
        }
    }
    try {
        return hand_out(internal_error_buffer("out of memory"), output, output_len) ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

extern "C" void mervolin_derive_free(std::uint8_t* output, std::size_t /*output_len*/) noexcept {
    std::free(output);
}
