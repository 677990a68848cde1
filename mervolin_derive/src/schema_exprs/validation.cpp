// The code that applies a field's validation set to its schema at run time,
// each part guarded by the schema's own instance type.
#include <cctype>
#include <stdexcept>

#include "schema_exprs/schema_exprs.hpp"
#include "syntax/literal.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"
#include "syntax/regex_syntax.hpp"

namespace mv::schema_exprs {

namespace validation_detail {

// Puts the expression in the template's `#value` as its own tokens, so a constant's path or a call
// works as well as a literal and is evaluated in the generated code.
TokenStream statement(const Template& tmpl, const syn::Expr& value) {
    return tmpl.expand_tokens({{"value", syn::tokens_of(value)}});
}

// `#value as f64` types an unsuffixed integer literal as `i32`, so the
// compiler refuses `3000000000 as f64`; such a literal goes out with an `f64`
// suffix (in decimal), the type the bound ends up in anyway.
TokenStream f64_operand(const syn::Expr& bound) {
    // Only an integer literal can need the suffix. A path, a call or a float literal has a type of
    // its own and goes out as it is.
    if (bound.kind != syn::Expr::Kind::Lit || !bound.lit || bound.lit->kind() != syn::Lit::Kind::Int)
        return syn::tokens_of(bound);
    const TokenTree& digits = *bound.lit->token;
    auto value = int_literal_value(digits.text);
    // A literal with a suffix has its type already, and one up to 2147483647 fits `i32`: `100`
    // stays `100`, while `3000000000` goes on. The sign is not part of the digits, so
    // `-2147483648` is rewritten too, with the same value.
    if (!literal_suffix(digits.text).empty() || (value && *value <= 2147483647u)) return syn::tokens_of(bound);
    // False for `0x`, `0o` and `0b` literals. These cannot take the suffix: after `0xB2D05E00` the
    // characters `f64` would be read as three more hex digits.
    bool decimal = digits.text.size() < 2 || digits.text[0] != '0' || std::isdigit((unsigned char)digits.text[1]) ||
                   digits.text[1] == '_';
    if (!decimal && !value) return syn::tokens_of(bound);  // too large for the compiler anyway
    TokenStream out;
    // The minus is a token of its own and has to come before the number.
    if (bound.lit->minus) out.push_back(*bound.lit->minus);
    // A decimal literal keeps its text, so `5_000_000_000` becomes `5_000_000_000f64` even where
    // its value could not be read. Another base is written from the value: `0xB2D05E00` becomes
    // `3000000000f64`. The user's span is kept, so a compiler error still points at the attribute.
    out.push_back(make_literal(store_text((decimal ? std::string(digits.text) : std::to_string(*value)) + "f64"), digits.span));
    return out;
}

// The counterpart of `statement` for templates that cast to `f64`; lengths and property counts are
// cast to `u32` and do not go through here.
TokenStream bound_statement(const Template& tmpl, const syn::Expr& value) {
    return tmpl.expand_tokens({{"value", f64_operand(value)}});
}

}  // namespace validation_detail

namespace validation_detail {

// A part's names as tokens, made once: the wrapper runs for every field with
// constraints.
struct PartTokens {
    TokenTree instance_type;
    // Holds one entry or none. The template repeats its `||` test once per entry, so an empty list
    // leaves a single type test.
    std::vector<TokenStream> also_type;
    TokenTree accessor;
};

PartTokens tokens_of(const ValidationPart& part) {
    PartTokens t{make_ident(part.instance_type), {}, make_ident(part.accessor)};
    if (!part.also_type.empty()) t.also_type.push_back({make_ident(part.also_type)});
    return t;
}

// The parts are the four of schema_exprs.hpp; another is a fault of the
// derive, which the C ABI boundary reports as a compile error.
const PartTokens& part_tokens(const ValidationPart& part) {
    // The order must match that of `parts` below, since an index found here is used there.
    static const ValidationPart* const known[] = {&ARRAY_PART, &NUMBER_PART, &OBJECT_PART, &STRING_PART};
    // Built on the first call and kept for the rest of the process, so the reference returned
    // stays valid.
    static const PartTokens parts[] = {tokens_of(ARRAY_PART), tokens_of(NUMBER_PART), tokens_of(OBJECT_PART),
                                       tokens_of(STRING_PART)};
    // Parts are told apart by address, not by content: a copy of one of the four would not be
    // found.
    for (std::size_t i = 0; i < 4; ++i)
        if (known[i] == &part) return parts[i];
    throw std::logic_error("mervolin_derive: a validation part other than the four known ones");
}

}  // namespace validation_detail

// Guards the statements with the part's instance type and binds `__validation`, the name the
// statements assign through. Without statements it gives nothing, so no empty guard is generated.
std::optional<TokenStream> wrap_validation(const ValidationPart& part, std::vector<TokenStream> statements) {
    static const Template tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::#instance_type)
            #(|| __schema_object.has_type(mervolin::schema::InstanceType::#also_type))* {
            let __validation = __schema_object.#part();
            #(#statement)*
        }
    )");
    if (statements.empty()) return std::nullopt;
    const validation_detail::PartTokens& t = validation_detail::part_tokens(part);
    return tmpl.expand_tokens({{"instance_type", t.instance_type},
                               {"also_type", t.also_type},
                               {"part", t.accessor},
                               {"statement", std::move(statements)}});
}

