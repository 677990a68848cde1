// Every node's attribute items read once, and serde's settings as the derive
// takes them: serde keywords under `mervolin` first, serde's own after them
// but for the keywords `mervolin` gives, and what the serde view makes of it.
#include "attr/keywords.hpp"
#include "serde_test_support.hpp"
#include "parse_support.hpp"

namespace {

using namespace mv;
using namespace mv::attr;
using serde_test::Msg;
using serde_test::norm;

// The settings of a node as source, comma-separated.
std::string settings_source(const NodeItems& node) {
    std::string out;
    for (ItemRef ref : node.serde_settings) {
        if (!out.empty()) out += " , ";
        out += to_source(syn::tokens_of(node[ref].meta));
    }
    return out;
}

NodeItems field_items(const serde_test::Parsed& p, attr::Ctxt& cx) {
    return read_node_items(cx, syn::get<syn::DataStruct>(p.input.data).fields.list().front().attrs);
}

struct SettingsCase {
    const char* attrs;     // written on a field
    const char* settings;  // its serde settings
};

TEST(SerdeSettings, MervolinOverSerdeOnOneNode) {
    const SettingsCase cases[] = {
        {R"(#[serde(rename = "a")] #[mervolin(rename = "b")])", R"(rename = "b")"},
        {R"(#[mervolin(skip)] #[serde(skip_serializing, skip_serializing_if = "f")])",
         R"(skip, skip_serializing_if = "f")"},
        // `with` forms under `mervolin` name a schema, not serde's functions.
        {R"(#[mervolin(with = "T")] #[serde(with = "m")])", R"(with = "m")"},
        {R"(#[mervolin(serialize_with = "f")] #[serde(serialize_with = "g")])", R"(serialize_with = "g")"},
        // `bound` is the derive's own under `mervolin` and nothing under `serde`.
        {R"(#[serde(bound = "b")])", ""},
        {R"(#[mervolin(bound = "b")])", ""},
        {R"(#[serde(getter = "f", alias = "x", crate = "s")])", R"(alias = "x")"},
        {R"(#[mervolin(title = "x", rename = "y")])", R"(rename = "y")"},
        {R"(#[mervolin(rename = "a", rename = "b")])", R"(rename = "a", rename = "b")"},
        {R"(/// Doc.
            #[mervolin(rename = "a")] #[serde(default, rename_all = "camelCase")])",
         R"(rename = "a", default, rename_all = "camelCase")"},
        {R"(#[serde(a::rename = "x", ::skip)] #[mervolin(::rename = "y")])", ""},
        {R"(#[serde(rename = "a")] #[repr(u8)] #[serde(default,)] #[serde()])", R"(rename = "a", default)"},
        // serde's `skip` stays: it sets the flag `mervolin` leaves unset.
        {R"(#[mervolin(skip_serializing)] #[serde(skip)])", "skip_serializing, skip"},
        {R"(#[serde(skip)] #[mervolin(skip_deserializing, skip_serializing)])",
         "skip_deserializing, skip_serializing, skip"},
        {R"(#[mervolin(default = "f", flatten)] #[serde(default, flatten, rename(serialize = "s"))])",
         R"(default = "f", flatten, rename(serialize = "s"))"},
    };
    for (const auto& c : cases) {
        std::string code = std::string("struct S { ") + c.attrs + " a: u8 }";
        auto p = serde_test::parse(code);
        attr::Ctxt cx(mv::test::test_arena());
        NodeItems node = field_items(*p, cx);
        EXPECT_TRUE(cx.check().ok()) << code;
        EXPECT_EQ(settings_source(node), norm(c.settings)) << code;
    }
}

TEST(SerdeSettings, ItemsKnowWhatFollowsThem) {
    auto p = serde_test::parse(R"(struct S { #[serde(getter = "z", rename = "a")] #[mervolin(default)] a: u8 })");
    attr::Ctxt cx(mv::test::test_arena());
    NodeItems node = field_items(*p, cx);
    ASSERT_TRUE(cx.check().ok());
    ASSERT_EQ(node.serde.size(), 2u);
    EXPECT_EQ(p->covered(node.serde[0].next, node.serde[0].next), ",");
    EXPECT_FALSE(node.serde[0].last);
    EXPECT_EQ(p->covered(node.serde[1].next, node.serde[1].next), R"("a")");
    EXPECT_TRUE(node.serde[1].last);
    EXPECT_EQ(node.serde[1].attr_index, 0u);
    ASSERT_EQ(node.mervolin.size(), 1u);
    EXPECT_EQ(node.mervolin[0].attr_index, 1u);
    // The settings are the user's items, spanned as written.
    ASSERT_EQ(node.serde_settings.size(), 2u);
    const syn::Meta& first = node[node.serde_settings[0]].meta;
    auto tokens = syn::tokens_of(first);
    EXPECT_EQ(p->covered(tokens.front().span, tokens.back().span), "default");
    EXPECT_EQ(node.serde_settings[1].source, Source::Serde);
    EXPECT_EQ(node.serde_settings[1].index, 1u);
}

TEST(SerdeSettings, EveryNodeInOrder) {
    auto p = serde_test::parse(R"(
        #[mervolin(rename = "C")] #[serde(tag = "t")]
        enum E {
            #[mervolin(rename = "v")] V { #[mervolin(rename = "f")] f: u8 },
            W(#[serde(skip)] u8),
        }
    )");
    attr::Ctxt cx(mv::test::test_arena());
    InputItems items = read_input_items(cx, p->input);
    ASSERT_TRUE(cx.check().ok());
    EXPECT_EQ(settings_source(items.container), norm(R"(rename = "C", tag = "t")"));
    ASSERT_EQ(items.variants.size(), 2u);
    EXPECT_EQ(settings_source(items.variants[0].attrs), norm(R"(rename = "v")"));
    EXPECT_EQ(settings_source(items.variants[0].fields.at(0)), norm(R"(rename = "f")"));
    EXPECT_EQ(settings_source(items.variants[1].attrs), "");
    EXPECT_EQ(settings_source(items.variants[1].fields.at(0)), "skip");

    auto u = serde_test::parse(R"(union U { #[serde(rename = "x", borrow)] a: u8 })");
    attr::Ctxt ucx(mv::test::test_arena());
    InputItems union_items = read_input_items(ucx, u->input);
    ASSERT_TRUE(ucx.check().ok());
    ASSERT_EQ(union_items.fields.size(), 1u);
    EXPECT_EQ(settings_source(union_items.fields[0]), norm(R"(rename = "x")"));
}

TEST(SerdeSettings, ParseErrorsAreAllReported) {
    auto p = serde_test::parse(R"(
        #[serde]
        enum E {
            #[mervolin = "x"] A { #[serde(rename = )] f: u8 },
            #[serde(rename = "ok")] B,
            C(#[mervolin(a b)] u8, #[validate(a b)] u8),
        }
    )");
    attr::Ctxt cx(mv::test::test_arena());
    InputItems items = read_input_items(cx, p->input);
    auto st = cx.check();
    ASSERT_FALSE(st.ok());
    auto msgs = p->messages(st.error());
    ASSERT_EQ(msgs.size(), 4u);
    EXPECT_EQ(msgs[0].message, "expected attribute arguments in parentheses: #[serde(...)]");
    EXPECT_EQ(msgs[0].at, "serde");
    EXPECT_EQ(msgs[1].message, "expected parentheses: #[mervolin(...)]");
    EXPECT_EQ(msgs[3].at, "b");
    // The valid nodes were read all the same; of a list that breaks off, the
    // items before the break count, but for `validate`, another derive's.
    EXPECT_EQ(settings_source(items.variants[1].attrs), norm(R"(rename = "ok")"));
    ASSERT_EQ(items.variants[2].fields[0].mervolin.size(), 1u);
    EXPECT_TRUE(items.variants[2].fields[1].validate.empty());
}

TEST(SerdeSettings, ReaderSeesTheMervolinValue) {
    auto r = serde_test::read(R"(struct S { #[serde(rename = "a")] #[mervolin(rename = "b")] a: u8 })", true);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.field(0).serde_attrs.name.deserialize, "b");

    // A duplicate under `mervolin` is reported by the reader, at the user's
    // second item.
    auto d = serde_test::read(R"(struct S { #[mervolin(rename = "a", rename = "b")] a: u8 })", true);
    EXPECT_EQ(d.errors, (std::vector<Msg>{{"duplicate serde attribute `rename`", R"(rename = "b")"}}));

    auto s = serde_test::read(R"(struct S { #[mervolin(skip_serializing)] #[serde(skip)] a: u8 })", true);
    EXPECT_TRUE(s.errors.empty());
    EXPECT_TRUE(s.field(0).serde_attrs.skip_serializing);
    EXPECT_TRUE(s.field(0).serde_attrs.skip_deserializing);

    // Twice in serde's own items is still a duplicate.
    auto twice = serde_test::read(R"(struct S { #[mervolin(skip_serializing)] #[serde(skip, skip_deserializing)] a: u8 })", true);
    EXPECT_EQ(twice.errors, (std::vector<Msg>{{"duplicate serde attribute `skip_deserializing`", "skip_deserializing"}}));
}

// An item that ends the reading ends that of the rest of its own attribute:
// serde's attribute after a `mervolin` one is still read.
TEST(SerdeSettings, AnUnknownKeywordEndsItsOwnAttribute) {
    auto r = serde_test::read(
        R"(struct S { #[mervolin(rename_all = "lowercase", skip)] #[serde(rename = "x", default)] a: u8 })", true);
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"unknown serde field attribute `rename_all`", "rename_all"}}));
    EXPECT_FALSE(r.field(0).serde_attrs.skip_serializing);
    EXPECT_EQ(r.field(0).serde_attrs.name.deserialize, "x");
    EXPECT_FALSE(r.field(0).serde_attrs.default_value.is_none());
}

