// JsonSchema_repr: the integer repr found among the items of every repr
// attribute, the messages when there is none, and the values for 128-bit reprs.
#include <gtest/gtest.h>

#include <string>

#include "derive.hpp"
#include "syntax/lexer.hpp"

namespace {

// What one expansion produced, flattened to strings so that the tests can compare and search it.
struct Outcome {
    std::string message;  // the first error, empty on success
    std::string source;   // the expansion
};

// Runs the derive on one item. The second argument of expand_derive is always true here, so all
// the tests below go through the same mode.
Outcome expand_repr(const std::string& code) {
    auto tokens = mv::lex(mv::store_text(code));
    EXPECT_TRUE(tokens.ok()) << code;
    mv::Expansion e = mv::expand_derive(tokens.value(), true);
    return {e.error ? e.error->first_message() : "", mv::to_source(e.tokens)};
}

TEST(Repr, TheIntegerIsFoundAmongEveryReprItem) {
    // The integer may stand alone, before or after other items, or in a later repr attribute with
    // an unrelated attribute in between.
    const std::pair<const char*, const char*> cases[] = {
        {"#[repr(u8)]", "as u8"},
        {"#[repr(u8,)]", "as u8"},
        {"#[repr(u8, align(8))]", "as u8"},
        {"#[repr(C, i32)]", "as i32"},
        {"#[repr(align(8))] #[repr(u16)]", "as u16"},
        {"#[repr(C)] #[derive(Clone)] #[repr(usize)]", "as usize"},
    };
    for (const auto& [attrs, cast] : cases) {
        Outcome o = expand_repr(std::string(attrs) + " enum E { A, B = 4 }");
        EXPECT_EQ(o.message, "") << attrs;
        // The needle follows the way to_source spaces tokens. For `#[repr(u8)]` it is `[E :: A as
        // u8 , E :: B as u8]`, so the variants must be in order, cast to the type found, with
        // nothing else in the list.
        EXPECT_NE(o.source.find(std::string("[E :: A ") + cast + " , E :: B " + cast + "]"), std::string::npos)
            << attrs << "\n" << o.source;
    }
}

TEST(Repr, NoIntegerReprIsAClearError) {
    // The same message for all reprs that are present but name no integer type, `u8::x` among
    // them: it is a longer path, not the type `u8`.
    const std::string no_integer =
        "JsonSchema_repr: the enum's #[repr] names no integer type; add one of u8, u16, u32, u64, u128, usize, "
        "i8, i16, i32, i64, i128, isize, as in #[repr(u8)]";
    const std::pair<const char*, std::string> cases[] = {
        {"#[repr(C)] enum E { A }", no_integer},
        {"#[repr(Rust)] enum E { A }", no_integer},
        {"#[repr(transparent)] enum E { A }", no_integer},
        {"#[repr(packed)] #[repr(align(2))] enum E { A }", no_integer},
        {"#[repr(u8::x)] enum E { A }", no_integer},
        {"enum E { A }", "JsonSchema_repr: missing #[repr(...)] attribute; add the integer type the enum is written as, "
                        "as in #[repr(u8)] (one of u8, u16, u32, u64, u128, usize, i8, i16, i32, i64, i128, isize)"},
        {"#[repr(u8)] struct S;",
         "JsonSchema_repr is for field-less enums with an integer #[repr]; derive JsonSchema for a struct"},
        {"struct S;", "JsonSchema_repr is for field-less enums with an integer #[repr]; derive JsonSchema for a struct"},
    };
    // Both structs give the same message, with and without a repr, so the kind of item is settled
    // before the attribute is looked for.
    for (const auto& [code, message] : cases) EXPECT_EQ(expand_repr(code).message, message) << code;
}

// The discriminant is first bound to a constant at its full 128-bit width and then cast to the
// 64-bit type of the same signedness, so -1 under `i128` goes out through `i64`.
TEST(Repr, WideReprsGoOutAs64BitValuesBehindAConstantCheck) {
    Outcome o = expand_repr("#[repr(i128)] enum E { A = -1 }");
    ASSERT_EQ(o.message, "");
    EXPECT_NE(o.source.find("const DISCRIMINANT : i128 = E :: A as i128 ;"), std::string::npos) << o.source;
    EXPECT_NE(o.source.find("(DISCRIMINANT as :: std :: primitive :: i64) . into ()"), std::string::npos);
    o = expand_repr("#[repr(u128)] enum E { A }");
    ASSERT_EQ(o.message, "");
    EXPECT_NE(o.source.find("(DISCRIMINANT as :: std :: primitive :: u64) . into ()"), std::string::npos);
    // An unsigned repr must not pass through the signed type anywhere, so the whole expansion is
    // searched for `i64`.
    EXPECT_EQ(o.source.find("i64"), std::string::npos);
}

}  // namespace