// The code returned changes a mutable `__schema` that must be in scope where it is placed;
// `apply_validation` declares it for the field and `inner_tmpl` for array items. An empty result
// means the set constrains nothing.
std::optional<TokenStream> validation_statements(const own_attrs::ValidationAttrs& set) {
    using validation_detail::statement;
    static const Template min_length("__validation.min_length = ::std::option::Option::Some(#value as ::std::primitive::u32);");
    static const Template min_items("__validation.min_items = ::std::option::Option::Some(#value as ::std::primitive::u32);");
    static const Template max_length("__validation.max_length = ::std::option::Option::Some(#value as ::std::primitive::u32);");
    static const Template max_items("__validation.max_items = ::std::option::Option::Some(#value as ::std::primitive::u32);");
    static const Template minimum("__validation.minimum = ::std::option::Option::Some(#value as ::std::primitive::f64);");
    static const Template maximum("__validation.maximum = ::std::option::Option::Some(#value as ::std::primitive::f64);");
    static const Template exclusive_minimum(
        "__validation.exclusive_minimum = ::std::option::Option::Some(#value as ::std::primitive::f64);");
    static const Template exclusive_maximum(
        "__validation.exclusive_maximum = ::std::option::Option::Some(#value as ::std::primitive::f64);");
    static const Template multiple_of_tmpl(
        "__validation.multiple_of = ::std::option::Option::Some(#value as ::std::primitive::f64);");
    static const Template min_properties_tmpl(
        "__validation.min_properties = ::std::option::Option::Some(#value as ::std::primitive::u32);");
    static const Template max_properties_tmpl(
        "__validation.max_properties = ::std::option::Option::Some(#value as ::std::primitive::u32);");
    static const Template pattern("__validation.pattern = ::std::option::Option::Some(#value.to_string());");
    static const Template required_key("__validation.required.insert(#value.to_string());");
    static const Template format_tmpl("__schema_object.format = ::std::option::Option::Some(#value.to_string());");
    // Reaches only a single item schema; a list of item schemas is left alone. The new `__schema`
    // shadows the outer one, which lets the nested code be the same text as at the top level.
    static const Template inner_tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
            if let ::std::option::Option::Some(mervolin::schema::SingleOrVec::Single(__inner_schema)) = &mut __schema_object.array().items {
                let mut __schema = &mut **__inner_schema;
                #inner_apply
            }
        }
    )");
    // A schema that is not an object is left unchanged. The format is set with no type test,
    // unlike the other constraints.
    static const Template whole(R"(
        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
            #array
            #number
            #object
            #string
            #format
            #inner
        }
    )");

    std::vector<TokenStream> array, number, object, string;
    // An explicit minimum wins over `length_equal`, which otherwise serves as both bounds: an
    // equal length of 5 gives a minimum and a maximum of 5. The field's type is not known here, so
    // both the string and the array form are made and the type guards choose at run time.
    if (const auto& min = set.length_min ? set.length_min : set.length_equal) {
        string.push_back(statement(min_length, *min));
        array.push_back(statement(min_items, *min));
    }
    if (const auto& max = set.length_max ? set.length_max : set.length_equal) {
        string.push_back(statement(max_length, *max));
        array.push_back(statement(max_items, *max));
    }
    if (set.range_min) number.push_back(validation_detail::bound_statement(minimum, *set.range_min));
    if (set.range_max) number.push_back(validation_detail::bound_statement(maximum, *set.range_max));
    // Inclusive and exclusive bounds are independent: if both are set, both are written.
    const own_attrs::MoreBounds& more = set.more_bounds();
    if (more.range_exclusive_min)
        number.push_back(validation_detail::bound_statement(exclusive_minimum, *more.range_exclusive_min));
    if (more.range_exclusive_max)
        number.push_back(validation_detail::bound_statement(exclusive_maximum, *more.range_exclusive_max));
    if (more.multiple_of) number.push_back(validation_detail::bound_statement(multiple_of_tmpl, *more.multiple_of));
    if (more.min_properties) object.push_back(statement(min_properties_tmpl, *more.min_properties));
    if (more.max_properties) object.push_back(statement(max_properties_tmpl, *more.max_properties));
    if (set.regex) string.push_back(statement(pattern, *set.regex));
    // For an object this requires a key, for a string a pattern matching the text literally, so
    // `a.b` is escaped to `a\.b`. There is one pattern slot, and an explicit regex keeps it.
    if (set.contains) {
        object.push_back(required_key.expand_tokens({{"value", make_string_literal(*set.contains)}}));
        if (!set.regex) string.push_back(pattern.expand_tokens({{"value", make_string_literal(escape(*set.contains))}}));
    }

    // The slots follow the order of the holes in `whole`; the last two, format and inner, are
    // filled below.
    std::optional<TokenStream> parts[6] = {
        wrap_validation(ARRAY_PART, std::move(array)),
        wrap_validation(NUMBER_PART, std::move(number)),
        wrap_validation(OBJECT_PART, std::move(object)),
        wrap_validation(STRING_PART, std::move(string)),
        std::nullopt,
        std::nullopt,
    };
    if (set.format) parts[4] = format_tmpl.expand_tokens({{"value", make_string_literal(own_attrs::schema_str(*set.format))}});
    // Recurses once per nesting level. An inner set that constrains nothing adds no block.
    if (set.inner)
        if (auto inner_apply = validation_statements(*set.inner))
            parts[5] = inner_tmpl.expand_tokens({{"inner_apply", std::move(*inner_apply)}});

    bool any = false;
    for (const auto& p : parts) any = any || p.has_value();
    // Returning nothing, not an empty `if let`, is what keeps an unconstrained field's schema
    // tokens unchanged; `property_parts` compares them to decide whether the property is `plain`.
    if (!any) return std::nullopt;
    return whole.expand_tokens({{"array", std::move(parts[0]).value_or(TokenStream{})},
                                {"number", std::move(parts[1]).value_or(TokenStream{})},
                                {"object", std::move(parts[2]).value_or(TokenStream{})},
                                {"string", std::move(parts[3]).value_or(TokenStream{})},
                                {"format", std::move(parts[4]).value_or(TokenStream{})},
                                {"inner", std::move(parts[5]).value_or(TokenStream{})}});
}

// Rewrites `expr` in place as a block that makes the schema, changes it and yields it. Whatever
// `expr` already does, such as applying metadata, therefore runs first.
void apply_validation(const own_attrs::ValidationAttrs& set, TokenStream& expr) {
    static const Template tmpl(R"(
        {
            let mut __schema = #expr;
            #apply
            __schema
        }
    )");
    auto apply = validation_statements(set);
    if (!apply) return;
    expr = tmpl.expand_tokens({{"expr", std::move(expr)}, {"apply", std::move(*apply)}});
}

}  // namespace mv::schema_exprs
