// Enum dispatch, externally tagged enums, and what every representation
// shares: a variant's untagged content and the choice over the variants.
#include <set>
#include <string>

#include "schema_exprs/metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

// Falls back to the identifier's own span when the variant has no syntax node. Otherwise the span
// starts at the first visibility token, if there is one, so it covers the variant from its first
// token after the attributes.
Span variant_span(const model::Variant& variant) {
    if (!variant.syntax) return variant.ident.span;
    TokenStream vis = syn::tokens_of(variant.syntax->vis);
    if (!vis.empty()) return vis.front().span;
    return variant.syntax->ident.span;
}

// `unique` must be true only when no two variants answer to the same name: under `oneOf` an
// instance matching two alternatives is rejected, while `anyOf` accepts it.
TokenStream variant_subschemas(bool unique, std::vector<TokenStream> schemas) {
    static const Template one_of("mervolin::_private::one_of(::std::vec![#(#schema),*])");
    static const Template any_of("mervolin::_private::any_of(::std::vec![#(#schema),*])");
    // An empty `oneOf`/`anyOf` is not a valid schema; with no variant to
    // read, serde refuses every value.
    static const Template nothing("mervolin::schema::Schema::Bool(false)");
    if (schemas.empty()) return nothing.expand_tokens({});
    return (unique ? one_of : any_of).expand_tokens({{"schema", std::move(schemas)}});
}

// A `with` on the variant takes precedence over its style, so even a unit or struct variant is
// then described by the given type or function alone.
TokenStream expr_for_untagged_enum_variant(const model::Variant& variant, bool deny_unknown_fields) {
    if (variant.attrs.with) {
        // Spanned by the variant, so that a `with` type without a schema is
        // reported there.
        SchemaType st = type_for_schema(*variant.attrs.with);
        TokenStream expr = schema_of(SchemaOf::Reference, std::move(st.ty), variant_span(variant));
        // For a `schema_with` function this wraps `expr` in a block that first defines the helper
        // struct, so it has to run after `expr` names that struct.
        prepend_type_def(std::move(st.type_def), expr);
        return expr;
    }
    switch (variant.style) {
        case model::Style::Unit: return expr_for_unit_struct();
        case model::Style::Newtype: return expr_for_field(variant.fields.front(), true);
        case model::Style::Tuple: return expr_for_tuple_struct(variant.fields);
        // A variant has no container default of its own, hence the empty `Default`.
        case model::Style::Struct: return expr_for_struct(variant.fields, serde_view::Default{}, deny_unknown_fields);
    }
    return expr_for_unit_struct();
}

// The variant's own name comes first, then its aliases. An alias equal to the name is dropped:
// name `A` with aliases `A` and `b` gives `A`, `b`.
List<std::string_view> variant_read_names(const model::Variant& variant) {
    List<std::string_view> names{variant.name()};
    for (std::string_view alias : variant.aliases())
        if (alias != variant.name()) names.push_back(alias);
    return names;
}

// Compares the number of names read with the number of distinct ones. If `A` and `B` both have the
// alias `x`, four names are counted but the set holds three, so the result is false.
bool variant_names_unique(const std::vector<const model::Variant*>& variants) {
    std::set<std::string> names;
    std::size_t count = 0;
    for (const model::Variant* v : variants)
        for (std::string_view name : variant_read_names(*v)) {
            ++count;
            names.insert(std::string(name));
        }
    return names.size() == count;
}

bool is_other_variant(const model::Variant& variant) { return variant.is_other() && variant.is_unit(); }

std::vector<TokenStream> names_besides_other(const std::vector<const model::Variant*>& variants) {
    std::vector<TokenStream> names;
    for (const model::Variant* v : variants)
        if (!is_other_variant(*v))
            for (const auto& n : variant_read_names(*v)) names.push_back({make_string_literal(n)});
    return names;
}

namespace enum_detail {

TokenStream external_variant_schema(const model::Variant& variant, std::string_view variant_name,
                                    bool deny_unknown_fields) {
    static const Template unit("mervolin::_private::new_unit_enum(#name)");
    static const Template tagged("mervolin::_private::new_externally_tagged_enum(#name, #content)");
    TokenTree name = make_string_literal(variant_name);
    // A unit variant with a `with` attribute still takes the tagged form, because it has content
    // to describe.
    TokenStream expr =
        variant.is_unit() && !variant.attrs.with
            ? unit.expand_tokens({{"name", std::move(name)}})
            : tagged.expand_tokens(
                  {{"name", std::move(name)}, {"content", expr_for_untagged_enum_variant(variant, deny_unknown_fields)}});
    as_metadata(variant.attrs).apply_to_schema(expr);
    return expr;
}

}  // namespace enum_detail

