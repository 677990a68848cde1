// The code that applies a field's validation set to its schema at run time.
#include "attr/validation.hpp"

#include <cctype>

#include "regex_syntax.hpp"
#include "syntax/literal.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv::attr {

namespace validation_apply_detail {

// Puts the statements into a wrapper that checks the schema's type at run time. With no statements
// it returns none, so that no empty `if` block is generated.
std::optional<TokenStream> wrap_validation(const Template& tmpl, std::vector<TokenStream> statements) {
    if (statements.empty()) return std::nullopt;
    return tmpl.expand_tokens({{"statement", std::move(statements)}});
}

// For `u32` casts and for `.to_string()` the tokens go out as written; bounds cast to `f64` use
// bound_statement instead.
TokenStream statement(const Template& tmpl, const syn::Expr& value) {
    return tmpl.expand_tokens({{"value", syn::tokens_of(value)}});
}

// `#value as f64` types an unsuffixed integer literal as `i32`, so the
// compiler refuses `3000000000 as f64`; such a literal goes out with an `f64`
// suffix (in decimal), the type the bound ends up in anyway.
TokenStream f64_operand(const syn::Expr& bound) {
    if (bound.kind != syn::Expr::Kind::Lit || !bound.lit || bound.lit->kind() != syn::Lit::Kind::Int)
        return syn::tokens_of(bound);
    const TokenTree& digits = bound.lit->token;
    auto value = int_literal_value(digits.text);
    // A literal with its own suffix or a value that fits `i32` goes out as it is: `2147483647`
    // stays, `2147483648` becomes `2147483648f64`. When no value could be computed, the next lines
    // decide by the base.
    if (!literal_suffix(digits.text).empty() || (value && *value <= 2147483647u)) return syn::tokens_of(bound);
    // Base 10 unless `0` is followed by a letter, as in `0x`, `0o` or `0b`; `007` and `0_7` are
    // decimal in Rust.
    bool decimal = digits.text.size() < 2 || digits.text[0] != '0' || std::isdigit((unsigned char)digits.text[1]) ||
                   digits.text[1] == '_';
    if (!decimal && !value) return syn::tokens_of(bound);  // too large for the compiler anyway
    TokenStream out;
    if (bound.lit->minus) out.push_back(*bound.lit->minus);
    // `f64` after hex digits would be read as three more digits, so `0xFFFFFFFF` is rewritten as
    // `4294967295f64`. A decimal keeps its text: `3_000_000_000` becomes `3_000_000_000f64`.
    out.push_back(make_literal((decimal ? digits.text : std::to_string(*value)) + "f64", digits.span));
    return out;
}

TokenStream bound_statement(const Template& tmpl, const syn::Expr& value) {
    return tmpl.expand_tokens({{"value", f64_operand(value)}});
}

}  // namespace validation_apply_detail

// `__validation` is bound in the wrapper for the statements, which assign to its fields; they make
// sense only inside such a block.
std::optional<TokenStream> wrap_array_validation(std::vector<TokenStream> statements) {
    static const Template tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
            let __validation = __schema_object.array();
            #(#statement)*
        }
    )");
    return validation_apply_detail::wrap_validation(tmpl, std::move(statements));
}

// Tests for both types, as integers and other numbers keep their bounds in the same place.
std::optional<TokenStream> wrap_number_validation(std::vector<TokenStream> statements) {
    static const Template tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::Integer)
            || __schema_object.has_type(mervolin::schema::InstanceType::Number) {
            let __validation = __schema_object.number();
            #(#statement)*
        }
    )");
    return validation_apply_detail::wrap_validation(tmpl, std::move(statements));
}

std::optional<TokenStream> wrap_object_validation(std::vector<TokenStream> statements) {
    static const Template tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::Object) {
            let __validation = __schema_object.object();
            #(#statement)*
        }
    )");
    return validation_apply_detail::wrap_validation(tmpl, std::move(statements));
}

std::optional<TokenStream> wrap_string_validation(std::vector<TokenStream> statements) {
    static const Template tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
            let __validation = __schema_object.string();
            #(#statement)*
        }
    )");
    return validation_apply_detail::wrap_validation(tmpl, std::move(statements));
}

