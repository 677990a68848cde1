// The schema of a type serde writes otherwise than it reads, for both
// contracts in one body: what the sides share is written once, and a
// `__serialize` local chooses only where they differ (a literal, a variant's
// schema, the variants one side has alone).
#include <algorithm>
#include <cstdint>

#include "schema_exprs/metadata.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "syntax/quote.hpp"

namespace mv::schema_exprs {

TokenTree serialize_flag() { return make_ident("__serialize"); }

namespace by_contract_detail {

// How deep two schemas are compared for a choice of literals; deeper ones
// are chosen whole.
constexpr int MAX_MERGE_DEPTH = 48;

bool is_bool(const TokenTree& t) { return t.is_ident("true") || t.is_ident("false"); }

// `if __serialize { serialize } else { deserialize }`: `__serialize` or
// `!__serialize` for two booleans.
TokenStream side_choice(TokenStream serialize, TokenStream deserialize) {
    static const Template choose("if #flag { #serialize } else { #deserialize }");
    static const Template on_serialize("#flag");
    static const Template on_deserialize("!#flag");
    if (serialize.entries() == 1 && deserialize.entries() == 1 && is_bool(serialize.front()) &&
        is_bool(deserialize.front()))
        return (serialize.front().is_ident("true") ? on_serialize : on_deserialize).expand_tokens({{"flag", serialize_flag()}});
    return choose.expand_tokens(
        {{"flag", serialize_flag()}, {"serialize", std::move(serialize)}, {"deserialize", std::move(deserialize)}});
}

// Whether the group at `i` is a macro's input other than `vec!`'s (whose
// elements are expressions) or an attribute's: no choice goes inside.
bool opaque_group(const TokenLevel& stream, std::size_t i) {
    if (stream[i].delimiter == Delimiter::None) return true;
    if (i == 0) return false;
    const TokenTree& before = stream[i - 1];
    if (before.is_punct('#')) return true;
    if (!before.is_punct('!')) return false;
    return i < 2 || !stream[i - 2].is_ident("vec");
}

// How a `<` or `>` at `i` changes the depth of generic lists: not at all for
// `->`, `=>`, `<=`, `>=`.
int angle_step(const TokenLevel& stream, std::size_t i) {
    const TokenTree& t = stream[i];
    const bool joint_before = i > 0 && stream[i - 1].spacing == Spacing::Joint &&
                              (stream[i - 1].is_punct('-') || stream[i - 1].is_punct('='));
    const bool before_eq = t.spacing == Spacing::Joint && i + 1 < stream.size() && stream[i + 1].is_punct('=');
    if (t.is_punct('<') && !before_eq) return 1;
    if (t.is_punct('>') && !joint_before && !before_eq) return -1;
    return 0;
}

// The pieces of `stream` between `separator`s; commas inside generic lists
// (`Map<K, V>`) do not separate. The last piece is empty when the stream
// ends with a separator.
std::vector<TokenStream> split(TokenRun run, char separator) {
    const TokenLevel stream(run);
    std::vector<TokenStream> pieces(1);
    int angles = 0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        angles = std::max(0, angles + angle_step(stream, i));
        if ((separator != ',' || angles == 0) && stream[i].is_punct(separator)) {
            pieces.emplace_back();
            continue;
        }
        pieces.back().push_back(stream[i]);
    }
    return pieces;
}

// Whether a piece holds a comma outside any group: a `<` that was a
// comparison kept the list from being split, and the piece is no expression.
bool holds_comma(const TokenStream& piece) {
    for (const TokenTree& t : piece)
        if (t.is_punct(',')) return true;
    return false;
}

TokenStream join(std::vector<TokenStream> pieces, char separator) {
    TokenStream out;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0) out.push_back(make_punct(separator));
        extend(out, std::move(pieces[k]));
    }
    return out;
}

bool has_ident(const TokenStream& statement, std::initializer_list<std::string_view> names) {
    for (const TokenTree& t : statement)
        for (std::string_view n : names)
            if (t.is_ident(n)) return true;
    return false;
}

// Whether a statement defines an item: its tokens are types and names
// throughout, with no place for a choice.
bool defines_item(const TokenStream& statement) {
    return has_ident(statement,
                     {"fn", "impl", "struct", "enum", "static", "const", "use", "mod", "trait", "type", "macro_rules"});
}

enum class Form { Expression, List, Block };

std::optional<TokenStream> merge(TokenRun serialize, TokenRun deserialize, Form form, int depth);

// Two elements of a list (arguments, elements), merged or else chosen whole.
TokenStream merge_element(TokenStream serialize, TokenStream deserialize, int depth) {
    if (same_tokens(serialize, deserialize)) return deserialize;
    if (auto merged = merge(serialize, deserialize, Form::Expression, depth + 1)) return std::move(*merged);
    return side_choice(std::move(serialize), std::move(deserialize));
}

