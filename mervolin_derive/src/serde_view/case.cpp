/*
 * Rewrites variant and field identifiers under serde's rename rules and turns rule names into
 * `RenameRule` values. One table, `kRules`, serves both the lookup by name and the message listing
 * the accepted names, so the two cannot drift apart. The two apply functions differ because their
 * input does: a variant is taken to be in PascalCase already and a field in snake_case, so for
 * each the matching rule returns the name as it is. The remaining rules are built from small
 * helpers, the kebab forms being the snake forms with hyphens. Letter case is changed for ASCII
 * only.
 */
#include "serde_view/case.hpp"

#include "syntax/diagnostics.hpp"

#include <cstdint>

#include "syntax/utf8.hpp"

namespace mv::serde_view {

namespace case_detail {

struct NamedRule {
    const char* name;
    RenameRule rule;
};

// The order here is the order in which the unknown-rule message lists the names.
// `RenameRule::None` has no entry, so no attribute value can ask for it, and readers may use it to
// mean that no rule was given.
constexpr NamedRule kRules[] = {
    {"lowercase", RenameRule::LowerCase},
    {"UPPERCASE", RenameRule::UpperCase},
    {"PascalCase", RenameRule::PascalCase},
    {"camelCase", RenameRule::CamelCase},
    {"snake_case", RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
    {"kebab-case", RenameRule::KebabCase},
    {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
};

// Bytes outside `a` to `z` pass through, so the bytes of a multi-byte UTF-8 character stay intact
// when a name is converted byte by byte.
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string ascii_uppercase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ascii_upper(c);
    return out;
}

std::string ascii_lowercase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

std::string replace_underscores(std::string s) {
    for (char& c : s)
        if (c == '_') c = '-';
    return s;
}

// Unicode's uppercase property for the letters identifiers use in practice:
// ASCII, Latin-1, Latin Extended-A/B (alternating pairs), Greek and Cyrillic.
bool is_uppercase(std::uint32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z';
    if (cp >= 0xC0 && cp <= 0xDE) return cp != 0xD7;
    if (cp >= 0x100 && cp <= 0x137) return cp % 2 == 0;
    // The code points just before this range and the next, 0x138 and 0x149, are lowercase letters
    // without an uppercase partner, so the parity of the capitals flips here and flips back after
    // 0x148.
    if (cp >= 0x139 && cp <= 0x148) return cp % 2 == 1;
    if (cp >= 0x14A && cp <= 0x177) return cp % 2 == 0;
    if (cp == 0x178) return true;
    if (cp >= 0x179 && cp <= 0x17E) return cp % 2 == 1;
    if (cp >= 0x391 && cp <= 0x3AB) return cp != 0x3A2;
    if (cp >= 0x400 && cp <= 0x42F) return true;
    if (cp >= 0x460 && cp <= 0x4FF) return cp % 2 == 0;
    if (cp >= 0x1E00 && cp <= 0x1EFF) return cp % 2 == 0;
    if (cp >= 0xFF21 && cp <= 0xFF3A) return true;
    return false;
}

// Puts an underscore before each uppercase character except the first, so `VeryTasty` gives
// `very_tasty` and `IOError` gives `i_o_error`; runs of capitals are not kept together.
std::string variant_snake_case(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        // Decoding whole characters lets a non-ASCII capital start a new word too; `n` receives
        // the character's length in bytes, by which the loop advances.
        char32_t cp = decode_utf8(name, i, n);
        if (i > 0 && is_uppercase(cp)) out += '_';
        // A non-ASCII capital gets its underscore but is copied unchanged, because `ascii_lower`
        // leaves its bytes alone.
        for (std::size_t k = 0; k < n; ++k) out += ascii_lower(name[i + k]);
        i += n;
    }
    return out;
}

std::string field_pascal_case(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool capitalize = true;
    for (char c : name) {
        // Underscores are dropped and only set the flag, so leading, doubled and trailing ones
        // vanish: `_very__tasty` gives `VeryTasty`, and a name of underscores alone gives an empty
        // string.
        if (c == '_') {
            capitalize = true;
        } else if (capitalize) {
            out += ascii_upper(c);
            capitalize = false;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace case_detail

std::optional<RenameRule> rename_rule_from_str(std::string_view name) {
    for (const auto& r : case_detail::kRules)
        if (name == r.name) return r.rule;
    return std::nullopt;
}

std::string unknown_rename_rule_message(std::string_view value) {
    std::string list;
    for (const auto& r : case_detail::kRules) {
        if (!list.empty()) list += ", ";
        list += '"';
        list += r.name;
        list += '"';
    }
    return diag::format(diag::unknown_rename_rule, {value, list});
}

std::string apply_to_variant(RenameRule rule, std::string_view name) {
    using namespace case_detail;
    switch (rule) {
        case RenameRule::None:
        case RenameRule::PascalCase: return std::string(name);
        case RenameRule::LowerCase: return ascii_lowercase(name);
        case RenameRule::UpperCase: return ascii_uppercase(name);
        case RenameRule::CamelCase: {
            std::string out(name);
            // Lowering the first letter is enough, since the variant is taken to be PascalCase:
            // `VeryTasty` gives `veryTasty`.
            if (!out.empty()) out[0] = ascii_lower(out[0]);
            return out;
        }
        case RenameRule::SnakeCase: return variant_snake_case(name);
        case RenameRule::ScreamingSnakeCase: return ascii_uppercase(variant_snake_case(name));
        case RenameRule::KebabCase: return replace_underscores(variant_snake_case(name));
        // `VeryTasty` goes through `very_tasty` and `VERY_TASTY` to `VERY-TASTY`. The snake step
        // must come first, because it finds the words by their capitals.
        case RenameRule::ScreamingKebabCase: return replace_underscores(ascii_uppercase(variant_snake_case(name)));
    }
    return std::string(name);
}

std::string apply_to_field(RenameRule rule, std::string_view name) {
    using namespace case_detail;
    switch (rule) {
        case RenameRule::None:
        case RenameRule::LowerCase:
        case RenameRule::SnakeCase: return std::string(name);
        case RenameRule::UpperCase:
        case RenameRule::ScreamingSnakeCase: return ascii_uppercase(name);
        case RenameRule::PascalCase: return field_pascal_case(name);
        case RenameRule::CamelCase: {
            std::string out = field_pascal_case(name);
            // The Pascal form can be empty even when the field name is not, as for `__`, hence the
            // test before touching the first byte.
            if (!out.empty()) out[0] = ascii_lower(out[0]);
            return out;
        }
        case RenameRule::KebabCase: return replace_underscores(std::string(name));
        case RenameRule::ScreamingKebabCase: return replace_underscores(ascii_uppercase(name));
    }
    return std::string(name);
}

}  // namespace mv::serde_view
