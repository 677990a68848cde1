#include "bridge.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

#include "derive.hpp"
#include "syntax/arena.hpp"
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
    // A view of the buffer, which outlives the derive's tokens.
    bool text(std::string_view& out) {
        std::uint32_t n = 0;
        if (!u32(n) || n > len_ - pos_) return false;
        out = std::string_view(reinterpret_cast<const char*>(data_ + pos_), n);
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

// A token can go into a TEXT record when neither it nor anything inside it
// needs a span of its own, and it is no invisible group (which has no
// source text).
bool text_safe(const TokenTree& t) {
    const TokenTree* end = t.next_sibling();
    for (const TokenTree* e = &t; e != end; ++e)
        if (e->span != call_site || e->is_group(Delimiter::None)) return false;
    return true;
}

// Room for the records of `stream`, about: what reserving it saves is a
// copy of the buffer per doubling.
std::size_t encoded_size(TokenRun stream) {
    std::size_t size = 0;
    const TokenTree* end = stream.data() + stream.entries();
    for (const TokenTree* t = stream.data(); t != end; ++t) size += t->text.size() + (t->is_group() ? 8 : 10);
    return size;
}

class OutputWriter {
public:
    OutputWriter(bool per_token, std::size_t reserve) : per_token_(per_token) { out_.reserve(reserve); }

    std::string finish() {
        flush_text();
        return std::move(out_);
    }

    // Splits a level into chains of tokens glued by joint puncts (an
    // operator like `::`, or a lifetime's tick and name) and never breaks one
    // across a TEXT boundary, which would lose the jointness.
    void stream(TokenRun ts) {
        const TokenTree* const last = ts.data() + ts.entries();
        for (const TokenTree* t = ts.data(); t != last;) {
            const TokenTree* end = t->next_sibling();
            while (end != last && end[-1].is_punct() && end[-1].spacing == Spacing::Joint) end = end->next_sibling();
            bool safe = !per_token_;
            for (const TokenTree* k = t; k != end && safe; k = k->next_sibling()) safe = text_safe(*k);
            for (const TokenTree* k = t; k != end; k = k->next_sibling()) {
                if (safe) {
                    // The text goes straight into the buffer, after the TEXT
                    // record's head; its length is written when it ends.
                    if (text_start_ == 0) {
                        out_.push_back(char(TEXT));
                        put_u32(out_, 0);
                        text_start_ = out_.size();
                    } else if (!text_ends_joint_) {
                        out_ += ' ';
                    }
                    append_source(out_, *k);
                    text_ends_joint_ = k->is_punct() && k->spacing == Spacing::Joint;
                } else {
                    tree(*k);
                }
            }
            t = end;
        }
    }

private:
    void flush_text() {
        if (text_start_ == 0) return;
        std::uint32_t n = std::uint32_t(out_.size() - text_start_);
        if (n == 0) {
            out_.resize(text_start_ - 5);
            text_start_ = 0;
            text_ends_joint_ = false;
            return;
        }
        char b[4] = {char(n & 0xff), char((n >> 8) & 0xff), char((n >> 16) & 0xff), char((n >> 24) & 0xff)};
        out_.replace(text_start_ - 4, 4, b, 4);
        text_start_ = 0;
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
                stream(t.contents());
                flush_text();
                out_.push_back(char(GROUP_CLOSE));
                break;
        }
    }

    std::string out_;
    std::size_t text_start_ = 0;  // where the open TEXT record's text starts; 0: none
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

// The records go straight into one flat stream, each group's entry patched
// with its count at its close: input depth never becomes recursion depth.
// Texts view `data`, which the caller keeps while the tokens live.
Result<TokenStream> decode_input(const std::uint8_t* data, std::size_t len) {
    bridge_detail::InputReader in(data, len);
    TokenStream out;
    // A record takes at least two bytes: about the room the tokens need.
    out.reserve(len / 8);
    std::size_t open_groups[max_nesting_depth];
    std::size_t depth = 0;
    const Error malformed("mervolin_derive: malformed token buffer", call_site);
    while (!in.at_end()) {
        std::uint8_t tag = 0;
        if (!in.byte(tag)) return malformed;
        std::uint32_t span = 0;
        switch (tag) {
            case IDENT:
            case LITERAL: {
                std::string_view text;
                if (!in.u32(span) || !in.text(text)) return malformed;
                // The bridge rebuilds output tokens from this text: one the
                // compiler could not have made would panic there.
                if (tag == IDENT ? !is_valid_ident(text) : text.empty()) return malformed;
                out.emplace_back(tag == IDENT ? TokenTree::Kind::Ident : TokenTree::Kind::Literal, text, Spacing::Alone,
                                 span);
                break;
            }
            case PUNCT: {
                std::uint8_t ch = 0, joint = 0;
                if (!in.u32(span) || !in.byte(ch) || !in.byte(joint) || !is_punct_char(char(ch))) return malformed;
                out.push_back(make_punct(char(ch), joint ? Spacing::Joint : Spacing::Alone, span));
                break;
            }
            case GROUP_OPEN: {
                std::uint8_t d = 0;
                if (!in.u32(span) || !in.byte(d)) return malformed;
                // Checked before the group is opened: nothing after this
                // point needs to survive deeper input.
                if (depth >= max_nesting_depth) return Error(nesting_too_deep, span);
                open_groups[depth++] = out.open_group(bridge_detail::delimiter_from(d), span);
                break;
            }
            case GROUP_CLOSE:
                if (depth == 0) return malformed;
                out.close_group(open_groups[--depth]);
                break;
            default:
                return malformed;
        }
    }
    if (depth != 0) return malformed;
    return out;
}

std::string encode_output(const TokenStream& stream, bool per_token) {
    bridge_detail::OutputWriter w(per_token, bridge_detail::encoded_size(stream));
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
    if (!tokens) {
        mv::Arena texts;
        mv::TextScope scope(texts);
        return mv::bridge::encode_output(tokens.error().to_compile_error());
    }
    mv::Expansion expansion = mv::expand_derive(tokens.value(), (flags & mv::bridge::FLAG_REPR) != 0);
    return mv::bridge::encode_output(expansion.tokens, (flags & mv::bridge::FLAG_PER_TOKEN) != 0);
}

std::string internal_error_buffer(const char* what) {
    mv::Arena texts;
    mv::TextScope scope(texts);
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
