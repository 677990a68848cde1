// The serde attribute reader: names, values, tag representation, messages
// while reading, and the checks after reading.
#include "serde_test_support.hpp"

namespace {

using namespace mv::serde_view;
using mv::model::Style;
using mv::model::Variant;
using serde_test::Msg;
using serde_test::norm;
using serde_test::read;

// Renders a path as token text. A one-word path compares directly with a plain string, while
// expectations for longer ones go through norm, because rendered tokens are spaced differently
// from the way they are written.
std::string src(const mv::syn::Path& p) { return mv::to_source(mv::syn::tokens_of(p)); }

// ---- Names ---------------------------------------------------------------------

TEST(SerdeNames, SourceNamesAndRenameRules) {
    // The raw prefix `r#` appears on the enum and on one field so that the expectations below can
    // show it dropped from serde names: `r#E` is named "E" and `r#type` is named "type".
    auto r = read(R"(
        #[serde(rename_all = "camelCase")]
        enum r#E {
            VeryTasty { very_tasty: u8 },
            #[serde(rename_all = "camelCase")]
            Other { very_tasty: u8, r#type: u8 },
            Tuple(u8, u8),
        }
    )");
    // The ASSERT ends the test when there is no view, so the accessors below do not run on a
    // missing one.
    ASSERT_TRUE(r.view);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.cont().serde_attrs.name.deserialize, "E");
    // The enum's rule names variants, never their fields.
    EXPECT_EQ(r.variant(0).serde_attrs.name.deserialize, "veryTasty");
    EXPECT_EQ(r.variant(0).fields[0].serde_attrs.name.deserialize, "very_tasty");
    // This variant carries its own rule, so `very_tasty` turns into "veryTasty" here, while the
    // same field in the first variant keeps its source name.
    EXPECT_EQ(r.variant(1).fields[0].serde_attrs.name.deserialize, "veryTasty");
    EXPECT_EQ(r.variant(1).fields[1].serde_attrs.name.deserialize, "type");
    // Unnamed fields take their zero-based position as their name, so the second field of the
    // tuple variant is "1". The member, which stands for the field in Rust code, prints the same
    // digit.
    EXPECT_EQ(r.variant(2).fields[1].serde_attrs.name.deserialize, "1");
    EXPECT_EQ(r.variant(2).fields[1].member.to_string(), "1");
    EXPECT_EQ(r.variant(2).style, Style::Tuple);
}

TEST(SerdeNames, RenameSidesAndAcceptedNames) {
    // The container rule and a one-sided rename meet on the same field. The side given in
    // `rename(...)` keeps its written value, and the side left out is filled by the rule, so
    // `ser_only` is written as "a" and read as "SER_ONLY".
    auto r = read(R"(
        #[serde(rename_all = "UPPERCASE")]
        struct S {
            #[serde(rename(serialize = "a"))] ser_only: u8,
            #[serde(rename(deserialize = "b"))] de_only: u8,
            #[serde(rename(deserialize = "c", deserialize = "d"), rename(deserialize = "e"))] many: u8,
            plain: u8,
        }
    )");
    ASSERT_TRUE(r.view);
    EXPECT_TRUE(r.errors.empty());
    const Name& ser_only = r.field(0).serde_attrs.name;
    EXPECT_EQ(ser_only.serialize, "a");
    EXPECT_EQ(ser_only.deserialize, "SER_ONLY");
    const Name& de_only = r.field(1).serde_attrs.name;
    EXPECT_EQ(de_only.serialize, "DE_ONLY");
    EXPECT_EQ(de_only.deserialize, "b");
    EXPECT_TRUE(de_only.deserialize_renamed);
    const Name& many = r.field(2).serde_attrs.name;
    // Three deserialize values are spread over two rename items without an error. The first, "c",
    // becomes the name, and all three are accepted on input. The rule's "MANY" does not appear,
    // since an explicit value replaces it.
    EXPECT_EQ(many.deserialize, "c");
    EXPECT_EQ(serde_test::strings(many.deserialize_aliases), (std::vector<std::string>{"c", "d", "e"}));
    // The list of accepted names includes the field's own name, after the rule has been applied. A
    // field without rename or alias therefore has a list of one entry, not an empty one.
    EXPECT_EQ(serde_test::strings(r.field(3).serde_attrs.name.deserialize_aliases), (std::vector<std::string>{"PLAIN"}));
}

