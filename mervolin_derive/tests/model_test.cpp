// The container model and the derive's own attribute sets, built as the
// derive builds them.
#include <gtest/gtest.h>

#include "model/container.hpp"
#include "serde_test_support.hpp"
#include "parse_support.hpp"

namespace {

using serde_test::Msg;

// Holds what one build gave. `build` fills either `model` or `errors`, so an empty `errors` with a
// set `model` means the input was accepted. `parsed` stays alongside because a span can be turned
// back into source text only through it, as the `covered` call further down does.
struct Built {
    std::unique_ptr<serde_test::Parsed> parsed;
    std::optional<mv::model::Container> model;
    std::vector<Msg> errors;
};

// Parses `code` and runs Container::from_ast over the result. A failure does not end the test
// here: the error goes through Parsed::messages and comes back as Msg pairs of message text and
// the source text pointed at, so one comparison checks both wording and place. Tests that need the
// model must assert `b.model` before they use it.
Built build(std::string_view code) {
    Built b;
    b.parsed = serde_test::parse(code);
    // The arena is the static one shared by the whole run, so what from_ast puts there outlives
    // this function and the returned Built.
    auto model = mv::model::Container::from_ast(mv::test::test_arena(), b.parsed->input);
    if (model)
        b.model = std::move(*model);
    else
        b.errors = b.parsed->messages(model.error());
    return b;
}

// Prints a parsed node back through its tokens. The spacing is the printer's and not the source's,
// which is why expectations read `Vec < u8 >` or `other :: path` for strings written without those
// spaces.
std::string tokens(const mv::syn::Type& ty) { return mv::to_source(mv::syn::tokens_of(ty)); }
std::string tokens(const mv::syn::Path& p) { return mv::to_source(mv::syn::tokens_of(p)); }

// Collecting goes on past the first error: one build of a faulty input returns the errors of every
// faulty node in a single list, and their order is part of what is compared.
TEST(Model, ErrorsOfAllNodesComeTogetherInReadingOrder) {
    auto fields = build("struct S { #[mervolin(x)] a: u8, #[mervolin(y)] b: u8 }");
    EXPECT_EQ(fields.errors, (std::vector<Msg>{{"unknown mervolin attribute `x`", "x"},
                                                {"unknown mervolin attribute `y`", "y"}}));
    // `on_enum` is written first, yet the variant's error is expected ahead of it: the container's
    // own mervolin attributes come after those of its variants.
    auto variant_first = build("#[mervolin(on_enum)] enum E { #[mervolin(on_variant)] A }");
    EXPECT_EQ(variant_first.errors, (std::vector<Msg>{{"unknown mervolin attribute `on_variant`", "on_variant"},
                                                       {"unknown mervolin attribute `on_enum`", "on_enum"}}));
    // The number given to `rename` must be reported first. Only the count and the second entry are
    // compared, so the wording of serde's own message is not pinned here.
    auto serde_first = build("#[serde(rename = 1)] struct S { #[mervolin(z)] a: u8 }");
    ASSERT_EQ(serde_first.errors.size(), 2u);
    EXPECT_EQ(serde_first.errors[1], (Msg{"unknown mervolin attribute `z`", "z"}));
}

TEST(Model, AUnionIsRefusedByTheSerdeViewAlone) {
    // The union is refused as a whole: the one error spans the item from its attribute to the
    // closing brace, and the keyword `unknown` adds no second message.
    auto b = build("#[mervolin(unknown)] union U { a: u32 }");
    EXPECT_EQ(b.errors, (std::vector<Msg>{{"Serde does not support derive for unions",
                                           "#[mervolin(unknown)] union U { a: u32 }"}}));
}

// Style follows the written shape: one unnamed field is Newtype, while two or none in parentheses
// are Tuple, and a struct without any field list is Unit. `struct S;` and `struct S();` both have
// zero fields and still differ in style.
TEST(Model, StylesAndTransparentField) {
    struct Case {
        const char* code;
        mv::model::Style style;
        std::size_t fields;
    };
    const Case cases[] = {
        {"struct S(u8);", mv::model::Style::Newtype, 1},
        {"struct S(u8, u16);", mv::model::Style::Tuple, 2},
        {"struct S;", mv::model::Style::Unit, 0},
        {"struct S();", mv::model::Style::Tuple, 0},
        {"struct S { a: u8 }", mv::model::Style::Struct, 1},
    };
    for (const auto& c : cases) {
        auto b = build(c.code);
        ASSERT_TRUE(b.model) << c.code;
        EXPECT_EQ(b.model->data.style, c.style) << c.code;
        EXPECT_EQ(b.model->data.fields.size(), c.fields) << c.code;
        // A single field is not enough to be the transparent one; without `#[serde(transparent)]`
        // the answer is null even for `struct S(u8);`.
        EXPECT_EQ(b.model->transparent_field(), nullptr) << c.code;
    }
    auto t = build("#[serde(transparent)] struct S(u8);");
    ASSERT_TRUE(t.model);
    // Compared by address: the pointer must lead into this model's own `fields`, not to a copy,
    // and so it must not be used after the model is gone.
    EXPECT_EQ(t.model->transparent_field(), &t.model->data.fields[0]);
}

// The serde checks and the schema agree on which field that is: `b` in each.
TEST(Model, TransparentFieldIsTheOneSerdeReads) {
    // Something rules `a` out each time: a type whose last path segment is `PhantomData`, even
    // behind `<X as Tr>::`, or a skip, or a default. In the last case `b` is chosen although it
    // has `skip_serializing`, because the reading side is what counts and the other field is a
    // PhantomData.
    const char* cases[] = {
        "#[serde(transparent)] struct S { a: PhantomData<u8>, b: u8 }",
        "#[serde(transparent)] struct S { a: std::marker::PhantomData<u8>, b: u8 }",
        "#[serde(transparent)] struct S { a: <X as Tr>::PhantomData, b: u8 }",
        "#[serde(transparent)] struct S { #[serde(skip)] a: u8, b: u8 }",
        "#[serde(transparent)] struct S { #[serde(skip_deserializing)] a: u8, b: u8 }",
        "#[serde(transparent)] struct S { #[serde(default)] a: u8, b: u8 }",
        "#[serde(transparent)] struct S { #[serde(skip_serializing)] b: u8, a: PhantomData<u8> }",
    };
    for (const char* code : cases) {
        auto b = build(code);
        ASSERT_TRUE(b.model) << code << ": " << (b.errors.empty() ? "" : b.errors.front().message);
        const mv::model::Field* f = b.model->transparent_field();
        ASSERT_NE(f, nullptr) << code;
        EXPECT_EQ(f->member.to_string(), "b") << code;
    }
}

TEST(Model, NamesAreDeserializeNames) {
    // A rename for the serialize side alone leaves the field's own name in force, so the first
    // field stays `field`; a rename for the deserialize side takes effect and gives `b`.
    auto b = build(R"(struct S { #[serde(rename(serialize = "a"))] field: u8, #[serde(rename(deserialize = "b"))] other: u8 })");
    ASSERT_TRUE(b.model);
    EXPECT_EQ(b.model->data.fields[0].name(), "field");
    EXPECT_EQ(b.model->data.fields[1].name(), "b");
    // With both attribute sets renaming the same field, the mervolin name `b` wins over serde's
    // `a`.
    auto m = build(R"(struct S { #[serde(rename = "a")] #[mervolin(rename = "b")] f: u8 })");
    ASSERT_TRUE(m.model);
    EXPECT_EQ(m.model->data.fields[0].name(), "b");
}

TEST(Attrs, ValuesTheyRead) {
    auto b = build(R"(
        /// # Title
        ///
        /// Text.
        #[mervolin(crate = "other::path", example = "a", example = "b")]
        #[repr(u8)]
        #[deprecated(note = "x")]
        #[serde(rename = "R")]
        enum E {
            #[mervolin(with = "Vec<u8>")] A,
            #[mervolin(schema_with = "make::it", description = "")] B,
            #[serde(rename = "c")] C,
        })");
    ASSERT_TRUE(b.model);
    const auto& a = b.model->attrs;
    // The doc comment supplies both: its heading line `# Title` becomes the title without the `#`,
    // and the text after the empty doc line becomes the description.
    EXPECT_EQ(a.title.value_or("-"), "Title");
    EXPECT_EQ(a.description.value_or("-"), "Text.");
    EXPECT_TRUE(a.deprecated);
    EXPECT_TRUE(a.has_rename);
    // Both are asserted at once because the lines below dereference them.
    ASSERT_TRUE(a.crate_name && a.repr);
    EXPECT_EQ(tokens(*a.crate_name), "other :: path");
    ASSERT_TRUE(a.repr->integer);
    EXPECT_EQ(tokens(*a.repr->integer), "u8");
    // `example` may be repeated, unlike `title` or `with`: each one adds an entry in source order.
    // Its string is read as the path of a function, so entry 1 holds the path `b`.
    ASSERT_EQ(a.examples.size(), 2u);
    ASSERT_TRUE(a.examples[1].function);
    EXPECT_EQ(tokens(*a.examples[1].function), "b");

    const auto& v = b.model->data.variants;
    // `with` and `schema_with` land in the same member. `kind` tells which one was written: a
    // `with` fills `type`, a `schema_with` fills `function`. This sharing is also why the two
    // cannot stand together on one node.
    ASSERT_TRUE(v[0].attrs.with);
    EXPECT_EQ(tokens(v[0].attrs.with->type), "Vec < u8 >");
    ASSERT_TRUE(v[1].attrs.with);
    EXPECT_EQ(v[1].attrs.with->kind, mv::own_attrs::WithAttr::Kind::Function);
    EXPECT_EQ(tokens(v[1].attrs.with->function), "make :: it");
    EXPECT_FALSE(v[1].attrs.is_plain_variant());  // an empty description still counts as written
    EXPECT_TRUE(v[2].attrs.is_plain_variant());   // a rename alone does not
    EXPECT_TRUE(v[2].attrs.has_rename);
}

// Tokens parsed out of a string have no places of their own in the source, so they take the span
// of the whole literal. An error about any part of such a type then points at the string the user
// wrote.
TEST(Attrs, TypesParsedFromStringsCarryTheLiteralsSpan) {
    auto b = build(R"(struct S(#[mervolin(with = "Vec<Option<u8>>")] u8);)");
    ASSERT_TRUE(b.model);
    mv::TokenStream ty = mv::syn::tokens_of(b.model->data.fields[0].attrs.with->type);
    mv::TokenStream flat;
    std::size_t count = 0;
    mv::Span lit_span = ty.front().span;
    for (const mv::TokenTree* t = ty.data(); t != ty.data() + ty.entries(); ++t) {
        EXPECT_EQ(t->span, lit_span);
        ++count;
    }
    // The type has seven tokens: `Vec`, `<`, `Option`, `<`, `u8`, `>`, `>`. The count guards
    // against a loop that passed because it had almost nothing to look at.
    EXPECT_GT(count, 5u);
    // The span includes the quotes, which shows that it belongs to the literal and not to its
    // content.
    EXPECT_EQ(b.parsed->covered(lit_span, lit_span), "\"Vec<Option<u8>>\"");
}

// Each case lists the complete errors for its input. A value of the wrong kind is blamed on the
// value, such as `5`, and an unknown key on its whole path. When `with` and `schema_with` meet,
// the one written later is blamed, so swapping them swaps both the message and the place.
TEST(Attrs, Messages) {
    struct Case {
        const char* code;
        std::vector<Msg> errors;
    };
    const Case cases[] = {
        {R"(struct S(#[mervolin(with = "Vec<")] u8);)", {{"failed to parse type: `with = \"Vec<\"`", "\"Vec<\""}}},
        {R"(struct S(#[mervolin(with = 5)] u8);)", {{"expected mervolin with attribute to be a string: `with = \"...\"`", "5"}}},
        {R"(struct S(#[mervolin(with = "A", with = "B")] u8);)", {{"duplicate mervolin attribute `with`", "with"}}},
        {R"(struct S(#[mervolin(with = "A", schema_with = "f")] u8);)",
         {{"mervolin attribute cannot contain both `schema_with` and `with`", "schema_with"}}},
        {R"(struct S(#[mervolin(schema_with = "f", with = "A")] u8);)",
         {{"mervolin attribute cannot contain both `with` and `schema_with`", "with"}}},
        {R"(#[mervolin(title = 5)] struct S;)", {{"expected mervolin title attribute to be a string: `title = \"...\"`", "5"}}},
        {R"(#[mervolin(title = "a", title = "b")] struct S;)", {{"duplicate mervolin attribute `title`", "title"}}},
        {R"(#[mervolin(crate = "a", crate = "b")] struct S;)", {{"duplicate mervolin attribute `crate`", "crate"}}},
        {R"(#[mervolin(a::b = 1)] struct S;)", {{"unknown mervolin attribute `a::b`", "a::b"}}},
        // A known key without its `= "..."` is not unknown.
        {R"(#[mervolin(title, description("x"))] struct S;)",
         {{"expected mervolin title attribute to be a string: `title = \"...\"`", "title"},
          {"expected mervolin description attribute to be a string: `description = \"...\"`", "description(\"x\")"}}},
        {R"(struct S(#[mervolin(with, schema_with(f), example)] u8);)",
         {{"expected mervolin with attribute to be a string: `with = \"...\"`", "with"},
          {"expected mervolin schema_with attribute to be a string: `schema_with = \"...\"`", "schema_with(f)"},
          {"expected mervolin example attribute to be a string: `example = \"...\"`", "example"}}},
        {R"(#[mervolin(crate)] struct S;)",
         {{"expected mervolin crate attribute to be a string: `crate = \"...\"`", "crate"}}},
        {R"(struct S(#[mervolin(required_nested)] u8);)", {{"unknown mervolin attribute `required_nested`", "required_nested"}}},
        {R"(#[mervolin(example = "not a path")] struct S;)", {{"failed to parse path: `example = \"not a path\"`", "\"not a path\""}}},
        // Known keywords of other readers, and everything under validate(...), are not this reader's to report.
        {R"(struct S(#[mervolin(inner(length(min = 1)), rename = "a", skip, email)] #[validate(anything)] u8);)", {}},
        // serde's `with` is the serde view's to report, once; the derive's
        // own keywords written under `serde` are no settings of serde's.
        {R"(struct S(#[serde(with = 5)] u8);)", {{"expected serde with attribute to be a string: `with = \"...\"`", "5"}}},
        {R"(#[serde(title = 5, description = 1, schema_with = 2, example = 3)] struct S;)", {}},
        // `mervolin(bound)` is read with serde's rules for `bound`, on every node.
        {R"(struct S(#[mervolin(bound = 5)] u8);)", {{"expected serde bound attribute to be a string: `bound = \"...\"`", "5"}}},
    };
    for (const auto& c : cases) {
        auto b = build(c.code);
        // An accepted input leaves `errors` empty, so a case with an empty list checks acceptance
        // by the same comparison.
        EXPECT_EQ(b.errors, c.errors) << c.code;
    }
}

// The schema vocabulary beyond metadata: examples as values, format, flags,
// added keywords; the values keep their tokens, JSON forms marked.
TEST(Attrs, ExamplesFormatFlagsAndAddedKeywords) {
    // The two mervolin attributes on the struct are read into one set, as if their keywords stood
    // in a single list.
    auto b = build(R"(
        #[mervolin(inline, example = "f", example = 3, examples("s", {"k": [1, null]}, null, vec![1]))]
        #[mervolin(format = "uuid", read_only, extend("x-a" = true, "$comment" = {"k": 1}, "x-b" = a.b()))]
        struct S { #[mervolin(write_only)] a: u8 })");
    ASSERT_TRUE(b.model) << b.errors.front().message;
    const auto& a = b.model->attrs;
    // One entry from `example = "f"`, one from `example = 3` and four from `examples(...)`, in
    // that order.
    ASSERT_EQ(a.examples.size(), 6u);
    EXPECT_TRUE(a.examples[0].function);
    // Each value is paired with its JSON mark. `null` and the `{...}` map are marked as JSON,
    // while the number, the string and the `vec!` call are kept as ordinary expressions. `"s"`
    // inside `examples(...)` is a plain string value, whereas `"f"` after `example =` is a
    // function path.
    const std::pair<const char*, bool> values[] = {{"3", false}, {"\"s\"", false}, {"{\"k\" : [1 , null]}", true},
                                                   {"null", true}, {"vec ! [1]", false}};
    // Entry 0 is the function, so value `i` sits at `i + 1`: `3` at index 1 and `vec ! [1]` at
    // index 5.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(mv::to_source(a.examples[i + 1].value.tokens), values[i].first);
        EXPECT_EQ(a.examples[i + 1].value.json, values[i].second) << values[i].first;
    }
    ASSERT_TRUE(a.format);
    EXPECT_EQ(a.format->value, "uuid");
    EXPECT_TRUE(a.read_only && a.inline_schema && !a.write_only);
    EXPECT_TRUE(b.model->data.fields[0].attrs.write_only);
    // Added keywords keep their source order, and the key is stored without its quotes. The JSON
    // mark is set for each value by itself, so `{"k": 1}` has it and the call `a.b()` does not.
    ASSERT_EQ(a.extensions.size(), 3u);
    EXPECT_EQ(a.extensions[1].key.value, "$comment");
    EXPECT_TRUE(a.extensions[1].value.json);
    EXPECT_EQ(mv::to_source(a.extensions[2].value.tokens), "a . b ()");
    EXPECT_FALSE(a.extensions[2].value.json);
    EXPECT_FALSE(a.is_plain_variant());
}

TEST(Attrs, ExamplesFormatFlagsAndAddedKeywordsMessages) {
    struct Case {
        const char* code;
        std::vector<Msg> errors;
    };
    // When an argument list ends too early there is no token to blame, so the error covers the
    // parenthesised group, as in `("x" =)`. An `extend` key is refused if another setting writes
    // the same keyword on that node: `type` and `x-ok` pass, `default` fails because of the
    // container's `#[serde(default)]`, and `readOnly` fails on a field with `skip_deserializing`
    // but not on a variant.
    const Case cases[] = {
        {R"(#[mervolin(inline = true, read_only(x))] struct S;)",
         {{"mervolin attribute `inline` takes no value: write `inline` alone", "inline = true"},
          {"mervolin attribute `read_only` takes no value: write `read_only` alone", "read_only(x)"}}},
        {R"(#[mervolin(inline, inline, format = "a", format = "b")] struct S;)",
         {{"duplicate mervolin attribute `inline`", "inline"}, {"duplicate mervolin attribute `format`", "format"}}},
        {R"(#[mervolin(format = 5, examples = 1, extend)] struct S;)",
         {{"expected mervolin format attribute to be a string: `format = \"...\"`", "5"},
          {"expected mervolin examples attribute to be a list: `examples(value, ...)`", "examples = 1"},
          {"expected mervolin extend attribute to be a list: `extend(\"key\" = value, ...)`", "extend"}}},
        {R"(#[mervolin(extend(x = 1))] struct S;)", {{"expected a key as a string: `\"key\" = value`", "x"}}},
        {R"(#[mervolin(extend("x" 1))] struct S;)", {{"expected `=` after the key: `\"key\" = value`", "1"}}},
        {R"(#[mervolin(extend("x" =))] struct S;)", {{"unexpected end of input, expected a value after `=`", "(\"x\" =)"}}},
        {R"(#[mervolin(extend("x" = 1 2))] struct S;)", {{"expected `,`", "2"}}},
        {R"(#[mervolin(examples(1 +))] struct S;)", {{"unexpected end of input, expected an expression", "(1 +)"}}},
        {R"(#[mervolin(extend("x" = 1), extend("x" = 2))] struct S;)",
         {{"duplicate key `x` in mervolin extend attribute", "\"x\""}}},
        // The node kinds and the other attributes.
        {R"(struct S { #[mervolin(inline)] a: u8 })",
         {{"`inline` is read on the type: write `#[mervolin(inline)]` on the struct or enum", "inline"}}},
        {R"(enum E { #[mervolin(inline)] A })",
         {{"`inline` is read on the type: write `#[mervolin(inline)]` on the struct or enum", "inline"}}},
        {R"(#[serde(transparent)] #[mervolin(inline)] struct S(u8);)",
         {{"`inline` with `#[serde(transparent)]`: the schema is the field's, which decides whether it is a "
           "definition",
           "inline"}}},
        {R"(#[mervolin(read_only, write_only)] struct S;)",
         {{"`write_only` contradicts `read_only`", "write_only"}}},
        {R"(struct S { #[serde(skip_serializing)] #[mervolin(read_only)] a: u8, #[serde(skip_deserializing)] #[mervolin(write_only)] b: u8 })",
         {{"`read_only` contradicts `skip_serializing`: serde never writes it", "read_only"},
          {"`write_only` contradicts `skip_deserializing`: serde never reads it", "write_only"}}},
        {R"(struct S { #[mervolin(format = "idn-email", email)] a: String })",
         {{"mervolin attribute cannot contain both `format` and `email`", "\"idn-email\""}}},
        {R"(/// Doc.
            #[mervolin(title = "T", extend("title" = "x", "description" = "y", "x-ok" = 1))] struct S;)",
         {{"`extend` cannot set `title`: the attribute `title` writes it", "\"title\""},
          {"`extend` cannot set `description`: the doc comment writes it", "\"description\""}}},
        {R"(#[serde(default)] struct S { #[mervolin(range(exclusive_min = 0), extend("exclusiveMinimum" = 1, "default" = 2, "type" = "x"))] a: u8 })",
         {{"`extend` cannot set `exclusiveMinimum`: the attribute `range` writes it", "\"exclusiveMinimum\""},
          {"`extend` cannot set `default`: the attribute `default` writes it", "\"default\""}}},
        {R"(enum E { #[serde(skip_deserializing)] #[mervolin(example = 1, extend("examples" = [], "readOnly" = true))] A })",
         {{"`extend` cannot set `examples`: the attribute `example`/`examples` writes it", "\"examples\""}}},
        {R"(struct S { #[serde(skip_deserializing)] #[mervolin(extend("readOnly" = false))] a: u8 })",
         {{"`extend` cannot set `readOnly`: the attribute `skip_deserializing` writes it", "\"readOnly\""}}},
    };
    for (const auto& c : cases) {
        auto b = build(c.code);
        EXPECT_EQ(b.errors, c.errors) << c.code;
    }
}

TEST(Attrs, TheDerivesKeywordsCountOnlyUnderMervolin) {
    // serde's view does not object to these keys either, so the model is built and the keys leave
    // no trace in the derive's own settings.
    auto b = build(R"(#[serde(title = "T", description = "D", example = "f")] struct S(#[serde(schema_with = "f")] u8);)");
    ASSERT_TRUE(b.model);
    EXPECT_FALSE(b.model->attrs.title || b.model->attrs.description);
    EXPECT_TRUE(b.model->attrs.examples.empty());
    EXPECT_FALSE(b.model->data.fields[0].attrs.with);
}

TEST(Attrs, BoundIsTheContainersOwn) {
    auto b = build(R"(#[mervolin(bound(serialize = "T: A", deserialize = "T: B"))] #[serde(bound = "T: C")] struct S<T>(T);)");
    ASSERT_TRUE(b.model && b.model->attrs.bound);
    // Of the two halves, the one written for `serialize` is what `bound` holds. serde's own bounds
    // stay unset in `serde_attrs`, even though `#[serde(bound)]` is written next to it.
    EXPECT_EQ(mv::to_source(mv::syn::tokens_of(*b.model->attrs.bound)), "T : A");
    EXPECT_FALSE(b.model->serde_attrs.ser_bound || b.model->serde_attrs.de_bound);
    // A bound given to serde alone does not turn into the derive's bound.
    auto plain = build(R"(#[serde(bound = "T: C")] struct S<T>(T);)");
    ASSERT_TRUE(plain.model);
    EXPECT_FALSE(plain.model->attrs.bound);
}

TEST(Attrs, MervolinWithWinsOverSerdeWith) {
    // On the first field the mervolin type is taken, and serde's `"m"`, which would be refused as
    // a module if it stood alone, raises no error. The second field has only serde's string, which
    // is then used as the type.
    auto b = build(R"(struct S(#[mervolin(with = "A")] #[serde(with = "m")] u8, #[serde(with = "Mirror")] u8);)");
    ASSERT_TRUE(b.model);
    EXPECT_EQ(tokens(b.model->data.fields[0].attrs.with->type), "A");
    EXPECT_EQ(tokens(b.model->data.fields[1].attrs.with->type), "Mirror");
}

// serde's `with` names a module, as a rule: the schema needs a type instead, said at the
// string. A type written like one, or a primitive, is taken.
TEST(Attrs, WithWrittenLikeAModule) {
    // What counts is how the last path segment is written: `ts_seconds`, `as_text` and `m` start
    // in lower case. The second member is the source text that the error must point at, quotes
    // included.
    const std::pair<const char*, const char*> modules[] = {
        {R"(struct S(#[serde(with = "chrono::serde::ts_seconds")] u8);)", R"("chrono::serde::ts_seconds")"},
        {R"(struct S(#[mervolin(with = "as_text")] u8);)", R"("as_text")"},
        {R"(enum E { #[serde(with = "m")] A(u8) })", R"("m")"},
    };
    for (const auto& [code, at] : modules) {
        auto b = build(code);
        EXPECT_FALSE(b.model) << code;
        ASSERT_EQ(b.errors.size(), 1u) << code;
        EXPECT_NE(b.errors[0].message.find("is written like a module, but a schema needs a type"), std::string::npos);
        EXPECT_EQ(b.errors[0].at, at);
    }
    // `PointDef`, `Vec<u8>` and `Y2` look like types and `u64` is a primitive. In the last case
    // `schema_with` already supplies the schema, so serde's module `m` is no obstacle.
    const char* types[] = {
        R"(struct S(#[serde(with = "remote::PointDef")] u8);)",
        R"(struct S(#[mervolin(with = "u64")] u8, #[mervolin(with = "Vec<u8>")] u8, #[mervolin(with = "crate::x::Y2")] u8);)",
        R"(struct S(#[serde(with = "m")] #[mervolin(schema_with = "f")] u8);)",
    };
    for (const char* code : types) EXPECT_TRUE(build(code).model) << code;
}

}  // namespace

namespace {

// Which inputs serde writes otherwise than it reads: only those get a second
// schema, every other expansion stays as it is.
TEST(Model, SidesDifferOnlyWhereSerdeTellsThemApart) {
    struct Case {
        const char* code;
        bool differ;
    };
    // The first six do not separate the sides: a rename for both, a flatten or tag, or settings on
    // something that is skipped both ways. Each remaining case changes one side alone, such as a
    // one-sided name, an alias or default that matters only for reading, a one-way skip, or a
    // conversion by `into`, `from` or `try_from`.
    const Case cases[] = {
        {"struct S { a: u8, b: Option<u8> }", false},
        {"#[serde(rename_all = \"camelCase\", deny_unknown_fields)] struct S { a_b: u8 }", false},
        {"#[serde(rename = \"T\")] struct S { #[serde(rename = \"x\", skip)] a: u8 }", false},
        {"struct S { #[serde(flatten)] a: Inner, #[serde(with = \"M\")] b: u8 }", false},
        {"#[serde(tag = \"t\")] enum E { A { x: u8 }, #[serde(rename = \"b\")] B, #[serde(skip)] C }", false},
        {"enum E { A, #[serde(skip, alias = \"c\")] B { #[serde(default)] x: u8 } }", false},
        {"struct S { #[serde(rename(serialize = \"x\"))] a: u8 }", true},
        {"#[serde(rename_all(deserialize = \"camelCase\"))] struct S { a_b: u8 }", true},
        {"struct S { #[serde(alias = \"b\")] a: u8 }", true},
        {"struct S { #[serde(skip_serializing)] a: u8 }", true},
        {"struct S(#[serde(skip_deserializing)] u8);", true},
        {"struct S { #[serde(skip_serializing_if = \"is_zero\")] a: u8 }", true},
        {"struct S { #[serde(default)] a: u8 }", true},
        {"#[serde(default)] struct S { a: u8 }", true},
        {"#[serde(into = \"u8\")] struct S { a: u8 }", true},
        {"#[serde(from = \"u8\")] struct S { a: u8 }", true},
        {"#[serde(try_from = \"u8\")] struct S { a: u8 }", true},
        {"enum E { #[serde(skip_serializing)] A, B }", true},
        {"enum E { #[serde(rename(deserialize = \"a\"))] A }", true},
        {"#[serde(tag = \"t\")] enum E { A, #[serde(other)] B }", true},
        {"enum E { A { #[serde(default)] x: u8 } }", true},
    };
    for (const auto& c : cases) {
        auto b = build(c.code);
        ASSERT_TRUE(b.model) << c.code;
        EXPECT_EQ(b.model->sides_differ(), c.differ) << c.code;
    }
}

TEST(Model, SerializeSideTakesTheWrittenForm) {
    auto b = build(R"(#[serde(from = "u8", into = "u16")] enum E {
        #[serde(rename(serialize = "out", deserialize = "in"), alias = "old")] A { #[serde(rename(serialize = "x"))] a: u8 },
        #[serde(other)] B,
    })");
    ASSERT_TRUE(b.model);
    // Gives back a second container for writing and leaves the first untouched. The side is handed
    // down to variants and fields, and accessors such as `name`, `aliases`, `is_other` and
    // `converted_as` choose their answer by it.
    const mv::model::Container written = b.model->serialize_side();
    // `into` decides the written type, here `u16`; the model used for reading answers with the
    // `from` type `u8` instead.
    ASSERT_TRUE(written.converted_as());
    EXPECT_EQ(tokens(*written.converted_as()), "u16");
    const auto& a = written.data.variants[0];
    EXPECT_EQ(a.name(), "out");
    // Aliases are further names accepted when reading, so the written form has none.
    EXPECT_TRUE(a.aliases().empty());
    EXPECT_EQ(a.side, mv::model::Side::Serialize);
    EXPECT_EQ(a.fields[0].name(), "x");
    EXPECT_EQ(a.fields[0].side, mv::model::Side::Serialize);
    // `other` catches unknown names when reading and says nothing about writing, so the written
    // side answers false while the raw setting remains true.
    EXPECT_FALSE(written.data.variants[1].is_other());
    // Nothing of either side is overwritten: the settings stay as read, and
    // the model read from the input answers for reading.
    EXPECT_EQ(tokens(*written.serde_attrs.type_from), "u8");
    EXPECT_TRUE(written.data.variants[1].serde_attrs.other);
    EXPECT_EQ(b.model->data.variants[0].name(), "in");
    // On the reading side the list includes the name itself: `in` comes first, followed by the
    // alias `old`.
    EXPECT_EQ(serde_test::strings(b.model->data.variants[0].aliases()), (std::vector<std::string>{"in", "old"}));
    EXPECT_TRUE(b.model->data.variants[1].is_other());
    EXPECT_EQ(tokens(*b.model->converted_as()), "u8");
}

}  // namespace
