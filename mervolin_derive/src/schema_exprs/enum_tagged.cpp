// Internally tagged, adjacently tagged and untagged enums: one schema per
// variant, as serde writes it, with no folding of unit variants.
#include "schema_exprs/metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

namespace enum_tagged_detail {

bool has_flattened_field(const model::Variant& v) {
    for (const model::Field& f : v.fields)
        if (f.serde_attrs.flatten && !f.left_out_of_object()) return true;
    return false;
}

}  // namespace enum_tagged_detail

std::optional<TokenStream> expr_for_untagged_enum_variant_for_flatten(const model::Variant& variant,
                                                                      bool deny_unknown_fields) {
    if (variant.attrs.with) {
        // Inline: a reference cannot be merged into the tag object.
        SchemaType st = type_for_schema(*variant.attrs.with);
        TokenStream expr = schema_of(SchemaOf::Inline, std::move(st.ty), variant_span(variant));
        prepend_type_def(std::move(st.type_def), expr);
        return expr;
    }
    switch (variant.style) {
        case model::Style::Unit: return std::nullopt;
        // The keys besides the tag are always there to read an `Option` from: it reads `Some`.
        case model::Style::Newtype: return expr_for_non_optional_field(variant.fields.front());
        case model::Style::Tuple: return expr_for_tuple_struct(variant.fields);
        case model::Style::Struct: return expr_for_struct(variant.fields, serde_view::Default{}, deny_unknown_fields);
    }
    return std::nullopt;
}

VariantSchemas internal_variant_schemas(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                        bool deny_unknown_fields) {
    using namespace enum_tagged_detail;
    static const Template tag_schema(
        "mervolin::_private::new_internally_tagged_enum(#tag_name, #variant_name, #deny_unknown_fields)");
    static const Template with_content("#expr.flatten(#content)");
    static const Template newtype_content(
        "mervolin::_private::internally_tagged_newtype_content(#content, #tag_name, #gen)");
    static const Template other_content("mervolin::_private::internally_tagged_content(#content, #tag_name)");
    static const Template other_schema("mervolin::_private::new_internally_tagged_other(#tag_name, &[#(#known),*])");
    const TokenTree tag_name = make_string_literal(tag);
    VariantSchemas out;
    out.unique = variant_names_unique(variants);
    for (const model::Variant* v : variants) {
        if (is_other_variant(*v)) {
            TokenStream expr = other_schema.expand_tokens(
                {{"tag_name", tag_name}, {"known", names_besides_other(variants)}});
            as_metadata(v->attrs).apply_to_schema(expr);
            out.elements.push_back({v, std::move(expr)});
            continue;
        }
        // Serde applies `deny_unknown_fields` to struct variants only: a unit
        // variant steps over any other key, a newtype's type reads the rest
        // by its own rules. A struct with flattened fields closes itself.
        const bool closed = deny_unknown_fields && v->style == model::Style::Struct && !has_flattened_field(*v);
        // One schema per name serde reads the tag as.
        for (const auto& name : variant_read_names(*v)) {
            TokenStream expr = tag_schema.expand_tokens({{"tag_name", tag_name},
                                                         {"variant_name", make_string_literal(name)},
                                                         {"deny_unknown_fields", bool_literal(closed)}});
            // The metadata belongs to the tag object the content is merged into.
            as_metadata(v->attrs).apply_to_schema(expr);
            // Serde reads the content from the keys besides the tag.
            if (std::optional<TokenStream> content = expr_for_untagged_enum_variant_for_flatten(*v, deny_unknown_fields)) {
                if (v->style == model::Style::Newtype && !v->attrs.with)
                    *content = newtype_content.expand_tokens(
                        {{"content", std::move(*content)}, {"tag_name", tag_name}, {"gen", gen_ident()}});
                else
                    *content = other_content.expand_tokens({{"content", std::move(*content)}, {"tag_name", tag_name}});
                expr = with_content.expand_tokens({{"expr", std::move(expr)}, {"content", std::move(*content)}});
            }
            out.elements.push_back({v, std::move(expr)});
        }
    }
    return out;
}

TokenStream expr_for_internal_tagged_enum(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                          bool deny_unknown_fields) {
    return render_variant_schemas(internal_variant_schemas(variants, tag, deny_unknown_fields));
}