// Three sources can name a variant's field, and the nearest one wins: the field's own rename, then
// the variant's rename_all, then the enum's rename_all_fields. The enum's plain rename_all affects
// the variant names alone.
TEST(SerdeNames, AliasesAndRenameAllFields) {
    auto r = read(R"(
        #[serde(rename_all = "kebab-case", rename_all_fields(deserialize = "camelCase"))]
        enum E {
            #[serde(alias = "old", alias = "older")]
            FirstOne { #[serde(alias = "x", rename = "y")] some_field: u8, other_field: u8 },
            #[serde(rename_all = "UPPERCASE")]
            Second { some_field: u8 },
        }
    )");
    ASSERT_TRUE(r.view);
    EXPECT_TRUE(r.errors.empty());
    const Variant& first = r.cont().data.variants[0];
    EXPECT_EQ(first.serde_attrs.name.deserialize, "first-one");
    // Aliases come first in written order and the name follows, here the one that the kebab-case
    // rule made from `FirstOne`. The comparison is sensitive to order, so sorting the list would
    // break it.
    EXPECT_EQ(serde_test::strings(first.serde_attrs.name.deserialize_aliases), (std::vector<std::string>{"old", "older", "first-one"}));
    EXPECT_EQ(first.fields[0].serde_attrs.name.deserialize, "y");
    EXPECT_EQ(serde_test::strings(first.fields[0].serde_attrs.name.deserialize_aliases), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(first.fields[1].serde_attrs.name.deserialize, "otherField");
    // rename_all_fields was given for the deserialize side only, so the serialize name stays as in
    // the source.
    EXPECT_EQ(first.fields[1].serde_attrs.name.serialize, "other_field");
    // The variant's UPPERCASE rule replaces the enum's camelCase rule for its fields; the two are
    // not combined.
    EXPECT_EQ(r.cont().data.variants[1].fields[0].serde_attrs.name.deserialize, "SOME_FIELD");
}

TEST(SerdeNames, DuplicateRenamesPerSide) {
    // On a field only the serialize side complains; the second deserialize
    // value becomes an accepted name.
    auto f = read(R"(struct S { #[serde(rename = "x", rename = "y")] a: u8 })");
    EXPECT_EQ(f.errors, (std::vector<Msg>{{"duplicate serde attribute `rename`", R"(rename = "y")"}}));
    // The first value stays on both sides. The repeated item still adds "y" to the names accepted
    // when reading, although it was reported.
    EXPECT_EQ(f.field(0).serde_attrs.name.serialize, "x");
    EXPECT_EQ(f.field(0).serde_attrs.name.deserialize, "x");
    EXPECT_EQ(serde_test::strings(f.field(0).serde_attrs.name.deserialize_aliases), (std::vector<std::string>{"x", "y"}));

    // On a container both sides complain.
    auto c = read(R"(#[serde(rename = "x", rename = "y")] struct S;)");
    // The same message at the same place is expected twice, once for each side. Merging equal
    // errors would make this comparison fail, because it checks the count as well as the text.
    EXPECT_EQ(c.errors, (std::vector<Msg>{{"duplicate serde attribute `rename`", R"(rename = "y")"},
                                          {"duplicate serde attribute `rename`", R"(rename = "y")"}}));
    EXPECT_EQ(c.cont().serde_attrs.name.deserialize, "x");

    // Within one split item a container side may be given once.
    auto s = read(R"(#[serde(rename(serialize = "a", serialize = "b"))] struct S;)");
    // Inside the split form the error points at the repeated assignment alone, not at the whole
    // `rename(...)` item. The deserialize side was not given, so it falls back to the struct's own
    // name.
    EXPECT_EQ(s.errors, (std::vector<Msg>{{"duplicate serde attribute `rename`", R"(serialize = "b")"}}));
    EXPECT_EQ(s.cont().serde_attrs.name.serialize, "a");
    EXPECT_EQ(s.cont().serde_attrs.name.deserialize, "S");
}

TEST(SerdeNames, UnknownRenameRule) {
    const std::string expected_tail =
        ", expected one of \"lowercase\", \"UPPERCASE\", \"PascalCase\", \"camelCase\", \"snake_case\", "
        "\"SCREAMING_SNAKE_CASE\", \"kebab-case\", \"SCREAMING-KEBAB-CASE\"";
    auto one = read(R"(#[serde(rename_all = "Title")] enum E { VeryTasty })");
    // The error is placed on the string literal rather than on the whole item. The unknown rule is
    // then dropped, which leaves the variant under its source name.
    EXPECT_EQ(one.errors, (std::vector<Msg>{{"unknown rename rule `rename_all = \"Title\"`" + expected_tail, R"("Title")"}}));
    EXPECT_EQ(one.variant(0).serde_attrs.name.deserialize, "VeryTasty");

    auto split = read(R"(enum E { #[serde(rename_all(serialize = "x", deserialize = "y"))] V { a_b: u8 } })");
    // Both sides are looked up separately, so two bad rules give two errors. The message spells
    // the rule as `rename_all = "x"` even though the source wrote `serialize = "x"`.
    EXPECT_EQ(split.errors, (std::vector<Msg>{{"unknown rename rule `rename_all = \"x\"`" + expected_tail, R"("x")"},
                                              {"unknown rename rule `rename_all = \"y\"`" + expected_tail, R"("y")"}}));

    // A good side still applies.
    auto half = read(R"(#[serde(rename_all(serialize = "nope", deserialize = "kebab-case"))] struct S { a_b: u8 })");
    EXPECT_EQ(half.errors.size(), 1u);
    // "kebab-case" turns `a_b` into "a-b" for reading, while the refused serialize rule leaves
    // "a_b" for writing. One error is recorded, for the bad side.
    EXPECT_EQ(half.field(0).serde_attrs.name.deserialize, "a-b");
    EXPECT_EQ(half.field(0).serde_attrs.name.serialize, "a_b");
}

// ---- Values ----------------------------------------------------------------------

TEST(SerdeValues, WithRemoteDefaultAndSkipIf) {
    // Covers the values that are stored as paths. `with` names a module and is split into two
    // function paths by appending `::serialize` and `::deserialize`; `serialize_with` names the
    // function itself and fills only its own side.
    auto r = read(R"(
        #[serde(remote = "Self")]
        struct S {
            #[serde(with = "a::m")] w: u8,
            #[serde(serialize_with = "ser", skip_serializing_if = "Option::is_none")] s: u8,
            #[serde(default = "make")] d: u8,
            #[serde(default)] e: u8,
        }
    )");
    ASSERT_TRUE(r.view);
    EXPECT_TRUE(r.errors.empty());
    ASSERT_TRUE(r.cont().serde_attrs.remote);
    // `Self` in the remote path is replaced by the name of the struct that carries the attribute,
    // so the stored path reads "S".
    EXPECT_EQ(src(*r.cont().serde_attrs.remote), "S");
    EXPECT_EQ(src(*r.field(0).serde_attrs.serialize_with), norm("a::m::serialize"));
    EXPECT_EQ(src(*r.field(0).serde_attrs.deserialize_with), norm("a::m::deserialize"));
    EXPECT_EQ(src(*r.field(1).serde_attrs.serialize_with), "ser");
    EXPECT_FALSE(r.field(1).serde_attrs.deserialize_with);
    EXPECT_EQ(src(*r.field(1).serde_attrs.skip_serializing_if), norm("Option::is_none"));
    // The two forms of `default` are kept apart by kind: `default = "make"` stores a path to call,
    // while a bare `default` stores no function of its own.
    EXPECT_EQ(r.field(2).serde_attrs.default_value.kind, Default::Kind::Path);
    EXPECT_EQ(src(*r.field(2).serde_attrs.default_value.path), "make");
    EXPECT_EQ(r.field(3).serde_attrs.default_value.kind, Default::Kind::Default);

    auto other = read(R"(#[serde(remote = "other::Remote<u8>")] struct S(u8);)");
    // A remote path may carry generic arguments without `::` before them, unlike the function
    // paths in StringsThatAreNotPaths, where "f<T>" is refused.
    EXPECT_EQ(src(*other.cont().serde_attrs.remote), norm("other::Remote<u8>"));
}

TEST(SerdeValues, PathsParsedFromStringsCarryTheLiteralSpan) {
    auto r = read(R"(struct S { #[serde(with = "m")] a: u8 })");
    auto tokens = mv::syn::tokens_of(*r.field(0).serde_attrs.deserialize_with);
    // The separator counts as two tokens, one for each colon, so `m`, `:`, `:` and `deserialize`
    // make four.
    ASSERT_EQ(tokens.level_size(), 4u);  // m :: deserialize
    // Even the appended `deserialize`, which has no text of its own in the source, maps back to
    // the literal with its quotes. Diagnostics about the generated path can thus point at what the
    // user wrote.
    for (const auto& t : tokens) EXPECT_EQ(r.parsed->covered(t.span, t.span), "\"m\"");
}

TEST(SerdeValues, SkippedFieldsDefaultToTheirType) {
    auto r = read(R"(
        struct S {
            #[serde(skip)] a: u8,
            #[serde(skip_deserializing)] b: u8,
            #[serde(skip_serializing)] c: u8,
            #[serde(skip, default = "f")] d: u8,
        }
    )");
    EXPECT_TRUE(r.errors.empty());
    // A field that is not read from input still needs a value, so skip and skip_deserializing
    // imply the plain default. skip_serializing alone does not, because `c` is still read, and an
    // explicit `default = "f"` on `d` is kept rather than overwritten.
    EXPECT_EQ(r.field(0).serde_attrs.default_value.kind, Default::Kind::Default);
    EXPECT_TRUE(r.field(0).serde_attrs.skip_serializing && r.field(0).serde_attrs.skip_deserializing);
    EXPECT_EQ(r.field(1).serde_attrs.default_value.kind, Default::Kind::Default);
    EXPECT_TRUE(r.field(2).serde_attrs.default_value.is_none());
    EXPECT_EQ(r.field(3).serde_attrs.default_value.kind, Default::Kind::Path);

    // The container's default fills skipped fields instead.
    auto c = read(R"(#[serde(default)] struct S { #[serde(skip)] a: u8 })");
    EXPECT_TRUE(c.field(0).serde_attrs.default_value.is_none());
    EXPECT_EQ(c.cont().serde_attrs.default_value.kind, Default::Kind::Default);

    auto e = read(R"(enum E { V { #[serde(skip)] a: u8 } })");
    // The implied default also reaches fields inside an enum variant.
    EXPECT_EQ(e.variant(0).fields[0].serde_attrs.default_value.kind, Default::Kind::Default);
}

TEST(SerdeValues, Bounds) {
    // A bound is an optional list, and absent differs from empty. Absent means that nothing was
    // written for that side; `bound = ""` gives a list that is present with no predicates. Code
    // that tests only for emptiness would confuse the two.
    auto r = read(R"(
        #[serde(bound = "T: Clone, U: Default")]
        enum E<T, U> {
            #[serde(bound(deserialize = "T: Copy"))] A(T),
            B { #[serde(bound = "")] u: U },
        }
    )");
    EXPECT_TRUE(r.errors.empty());
    ASSERT_TRUE(r.cont().serde_attrs.ser_bound && r.cont().serde_attrs.de_bound);
    EXPECT_EQ(r.cont().serde_attrs.ser_bound->size(), 2u);
    EXPECT_EQ(mv::to_source(mv::syn::tokens_of(*r.cont().serde_attrs.de_bound)), norm("T: Clone, U: Default"));
    // The split form names the deserialize side alone, so the serialize side stays absent rather
    // than becoming an empty list.
    EXPECT_FALSE(r.variant(0).serde_attrs.ser_bound);
    EXPECT_EQ(r.variant(0).serde_attrs.de_bound->size(), 1u);
    ASSERT_TRUE(r.variant(1).fields[0].serde_attrs.ser_bound);
    EXPECT_TRUE(r.variant(1).fields[0].serde_attrs.ser_bound->empty());

    // A bad value records its error and leaves an empty list on its side.
    auto bad = read(R"(#[serde(bound(serialize = 5, deserialize = "T: +: x"))] struct S<T>(T);)");
    // The size is asserted first because the next lines index into the vector. For the second
    // error only the place is checked, not its message.
    ASSERT_EQ(bad.errors.size(), 2u);
    EXPECT_EQ(bad.errors[0], (Msg{"expected serde bound attribute to be a string: `serialize = \"...\"`", "5"}));
    EXPECT_EQ(bad.errors[1].at, R"("T: +: x")");
    ASSERT_TRUE(bad.cont().serde_attrs.ser_bound && bad.cont().serde_attrs.de_bound);
    EXPECT_TRUE(bad.cont().serde_attrs.ser_bound->empty());
    EXPECT_TRUE(bad.cont().serde_attrs.de_bound->empty());
}

// ---- Tag representation --------------------------------------------------------

struct TagCase {
    // Holds the text placed between the parentheses of `#[serde(...)]`, the representation
    // expected from it, and the full list of errors in order.
    const char* attrs;
    TagRepr::Kind kind;
    std::vector<Msg> errors;
};

TEST(SerdeTagRepr, DecisionTable) {
    using K = TagRepr::Kind;
    // The dots in these messages are literal text. The messages do not quote the values that the
    // user wrote, so the strings can be shared between rows.
    const char* both = "#[serde(tag = \"...\", content = \"...\")] must be used together";
    const char* u_content = "untagged enum cannot have #[serde(content = \"...\")]";
    const char* u_tag = "enum cannot be both untagged and internally tagged";
    const char* u_both = "untagged enum cannot have #[serde(tag = \"...\", content = \"...\")]";
    // A refused combination falls back to the external representation and is reported once for
    // each keyword taking part. The errors come in the fixed order untagged, tag, content,
    // whatever order the source used: the last row writes content first and still expects it last.
    // The first row yields an empty `#[serde()]`, which is accepted.
    const TagCase cases[] = {
        {"", K::External, {}},
        {R"(content = "c")", K::External, {{both, R"(content = "c")"}}},
        {R"(tag = "t")", K::Internal, {}},
        {R"(tag = "t", content = "c")", K::Adjacent, {}},
        {"untagged", K::Untagged, {}},
        {R"(untagged, content = "c")", K::External, {{u_content, "untagged"}, {u_content, R"(content = "c")"}}},
        {R"(tag = "t", untagged)", K::External, {{u_tag, "untagged"}, {u_tag, R"(tag = "t")"}}},
        {R"(content = "c", untagged, tag = "t")", K::External,
         {{u_both, "untagged"}, {u_both, R"(tag = "t")"}, {u_both, R"(content = "c")"}}},
    };
    for (const auto& c : cases) {
        std::string code = std::string("#[serde(") + c.attrs + ")] enum E { A, B(u8), C { x: u8 } }";
        auto r = read(code);
        // The view must exist even in the rows with errors: a tag conflict is recorded without
        // giving up on the enum. As an ASSERT inside the loop, a failure here also stops the
        // remaining rows.
        ASSERT_TRUE(r.view) << code;
        EXPECT_EQ(r.cont().serde_attrs.tag.kind, c.kind) << code;
        EXPECT_EQ(r.errors, c.errors) << code;
    }
}

TEST(SerdeTagRepr, TagAndContentNames) {
    auto r = read(R"(#[serde(tag = "t", content = "c")] enum E { A })");
    EXPECT_EQ(r.cont().serde_attrs.tag.tag, "t");
    EXPECT_EQ(r.cont().serde_attrs.tag.content, "c");

    // A struct with named fields may carry a tag.
    auto s = read(R"(#[serde(tag = "kind")] struct S { a: u8 })");
    EXPECT_TRUE(s.errors.empty());
    EXPECT_EQ(s.cont().serde_attrs.tag.kind, TagRepr::Kind::Internal);
}

TEST(SerdeTagRepr, InternalTagRefusesTheFirstTupleVariantOnly) {
    auto r = read(R"(#[serde(tag = "t")] enum E { A(u8), B(), C(u8, u8), D(u8, u8, u8) })");
    // `A(u8)` has one field and counts as a newtype variant, which is allowed. `B()` has no fields
    // but is still a tuple variant, so it is the first offender. `C` and `D` would be refused for
    // the same reason but get no message of their own.
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"#[serde(tag = \"...\")] cannot be used with tuple variants", "B()"}}));
    EXPECT_EQ(r.cont().serde_attrs.tag.kind, TagRepr::Kind::Internal);
}