// Sorts the variants into three groups: plain unit variants, folded into one string enum; the
// `other` variant; and the rest, which get a schema per name. The elements come out in that order,
// not in declaration order.
VariantSchemas external_variant_schemas(const std::vector<const model::Variant*>& variants, bool deny_unknown_fields) {
    static const Template folded("mervolin::_private::new_string_enum(&[#(#unit_name),*])");
    static const Template other_tag("mervolin::_private::new_other_tag(&[#(#known),*])");
    std::vector<TokenStream> unit_names;
    std::vector<const model::Variant*> others;
    const model::Variant* other = nullptr;
    for (const model::Variant* v : variants) {
        // Tested before the unit case, since an `other` variant is a unit too and would otherwise
        // be folded in as an ordinary name.
        if (is_other_variant(*v))
            other = v;
        else if (v->is_unit() && v->attrs.is_plain_variant())
            for (const auto& n : variant_read_names(*v)) unit_names.push_back(TokenStream{make_string_literal(n)});
        else
            others.push_back(v);
    }
    VariantSchemas out;
    out.unique = variant_names_unique(variants);
    // Has to be read before `unit_names` is moved into the template on the next line.
    const bool any_folded = !unit_names.empty();
    TokenStream folded_schema = folded.expand_tokens({{"unit_name", std::move(unit_names)}});
    if (others.empty() && !other) {
        out.alone = true;
        // The null variant marks an element that stands for the folded names rather than for one
        // variant.
        out.elements.push_back({nullptr, std::move(folded_schema)});
        return out;
    }
    if (any_folded) out.elements.push_back({nullptr, std::move(folded_schema)});
    // A variant `A` with alias `b` adds two elements, each with the variant's metadata.
    for (const model::Variant* v : others)
        for (const auto& n : variant_read_names(*v))
            out.elements.push_back({v, enum_detail::external_variant_schema(*v, n, deny_unknown_fields)});
    if (other) {
        // Any string the other variants do not name.
        TokenStream expr = other_tag.expand_tokens({{"known", names_besides_other(variants)}});
        as_metadata(other->attrs).apply_to_schema(expr);
        out.elements.push_back({other, std::move(expr)});
    }
    return out;
}

TokenStream expr_for_external_tagged_enum(const std::vector<const model::Variant*>& variants,
                                          bool deny_unknown_fields) {
    return render_variant_schemas(external_variant_schemas(variants, deny_unknown_fields));
}

// An `alone` result is returned bare, without a `oneOf`/`anyOf` around it, and needs at least one
// element.
TokenStream render_variant_schemas(VariantSchemas schemas) {
    if (schemas.alone) return std::move(schemas.elements.front().schema);
    std::vector<TokenStream> list;
    for (auto& e : schemas.elements) list.push_back(std::move(e.schema));
    return variant_subschemas(schemas.unique, std::move(list));
}

// The result points into `variants`, which must outlive it and not be resized meanwhile.
std::vector<const model::Variant*> variants_of_side(const std::vector<model::Variant>& variants) {
    std::vector<const model::Variant*> out;
    for (const auto& v : variants)
        if (!v.skipped()) out.push_back(&v);
    return out;
}

// Skipped variants are removed once here, so the functions for each representation see only those
// that take part.
TokenStream expr_for_enum(const std::vector<model::Variant>& variants, const serde_view::ContainerAttrs& attrs) {
    const bool deny = attrs.deny_unknown_fields;
    const std::vector<const model::Variant*> read = variants_of_side(variants);
    const serde_view::TagRepr& tag = attrs.tag;
    switch (tag.kind) {
        case serde_view::TagRepr::Kind::External: return expr_for_external_tagged_enum(read, deny);
        case serde_view::TagRepr::Kind::Internal: return expr_for_internal_tagged_enum(read, tag.tag, deny);
        case serde_view::TagRepr::Kind::Adjacent:
            return expr_for_adjacent_tagged_enum(read, tag.tag, tag.content, deny);
        case serde_view::TagRepr::Kind::Untagged: return expr_for_untagged_enum(read, deny);
    }
    return expr_for_external_tagged_enum(read, deny);
}

}  // namespace mv::schema_exprs
