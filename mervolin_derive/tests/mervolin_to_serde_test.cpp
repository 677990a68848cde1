// Serde attribute pre-processing: forwarding `mervolin` items, dropping serde
// items outside the keyword table, one rebuilt serde attribute per node.
#include "serde_test_support.hpp"

namespace {

using namespace mv;
using namespace mv::attr;
using serde_test::Msg;
using serde_test::norm;

// Needs a struct with at least one field. The result refers into `in`, so the parsed input must
// outlive it.
const syn::Field& first_field(const syn::DeriveInput& in) {
    return syn::get<syn::DataStruct>(in.data).fields.list().front();
}

struct RewriteCase {
    const char* attrs;     // written on a field
    const char* expected;  // the field's attributes afterwards
};

TEST(MervolinToSerde, RewritesOneNode) {
    // The rebuilt serde attribute goes last: forwarded `mervolin` items first, then the serde
    // items whose names `mervolin` did not use. `with` and `serialize_with` are not forwarded, so
    // serde's own values stay. `bound` is the reverse: dropped from serde but forwarded from
    // `mervolin`. If nothing is left, as with a lone serde `bound`, no serde attribute is written.
    // Duplicates within `mervolin` are kept for the reader to report.
    const RewriteCase cases[] = {
        {R"(#[serde(rename = "a")] #[mervolin(rename = "b")])", R"(#[mervolin(rename = "b")] #[serde(rename = "b")])"},
        {R"(#[mervolin(skip)] #[serde(skip_serializing, skip_serializing_if = "f")])",
         R"(#[mervolin(skip)] #[serde(skip, skip_serializing_if = "f")])"},
        {R"(#[mervolin(with = "T")] #[serde(with = "m")])", R"(#[mervolin(with = "T")] #[serde(with = "m")])"},
        {R"(#[mervolin(serialize_with = "f")] #[serde(serialize_with = "g")])",
         R"(#[mervolin(serialize_with = "f")] #[serde(serialize_with = "g")])"},
        {R"(#[serde(bound = "b")])", ""},
        {R"(#[mervolin(bound = "b")])", R"(#[mervolin(bound = "b")] #[serde(bound = "b")])"},
        {R"(#[serde(deserialize_with = "f", alias = "x", crate = "s")])", R"(#[serde(alias = "x")])"},
        {R"(#[mervolin(title = "x", rename = "y")])", R"(#[mervolin(title = "x", rename = "y")] #[serde(rename = "y")])"},
        {R"(#[mervolin(rename = "a", rename = "b")])",
         R"(#[mervolin(rename = "a", rename = "b")] #[serde(rename = "a", rename = "b")])"},
        {R"(/// Doc.
            #[mervolin(rename = "a")] #[serde(default, rename_all = "camelCase")])",
         R"(/// Doc.
            #[mervolin(rename = "a")] #[serde(rename = "a", default, rename_all = "camelCase")])"},
        {R"(#[serde(a::rename = "x", ::skip)] #[mervolin(::rename = "y")])", R"(#[mervolin(::rename = "y")])"},
        {R"(#[serde(rename = "a")] #[repr(u8)] #[serde(default,)] #[serde()])", R"(#[repr(u8)] #[serde(rename = "a", default)])"},
        // serde's `skip` keeps the flag that `mervolin` does not override.
        {R"(#[mervolin(skip_serializing)] #[serde(skip)])",
         R"(#[mervolin(skip_serializing)] #[serde(skip_serializing, skip_deserializing)])"},
        {R"(#[serde(skip)] #[mervolin(skip_deserializing, skip_serializing)])",
         R"(#[mervolin(skip_deserializing, skip_serializing)] #[serde(skip_deserializing, skip_serializing)])"},
        {R"(#[mervolin(default = "f", flatten)] #[serde(default, flatten, rename(serialize = "s"))])",
         R"(#[mervolin(default = "f", flatten)] #[serde(default = "f", flatten, rename(serialize = "s"))])"},
    };
    for (const auto& c : cases) {
        std::string code = std::string("struct S { ") + c.attrs + " a: u8 }";
        auto p = serde_test::parse(code);
        // Rewrites the parsed tree in place, so the attributes must be read from `p->input` after
        // this call.
        auto st = process_serde_attrs(p->input);
        ASSERT_TRUE(st.ok()) << code;
        EXPECT_EQ(to_source(to_tokens(first_field(p->input).attrs)), norm(c.expected)) << code;
    }
}

TEST(MervolinToSerde, RebuiltAttributeKeepsItemSpans) {
    // `deserialize_with` is dropped, and the forwarded `default` moves ahead of `rename`, although
    // it comes later in the source. Token order and span order therefore differ in the rebuilt
    // attribute.
    auto p = serde_test::parse(R"(struct S { #[serde(deserialize_with = "z", rename = "a")] #[mervolin(default)] a: u8 })");
    ASSERT_TRUE(process_serde_attrs(p->input).ok());
    const auto& attrs = first_field(p->input).attrs;
    // The untouched `mervolin` attribute and the rebuilt serde one, which is last.
    ASSERT_EQ(attrs.size(), 2u);
    const syn::Attribute& rebuilt = attrs.back();
    // The parts that wrap the items have no single source position, so they carry `call_site`. The
    // items keep the user's spans, which lets a later error point at what was written.
    EXPECT_EQ(rebuilt.pound.span, call_site);
    EXPECT_EQ(rebuilt.bracket.span, call_site);
    const syn::MetaList* list = rebuilt.meta->list();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->path.segments[0].ident.span, call_site);
    EXPECT_EQ(list->delim.span, call_site);
    // default, `,`, rename = "a"
    ASSERT_EQ(list->tokens.size(), 5u);
    EXPECT_EQ(p->covered(list->tokens[0].span, list->tokens[0].span), "default");
    // The comma between items is newly made, unlike its neighbours, and so has no source position
    // either.
    EXPECT_EQ(list->tokens[1].span, call_site);
    EXPECT_EQ(p->covered(list->tokens[2].span, list->tokens[4].span), R"(rename = "a")");
}

TEST(MervolinToSerde, EveryNodeInOrder) {
    // Places attributes on the container, on a variant, on a named field inside a variant and on a
    // tuple field, so a level skipped by the walk would show up below.
    auto p = serde_test::parse(R"(
        #[mervolin(rename = "C")] #[serde(tag = "t")]
        enum E {
            #[mervolin(rename = "v")] V { #[mervolin(rename = "f")] f: u8 },
            W(#[serde(skip)] u8),
        }
    )");
    ASSERT_TRUE(process_serde_attrs(p->input).ok());
    const auto& in = p->input;
    const auto& e = syn::get<syn::DataEnum>(in.data);
    // `tag` has no counterpart under `mervolin` here, so it survives behind the forwarded
    // `rename`.
    EXPECT_EQ(to_source(to_tokens(in.attrs)), norm(R"(#[mervolin(rename = "C")] #[serde(rename = "C", tag = "t")])"));
    EXPECT_EQ(to_source(to_tokens(e.variants[0].attrs)), norm(R"(#[mervolin(rename = "v")] #[serde(rename = "v")])"));
    EXPECT_EQ(to_source(to_tokens(e.variants[0].fields.list()[0].attrs)),
              norm(R"(#[mervolin(rename = "f")] #[serde(rename = "f")])"));
    EXPECT_EQ(to_source(to_tokens(e.variants[1].fields.list()[0].attrs)), norm("#[serde(skip)]"));

    // Union fields are rewritten as well: `borrow` is dropped while `rename` stays.
    auto u = serde_test::parse(R"(union U { #[serde(rename = "x", borrow)] a: u8 })");
    ASSERT_TRUE(process_serde_attrs(u->input).ok());
    const auto& field = syn::get<syn::DataUnion>(u->input.data).fields.named[0];
    EXPECT_EQ(to_source(to_tokens(field.attrs)), norm(R"(#[serde(rename = "x")])"));
}

TEST(MervolinToSerde, ParseErrorsAreAllReported) {
    // Four attributes are malformed: the bare `serde`, the `mervolin` with `=`, the `rename`
    // without a value and the `a b` without a comma. Variant B is valid and sits between them.
    auto p = serde_test::parse(R"(
        #[serde]
        enum E {
            #[mervolin = "x"] A { #[serde(rename = )] f: u8 },
            #[serde(rename = "ok")] B,
            C(#[mervolin(a b)] u8),
        }
    )");
    auto st = process_serde_attrs(p->input);
    ASSERT_FALSE(st.ok());
    auto msgs = p->messages(st.error());
    // Four messages mean the walk went on after each failure; stopping here on a mismatch also
    // protects the indexing below.
    ASSERT_EQ(msgs.size(), 4u);
    EXPECT_EQ(msgs[0].message, "expected attribute arguments in parentheses: #[serde(...)]");
    EXPECT_EQ(msgs[0].at, "serde");
    EXPECT_EQ(msgs[1].message, "expected parentheses: #[mervolin(...)]");
    // The last error points at `b`, the token found where a comma or the end was expected.
    EXPECT_EQ(msgs[3].at, "b");
    // The valid nodes were rewritten all the same.
    const auto& e = syn::get<syn::DataEnum>(p->input.data);
    // An error status therefore does not mean that the tree was left unchanged.
    EXPECT_EQ(to_source(to_tokens(e.variants[1].attrs)), norm(R"(#[serde(rename = "ok")])"));
}

TEST(MervolinToSerde, ReaderSeesTheMervolinValue) {
    // The forwarded `b` replaces serde's `a` before the reader runs, so the two do not count as a
    // duplicate.
    auto r = serde_test::read(R"(struct S { #[serde(rename = "a")] #[mervolin(rename = "b")] a: u8 })", true);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.field(0).serde_attrs.name.deserialize, "b");

    // A duplicate under `mervolin` is forwarded and reported by the reader,
    // at the user's second item.
    auto d = serde_test::read(R"(struct S { #[mervolin(rename = "a", rename = "b")] a: u8 })", true);
    // The position is the user's own text because forwarded items keep their spans.
    EXPECT_EQ(d.errors, (std::vector<Msg>{{"duplicate serde attribute `rename`", R"(rename = "b")"}}));

    // `mervolin` supplies one half of `skip` and serde's `skip` the other, so both flags must be
    // set without a duplicate being reported.
    auto s = serde_test::read(R"(struct S { #[mervolin(skip_serializing)] #[serde(skip)] a: u8 })", true);
    EXPECT_TRUE(s.errors.empty());
    EXPECT_TRUE(s.field(0).serde_attrs.skip_serializing);
    EXPECT_TRUE(s.field(0).serde_attrs.skip_deserializing);
}

TEST(MervolinToSerde, GetMetaItems) {
    // Two well-formed `mervolin` attributes, one with a trailing comma, are mixed with a serde one
    // that must be ignored, a bare `mervolin` and one that cannot be parsed.
    auto p = serde_test::parse(R"(
        #[mervolin(a, b = 1,)] #[serde(c)] #[mervolin(d(e))] #[mervolin] #[mervolin(f g)]
        struct S;
    )");
    serde_view::Ctxt lenient;
    // With the last argument true, the two malformed attributes add no items and no errors.
    auto items = get_meta_items(p->input.attrs, "mervolin", lenient, true);
    EXPECT_TRUE(lenient.check().ok());
    std::vector<std::string> names;
    for (const auto& m : items) names.push_back(get_meta_ident(m).value_or("?"));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "d"}));

    serde_view::Ctxt strict;
    // The same three items come back when errors are wanted, so a malformed attribute does not
    // hide the valid ones. A separate context keeps these errors apart from the lenient run.
    EXPECT_EQ(get_meta_items(p->input.attrs, "mervolin", strict, false).size(), 3u);
    auto st = strict.check();
    ASSERT_FALSE(st.ok());
    // One message for the bare attribute and one for `f g`.
    EXPECT_EQ(st.error().messages().size(), 2u);
}

TEST(MervolinToSerde, MetaNames) {
    // A name is given for a path of one segment without a leading `::`, whatever follows it, so
    // `list(x)` gives "list". The `r#` of a raw identifier stays in the name.
    auto p = serde_test::parse(R"(#[x(rename = "a", a::b, ::skip, r#type, list(x))] struct S;)");
    auto items = p->input.attrs[0].parse_args();
    ASSERT_TRUE(items.ok());
    std::vector<std::string> names;
    // The dash marks items without a name, which keeps the result aligned with the source items.
    for (const auto& m : *items) names.push_back(get_meta_ident(m).value_or("-"));
    EXPECT_EQ(names, (std::vector<std::string>{"rename", "-", "-", "r#type", "list"}));
}

}  // namespace
