// Token templates: interpolation, repetition, literal pounds, spans, errors.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "syntax/lexer.hpp"
#include "syntax/quote.hpp"
#include "token_at.hpp"

namespace {

using mv::Binding;
using mv::Span;
using mv::Template;
using mv::TokenStream;
using mv::TokenTree;
using mv::test::token_at;

// Lexes a source fragment for use as a binding or as expected output. With the default span the
// tokens keep the spans the lexer gave them; with another one all of them are moved to it, so that
// a test can tell later where a token came from.
TokenStream quote_lex(std::string_view src, Span span = mv::call_site) {
    auto r = mv::lex(mv::store_text(src));
    EXPECT_TRUE(r) << src;
    if (!r) return {};
    if (span != mv::call_site) mv::respan(*r, span);
    return std::move(*r);
}

// Expansion equals the tokens of `expected` (spans ignored, spacing counted).
void expect_tokens(const mv::Result<TokenStream>& got, std::string_view expected) {
    // ASSERT leaves only this helper, not the test that called it, so later checks in the test
    // still run. It also guards the dereferences below, since a failed result has no tokens.
    ASSERT_TRUE(got) << got.error().first_message();
    TokenStream want = quote_lex(expected);
    EXPECT_TRUE(mv::same_tokens(*got, want)) << "got:  " << mv::to_source(*got) << "\nwant: " << expected;
}

// Each string becomes one list element, however many tokens it has: `"a + b"` is a single element
// of three tokens.
std::vector<TokenStream> quote_list(std::initializer_list<const char*> items) {
    std::vector<TokenStream> out;
    for (const char* s : items) out.push_back(quote_lex(s));
    return out;
}

// A name ends where the identifier does, so `#name_str.to_owned()` reads the binding `name_str`
// and leaves `.to_owned()` as template text. The binding for the where clause is an empty stream
// and must vanish without a trace.
TEST(QuoteTemplate, ImplHeaderLikeTheGeneratedCode) {
    static const Template t(R"(
        #[automatically_derived]
        #[allow(unused_braces)]
        impl #impl_generics ::mervolin::JsonSchema for #name #ty_generics #where_clause {
            fn schema_name() -> ::std::string::String {
                #name_str.to_owned()
            }
        }
    )");
    ASSERT_FALSE(t.error());
    auto r = t.expand({
        {"impl_generics", quote_lex("<'a, T: ::mervolin::JsonSchema>")},
        {"name", mv::make_ident("Wrapper")},
        {"ty_generics", quote_lex("<'a, T>")},
        {"where_clause", TokenStream{}},
        {"name_str", mv::make_string_literal("Wrapper")},
    });
    expect_tokens(r, R"(
        #[automatically_derived]
        #[allow(unused_braces)]
        impl<'a, T: ::mervolin::JsonSchema> ::mervolin::JsonSchema for Wrapper<'a, T> {
            fn schema_name() -> ::std::string::String {
                "Wrapper".to_owned()
            }
        }
    )");
}

TEST(QuoteTemplate, PoundBeforeAnythingButANameOrRepetitionIsLiteral) {
    // No bindings are given, so a `#` wrongly taken for a variable would surface as an error.
    // `#(b), c` looks like a repetition with a separator, but no `*` follows the comma, so it
    // stays as written.
    expect_tokens(mv::quote("#![inner] #[outer] #(a) #(b), c #! ##", {}), "#![inner] #[outer] #(a) #(b), c #! ##");
}

// The three templates place punctuation differently. A comma inside the body comes before every
// element, a comma between `)` and `*` comes only between elements, and a semicolon at the end of
// the body follows every element.
TEST(QuoteRepetition, WithAndWithoutSeparator) {
    static const Template name_parts(R"(format!("Wrapper<{}>" #( , #params::schema_name() )*))");
    static const Template items(R"(vec![#(#items),*])");
    static const Template pairs(R"({ #(#keys => #values;)* })");
    // The space in `Vec<u8> ::schema_name()` matters: spacing is compared, and the `>` that ends
    // the interpolated type must not be joined to the `::` after it.
    expect_tokens(name_parts.expand({{"params", quote_list({"T", "Vec<u8>"})}}),
                  R"(format!("Wrapper<{}>", T::schema_name(), Vec<u8> ::schema_name()))");
    // With an empty list the body is never emitted, and its leading comma goes with it, leaving a
    // valid call with one argument.
    expect_tokens(name_parts.expand({{"params", std::vector<TokenStream>{}}}), R"(format!("Wrapper<{}>"))");
    expect_tokens(items.expand({{"items", quote_list({"1", "a + b", "f(x)"})}}), "vec![1, a + b, f(x)]");
    expect_tokens(items.expand({{"items", quote_list({"only"})}}), "vec![only]");
    expect_tokens(items.expand({{"items", std::vector<TokenStream>{}}}), "vec![]");
    expect_tokens(pairs.expand({{"keys", quote_list({"a", "b"})}, {"values", quote_list({"1", "2"})}}),
                  "{ a => 1; b => 2; }");
}

