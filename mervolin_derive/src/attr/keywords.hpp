// Every keyword the attribute readers know, from one table (keywords.def):
// a `sym::` constant per name, which the readers compare against, and the
// table's rows, from which the readers learn which keywords are serde's
// settings, which the derive's own, and which are validation keywords.
//
// Adding a keyword: one row in keywords.def, and its branch in the reader
// the row names (headed by the form it reads); keywords_test.cpp then checks
// that the reader takes it on every node the row lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "syntax/ast.hpp"

namespace mv::attr {

// The attribute an item is written in.
enum class Source { Mervolin, Serde, Validate };

// Who reads a keyword written in one attribute.
enum class Reader : std::uint8_t {
    None,        // not a keyword there
    Serde,       // serde's reader, as one of the node's serde settings
    Own,         // the derive's attribute set
    Validation,  // the validation reader
    Unread,      // accepted, read by none
};

// The nodes a keyword is read on: C the container, V variants, F fields.
namespace node_kinds {
enum : std::uint8_t { C = 1, V = 2, F = 4, CV = C | V, CF = C | F, VF = V | F, CVF = C | V | F };
}

enum class Form : std::uint8_t {
    Flag,          // `kw`
    Value,         // `kw = "..."`
    FlagOrValue,   // `kw` or `kw = "..."`
    ValueOrSplit,  // `kw = "..."` or `kw(serialize = "...", deserialize = "...")`
    List,          // `kw(...)`
    ValueOrList,   // `kw = "..."` or `kw(...)`
};

// The contract whose schema a keyword changes: both, or only what serde
// writes (`Ser`) or reads (`De`).
enum class Side : std::uint8_t { Both, Ser, De };

struct Keyword {
    std::string_view name;
    Reader in_serde, in_mervolin, in_validate;
    std::uint8_t nodes;
    Form form;
    Side side;
    std::string_view sample;  // as written, e.g. `rename = "r"`
};

inline constexpr Keyword KEYWORDS[] = {
#define KEYWORD(id, name, serde, mervolin, validate, nodes, form, side, sample) \
    {name, Reader::serde, Reader::mervolin, Reader::validate, node_kinds::nodes, Form::form, Side::side, sample},
#define NAME(id, name)
#include "attr/keywords.def"
#undef KEYWORD
#undef NAME
};
inline constexpr std::size_t KEYWORD_COUNT = sizeof KEYWORDS / sizeof KEYWORDS[0];

// The row of a keyword; none for a name that is not one.
const Keyword* keyword_row(std::string_view name);

// Who reads `keyword` written in `attribute`: `None` for a name with no row.
// In `serde(...)` only serde's settings are read; its other items (`borrow`,
// `crate`, `bound`, ...) change nothing the derive describes.
Reader reader_of(std::string_view keyword, Source attribute);

// The names of the rows read by `reader` in the attribute `column` stands
// for, in table order: the candidates of "did you mean".
struct NameList {
    std::array<std::string_view, KEYWORD_COUNT> names{};
    std::size_t size = 0;
    constexpr operator std::span<const std::string_view>() const { return {names.data(), size}; }
};
constexpr NameList names_read_by(Reader Keyword::*column, Reader reader) {
    NameList out;
    for (const Keyword& row : KEYWORDS)
        if (row.*column == reader) out.names[out.size++] = row.name;
    return out;
}

// A set of keywords, by row: those a reader took for one node.
class KeywordSet {
public:
    void add(std::string_view name) {
        if (const Keyword* row = keyword_row(name)) bits_ |= std::uint64_t{1} << (row - KEYWORDS);
    }
    bool has(const Keyword& row) const { return (bits_ >> (&row - KEYWORDS)) & 1; }
    // Whether any keyword of the set satisfies `pred`.
    template <typename Pred>
    bool any(Pred pred) const {
        for (std::size_t i = 0; i < KEYWORD_COUNT; ++i)
            if (((bits_ >> i) & 1) && pred(KEYWORDS[i])) return true;
        return false;
    }

private:
    std::uint64_t bits_ = 0;
};
static_assert(KEYWORD_COUNT <= 64, "KeywordSet holds one bit per row");

// A meta item's keyword: its path when that is one plain identifier, a view
// of the identifier's token; empty otherwise (no identifier is empty).
std::string_view keyword_of(const syn::Meta& meta);

}  // namespace mv::attr

namespace mv::attr::sym {

#define KEYWORD(id, name, ...) inline constexpr std::string_view id = name;
#define NAME(id, name) inline constexpr std::string_view id = name;
#include "attr/keywords.def"
#undef KEYWORD
#undef NAME

inline constexpr NameList SERDE_KEYWORDS = names_read_by(&Keyword::in_serde, Reader::Serde);
inline constexpr NameList OWN_KEYWORDS = names_read_by(&Keyword::in_mervolin, Reader::Own);
inline constexpr NameList VALIDATION_KEYWORDS = names_read_by(&Keyword::in_mervolin, Reader::Validation);
inline constexpr NameList VALIDATE_KEYWORDS = names_read_by(&Keyword::in_validate, Reader::Validation);

// serde's keywords this derive does not read: known to serde, never a typo.
inline constexpr std::array<std::string_view, 8> SERDE_IGNORED_KEYWORDS = {
    "borrow", BOUND, "crate", DESERIALIZE_WITH, "expecting", "field_identifier", "getter", "variant_identifier",
};

// Keywords of `validate(...)` that another derive reads and this one ignores.
inline constexpr std::array<std::string_view, 9> VALIDATE_IGNORED_KEYWORDS = {
    "custom", "nested", "schema", "does_not_contain", "must_match", "credit_card", "non_control_character",
    "ip", "skip_on_field_errors",
};

}  // namespace mv::attr::sym
