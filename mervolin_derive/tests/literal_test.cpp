// Reading literal tokens: kinds, suffixes, unescaped values, debug rendering.
#include <gtest/gtest.h>

#include <string>

#include "syntax/literal.hpp"

namespace {

using mv::LitKind;

TEST(LiteralKind, FromTheShapeOfTheText) {
    struct Case { const char* text; LitKind kind; const char* suffix; };
    // In `0x1f32` the `f` is a hex digit, so the text has no suffix, while `0xffu8` stops being
    // digits at `u`. `1f64` has neither point nor exponent and is a float through its suffix
    // alone. A sign, a missing closing quote or text after the literal makes it invalid.
    const Case cases[] = {
        {"\"a\"", LitKind::Str, ""},
        {"\"a\"x", LitKind::Str, "x"},
        {"r#\"a\"#", LitKind::Str, ""},
        {"r\"a\"_raw", LitKind::Str, "_raw"},
        {"b\"a\"", LitKind::ByteStr, ""},
        {"br##\"a\"##", LitKind::ByteStr, ""},
        {"c\"a\"", LitKind::CStr, ""},
        {"cr\"a\"", LitKind::CStr, ""},
        {"'a'", LitKind::Char, ""},
        {"'\\''", LitKind::Char, ""},
        {"b'a'", LitKind::Byte, ""},
        {"1", LitKind::Int, ""},
        {"1u8", LitKind::Int, "u8"},
        {"0xffu8", LitKind::Int, "u8"},
        {"0x1f32", LitKind::Int, ""},
        {"1_000_usize", LitKind::Int, "usize"},
        {"1.0", LitKind::Float, ""},
        {"1.", LitKind::Float, ""},
        {"1e5", LitKind::Float, ""},
        {"2.5E-3f32", LitKind::Float, "f32"},
        {"1f64", LitKind::Float, "f64"},
        {"true", LitKind::Bool, ""},
        {"false", LitKind::Bool, ""},
        {"foo", LitKind::Invalid, ""},
        {"-1", LitKind::Invalid, ""},
        {"\"open", LitKind::Invalid, ""},
        {"r#\"a\"", LitKind::Invalid, ""},
        {"\"a\" b", LitKind::Invalid, ""},
        {"", LitKind::Invalid, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mv::literal_kind(c.text), c.kind) << c.text;
        // Invalid text is checked here too and must give an empty suffix.
        EXPECT_EQ(mv::literal_suffix(c.text), c.suffix) << c.text;
    }
}

TEST(LiteralStringValue, EscapesRawAndContinuations) {
    struct Case { const char* text; const char* value; };
    // A backslash before a line break removes the break and the indentation after it, but keeps
    // the space before it: "one two". Underscores in a unicode escape are ignored, so `1_0` is hex
    // 10. With two hashes around a raw string, a quote followed by one hash does not end it.
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("a\nb\rc\td\\e\'f\"g")", "a\nb\rc\td\\e'f\"g"},
        {R"("\x41\x7f")", "A\x7f"},
        {R"("\u{e9}\u{1F600}\u{1_0}")", "é😀\x10"},
        {"\"one \\\n      two\"", "one two"},
        {"\"keep\nnewline\"", "keep\nnewline"},
        {R"(r"no \n escapes")", "no \\n escapes"},
        {R"(r#"has "quotes""#)", "has \"quotes\""},
        {R"(r##"a "# b"##)", "a \"# b"},
        {R"("ünï ✓")", "ünï ✓"},
        {R"("")", ""},
    };
    for (const auto& c : cases) {
        auto v = mv::string_literal_value(c.text);
        // Stops the test at the first case without a value, since the next line dereferences the
        // optional.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // Kept out of the table because a plain C string would end at the embedded zero; the explicit
    // length of 3 keeps it in the comparison.
    EXPECT_EQ(mv::string_literal_value("\"a\\0b\"").value(), std::string("a\0b", 3));
}

TEST(LiteralStringValue, NotAPlainStringIsNullopt) {
    // A suffix is refused here, although the variant with a suffix accepts it. `\x80` fails
    // because a hex escape in a string may not go above 7f.
    const char* cases[] = {"b\"a\"", "c\"a\"", "'a'", "1", "\"a\"suffix", "\"\\q\"", "\"\\x80\"", "\"open",
                           "ident", "\"a\" \"b\""};
    for (const char* c : cases) EXPECT_FALSE(mv::string_literal_value(c).has_value()) << c;
}

TEST(LiteralStringValue, SuffixVariantReportsTheSuffix) {
    auto v = mv::string_literal_value_with_suffix("\"a\\n\"_sfx");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value, "a\n");
    EXPECT_EQ(v->suffix, "_sfx");
    auto plain = mv::string_literal_value_with_suffix("r#\"x\"#");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->suffix, "");
    // Accepting a suffix does not widen the accepted kinds: a byte string is still refused.
    EXPECT_FALSE(mv::string_literal_value_with_suffix("b\"x\"s"));
}