// A scalar binding has no length and is repeated unchanged in each round, so the list alone sets
// the number of rounds. Binding::each turns one stream into a list with an element per token, so
// `A B` gives two rounds.
TEST(QuoteRepetition, ScalarsRepeatAsIsAndEachSplitsTokens) {
    static const Template t(R"(#( #gen.subschema_for::<#tys>(); )*)");
    auto r = t.expand({{"gen", mv::make_ident("g")}, Binding::each("tys", quote_lex("A B"))});
    expect_tokens(r, "g.subschema_for::<A>(); g.subschema_for::<B>();");
}

// The outer repetition advances `outer` only, and the inner one runs through its whole list each
// time. If both advanced together, the result would be `x: [1]; y: [2]`. The `;` stands outside
// the body, so none follows the last round.
TEST(QuoteRepetition, NestedRepetitionIteratesItsOwnLists) {
    static const Template t(R"(#( #outer: [#(#inner),*] );*)");
    auto r = t.expand({{"outer", quote_list({"x", "y"})}, {"inner", quote_list({"1", "2"})}});
    expect_tokens(r, "x: [1, 2]; y: [1, 2]");
}

// Appending in a loop must keep the vector's geometric growth: a stream that
// reallocated on every append made a long repetition quadratic.
TEST(QuoteRepetition, AppendingInALoopReallocatesLogarithmically) {
    // Counts how often the stream's storage moves by comparing the data pointer before and after
    // each append. The callable does the appending, so the same count serves both ways of passing
    // the piece.
    auto count_reallocations = [](auto append) {
        TokenStream out;
        out.push_back(mv::make_ident("x"));
        int reallocations = 0;
        for (int i = 0; i < 20000; ++i) {
            const TokenTree* before = out.data();
            append(out);
            if (out.data() != before) ++reallocations;
        }
        return reallocations;
    };
    const TokenStream piece = quote_lex("a ,");
    // The stream grows to 40001 entries. Doubling reaches that in about 16 steps and growth by
    // half in under 30, so 40 leaves room for either, while growing to the exact size would
    // reallocate on nearly all of the 20000 appends.
    EXPECT_LT(count_reallocations([&](TokenStream& out) { mv::extend(out, TokenStream(piece)); }), 40);
    // The same limit for a piece passed as a const lvalue, which has to be copied and not moved
    // from.
    EXPECT_LT(count_reallocations([&](TokenStream& out) { mv::extend(out, piece); }), 40);
    std::vector<TokenStream> fields(20000, piece);
    static const Template t("#(#f)*");
    auto got = t.expand({{"f", std::move(fields)}});
    ASSERT_TRUE(got);
    // 20000 elements of two tokens each, with no separator.
    EXPECT_EQ(got->entries(), 40000u);
}

TEST(QuoteSpacing, PunctBeforeAnInterpolationIsAlone) {
    // `<#ty>` must not glue `<` to a leading `::` of the interpolated path.
    static const Template t("<#ty>::f(&#x, =#y)");
    // Each binding starts with punctuation that could merge with the mark before it: a joined `=`
    // followed by an interpolated `=` would read as `==`.
    auto r = t.expand({{"ty", quote_lex("::a::B")}, {"x", quote_lex("'a")}, {"y", quote_lex("=")}});
    ASSERT_TRUE(r);
    EXPECT_EQ(token_at(*r, 0).spacing, mv::Spacing::Alone);
    const std::string source = mv::to_source(*r);
    // Lexing the printed source again shows whether the spacing survives as text; a wrongly joined
    // mark would come back as different tokens.
    auto relexed = mv::lex(source);
    ASSERT_TRUE(relexed);
    EXPECT_TRUE(mv::same_tokens(*r, *relexed)) << mv::to_source(*r);
    // The separator is a lone punct even though the template wrote `,*`.
    auto list = mv::quote("#(#a),*", {{"a", quote_list({"x", "y"})}});
    ASSERT_TRUE(list);
    // Index 1 is the comma between `x` and `y`.
    EXPECT_EQ(token_at(*list, 1).spacing, mv::Spacing::Alone);
}

