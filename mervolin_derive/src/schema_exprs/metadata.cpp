/*
 * Collects a node's schema annotations and writes them into the generated Rust code as nested
 * runtime calls. `as_metadata` gathers what the attributes set, and `apply_to_schema` then
 * replaces the caller's expression with one that has a call around it for each piece present.
 * Examples and added keywords are turned into value expressions by the two helpers in
 * `metadata_detail`. Rust evaluates a call's arguments first, so the innermost wrapper takes
 * effect first and the order of wrapping is the order of application.
 */
#include "schema_exprs/metadata.hpp"

#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

// The result points into `attrs` for its examples and extensions, so `attrs` must outlive it.
// `default_value` stays unset here; a caller that wants a default fills it in before
// `apply_to_schema`.
SchemaMetadata as_metadata(const own_attrs::Attrs& attrs) {
    SchemaMetadata m;
    if (attrs.title && !attrs.title->empty()) m.title = *attrs.title;
    if (attrs.description && !attrs.description->empty()) m.description = *attrs.description;
    m.deprecated = attrs.deprecated;
    m.read_only = attrs.read_only.has_value();
    m.write_only = attrs.write_only.has_value();
    m.examples = &attrs.examples;
    if (attrs.format) m.format = attrs.format->value;
    m.extensions = &attrs.extensions;
    return m;
}

namespace metadata_detail {

// An example as a `Result` of its JSON: a function's value, a value written
// in place, or JSON in Rust tokens.
TokenStream example_expr(const own_attrs::ExampleAttr& example) {
    static const Template call("mervolin::_serde_json::value::to_value(#function())");
    static const Template value("mervolin::_serde_json::value::to_value(&(#value))");
    // The `Ok` gives a JSON example the same `Result` type as the `to_value` forms, so all can sit
    // in one array. The error type is spelled out because `Ok` alone would leave it open.
    static const Template json(
        "::std::result::Result::<mervolin::_serde_json::Value, mervolin::_serde_json::Error>::Ok("
        "mervolin::_serde_json::json!(#value))");
    // A function takes precedence: when one is given, `example.value` is not looked at.
    if (example.function) return call.expand_tokens({{"function", syn::tokens_of(*example.function)}});
    TokenRun tokens = example.value.tokens;
    return (example.value.json ? json : value).expand_tokens({{"value", tokens}}, first_span(tokens));
}

// A keyword's value as JSON: what a Rust expression serializes to (the
// runtime names the key when it does not), or JSON in Rust tokens.
TokenStream keyword_value_expr(const attr::Extension& ext) {
    static const Template value("mervolin::_private::keywords::keyword_value(#key, &(#value))");
    static const Template json("mervolin::_serde_json::json!(#value)");
    TokenRun tokens = ext.value.tokens;
    if (ext.value.json) return json.expand_tokens({{"value", tokens}}, first_span(tokens));
    return value.expand_tokens({{"key", ext.key_tokens}, {"value", tokens}}, first_span(tokens));
}

}  // namespace metadata_detail

// Each piece wraps the expression built so far in one runtime call, in a fixed
// order: title innermost, default outermost.
void SchemaMetadata::apply_to_schema(TokenStream& expr) const {
    static const Template add_title("mervolin::_private::metadata::add_title(#expr, #value)");
    static const Template add_description("mervolin::_private::metadata::add_description(#expr, #value)");
    static const Template add_deprecated("mervolin::_private::metadata::add_deprecated(#expr, true)");
    static const Template add_read_only("mervolin::_private::metadata::add_read_only(#expr, true)");
    static const Template add_write_only("mervolin::_private::metadata::add_write_only(#expr, true)");
    static const Template add_examples(
        "mervolin::_private::metadata::add_examples(#expr, [#(#example),*].into_iter().flatten())");
    static const Template set_format("mervolin::_private::keywords::set_format(#expr, #value)");
    static const Template extend("mervolin::_private::keywords::extend(#expr, ::std::vec![#((#key, #value)),*])");
    static const Template add_default("mervolin::_private::metadata::add_default(#expr, #value)");

    // Moves the current expression into the template and stores the expansion back. With title "A"
    // and the deprecated flag, `expr` becomes `add_title(expr, "A")`, then
    // `add_deprecated(add_title(expr, "A"), true)`.
    auto wrap = [&expr](const Template& t, std::optional<TokenStream> value = std::nullopt) {
        expr = value ? t.expand_tokens({{"expr", std::move(expr)}, {"value", std::move(*value)}})
                     : t.expand_tokens({{"expr", std::move(expr)}});
    };
    if (title) wrap(add_title, TokenStream{make_string_literal(*title)});
    if (description) wrap(add_description, TokenStream{make_string_literal(*description)});
    if (deprecated) wrap(add_deprecated);
    if (read_only) wrap(add_read_only);
    if (write_only) wrap(add_write_only);
    // The pointer is null in a default-built `SchemaMetadata`. In the generated code `flatten()`
    // drops each `Err`, so an example that fails to serialize is left out and the others stay.
    if (examples && !examples->empty()) {
        std::vector<TokenStream> values;
        for (const auto& e : *examples) values.push_back(metadata_detail::example_expr(e));
        expr = add_examples.expand_tokens({{"expr", std::move(expr)}, {"example", std::move(values)}});
    }
    if (default_value) wrap(add_default, *default_value);
    // Format and the added keywords go around the default too, so they are applied after all the
    // other pieces.
    if (format) wrap(set_format, TokenStream{make_string_literal(*format)});
    if (extensions && !extensions->empty()) {
        // Keys and values are paired by position, so each pass must push one of each: keys k1, k2
        // and values v1, v2 give `vec![(k1, v1), (k2, v2)]`.
        std::vector<TokenStream> keys, values;
        for (const auto& ext : *extensions) {
            keys.push_back(ext.key_tokens.to_stream());
            values.push_back(metadata_detail::keyword_value_expr(ext));
        }
        expr = extend.expand_tokens({{"expr", std::move(expr)}, {"key", std::move(keys)}, {"value", std::move(values)}});
    }
}

}  // namespace mv::schema_exprs
