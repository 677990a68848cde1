#include "schema_exprs/metadata.hpp"

#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

SchemaMetadata as_metadata(const own_attrs::Attrs& attrs) {
    SchemaMetadata m;
    if (attrs.title && !attrs.title->empty()) m.title = *attrs.title;
    if (attrs.description && !attrs.description->empty()) m.description = *attrs.description;
    m.deprecated = attrs.deprecated;
    m.examples = &attrs.examples;
    return m;
}

// Each piece wraps the expression built so far in one runtime call, in a fixed
// order: title innermost, default outermost.
void SchemaMetadata::apply_to_schema(TokenStream& expr) const {
    static const Template add_title("mervolin::_private::metadata::add_title(#expr, #value)");
    static const Template add_description("mervolin::_private::metadata::add_description(#expr, #value)");
    static const Template add_deprecated("mervolin::_private::metadata::add_deprecated(#expr, true)");
    static const Template add_read_only("mervolin::_private::metadata::add_read_only(#expr, true)");
    static const Template add_write_only("mervolin::_private::metadata::add_write_only(#expr, true)");
    static const Template add_examples(
        "mervolin::_private::metadata::add_examples(#expr, [#(mervolin::_serde_json::value::to_value(#example())),*].into_iter().flatten())");
    static const Template add_default("mervolin::_private::metadata::add_default(#expr, #value)");

    auto wrap = [&expr](const Template& t, std::optional<TokenStream> value = std::nullopt) {
        expr = value ? t.expand_tokens({{"expr", std::move(expr)}, {"value", std::move(*value)}})
                     : t.expand_tokens({{"expr", std::move(expr)}});
    };
    if (title) wrap(add_title, TokenStream{make_string_literal(*title)});
    if (description) wrap(add_description, TokenStream{make_string_literal(*description)});
    if (deprecated) wrap(add_deprecated);
    if (read_only) wrap(add_read_only);
    if (write_only) wrap(add_write_only);
    if (examples && !examples->empty()) {
        std::vector<TokenStream> paths;
        for (const auto& p : *examples) paths.push_back(syn::tokens_of(p));
        expr = add_examples.expand_tokens({{"expr", std::move(expr)}, {"example", std::move(paths)}});
    }
    if (default_value) wrap(add_default, *default_value);
}

}  // namespace mv::schema_exprs
