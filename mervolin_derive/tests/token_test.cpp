// The plain-data tokens the syntax tree keeps for its puncts and keywords.
#include <gtest/gtest.h>

#include <stdexcept>

#include "syntax/token.hpp"

namespace {

using namespace mv;

TEST(Token, KeepsPunctsAndKeywordsAndGivesThemBack) {
    const TokenTree trees[] = {make_punct('=', Spacing::Joint, 7), make_ident("where", 3), make_ident("_", 1),
                               make_ident("abcdefghijkl", 2)};
    for (const TokenTree& tree : trees) {
        Token token = tree;
        EXPECT_EQ(token.text(), tree.text);
        TokenTree back = token.tree();
        EXPECT_TRUE(same_tokens(back, tree)) << tree.text;
        EXPECT_EQ(back.span, tree.span);
        EXPECT_EQ(back.spacing, tree.spacing);
    }
    EXPECT_TRUE(Token(make_punct(':')).is_punct(':'));
    EXPECT_FALSE(Token(make_ident("x")).is_punct('x'));
}

// Anything else is a fault of the parser, reported rather than cut short.
TEST(Token, RefusesTokensItCannotHold) {
    const TokenTree trees[] = {make_literal("\"text\""), make_group(Delimiter::Brace, TokenRun()).front(), make_ident("abcdefghijklm"),
                               TokenTree{}};
    for (const TokenTree& tree : trees) EXPECT_THROW(Token{tree}, std::logic_error) << tree.text;
}

}  // namespace
