// Trait bounds of the generated impl.
#include "bound.hpp"
#include "syntax/parse.hpp"
#include "serde_test_support.hpp"
#include "parse_support.hpp"

namespace {

using namespace mv;

// One row of the table: a declaration and the two clauses expected of its impl. Both are whole
// clauses, angle brackets and the `where` keyword included, and are compared as tokens.
struct BoundCase {
    const char* code;
    const char* impl_generics;
    const char* where_clause;
};

// The impl's generics for `code`, as the derive bounds them.
syn::Generics bounded(const char* code, const syn::DeriveInput& input) {
    // A container that cannot be built is reported and gives empty generics, so the later rows
    // still run. A fatal ASSERT cannot stand here, as it needs a function returning void.
    auto cont = model::Container::from_ast(mv::test::test_arena(), input);
    EXPECT_TRUE(cont) << code;
    if (!cont) return {};
    // The bounds are added to the container's own generics in place, so those are returned and not
    // the ones of `input`.
    add_trait_bounds(mv::test::test_arena(), cont.value());
    return cont.value().generics;
}

// Tokens view `code` and do not copy it, so it must outlive the returned input; the callers pass
// string literals.
syn::DeriveInput parsed(const char* code) { return mv::test::parse_derive_input(*lex(code)).value(); }

// A parameter normally gets the schema bound after the bounds it has. A `mervolin` bound, plain or
// under `serialize`, replaces that with its predicates, put after those of the where clause; one
// under `deserialize` or in a `serde` attribute does not. The later rows cover inferred
// predicates: a defaulted field asks for `Default`, and a field of type `T::A` for a schema bound
// on `T::A` itself.
TEST(Bounds, DefaultAndOverride) {
    // Spaces in the expected text can matter: in `T::G<u8> : mervolin::JsonSchema` the space keeps
    // `>` from being joint with the colon.
    const BoundCase cases[] = {
        {"struct S<T: Clone>(T);", "<T: Clone + mervolin::JsonSchema>", ""},
        {"struct S<T>(T) where T: Default;", "<T: mervolin::JsonSchema>", "where T: Default"},
        {"struct S<'a, T, const N: usize>(&'a [T; N]);", "<'a, T: mervolin::JsonSchema, const N: usize>", ""},
        {"struct S<T:, U: Clone +, V = u8>(T, U, V);",
         "<T: mervolin::JsonSchema, U: Clone + mervolin::JsonSchema, V: mervolin::JsonSchema>", ""},
        {R"(#[mervolin(bound = "T: Trait")] struct S<T>(T);)", "<T>", "where T: Trait"},
        {R"(#[mervolin(bound = "T: A, for<'x> &'x T: B")] struct S<T>(T) where T: Default;)", "<T>",
         "where T: Default, T: A, for<'x> &'x T: B"},
        {R"(#[mervolin(bound(serialize = "T: A"))] struct S<T>(T) where T: Default,;)", "<T>",
         "where T: Default, T: A"},
        {R"(#[mervolin(bound = "")] struct S<T>(T);)", "<T>", ""},
        {R"(#[serde(bound = "T: Trait")] struct S<T>(T);)", "<T: mervolin::JsonSchema>", ""},
        {R"(#[mervolin(bound(deserialize = "T: Trait"))] struct S<T>(T);)", "<T: mervolin::JsonSchema>", ""},
        {"struct S;", "", ""},
        // What serde infers besides: defaults built from a parameter's type, associated types.
        {"struct S<T> { #[serde(default)] x: T, y: u8 }", "<T: mervolin::JsonSchema>",
         "where T: ::std::default::Default"},
        {"struct S<T>(u8, #[serde(default)] Vec<T>);", "<T: mervolin::JsonSchema>",
         "where T: ::std::default::Default"},
        {"enum E<T, U> { A { #[serde(default)] x: (T, PhantomData<U>) }, B(U) }",
         "<T: mervolin::JsonSchema, U: mervolin::JsonSchema>", "where T: ::std::default::Default"},
        {"#[serde(default)] struct S<T> { x: T }", "<T: mervolin::JsonSchema>", "where Self: ::std::default::Default"},
        {"#[serde(default)] struct S { x: u8 }", "", ""},
        {"struct S<T: Tr> { x: T::Assoc }", "<T: Tr + mervolin::JsonSchema>", "where T::Assoc: mervolin::JsonSchema"},
        {"struct S<T: Tr> { a: Vec<T::A>, b: &'static [T::A], #[serde(skip)] c: T::B, #[mervolin(with = \"u8\")] "
         "d: T::C, e: PhantomData<T::D>, f: <T as Tr>::E, g: ::T::F, h: T::G<u8> }",
         "<T: Tr + mervolin::JsonSchema>", "where T::A: mervolin::JsonSchema, T::G<u8> : mervolin::JsonSchema"},
        {"struct S<T: Tr> { #[serde(default)] x: Option<T::A> }", "<T: Tr + mervolin::JsonSchema>",
         "where T::A: mervolin::JsonSchema, T::A: ::std::default::Default"},
        {R"(#[mervolin(bound = "T: Tr")] struct S<T> { #[serde(default)] x: T::A })", "<T>", "where T: Tr"},
    };
    for (const auto& c : cases) {
        syn::DeriveInput input = parsed(c.code);
        syn::Generics g = bounded(c.code, input);
        // Token equality: a joint `:` or `+` written before a `,` stays joint.
        auto impl = syn::impl_generics(g), where = syn::where_clause_tokens(g);
        // This comparison ignores spans, so where an added bound is placed is left to the last
        // test of the file.
        EXPECT_TRUE(same_tokens(impl, *lex(c.impl_generics))) << c.code << "\n" << to_source(impl);
        EXPECT_TRUE(same_tokens(where, *lex(c.where_clause))) << c.code << "\n" << to_source(where);
    }
}

TEST(Bounds, EmptyOverrideStillCreatesTheWhereClause) {
    const char* code = R"(#[mervolin(bound = "")] struct S<T>(T);)";
    syn::DeriveInput input = parsed(code);
    syn::Generics g = bounded(code, input);
    // Fatal, because the next line dereferences the clause.
    ASSERT_TRUE(g.where_clause);
    EXPECT_TRUE(g.where_clause->predicates.empty());
}

// The same declaration is looked at twice: in the generics after bounding and in the parsed input
// they came from.
TEST(Bounds, AddedBoundIsAtTheCallSiteAndTheInputUnchanged) {
    auto r = serde_test::read("struct S<T: Clone>(T);", true);
    syn::Generics g = bounded("struct S<T: Clone>(T);", r.parsed->input);
    const auto& param = syn::get<syn::TypeParam>(g.params[0].v);
    // `Clone` from the source comes first and the added bound second, so index 1 below is the
    // generated one.
    ASSERT_EQ(param.bounds.size(), 2u);
    for (const auto& t : syn::tokens_of(param.bounds[1])) EXPECT_EQ(t.span, call_site);
    EXPECT_EQ(r.parsed->covered(param.ident.span, param.ident.span), "T");
    // Still just `Clone`: adding a bound must make a longer list for the container and not write
    // into the one the input holds.
    EXPECT_EQ(syn::get<syn::TypeParam>(r.parsed->input.generics.params[0].v).bounds.size(), 1u);
}

}  // namespace
