/*
 * Looks keywords up in the table by linear search and picks the column for the attribute they are
 * written in.
 */
#include "attr/keywords.hpp"

namespace mv::attr {

const Keyword* keyword_row(std::string_view name) {
    // The pointer returned must point into `KEYWORDS` itself: `KeywordSet::add` subtracts the
    // table's start from it to get a bit number.
    for (const Keyword& row : KEYWORDS)
        if (row.name == name) return &row;
    return nullptr;
}

Reader reader_of(std::string_view keyword, Source attribute) {
    const Keyword* row = keyword_row(keyword);
    if (!row) return Reader::None;
    switch (attribute) {
        case Source::Serde: return row->in_serde;
        case Source::Mervolin: return row->in_mervolin;
        case Source::Validate: return row->in_validate;
    }
    return Reader::None;
}

std::string_view keyword_of(const syn::Meta& meta) {
    const syn::Path& path = meta.path();
    if (!path.leading_colon.empty() || path.segments.size() != 1 || path.segments[0].has_arguments()) return {};
    return path.segments[0].ident.text;
}

}  // namespace mv::attr
