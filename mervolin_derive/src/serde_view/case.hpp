// Rename rules of `rename_all`: how a variant or field name is rewritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv::serde_view {

enum class RenameRule {
    None,
    LowerCase,
    UpperCase,
    PascalCase,
    CamelCase,
    SnakeCase,
    ScreamingSnakeCase,
    KebabCase,
    ScreamingKebabCase,
};

// The rule for one of the eight rule names (case-sensitive), or nothing.
std::optional<RenameRule> rename_rule_from_str(std::string_view name);

// The unknown-rule message for `value`, listing the eight names in order.
std::string unknown_rename_rule_message(std::string_view value);

// `name` is a variant identifier (`VeryTasty`) or a field identifier (`very_tasty`).
std::string apply_to_variant(RenameRule rule, std::string_view name);
std::string apply_to_field(RenameRule rule, std::string_view name);

}  // namespace mv::serde_view
