#include "attr/validation.hpp"

namespace mv::attr {

bool is_validation_keyword(std::string_view name) {
    for (auto k : VALIDATION_KEYWORDS)
        if (k == name) return true;
    return false;
}

ValidationAttrs ValidationAttrs::read(const std::vector<syn::Attribute>& /*attrs*/, serde_view::Ctxt& /*cx*/) {
    return ValidationAttrs{};
}

void ValidationAttrs::apply_to_schema(TokenStream& /*expr*/) const {}

}  // namespace mv::attr
