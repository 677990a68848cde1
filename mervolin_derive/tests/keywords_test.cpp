// The keyword table against the readers: each row's sample is written on
// every node and in every attribute the row names, and the reader the row
// names must take it there; serde's reader must refuse a serde row on the
// other nodes. A row without its reader's branch, or a branch without its
// row (the `sym::` constant is the row's), fails here or does not compile.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "attr/keywords.hpp"
#include "model/container.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "serde_test_support.hpp"
#include "parse_support.hpp"

namespace {

using mv::attr::Keyword;
using mv::attr::KeywordSet;
using mv::attr::Reader;
namespace nodes = mv::attr::node_kinds;

constexpr std::uint8_t NODE_KINDS[] = {nodes::C, nodes::V, nodes::F};

const char* kind_name(std::uint8_t node) {
    return node == nodes::C ? "container" : node == nodes::V ? "variant" : "field";
}

// A type with `#[attr(sample)]` on one node of the kind: the container, the
// last variant (a unit variant) or the last field.
std::string host(std::uint8_t node, std::string_view attr, std::string_view sample) {
    std::string a = "#[" + std::string(attr) + "(" + std::string(sample) + ")]";
    if (node == nodes::C) return a + " struct S { a: u8 }";
    if (node == nodes::V) return "enum E { A, " + a + " B }";
    return "struct S { a: u8, " + a + " b: u8 }";
}

// The node the sample is written on, in what the readers return.
const mv::attr::NodeItems& items_of(const serde_test::ReadResult& r, std::uint8_t node) {
    if (node == nodes::C) return r.items.container;
    if (node == nodes::V) return r.items.variants.at(1).attrs;
    return r.items.fields.at(1);
}

const mv::Run<mv::syn::Attribute>& syntax_attrs_of(const serde_test::ReadResult& r, std::uint8_t node) {
    const mv::syn::DeriveInput& input = r.parsed->input;
    if (node == nodes::C) return input.attrs;
    if (node == nodes::V) return mv::syn::get<mv::syn::DataEnum>(input.data).variants[1].attrs;
    return mv::syn::get<mv::syn::DataStruct>(input.data).fields.list()[1].attrs;
}

KeywordSet serde_given(const serde_test::ReadResult& r, std::uint8_t node) {
    if (node == nodes::C) return r.cont().serde_attrs.given;
    if (node == nodes::V) return r.variant(1).serde_attrs.given;
    return r.field(1).serde_attrs.given;
}

bool has_message(const std::vector<serde_test::Msg>& messages, std::string_view text) {
    for (const auto& m : messages)
        if (m.message.find(text) != std::string::npos) return true;
    return false;
}

std::vector<serde_test::Msg> messages_of(const serde_test::ReadResult& r, mv::attr::Ctxt& cx) {
    mv::Status st = cx.check();
    return st ? std::vector<serde_test::Msg>{} : r.parsed->messages(st.error());
}

// Whether the reader the row names takes the sample on `node` in `attr`.
void expect_read(const Keyword& row, std::string_view attr, Reader reader, std::uint8_t node) {
    const std::string code = host(node, attr, row.sample);
    serde_test::ReadResult r = serde_test::read(code, /*as_derive=*/true);
    mv::attr::Ctxt cx(mv::test::test_arena());
    switch (reader) {
        case Reader::None:
            break;
        case Reader::Serde:
            EXPECT_FALSE(has_message(r.errors, "unknown serde")) << code;
            if (r.view) {
                EXPECT_TRUE(serde_given(r, node).has(row)) << code;
            }
            break;
        case Reader::Own: {
            auto attrs = mv::own_attrs::Attrs::read(cx, syntax_attrs_of(r, node), items_of(r, node));
            messages_of(r, cx);
            EXPECT_TRUE(attrs.given.has(row)) << code;
            break;
        }
        case Reader::Validation: {
            auto set = mv::own_attrs::ValidationAttrs::read(cx, items_of(r, node));
            messages_of(r, cx);
            EXPECT_TRUE(set.required() || mv::schema_exprs::validation_statements(set)) << code;
            break;
        }
        case Reader::Unread: {
            mv::own_attrs::Attrs::read(cx, syntax_attrs_of(r, node), items_of(r, node));
            EXPECT_FALSE(has_message(messages_of(r, cx), "unknown")) << code;
            break;
        }
    }
    if (reader == Reader::None || reader == Reader::Serde) (void)cx.check();
}

TEST(KeywordTable, EveryRowIsReadWhereItSays) {
    for (const Keyword& row : mv::attr::KEYWORDS) {
        const std::pair<std::string_view, Reader> attributes[] = {
            {"serde", row.in_serde}, {"mervolin", row.in_mervolin}, {"validate", row.in_validate}};
        for (auto [attr, reader] : attributes)
            for (std::uint8_t node : NODE_KINDS)
                if (reader != Reader::None && (row.nodes & node)) expect_read(row, attr, reader, node);
    }
}

TEST(KeywordTable, SerdeRefusesARowOnOtherNodes) {
    for (const Keyword& row : mv::attr::KEYWORDS) {
        if (row.in_serde != Reader::Serde) continue;
        for (std::uint8_t node : NODE_KINDS) {
            if (row.nodes & node) continue;
            const std::string code = host(node, "serde", row.sample);
            std::string unknown = "unknown serde " + std::string(kind_name(node)) + " attribute `" +
                                  std::string(row.name) + "`";
            EXPECT_TRUE(has_message(serde_test::read(code).errors, unknown)) << code;
        }
    }
}

// A serde row alone makes what serde writes differ from what it reads
// exactly when the row belongs to one side; samples the derive refuses on a
// node (`content` without `tag`, ...) say nothing here.
TEST(KeywordTable, OneSidedRowsMakeTheSidesDiffer) {
    for (const Keyword& row : mv::attr::KEYWORDS) {
        if (row.in_serde != Reader::Serde) continue;
        for (std::uint8_t node : NODE_KINDS) {
            if (!(row.nodes & node)) continue;
            const std::string code = host(node, "serde", row.sample);
            auto tokens = mv::lex(mv::store_text(code));
            ASSERT_TRUE(tokens.ok()) << code;
            auto input = mv::test::parse_derive_input(*tokens);
            ASSERT_TRUE(input.ok()) << code;
            auto model = mv::model::Container::from_ast(mv::test::test_arena(), *input);
            if (!model) continue;
            EXPECT_EQ(model->sides_differ(), row.side != mv::attr::Side::Both) << code;
        }
    }
}

TEST(KeywordTable, NamesAreUniqueAndSamplesNameTheirRow) {
    for (std::size_t i = 0; i < mv::attr::KEYWORD_COUNT; ++i) {
        const Keyword& row = mv::attr::KEYWORDS[i];
        EXPECT_EQ(mv::attr::keyword_row(row.name), &row) << row.name;
        EXPECT_EQ(row.sample.substr(0, row.name.size()), row.name);
    }
    EXPECT_EQ(mv::attr::keyword_row("borrow"), nullptr);
}

}  // namespace
