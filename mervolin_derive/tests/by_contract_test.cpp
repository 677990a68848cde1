// The one body of two contracts: where two sides' expressions are merged
// with a choice inside, and where they must be chosen whole because a
// choice there would not compile (a type, a macro's input, a declaration).
#include <gtest/gtest.h>

#include <string>

#include "schema_exprs/schema_exprs.hpp"
#include "syntax/lexer.hpp"

namespace {

// A lex failure is recorded without stopping the test, and the empty stream returned in its place
// lets the remaining rows of a table still run.
mv::TokenStream lexed(std::string_view src) {
    auto r = mv::lex(mv::store_text(src));
    EXPECT_TRUE(r.ok()) << src;
    return r.ok() ? std::move(r.value()) : mv::TokenStream{};
}

// Returns printed source, so the tests compare token text and leave spans unchecked.
std::string either(std::string_view serialize, std::string_view deserialize) {
    return mv::to_source(mv::schema_exprs::either_side(lexed(serialize), lexed(deserialize)));
}

// Expected text goes through the same lexer and printer as the merged result, so the spacing
// written in a table row cannot decide whether it passes.
std::string canonical(std::string_view src) { return mv::to_source(lexed(src)); }

struct Case {
    const char* name;
    const char* serialize;
    const char* deserialize;
    // Left empty in the whole-choice table, where the expected text is built from the two sides
    // instead.
    const char* merged;
};

// Each row expects the choice around the smallest part that may hold one. Opposite booleans need
// no `if`: in the flags row the first argument is true only when serializing, giving
// `__serialize`, and the second is its negation.
TEST(EitherSide, ChoosesOnlyWhereTheSidesDiffer) {
    const Case cases[] = {
        {"alike", "f(a, \"x\")", "f(a, \"x\")", "f(a, \"x\")"},
        {"argument literal", "f(a, \"x\")", "f(a, \"y\")", "f(a, if __serialize { \"x\" } else { \"y\" })"},
        {"flags", "f(true, false)", "f(false, true)", "f(__serialize, !__serialize)"},
        {"argument of another length", "f(a, g::<T>(x))", "f(a, h(x, y))",
         "f(a, if __serialize { g::<T>(x) } else { h(x, y) })"},
        {"nested call", "f(g(1, 2), 3)", "f(g(1, 4), 3)", "f(g(1, if __serialize { 2 } else { 4 }), 3)"},
        {"vec element", "::std::vec![a, \"x\"]", "::std::vec![a, \"y\"]",
         "::std::vec![a, if __serialize { \"x\" } else { \"y\" }]"},
        {"array element", "f(&[\"a\", \"b\"])", "f(&[\"a\", \"c\"])", "f(&[\"a\", if __serialize { \"b\" } else { \"c\" }])"},
        {"generic arguments split by angles", "f(g::<A<B, C>>(), 1)", "f(g::<A<B, C>>(), 2)",
         "f(g::<A<B, C>>(), if __serialize { 1 } else { 2 })"},
        {"array repeat chosen whole", "f([0; 2])", "f([0; 3])", "f(if __serialize { [0; 2] } else { [0; 3] })"},
        {"statement", "{ let a = x; f(1); a }", "{ let a = x; f(2); a }", "{ let a = x; f(if __serialize { 1 } else { 2 }); a }"},
        {"statement of another shape", "{ f(a); b }", "{ g.h(a); b }", "{ if __serialize { f(a); } else { g.h(a); } b }"},
        {"attribute's input: the value chosen", "{ #[allow(a)] f(x) }", "{ #[allow(b)] f(x) }",
         "{ if __serialize { #[allow(a)] f(x) } else { #[allow(b)] f(x) } }"},
        {"block value", "{ let a = x; a.f(b) }", "{ let a = x; a.f(b).f(c) }",
         "{ let a = x; if __serialize { a.f(b) } else { a.f(b).f(c) } }"},
    };
    for (const Case& c : cases) EXPECT_EQ(either(c.serialize, c.deserialize), canonical(c.merged)) << c.name;
}

// In the comparison row the `<` is taken to open a generic list, so `a < b, 1` is not split at its
// comma. The result is a larger choice than needed, but each side stays intact.
TEST(EitherSide, ChoosesWholeWhereAChoiceInsideWouldNotCompile) {
    const Case cases[] = {
        {"array length in a type", "g::<[u8; 2]>()", "g::<[u8; 3]>()", ""},
        {"literal in a generic argument", "g::<A<1>>(x)", "g::<A<2>>(x)", ""},
        {"macro input", "::std::concat!(\"a\", \"b\")", "::std::concat!(\"a\", \"c\")", ""},
        {"declaration", "{ let a = f(1, 2); a }", "{ let a = g(1); a }", ""},
        {"item", "{ struct A(u8, u8); a }", "{ struct A(u8, u16); a }", ""},
        {"array type in a declaration", "{ let a: [u8; 2] = x; a }", "{ let a: [u8; 3] = x; a }", ""},
        {"bare leaf", "\"a\"", "\"b\"", ""},
        {"other number of arguments", "f(a, b)", "f(a)", ""},
        {"comparison taken for a generic list", "f(a < b, 1)", "f(a < b, 2)", ""},
    };
    for (const Case& c : cases) {
        // Both sides must appear unaltered in their branches, so the expectation is derived from
        // the inputs and `merged` is not read.
        const std::string whole = "if __serialize { " + std::string(c.serialize) + " } else { " + c.deserialize + " }";
        EXPECT_EQ(either(c.serialize, c.deserialize), canonical(whole)) << c.name;
    }
}

// Below a bounded depth the two sides are chosen whole, not compared further.
TEST(EitherSide, DeepNestingIsComparedToABoundedDepth) {
    std::string serialize = "1", deserialize = "2";
    // Wraps both literals in 60 identical calls, so the only difference, 1 against 2, lies at the
    // innermost level.
    for (int i = 0; i < 60; ++i) {
        serialize = "f(" + serialize + ")";
        deserialize = "f(" + deserialize + ")";
    }
    const std::string merged = either(serialize, deserialize);
    const std::size_t at = merged.find("if __serialize");
    // Stops here if there is no choice at all; otherwise the search below would start at npos and
    // fail with a misleading message.
    ASSERT_NE(at, std::string::npos);
    // A branch that opens with a call shows the choice was made above the literal. The exact depth
    // is not pinned, and the pattern relies on the printer's spacing, `{f (`.
    EXPECT_NE(merged.find("{f (", at), std::string::npos) << "the choice is not of the innermost literal";
}

}  // namespace