std::optional<TokenStream> merge_list(TokenRun serialize, TokenRun deserialize, int depth) {
    // `[T; N]`, `[x; N]`: a type, or a length that must be constant.
    if (split(serialize, ';').size() > 1 || split(deserialize, ';').size() > 1) return std::nullopt;
    std::vector<TokenStream> s = split(serialize, ',');
    std::vector<TokenStream> d = split(deserialize, ',');
    if (s.size() != d.size()) return std::nullopt;
    for (std::size_t k = 0; k < d.size(); ++k) {
        if (s[k].empty() != d[k].empty()) return std::nullopt;
        if (same_tokens(s[k], d[k])) continue;
        if (holds_comma(s[k]) || holds_comma(d[k])) return std::nullopt;
        d[k] = merge_element(std::move(s[k]), std::move(d[k]), depth);
    }
    return join(std::move(d), ',');
}

// Statements merged one by one; an item only when alike. A statement that
// declares nothing (no local, no item) may be chosen whole, as may the
// block's value.
std::optional<TokenStream> merge_block(TokenRun serialize, TokenRun deserialize, int depth) {
    std::vector<TokenStream> s = split(serialize, ';');
    std::vector<TokenStream> d = split(deserialize, ';');
    if (s.size() != d.size()) return std::nullopt;
    TokenStream out;
    for (std::size_t k = 0; k < d.size(); ++k) {
        const bool value = k + 1 == d.size();
        std::optional<TokenStream> merged;
        if (same_tokens(s[k], d[k]))
            merged = std::move(d[k]);
        else if (defines_item(s[k]) || defines_item(d[k]))
            return std::nullopt;
        else
            merged = merge(s[k], d[k], Form::Expression, depth + 1);
        if (merged) {
            extend(out, std::move(*merged));
            if (!value) out.push_back(make_punct(';'));
            continue;
        }
        if (s[k].empty() || d[k].empty() || has_ident(s[k], {"let"}) || has_ident(d[k], {"let"})) return std::nullopt;
        // A statement keeps its `;` inside its branch: the branches need not be of one type.
        if (!value) {
            s[k].push_back(make_punct(';'));
            d[k].push_back(make_punct(';'));
        }
        extend(out, side_choice(std::move(s[k]), std::move(d[k])));
    }
    return out;
}

// One stream of the two sides' alike ones, a choice in each list element
// or statement where they differ (see `either_side`); absent where they
// differ otherwise, or within a type, an attribute or a macro but `vec!`.
std::optional<TokenStream> merge(TokenRun serialize_run, TokenRun deserialize_run, Form form, int depth) {
    if (depth > MAX_MERGE_DEPTH) return std::nullopt;
    if (form == Form::List) return merge_list(serialize_run, deserialize_run, depth);
    if (form == Form::Block) return merge_block(serialize_run, deserialize_run, depth);
    const TokenLevel serialize(serialize_run), deserialize(deserialize_run);
    if (serialize.size() != deserialize.size()) return std::nullopt;
    TokenStream out;
    int angles = 0;
    for (std::size_t i = 0; i < deserialize.size(); ++i) {
        const TokenTree& s = serialize[i];
        const TokenTree& d = deserialize[i];
        if (same_tokens(s, d) && (!d.is_punct() || s.spacing == d.spacing)) {
            angles = std::max(0, angles + angle_step(deserialize, i));
            out.push_back(d);
            continue;
        }
        if (angles > 0 || !s.is_group() || !d.is_group() || s.delimiter != d.delimiter || opaque_group(deserialize, i))
            return std::nullopt;
        const Form inner = d.delimiter == Delimiter::Brace ? Form::Block : Form::List;
        std::optional<TokenStream> merged = merge(s.contents(), d.contents(), inner, depth + 1);
        if (!merged) return std::nullopt;
        append_group(out, d.delimiter, *merged, d.span);
    }
    return out;
}

// At any depth: every entry of the flat array.
bool mentions_ident(const TokenStream& tokens, std::string_view name) {
    for (const TokenTree* t = tokens.data(); t != tokens.data() + tokens.entries(); ++t)
        if (t->is_ident(name)) return true;
    return false;
}

// The elements of the two sides' variant lists, grouped by the variant
// they stand for; a group may have elements on one side only.
struct ElementGroup {
    std::vector<TokenStream> serialize, deserialize;
};

// Where an element's variant is declared; 0 for the folded unit variants.
std::size_t declared_at(const VariantSchemas::Element& e, const model::Container& side) {
    return e.variant ? static_cast<std::size_t>(e.variant - side.data.variants.data()) + 1 : 0;
}