// Builds the code that edits `__schema` in place, or none when the set adds nothing. The derive
// cannot know the field's schema type, so `length(min = 1)` emits both `min_length` and
// `min_items`, and the type checks decide at run time which takes effect.
std::optional<TokenStream> ValidationAttrs::apply_to_schema_expr() const {
    using validation_apply_detail::statement;
    static const Template min_length("__validation.min_length = ::core::option::Option::Some(#value as ::core::primitive::u32);");
    static const Template min_items("__validation.min_items = ::core::option::Option::Some(#value as ::core::primitive::u32);");
    static const Template max_length("__validation.max_length = ::core::option::Option::Some(#value as ::core::primitive::u32);");
    static const Template max_items("__validation.max_items = ::core::option::Option::Some(#value as ::core::primitive::u32);");
    static const Template minimum("__validation.minimum = ::core::option::Option::Some(#value as ::core::primitive::f64);");
    static const Template maximum("__validation.maximum = ::core::option::Option::Some(#value as ::core::primitive::f64);");
    static const Template exclusive_minimum(
        "__validation.exclusive_minimum = ::core::option::Option::Some(#value as ::core::primitive::f64);");
    static const Template exclusive_maximum(
        "__validation.exclusive_maximum = ::core::option::Option::Some(#value as ::core::primitive::f64);");
    static const Template multiple_of_tmpl(
        "__validation.multiple_of = ::core::option::Option::Some(#value as ::core::primitive::f64);");
    static const Template min_properties_tmpl(
        "__validation.min_properties = ::core::option::Option::Some(#value as ::core::primitive::u32);");
    static const Template max_properties_tmpl(
        "__validation.max_properties = ::core::option::Option::Some(#value as ::core::primitive::u32);");
    static const Template pattern("__validation.pattern = ::core::option::Option::Some(#value.to_string());");
    static const Template required_key("__validation.required.insert(#value.to_string());");
    static const Template format_tmpl("__schema_object.format = ::core::option::Option::Some(#value.to_string());");
    // Rebinds `__schema` to the item schema, so the nested code can be the very code built for an
    // outer set; Rust's pattern matching sees through the extra reference. Only a single item
    // schema is reached, not a list of them.
    static const Template inner_tmpl(R"(
        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
            if let ::core::option::Option::Some(mervolin::schema::SingleOrVec::Single(__inner_schema)) = &mut __schema_object.array().items {
                let mut __schema = &mut **__inner_schema;
                #inner_apply
            }
        }
    )");
    // `#format` stands outside the type checks, so it applies to an object schema of whatever
    // type; another kind of schema is left unchanged.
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
    // `equal` stands in for a missing bound: `length(equal = 3)` sets both minimum and maximum to
    // 3.
    if (const auto& min = length_min ? length_min : length_equal) {
        string.push_back(statement(min_length, *min));
        array.push_back(statement(min_items, *min));
    }
    if (const auto& max = length_max ? length_max : length_equal) {
        string.push_back(statement(max_length, *max));
        array.push_back(statement(max_items, *max));
    }
    if (range_min) number.push_back(validation_apply_detail::bound_statement(minimum, *range_min));
    if (range_max) number.push_back(validation_apply_detail::bound_statement(maximum, *range_max));
    if (range_exclusive_min)
        number.push_back(validation_apply_detail::bound_statement(exclusive_minimum, *range_exclusive_min));
    if (range_exclusive_max)
        number.push_back(validation_apply_detail::bound_statement(exclusive_maximum, *range_exclusive_max));
    if (multiple_of) number.push_back(validation_apply_detail::bound_statement(multiple_of_tmpl, *multiple_of));
    if (min_properties) object.push_back(statement(min_properties_tmpl, *min_properties));
    if (max_properties) object.push_back(statement(max_properties_tmpl, *max_properties));
    if (regex) string.push_back(statement(pattern, *regex));
    // Serves two types: an object must have the key, a string must contain the text. The key goes
    // in unescaped.
    if (contains) {
        object.push_back(required_key.expand_tokens({{"value", make_string_literal(*contains)}}));
        // Escaped so that the text matches literally: for `a.b` the dot must not match other
        // characters. A string has one `pattern` slot, so an explicit regex takes precedence.
        if (!regex) string.push_back(pattern.expand_tokens({{"value", make_string_literal(escape(*contains))}}));
    }

    // In the order of the placeholders of `whole`; the last two slots are filled below when there
    // is something to add.
    std::optional<TokenStream> parts[6] = {
        wrap_array_validation(std::move(array)),
        wrap_number_validation(std::move(number)),
        wrap_object_validation(std::move(object)),
        wrap_string_validation(std::move(string)),
        std::nullopt,
        std::nullopt,
    };
    if (format) parts[4] = format_tmpl.expand_tokens({{"value", make_string_literal(schema_str(*format))}});
    // Recurses one level of nesting; an inner set that yields no code, such as `inner()`, adds no
    // block.
    if (inner)
        if (auto inner_apply = inner->apply_to_schema_expr())
            parts[5] = inner_tmpl.expand_tokens({{"inner_apply", std::move(*inner_apply)}});

    // `required` is not looked at here, so a set holding only that flag also ends as none.
    bool any = false;
    for (const auto& p : parts) any = any || p.has_value();
    if (!any) return std::nullopt;
    return whole.expand_tokens({{"array", std::move(parts[0]).value_or(TokenStream{})},
                                {"number", std::move(parts[1]).value_or(TokenStream{})},
                                {"object", std::move(parts[2]).value_or(TokenStream{})},
                                {"string", std::move(parts[3]).value_or(TokenStream{})},
                                {"format", std::move(parts[4]).value_or(TokenStream{})},
                                {"inner", std::move(parts[5]).value_or(TokenStream{})}});
}

void ValidationAttrs::apply_to_schema(TokenStream& expr) const {
    static const Template tmpl(R"(
        {
            let mut __schema = #expr;
            #apply
            __schema
        }
    )");
    auto apply = apply_to_schema_expr();
    if (!apply) return;
    // The old tokens are moved into the template and the result takes their place; at run time the
    // generated block yields the edited schema.
    expr = tmpl.expand_tokens({{"expr", std::move(expr)}, {"apply", std::move(*apply)}});
}

}  // namespace mv::attr