TEST(QuoteSpans, TemplateTokensGetTheSpanInterpolatedKeepTheirs) {
    static const Template t("fn f() -> #ty { #(#vals)+* }");
    // Two distinct values that also differ from the template's own span, so each token in the
    // result reveals its origin.
    const Span ty_span = 11, val_span = 12;
    // Template tokens are placed at the span given, but stay generated code.
    const Span template_span = mv::located_at(7);
    ASSERT_EQ(mv::location_of(template_span), 7u);
    // The caller passes the plain location 7, and expand marks it as generated code; that is why
    // the checks compare with template_span and not with 7.
    auto r = t.expand({{"ty", quote_lex("Vec<u8>", ty_span)}, {"vals", std::vector<TokenStream>{quote_lex("1", val_span), quote_lex("2", val_span)}}},
                      7);
    ASSERT_TRUE(r);
    const TokenStream& ts = *r;
    // fn f () -> Vec < u8 > { 1 + 2 }
    ASSERT_EQ(ts.level_size(), 10u);
    EXPECT_EQ(token_at(ts, 0).span, template_span);
    EXPECT_EQ(token_at(ts, 2).span, template_span);            // the () group
    EXPECT_EQ(token_at(ts, 3).span, template_span);            // -
    // Indexes 5 to 8 are `Vec`, `<`, `u8` and `>`, the four tokens of the interpolated type.
    for (int k = 5; k <= 8; ++k) EXPECT_EQ(token_at(ts, k).span, ty_span);
    const TokenTree& body = token_at(ts, 9);
    EXPECT_EQ(body.span, template_span);
    // A group counts as one token at its own level, so the three tokens of the body are counted
    // separately here.
    ASSERT_EQ(body.contents().level_size(), 3u);
    EXPECT_EQ(token_at(body.contents(), 0).span, val_span);
    EXPECT_EQ(token_at(body.contents(), 1).span, template_span);   // the separator
    EXPECT_EQ(token_at(body.contents(), 2).span, val_span);
    // The default span is the call site.
    auto plain = t.expand({{"ty", quote_lex("u8", ty_span)}, {"vals", std::vector<TokenStream>{}}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(token_at(*plain, 0).span, mv::call_site);
    // Index 5 is the interpolated `u8`, which keeps its span even when the template falls back to
    // the call site.
    EXPECT_EQ(token_at(*plain, 5).span, ty_span);
}

TEST(QuoteBindings, RvaluesUsedOnceAreMovedOthersCopied) {
    static const Template once("a #x b");
    static const Template twice("#x #x");
    TokenStream big = quote_lex("one two three");
    // A copy is made first because an expansion may empty the stream bound to it, and `big` is
    // needed for the second half.
    TokenStream kept = big;
    // Passing an rvalue only permits a move. Since the template uses `x` twice, taking the tokens
    // at the first use would leave nothing for the second.
    auto r1 = twice.expand({{"x", std::move(kept)}});
    expect_tokens(r1, "one two three one two three");
    EXPECT_EQ(kept.level_size(), 3u);  // used twice: copied, never emptied halfway
    auto r2 = once.expand({{"x", std::move(big)}});
    expect_tokens(r2, "a one two three b");
    EXPECT_TRUE(big.empty());  // NOLINT: moved into the expansion on purpose
    const TokenStream lvalue = quote_lex("c");
    expect_tokens(once.expand({{"x", lvalue}}), "a c b");
    // An lvalue binding is left intact even when it is used only once.
    EXPECT_EQ(lvalue.level_size(), 1u);
    // Expanding the same template again gives the same result.
    expect_tokens(once.expand({{"x", lvalue}}), "a c b");
}

// Threads racing to a template's first use all expand the one parsed form
// that wins; the parses that lose are freed (ASan and LeakSanitizer check).
TEST(QuoteTemplate, FirstUseFromManyThreadsSharesOneParse) {
    static const Template t("f(#x, [#(#items),*])");
    const TokenStream x = quote_lex("x");
    const std::vector<TokenStream> items = quote_list({"a", "b"});
    constexpr int count = 8;
    // Each slot starts out as an error, so one that no thread filled would fail the check below.
    std::vector<mv::Result<TokenStream>> got(count, mv::Error("not run", mv::call_site));
    std::vector<const void*> parse(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            // Each thread writes only to its own index, which it captured by value, so the vectors
            // need no lock.
            got[i] = t.expand({{"x", x}, {"items", items}});
            // The address of the error serves as the identity of the parsed form: equal addresses
            // mean that the threads share one parse.
            parse[i] = &t.error();
        });
    // All threads must be joined before the slots are read.
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < count; ++i) {
        expect_tokens(got[i], "f(x, [a, b])");
        EXPECT_EQ(parse[i], parse[0]);
    }
}

