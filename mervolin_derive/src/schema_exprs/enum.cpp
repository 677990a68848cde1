// Enum schemas.
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

// Enum schemas are not generated yet: until they are, an enum accepts any
// value rather than claiming a shape it does not have.
TokenStream expr_for_enum(const std::vector<ast::Variant>& /*variants*/,
                          const serde_view::ContainerAttrs& /*attrs*/) {
    static const Template tmpl("mervolin::schema::Schema::Bool(true)");
    return tmpl.expand_tokens({});
}

Result<TokenStream> expr_for_repr(const ast::Container& cont) { return expr_for_container(cont); }

}  // namespace mv::schema_exprs
