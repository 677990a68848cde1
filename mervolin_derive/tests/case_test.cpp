// Rename rules, both as variant and as field names.
#include <gtest/gtest.h>

#include "serde_view/case.hpp"

namespace {

using namespace mv::serde_view;

struct RuleCase {
    const char* rule;
    const char* variant;  // VeryTasty as a variant
    const char* field;    // very_tasty as a field
};

TEST(RenameRules, TableOfTheEightRules) {
    const RuleCase cases[] = {
        {"lowercase", "verytasty", "very_tasty"},
        {"UPPERCASE", "VERYTASTY", "VERY_TASTY"},
        {"PascalCase", "VeryTasty", "VeryTasty"},
        {"camelCase", "veryTasty", "veryTasty"},
        {"snake_case", "very_tasty", "very_tasty"},
        {"SCREAMING_SNAKE_CASE", "VERY_TASTY", "VERY_TASTY"},
        {"kebab-case", "very-tasty", "very-tasty"},
        {"SCREAMING-KEBAB-CASE", "VERY-TASTY", "VERY-TASTY"},
    };
    for (const auto& c : cases) {
        auto rule = rename_rule_from_str(c.rule);
        ASSERT_TRUE(rule.has_value()) << c.rule;
        EXPECT_EQ(apply_to_variant(*rule, "VeryTasty"), c.variant) << c.rule;
        EXPECT_EQ(apply_to_field(*rule, "very_tasty"), c.field) << c.rule;
    }
}

TEST(RenameRules, Consequences) {
    EXPECT_EQ(apply_to_variant(RenameRule::SnakeCase, "IOError"), "i_o_error");
    EXPECT_EQ(apply_to_field(RenameRule::PascalCase, "a__b_"), "AB");
    EXPECT_EQ(apply_to_field(RenameRule::CamelCase, "_x"), "x");
    // Non-ASCII characters never change case, but an uppercase one still
    // starts a word in snake_case.
    EXPECT_EQ(apply_to_variant(RenameRule::LowerCase, "ÄrgerÉ"), "ÄrgerÉ");
    EXPECT_EQ(apply_to_variant(RenameRule::SnakeCase, "FooÉtat"), "foo_État");
    EXPECT_EQ(apply_to_field(RenameRule::UpperCase, "ä_b"), "ä_B");
    // A malformed sequence is taken byte by byte, never read as a letter:
    // a lead byte followed by `B` is no `Â`, and the `B` starts a word.
    EXPECT_EQ(apply_to_variant(RenameRule::SnakeCase, "a\xC3" "B"), "a\xC3" "_b");
    EXPECT_EQ(apply_to_variant(RenameRule::SnakeCase, "a\xC0\x81" "C"), "a\xC0\x81" "_c");
}

TEST(RenameRules, NamesAreCaseSensitiveAndTheMessageListsAllRules) {
    EXPECT_FALSE(rename_rule_from_str("camelcase").has_value());
    EXPECT_FALSE(rename_rule_from_str("").has_value());
    EXPECT_EQ(unknown_rename_rule_message("Title"),
              "unknown rename rule `rename_all = \"Title\"`, expected one of \"lowercase\", \"UPPERCASE\", "
              "\"PascalCase\", \"camelCase\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"kebab-case\", "
              "\"SCREAMING-KEBAB-CASE\"");
}

}  // namespace
