// UTF-8 decoding and encoding, shared by the lexer, the literal reader and
// the case conversions of names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

// Decodes the UTF-8 sequence at `s[pos]`; sets `len` to its length in bytes.
// Returns 0xFFFFFFFF (and len 1) for a malformed sequence (bad lead or
// continuation byte, overlong form, surrogate, past U+10FFFF) or pos past the
// end.
inline constexpr char32_t invalid_code_point = 0xFFFFFFFF;
char32_t decode_utf8(std::string_view s, std::size_t pos, std::size_t& len);

// Appends `c` to `out` as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace mv