TEST(QuoteErrors, ReportedNotCrashed) {
    struct Case { const char* tmpl; const char* error; };
    // Offers each case one scalar and two lists of different lengths. The template text varies, so
    // it is parsed directly here and not through a static Template.
    auto expand = [](const char* tmpl) {
        TokenStream scalar = quote_lex("s");
        return mv::ParsedTemplate(tmpl).expand({{"s", scalar}, {"two", quote_list({"a", "b"})}, {"three", quote_list({"a", "b", "c"})}});
    };
    // A repetition needs at least one list to know its number of rounds, so `#(#s)*`, with only a
    // scalar, fails, and `#(a b)*`, with no binding at all, gets a message of its own. Lists used
    // together must agree in length: two against three is an error, not a cut to the shorter. The
    // last case is a fault of the template text itself, which also comes out of expand.
    const Case cases[] = {
        {"#missing", "unbound template variable `#missing`"},
        {"#two", "template binding `#two` is a list; use it inside a repetition `#( ... )*`"},
        {"#(#s)*", "template repetition names no list binding (it uses `#s`)"},
        {"#(a b)*", "template repetition `#( ... )*` names no binding"},
        {"#(#two #three)*", "template lists repeated together differ in length: `#two` has 2 elements, `#three` has 3"},
        {"#(#two)*(", "malformed template: unclosed delimiter `(`"},
    };
    for (const auto& c : cases) {
        auto r = expand(c.tmpl);
        // Reading the error of a successful result would be wrong, so an unexpected success ends
        // the test here.
        ASSERT_FALSE(r) << c.tmpl;
        EXPECT_EQ(r.error().first_message(), c.error) << c.tmpl;
    }
}

TEST(QuoteErrors, ExpandTokensTurnsAnErrorIntoCompileError) {
    static const Template t("#nope");
    // expand_tokens returns a plain stream, not a result, so a failure travels inside the tokens:
    // the message becomes a compile_error! invocation in the expanded code.
    TokenStream out = t.expand_tokens({});
    expect_tokens(out, R"(::std::compile_error! { "unbound template variable `#nope`" })");
}

// Errors of expand_tokens reach the innermost scope alive, in order; none is
// recorded without a scope, and a scope gone hands recording back to the outer.
TEST(QuoteErrors, ExpandTokensRecordsItsErrorsInTheInnermostScope) {
    static const Template first("#first");
    static const Template second("#second");
    static const Template fine("ok");
    // An empty optional gives an empty list, so a scope that recorded nothing simply compares
    // unequal to the expected messages.
    auto messages = [](const std::optional<mv::Error>& e) {
        std::vector<std::string> out;
        if (e)
            for (const auto& m : e->messages()) out.push_back(m.message);
        return out;
    };
    (void)first.expand_tokens({});
    // Opened after the first failing expansion, so that error must not appear in it.
    mv::TemplateErrorScope outer;
    (void)fine.expand_tokens({});
    // Covers two things: a successful expansion records nothing, and the failure from before the
    // scope was opened was not kept for it.
    EXPECT_FALSE(outer.take());
    {
        mv::TemplateErrorScope inner;
        (void)first.expand_tokens({});
        (void)second.expand_tokens({});
        // Both failures arrive in one error, in the order of the calls.
        EXPECT_EQ(messages(inner.take()),
                  (std::vector<std::string>{"unbound template variable `#first`", "unbound template variable `#second`"}));
        // take() empties the scope, so a second call finds nothing.
        EXPECT_FALSE(inner.take());
    }
    (void)second.expand_tokens({});
    // Only the failure after the inner scope ended is here; the two that the inner scope recorded
    // did not reach the outer one as well.
    EXPECT_EQ(messages(outer.take()), std::vector<std::string>{"unbound template variable `#second`"});
}

}  // namespace