namespace enum_tagged_detail {

// The content of an adjacently tagged variant: its schema, and whether the
// key is required (an expression of `bool`).
struct AdjacentContent {
    TokenStream schema, required;
};

AdjacentContent adjacent_content(const model::Variant& v, bool deny_unknown_fields) {
    static const Template content_required("mervolin::_private::adjacent_content_required::<#ty>()");
    // Serde reads a unit variant's content only when it is missing or null.
    if (v.is_unit() && !v.attrs.with) return {expr_for_unit_struct(), {bool_literal(false)}};
    AdjacentContent out;
    out.schema = expr_for_untagged_enum_variant(v, deny_unknown_fields);
    // A missing content is a missing field to the newtype's type: an
    // `Option` reads it as `None` (serde always writes the key).
    const bool may_be_missing = v.style == model::Style::Newtype && !v.attrs.with &&
                                !v.with_function() && !v.fields.front().attrs.with &&
                                !v.fields.front().validation_attrs.required();
    out.required = may_be_missing ? content_required.expand_tokens({{"ty", type_for_field_schema(v.fields.front()).ty}})
                                  : TokenStream{bool_literal(true)};
    return out;
}

// The schema of an adjacently tagged variant's tag: one of its names, or,
// for the `other` variant, none of the others' names.
TokenStream adjacent_tag_schema(const model::Variant& v, const std::vector<const model::Variant*>& variants) {
    static const Template tag_enum("mervolin::_private::new_string_enum(&[#(#variant_name),*])");
    static const Template other_tag("mervolin::_private::new_other_tag(&[#(#known),*])");
    if (is_other_variant(v)) return other_tag.expand_tokens({{"known", names_besides_other(variants)}});
    std::vector<TokenStream> names;
    for (const auto& n : variant_read_names(v)) names.push_back({make_string_literal(n)});
    return tag_enum.expand_tokens({{"variant_name", std::move(names)}});
}

}  // namespace enum_tagged_detail

VariantSchemas adjacent_variant_schemas(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                        std::string_view content, bool deny_unknown_fields) {
    using namespace enum_tagged_detail;
    static const Template variant(
        "mervolin::_private::new_adjacently_tagged_variant(#tag_name, #tag_schema, #content_name, #content_schema, #content_required)");
    const TokenTree tag_name = make_string_literal(tag);
    const TokenTree content_name = make_string_literal(content);
    VariantSchemas out;
    out.unique = variant_names_unique(variants);
    for (const model::Variant* v : variants) {
        AdjacentContent c = adjacent_content(*v, deny_unknown_fields);
        TokenStream expr = variant.expand_tokens({{"tag_name", tag_name},
                                                  {"tag_schema", adjacent_tag_schema(*v, variants)},
                                                  {"content_name", content_name},
                                                  {"content_schema", std::move(c.schema)},
                                                  {"content_required", std::move(c.required)}});
        as_metadata(v->attrs).apply_to_schema(expr);
        out.elements.push_back({v, std::move(expr)});
    }
    return out;
}

// The two keys and the ban on others are the enum's, not each variant's: flattened,
// the enum takes its two keys and sees no other, like a struct.
TokenStream with_adjacent_keys(TokenStream schema, std::string_view tag, std::string_view content,
                               bool deny_unknown_fields) {
    static const Template keys(
        "mervolin::_private::adjacently_tagged_keys(#schema, #tag_name, #content_name, #deny_unknown_fields)");
    return keys.expand_tokens({{"schema", std::move(schema)},
                               {"tag_name", make_string_literal(tag)},
                               {"content_name", make_string_literal(content)},
                               {"deny_unknown_fields", bool_literal(deny_unknown_fields)}});
}

TokenStream expr_for_adjacent_tagged_enum(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                          std::string_view content, bool deny_unknown_fields) {
    return with_adjacent_keys(
        render_variant_schemas(adjacent_variant_schemas(variants, tag, content, deny_unknown_fields)), tag, content,
        deny_unknown_fields);
}

VariantSchemas untagged_variant_schemas(const std::vector<const model::Variant*>& variants, bool deny_unknown_fields) {
    VariantSchemas out;
    // Serde tries the variants in order and takes the first that fits, so
    // several may match one instance.
    out.unique = false;
    for (const model::Variant* v : variants) {
        TokenStream expr = expr_for_untagged_enum_variant(*v, deny_unknown_fields);
        as_metadata(v->attrs).apply_to_schema(expr);
        out.elements.push_back({v, std::move(expr)});
    }
    return out;
}

TokenStream expr_for_untagged_enum(const std::vector<const model::Variant*>& variants, bool deny_unknown_fields) {
    return render_variant_schemas(untagged_variant_schemas(variants, deny_unknown_fields));
}

}  // namespace mv::schema_exprs
