// Attributes, meta items, visibility, generics, where clauses, fields and the
// derive input itself, plus the whole-stream entry points.
#include <utility>

#include "syntax/parse_internal.hpp"

namespace mv::syn {

using namespace parse_detail;

namespace syn_items_detail {

bool can_begin_type_param(const Cursor& c) { return c.is_plain_ident(); }

// `Attr* ( 'a (: 'b + ...)? | const N : Type (= ConstArg)? | T (: Bounds)? (= Type)? )`
Result<GenericParam> parse_generic_param(Cursor& c) {
    MV_SYN_TRY(auto attrs, parse_attributes_at(c));
    if (c.is_lifetime()) {
        LifetimeParam p;
        p.attrs = std::move(attrs);
        MV_SYN_CHECK(parse_lifetime_param_rest(c, p));
        return GenericParam{std::move(p)};
    }
    if (c.is_ident("const")) {
        ConstParam p;
        p.attrs = std::move(attrs);
        p.const_token = c.next();
        MV_SYN_TRY(p.ident, parse_ident_at(c));
        if (!c.is_op(":")) return c.expected("`:`");
        p.colon = c.next();
        MV_SYN_TRY(p.ty, parse_type_at(c));
        if (c.is_op("=")) {
            p.eq = c.next();
            MV_SYN_TRY(p.default_value, parse_const_arg_at(c));
        }
        return GenericParam{std::move(p)};
    }
    if (can_begin_type_param(c)) {
        TypeParam p;
        p.attrs = std::move(attrs);
        MV_SYN_TRY(p.ident, parse_ident_at(c));
        if (c.is_op(":")) {
            p.colon = c.next();
            if (!c.is_punct('>') && !c.is_punct(',') && !c.is_op("=")) {
                MV_SYN_TRY(p.bounds, parse_bounds_at(c));
            }
        }
        if (c.is_op("=")) {
            p.eq = c.next();
            MV_SYN_TRY(p.default_type, parse_type_at(c));
        }
        return GenericParam{std::move(p)};
    }
    Lookahead la(c);
    la.peek(false, "lifetime");
    la.peek(false, "identifier");
    la.peek_keyword("const");
    return la.error();
}

// Whether a where predicate starts here: anything but the end, `{`, `;` or `=`.
bool can_begin_predicate(const Cursor& c) {
    if (c.eof() || c.is_group(Delimiter::Brace) || c.is_op(";") || c.is_op("=")) return false;
    return true;
}

// `WherePredicate (, WherePredicate)* ,?` while one can begin
Result<Punctuated<WherePredicate>> parse_predicates(Cursor& c) {
    Punctuated<WherePredicate> preds;
    while (can_begin_predicate(c)) {
        MV_SYN_TRY(WherePredicate p, parse_where_predicate_at(c));
        preds.items.push_back(c.arena(), p);
        if (!c.is_punct(',')) break;
        preds.seps.push_back(c.arena(), c.next_n(1));
    }
    return preds;
}

// A field named by a keyword (`match: u8`): the compiler has reported it and
// goes on with the keyword as the name, so the derive does the same, naming
// the field by its raw form rather than repeating the compiler's error.
// `self`, `Self`, `super` and `crate` have no raw form and stay errors.
Result<Ident> parse_field_name(Cursor& c) {
    const TokenTree* t = c.peek();
    bool rawable = t && t->is_ident() && is_keyword(t->text) && !is_path_keyword(t->text);
    if (!rawable || !c.is_op(":", 1)) return parse_ident_at(c);
    const TokenTree& tok = c.next();
    return Ident{c.arena().text("r#" + tok.text), tok.span};
}

// `Attr* Visibility (Name :)? Type`, the name when `named`
Result<Field> parse_field(Cursor& c, bool named) {
    Field f;
    MV_SYN_TRY(f.attrs, parse_attributes_at(c));
    MV_SYN_TRY(f.vis, parse_visibility_at(c));
    if (named) {
        MV_SYN_TRY(f.ident, parse_field_name(c));
        if (!c.is_op(":")) return c.expected("`:`");
        f.colon = c.next();
    }
    MV_SYN_TRY(f.ty, parse_type_at(c));
    return f;
}

// `Field (, Field)* ,?` filling the group
Result<Punctuated<Field>> parse_field_list(Cursor& in, bool named) {
    Punctuated<Field> fields;
    MV_SYN_CHECK(parse_terminated_into(in, fields, [named](Cursor& at) { return parse_field(at, named); }));
    return fields;
}

// `{ Field,* }`
Result<FieldsNamed> parse_fields_named(Cursor& c) {
    if (!c.is_group(Delimiter::Brace)) return c.expected("`{`");
    const TokenTree& g = c.advance();
    FieldsNamed f;
    f.brace = Delim{Delimiter::Brace, g.span};
    Cursor in = c.enter(g);
    MV_SYN_TRY(f.named, parse_field_list(in, true));
    return f;
}

// `( Field,* )`
Result<FieldsUnnamed> parse_fields_unnamed(Cursor& c) {
    const TokenTree& g = c.advance();
    FieldsUnnamed f;
    f.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    MV_SYN_TRY(f.unnamed, parse_field_list(in, false));
    return f;
}

// `Attr* Visibility Ident ( {Fields} | (Fields) )? (= Expr)?`
Result<Variant> parse_variant(Cursor& c) {
    Variant v;
    MV_SYN_TRY(v.attrs, parse_attributes_at(c));
    MV_SYN_TRY(v.vis, parse_visibility_at(c));
    MV_SYN_TRY(v.ident, parse_ident_at(c));
    if (c.is_group(Delimiter::Brace)) {
        MV_SYN_TRY(FieldsNamed f, parse_fields_named(c));
        v.fields.v = std::move(f);
    } else if (c.is_group(Delimiter::Parenthesis)) {
        MV_SYN_TRY(FieldsUnnamed f, parse_fields_unnamed(c));
        v.fields.v = std::move(f);
    }
    if (c.is_op("=")) {
        v.eq = c.next();
        MV_SYN_TRY(v.discriminant, parse_expr_at(c));
    }
    return v;
}

// `WhereClause?`
Status parse_optional_where(Cursor& c, Generics& g) {
    if (c.is_ident("where")) {
        MV_SYN_TRY(WhereClause where, parse_where_clause_at(c));
        g.where_clause = c.make(where);
    }
    return success();
}

// After `struct Name Generics`: `Where? { Fields }`, `( Fields ) Where? ;` or `Where? ;`
Result<DataStruct> parse_struct_body(Cursor& c, Token struct_token, Generics& g) {
    DataStruct d;
    d.struct_token = std::move(struct_token);
    bool had_where = c.is_ident("where");
    MV_SYN_CHECK(parse_optional_where(c, g));
    Lookahead la(c);
    if (!had_where) la.peek_keyword("where");
    if (la.peek(c.is_group(Delimiter::Brace), "`{`")) {
        MV_SYN_TRY(FieldsNamed f, parse_fields_named(c));
        d.fields.v = std::move(f);
        return d;
    }
    if (!had_where && la.peek(c.is_group(Delimiter::Parenthesis), "`(`")) {
        MV_SYN_TRY(FieldsUnnamed f, parse_fields_unnamed(c));
        d.fields.v = std::move(f);
        MV_SYN_CHECK(parse_optional_where(c, g));
        if (!c.is_op(";")) {
            Lookahead la2(c);
            if (!g.where_clause) la2.peek_keyword("where");
            la2.peek_punct(';');
            return la2.error();
        }
        d.semi = c.next();
        return d;
    }
    if (la.peek_punct(';')) {
        d.semi = c.next();
        return d;
    }
    return la.error();
}

// `Attr* Visibility (struct | enum | union) Ident Generics? Body`
Result<DeriveInput> parse_derive_input_at(Cursor& c) {
    DeriveInput input;
    MV_SYN_TRY(input.attrs, parse_attributes_at(c));
    MV_SYN_TRY(input.vis, parse_visibility_at(c));
    Lookahead la(c);
    bool is_struct = la.peek_keyword("struct");
    bool is_enum = !is_struct && la.peek_keyword("enum");
    bool is_union = !is_struct && !is_enum &&
                    la.peek(c.is_ident("union") && c.is_plain_ident(1), "`union`");
    if (!is_struct && !is_enum && !is_union) return la.error();
    Token keyword = c.next();
    MV_SYN_TRY(input.ident, parse_ident_at(c));
    if (c.is_punct('<')) {
        MV_SYN_TRY(input.generics, parse_generics_at(c));
    }
    if (is_struct) {
        MV_SYN_TRY(DataStruct d, parse_struct_body(c, std::move(keyword), input.generics));
        input.data = std::move(d);
    } else if (is_enum) {
        DataEnum d;
        d.enum_token = std::move(keyword);
        MV_SYN_CHECK(parse_optional_where(c, input.generics));
        if (!c.is_group(Delimiter::Brace)) {
            Lookahead la2(c);
            if (!input.generics.where_clause) la2.peek_keyword("where");
            la2.peek(false, "`{`");
            return la2.error();
        }
        const TokenTree& g = c.advance();
        d.brace = Delim{Delimiter::Brace, g.span};
        Cursor in = c.enter(g);
        MV_SYN_CHECK(parse_terminated_into(in, d.variants, parse_variant));
        input.data = std::move(d);
    } else {
        DataUnion d;
        d.union_token = std::move(keyword);
        MV_SYN_CHECK(parse_optional_where(c, input.generics));
        MV_SYN_TRY(d.fields, parse_fields_named(c));
        input.data = std::move(d);
    }
    return input;
}

// The whole inside of `#[...]`: one meta item.
Result<Meta> parse_meta_inside(Cursor& in) {
    MV_SYN_TRY(Meta m, parse_meta_at(in));
    if (!in.eof()) return in.unexpected();
    return m;
}

}  // namespace syn_items_detail

using namespace syn_items_detail;

// `# [ Meta ]` (an outer attribute)
Result<Attribute> parse_attribute_at(Cursor& c) {
    Attribute a;
    if (!c.is_punct('#')) return c.expected("`#`");
    a.pound = c.next();
    if (c.is_punct('!')) a.bang = c.next();
    if (!c.is_group(Delimiter::Bracket)) return c.expected("`[`");
    const TokenTree& g = c.advance();
    a.bracket = Delim{Delimiter::Bracket, g.span};
    Cursor in = c.enter(g);
    if (in.is_group(Delimiter::None) && !in.peek(1)) {
        const TokenTree& inner = *in.peek();
        a.none_group = Delim{Delimiter::None, inner.span};
        MV_SYN_TRY(Meta meta, parse_group_contents(in, inner, parse_meta_inside));
        a.meta = c.make(meta);
        return a;
    }
    MV_SYN_TRY(Meta meta, parse_meta_inside(in));
    a.meta = c.make(meta);
    return a;
}

// `Attribute*`; `#!` is refused
Result<Run<Attribute>> parse_attributes_at(Cursor& c) {
    Run<Attribute> attrs;
    while (c.is_punct('#')) {
        if (c.is_punct('!', 1)) return c.error(diag::format(diag::inner_attribute));
        MV_SYN_TRY(Attribute a, parse_attribute_at(c));
        attrs.push_back(c.arena(), a);
    }
    return attrs;
}

// `MetaPath`, `MetaPath ( tokens )` (any delimiter) or `MetaPath = Expr`
Result<Meta> parse_meta_at(Cursor& c) {
    MV_SYN_TRY(Path path, parse_path_at(c, PathStyle::Meta));
    const TokenTree* t = c.peek();
    if (t && t->is_group() && t->delimiter != Delimiter::None) {
        MetaList list;
        list.path = std::move(path);
        MV_SYN_CHECK(c.skip_opaque());
        list.delim = Delim{t->delimiter, t->span};
        list.tokens = t->stream;
        return Meta{std::move(list)};
    }
    if (c.is_op("=")) {
        MetaNameValue nv;
        nv.path = std::move(path);
        nv.eq = c.next();
        MV_SYN_TRY(nv.value, parse_expr_at(c));
        return Meta{std::move(nv)};
    }
    return Meta{std::move(path)};
}

// `pub`, `pub(crate | self | super | in Path)` or nothing, maybe in an invisible group
Result<Visibility> parse_visibility_at(Cursor& c) {
    Visibility vis;
    if (c.is_group(Delimiter::None)) {
        const TokenTree& g = *c.peek();
        Cursor in = c.enter(g);
        if (in.eof() || in.is_ident("pub")) {
            MV_SYN_TRY(vis, parse_group_contents(c, g, parse_visibility_at));
            vis.none_group = Delim{Delimiter::None, g.span};
            c.skip();
        }
        return vis;
    }
    if (!c.is_ident("pub")) return vis;
    vis.kind = Visibility::Kind::Public;
    vis.pub_token = c.next();
    if (!c.is_group(Delimiter::Parenthesis)) return vis;
    const TokenTree& g = *c.peek();
    const TokenStream& inner = g.stream;
    bool single = inner.size() == 1 &&
                  (inner[0].is_ident("crate") || inner[0].is_ident("self") || inner[0].is_ident("super"));
    bool in_path = !inner.empty() && inner[0].is_ident("in");
    if (!single && !in_path) return vis;
    vis.kind = Visibility::Kind::Restricted;
    vis.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    if (in_path) vis.in_token = in.next();
    MV_SYN_TRY(vis.path, parse_path_at(in, PathStyle::Mod));
    if (!in.eof()) return in.unexpected();
    c.skip();
    return vis;
}

// `< GenericParam,* >` or nothing
Result<Generics> parse_generics_at(Cursor& c) {
    Generics g;
    if (!c.is_punct('<')) return c.expected("`<`");
    MV_SYN_CHECK(parse_detail::parse_angle_list(c, g.lt, g.params, g.gt, parse_generic_param));
    return g;
}

// `where WherePredicate,*`
Result<WhereClause> parse_where_clause_at(Cursor& c) {
    WhereClause w;
    if (!c.is_ident("where")) return c.expected("`where`");
    w.where_token = c.next();
    MV_SYN_TRY(w.predicates, parse_predicates(c));
    return w;
}

// `'a : 'b + ...` or `for<Lifetimes>? Type : Bounds?`
Result<WherePredicate> parse_where_predicate_at(Cursor& c) {
    if (c.is_lifetime()) {
        PredicateLifetime p;
        MV_SYN_TRY(p.lifetime, parse_lifetime_at(c));
        if (!c.is_op(":")) return c.expected("`:`");
        p.colon = c.next();
        MV_SYN_CHECK(parse_lifetime_bounds_at(c, p.bounds));
        return WherePredicate{std::move(p)};
    }
    PredicateType p;
    if (c.is_ident("for")) {
        MV_SYN_TRY(BoundLifetimes lifetimes, parse_bound_lifetimes_at(c));
        p.lifetimes = c.make(lifetimes);
    }
    MV_SYN_TRY(p.bounded_ty, parse_type_at(c));
    if (!c.is_op(":")) return c.expected("`:`");
    p.colon = c.next();
    if (!c.eof() && !c.is_punct(',') && !c.is_group(Delimiter::Brace) && !c.is_op(";")) {
        MV_SYN_TRY(p.bounds, parse_bounds_at(c));
    }
    return WherePredicate{std::move(p)};
}

// ---- Whole streams ---------------------------------------------------------

Result<DeriveInput> parse_derive_input(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, parse_derive_input_at);
}

