#include "metadata.hpp"

namespace mv {

SchemaMetadata as_metadata(const attr::Attrs& attrs) {
    SchemaMetadata m;
    if (attrs.title && !attrs.title->empty()) m.title = *attrs.title;
    if (attrs.description && !attrs.description->empty()) m.description = *attrs.description;
    m.deprecated = attrs.deprecated;
    m.examples = &attrs.examples;
    return m;
}

// Not applied yet: schemas carry no annotations, so the expression stays as it is.
void SchemaMetadata::apply_to_schema(TokenStream& /*expr*/) const {}

}  // namespace mv
