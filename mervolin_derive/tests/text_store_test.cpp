// The text store every test of this binary makes tokens with, and the
// lifetime of the texts tokens view.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "derive.hpp"
#include "syntax/arena.hpp"
#include "syntax/lexer.hpp"
#include "syntax/quote.hpp"

namespace {

// Tests make literals and compile errors outside a derive call: their texts
// live as long as the test binary.
mv::Arena test_texts;
mv::TextScope test_text_scope(test_texts);

using namespace mv;

TEST(TextStore, ScopesNestAndTheInnermostStores) {
    Arena outer_store, inner_store;
    TextScope outer(outer_store);
    TokenTree a = make_string_literal("a");
    {
        TextScope inner(inner_store);
        TokenTree b = make_int_literal(7, "u8");
        EXPECT_EQ(b.text, "7u8");
    }
    TokenTree c = make_string_literal("c\"");
    EXPECT_EQ(a.text, "\"a\"");
    EXPECT_EQ(c.text, "\"c\\\"\"");
}

TEST(TextStore, WithoutAScopeMakingTextThrows) {
    // A thread of its own has no scope installed.
    bool threw = false;
    std::thread([&] {
        try {
            (void)make_string_literal("x");
        } catch (const std::logic_error&) {
            threw = true;
        }
    }).join();
    EXPECT_TRUE(threw);
}

// The texts of a derive's output are the expansion's: they outlive the call
// and every temporary the derive made them from.
TEST(TextStore, AnExpansionKeepsTheTextsItsTokensView) {
    const std::string source = "#[serde(rename = \"renamed\")] struct S { #[serde(rename = \"f\")] x: u8 }";
    Expansion e;
    {
        auto input = lex(source);
        ASSERT_TRUE(input);
        e = expand_derive(*input, false);
    }
    // Freed and overwritten memory would show here (and to ASan).
    Arena churn;
    for (int i = 0; i < 1000; ++i) churn.text(std::string(64, 'z'));
    std::string text = to_source(e.tokens);
    EXPECT_NE(text.find("\"renamed\""), std::string::npos) << text;
    EXPECT_FALSE(e.error);
}

// A one-off template's tokens go to the current store: they outlive the
// template, which is gone when `quote` returns.
TEST(TextStore, QuoteOutlivesItsTemplate) {
    auto r = [] {
        std::string source = "fn f() -> &'static str { \"one-off\" }\n/// d\nstruct A;";
        return quote(source, {});
    }();
    ASSERT_TRUE(r);
    std::string churn(4096, 'q');
    EXPECT_EQ(to_source(*r), "fn f () -> & 'static str {\"one-off\"} # [doc = r\" d\"] struct A ;");
}

// A doc comment becomes a literal the lexer writes: it lives in the store,
// the rest views the source.
TEST(TextStore, LexedTextsViewTheSourceOrTheStore) {
    const std::string source = "/// doc\nstruct S;";
    auto ts = lex(source);
    ASSERT_TRUE(ts);
    const TokenTree* t = ts->data();
    const TokenTree* end = t + ts->entries();
    bool doc = false;
    for (; t != end; ++t) {
        bool in_source = t->text.data() >= source.data() && t->text.data() < source.data() + source.size();
        if (t->is_literal()) {
            doc = true;
            EXPECT_EQ(t->text, "r\" doc\"");
            EXPECT_FALSE(in_source);
        } else if (t->is_ident() && !t->is_ident("doc")) {
            EXPECT_TRUE(in_source) << t->text;
        }
    }
    EXPECT_TRUE(doc);
}

}  // namespace
