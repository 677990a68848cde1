// libFuzzer target: arbitrary bytes as the token buffer the Rust bridge hands
// to the C ABI entry, for both derives. Whatever the bytes, the entry must
// return 0 with a well-formed, non-empty output buffer (the impl, or compile
// errors) and never crash, leak or hit UB.
#include <cstddef>
#include <cstdint>

#include "bridge.hpp"

namespace {

// Walks the output records as the Rust bridge decodes them.
bool well_formed_output(const std::uint8_t* p, std::size_t len) {
    namespace b = mv::bridge;
    std::size_t pos = 0, depth = 0;
    auto u32 = [&](std::uint32_t& v) {
        if (len - pos < 4) return false;
        v = std::uint32_t(p[pos]) | std::uint32_t(p[pos + 1]) << 8 | std::uint32_t(p[pos + 2]) << 16 |
            std::uint32_t(p[pos + 3]) << 24;
        pos += 4;
        return true;
    };
    auto skip_text = [&] {
        std::uint32_t n = 0;
        if (!u32(n) || len - pos < n) return false;
        pos += n;
        return n > 0;
    };
    while (pos < len) {
        std::uint32_t span = 0;
        switch (p[pos++]) {
            case b::IDENT:
            case b::LITERAL:
                if (!u32(span) || !skip_text()) return false;
                break;
            case b::PUNCT:
                if (!u32(span) || len - pos < 2) return false;
                pos += 2;
                break;
            case b::GROUP_OPEN:
                if (!u32(span) || len - pos < 1 || p[pos++] > 3) return false;
                ++depth;
                break;
            case b::GROUP_CLOSE:
                if (depth-- == 0) return false;
                break;
            case b::TEXT:
                if (!skip_text()) return false;
                break;
            default:
                return false;
        }
    }
    return depth == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::uint32_t flags : {0u, mv::bridge::FLAG_REPR | mv::bridge::FLAG_PER_TOKEN}) {
        std::uint8_t* out = nullptr;
        std::size_t out_len = 0;
        if (mervolin_derive_expand(data, size, flags, &out, &out_len) != 0 || !out) __builtin_trap();
        if (out_len == 0 || !well_formed_output(out, out_len)) __builtin_trap();
        mervolin_derive_free(out, out_len);
    }
    return 0;
}