// ---- Messages while reading an item -----------------------------------------

struct MsgCase {
    // Pairs one piece of Rust source with the complete list of errors it must give. An empty list
    // states that the source is accepted.
    const char* code;
    std::vector<Msg> errors;
};

// Runs a table of cases through read and compares the whole error list, so a missing, extra or
// reordered message fails the row. It uses EXPECT, so one bad row does not hide the ones after it,
// and it prints the source to identify the row. The second part of an error is compared as source
// text, which pins down its exact extent.
void expect_messages(const MsgCase* begin, const MsgCase* end) {
    for (const MsgCase* c = begin; c != end; ++c) {
        auto r = read(c->code);
        EXPECT_EQ(r.errors, c->errors) << c->code;
    }
}

TEST(SerdeItemMessages, KeywordsOnTheWrongNode) {
    // A keyword known on one kind of node is unknown on another. In the second row `with` is not a
    // container keyword either, yet only `flatten` is reported, because reading stops there. For
    // `a :: b` the message joins the path without spaces while the location keeps them as written.
    // In the last row the enum's own `deny_unknown_fields` is accepted, leaving one error for the
    // variant.
    const MsgCase cases[] = {
        {R"(#[serde(skip)] struct S;)", {{"unknown serde container attribute `skip`", "skip"}}},
        {R"(#[serde(flatten, with = "m")] struct S;)", {{"unknown serde container attribute `flatten`", "flatten"}}},
        {R"(enum E { #[serde(default)] A })", {{"unknown serde variant attribute `default`", "default"}}},
        {R"(enum E { #[serde(tag = "t")] A })", {{"unknown serde variant attribute `tag`", "tag"}}},
        {R"(struct S { #[serde(rename_all = "camelCase")] a: u8 })",
         {{"unknown serde field attribute `rename_all`", "rename_all"}}},
        {R"(struct S { #[serde(untagged)] a: u8 })", {{"unknown serde field attribute `untagged`", "untagged"}}},
        {R"(struct S { #[serde(a :: b = 1)] a: u8 })", {{"unknown serde field attribute `a::b`", "a :: b"}}},
        {R"(#[serde(deny_unknown_fields)] enum E { #[serde(deny_unknown_fields)] A })",
         {{"unknown serde variant attribute `deny_unknown_fields`", "deny_unknown_fields"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));
}

// A misspelt keyword is reported with the one meant among those of the node's kind; a
// word close to none, or one serde reads and this derive does not, is left to serde.
TEST(SerdeItemMessages, MisspeltKeywords) {
    const MsgCase cases[] = {
        {R"(#[serde(rename_al = "camelCase")] struct S;)",
         {{"unknown serde container attribute `rename_al`; help: did you mean `rename_all`?", "rename_al"}}},
        {R"(struct S { #[serde(flaten)] a: u8 })",
         {{"unknown serde field attribute `flaten`; help: did you mean `flatten`?", "flaten"}}},
        {R"(enum E { #[serde(skip_serialising)] A })",
         {{"unknown serde variant attribute `skip_serialising`; help: did you mean `skip_serializing`?",
           "skip_serialising"}}},
        {R"(struct S { #[serde(untaged)] a: u8 })", {}},  // `untagged` is no field keyword
        {R"(struct S { #[serde(borrow, getter = "f", colour)] a: u8 })", {}},
    };
    // The loop is written out because expect_messages calls read with the source alone, while
    // these rows need the second argument set.
    for (const auto& c : cases) EXPECT_EQ(read(c.code, true).errors, c.errors) << c.code;
}

TEST(SerdeItemMessages, UnknownKeywordEndsTheAttribute) {
    // The items behind it in the same attribute are not read; the next
    // attribute is.
    auto r = read(R"(enum E {
        #[serde(skip_serializing_if = "f", rename = 5)]
        #[serde(rename = "b")]
        A
    })");
    // `skip_serializing_if` belongs to fields, so it is unknown on a variant. `rename = 5` behind
    // it would give an error of its own if it were read; its absence from the list shows that the
    // rest of the attribute was dropped.
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"unknown serde variant attribute `skip_serializing_if`", "skip_serializing_if"}}));
    EXPECT_EQ(r.variant(0).serde_attrs.name.deserialize, "b");
}