// Each side's elements stay in their order; the elements of a variant both
// sides have, met at once, become one group.
std::vector<ElementGroup> align(std::vector<VariantSchemas::Element> serialize, const model::Container& serialize_side,
                                std::vector<VariantSchemas::Element> deserialize, const model::Container& deserialize_side) {
    std::vector<ElementGroup> groups;
    std::size_t i = 0, j = 0;
    auto take_run = [](std::vector<VariantSchemas::Element>& side, std::size_t& at, std::vector<TokenStream>& into) {
        const model::Variant* variant = side[at].variant;
        while (at < side.size() && side[at].variant == variant) into.push_back(std::move(side[at++].schema));
    };
    while (i < serialize.size() || j < deserialize.size()) {
        ElementGroup g;
        const std::size_t s = i < serialize.size() ? declared_at(serialize[i], serialize_side) : SIZE_MAX;
        const std::size_t d = j < deserialize.size() ? declared_at(deserialize[j], deserialize_side) : SIZE_MAX;
        if (s <= d) take_run(serialize, i, g.serialize);
        if (d <= s) take_run(deserialize, j, g.deserialize);
        groups.push_back(std::move(g));
    }
    return groups;
}

// `true`, `false` or the flag: whether the choice is `oneOf` on each side.
TokenStream unique_flag(bool serialize, bool deserialize) {
    if (serialize == deserialize) return {bool_literal(serialize)};
    static const Template on_serialize("#flag");
    static const Template on_deserialize("!#flag");
    return (serialize ? on_serialize : on_deserialize).expand_tokens({{"flag", serialize_flag()}});
}

// The pushes of one side's elements, for a list the sides build apart.
TokenStream pushes(std::vector<TokenStream> elements) {
    static const Template push("__variants.push(#schema);");
    TokenStream out;
    for (TokenStream& e : elements) extend(out, push.expand_tokens({{"schema", std::move(e)}}));
    return out;
}

// A group's pushes: its elements side by side as one choice each (a
// variant's own name before its aliases), then those one side has besides.
TokenStream group_statements(ElementGroup g) {
    static const Template only("if #negation #flag { #statements }");
    const std::size_t paired = std::min(g.serialize.size(), g.deserialize.size());
    std::vector<TokenStream> pairs;
    for (std::size_t k = 0; k < paired; ++k)
        pairs.push_back(either_side(std::move(g.serialize[k]), std::move(g.deserialize[k])));
    TokenStream out = pushes(std::move(pairs));
    const bool serialize_has_more = g.serialize.size() > paired;
    std::vector<TokenStream>& more = serialize_has_more ? g.serialize : g.deserialize;
    if (more.size() == paired) return out;
    std::vector<TokenStream> rest(std::make_move_iterator(more.begin() + static_cast<std::ptrdiff_t>(paired)),
                                  std::make_move_iterator(more.end()));
    extend(out, only.expand_tokens({{"negation", serialize_has_more ? TokenStream{} : TokenStream{make_punct('!')}},
                                    {"flag", serialize_flag()},
                                    {"statements", pushes(std::move(rest))}}));
    return out;
}

// The choice over the variants for both sides: element by element where
// every variant has as many elements on each side, else a list each side
// fills with its own elements.
TokenStream choose_variants(VariantSchemas serialize, const model::Container& serialize_side, VariantSchemas deserialize,
                            const model::Container& deserialize_side) {
    static const Template listed("mervolin::_private::variants(#unique, ::std::vec![#(#schema),*])");
    static const Template built(R"({
        let mut __variants = ::std::vec::Vec::new();
        #statements
        mervolin::_private::variants(#unique, __variants)
    })");
    if (serialize.alone || deserialize.alone)
        return either_side(render_variant_schemas(std::move(serialize)), render_variant_schemas(std::move(deserialize)));
    TokenStream unique = unique_flag(serialize.unique, deserialize.unique);
    const bool same_unique = serialize.unique == deserialize.unique;
    std::vector<ElementGroup> groups =
        align(std::move(serialize.elements), serialize_side, std::move(deserialize.elements), deserialize_side);
    bool same_shape = true;
    for (const ElementGroup& g : groups) same_shape = same_shape && g.serialize.size() == g.deserialize.size();
    if (same_shape) {
        std::vector<TokenStream> list;
        for (ElementGroup& g : groups)
            for (std::size_t k = 0; k < g.serialize.size(); ++k)
                list.push_back(either_side(std::move(g.serialize[k]), std::move(g.deserialize[k])));
        if (same_unique) return variant_subschemas(deserialize.unique, std::move(list));
        return listed.expand_tokens({{"unique", std::move(unique)}, {"schema", std::move(list)}});
    }
    TokenStream statements;
    for (ElementGroup& g : groups) extend(statements, group_statements(std::move(g)));
    return built.expand_tokens({{"statements", std::move(statements)}, {"unique", std::move(unique)}});
}