Result<Type> parse_type(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, [](Cursor& c) { return parse_type_at(c); });
}

Result<Path> parse_path(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, [](Cursor& c) { return parse_path_at(c, PathStyle::Type); });
}

Result<Path> parse_mod_style_path(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, [](Cursor& c) { return parse_path_at(c, PathStyle::Mod); });
}

Result<Path> parse_expr_path(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, [](Cursor& c) { return parse_path_at(c, PathStyle::Expr); });
}

Result<Punctuated<WherePredicate>> parse_where_predicates(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, parse_predicates);
}

Result<Run<Attribute>> parse_outer_attributes(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, parse_attributes_at);
}

Result<TypeParamBound> parse_type_param_bound(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, parse_bound_at);
}

Result<Generics> parse_generics(Arena& arena, TokenRun tokens) {
    return parse_all(arena, tokens, [](Cursor& c) -> Result<Generics> {
        Generics g;
        if (c.is_punct('<')) {
            MV_SYN_TRY(g, parse_generics_at(c));
        }
        MV_SYN_CHECK(parse_optional_where(c, g));
        return g;
    });
}

// `Meta (, Meta)* ,?`
Result<Punctuated<Meta>> parse_meta_list(Arena& arena, TokenRun tokens, Span eof_span) {
    int depth = 0;
    Cursor c(arena, tokens, eof_span, &depth);
    Punctuated<Meta> metas;
    MV_SYN_CHECK(parse_terminated_into(c, metas, parse_meta_at));
    return metas;
}

Result<Punctuated<Meta>> parse_meta_list(Arena& arena, TokenRun tokens) {
    return parse_meta_list(arena, tokens, last_span(tokens));
}

Result<Run<Meta>> Attribute::parse_args(Arena& arena) const {
    const Meta& m = *meta;
    if (const MetaList* list = m.list()) {
        MV_SYN_TRY(auto metas, parse_meta_list(arena, list->tokens, list->delim.span));
        return metas.items;
    }
    std::string name = path_to_string(m.path());
    if (const MetaNameValue* nv = m.name_value())
        return Error(diag::format(diag::expected_parentheses, {name}), nv->eq.span, last_span(nv->value.tokens));
    const Path& p = m.path();
    Span start = p.leading_colon.empty() ? p.segments[0].ident.span : p.leading_colon[0].span;
    return Error(diag::format(diag::expected_attribute_arguments, {name}), start,
                 p.segments.back().ident.span);
}

}  // namespace mv::syn