TEST(SerdeItemMessages, Duplicates) {
    // Shorthands are recorded as their two halves: skip sets skip_serializing and
    // skip_deserializing, and with sets serialize_with and deserialize_with. A duplicate is found
    // per half, so the message names the half while the location is the later item as written.
    // `skip_deserializing, skip` thus complains about `skip_deserializing` but points at `skip`,
    // and `with` given twice complains twice. The transparent row shows that repeats are also
    // found across separate attributes of one node.
    const MsgCase cases[] = {
        {R"(struct S { #[serde(skip, skip_serializing)] a: u8 })",
         {{"duplicate serde attribute `skip_serializing`", "skip_serializing"}}},
        {R"(struct S { #[serde(skip_deserializing, skip)] a: u8 })",
         {{"duplicate serde attribute `skip_deserializing`", "skip"}}},
        {R"(struct S { #[serde(with = "m", serialize_with = "f")] a: u8 })",
         {{"duplicate serde attribute `serialize_with`", R"(serialize_with = "f")"}}},
        {R"(enum E { #[serde(with = "m", with = "n")] A })",
         {{"duplicate serde attribute `serialize_with`", R"(with = "n")"},
          {"duplicate serde attribute `deserialize_with`", R"(with = "n")"}}},
        {R"(#[serde(tag = "a", tag = "b")] enum E { A })", {{"duplicate serde attribute `tag`", R"(tag = "b")"}}},
        {R"(#[serde(transparent)] #[serde(transparent)] struct S(u8);)",
         {{"duplicate serde attribute `transparent`", "transparent"}}},
        {R"(#[serde(rename_all = "camelCase", rename_all = "snake_case")] enum E { A })",
         {{"duplicate serde attribute `rename_all`", R"(rename_all = "snake_case")"},
          {"duplicate serde attribute `rename_all`", R"(rename_all = "snake_case")"}}},
        {R"(struct S { #[serde(default, default = "f")] a: u8 })",
         {{"duplicate serde attribute `default`", R"(default = "f")"}}},
        {R"(struct S { #[serde(flatten, flatten)] a: u8 })", {{"duplicate serde attribute `flatten`", "flatten"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));

    // The first value stays.
    auto r = read(R"(#[serde(tag = "a", tag = "b")] enum E { A })");
    EXPECT_EQ(r.cont().serde_attrs.tag.tag, "a");
    auto w = read(R"(struct S { #[serde(with = "m", serialize_with = "f")] a: u8 })");
    // The path made from `with` came first and is kept, so the later "f" has no effect.
    EXPECT_EQ(src(*w.field(0).serde_attrs.serialize_with), norm("m::serialize"));
}

TEST(SerdeItemMessages, ValuesThatAreNotStrings) {
    // The error covers the whole value expression, such as `1 + 2`, not just its first token. In a
    // split form the message names the outer keyword as the attribute and the side as the
    // assignment. A byte string does not count as a string.
    const MsgCase cases[] = {
        {R"(struct S { #[serde(rename = 5)] a: u8 })",
         {{"expected serde rename attribute to be a string: `rename = \"...\"`", "5"}}},
        {R"(struct S { #[serde(rename(serialize = b"x"))] a: u8 })",
         {{"expected serde rename attribute to be a string: `serialize = \"...\"`", R"(b"x")"}}},
        {R"(#[serde(tag = some::path)] enum E { A })",
         {{"expected serde tag attribute to be a string: `tag = \"...\"`", "some::path"}}},
        {R"(struct S { #[serde(skip_serializing_if = 1 + 2)] a: u8 })",
         {{"expected serde skip_serializing_if attribute to be a string: `skip_serializing_if = \"...\"`", "1 + 2"}}},
        // The value is checked before the node: no second message.
        {R"(#[serde(tag = 1)] struct S(u8);)", {{"expected serde tag attribute to be a string: `tag = \"...\"`", "1"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));
    // The item is ignored, and reading goes on.
    auto r = read(R"(struct S { #[serde(rename = 5, skip)] a: u8 })");
    // A value of the wrong kind costs only its own item: `skip` behind it is still read. An
    // unknown keyword, by contrast, ends the attribute.
    EXPECT_EQ(r.field(0).serde_attrs.name.deserialize, "a");
    EXPECT_TRUE(r.field(0).serde_attrs.skip_deserializing);
}

TEST(SerdeItemMessages, SuffixedStringStillCounts) {
    auto r = read(R"(struct S { #[serde(rename = "x"suf)] a: u8 })");
    // The suffix is reported and the string is used all the same, so the rename to "x" takes
    // effect. The location includes the suffix.
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"unexpected suffix `suf` on string literal", R"("x"suf)"}}));
    EXPECT_EQ(r.field(0).serde_attrs.name.deserialize, "x");
}

