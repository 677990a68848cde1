// The C ABI between the Rust bridge (src/lib.rs) and the core: the buffer
// format of token trees in both directions, and the one exported entry.
//
// Records: IDENT  span:u32 len:u32 bytes      PUNCT span:u32 char:u8 joint:u8
//          LITERAL span:u32 len:u32 bytes     GROUP_OPEN span:u32 delimiter:u8
//          GROUP_CLOSE                        TEXT len:u32 bytes (output only)
// Integers are little-endian. Span 0 is the call site; input spans count from 1.
// A TEXT record is Rust source for a run of call-site tokens, which the bridge
// turns into tokens with one call into the compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "syntax/error.hpp"

namespace mv::bridge {

enum Record : std::uint8_t { IDENT = 0, PUNCT = 1, LITERAL = 2, GROUP_OPEN = 3, GROUP_CLOSE = 4, TEXT = 5 };
inline constexpr std::uint32_t FLAG_REPR = 1;
// Send every token on its own, never as TEXT: only to measure the fast path.
inline constexpr std::uint32_t FLAG_PER_TOKEN = 2;

// The byte a group's delimiter is written as, in both directions.
std::uint8_t delimiter_code(Delimiter d);

// The tokens' texts view `data`: it must outlive them.
Result<TokenStream> decode_input(const std::uint8_t* data, std::size_t len);
std::string encode_output(const TokenStream& stream, bool per_token = false);

}  // namespace mv::bridge

// The two entries stay visible when the rest of the core is compiled with
// -fvisibility=hidden. MSVC exports nothing from a static library anyway.
#if defined(__GNUC__)
#define MERVOLIN_EXPORT __attribute__((visibility("default")))
#else
#define MERVOLIN_EXPORT
#endif

extern "C" {
// Runs the derive on the encoded input. On return 0, *output holds the encoded
// output tokens (the impl, or compile errors), to be released with
// mervolin_derive_free. A non-zero return means no output could be produced.
MERVOLIN_EXPORT std::int32_t mervolin_derive_expand(const std::uint8_t* input, std::size_t input_len,
                                                    std::uint32_t flags, std::uint8_t** output,
                                                    std::size_t* output_len) noexcept;
MERVOLIN_EXPORT void mervolin_derive_free(std::uint8_t* output, std::size_t output_len) noexcept;
}
