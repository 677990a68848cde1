#include "attr/keywords.hpp"

#include <algorithm>

namespace mv::attr {

bool is_serde_keyword(std::string_view name) {
    return std::find(sym::SERDE_KEYWORDS.begin(), sym::SERDE_KEYWORDS.end(), name) != sym::SERDE_KEYWORDS.end();
}

bool is_validation_keyword(std::string_view name) {
    return std::find(sym::VALIDATION_KEYWORDS.begin(), sym::VALIDATION_KEYWORDS.end(), name) !=
           sym::VALIDATION_KEYWORDS.end();
}

std::optional<std::string> keyword_of(const syn::Meta& meta) { return syn::path_single_ident(meta.path()); }

}  // namespace mv::attr