TEST(SerdeItemMessages, MalformedSplitFormGoesOn) {
    auto r = read(R"(struct S { #[serde(rename(other = "x", deserialize = "b"), skip)] a: u8 })");
    // An unexpected name inside the parentheses is reported on its own assignment. Reading then
    // continues both within the parentheses, where `deserialize = "b"` is picked up, and after
    // them, where `skip` is.
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`",
                                           R"(other = "x")"}}));
    EXPECT_EQ(r.field(0).serde_attrs.name.deserialize, "b");
    EXPECT_TRUE(r.field(0).serde_attrs.skip_serializing);

    auto b = read(R"(#[serde(bound(both))] struct S;)");
    // A bare word that is neither side gives the same malformed message, located on the word
    // alone.
    EXPECT_EQ(b.errors, (std::vector<Msg>{{"malformed bound attribute, expected `bound(serialize = ..., deserialize = ...)`",
                                           "both"}}));
}

TEST(SerdeItemMessages, StringsThatAreNotPaths) {
    // The message shows the string in escaped form, so a quote inside the value appears as `\"`
    // there, just as it does in the source literal. The location is the whole literal, not the
    // offending part of it.
    const MsgCase cases[] = {
        {R"(#[serde(remote = "a b")] struct S;)", {{"failed to parse path: \"a b\"", R"("a b")"}}},
        {R"(#[serde(default = "1")] struct S { a: u8 })", {{"failed to parse path: \"1\"", R"("1")"}}},
        {R"(struct S { #[serde(skip_serializing_if = "x::")] a: u8 })", {{"failed to parse path: \"x::\"", R"("x::")"}}},
        {R"(struct S { #[serde(serialize_with = "")] a: u8 })", {{"failed to parse path: \"\"", R"("")"}}},
        {R"(enum E { #[serde(with = "a\"b")] A })", {{"failed to parse path: \"a\\\"b\"", R"("a\"b")"}}},
        // Expression paths take generic arguments only after `::`.
        {R"(struct S { #[serde(serialize_with = "f<T>")] a: u8 })", {{"failed to parse path: \"f<T>\"", R"("f<T>")"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));
    // Same path as the last row with `::` before the arguments, which makes it a valid expression
    // path.
    auto ok = read(R"(struct S { #[serde(serialize_with = "f::<T>")] a: u8 })");
    EXPECT_TRUE(ok.errors.empty());
}

