/*
 * Checks that syntax nodes parsed from Rust source print back as the right tokens, and that the
 * helpers which edit or query generics, paths and types give the expected answers. Most tests
 * follow one path: source text is lexed, parsed into a node, passed to the function under test,
 * and the printed result is compared with expected source that has been lexed as well. Comparing
 * tokens keeps the layout of the expected strings from mattering. Edits take an arena and return
 * new nodes, so several tests print the old node again to see that it did not change.
 */
#include <gtest/gtest.h>

#include <string>

#include "syntax/lexer.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "parse_support.hpp"
#include "token_at.hpp"

namespace {

using namespace mv;
using namespace mv::syn;
using namespace mv::test;

// A lexing failure is recorded and an empty stream returned, so the calling test carries on and
// reports its own mismatch too.
TokenStream lex_ok(const std::string& src) {
    auto r = lex(store_text(src));
    EXPECT_TRUE(r.ok()) << src;
    return r ? std::move(r).value() : TokenStream{};
}

// Parses a whole item but keeps only its generics, which lets the tables write parameters and
// where clauses in their natural setting. A parse failure is recorded and gives empty generics.
Generics generics_of(const std::string& item) {
    auto r = parse_derive_input(lex_ok(item));
    EXPECT_TRUE(r.ok()) << item << ": " << (r.ok() ? "" : r.error().first_message());
    return r ? r->generics : Generics{};
}

// Compares printed tokens with the expected source, as tokens.
void expect_tokens(const TokenStream& got, const std::string& want) {
    EXPECT_TRUE(same_tokens(got, lex_ok(want))) << "got:  " << to_source(got) << "\nwant: " << want;
}

// One parameter list is printed in three forms. The impl form keeps attributes, bounds and const
// types but drops defaults; the type form keeps bare names only; the where form keeps the
// predicates. Both parameter lists put lifetimes first, so `<T, 'a: 'b + 'c, 'b,>` prints as `<'a:
// 'b + 'c, 'b, T>` and `<'a, 'b, T>`. A trailing `+`, a bare `:`, an empty `<>` and an empty
// `where` leave nothing behind.
TEST(PrintSplitForImpl, Table) {
    struct Case {
        const char* item;
        const char* impl;
        const char* ty;
        const char* where;
    } cases[] = {
        {"struct S;", "", "", ""},
        {"struct S<>;", "", "", ""},
        {"struct S<'a, T: Clone = u8, const N: usize = 3> { x: &'a [T; N] }", "<'a, T: Clone, const N: usize>",
         "<'a, T, N>", ""},
        {"struct S<T, 'a: 'b + 'c, 'b,>(T);", "<'a: 'b + 'c, 'b, T>", "<'a, 'b, T>", ""},
        {"struct S<#[cfg(x)] T: ?Sized + Send +, U:, const M: u8>;", "<#[cfg(x)] T: ?Sized + Send, U, const M: u8>",
         "<T, U, M>", ""},
        {"struct S<T> where T: Copy, Vec<T>: Default, { x: T }", "<T>", "<T>", "where T: Copy, Vec<T>: Default"},
        {"struct S<T> where { x: T }", "<T>", "<T>", ""},
        {"enum E<'a, T: 'a + Fn(&'a u8) -> u8> where T: Clone { A(&'a T) }", "<'a, T: 'a + Fn(&'a u8) -> u8>",
         "<'a, T>", "where T: Clone"},
    };
    for (const auto& c : cases) {
        Generics g = generics_of(c.item);
        expect_tokens(impl_generics(g), c.impl);
        expect_tokens(ty_generics(g), c.ty);
        expect_tokens(where_clause_tokens(g), c.where);
    }
}

TEST(PrintSplitForImpl, KeepsSpansOfParams) {
    SourceMap map;
    TokenStream tokens = lex("struct S<'a, T>(&'a T);", &map).value();
    auto r = parse_derive_input(tokens);
    ASSERT_TRUE(r.ok());
    TokenStream ty = ty_generics(r->generics);
    // A lifetime counts as two tokens, the quote and the name, which is why `<'a, T>` has six.
    ASSERT_EQ(ty.level_size(), 6u);  // < ' a , T >
    // tokens: struct S < ' a , T > ...
    EXPECT_EQ(token_at(ty, 0).span, token_at(tokens, 2).span);
    // Index 2 is the `a` of the lifetime, which is index 4 in the source after `struct`, `S`, `<`
    // and the quote.
    EXPECT_EQ(token_at(ty, 2).span, token_at(tokens, 4).span);
    EXPECT_EQ(token_at(ty, 4).text, "T");
    EXPECT_EQ(token_at(ty, 4).span, token_at(tokens, 6).span);
}

// Adding a bound has to cope with three starting points: `T` has no colon yet, `U` has a bound and
// needs a `+`, and `V: Send +` already ends in a `+` that must not be doubled.
TEST(PrintMutation, AddBoundAndPredicates) {
    Generics g = generics_of("struct S<T, U: Clone, V: Send +>(T, U, V);");
    auto bound = parse_type_param_bound(lex_ok("::mervolin::JsonSchema"));
    ASSERT_TRUE(bound.ok());
    Arena& arena = test_arena();
    for (auto& p : g.params)
        if (auto* tp = mv::syn::get_if<TypeParam>(&p.v)) *tp = with_bound(arena, *tp, *bound);
    expect_tokens(impl_generics(g),
                  "<T: ::mervolin::JsonSchema, U: Clone + ::mervolin::JsonSchema, V: Send + ::mervolin::JsonSchema>");
    // The parameter list printed by itself has no angle brackets; those come from impl_generics.
    expect_tokens(tokens_of(g.params), "T: ::mervolin::JsonSchema, U: Clone + ::mervolin::JsonSchema, "
                                       "V: Send + ::mervolin::JsonSchema");
    const auto& t = mv::syn::get<TypeParam>(g.params[0].v);
    // `T` had no colon in the source, so the one that was added has no source position and carries
    // the call site.
    EXPECT_EQ(t.colon->span, call_site);

    EXPECT_TRUE(where_clause_tokens(g).empty());
    // The clause added here has no predicates yet, and a clause without predicates prints nothing,
    // not a lone `where`.
    g = with_where_clause(arena, g);
    EXPECT_TRUE(where_clause_tokens(g).empty());
    auto preds = parse_where_predicates(lex_ok("T: Default, Vec<U>: Clone"));
    ASSERT_TRUE(preds.ok());
    Generics with_preds = with_where_predicates(arena, g, {preds->items.begin(), preds->size()});
    expect_tokens(where_clause_tokens(with_preds), "where T: Default, Vec<U>: Clone");
    // New generics, the old ones unchanged.
    EXPECT_TRUE(where_clause_tokens(g).empty());

    Generics h = generics_of("struct S<T> where T: Copy, { x: T }");
    // The count of 1 passes only the first predicate, `T: Default`. The source clause ends in a
    // comma, which must serve as the separator and not appear twice.
    Generics h2 = with_where_predicates(arena, h, {preds->items.begin(), 1});
    expect_tokens(where_clause_tokens(h2), "where T: Copy, T: Default");
    expect_tokens(where_clause_tokens(h), "where T: Copy");
}

TEST(PrintQueries, ParamsAndPaths) {
    Generics g = generics_of("struct S<'a, T, const N: usize, U>(T, U);");
    auto types = type_param_idents(g);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].text, "T");
    EXPECT_EQ(types[1].text, "U");
    auto consts = const_param_idents(g);
    ASSERT_EQ(consts.size(), 1u);
    EXPECT_EQ(consts[0].text, "N");

    // Only the last segment of a plain path is matched. A leading `::core::marker` does not
    // matter, but a reference is not looked through, a path with a qualified self such as `<T as
    // Tr>::Option` never matches, and `Option::Foo` ends in `Foo`.
    struct Case {
        const char* type;
        const char* name;
        bool want;
    } cases[] = {
        {"PhantomData<T>", "PhantomData", true}, {"::core::marker::PhantomData<T>", "PhantomData", true},
        {"Option<u8>", "Option", true},          {"Option<u8>", "PhantomData", false},
        {"&PhantomData<T>", "PhantomData", false}, {"<T as Tr>::Option", "Option", false},
        {"Option::Foo", "Option", false},
    };
    for (const auto& c : cases) {
        auto ty = parse_type(lex_ok(c.type));
        ASSERT_TRUE(ty.ok()) << c.type;
        EXPECT_EQ(type_is_path_ending_with(*ty, c.name), c.want) << c.type << " / " << c.name;
    }

    auto p = parse_path(lex_ok("a::b::Vec<T, 'a>"));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(path_to_string(*p), "a::b::Vec<T,'a>");
    EXPECT_EQ(last_segment_ident(*p)->text, "Vec");
    // A single identifier means exactly one segment, no leading `::` and no generic arguments; the
    // checks below break one of these conditions at a time.
    EXPECT_FALSE(path_single_ident(*p).has_value());
    EXPECT_EQ(path_single_ident(parse_mod_style_path(lex_ok("rename")).value()), "rename");
    EXPECT_FALSE(path_single_ident(parse_mod_style_path(lex_ok("::rename")).value()).has_value());
    EXPECT_FALSE(path_single_ident(parse_path(lex_ok("rename<T>")).value()).has_value());
    auto raw = parse_mod_style_path(lex_ok("r#type"));
    // The raw prefix stays in the returned name, so code that compares names with keywords must
    // call unraw() first.
    EXPECT_EQ(path_single_ident(*raw), "r#type");
    EXPECT_EQ(raw->segments[0].ident.unraw(), "type");
}

TEST(PrintTokens, ReparsesPrintedOutput) {
    // Printing then lexing the source text again gives a node that prints the same.
    const char* src =
        "#[doc = \" x\"] pub enum E<'a, T: Iterator<Item = &'a u8> + ?Sized> where for<'b> &'b T: Send "
        "{ A { x: <T as Iterator>::Item }, B(fn(&'a u8) -> &'a u8, Box<dyn Fn() + 'a>,) = 1 + 2 }";
    auto r = parse_derive_input(lex_ok(src));
    ASSERT_TRUE(r.ok()) << r.error().first_message();
    std::string printed = to_source(tokens_of(*r));
    auto again = parse_derive_input(lex_ok(printed));
    ASSERT_TRUE(again.ok()) << printed;
    // The comparison is between two printed nodes, not with the original text, because printing
    // may normalise what the source wrote.
    EXPECT_TRUE(same_tokens(tokens_of(*again), tokens_of(*r)));
}

}  // namespace
