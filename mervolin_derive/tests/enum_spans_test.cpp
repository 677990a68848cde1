// Spans of generated enum code: tokens that name a variant's `with` type point
// at the variant (so rustc reports a type without a schema there), repr casts
// keep the identifiers' own spans, and everything else is the call site.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "derive.hpp"
#include "syntax/lexer.hpp"

namespace {

struct Located {
    std::string text;
    mv::SourcePos pos;
};

void collect(mv::TokenRun ts, const mv::SourceMap& map, std::vector<Located>& out) {
    for (const auto& t : ts) {
        if (t.is_group())
            collect(t.contents(), map, out);
        else
            out.push_back({std::string(t.text), map.range(t.span).first});
    }
}

std::vector<Located> expand_located(std::string_view source, bool repr = false) {
    mv::SourceMap map;
    auto tokens = mv::lex(source, &map);
    EXPECT_TRUE(tokens.ok());
    if (!tokens.ok()) return {};
    mv::Expansion e = mv::expand_derive(tokens.value(), repr);
    EXPECT_FALSE(e.error) << e.error->first_message();
    std::vector<Located> out;
    collect(e.tokens, map, out);
    return out;
}

// The positions of every token with this text, in order.
std::vector<mv::SourcePos> positions_of(const std::vector<Located>& tokens, std::string_view text) {
    std::vector<mv::SourcePos> out;
    for (const auto& t : tokens)
        if (t.text == text) out.push_back(t.pos);
    return out;
}

constexpr mv::SourcePos call_site_pos{0, 0};

TEST(EnumSpans, WithTypeCallsPointAtTheVariant) {
    struct Case {
        const char* name;
        const char* source;
        const char* method;
    };
    const Case cases[] = {
        {"external", "enum E {\n    A,\n    /// doc\n    #[mervolin(with = \"T\")]\n    B(u8),\n}\n", "subschema_for"},
        {"untagged", "#[serde(untagged)]\nenum E {\n    A,\n    /// doc\n    #[mervolin(with = \"T\")]\n    B(u8),\n}\n",
         "subschema_for"},
        {"internal", "#[serde(tag = \"t\")]\nenum E {\n    A,\n    /// doc\n    #[mervolin(with = \"T\")]\n    B(u8),\n}\n",
         "json_schema"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tokens = expand_located(c.source);
        const mv::SourcePos variant{c.name == std::string_view("external") ? 5u : 6u, 5};
        // The method of the impl is called `json_schema` too; the call is the last one.
        auto calls = positions_of(tokens, c.method);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), variant);
        // The generator parameter and the interpolated type keep their own spans.
        auto gens = positions_of(tokens, "__gen");
        ASSERT_FALSE(gens.empty());
        EXPECT_EQ(gens.back(), call_site_pos);
        auto types = positions_of(tokens, "T");
        ASSERT_EQ(types.size(), 1u);
        EXPECT_NE(types[0], variant);
        EXPECT_NE(types[0], call_site_pos);
        // The enum's own scaffolding stays at the call site.
        for (auto p : positions_of(tokens, "subschemas")) EXPECT_EQ(p, call_site_pos);
    }
}

TEST(EnumSpans, ReprCastKeepsTheWrittenSpans) {
    const auto tokens = expand_located("#[repr(u8)]\nenum Level {\n    Low = 1,\n}\n", true);
    auto low = positions_of(tokens, "Low");
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0], (mv::SourcePos{3, 5}));
    // The table's type and each cast name the written repr.
    auto u8s = positions_of(tokens, "u8");
    ASSERT_EQ(u8s.size(), 2u);
    for (auto p : u8s) EXPECT_EQ(p, (mv::SourcePos{1, 8}));
    for (auto p : positions_of(tokens, "as")) EXPECT_EQ(p, call_site_pos);
}

}  // namespace