TEST(LiteralOtherValues, BytesCharsIntegers) {
    // Unlike in a string, `\xff` is valid here and yields the single byte 255. The length of 3
    // keeps the final zero byte.
    EXPECT_EQ(mv::byte_string_literal_value("b\"a\\xff\\0\"").value(), std::string("a\xff\0", 3));
    // In a raw literal the backslash is ordinary text, so what would be an unfinished escape gives
    // two characters.
    EXPECT_EQ(mv::byte_string_literal_value("br\"\\x\"").value(), "\\x");
    EXPECT_FALSE(mv::byte_string_literal_value("\"a\""));

    EXPECT_EQ(mv::char_literal_value("'a'").value(), U'a');
    EXPECT_EQ(mv::char_literal_value("'\\''").value(), U'\'');
    EXPECT_EQ(mv::char_literal_value("'\\u{1F600}'").value(), U'\U0001F600');
    EXPECT_EQ(mv::char_literal_value("'字'").value(), U'字');
    EXPECT_FALSE(mv::char_literal_value("'ab'"));
    EXPECT_FALSE(mv::char_literal_value("b'a'"));

    struct IntCase { const char* text; std::uint64_t value; };
    // Underscores and the suffix do not count towards the value: `0x_FFu16` is 255, and
    // `0b1010_0101` is 128 + 32 + 4 + 1 = 165. The last case is the largest value 64 bits can
    // hold.
    const IntCase ints[] = {
        {"0", 0}, {"42u8", 42}, {"1_000", 1000}, {"0x_FFu16", 255}, {"0o777", 511},
        {"0b1010_0101", 165}, {"18446744073709551615", 18446744073709551615ull},
    };
    for (const auto& c : ints) EXPECT_EQ(mv::int_literal_value(c.text).value(), c.value) << c.text;
    // The first text is one above the 64-bit maximum and must be refused instead of wrapping to 0.
    // `1f32` is refused because its suffix makes it a float.
    for (const char* bad : {"18446744073709551616", "1.0", "0b12", "x", "\"1\"", "1f32"})
        EXPECT_FALSE(mv::int_literal_value(bad)) << bad;
}

TEST(LiteralError, NamesWhatIsWrong) {
    // An empty `error` stands for a valid literal, matching the `value_or("")` in the loop.
    struct Case { const char* text; const char* error; };
    // 110000 is one past the last code point and DFFF is a surrogate, so both are refused although
    // their digits are well formed. An underscore may separate digits in a unicode escape but not
    // come first. The line break inside quotes is reported in its escaped form, which keeps the
    // message on one line.
    const Case cases[] = {
        {"\"ok\"", ""},
        {"1.5e3f64", ""},
        {"\"\\q\"", "unknown character escape: `q`"},
        {"\"\\x4\"", "numeric character escape is too short"},
        {"\"\\u{}\"", "empty unicode escape"},
        {"\"\\u{110000}\"", "invalid unicode character escape"},
        {"\"\\u{_1}\"", "invalid start of unicode escape: `_`"},
        {"\"\\u41\"", "incorrect unicode escape sequence"},
        {"r\"a\rb\"", "bare CR not allowed in raw string"},
        {"br\"é\"", "non-ASCII character in byte string literal"},
        {"b'é'", "non-ASCII character in byte literal"},
        {"'\n'", "character constant must be escaped: `\\n`"},
        {"'\\u{DFFF}'", "invalid unicode character escape"},
        {"c\"\\x00\"", "null characters in C string literals are not supported"},
        {"0b2", "invalid digit for a base 2 literal"},
        {"1e_", "expected at least one digit in exponent"},
        {"x", "invalid literal `x`"},
    };
    for (const auto& c : cases) EXPECT_EQ(mv::literal_error(c.text).value_or(""), c.error) << c.text;
}

TEST(LiteralDebugString, LikeRustDebugOfStr) {
    struct Case { const char* value; const char* debug; };
    const Case cases[] = {
        {"Vec<", R"("Vec<")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {"it's", R"("it's")"},
        {"\x01\x1f\x7f", R"("\u{1}\u{1f}\u{7f}")"},
        {"ünï ✓ 😀", R"("ünï ✓ 😀")"},
        {"zero\u200Bwidth", R"("zero\u{200b}width")"},
        {"", R"("")"},
    };
    for (const auto& c : cases) EXPECT_EQ(mv::debug_string(c.value), c.debug) << c.value;
    EXPECT_EQ(mv::debug_string(std::string("a\0b", 3)), R"("a\0b")");
}

}  // namespace
