// Reading literal tokens: what kind a literal's source text is, its suffix,
// the unescaped value of strings, chars and integers, and Rust's debug
// rendering of a string for messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/utf8.hpp"

namespace mv {

// `Bool` is never the kind of a literal token (`true` is an ident); it exists
// for parsers that treat `true`/`false` as literals.
enum class LitKind { Str, ByteStr, CStr, Char, Byte, Int, Float, Bool, Invalid };

// Kind from the shape of `text` (prefix, quotes, digits). Malformed escapes are
// not looked at here; `literal_error` does that.
LitKind literal_kind(std::string_view text);

// The suffix (`u8` in `1u8`, `x` in `"a"x`); empty when there is none or the
// text is not a literal.
std::string_view literal_suffix(std::string_view text);

// Unescaped value of a `"..."` or raw `r#"..."#` string literal without a
// suffix; nullopt for anything else (other kinds, bad escapes, a suffix).
std::optional<std::string> string_literal_value(std::string_view text);

struct StringLiteralValue {
    std::string value;
    std::string_view suffix;  // points into the text passed in
};
// Same, but a suffix is allowed and reported.
std::optional<StringLiteralValue> string_literal_value_with_suffix(std::string_view text);

// Bytes of a `b"..."` / `br"..."` literal without suffix.
std::optional<std::string> byte_string_literal_value(std::string_view text);

// Value of a `'c'` char literal without suffix.
std::optional<char32_t> char_literal_value(std::string_view text);

// Value of an integer literal in any base, suffix ignored; nullopt when it is
// not an integer or does not fit in 64 bits.
std::optional<std::uint64_t> int_literal_value(std::string_view text);

// Why the text is not a valid literal token (bad escape, digit out of base,
// missing exponent digits, ...), or nullopt when it is one.
std::optional<std::string> literal_error(std::string_view text);

// Rust's `{:?}` of a `&str`: quoted; `"` and `\` escaped; \n \r \t \0; other
// control and invisible format characters as \u{..}; other characters kept.
std::string debug_string(std::string_view value);


namespace literal_detail {

// Extent of a number literal starting at `s[pos]` (an ASCII digit), as the
// lexer sees it: `end` is where the suffix (if any) begins. `error` names a
// problem the compiler would report for this number (empty when fine).
struct NumberScan {
    std::size_t end = 0;
    bool is_float = false;
    const char* error = nullptr;
};
NumberScan scan_number(std::string_view s, std::size_t pos);

}  // namespace literal_detail

}  // namespace mv
