// Trait bounds of the generated impl.
#include "bound.hpp"
#include "serde_test_support.hpp"

namespace {

using namespace mv;

struct BoundCase {
    const char* code;
    const char* impl_generics;
    const char* where_clause;
};

// The container's own attribute set, as the derive reads it.
mv::own_attrs::Attrs container_attrs(const serde_test::ReadResult& r) {
    mv::attr::Ctxt cx;
    auto attrs = mv::own_attrs::Attrs::read(cx, r.parsed->input.attrs, r.items.container);
    EXPECT_TRUE(cx.check().ok());
    return attrs;
}

TEST(Bounds, DefaultAndOverride) {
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
    };
    for (const auto& c : cases) {
        auto r = serde_test::read(c.code, true);
        ASSERT_TRUE(r.view && r.errors.empty()) << c.code;
        syn::Generics g = r.parsed->input.generics;
        add_trait_bounds(g, container_attrs(r));
        // Token equality: a joint `:` or `+` written before a `,` stays joint.
        auto impl = syn::impl_generics(g), where = syn::where_clause_tokens(g);
        EXPECT_TRUE(same_tokens(impl, *lex(c.impl_generics))) << c.code << "\n" << to_source(impl);
        EXPECT_TRUE(same_tokens(where, *lex(c.where_clause))) << c.code << "\n" << to_source(where);
    }
}

TEST(Bounds, EmptyOverrideStillCreatesTheWhereClause) {
    auto r = serde_test::read(R"(#[mervolin(bound = "")] struct S<T>(T);)", true);
    syn::Generics g = r.parsed->input.generics;
    add_trait_bounds(g, container_attrs(r));
    ASSERT_TRUE(g.where_clause);
    EXPECT_TRUE(g.where_clause->predicates.empty());
}

TEST(Bounds, AddedBoundIsAtTheCallSiteAndTheInputUnchanged) {
    auto r = serde_test::read("struct S<T: Clone>(T);", true);
    syn::Generics g = r.parsed->input.generics;
    add_trait_bounds(g, container_attrs(r));
    const auto& param = syn::get<syn::TypeParam>(g.params[0].v);
    ASSERT_EQ(param.bounds.size(), 2u);
    for (const auto& t : syn::tokens_of(param.bounds[1])) EXPECT_EQ(t.span, call_site);
    EXPECT_EQ(r.parsed->covered(param.ident.span, param.ident.span), "T");
    EXPECT_EQ(syn::get<syn::TypeParam>(r.parsed->input.generics.params[0].v).bounds.size(), 1u);
}

}  // namespace
