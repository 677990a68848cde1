// The plain-data tokens the syntax tree keeps for its puncts and keywords,
// and the flat token arrays streams and runs are.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include "syntax/arena.hpp"
#include "syntax/cursor.hpp"
#include "syntax/lexer.hpp"
#include "syntax/quote.hpp"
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

static_assert(std::is_trivially_copyable_v<TokenTree> && std::is_trivially_destructible_v<TokenTree>);

// The texts of a stream's top level, a group as its delimiter.
std::string level_texts(TokenRun run) {
    std::string out;
    for (const TokenTree& t : run) {
        if (!out.empty()) out += ' ';
        if (t.is_group()) out += t.delimiter == Delimiter::Brace ? "{}" : t.delimiter == Delimiter::Bracket ? "[]" : "()";
        else out += t.text;
    }
    return out;
}

// A step at a level skips a group's contents, however deep; runs of a
// group's contents walk that group's level.
TEST(FlatStream, LevelsSkipGroupContents) {
    auto ts = lex("a (b [c d] e) { f } g");
    ASSERT_TRUE(ts);
    EXPECT_EQ(ts->entries(), 10u);
    EXPECT_EQ(ts->level_size(), 4u);
    EXPECT_EQ(level_texts(*ts), "a () {} g");
    EXPECT_TRUE(ts->back().is_ident("g"));
    const TokenTree& paren = *++ts->begin();
    ASSERT_TRUE(paren.is_group(Delimiter::Parenthesis));
    EXPECT_EQ(paren.count, 5u);
    EXPECT_EQ(level_texts(paren.contents()), "b [] e");
    EXPECT_TRUE(paren.next_sibling()->is_group(Delimiter::Brace));
    // A stream whose last token is a group ends with its contents.
    auto tail = lex("x [y [z]]");
    ASSERT_TRUE(tail);
    EXPECT_TRUE(tail->back().is_group(Delimiter::Bracket));
    EXPECT_EQ(tail->back().count, 3u);
}

// Groups written in place, nested: each close counts what was appended since
// its open, so the outer count covers the inner group and its contents.
TEST(FlatStream, NestedGroupsAreClosedInPlace) {
    TokenStream ts;
    ts.push_back(make_ident("f"));
    std::size_t outer = ts.open_group(Delimiter::Parenthesis, 3);
    ts.push_back(make_ident("a"));
    std::size_t inner = ts.open_group(Delimiter::Bracket, 4);
    extend(ts, make_group(Delimiter::Brace, {make_ident("b")}));
    ts.close_group(inner);
    ts.push_back(make_punct(','));
    ts.close_group(outer);
    ts.push_back(make_punct(';'));
    EXPECT_EQ(to_source(ts), "f (a [{b}] ,) ;");
    EXPECT_EQ(ts.data()[outer].count, 5u);
    EXPECT_EQ(ts.data()[inner].count, 2u);
    auto lexed = lex("f(a[{b}],);");
    ASSERT_TRUE(lexed);
    EXPECT_TRUE(same_tokens(ts, *lexed));
    // The same tokens with another nesting are other tokens.
    auto flat = lex("f(a[{b}]),;");
    ASSERT_TRUE(flat);
    EXPECT_FALSE(same_tokens(ts, *flat));
}

// Appending a run of the stream itself: growing must not read freed storage.
TEST(FlatStream, AppendingItsOwnTokensWhileGrowing) {
    auto lexed = lex("a (b c) d");
    ASSERT_TRUE(lexed);
    TokenStream ts = *lexed;
    for (int i = 0; i < 6; ++i) ts.append(TokenRun(ts));
    EXPECT_EQ(ts.level_size(), 3u * 64);
    EXPECT_EQ(ts.entries(), 5u * 64);
    EXPECT_EQ(to_source(TokenRun(ts.data() + 5, 5)), "a (b c) d");
    // A group of the stream pushed again comes with its contents.
    const TokenTree& group = *++ts.begin();
    ts.push_back(group);
    EXPECT_TRUE(ts.back().is_group(Delimiter::Parenthesis));
    EXPECT_EQ(to_source(TokenRun::of(ts.back())), "(b c)");
}

// A group copied out of its array has no contents beside it: a list of
// tokens refuses one that had some, rather than reading past it.
TEST(FlatStream, AListOfTokensRefusesAGroupWithContents) {
    TokenStream group = make_group(Delimiter::Parenthesis, {make_ident("x")});
    TokenTree copied = group.front();
    EXPECT_THROW((TokenStream{make_ident("a"), copied}), std::logic_error);
    TokenStream empty = make_group(Delimiter::Parenthesis, TokenRun());
    EXPECT_EQ((TokenStream{make_ident("a"), empty.front()}).entries(), 2u);
}

// The cursor steps over a group in one token, slices keep the entries it
// stepped over, and entering a group walks its contents.
TEST(FlatStream, CursorStepsOverGroups) {
    auto lexed = lex("a [b (c)] d e");
    ASSERT_TRUE(lexed);
    Arena arena;
    syn::Cursor c(arena, *lexed);
    EXPECT_TRUE(c.peek(2)->is_ident("d"));
    EXPECT_TRUE(c.is_group(Delimiter::Bracket, 1));
    c.skip();
    std::size_t from = c.pos();
    const TokenTree& g = c.next();
    EXPECT_EQ(to_source(c.slice(from)), "[b (c)]");
    EXPECT_TRUE(c.is_ident("d"));
    syn::Cursor in = c.enter(g);
    EXPECT_TRUE(in.is_ident("b"));
    EXPECT_TRUE(in.peek(1)->is_group(Delimiter::Parenthesis));
    EXPECT_EQ(in.peek(2), nullptr);
    EXPECT_EQ(to_source(c.next_n(2)), "d e");
    EXPECT_TRUE(c.eof());
}

// Interpolations inside nested template groups: every group's count covers
// what the bindings put in it.
TEST(FlatStream, TemplateGroupsCountTheirInterpolatedContents) {
    static const Template t("f(#x, [#x; { #(#xs)* }]) #x");
    auto x = lex("a::<(b)>");
    auto xs = lex("(c) d");
    ASSERT_TRUE(x && xs);
    auto r = t.expand({{"x", *x}, Binding::each("xs", *xs)});
    ASSERT_TRUE(r);
    auto want = lex("f(a::<(b)>, [a::<(b)>; { (c) d }]) a::<(b)>");
    ASSERT_TRUE(want);
    // Entry by entry the same texts and counts (the lexed `>` before a
    // punct is joint, the interpolated one alone).
    ASSERT_EQ(r->entries(), want->entries()) << to_source(*r);
    for (std::size_t i = 0; i < r->entries(); ++i) {
        EXPECT_EQ(r->data()[i].text, want->data()[i].text) << i;
        EXPECT_EQ(r->data()[i].count, want->data()[i].count) << i;
    }
    EXPECT_EQ(r->level_size(), 2u + 6u);
}

}  // namespace
