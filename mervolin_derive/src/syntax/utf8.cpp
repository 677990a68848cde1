/*
 * Converts between UTF-8 bytes and code points. The decoder leaves `len` at 1 on every failure, so
 * a caller that adds `len` moves past one bad byte and can go on.
 */
#include "syntax/utf8.hpp"

namespace mv {

char32_t decode_utf8(std::string_view s, std::size_t pos, std::size_t& len) {
    len = 1;
    if (pos >= s.size()) return invalid_code_point;
    auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) return b0;
    std::size_t n = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (n == 0 || b0 > 0xF4 || pos + n > s.size()) return invalid_code_point;
    // The mask drops the length bits of the lead byte. For E2 82 AC, `n` is 3 and the mask 0x0F,
    // so `c` goes 0x2, 0x82, 0x20AC.
    char32_t c = b0 & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80) return invalid_code_point;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t min_for_len[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Each length has a smallest value: C0 80 gives 0, below 0x80, and is refused as overlong.
    if (c < min_for_len[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return invalid_code_point;
    len = n;
    return c;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace mv