// The variants' schemas of one side, by the enum's representation.
VariantSchemas variant_schemas(const model::Container& cont) {
    const serde_view::ContainerAttrs& attrs = cont.serde_attrs;
    const std::vector<const model::Variant*> variants = variants_of_side(cont.data.variants);
    const bool deny = attrs.deny_unknown_fields;
    switch (attrs.tag.kind) {
        case serde_view::TagRepr::Kind::External: return external_variant_schemas(variants, deny);
        case serde_view::TagRepr::Kind::Internal: return internal_variant_schemas(variants, attrs.tag.tag, deny);
        case serde_view::TagRepr::Kind::Adjacent:
            return adjacent_variant_schemas(variants, attrs.tag.tag, attrs.tag.content, deny);
        case serde_view::TagRepr::Kind::Untagged: return untagged_variant_schemas(variants, deny);
    }
    return external_variant_schemas(variants, deny);
}

bool same_representation(const serde_view::ContainerAttrs& a, const serde_view::ContainerAttrs& b) {
    return a.tag.kind == b.tag.kind && a.tag.tag == b.tag.tag && a.tag.content == b.tag.content &&
           a.deny_unknown_fields == b.deny_unknown_fields;
}

// An enum read and written as itself, for both contracts; absent where the
// sides do not share a representation.
std::optional<TokenStream> enum_by_contract(const model::Container& serialize, const model::Container& deserialize) {
    if (!same_representation(serialize.serde_attrs, deserialize.serde_attrs)) return std::nullopt;
    TokenStream expr = choose_variants(variant_schemas(serialize), serialize, variant_schemas(deserialize), deserialize);
    const serde_view::TagRepr& tag = deserialize.serde_attrs.tag;
    if (tag.kind == serde_view::TagRepr::Kind::Adjacent)
        expr = with_adjacent_keys(std::move(expr), tag.tag, tag.content, deserialize.serde_attrs.deny_unknown_fields);
    return expr;
}

// Whether the container's metadata is written alike for both sides.
bool same_metadata(const model::Container& serialize, const model::Container& deserialize) {
    TokenStream on_serialize{make_ident("__schema")};
    TokenStream on_deserialize{make_ident("__schema")};
    as_metadata(serialize.attrs).apply_to_schema(on_serialize);
    as_metadata(deserialize.attrs).apply_to_schema(on_deserialize);
    return same_tokens(on_serialize, on_deserialize);
}

}  // namespace by_contract_detail

TokenStream either_side(TokenStream serialize, TokenStream deserialize) {
    using namespace by_contract_detail;
    if (same_tokens(serialize, deserialize)) return deserialize;
    if (auto merged = merge(serialize, deserialize, Form::Expression, 0)) return std::move(*merged);
    return side_choice(std::move(serialize), std::move(deserialize));
}

TokenStream with_serialize_flag(TokenStream body) {
    static const Template tmpl(R"({
        let #flag = #gen.contract() == mervolin::generator::Contract::Serialize;
        #body
    })");
    if (!by_contract_detail::mentions_ident(body, "__serialize")) return body;
    return tmpl.expand_tokens({{"flag", serialize_flag()}, {"gen", gen_ident()}, {"body", std::move(body)}});
}

TokenStream expr_by_contract(TokenStream serialize, TokenStream deserialize) {
    static const Template tmpl(R"(
        if #gen.contract() == mervolin::generator::Contract::Serialize {
            return #serialize;
        }
        #deserialize
    )");
    return tmpl.expand_tokens(
        {{"gen", gen_ident()}, {"serialize", std::move(serialize)}, {"deserialize", std::move(deserialize)}});
}

TokenStream expr_for_container_by_contract(const model::Container& cont) {
    using namespace by_contract_detail;
    model::Container serialize = cont.serialize_side();
    const bool converted = cont.converted_as() || serialize.converted_as();
    const bool named_struct = !cont.data.is_enum && cont.data.style == model::Style::Struct;
    if (named_struct && !converted) {
        if (auto expr = expr_for_struct_by_contract(serialize.data.fields, cont.data.fields,
                                                    cont.serde_attrs.default_value,
                                                    cont.serde_attrs.deny_unknown_fields, impl_generics_of(cont))) {
            as_metadata(cont.attrs).apply_to_schema(*expr);
            return std::move(*expr);
        }
    }
    if (!same_metadata(serialize, cont)) return expr_by_contract(expr_for_container(serialize), expr_for_container(cont));
    std::optional<TokenStream> body;
    if (cont.data.is_enum && !converted) body = enum_by_contract(serialize, cont);
    if (!body) body = either_side(expr_for_container_body(serialize), expr_for_container_body(cont));
    TokenStream expr = with_serialize_flag(std::move(*body));
    as_metadata(cont.attrs).apply_to_schema(expr);
    return expr;
}

}  // namespace mv::schema_exprs
