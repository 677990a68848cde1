/*
 * Takes the source text of one literal apart, decodes its value and explains why it is malformed.
 * The literal queries go through lit_split, which decides the kind from the first characters and
 * separates body from suffix, using scan_number for text that starts with a digit. Quoted bodies
 * then pass through lit_unescape, which stops at the first error; the value functions turn that
 * error into an empty result, while literal_error returns its message. debug_string works in the
 * other direction, from a value to quoted and escaped text. The split parts are views into the
 * caller's text, which must outlive them.
 */
#include "syntax/literal.hpp"

#include <cstdio>

#include "syntax/lexer.hpp"

namespace mv {

namespace literal_detail {

namespace {

bool lit_is_digit(char c) { return c >= '0' && c <= '9'; }
bool lit_is_hex(char c) {
    return lit_is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Expects a character that lit_is_hex accepts; anything else falls through to the upper-case
// branch and yields a meaningless number.
int lit_hex_value(char c) {
    if (lit_is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}
// Reading past the end gives a NUL, which lets the scanners look ahead without a bounds check at
// each step.
char lit_at(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

// Eats digits (and underscores) accepted by `pred`; true when a digit was seen.
template <typename Pred>
bool lit_eat_digits(std::string_view s, std::size_t& i, Pred pred) {
    // Underscores are consumed but do not count as digits, so `0x_` reaches the end of the text
    // and still returns false.
    bool any = false;
    while (i < s.size()) {
        if (s[i] == '_') {
            ++i;
        } else if (pred(s[i])) {
            any = true;
            ++i;
        } else {
            break;
        }
    }
    return any;
}

// End of an identifier-shaped suffix at s[i] (i itself when there is none).
std::size_t lit_suffix_end(std::string_view s, std::size_t i) {
    std::size_t len = 0;
    char32_t c = decode_utf8(s, i, len);
    if (i >= s.size() || !is_ident_start(c)) return i;
    i += len;
    while (i < s.size()) {
        c = decode_utf8(s, i, len);
        if (!is_ident_continue(c)) break;
        i += len;
    }
    return i;
}

}  // namespace

// `pos` must be at a decimal digit. The end returned lies after digits, fraction and exponent but
// before a suffix: `1.5e3f32` ends at 5, leaving `f32`. Errors are recorded in the result, so a
// malformed number still has an end.
NumberScan scan_number(std::string_view s, std::size_t pos) {
    NumberScan r;
    std::size_t i = pos + 1;
    int base = 10;
    auto dec = [](char c) { return lit_is_digit(c); };
    if (s[pos] == '0') {
        char c = lit_at(s, i);
        if (c == 'b' || c == 'o' || c == 'x') {
            base = c == 'b' ? 2 : c == 'o' ? 8 : 16;
            ++i;
            // Binary and octal take all decimal digits here, so that `0b12` stays one number and
            // its bad digit is reported below, instead of being cut into `0b1` and `2`.
            bool any = base == 16 ? lit_eat_digits(s, i, [](char d) { return lit_is_hex(d); })
                                  : lit_eat_digits(s, i, dec);
            if (!any) {
                r.end = i;
                r.error = "no valid digits found for number";
                return r;
            }
        } else if (lit_is_digit(c) || c == '_') {
            // A leading zero does not change the base: `007` and `0_7` are decimal.
            lit_eat_digits(s, i, dec);
        } else if (c != '.' && c != 'e' && c != 'E') {
            // A lone zero, with or without a suffix, ends here: `0u8` has its end at 1.
            r.end = i;
            return r;
        }
    } else {
        lit_eat_digits(s, i, dec);
    }
    if (base == 2 || base == 8) {
        // Starts after the two prefix characters. In `0o78` the 7 passes and the 8 is not below
        // the base, so the error is set while the end stays after all the digits.
        for (std::size_t k = pos + 2; k < i; ++k)
            if (s[k] != '_' && s[k] - '0' >= base) {
                r.error = base == 2 ? "invalid digit for a base 2 literal"
                                    : "invalid digit for a base 8 literal";
                break;
            }
    }

    auto eat_exponent = [&]() {
        ++i;  // the `e`
        if (lit_at(s, i) == '+' || lit_at(s, i) == '-') ++i;
        // `1e` and `1e+` fail here, yet still count as floats because the caller has set is_float
        // or does so for the fraction.
        if (!lit_eat_digits(s, i, dec)) r.error = "expected at least one digit in exponent";
    };
    char c = lit_at(s, i);
    if (c == '.') {
        // `1..2` and `1.foo` are not floats; `1.` alone is.
        std::size_t len = 0;
        char c2 = lit_at(s, i + 1);
        // `1.e5` is not a float either: the `e` could begin a field name, so the number ends
        // before the dot.
        bool ident_next = i + 1 < s.size() && is_ident_start(decode_utf8(s, i + 1, len));
        if (c2 != '.' && !ident_next) {
            ++i;
            r.is_float = true;
            // An exponent after a dot needs a fraction digit first, since a letter directly after
            // the dot was ruled out above.
            if (lit_is_digit(lit_at(s, i))) {
                lit_eat_digits(s, i, dec);
                if (lit_at(s, i) == 'e' || lit_at(s, i) == 'E') eat_exponent();
            }
        }
    } else if (c == 'e' || c == 'E') {
        r.is_float = true;
        eat_exponent();
    }
    // An invalid digit found earlier keeps its message; `0x1.5` has none and gets the hexadecimal
    // one.
    if (r.is_float && base != 10 && !r.error) {
        r.error = base == 2 ? "binary float literal is not supported"
                            : base == 8 ? "octal float literal is not supported"
                                        : "hexadecimal float literal is not supported";
    }
    r.end = i;
    return r;
}

namespace {

// The pieces of a literal token's text.
struct LitParts {
    LitKind kind = LitKind::Invalid;
    bool raw = false;
    std::string_view body;    // between the quotes, or the digits of a number
    std::string_view suffix;
    // Null when the digits are well formed. Kept beside the parts rather than failing the split,
    // so that the kind of a malformed number can still be told.
    const char* number_error = nullptr;
};

// Checks only the outer shape: a bad escape or digit still splits, and nullopt means the text is
// not one complete literal.
std::optional<LitParts> lit_split(std::string_view text) {
    LitParts p;
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    if (lit_is_digit(text[0])) {
        NumberScan n = scan_number(text, 0);
        // The body of an integer keeps its base prefix: `0xffu8` splits into `0xff` and `u8`.
        p.body = text.substr(0, n.end);
        p.suffix = text.substr(n.end);
        p.number_error = n.error;
        p.kind = n.is_float ? LitKind::Float : LitKind::Int;
        // The suffix makes `1f32` a float, but `0b1f32` must stay an integer. In `0x1f32` the
        // question does not arise, as the scan takes `f32` as hex digits.
        bool decimal = text.size() < 2 || !(text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b'));
        if (p.kind == LitKind::Int && decimal && (p.suffix == "f32" || p.suffix == "f64"))
            p.kind = LitKind::Float;
        // What follows the number must be a single suffix reaching the end of the text, so `1.foo`
        // and `1 2` are refused.
        if (lit_suffix_end(text, n.end) != text.size()) return std::nullopt;
        return p;
    }
    char quote = '"';
    if (text[0] == '\'') {
        p.kind = LitKind::Char;
        quote = '\'';
    } else if (text[0] == '"') {
        p.kind = LitKind::Str;
    } else if (text[0] == 'b' || text[0] == 'c' || text[0] == 'r') {
        if (text[0] == 'r') {
            p.kind = LitKind::Str;
        } else {
            p.kind = text[0] == 'b' ? LitKind::ByteStr : LitKind::CStr;
            i = 1;
            if (text[0] == 'b' && lit_at(text, 1) == '\'') {
                p.kind = LitKind::Byte;
                quote = '\'';
            }
        }
        // For `r"..."` i is still 0 and for `br` or `cr` it is 1, so the `r` is found at i in each
        // form.
        if (lit_at(text, i) == 'r' && p.kind != LitKind::Byte) {
            p.raw = true;
            ++i;
        } else if (text[0] == 'r') {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }

    std::size_t body_start = 0, body_end = 0, after = 0;
    if (p.raw) {
        std::size_t hashes = 0;
        while (lit_at(text, i) == '#') ++hashes, ++i;
        // Also turns away raw identifiers such as `r#type`, which share the opening characters.
        if (lit_at(text, i) != '"') return std::nullopt;
        body_start = ++i;
        for (;; ++i) {
            if (i >= text.size()) return std::nullopt;
            if (text[i] != '"') continue;
            // A quote closes the body only when followed by as many hashes as opened it. In
            // `r#"a"b"#` the quote before `b` has none, so the scan goes on and the body is `a"b`.
            std::size_t k = 0;
            while (k < hashes && lit_at(text, i + 1 + k) == '#') ++k;
            if (k == hashes) break;
        }
        body_end = i;
        after = i + 1 + hashes;
    } else {
        if (lit_at(text, i) != quote) return std::nullopt;
        body_start = ++i;
        if (quote == '\'' && lit_at(text, i) != '\\' && i < text.size()) {
            // `'''`: one unescaped quote, which validation rejects.
            std::size_t len = 1;
            // Steps over one whole code point only if a quote follows it. `''` has no third quote,
            // so its body stays empty and is reported later as an empty literal.
            decode_utf8(text, i, len);
            if (lit_at(text, i + len) == '\'') i += len;
        }
        while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
        // A trailing backslash makes the two-character step overshoot the end, hence the
        // comparison with >= rather than equality.
        if (i >= text.size()) return std::nullopt;
        body_end = i;
        after = i + 1;
    }
    p.body = text.substr(body_start, body_end - body_start);
    p.suffix = text.substr(after);
    if (lit_suffix_end(text, after) != text.size()) return std::nullopt;
    return p;
}

// Unescapes the body of a quoted literal; on failure sets `err`.
bool lit_unescape(const LitParts& p, std::string& out, std::string& err) {
    const bool bytes = p.kind == LitKind::Byte || p.kind == LitKind::ByteStr;
    const bool single = p.kind == LitKind::Char || p.kind == LitKind::Byte;
    const bool cstr = p.kind == LitKind::CStr;
    std::string_view b = p.body;
    // Counts code points and escapes, not bytes, so a multi-byte character is one unit. Only the
    // single-character kinds use the count.
    std::size_t units = 0;
    std::size_t i = 0;
    auto fail = [&](std::string m) {
        err = std::move(m);
        return false;
    };
    while (i < b.size()) {
        char c = b[i];
        ++units;
        // In a raw literal the backslash is ordinary text, so everything takes this branch.
        if (p.raw || c != '\\') {
            std::size_t len = 1;
            char32_t cp = decode_utf8(b, i, len);
            if (cp == invalid_code_point) return fail("invalid UTF-8 in literal");
            if (c == '\r') return fail(p.raw ? "bare CR not allowed in raw string" : "bare CR not allowed in string");
            if (bytes && cp >= 0x80)
                return fail(p.kind == LitKind::Byte ? "non-ASCII character in byte literal"
                                                    : "non-ASCII character in byte string literal");
            if (cstr && cp == 0) return fail("null characters in C string literals are not supported");
            // Strings may hold these characters as they are; character and byte literals must
            // escape them. The body of `'''` ends up here.
            if (single && (c == '\n' || c == '\t' || c == '\'')) {
                std::string shown = c == '\n' ? "\\n" : c == '\t' ? "\\t" : "'";
                return fail(std::string(p.kind == LitKind::Char ? "character" : "byte") +
                            " constant must be escaped: `" + shown + "`");
            }
            out.append(b.substr(i, len));
            i += len;
            continue;
        }
        char e = lit_at(b, i + 1);
        // From here i is just past the escape letter: the cases read their operands at i, and the
        // default case finds the letter at i - 1.
        i += 2;
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            case '\'': out += '\''; break;
            case '"': out += '"'; break;
            case '0':
                if (cstr) return fail("null characters in C string literals are not supported");
                out += '\0';
                break;
            case 'x': {
                if (!lit_is_hex(lit_at(b, i)) || !lit_is_hex(lit_at(b, i + 1)))
                    return fail("numeric character escape is too short");
                int v = lit_hex_value(b[i]) * 16 + lit_hex_value(b[i + 1]);
                i += 2;
                // In a string a lone byte above 0x7f would break the UTF-8 of the value. Byte and
                // C strings accept the full range, so `\xff` gives 4 bits of 15 twice, 255.
                if (!bytes && !cstr && v > 0x7f)
                    return fail("out of range hex escape: must be a character in the range [\\x00-\\x7f]");
                if (cstr && v == 0) return fail("null characters in C string literals are not supported");
                out += static_cast<char>(v);
                break;
            }
            case 'u': {
                if (bytes) return fail("unicode escape in byte string");
                if (lit_at(b, i) != '{') return fail("incorrect unicode escape sequence");
                ++i;
                if (lit_at(b, i) == '_') return fail("invalid start of unicode escape: `_`");
                std::uint32_t v = 0;
                int digits = 0;
                while (i < b.size() && b[i] != '}') {
                    if (b[i] == '_') {
                        ++i;
                        continue;
                    }
                    if (!lit_is_hex(b[i])) return fail("invalid character in unicode escape");
                    // Leading zeros count towards the limit. Six hex digits reach at most
                    // 0xFFFFFF, so v cannot overflow its 32 bits.
                    if (++digits > 6) return fail("overlong unicode escape");
                    v = v * 16 + static_cast<std::uint32_t>(lit_hex_value(b[i]));
                    ++i;
                }
                if (i >= b.size()) return fail("unterminated unicode escape");
                ++i;
                if (digits == 0) return fail("empty unicode escape");
                // Surrogates and values past the last code point are not Unicode scalar values and
                // have no valid UTF-8 form.
                if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
                    return fail("invalid unicode character escape");
                append_utf8(out, v);
                break;
            }
            // A backslash at the end of a line joins it to the next text, dropping the break,
            // indentation and blank lines: `a\`, a line break and `  b` give `ab`.
            case '\n':
                if (single) return fail("character constant must be escaped: `\\n`");
                --units;
                while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\n' || b[i] == '\r')) ++i;
                break;
            default: {
                if (i - 1 >= b.size()) return fail("unterminated escape");
                std::size_t len = 1;
                // Decodes the whole character, so that the message does not quote just the first
                // byte of a multi-byte one.
                decode_utf8(b, i - 1, len);
                return fail("unknown character escape: `" + std::string(b.substr(i - 1, len)) + "`");
            }
        }
    }
    // Decided after the loop, so a bad escape is reported before a wrong length. `'ab'` counts two
    // units and fails the second test.
    if (single && units == 0) return fail(p.kind == LitKind::Char ? "empty character literal" : "empty byte literal");
    if (single && units > 1)
        return fail(p.kind == LitKind::Char ? "character literal may only contain one codepoint"
                                            : "byte literal may only contain one byte");
    return true;
}

}  // namespace
}  // namespace literal_detail

using literal_detail::lit_split;
using literal_detail::lit_unescape;
using literal_detail::LitParts;

LitKind literal_kind(std::string_view text) {
    // These two have neither quote nor digit, so lit_split would refuse them.
    if (text == "true" || text == "false") return LitKind::Bool;
    auto p = lit_split(text);
    return p ? p->kind : LitKind::Invalid;
}

std::string_view literal_suffix(std::string_view text) {
    auto p = lit_split(text);
    // An empty result stands for both a literal without suffix and text that is no literal.
    return p ? p->suffix : std::string_view{};
}

std::optional<StringLiteralValue> string_literal_value_with_suffix(std::string_view text) {
    auto p = lit_split(text);
    // Raw strings have the kind Str too and are accepted; byte and C strings are not.
    if (!p || p->kind != LitKind::Str) return std::nullopt;
    StringLiteralValue v;
    std::string err;
    if (!lit_unescape(*p, v.value, err)) return std::nullopt;
    v.suffix = p->suffix;
    return v;
}

std::optional<std::string> string_literal_value(std::string_view text) {
    auto v = string_literal_value_with_suffix(text);
    // Text such as `"a"x` is refused here even though its body decodes.
    if (!v || !v->suffix.empty()) return std::nullopt;
    return std::move(v->value);
}

std::optional<std::string> byte_string_literal_value(std::string_view text) {
    auto p = lit_split(text);
    // The decoded result may hold bytes above 0x7f from hex escapes, so callers cannot take it for
    // UTF-8.
    if (!p || p->kind != LitKind::ByteStr || !p->suffix.empty()) return std::nullopt;
    std::string out, err;
    if (!lit_unescape(*p, out, err)) return std::nullopt;
    return out;
}

std::optional<char32_t> char_literal_value(std::string_view text) {
    auto p = lit_split(text);
    if (!p || p->kind != LitKind::Char || !p->suffix.empty()) return std::nullopt;
    std::string out, err;
    if (!lit_unescape(*p, out, err)) return std::nullopt;
    std::size_t len = 0;
    // lit_unescape has refused empty and longer bodies, so decoding at 0 covers the whole of
    // `out`.
    char32_t c = decode_utf8(out, 0, len);
    if (c == invalid_code_point) return std::nullopt;
    return c;
}

std::optional<std::uint64_t> int_literal_value(std::string_view text) {
    auto p = lit_split(text);
    // A number with a bad digit must stop here, because the loop below does not compare digits
    // with the base. The suffix is not consulted: `1_000u8` gives 1000.
    if (!p || p->kind != LitKind::Int || p->number_error) return std::nullopt;
    std::string_view d = p->body;
    std::uint64_t base = 10;
    if (d.size() >= 2 && d[0] == '0' && (d[1] == 'x' || d[1] == 'o' || d[1] == 'b')) {
        base = d[1] == 'x' ? 16 : d[1] == 'o' ? 8 : 2;
        d.remove_prefix(2);
    }
    std::uint64_t v = 0;
    for (char c : d) {
        if (c == '_') continue;
        std::uint64_t digit = static_cast<std::uint64_t>(literal_detail::lit_hex_value(c));
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With v at
        // 1844674407370955161 in base 10, a digit 5 still fits and gives the 64-bit maximum, while
        // a 6 is refused.
        if (v > (UINT64_MAX - digit) / base) return std::nullopt;
        v = v * base + digit;
    }
    return v;
}

std::optional<std::string> literal_error(std::string_view text) {
    auto p = lit_split(text);
    if (!p) return std::string("invalid literal `") + std::string(text) + "`";
    if (p->kind == LitKind::Int || p->kind == LitKind::Float) {
        // Numbers have no escapes to decode, so the verdict of the scan is final. For quoted kinds
        // the decoded text is thrown away and only the message matters.
        if (p->number_error) return std::string(p->number_error);
        return std::nullopt;
    }
    std::string out, err;
    if (!lit_unescape(*p, out, err)) return err;
    return std::nullopt;
}

namespace {

// Characters Rust's debug formatting shows as \u{..}: controls and the
// invisible format characters (an approximation of its printable table).
bool lit_debug_escapes(char32_t c) {
    // The ASCII controls, then DEL together with the C1 controls.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return true;
    if (c == 0xad || c == 0x61c || c == 0x180e || c == 0xfeff) return true;
    if (c >= 0x200b && c <= 0x200f) return true;
    if (c >= 0x2028 && c <= 0x202e) return true;
    if (c >= 0x2060 && c <= 0x206f) return true;
    if (c >= 0xfff0 && c <= 0xfffb) return true;
    if (c >= 0xe000 && c <= 0xf8ff) return true;    // private use
    if (c >= 0xf0000) return true;                  // supplementary private use
    if (c >= 0xe0000 && c <= 0xe0fff) return true;  // tags, variation selectors supplement
    return false;
}

}  // namespace

std::string debug_string(std::string_view value) {
    std::string out;
    // Room for the text and its two quotes; escapes can make the string grow further.
    out.reserve(value.size() + 2);
    out += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        std::size_t len = 1;
        char32_t c = decode_utf8(value, i, len);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c == invalid_code_point) {
                    // Undecodable input appears as the escape of the replacement character, which
                    // keeps raw invalid bytes out of the result.
                    out += "\\u{fffd}";
                } else if (lit_debug_escapes(c)) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out.append(value.substr(i, len));
                }
        }
        i += len;
    }
    out += '"';
    return out;
}

}  // namespace mv