TEST(SerdeItemMessages, ContainerKeywordsOnTheWrongShape) {
    // The location depends on the form of the item. On a unit struct, bare `default` is reported
    // over the whole struct, while `default = "f"` is reported on the item itself. On an enum both
    // forms point at the item.
    const MsgCase cases[] = {
        {R"(#[serde(untagged)] struct S { a: u8 })", {{"#[serde(untagged)] can only be used on enums", "untagged"}}},
        {R"(#[serde(tag = "t")] struct S(u8);)",
         {{"#[serde(tag = \"...\")] can only be used on enums and structs with named fields", R"(tag = "t")"}}},
        {R"(#[serde(tag = "t")] struct S;)",
         {{"#[serde(tag = \"...\")] can only be used on enums and structs with named fields", R"(tag = "t")"}}},
        {R"(#[serde(content = "c")] struct S { a: u8 })",
         {{"#[serde(content = \"...\")] can only be used on enums", R"(content = "c")"}}},
        {R"(#[serde(default)] enum E { A })", {{"#[serde(default)] can only be used on structs", "default"}}},
        {R"(#[serde(default)] pub struct S;)",
         {{"#[serde(default)] can only be used on structs that have fields", "#[serde(default)] pub struct S;"}}},
        {R"(#[serde(default = "f")] enum E { A })",
         {{"#[serde(default = \"...\")] can only be used on structs", R"(default = "f")"}}},
        {R"(#[serde(default = "f")] struct S;)",
         {{"#[serde(default = \"...\")] can only be used on structs that have fields", R"(default = "f")"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));
    // Empty bodies of the other shapes have fields as far as serde cares.
    EXPECT_TRUE(read(R"(#[serde(default)] struct S();)").errors.empty());
    EXPECT_TRUE(read(R"(#[serde(default)] struct S {})").errors.empty());
}

TEST(SerdeItemMessages, SyntaxErrorsEndTheAttribute) {
    // A flag with a value: the flag counts, the rest of the attribute is not read.
    auto with_value = read(R"(struct S { #[serde(flatten = true, rename = "x")] a: u8 })");
    // The flag is recorded before the comma is looked for, so `flatten` holds although the `=`
    // after it is an error. `rename = "x"` lies beyond the error and is not read, which leaves the
    // name as "a".
    EXPECT_EQ(with_value.errors, (std::vector<Msg>{{"expected `,`", "="}}));
    EXPECT_TRUE(with_value.field(0).serde_attrs.flatten);
    EXPECT_EQ(with_value.field(0).serde_attrs.name.deserialize, "a");

    // A value keyword without `=`: the error points where the `=` should be.
    auto value = read(R"(struct S { #[serde(skip_serializing_if, skip)] a: u8 })");
    // The error sits on the comma, the token found in place of `=`. The attribute ends there, so
    // the `skip` after it does not count.
    EXPECT_EQ(value.errors, (std::vector<Msg>{{"expected `=`", ","}}));
    EXPECT_FALSE(value.field(0).serde_attrs.skip_serializing);
    auto last = read(R"(struct S { #[serde(with)] a: u8 })");
    // With nothing left to point at, the error falls back to the keyword itself and says that the
    // input ended.
    EXPECT_EQ(last.errors, (std::vector<Msg>{{"unexpected end of input, expected `=`", "with"}}));
    auto flag = read(R"(struct S { #[serde(rename, skip)] a: u8 })");
    // `rename` may be followed by a value or by a split form, so its message names both
    // possibilities.
    EXPECT_EQ(flag.errors, (std::vector<Msg>{{"expected `=` or parentheses", ","}}));

    // A missing comma between items.
    auto comma = read(R"(struct S { #[serde(skip rename = "x")] a: u8 })");
    // Only the number of errors is fixed here, not the wording. `skip` was complete before the
    // missing comma and stays in force, while the rename behind it is lost.
    ASSERT_EQ(comma.errors.size(), 1u);
    EXPECT_TRUE(comma.field(0).serde_attrs.skip_deserializing);
    EXPECT_EQ(comma.field(0).serde_attrs.name.deserialize, "a");

    // A split form without a value inside.
    auto split = read(R"(struct S { #[serde(rename(serialize), skip)] a: u8 })");
    // A known side without `=` is a syntax error and ends the whole attribute, including items
    // after the closing parenthesis. This differs from an unknown name inside the split form,
    // after which reading goes on.
    ASSERT_EQ(split.errors.size(), 1u);
    EXPECT_FALSE(split.field(0).serde_attrs.skip_serializing);

    // Other nodes are still read.
    auto more = read(R"(struct S { #[serde(rename)] a: u8, #[serde(rename = 1)] b: u8 })");
    // The first error ends the attribute of `a` only. The second, located at "1", comes from `b`
    // and shows that reading moved on to the next field.
    ASSERT_EQ(more.errors.size(), 2u);
    EXPECT_EQ(more.errors[1].at, "1");
}

TEST(SerdeItemMessages, UnionsAreRefusedAfterTheirAttributes) {
    auto r = read(R"(#[serde(untagged, rename = "U")] union U { a: u8 })");
    // The container's attributes are read before the shape is refused, so the `untagged` error
    // comes first and the union error second, over the whole item. No view is produced, so the
    // accessors have nothing to work on here.
    EXPECT_FALSE(r.view);
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"#[serde(untagged)] can only be used on enums", "untagged"},
                                          {"Serde does not support derive for unions",
                                           R"(#[serde(untagged, rename = "U")] union U { a: u8 })"}}));
}

// ---- Checks after reading -------------------------------------------------------

TEST(SerdeChecks, DefaultsOfTupleStructs) {
    // In a tuple struct, positions decide which values are missing, so every field after the first
    // defaulted one needs a default too. Field 1 starts the rule. Field 2 passes because skip
    // implies a default, and field 4 has its own, so fields 3 and 5 remain. Both messages name
    // field 1, the first with a default, and are located on the field's type.
    auto r = read(R"(struct S(u8, #[serde(default)] u8, #[serde(skip)] u8, Vec<u8>, #[serde(default = "f")] u8, i8);)");
    const std::string msg = "field must have #[serde(default)] because previous field 1 has #[serde(default)]";
    EXPECT_EQ(r.errors, (std::vector<Msg>{{msg, "Vec<u8>"}, {msg, "i8"}}));
    // A default on the container covers the fields without their own, so the order no longer
    // matters.
    EXPECT_TRUE(read(R"(#[serde(default)] struct S(#[serde(default)] u8, u8);)").errors.empty());
    // Named fields are read by name.
    EXPECT_TRUE(read(R"(struct S { #[serde(default)] a: u8, b: u8 })").errors.empty());
}

TEST(SerdeChecks, RemoteWithGenericArguments) {
    // The error needs generics on both sides: parameters on the struct and arguments in the remote
    // path. Lifetimes count as well. A generic struct with a plain path, or a plain struct with
    // `R<u8>`, passes.
    const MsgCase cases[] = {
        {R"(#[serde(remote = "a::R<T>")] struct S<T>(T);)", {{"remove generic parameters from this path", R"("a::R<T>")"}}},
        {R"(#[serde(remote = "R<'a>")] struct S<'a>(&'a u8);)", {{"remove generic parameters from this path", R"("R<'a>")"}}},
        {R"(#[serde(remote = "a::R")] struct S<T>(T);)", {}},
        {R"(#[serde(remote = "R<u8>")] struct S(u8);)", {}},
    };
    expect_messages(std::begin(cases), std::end(cases));
}

