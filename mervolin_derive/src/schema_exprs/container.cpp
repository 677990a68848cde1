#include "schema_exprs/schema_exprs.hpp"

#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

SchemaType type_for_field_schema(const ast::Field& field) {
    if (field.attrs.with) return type_for_schema(*field.attrs.with);
    return SchemaType{syn::tokens_of(*field.ty), std::nullopt};
}

SchemaType type_for_schema(const attr::WithAttr& with) {
    return SchemaType{syn::tokens_of(with.type), std::nullopt};
}

TokenStream expr_for_container(const ast::Container& /*cont*/) {
    static const Template unit_schema("gen.subschema_for::<()>()");
    return unit_schema.expand_tokens({});
}

Result<TokenStream> expr_for_repr(const ast::Container& cont) { return expr_for_container(cont); }

}  // namespace mv::schema_exprs