// What is missing at the end of an item is reported where the user's
// attribute goes on: at its `,`, or at the last item itself.
TEST(SerdeSettings, SyntaxErrorsPointIntoTheUsersAttribute) {
    auto r = serde_test::read(R"(struct S { #[mervolin(with = "T", rename)] #[serde(default, skip_serializing_if)] a: u8 })", true);
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"unexpected end of input, expected `=` or parentheses", "rename"},
                                          {"unexpected end of input, expected `=`", "skip_serializing_if"}}));
    auto mid = serde_test::read(R"(struct S { #[mervolin(rename, title = "t")] a: u8 })", true);
    EXPECT_EQ(mid.errors, (std::vector<Msg>{{"expected `=` or parentheses", ","}}));
}

TEST(SerdeSettings, NodeItemsByAttribute) {
    auto p = serde_test::parse(R"(
        #[mervolin(a, b = 1,)] #[serde(c)] #[mervolin(d(e))] #[mervolin] #[mervolin(f g)] #[validate(h)]
        #[validate(i j)]
        struct S;
    )");
    attr::Ctxt cx(mv::test::test_arena());
    NodeItems node = read_node_items(cx, p->input.attrs);
    auto st = cx.check();
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error().messages().size(), 2u);
    auto names = [](const std::vector<MetaItem>& items) {
        std::vector<std::string> out;
        for (const auto& m : items) {
            std::string_view key = keyword_of(m.meta);
            out.emplace_back(key.empty() ? "?" : key);
        }
        return out;
    };
    EXPECT_EQ(names(node.mervolin), (std::vector<std::string>{"a", "b", "d", "f"}));
    EXPECT_EQ(names(node.serde), (std::vector<std::string>{"c"}));
    EXPECT_EQ(names(node.validate), (std::vector<std::string>{"h"}));
    EXPECT_TRUE(node.mervolin[1].next != call_site);
    EXPECT_FALSE(node.mervolin[1].last);  // a trailing comma follows
}

TEST(SerdeSettings, KeywordNames) {
    auto p = serde_test::parse(R"(#[x(rename = "a", a::b, ::skip, r#type, list(x))] struct S;)");
    auto items = p->input.attrs[0].parse_args(mv::test::test_arena());
    ASSERT_TRUE(items.ok());
    std::vector<std::string> names;
    for (const auto& m : *items) {
        std::string_view key = keyword_of(m);
        names.emplace_back(key.empty() ? "-" : key);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"rename", "-", "-", "r#type", "list"}));
}

}  // namespace
