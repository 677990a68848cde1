// libFuzzer target: arbitrary bytes as the token buffer the Rust bridge hands
// to the C ABI entry, for both derives. Whatever the bytes, the entry must
// return 0 with a well-formed, non-empty output buffer (the impl, or compile
// errors) and never crash, leak or hit UB; for input of valid tokens, every
// output token must be valid too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"

namespace {

namespace b = mv::bridge;

bool is_punct_char(std::uint8_t c) {
    return c != 0 && std::string_view("=<>!~+-*/%^&|@.,;:#$?'").find(char(c)) != std::string_view::npos;
}

// Walks a buffer record by record. `Visit` sees each IDENT, LITERAL and
// PUNCT record's tag and text (a punct's one character); false from it, or a
// malformed record, makes the walk fail.
template <typename Visit>
bool walk(const std::uint8_t* p, std::size_t len, bool allow_text, Visit visit) {
    std::size_t pos = 0, depth = 0;
    auto u32 = [&](std::uint32_t& v) {
        if (len - pos < 4) return false;
        v = std::uint32_t(p[pos]) | std::uint32_t(p[pos + 1]) << 8 | std::uint32_t(p[pos + 2]) << 16 |
            std::uint32_t(p[pos + 3]) << 24;
        pos += 4;
        return true;
    };
    auto text = [&](std::string_view& out) {
        std::uint32_t n = 0;
        if (!u32(n) || len - pos < n) return false;
        out = std::string_view(reinterpret_cast<const char*>(p + pos), n);
        pos += n;
        return true;
    };
    while (pos < len) {
        std::uint8_t tag = p[pos++];
        std::uint32_t span = 0;
        std::string_view t;
        switch (tag) {
            case b::IDENT:
            case b::LITERAL:
                if (!u32(span) || !text(t) || !visit(tag, t)) return false;
                break;
            case b::PUNCT:
                if (!u32(span) || len - pos < 2) return false;
                t = std::string_view(reinterpret_cast<const char*>(p + pos), 1);
                pos += 2;
                if (!visit(tag, t)) return false;
                break;
            case b::GROUP_OPEN:
                if (!u32(span) || len - pos < 1 || p[pos++] > 3) return false;
                ++depth;
                break;
            case b::GROUP_CLOSE:
                if (depth-- == 0) return false;
                break;
            case b::TEXT:
                if (!allow_text || !text(t) || t.empty()) return false;
                break;
            default:
                return false;
        }
    }
    return depth == 0;
}

// Tokens the Rust bridge can build: identifiers, puncts and literals the
// compiler would accept.
bool valid_token(std::uint8_t tag, std::string_view t) {
    if (tag == b::IDENT) return mv::is_valid_ident(t);
    if (tag == b::PUNCT) return is_punct_char(std::uint8_t(t[0]));
    return !t.empty() && mv::literal_kind(t) != mv::LitKind::Invalid && !mv::literal_error(t);
}

bool any_token(std::uint8_t, std::string_view) { return true; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Tokens rustc could never send (an empty identifier, say) may come back
    // as they are; the output must then still be well formed. For input of
    // real tokens, every output token must be one the bridge can build.
    const bool real_tokens = walk(data, size, false, valid_token);
    for (std::uint32_t flags : {0u, b::FLAG_REPR | b::FLAG_PER_TOKEN}) {
        std::uint8_t* out = nullptr;
        std::size_t out_len = 0;
        if (mervolin_derive_expand(data, size, flags, &out, &out_len) != 0 || !out) __builtin_trap();
        if (out_len == 0 || !walk(out, out_len, true, real_tokens ? valid_token : any_token)) __builtin_trap();
        mervolin_derive_free(out, out_len);
    }
    return 0;
}