TEST(SerdeChecks, FlattenInTupleShapes) {
    const char* tuple = "#[serde(flatten)] cannot be used on tuple structs";
    const char* newtype = "#[serde(flatten)] cannot be used on newtype structs";
    // One unnamed field selects the newtype wording and more than one the tuple wording. Variants
    // share the struct messages, so `T` and `N` are also described as structs. The location takes
    // in the field's attributes and visibility but not its neighbours, and the named field in
    // variant `S` is accepted.
    const MsgCase cases[] = {
        {R"(struct S(#[serde(flatten)] A, B);)", {{tuple, "#[serde(flatten)] A"}}},
        {R"(struct S(#[serde(flatten)] pub A);)", {{newtype, "#[serde(flatten)] pub A"}}},
        {R"(enum E { T(u8, #[serde(flatten)] A), N(#[serde(flatten)] A), S { #[serde(flatten)] a: A } })",
         {{tuple, "#[serde(flatten)] A"}, {newtype, "#[serde(flatten)] A"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));
}

TEST(SerdeChecks, VariantsWithFunctions) {
    auto r = read(R"(enum E {
        #[serde(with = "m", skip)] A { #[serde(skip_serializing)] x: u8, #[serde(skip_serializing_if = "f")] y: u8 },
        #[serde(serialize_with = "f")] B(#[serde(skip_deserializing)] u8),
        #[serde(with = "m")] C(u8, #[serde(skip_deserializing)] u8),
    })");
    // Locations are compared as source text, so these strings must repeat the variants above
    // character for character.
    const std::string a =
        R"(#[serde(with = "m", skip)] A { #[serde(skip_serializing)] x: u8, #[serde(skip_serializing_if = "f")] y: u8 })";
    const std::string c = R"(#[serde(with = "m")] C(u8, #[serde(skip_deserializing)] u8))";
    const std::string both = "cannot have both #[serde(";
    // The serialize side is checked in full before the deserialize side, and within a side the
    // variant's own skip comes before its fields. For `A` this gives three serialize errors and
    // then one for deserialize. `B` pairs a serialize function with a field skipped only for
    // deserializing, so nothing clashes. An unnamed field is cited by position, as in `#1`.
    EXPECT_EQ(r.errors,
              (std::vector<Msg>{
                  {"variant `A` " + both + "serialize_with)] and #[serde(skip_serializing)]", a},
                  {"variant `A` " + both + "serialize_with)] and a field `x` marked with #[serde(skip_serializing)]", a},
                  {"variant `A` " + both + "serialize_with)] and a field `y` marked with #[serde(skip_serializing_if)]", a},
                  {"variant `A` " + both + "deserialize_with)] and #[serde(skip_deserializing)]", a},
                  {"variant `C` " + both + "deserialize_with)] and a field #1 marked with #[serde(skip_deserializing)]", c},
              }))
        << "B's serialize_with has no deserialize side";
}

TEST(SerdeChecks, InternalTagConflicts) {
    const char* msg = "variant field name `kind` conflicts with internal tag";
    struct Case {
        const char* variants;
        bool conflict;
    };
    // Names are compared per direction, and a direction skipped by the variant or the field drops
    // out. With `skip_serializing` on the variant and `skip_deserializing` on the field, neither
    // direction is left, so `kind` is harmless. The accepted input names count too: "kind" as a
    // second deserialize value conflicts even though the name is "x". An untagged variant is
    // exempt. The last row has three clashing fields but expects a single error.
    const Case cases[] = {
        {"A { kind: u8 }", true},
        {"A { #[serde(skip)] kind: u8 }", false},
        {"A { #[serde(rename = \"kind\")] k: u8 }", true},
        {"A { #[serde(rename(deserialize = \"x\", deserialize = \"kind\"), skip_serializing)] k: u8 }", true},
        {"A { #[serde(rename(serialize = \"kind\"), skip_deserializing)] k: u8 }", true},
        {"#[serde(skip)] A { kind: u8 }", false},
        {"#[serde(skip_serializing)] A { #[serde(skip_deserializing)] kind: u8 }", false},
        {"A(u8), B, #[serde(untagged)] C { kind: u8 }", false},
        {"A { kind: u8, #[serde(rename = \"kind\")] other: u8 }, B { kind: u8 }", true},
    };
    for (const auto& c : cases) {
        std::string code = std::string("#[serde(tag = \"kind\")] enum E { ") + c.variants + " }";
        auto r = read(code);
        std::vector<Msg> expected;
        // The conflict is reported once, over the whole enum, which here is the entire source
        // string.
        if (c.conflict) expected.push_back({msg, code});
        EXPECT_EQ(r.errors, expected) << code;
    }
    // Only internal tagging conflicts.
    EXPECT_TRUE(read(R"(#[serde(tag = "kind", content = "c")] enum E { A { kind: u8 } })").errors.empty());
}

TEST(SerdeChecks, AdjacentTagConflict) {
    auto r = read(R"(#[serde(tag = "t", content = "t")] enum E { A })");
    EXPECT_EQ(r.errors, (std::vector<Msg>{{"enum tags `t` for type and content conflict with each other",
                                           R"(#[serde(tag = "t", content = "t")] enum E { A })"}}));
    // This check only reports. The representation stays adjacent, unlike the refused combinations
    // in DecisionTable, which fall back to external.
    EXPECT_EQ(r.cont().serde_attrs.tag.kind, TagRepr::Kind::Adjacent);
}

TEST(SerdeChecks, Transparent) {
    const char* at_most = "#[serde(transparent)] requires struct to have at most one transparent field";
    const char* at_least = "#[serde(transparent)] requires at least one field that is neither skipped nor has a default";
    // The rule counts the fields left after leaving out PhantomData, skipped fields and fields
    // with a default; exactly one must remain. `S(u8, u8)` leaves two, and the struct with skip,
    // default and PhantomData leaves none. `skip_serializing` alone does not remove a field, since
    // it implies no default. `S()` gets the count message, while `S;` is refused for its shape.
    const MsgCase cases[] = {
        {"#[serde(transparent)] enum E { A }", {{"#[serde(transparent)] is not allowed on an enum", "#[serde(transparent)] enum E { A }"}}},
        {"#[serde(transparent)] struct S;", {{"#[serde(transparent)] is not allowed on a unit struct", "#[serde(transparent)] struct S;"}}},
        {"#[serde(transparent)] struct S { a: u8, p: std::marker::PhantomData<u8> }", {}},
        {"#[serde(transparent)] struct S(u8, u8);", {{at_most, "#[serde(transparent)] struct S(u8, u8);"}}},
        {"#[serde(transparent)] struct S { #[serde(skip)] a: u8, #[serde(default)] b: u8, p: PhantomData<u8> }",
         {{at_least, "#[serde(transparent)] struct S { #[serde(skip)] a: u8, #[serde(default)] b: u8, p: PhantomData<u8> }"}}},
        {"#[serde(transparent)] struct S();", {{at_least, "#[serde(transparent)] struct S();"}}},
        {"#[serde(transparent)] struct S { #[serde(skip_serializing)] a: u8 }", {}},
    };
    expect_messages(std::begin(cases), std::end(cases));
}

TEST(SerdeChecks, OtherVariantsAndConversions) {
    // An `other` variant must be last, must be a unit variant, and cannot appear in an untagged
    // enum; each row breaks one of these, and the error covers that variant. Conflicts between
    // container keywords cover the whole item instead, because no single keyword is at fault. A
    // type string that does not parse is reported on its literal.
    const MsgCase cases[] = {
        {R"x(#[serde(tag = "t")] enum E { A, #[serde(other)] B })x", {}},
        {R"x(#[serde(tag = "t")] enum E { #[serde(other)] A, B })x",
         {{"#[serde(other)] must be on the last variant", "#[serde(other)] A"}}},
        {R"x(#[serde(tag = "t")] enum E { A, #[serde(other)] B(u8) })x",
         {{"#[serde(other)] must be on a unit variant", "#[serde(other)] B(u8)"}}},
        {R"x(#[serde(untagged)] enum E { A, #[serde(other)] B })x",
         {{"#[serde(other)] cannot appear on untagged enum", "#[serde(other)] B"}}},
        {R"x(#[serde(from = "A", try_from = "B")] struct S;)x",
         {{R"x(#[serde(from = "...")] and #[serde(try_from = "...")] conflict with each other)x",
           R"x(#[serde(from = "A", try_from = "B")] struct S;)x"}}},
        {R"x(#[serde(transparent, from = "A")] struct S(u8);)x",
         {{R"x(#[serde(transparent)] is not allowed with #[serde(from = "...")])x",
           R"x(#[serde(transparent, from = "A")] struct S(u8);)x"}}},
        {R"x(#[serde(from = "Vec<")] struct S;)x", {{R"x(failed to parse type: from = "Vec<")x", R"x("Vec<")x"}}},
        {R"x(#[serde(rename_all_fields = "camelCase")] struct S;)x",
         {{"#[serde(rename_all_fields)] can only be used on enums", R"x(rename_all_fields = "camelCase")x"}}},
    };
    expect_messages(std::begin(cases), std::end(cases));
    auto r = read(R"x(#[serde(try_from = "Vec<u8>")] struct S;)x");
    ASSERT_TRUE(r.cont().serde_attrs.type_try_from);
    // The expected text is written with the spaces that token rendering puts between tokens, so it
    // needs no norm.
    EXPECT_EQ(mv::to_source(mv::syn::tokens_of(*r.cont().serde_attrs.type_try_from)), "Vec < u8 >");
}

TEST(SerdeChecks, UntaggedVariantsComeLast) {
    auto r = read(R"(enum E { #[serde(untagged)] A, B, #[serde(untagged)] r#C, D, #[serde(untagged)] F })");
    const char* msg = "all variants with the #[serde(untagged)] attribute must be placed at the end of the enum";
    // Only untagged variants with an ordinary one somewhere after them are reported. `D` follows
    // `A` and `C`, while `F` closes the enum and is fine. The location is the variant's identifier
    // alone, with its raw prefix kept.
    EXPECT_EQ(r.errors, (std::vector<Msg>{{msg, "A"}, {msg, "r#C"}}));
    EXPECT_TRUE(read(R"(enum E { A, #[serde(untagged)] B, #[serde(untagged)] C })").errors.empty());
    // An enum made up of untagged variants has no ordinary variant behind them, so nothing is out
    // of place.
    EXPECT_TRUE(read(R"(enum E { #[serde(untagged)] A, #[serde(untagged)] B })").errors.empty());
}

TEST(SerdeChecks, EveryProblemInOrder) {
    // Container items, the tag decision, each variant's items before its
    // fields', the variant position rule, then the checks in their order.
    auto r = read(R"(
        #[serde(rename_all = "nope", tag = "t", untagged)]
        #[serde(transparent)]
        enum E {
            #[serde(untagged)] A(#[serde(flatten)] u8, u8),
            #[serde(rename = 1)] B { #[serde(transparent)] x: u8 },
            C,
        }
    )");
    // Only the messages are compared, so the test fixes the order of the stages without depending
    // on source locations.
    std::vector<std::string> got;
    for (const auto& m : r.errors) got.push_back(m.message);
    // The position rule for `A` comes after the errors from reading `B`, so it runs once all
    // variants have been read. The refused tag and untagged pair gives one message per keyword and
    // leaves the enum externally tagged, so the tuple variant `A` draws no complaint about
    // internal tagging.
    EXPECT_EQ(got, (std::vector<std::string>{
                       mv::serde_view::unknown_rename_rule_message("nope"),
                       "enum cannot be both untagged and internally tagged",
                       "enum cannot be both untagged and internally tagged",
                       "expected serde rename attribute to be a string: `rename = \"...\"`",
                       "unknown serde field attribute `transparent`",
                       "all variants with the #[serde(untagged)] attribute must be placed at the end of the enum",
                       "#[serde(flatten)] cannot be used on tuple structs",
                       "#[serde(transparent)] is not allowed on an enum",
                   }));
}

TEST(SerdeView, ShapesAndReferences) {
    // The number of unnamed fields separates newtype from tuple, and `S()` with none is a tuple,
    // not a unit. Other rules rely on this: a container default is accepted on `S()` but refused
    // on `S;`.
    const std::pair<const char*, Style> shapes[] = {
        {"struct S<T>(T);", Style::Newtype},
        {"struct S(u8, u8);", Style::Tuple},
        {"struct S();", Style::Tuple},
        {"struct S;", Style::Unit},
        {"struct S { a: u8 }", Style::Struct},
    };
    for (const auto& [code, style] : shapes) EXPECT_EQ(read(code).cont().data.style, style) << code;

    auto r = read("struct S<T>(T);");
    const auto& syntax = mv::syn::get<mv::syn::DataStruct>(r.parsed->input.data).fields.list();
    // These compare addresses, not contents: the view points into the parsed input instead of
    // copying it. The parsed input must therefore outlive any use of the view's syntax pointers,
    // and the result keeps both at hand.
    EXPECT_EQ(r.cont().syntax, &r.parsed->input);
    EXPECT_EQ(r.cont().generics.params.size(), 1u);
    EXPECT_EQ(r.field(0).syntax, &syntax[0]);
    EXPECT_EQ(r.field(0).ty, &syntax[0].ty);
    EXPECT_FALSE(r.field(0).member.is_named());
}

// A node's error covers the node as written, its attributes included,
// whether or not another attribute comes first.
TEST(SerdeView, NodeSpansCoverTheNodeAsWritten) {
    const MsgCase cases[] = {
        {"#[serde(default)] pub struct S;",
         {{"#[serde(default)] can only be used on structs that have fields", "#[serde(default)] pub struct S;"}}},
        {"#[doc = \"d\"] #[serde(default)] struct S;",
         {{"#[serde(default)] can only be used on structs that have fields", "#[doc = \"d\"] #[serde(default)] struct S;"}}},
        {"struct S(#[serde(flatten)] A, B);", {{"#[serde(flatten)] cannot be used on tuple structs", "#[serde(flatten)] A"}}},
        {"#[serde(transparent)] enum E { A }", {{"#[serde(transparent)] is not allowed on an enum", "#[serde(transparent)] enum E { A }"}}},
        {"enum E { #[serde(with = \"m\")] B(#[serde(skip_deserializing)] u8) }",
         {{"variant `B` cannot have both #[serde(deserialize_with)] and a field #0 marked with "
           "#[serde(skip_deserializing)]",
           "#[serde(with = \"m\")] B(#[serde(skip_deserializing)] u8)"}}},
    };
    for (const auto& c : cases) {
        // These rows run with the second argument of read set, which expect_messages does not
        // pass. The row with `#[doc]` shows that the location starts at the first attribute of the
        // node even when that one is not a serde attribute.
        auto r = read(c.code, true);
        EXPECT_EQ(r.errors, c.errors) << c.code;
    }
}

}  // namespace
