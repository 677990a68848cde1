/*
 * Checks the parser for Rust types, paths, generics, derive inputs, attributes, literals and
 * expressions by running it on short lexed snippets. Accepted forms are often printed back and
 * must give the same tokens, in many tests with the same spans. Refused forms are checked by
 * message and often by position, for which the source map is kept next to the tokens. Groups as
 * macro_rules creates them cannot be written in source text, so tests build and splice them in by
 * hand. The last tests feed very deep input, which must end in an error before recursion gets out
 * of hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "same_spans.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "parse_support.hpp"
#include "token_at.hpp"

namespace {

using namespace mv;
using namespace mv::syn;
using namespace mv::test;

// Tokens carry only spans; the map made by the same lexing turns these into lines and columns.
// Keep the two together, since error_at needs the map that belongs to the tokens that were parsed.
struct Lexed {
    SourceMap map;
    TokenStream tokens;
};

// A snippet that fails to lex is recorded as a test failure but does not stop the caller, which
// goes on with an empty stream. Snippets meant to be refused by the parser must therefore still
// lex.
Lexed lex_src(const std::string& src) {
    Lexed l;
    auto r = lex(store_text(src), &l.map);
    EXPECT_TRUE(r.ok()) << src << ": " << (r.ok() ? "" : r.error().first_message());
    if (r) l.tokens = std::move(r).value();
    return l;
}

using mv::test::same_spans;

// Parses `src`, prints the node and compares the result with the input twice, since a printer
// could give the right text with tokens that point elsewhere. `T` appears in no parameter and must
// be named at the call, while `F` is deduced. A failed ASSERT leaves only this helper, so a
// caller's loop continues with its next source.
template <typename T, typename F>
void expect_round_trip(const std::string& src, F parse) {
    Lexed l = lex_src(src);
    Result<T> r = parse(l.tokens);
    ASSERT_TRUE(r.ok()) << src << ": " << r.error().first_message();
    TokenStream printed = tokens_of(*r);
    EXPECT_TRUE(same_tokens(printed, l.tokens)) << src << "\nprinted: " << to_source(printed);
    EXPECT_TRUE(same_spans(printed, l.tokens)) << src;
}

// "line:column" of where the first error points.
template <typename T>
std::string error_at(const Lexed& l, const Result<T>& r) {
    // Call this only with a failed result: it reads the first message of the error without asking
    // whether there is one, and takes the start of that message's range.
    SourcePos p = l.map.range(r.error().messages().front().start).first;
    return std::to_string(p.line) + ":" + std::to_string(p.column);
}

// ---- Types -----------------------------------------------------------------

struct TypeCase {
    const char* src;
    std::size_t alternative;  // index in Type::v
};

class ParseTypeForms : public ::testing::TestWithParam<TypeCase> {};

// The form is compared by variant index instead of by C++ type, which lets a single table of
// values cover all the forms. Printing back then shows that no token was lost, whichever form was
// chosen.
TEST_P(ParseTypeForms, ParsesAsExpectedFormAndPrintsBack) {
    const TypeCase& tc = GetParam();
    Lexed l = lex_src(tc.src);
    auto r = parse_type(l.tokens);
    ASSERT_TRUE(r.ok()) << tc.src << ": " << r.error().first_message();
    EXPECT_EQ(r->v.index(), tc.alternative) << tc.src;
    TokenStream printed = tokens_of(*r);
    EXPECT_TRUE(same_tokens(printed, l.tokens)) << tc.src << " -> " << to_source(printed);
    EXPECT_TRUE(same_spans(printed, l.tokens)) << tc.src;
}

// These must follow the order of the alternatives in Type::v. If an alternative is moved or
// inserted there, the numbers here have to move with it, or the cases compare against the wrong
// form.
constexpr std::size_t kPath = 0, kRef = 1, kPtr = 2, kSlice = 3, kArray = 4, kTuple = 5, kBareFn = 6,
                      kImpl = 7, kTraitObject = 8, kNever = 9, kInfer = 10, kMacro = 11, kParen = 12;

// Several cases sit on a border between forms. `(u8)` is a parenthesised type, but `(u8,)` is a
// tuple. `Trait + Send` is a trait object without `dyn`, while a lone name such as `Self` is a
// path. `Box<Fn(u8, u16) -> u32>` remains a path, whose argument uses the `Fn(...)` notation.
INSTANTIATE_TEST_SUITE_P(
    Parse, ParseTypeForms,
    ::testing::Values(
        TypeCase{"u8", kPath}, TypeCase{"::std::vec::Vec<u8>", kPath}, TypeCase{"Vec<Vec<u8>>", kPath},
        TypeCase{"HashMap<String, Vec<(u8, i8)>, S>", kPath}, TypeCase{"Self", kPath},
        TypeCase{"Self::Item", kPath}, TypeCase{"crate::a::B", kPath}, TypeCase{"super::B<'a>", kPath},
        TypeCase{"self::B", kPath}, TypeCase{"r#type::r#struct", kPath},
        TypeCase{"<T as Iterator>::Item", kPath}, TypeCase{"<T as ::core::ops::Add<U>>::Output", kPath},
        TypeCase{"<T>::Assoc", kPath}, TypeCase{"<Vec<T> as IntoIterator>::IntoIter::Item", kPath},
        TypeCase{"Vec<<T as Trait>::A>", kPath}, TypeCase{"Foo::<T>", kPath},
        TypeCase{"Box<dyn Iterator<Item = u8> + Send + 'static>", kPath},
        TypeCase{"Foo<Item: Clone + Send>", kPath}, TypeCase{"Foo<Assoc<'a> = &'a u8>", kPath},
        TypeCase{"Foo<N = 3>", kPath}, TypeCase{"Arr<3>", kPath}, TypeCase{"Arr<-1>", kPath},
        TypeCase{"Arr<{ N + 1 }>", kPath}, TypeCase{"Arr<true, 'a, T>", kPath},
        TypeCase{"Box<Fn(u8, u16) -> u32>", kPath}, TypeCase{"Box<dyn FnMut()>", kPath},
        TypeCase{"&u8", kRef}, TypeCase{"&'a mut [u8]", kRef}, TypeCase{"&&str", kRef},
        TypeCase{"&'static dyn Fn(&str) -> bool", kRef}, TypeCase{"*const u8", kPtr},
        TypeCase{"*mut *const T", kPtr}, TypeCase{"[u8]", kSlice}, TypeCase{"[u8; 4]", kArray},
        TypeCase{"[[u8; N]; M * 2 + 1]", kArray}, TypeCase{"[u8; size_of::<u64>()]", kArray},
        TypeCase{"[u8; { let x = 3; x }]", kArray}, TypeCase{"()", kTuple}, TypeCase{"(u8,)", kTuple},
        TypeCase{"(u8, String, )", kTuple}, TypeCase{"fn()", kBareFn}, TypeCase{"fn(u8) -> u8", kBareFn},
        TypeCase{"for<'a> unsafe extern \"C\" fn(x: &'a u8, ...) -> &'a u8", kBareFn},
        TypeCase{"unsafe fn(_: u8, #[attr] y: u16)", kBareFn}, TypeCase{"extern fn()", kBareFn},
        TypeCase{"fn() -> !", kBareFn}, TypeCase{"impl Trait", kImpl},
        TypeCase{"impl Iterator<Item = u8> + 'a", kImpl}, TypeCase{"impl Sized + use<'a, T>", kImpl},
        TypeCase{"impl for<'a> Fn(&'a u8)", kImpl}, TypeCase{"dyn Trait", kTraitObject},
        TypeCase{"dyn Trait + Send", kTraitObject}, TypeCase{"dyn for<'a> Tr<'a> + 'static", kTraitObject},
        TypeCase{"dyn ?Sized", kTraitObject}, TypeCase{"dyn (Trait) + Send", kTraitObject},
        TypeCase{"Trait + Send", kTraitObject}, TypeCase{"for<'a> Fn(&'a u8)", kTraitObject},
        TypeCase{"dyn ~const Tr + const Other", kTraitObject}, TypeCase{"!", kNever},
        TypeCase{"_", kInfer}, TypeCase{"m!()", kMacro}, TypeCase{"a::m![x y z]", kMacro},
        TypeCase{"m! { a, b }", kMacro}, TypeCase{"(u8)", kParen}, TypeCase{"(dyn Trait)", kParen}));

// The span numbers 7 and 8 are arbitrary marks. Finding 7 again on the parsed group shows that the
// group itself was kept and not just its content.
TEST(ParseType, InvisibleGroupFromMacroRules) {
    TokenStream inner = lex_src("Vec<u8>").tokens;
    TokenStream tokens{make_group(Delimiter::None, inner, 7)};
    auto r = parse_type(tokens);
    ASSERT_TRUE(r.ok());
    const auto* g = mv::syn::get_if<TypeGroup>(&r->v);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->group.span, 7u);
    // The question about the path looks through the group: `Vec<u8>` inside it is found although
    // the outer node is a TypeGroup.
    EXPECT_TRUE(type_is_path_ending_with(*r, "Vec"));
    EXPECT_TRUE(same_tokens(tokens_of(*r), tokens));

    // Inside another type, as in `Option<$t>`.
    TokenStream outer = inserted(lex_src("Option<>").tokens, 2, make_group(Delimiter::None, inner, 8));
    // The group went in at index 2, behind `Option` and `<`, and is thus the only generic
    // argument.
    auto r2 = parse_type(outer);
    ASSERT_TRUE(r2.ok()) << r2.error().first_message();
    EXPECT_TRUE(same_tokens(tokens_of(*r2), outer));
}

TEST(ParseType, QualifiedPathKeepsTraitPosition) {
    Lexed l = lex_src("<T as a::Tr<U>>::Out::More");
    auto r = parse_type(l.tokens);
    ASSERT_TRUE(r.ok());
    const auto& tp = mv::syn::get<TypePath>(r->v);
    ASSERT_NE(tp.qself, nullptr);
    // The position counts how many leading segments belong to the trait. Of `a`, `Tr`, `Out` and
    // `More` the first two stand inside `<T as ...>`, so it is 2, and the remaining two follow the
    // closing `>`.
    EXPECT_EQ(tp.qself->position, 2u);
    ASSERT_EQ(tp.path.segments.size(), 4u);
    EXPECT_EQ(tp.path.segments[3].ident.text, "More");
}

TEST(ParseType, GenericArgumentKinds) {
    Lexed l = lex_src("X<'a, T, 3, { N }, Item = u8, C = 4, Bound: Clone>");
    auto r = parse_type(l.tokens);
    ASSERT_TRUE(r.ok());
    const auto& seg = mv::syn::get<TypePath>(r->v).path.segments[0];
    const auto& args = mv::syn::get<AngleBracketedArgs>(seg.arguments).args;
    ASSERT_EQ(args.size(), 7u);
    // A bare name like `T` is taken as a type, since syntax alone cannot tell it from a constant.
    // A literal or a braced block is an expression. The same choice is made behind `=`, so `Item =
    // u8` holds a type and `C = 4` an expression, while a colon makes a constraint.
    EXPECT_TRUE(mv::syn::holds_alternative<Lifetime>(args[0].v));
    EXPECT_TRUE(mv::syn::holds_alternative<const Type*>(args[1].v));
    ASSERT_TRUE(mv::syn::holds_alternative<const Expr*>(args[2].v));
    EXPECT_EQ(mv::syn::get<const Expr*>(args[2].v)->kind, Expr::Kind::Lit);
    EXPECT_TRUE(mv::syn::holds_alternative<const Expr*>(args[3].v));
    ASSERT_TRUE(mv::syn::holds_alternative<AssocBinding>(args[4].v));
    EXPECT_TRUE(mv::syn::holds_alternative<const Type*>(mv::syn::get<AssocBinding>(args[4].v).value));
    EXPECT_TRUE(mv::syn::holds_alternative<const Expr*>(mv::syn::get<AssocBinding>(args[5].v).value));
    EXPECT_TRUE(mv::syn::holds_alternative<AssocConstraint>(args[6].v));
}

// Used by two suites with different strictness: the type errors look for `message` inside the
// first message, whereas the derive input errors compare the whole text. Moving a case from one
// table to the other may need a longer message.
struct BadCase {
    const char* src;
    const char* message;  // a substring of the first message
    const char* at;       // line:column of the first error, or "" to skip
};

class ParseTypeErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParseTypeErrors, Rejected) {
    const BadCase& bc = GetParam();
    Lexed l = lex_src(bc.src);
    auto r = parse_type(l.tokens);
    ASSERT_FALSE(r.ok()) << bc.src;
    EXPECT_NE(r.error().first_message().find(bc.message), std::string::npos)
        << bc.src << ": " << r.error().first_message();
    if (*bc.at) {
        EXPECT_EQ(error_at(l, r), bc.at) << bc.src;
    }
}

// When input runs out, the error falls on the last token there is: `Vec<u8` gives column 5, where
// `u8` starts. Leftover tokens are blamed on the first one that does not fit, so `&dyn A + B`
// stops at the `+` in column 8, because a reference takes only one bound without parentheses.
INSTANTIATE_TEST_SUITE_P(
    Parse, ParseTypeErrors,
    ::testing::Values(BadCase{"Vec<u8", "unexpected end of input, expected `,` or `>`", "1:5"},
                      BadCase{"u8 u8", "unexpected token", "1:4"}, BadCase{"", "expected type", ""},
                      BadCase{"*u8", "expected `const` or `mut`", "1:2"},
                      BadCase{"&dyn A + B", "unexpected token", "1:8"},
                      BadCase{"[u8; 4 4]", "unexpected token", "1:8"},
                      BadCase{"[u8, 4]", "expected `;`", "1:4"}, BadCase{"(u8 u16)", "expected `,`", "1:5"},
                      BadCase{"struct", "expected type, found keyword `struct`", "1:1"},
                      BadCase{"HashMap<K V>", "expected `,` or `>`", "1:11"},
                      BadCase{"[u8; 1 +]", "expected an expression", ""},
                      BadCase{"<T as Tr>", "expected `::`", ""}, BadCase{"a::", "unexpected token", ""},
                      BadCase{"Vec<u8>>", "unexpected token", "1:8"}, BadCase{"impl", "expected trait bound", ""},
                      BadCase{"T: Clone", "unexpected token", "1:2"}));

// ---- Paths -------------------------------------------------------------------

TEST(ParsePath, Styles) {
    // There are three styles. parse_path reads paths as in types, with `<T>` or `Fn(u8) -> u8`
    // arguments. The mod style allows no arguments at all, and the expression style wants `::`
    // ahead of `<`.
    EXPECT_TRUE(parse_path(lex_src("a::B<T>::C").tokens).ok());
    EXPECT_TRUE(parse_path(lex_src("Fn(u8) -> u8").tokens).ok());
    EXPECT_FALSE(parse_mod_style_path(lex_src("a::B<T>").tokens).ok());
    auto m = parse_mod_style_path(lex_src("::a::b").tokens);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(path_to_string(*m), "::a::b");
    EXPECT_TRUE(parse_expr_path(lex_src("a::f::<u8>").tokens).ok());
    // In expression style `<` is a comparison, not arguments.
    EXPECT_FALSE(parse_expr_path(lex_src("a::f<u8>").tokens).ok());
    // A keyword is refused as a path segment, but its raw form is an ordinary identifier.
    EXPECT_FALSE(parse_path(lex_src("a::struct").tokens).ok());
    EXPECT_TRUE(parse_path(lex_src("r#struct").tokens).ok());
}

// ---- Generics and where clauses ------------------------------------------------

TEST(ParseGenerics, EveryParamKind) {
    // Both lists end with a comma, and the where clause follows the closing `>` directly in the
    // same stream, so a single call has to read all of it.
    Lexed l = lex_src(
        "<'a, 'b: 'a + 'c, #[cfg(x)] T, U: ?Sized + Clone + 'a = Vec<u8>, const N: usize = 3, "
        "const M: i8 = -1, const K: bool = { true }, V: for<'x> Fn(&'x u8) -> &'x u8, W:,>"
        " where T: Iterator<Item = U>, 'a: 'b, for<'x> &'x T: IntoIterator, Vec<T>: Default,");
    auto r = parse_generics(l.tokens);
    ASSERT_TRUE(r.ok()) << r.error().first_message();
    const auto& params = r->params;
    ASSERT_EQ(params.size(), 9u);
    // Index 1 is `'b: 'a + 'c`, which has two bounds.
    EXPECT_EQ(mv::syn::get<LifetimeParam>(params[1].v).bounds.size(), 2u);
    const auto& t = mv::syn::get<TypeParam>(params[2].v);
    EXPECT_EQ(t.attrs.size(), 1u);
    const auto& u = mv::syn::get<TypeParam>(params[3].v);
    ASSERT_EQ(u.bounds.size(), 3u);
    // The bounds of `U` are `?Sized`, `Clone` and `'a`. The question mark is kept on the first,
    // and the third is a lifetime in the same list as the trait bounds.
    EXPECT_TRUE(mv::syn::get<TraitBound>(u.bounds[0].v).maybe.has_value());
    EXPECT_TRUE(mv::syn::holds_alternative<Lifetime>(u.bounds[2].v));
    EXPECT_TRUE(u.default_type.has_value());
    const auto& n = mv::syn::get<ConstParam>(params[4].v);
    EXPECT_EQ(n.ident.text, "N");
    ASSERT_TRUE(n.default_value.has_value());
    EXPECT_EQ(debug_string(*n.default_value), "Lit(3)");
    // The minus sign belongs to the literal: `-1` is one negative Lit and not an operator applied
    // to `1`.
    EXPECT_EQ(debug_string(*mv::syn::get<ConstParam>(params[5].v).default_value), "Lit(-1)");
    EXPECT_NE(mv::syn::get<TraitBound>(mv::syn::get<TypeParam>(params[7].v).bounds[0].v).lifetimes, nullptr);
    // `W:` has a colon with nothing after it. That is accepted as an empty list of bounds.
    EXPECT_TRUE(mv::syn::get<TypeParam>(params[8].v).bounds.empty());
    ASSERT_NE(r->where_clause, nullptr);
    EXPECT_EQ(r->where_clause->predicates.size(), 4u);
    EXPECT_TRUE(r->where_clause->predicates.trailing());
    EXPECT_TRUE(mv::syn::holds_alternative<PredicateLifetime>(r->where_clause->predicates[1].v));
    EXPECT_NE(mv::syn::get<PredicateType>(r->where_clause->predicates[2].v).lifetimes, nullptr);

    // Generics print without their where clause, because in a tuple struct the clause stands after
    // the fields and not after `>`. Here it is added by hand to get the whole input back.
    TokenStream printed = tokens_of(*r);
    extend(printed, tokens_of(*r->where_clause));
    EXPECT_TRUE(same_tokens(printed, l.tokens)) << to_source(printed);
    EXPECT_TRUE(same_spans(printed, l.tokens));
}

// Reads the predicates alone, without the word `where`. No predicates at all, a final comma and a
// colon without bounds are accepted. A missing colon, a missing comma and a doubled comma are
// refused.
TEST(ParseGenerics, WherePredicatesEntry) {
    auto empty = parse_where_predicates({});
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->empty());
    auto two = parse_where_predicates(lex_src("T: Trait, U: Other<X = u8>,").tokens);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(two->size(), 2u);
    auto no_bounds = parse_where_predicates(lex_src("T:").tokens);
    ASSERT_TRUE(no_bounds.ok());
    EXPECT_FALSE(parse_where_predicates(lex_src("T").tokens).ok());
    EXPECT_FALSE(parse_where_predicates(lex_src("T: Trait U: Other").tokens).ok());
    EXPECT_FALSE(parse_where_predicates(lex_src("T: Trait,, U: X").tokens).ok());
}

TEST(ParseGenerics, Errors) {
    struct Case {
        const char* src;
        const char* message;
    } cases[] = {
        {"<T", "unexpected end of input, expected `,` or `>`"},
        {"<T U>", "expected `,` or `>`"},
        {"<1>", "expected one of: lifetime, identifier, `const`"},
        {"<const N>", "expected `:`"},
        {"<const N: usize = 1 + 1>", "expected `,` or `>`"},
        {"<struct>", "expected one of: lifetime, identifier, `const`"},
    };
    for (const auto& c : cases) {
        auto r = parse_generics(lex_src(c.src).tokens);
        ASSERT_FALSE(r.ok()) << c.src;
        EXPECT_EQ(r.error().first_message(), c.message) << c.src;
    }
}

// A lifetime parameter, a lifetime predicate and a `for<...>` parameter read
// their `'b + 'c` bounds alike: trailing `+` kept, `+=` no separator.
TEST(ParseGenerics, LifetimeBoundsReadAlikeEverywhere) {
    // The three lambdas put the same bounds text into three different places of the grammar and
    // dig the parsed list out again, so one loop can hold them to the same behaviour.
    auto param_bounds = [](const char* bounds) -> Result<Punctuated<Lifetime>> {
        auto r = parse_generics(lex_src(std::string("<'a: ") + bounds + ">").tokens);
        if (!r) return std::move(r).error();
        return mv::syn::get<LifetimeParam>(r->params[0].v).bounds;
    };
    auto predicate_bounds = [](const char* bounds) -> Result<Punctuated<Lifetime>> {
        auto r = parse_where_predicates(lex_src(std::string("'a: ") + bounds).tokens);
        if (!r) return std::move(r).error();
        return mv::syn::get<PredicateLifetime>((*r)[0].v).bounds;
    };
    auto for_bounds = [](const char* bounds) -> Result<Punctuated<Lifetime>> {
        auto r = parse_type_param_bound(lex_src(std::string("for<'a: ") + bounds + "> Fn()").tokens);
        if (!r) return std::move(r).error();
        return mv::syn::get<TraitBound>(r->v).lifetimes->lifetimes[0].bounds;
    };
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list of a range-for needs elements of one type. This works only while none of
    // them captures anything.
    for (auto read : {+param_bounds, +predicate_bounds, +for_bounds}) {
        auto two = read("'b + 'c");
        ASSERT_TRUE(two.ok()) << two.error().first_message();
        EXPECT_EQ(two->size(), 2u);
        EXPECT_FALSE(two->trailing());
        auto trailing = read("'b + 'c +");
        ASSERT_TRUE(trailing.ok()) << trailing.error().first_message();
        EXPECT_EQ(trailing->size(), 2u);
        EXPECT_TRUE(trailing->trailing());
        EXPECT_FALSE(read("'b += 'c").ok());
    }
}

TEST(ParseBound, Forms) {
    // Beyond trait paths and lifetimes, the list holds the forms with something in front or around
    // them: `?`, `~const`, parentheses, `for<...>` and `use<...>`.
    for (const char* src : {"Clone", "?Sized", "'a", "(?Sized)", "for<'a> Fn(&'a u8)", "~const Default",
                            "use<'a, T>", "::core::fmt::Debug", "Iterator<Item: Clone>"}) {
        expect_round_trip<TypeParamBound>(src, [](const TokenStream& t) { return parse_type_param_bound(t); });
    }
    EXPECT_FALSE(parse_type_param_bound(lex_src("1").tokens).ok());
    EXPECT_FALSE(parse_type_param_bound(lex_src("use<1>").tokens).ok());
}

// ---- Derive inputs -------------------------------------------------------------

class ParseDeriveInputRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseDeriveInputRoundTrip, PrintsBackTheSameTokensAndSpans) {
    expect_round_trip<DeriveInput>(GetParam(), [](const TokenStream& t) { return parse_derive_input(t); });
}

// Being parsed does not mean being valid Rust: `enum E { pub A }` and a field of type `impl Sized`
// are refused by the compiler for other reasons, but their syntax must still be read and printed
// unchanged. Where clauses appear before a braced body and after tuple fields, so the printer has
// to put them back in the right place.
INSTANTIATE_TEST_SUITE_P(
    Parse, ParseDeriveInputRoundTrip,
    ::testing::Values(
        "struct Unit;", "struct Empty {}", "struct Tuple();", "pub struct S { pub a: u8, b: String, }",
        "struct T(pub u8, pub(crate) String, Vec<u8>,);",
        "/// Doc line\n#[derive(Clone)]\n#[serde(rename_all = \"camelCase\")]\npub(crate) struct S<'a, T: "
        "Clone = u8, const N: usize = 3> where T: 'a { #[serde(default)] pub(super) x: &'a [T; N], }",
        "struct W<T>(T) where T: Copy;", "struct U<T> where T: Copy;", "struct U2<T> where T: Copy, ;",
        "pub(in crate::a) struct S { pub(self) x: u8 }", "struct S(pub (u8, u16));",
        "struct S { r#type: u8, r#struct: u8 }", "struct r#Foo { x: fn(u8) -> u8 }",
        "enum E {}", "enum E { A, B(u8), C { x: u8 }, }",
        "#[repr(u8)] enum E { A = 1, B = 1 << 3, C = -1, D = 0x10 + N as u8, E = { 3 }, }",
        "enum E<T> where T: Default { #[serde(rename = \"a\")] A(#[serde(skip)] T), }",
        "enum E { pub A }", "union U { a: u32, b: f32 }", "pub union U<T: Copy> where T: Clone { a: T }",
        "#[cfg_attr(feature = \"x\", derive(Debug))] struct S;",
        "#[doc = concat!(\"a\", \"b\")] #[path::to::attr] #[a::b(c)] #[x[y]] #[z{w}] struct S;",
        "#[rustfmt::skip] #[allow(dead_code, clippy::all)] struct S { f: <T as Tr>::X }",
        "struct S { a: Box<dyn Fn(u8) -> u8 + Send + Sync + 'static>, b: PhantomData<fn() -> T>, c: (), "
        "d: [u8; 3], e: *const u8, f: &'static str, g: Option<Box<Self>>, h: impl Sized }",
        "struct Union { union: u8 }", "struct S { x: m!(a b c), y: <Self>::T }"));

TEST(ParseDeriveInput, Shapes) {
    auto r = parse_derive_input(lex_src("struct W<T>(T) where T: Copy;").tokens);
    ASSERT_TRUE(r.ok());
    const auto& s = mv::syn::get<DataStruct>(r->data);
    EXPECT_TRUE(s.fields.is_unnamed());
    EXPECT_TRUE(s.semi.has_value());
    // The clause is written after the tuple fields, yet it is stored with the generics like any
    // other.
    ASSERT_NE(r->generics.where_clause, nullptr);

    auto e = parse_derive_input(lex_src("enum E { A = 1 << 3, B(u8) = 2, C { x: u8 } }").tokens);
    ASSERT_TRUE(e.ok()) << e.error().first_message();
    const auto& variants = mv::syn::get<DataEnum>(e->data).variants;
    ASSERT_EQ(variants.size(), 3u);
    // A discriminant is kept as its tokens and not worked out: `1 << 3` stays as written and does
    // not become 8.
    EXPECT_EQ(to_source(variants[0].discriminant->tokens), "1 << 3");
    EXPECT_TRUE(variants[1].fields.is_unnamed());
    EXPECT_TRUE(variants[2].fields.is_named());
    EXPECT_EQ(variants[2].fields.list()[0].ident->text, "x");

    // `union` is a keyword only by its position: the first one names the kind of item, the second
    // is accepted as the type's name.
    auto u = parse_derive_input(lex_src("union union { a: u8 }").tokens);
    ASSERT_TRUE(u.ok());
    EXPECT_EQ(u->ident.text, "union");

    auto v = parse_derive_input(lex_src("pub(crate) struct S;").tokens);
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(v->vis.kind, Visibility::Kind::Restricted);
    EXPECT_EQ(path_to_string(*v->vis.path), "crate");
    // The parentheses after `pub` can be a restriction or the start of the field's type.
    // `(crate::A)` is a type, so the field is simply public, in contrast to `pub(crate)` above.
    auto t = parse_derive_input(lex_src("struct S(pub (crate::A));").tokens);
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(mv::syn::get<DataStruct>(t->data).fields.list()[0].vis.kind, Visibility::Kind::Public);
}

TEST(ParseDeriveInput, MacroRulesInvisibleGroups) {
    // `$vis struct $name { $field: $ty }` with `$vis` empty and `$ty` grouped.
    TokenStream tokens = make_group(Delimiter::None, TokenRun(), 3);
    extend(tokens, lex_src("struct S { x: }").tokens);
    // Index 3 is the brace group, after the empty group, `struct` and `S`. The type group is
    // appended at its end and so follows `x:`.
    tokens = appended_into(tokens, 3, make_group(Delimiter::None, lex_src("Vec<u8>").tokens, 4));
    auto r = parse_derive_input(tokens);
    ASSERT_TRUE(r.ok()) << r.error().first_message();
    // Even an empty visibility group is remembered; if it were dropped, the printed tokens would
    // no longer match the input.
    EXPECT_TRUE(r->vis.none_group.has_value());
    EXPECT_TRUE(same_tokens(tokens_of(*r), tokens));

    // `#[$m]` with a grouped meta, and `$vis` = `pub`.
    TokenStream t2 = appended_into(lex_src("#[] struct S;").tokens, 1,
                                   make_group(Delimiter::None, lex_src("serde(rename = \"x\")").tokens, 5));
    // `#` and the bracket group hold indices 0 and 1, so the grouped `pub` goes in at 2, right
    // before `struct`.
    t2 = inserted(t2, 2, make_group(Delimiter::None, lex_src("pub").tokens, 6));
    auto r2 = parse_derive_input(t2);
    ASSERT_TRUE(r2.ok()) << r2.error().first_message();
    // The grouped meta is looked through: the attribute's path is `serde`, just as if the text
    // stood directly in the brackets.
    EXPECT_TRUE(path_is_ident(r2->attrs[0].path(), "serde"));
    EXPECT_EQ(r2->vis.kind, Visibility::Kind::Public);
    EXPECT_TRUE(same_tokens(tokens_of(*r2), t2));

    // A tuple field whose type came through `$t:ty` is not a visibility.
    TokenStream t3 = appended_into(lex_src("struct S();").tokens, 2, make_group(Delimiter::None, lex_src("u8").tokens, 7));
    auto r3 = parse_derive_input(t3);
    ASSERT_TRUE(r3.ok()) << r3.error().first_message();
    EXPECT_EQ(mv::syn::get<DataStruct>(r3->data).fields.list()[0].vis.kind, Visibility::Kind::Inherited);
}

// The compiler reports a keyword used as a field name and goes on with it as
// the name; the parser does the same, by the keyword's raw form.
TEST(ParseDeriveInput, KeywordFieldNamesAreTakenInTheirRawForm) {
    auto r = parse_derive_input(lex_src("struct S { fn: u8, pub match: u8, r#type: u8 } ").tokens);
    ASSERT_TRUE(r.ok()) << r.error().first_message();
    const auto& fields = mv::syn::get<DataStruct>(r->data).fields.list();
    ASSERT_EQ(fields.size(), 3u);
    // `fn` and `match` gain the raw prefix, while `r#type` was written raw and gets no second one.
    // `unraw` gives the name without the prefix.
    EXPECT_EQ(fields[0].ident->text, "r#fn");
    EXPECT_EQ(fields[1].ident->text, "r#match");
    EXPECT_EQ(fields[2].ident->unraw(), "type");
}

// `src` lexed, with the identifier `FRAG` (at any depth) replaced by an
// invisible group holding `fragment`, as macro_rules hands over `$x:frag`;
// `nested` wraps it twice, as a fragment passed on through a second macro.
TokenStream with_fragment(const std::string& src, const std::string& fragment, bool nested = false) {
    TokenStream tokens = lex_src(src).tokens;
    TokenStream frag = lex_src(fragment).tokens;
    // A std::function is used because the lambda has to call itself by name for the groups inside
    // groups.
    std::function<void(TokenRun, TokenStream&)> copy = [&](TokenRun ts, TokenStream& out) {
        for (const auto& t : ts) {
            if (t.is_ident("FRAG")) {
                // The outer group is opened before the fragment is appended and closed after it,
                // so both groups are invisible and the fragment lies in the inner one. Without
                // `nested` the 0 is only a filler that is not used.
                std::size_t outer = nested ? out.open_group(Delimiter::None, t.span) : 0;
                extend(out, make_group(Delimiter::None, frag, t.span));
                if (nested) out.close_group(outer);
            } else if (t.is_group()) {
                // A group is rebuilt instead of copied whole, since its contents may change. It
                // keeps its own delimiter and span.
                std::size_t group = out.open_group(t.delimiter, t.span);
                copy(t.contents(), out);
                out.close_group(group);
            } else {
                out.push_back(t);
            }
        }
    };
    TokenStream out;
    copy(tokens, out);
    return out;
}

TEST(ParseInvisibleGroups, EachFragmentIsTakenForWhatItHolds) {
    struct Case {
        const char* src;
        const char* fragment;
        const char* printed;  // the parsed input printed back, groups dropped
    };
    const Case cases[] = {
        {"struct B<FRAG> { a: &FRAG str }", "'a", "struct B<'a> { a: &'a str }"},
        {"struct C<'a, T: FRAG> where T: FRAG { a: &'a T }", "'a", "struct C<'a, T: 'a> where T: 'a { a: &'a T }"},
        {"struct D<'a, 'b: FRAG> { a: &'a &'b u8 }", "'a", "struct D<'a, 'b: 'a> { a: &'a &'b u8 }"},
        {"struct E<T: FRAG> { a: T }", "std::fmt::Debug", "struct E<T: std::fmt::Debug> { a: T }"},
        {"struct F { FRAG: u8 }", "x", "struct F { x: u8 }"},
        {"struct G { a: Vec<FRAG> }", "u8", "struct G { a: Vec<u8> }"},
        {"struct H { a: [u8; FRAG] }", "1 + 2", "struct H { a: [u8; 1 + 2] }"},
    };
    // Every case runs with one and with two groups around the fragment, so a parser that peels off
    // only a single layer fails on the second round.
    for (const auto& c : cases) {
        for (bool nested : {false, true}) {
            TokenStream tokens = with_fragment(c.src, c.fragment, nested);
            auto r = parse_derive_input(tokens);
            ASSERT_TRUE(r.ok()) << c.src << " with " << c.fragment << ": " << r.error().first_message();
            // Both sides go through to_source, so the spacing is the printer's on each and only
            // the text of the tokens decides.
            EXPECT_EQ(to_source(tokens_of(*r)), to_source(lex_src(c.printed).tokens)) << c.src;
        }
    }
    // Literals, also behind a minus sign, and paths.
    for (const char* lit : {"3", "-3", "1.5", "\"s\"", "true"}) {
        auto l = parse_lit(with_fragment("FRAG", lit));
        ASSERT_TRUE(l.ok()) << lit;
        // The expected sign is read from the first character of the case: `-3` is the only one
        // that starts with a minus.
        EXPECT_EQ(l->negative(), lit[0] == '-') << lit;
        auto nested = parse_lit(with_fragment("FRAG", lit, true));
        EXPECT_TRUE(nested.ok()) << lit;
    }
    // Looking through the group does not make its content a literal: an operation inside is still
    // refused.
    EXPECT_FALSE(parse_lit(with_fragment("FRAG", "1 + 2")).ok());
    auto p = parse_path(with_fragment("FRAG", "a::b<T>"));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(path_to_string(*p), "a::b<T>");
    // An expression keeps its group: its tokens may need it for precedence.
    auto meta = parse_meta_list(with_fragment("min = FRAG", "1 + 2"));
    ASSERT_TRUE(meta.ok());
    const auto* nv = (*meta)[0].name_value();
    ASSERT_NE(nv, nullptr);
    // There is one entry at this level, the group itself. Without it, the three tokens `1`, `+`
    // and `2` would stand here.
    ASSERT_EQ(nv->value.tokens.level_size(), 1u);
    EXPECT_TRUE(nv->value.tokens.front().is_group(Delimiter::None));
}

class ParseDeriveInputErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ParseDeriveInputErrors, RejectedWithSpan) {
    const BadCase& bc = GetParam();
    Lexed l = lex_src(bc.src);
    auto r = parse_derive_input(l.tokens);
    ASSERT_FALSE(r.ok()) << bc.src;
    // The whole message is compared here, including the beginning about the end of input, and not
    // merely a part of it.
    EXPECT_EQ(r.error().first_message(), bc.message) << bc.src;
    if (*bc.at) {
        EXPECT_EQ(error_at(l, r), bc.at) << bc.src << ": " << bc.message;
    }
}

// Inside a group the error at its end points at the opening bracket: `struct S { x: }` gives
// column 10, the `{`. At the end of all tokens it points at the last one, so `struct S` gives
// column 8. `self` is refused as a field name although `fn` is accepted, because Rust has no raw
// form `r#self`. A chained comparison is blamed on its second operator, in column 20.
INSTANTIATE_TEST_SUITE_P(
    Parse, ParseDeriveInputErrors,
    ::testing::Values(
        BadCase{"struct S { x: }", "unexpected end of input, expected type", "1:10"},
        BadCase{"fn f() {}", "expected one of: `struct`, `enum`, `union`", "1:1"},
        BadCase{"pub trait T {}", "expected one of: `struct`, `enum`, `union`", "1:5"},
        BadCase{"union { }", "expected one of: `struct`, `enum`, `union`", "1:1"},
        BadCase{"struct { }", "expected identifier", "1:8"},
        BadCase{"struct type;", "expected identifier, found keyword `type`", "1:8"},
        BadCase{"struct S", "unexpected end of input, expected one of: `where`, `{`, `(`, `;`", "1:8"},
        BadCase{"struct S(u8)", "unexpected end of input, expected `where` or `;`", "1:9"},
        BadCase{"struct S {};", "unexpected token", "1:12"},
        BadCase{"struct S { x: u8 y: u8 }", "expected `,`", "1:18"},
        BadCase{"struct S { x u8 }", "expected `:`", "1:14"},
        BadCase{"struct S { self: u8 }", "expected identifier, found keyword `self`", "1:12"},
        BadCase{"struct fn { a: u8 }", "expected identifier, found keyword `fn`", "1:8"},
        BadCase{"struct S<T where T: X;", "expected `,` or `>`", "1:12"},
        BadCase{"struct S<T> where T: X [u8];", "expected `{` or `;`", "1:24"},
        BadCase{"enum E { A B }", "expected `,`", "1:12"},
        BadCase{"enum E { A = }", "unexpected end of input, expected an expression", "1:8"},
        BadCase{"enum E { A = 1 2 }", "expected `,`", "1:16"},
        BadCase{"enum E;", "expected `where` or `{`", "1:7"},
        BadCase{"union U(u8);", "expected `{`", "1:8"}, BadCase{"#![inner] struct S;",
                                                                  "an inner attribute is not permitted in this context", "1:1"},
        BadCase{"#[a b] struct S;", "unexpected token", "1:5"},
        BadCase{"#[] struct S;", "unexpected end of input, expected identifier", "1:2"},
        BadCase{"#[a = ] struct S;", "unexpected end of input, expected an expression", "1:2"},
        BadCase{"# struct S;", "expected `[`", "1:3"},
        BadCase{"struct S { x: Vec<u8 }", "unexpected end of input, expected `,` or `>`", "1:10"},
        BadCase{"enum E { A = 1 < 2 < 3 }", "comparison operators cannot be chained", "1:20"},
        BadCase{"", "unexpected end of input, expected one of: `struct`, `enum`, `union`", ""}));

// ---- Attributes and meta items ---------------------------------------------------

TEST(ParseMeta, List) {
    Lexed l = lex_src("rename = \"a\", skip, rename(serialize = \"b\"), crate = \"c\", default, type = \"x\","
                      " min = -10, with = a::b, doc = concat!(\"a\", \"b\"),");
    auto r = parse_meta_list(l.tokens);
    ASSERT_TRUE(r.ok()) << r.error().first_message();
    ASSERT_EQ(r->size(), 9u);
    // Keywords such as `crate`, `default` and `type` are accepted as keys and answer to their
    // plain names, since attributes use them like any other word.
    EXPECT_TRUE(path_is_ident((*r)[0].path(), "rename"));
    EXPECT_EQ(debug_string((*r)[0].name_value()->value), "Lit(\"a\")");
    EXPECT_TRUE((*r)[1].is_path());
    ASSERT_NE((*r)[2].list(), nullptr);
    // The arguments of a list are kept as unparsed tokens; they would have to be parsed in a
    // further step.
    EXPECT_EQ(to_source((*r)[2].list()->tokens), "serialize = \"b\"");
    EXPECT_TRUE(path_is_ident((*r)[3].path(), "crate"));
    EXPECT_TRUE(path_is_ident((*r)[5].path(), "type"));
    // A minus sign in front of a number is part of the literal, so a limit such as `-10` can be
    // read without evaluating an expression.
    const Expr& min = (*r)[6].name_value()->value;
    ASSERT_EQ(min.kind, Expr::Kind::Lit);
    EXPECT_TRUE(min.lit->negative());
    EXPECT_EQ(min.lit->kind(), Lit::Kind::Int);
    EXPECT_EQ((*r)[7].name_value()->value.kind, Expr::Kind::Path);
    // A macro call is neither a literal nor a path, so it is kept only as its tokens and shown
    // under the general `Expr(...)`.
    EXPECT_EQ(debug_string((*r)[8].name_value()->value), "Expr(concat ! (\"a\" , \"b\"))");
    EXPECT_TRUE(same_tokens(tokens_of(*r), l.tokens));
}

TEST(ParseMeta, ListErrors) {
    // `a == 1` is not read as `a =` followed by something wrong: `==` is one operator, so `a` is
    // already complete as a bare path and a comma is asked for. In `a,, b` a name is missing
    // between the commas.
    struct Case {
        const char* src;
        const char* message;
    } cases[] = {
        {"rename = ", "unexpected end of input, expected an expression"},
        {"rename \"a\"", "expected `,`"},
        {"\"a\"", "expected identifier"},
        {"a,, b", "expected identifier"},
        {"a = 1 + ", "unexpected end of input, expected an expression"},
        {"a == 1", "expected `,`"},
    };
    for (const auto& c : cases) {
        auto r = parse_meta_list(lex_src(c.src).tokens);
        ASSERT_FALSE(r.ok()) << c.src;
        EXPECT_EQ(r.error().first_message(), c.message) << c.src;
    }
}

TEST(ParseAttribute, ParseArgs) {
    // Three ways to write one attribute. Only the form with parentheses has arguments to parse;
    // the bare word and the `=` form parse as attributes and fail in parse_args, each with its own
    // message.
    auto attrs = parse_outer_attributes(lex_src("#[serde(rename = \"a\", skip)] #[serde] #[serde = \"x\"]").tokens);
    ASSERT_TRUE(attrs.ok());
    ASSERT_EQ(attrs->size(), 3u);
    auto args = (*attrs)[0].parse_args(mv::test::test_arena());
    ASSERT_TRUE(args.ok());
    EXPECT_EQ(args->size(), 2u);
    auto bare = (*attrs)[1].parse_args(mv::test::test_arena());
    ASSERT_FALSE(bare.ok());
    EXPECT_EQ(bare.error().first_message(), "expected attribute arguments in parentheses: #[serde(...)]");
    auto nv = (*attrs)[2].parse_args(mv::test::test_arena());
    ASSERT_FALSE(nv.ok());
    EXPECT_EQ(nv.error().first_message(), "expected parentheses: #[serde(...)]");
}

TEST(ParseAttribute, ArgErrorAtEndPointsAtGroup) {
    Lexed l = lex_src("#[serde(rename =)]");
    auto attrs = parse_outer_attributes(l.tokens);
    ASSERT_TRUE(attrs.ok());
    auto args = (*attrs)[0].parse_args(mv::test::test_arena());
    ASSERT_FALSE(args.ok());
    // Nothing is left inside the parentheses after `rename =`, so the error falls on the group,
    // whose `(` stands in column 8 of `#[serde(`.
    EXPECT_EQ(error_at(l, args), "1:8");
}

TEST(ParseAttribute, InnerAndDoc) {
    int depth = 0;
    TokenStream tokens = lex_src("#![allow(x)] /// doc\n").tokens;
    // The cursor is made by hand because two attributes are read from one stream, one after the
    // other. The entry points for a whole stream would refuse whatever the first one leaves over.
    // The depth counter belongs to the caller and must outlive the cursor.
    Cursor c(test_arena(), tokens, call_site, &depth);
    auto inner = parse_attribute_at(c);
    ASSERT_TRUE(inner.ok());
    EXPECT_EQ(inner->style(), Attribute::Style::Inner);
    auto doc = parse_attribute_at(c);
    ASSERT_TRUE(doc.ok());
    // A doc comment arrives as an ordinary attribute of the form `doc = "..."`, and so its text
    // can be read as a literal like any other value.
    EXPECT_TRUE(path_is_ident(doc->path(), "doc"));
    ASSERT_NE(doc->meta->name_value(), nullptr);
    EXPECT_EQ(doc->meta->name_value()->value.kind, Expr::Kind::Lit);
    EXPECT_TRUE(c.eof());
}

// ---- Literals ---------------------------------------------------------------------

TEST(ParseLit, Kinds) {
    // The suffix and the exponent decide between the numeric kinds: `1f32`, `2_f64` and `1e3` are
    // floats without a decimal point. In `0x1F` the `F` is a hexadecimal digit, so the literal
    // remains an integer. Raw strings have the same kind as their plain forms.
    struct Case {
        const char* src;
        Lit::Kind kind;
        bool negative;
    } cases[] = {
        {"\"s\"", Lit::Kind::Str, false},     {"r#\"s\"#", Lit::Kind::Str, false},
        {"b\"s\"", Lit::Kind::ByteStr, false}, {"br\"s\"", Lit::Kind::ByteStr, false},
        {"c\"s\"", Lit::Kind::CStr, false},    {"b'a'", Lit::Kind::Byte, false},
        {"'a'", Lit::Kind::Char, false},       {"1", Lit::Kind::Int, false},
        {"-1", Lit::Kind::Int, true},          {"0xff_u8", Lit::Kind::Int, false},
        {"1u64", Lit::Kind::Int, false},       {"1.5", Lit::Kind::Float, false},
        {"- 2.5e3", Lit::Kind::Float, true},   {"1f32", Lit::Kind::Float, false},
        {"true", Lit::Kind::Bool, false},      {"false", Lit::Kind::Bool, false},
        {"1e3", Lit::Kind::Float, false},      {"0x1F", Lit::Kind::Int, false},
        {"0b1", Lit::Kind::Int, false},        {"2_f64", Lit::Kind::Float, false},
        {"cr\"s\"", Lit::Kind::CStr, false},   {"br#\"s\"#", Lit::Kind::ByteStr, false},
    };
    for (const auto& c : cases) {
        Lexed l = lex_src(c.src);
        auto r = parse_lit(l.tokens);
        ASSERT_TRUE(r.ok()) << c.src;
        EXPECT_EQ(r->kind(), c.kind) << c.src;
        EXPECT_EQ(r->negative(), c.negative) << c.src;
        EXPECT_TRUE(same_tokens(tokens_of(*r), l.tokens)) << c.src;
    }
    // A minus sign may stand once and only before a number. `1 2` fails because a second token is
    // left over, not because of the first.
    for (const char* bad : {"-\"s\"", "x", "1 2", "--1", "-", ""})
        EXPECT_FALSE(parse_lit(lex_src(bad).tokens).ok()) << bad;
}

// ---- Expressions ------------------------------------------------------------------

TEST(ParseExpr, Accepted) {
    for (const char* src :
         {"1", "-1", "!x", "*p", "&x", "&mut x", "&&x", "a + b * c - d / e % f", "a << 3 | b >> 1 & c ^ d",
          "a && b || !c", "a == b", "a != b && c <= d", "x as u8", "x as u8 as i64 + 1", "-x as u32",
          "a..b", "a..", "..b", "..", "a..=b", "x.y", "x.y.z()", "x.0.1", "x.f::<u8>(1, 2)", "f()",
          "f(a, b,)", "a[0]", "a?", "fut.await", "(a, b)", "(a)", "()", "(a,)", "[a, b]", "[0; 4]", "[]",
          "{ a; b }", "unsafe { x }", "const { 3 }", "m!(x)", "a::m![x]", "S { a: 1 }", "a::S { a }",
          "|x| x + 1", "|| 3", "move |x: u8| -> u8 { x }", "if a { 1 } else if b { 2 } else { 3 }",
          "if let Some(x) = y { x } else { 0 }", "match x { _ => 1 }", "loop { break }", "while x < 3 {}",
          "for i in 0..3 {}", "'a: loop {}", "async move {}", "<T as Tr>::f()", "<T>::CONST",
          "::std::mem::size_of::<T>()", "concat!(\"a\", \"b\")", "1 + 1", "Self::X", "self.x",
          "1.max(2)", "true", "\"s\".len()", "x = 1"}) {
        Lexed l = lex_src(src);
        int depth = 0;
        // A cursor is used in place of parse_expr, so that the test can see where parsing stopped
        // and not only whether it succeeded.
        Cursor c(test_arena(), l.tokens, call_site, &depth);
        auto r = parse_expr_at(c);
        if (std::string(src) == "x = 1") {
            // Assignment is not an expression form we take: it ends before `=`.
            ASSERT_TRUE(r.ok());
            // Position 1 is just behind `x`, with `=` still unread. The caller can then decide
            // what the `=` means.
            EXPECT_EQ(c.pos(), 1u);
            continue;
        }
        ASSERT_TRUE(r.ok()) << src << ": " << r.error().first_message();
        // Success alone would not be enough: an expression parser that stopped early would return
        // a good result for the part it had read.
        EXPECT_TRUE(c.eof()) << src << " stopped at " << c.pos();
        EXPECT_TRUE(same_tokens(r->tokens, l.tokens)) << src;
    }
}

TEST(ParseExpr, Rejected) {
    // Unlike the cursor above, parse_expr must use up the whole stream. That is why `1 2`, `a +=
    // 1` and `S { a } { b }` are refused although each begins with a complete expression. The
    // chained comparisons fail for a different reason, as they do in Rust.
    for (const char* src : {"", "1 +", "a <", "a < b < c", "a == b == c", "x as", "f(,)", "[a b]", "(a b)",
                            "struct", "x.", "x.f::<u8>", "|x", "if a", "match x", "..=", "a..=",
                            "unsafe", "1 2", "a += 1", "S { a } { b }"}) {
        EXPECT_FALSE(parse_expr(lex_src(src).tokens).ok()) << src;
    }
}

// Only literals and paths get a kind of their own, and everything else is Other. `-10` counts as a
// literal, but `-x` is an operation; `f::<T>` is still a path as long as it is not called.
TEST(ParseExpr, Classification) {
    struct Case {
        const char* src;
        Expr::Kind kind;
        const char* debug;
    } cases[] = {
        {"\"a\"", Expr::Kind::Lit, "Lit(\"a\")"},   {"true", Expr::Kind::Lit, "Lit(true)"},
        {"-10", Expr::Kind::Lit, "Lit(-10)"},       {"a::b", Expr::Kind::Path, "Path(a::b)"},
        {"f::<T>", Expr::Kind::Path, "Path(f::<T>)"}, {"1 + 1", Expr::Kind::Other, "Expr(1 + 1)"},
        {"-x", Expr::Kind::Other, "Expr(- x)"},
    };
    for (const auto& c : cases) {
        auto r = parse_expr(lex_src(c.src).tokens);
        ASSERT_TRUE(r.ok()) << c.src;
        EXPECT_EQ(r->kind, c.kind) << c.src;
        EXPECT_EQ(debug_string(*r), c.debug) << c.src;
    }
    // `$e:expr` arrives as an invisible group; the literal inside still counts.
    TokenStream grouped{make_group(Delimiter::None, lex_src("\"doc\"").tokens, 2)};
    auto r = parse_expr(grouped);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->kind, Expr::Kind::Lit);
    // The kind looks through the group, yet the tokens still contain it, so printing the
    // expression gives back exactly what came in.
    EXPECT_TRUE(same_tokens(r->tokens, grouped));
}

TEST(ParseExpr, StructLiteralNotTakenInConditions) {
    // In a condition the brace after `S` has to open the body of the `if`. If it were taken as a
    // struct literal `S { 1 }`, the condition would swallow the body.
    EXPECT_TRUE(parse_expr(lex_src("if x == S { 1 } else { 2 }").tokens).ok());
    // By the same rule `match S` ends before the brace, so `{ a: 1 }` is taken as the body of the
    // match and the input as a whole is refused.
    EXPECT_TRUE(parse_expr(lex_src("match S { a: 1 }.a { _ => 0 }").tokens).ok() == false);
}

// ---- Nesting bound ------------------------------------------------------------------

TokenStream repeated(const std::string& unit, int n, const std::string& tail) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    s += tail;
    TokenStream out;
    // If lexing fails, the stream stays empty. The loops below assert that it is not empty, so a
    // snippet that did not lex shows up as such and not as a wrong parser message.
    auto r = lex(store_text(s));
    if (r) out = std::move(r).value();
    return out;
}

TEST(ParseNesting, DeepInputIsAnErrorNotACrash) {
    // This is far more than the bound permits, and the 40 levels near the end of the test are well
    // within it. The exact bound is not pinned, so it may be changed between the two without
    // touching this test.
    const int n = 10000;
    // Supplies one `>` for each `Vec<`, so that the depth is the only thing wrong with the input.
    std::string closing(n, '>');
    // Built one at a time: copying a stream this deep would itself recurse deeply.
    std::vector<std::pair<std::string, std::function<TokenStream()>>> types = {
        {"Vec<", [&] { return repeated("Vec<", n, "u8" + closing); }},
        {"&", [&] { return repeated("&", n, "u8"); }},
        {"*const", [&] { return repeated("*const ", n, "u8"); }},
        {"(", [&] { return nested_groups(Delimiter::Parenthesis, n, lex("u8").value()); }},
        {"[", [&] { return nested_groups(Delimiter::Bracket, n, lex("u8").value()); }},
        {"invisible", [&] { return nested_groups(Delimiter::None, n, lex("u8").value()); }},
        {"fn returning fn", [&] { return repeated("fn() -> ", n, "u8"); }},
        {"dyn Fn() -> dyn", [&] { return repeated("dyn Fn() -> ", n, "u8"); }},
        {"array length", [&] {
             // Builds `[u8; (((1)))]` with `n` pairs of parentheses. The nesting lies in the
             // length and not in the type, so the bound must also hold where the type parser goes
             // over to expressions.
             TokenStream len = nested_groups(Delimiter::Parenthesis, n, lex("1").value());
             TokenStream inner = lex("u8;").value();
             extend(inner, std::move(len));
             return make_group(Delimiter::Bracket, inner);
         }},
        {"macro body", [&] {
             // The braces after `m!` are only carried along as tokens, but their depth is bounded
             // too.
             TokenStream out = lex("m!").value();
             extend(out, nested_groups(Delimiter::Brace, n, {}));
             return out;
         }},
    };
    for (auto& [what, make] : types) {
        TokenStream tokens = make();
        ASSERT_FALSE(tokens.empty()) << what;
        auto r = parse_type(tokens);
        ASSERT_FALSE(r.ok()) << what;
        // The message is compared in full, so a failure for some other reason, such as a missing
        // bracket, does not count as a pass. Cases like `&` contain no groups at all and show that
        // the parser's own recursion is bounded, not just the depth of the tokens.
        EXPECT_EQ(r.error().first_message(), "nesting too deep") << what;
    }
    // Expressions recurse by other routes: prefix operators, groups and closure bodies. The mixed
    // case has four operators in each unit, 40000 in all, so that a count kept for only one of
    // them would not do.
    std::vector<std::pair<std::string, std::function<TokenStream()>>> exprs = {
        {"-", [&] { return repeated("-", n, "1"); }},
        {"!", [&] { return repeated("! ", n, "x"); }},
        {"&mut", [&] { return repeated("&mut ", n, "x"); }},
        {"(", [&] { return nested_groups(Delimiter::Parenthesis, n, lex("1").value()); }},
        {"[", [&] { return nested_groups(Delimiter::Bracket, n, lex("1").value()); }},
        {"block", [&] { return nested_groups(Delimiter::Brace, n, lex("1").value()); }},
        {"closures", [&] { return repeated("|x| ", n, "x"); }},
        {"mixed unary", [&] { return repeated("- & * ! ", n, "x"); }},
    };
    for (auto& [what, make] : exprs) {
        TokenStream tokens = make();
        ASSERT_FALSE(tokens.empty()) << what;
        auto r = parse_expr(tokens);
        ASSERT_FALSE(r.ok()) << what;
        EXPECT_EQ(r.error().first_message(), "nesting too deep") << what;
    }
    // Index 1 is the bracket group behind `#`, so the parentheses become the arguments of `a`. The
    // refusal comes from reading the attribute itself, before anyone asks for its arguments.
    TokenStream meta = lex("#[a]").value();
    meta = appended_into(meta, 1, nested_groups(Delimiter::Parenthesis, n, {}));
    auto attrs = parse_outer_attributes(meta);
    ASSERT_FALSE(attrs.ok());
    EXPECT_EQ(attrs.error().first_message(), "nesting too deep");
    // Long flat sequences are fine.
    EXPECT_TRUE(parse_expr(repeated("1 + ", 10000, "1")).ok());
    // Each unit holds two casts, so this is a chain of 6000; only the first `x` is a value and the
    // later ones are read as type names. Such a chain has to be read in a loop, since one level of
    // nesting for each cast would exceed the bound.
    EXPECT_TRUE(parse_expr(repeated("x as u8 as ", 3000, "u8")).ok());
    // Realistic depth is far below the bound.
    EXPECT_TRUE(parse_type(repeated("Vec<", 40, "u8" + std::string(40, '>'))).ok());
}

// Checks that the bound also holds for a type reached through a struct's field. Index 2 is the
// brace group behind `struct` and `S`, so the 10000 parentheses around `u8` become the type of
// `x`.
TEST(ParseNesting, DeepDeriveInput) {
    TokenStream input = lex("struct S { x: }").value();
    input = appended_into(input, 2, nested_groups(Delimiter::Parenthesis, 10000, lex("u8").value()));
    auto r = parse_derive_input(input);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().first_message(), "nesting too deep");
}

}  // namespace
