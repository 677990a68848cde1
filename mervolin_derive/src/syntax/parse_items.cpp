// Attributes, meta items, visibility, generics, where clauses, fields and the
// derive input itself, plus the whole-stream entry points.
#include "syntax/parse_internal.hpp"

namespace mv::syn {

using namespace parse_detail;

namespace syn_items_detail {

// The last test generic_param makes, after lifetimes and `const`. When it fails too, the parameter
// is refused with an error naming all three forms.
bool can_begin_type_param(const Cursor& c) { return c.is_plain_ident(); }

// `const N : Type (= ConstArg)?`
bool const_param(Cursor& c, ConstParam& p) {
    // The caller has already seen `const`, so it is taken without a check. Name, `:` and type are
    // required; without `=` the function stops there and default_value stays unset. `const N:
    // usize = 3` takes `const`, N, `:`, usize and `=`, then hands `3` to const_arg_into.
    p.const_token = c.next();
    if (!ident_into(c, p.ident)) return false;
    if (!c.is_op(":")) return c.fail_expected("`:`");
    p.colon = c.next();
    if (!type_into(c, p.ty)) return false;
    if (!c.is_op("=")) return true;
    p.eq = c.next();
    Expr value;
    if (!const_arg_into(c, value)) return false;
    p.default_value = value;
    return true;
}

// `T (: Bounds)? (= Type)?`
bool type_param(Cursor& c, TypeParam& p) {
    if (!ident_into(c, p.ident)) return false;
    if (c.is_op(":")) {
        p.colon = c.next();
        // `T:` with nothing after the colon is accepted. bounds_into demands at least one bound,
        // so it must not be called when the next token closes the list, separates parameters or
        // begins the default.
        if (!c.is_punct('>') && !c.is_punct(',') && !c.is_op("=") && !bounds_into(c, p.bounds)) return false;
    }
    if (!c.is_op("=")) return true;
    p.eq = c.next();
    Type ty;
    if (!type_into(c, ty)) return false;
    p.default_type = ty;
    return true;
}

// `Attr* ( 'a (: 'b + ...)? | const N : Type (= ConstArg)? | T (: Bounds)? (= Type)? )`
bool generic_param(Cursor& c, GenericParam& out) {
    // Attributes come before the token that tells the three kinds apart, so they are collected
    // here first and then copied into whichever node is chosen.
    Run<Attribute> attrs;
    if (!attributes_into(c, attrs)) return false;
    if (c.is_lifetime()) {
        LifetimeParam p;
        p.attrs = attrs;
        if (!lifetime_param_rest(c, p)) return false;
        out = GenericParam{p};
        return true;
    }
    if (c.is_ident("const")) {
        ConstParam p;
        p.attrs = attrs;
        if (!const_param(c, p)) return false;
        out = GenericParam{p};
        return true;
    }
    if (can_begin_type_param(c)) {
        TypeParam p;
        p.attrs = attrs;
        if (!type_param(c, p)) return false;
        out = GenericParam{p};
        return true;
    }
    return c.fail_expected("one of: lifetime, identifier, `const`");
}

// Whether a where predicate starts here: anything but the end, `{`, `;` or `=`.
bool can_begin_predicate(const Cursor& c) {
    // None of these tokens is consumed, so the caller finds the body, `;` or `=` as its next
    // token. It also lets `where {` parse as a clause with no predicates.
    if (c.eof() || c.is_group(Delimiter::Brace) || c.is_op(";") || c.is_op("=")) return false;
    return true;
}

// `WherePredicate (, WherePredicate)* ,?` while one can begin
bool predicates(Cursor& c, Punctuated<WherePredicate>& preds) {
    while (can_begin_predicate(c)) {
        WherePredicate p;
        if (!where_predicate_into(c, p)) return false;
        preds.items.push_back(c.arena(), p);
        // Without a comma the list is over and the rest is left to the caller. `where T: A, {`
        // gives one item and one separator: after the comma the loop test sees `{` and stops.
        if (!c.is_punct(',')) break;
        preds.seps.push_back(c.arena(), c.next_n(1));
    }
    return true;
}

// A field named by a keyword (`match: u8`): the compiler has reported it and
// goes on with the keyword as the name, so the derive does the same, naming
// the field by its raw form rather than repeating the compiler's error.
// `self`, `Self`, `super` and `crate` have no raw form and stay errors.
bool field_name(Cursor& c, Ident& out) {
    const TokenTree* t = c.peek();
    bool rawable = t && t->is_ident() && is_keyword(t->text) && !is_path_keyword(t->text);
    // The keyword is accepted only with `:` right after it. In all other cases ident_into decides,
    // and it reports a keyword as an error.
    if (!rawable || !c.is_op(":", 1)) return ident_into(c, out);
    const TokenTree& tok = c.next();
    // The joined name is a temporary string, so its text is put in the arena, while the span stays
    // that of the keyword as written. `match` becomes `r#match`.
    out = Ident{c.arena().text(std::string("r#").append(tok.text)), tok.span};
    return true;
}

// `Attr* Visibility (Name :)? Type`, the name when `named`
bool field(Cursor& c, bool named, Field& f) {
    // Attributes and visibility come first for both kinds of field. For a tuple field the
    // visibility parser must tell `pub (A, B)`, a public tuple, from `pub(crate) A`; see
    // restricted_visibility.
    if (!attributes_into(c, f.attrs) || !visibility_into(c, f.vis)) return false;
    if (named) {
        Ident name;
        if (!field_name(c, name)) return false;
        f.ident = name;
        if (!c.is_op(":")) return c.fail_expected("`:`");
        f.colon = c.next();
    }
    return type_into(c, f.ty);
}

// `Field (, Field)* ,?` filling the group
bool field_list(Cursor& in, bool named, Punctuated<Field>& fields) {
    // An empty group gives an empty list. Separators are kept beside the items, so a trailing
    // comma can be told from the counts: `a: u8, b: u8` has two items and one separator, `a: u8,
    // b: u8,` has two of each.
    while (!in.eof()) {
        Field f;
        if (!field(in, named, f)) return false;
        fields.items.push_back(in.arena(), f);
        if (in.eof()) break;
        if (!in.is_punct(',')) return in.fail_expected("`,`");
        fields.seps.push_back(in.arena(), in.next_n(1));
    }
    return true;
}

// `{ Field,* }`
bool fields_named(Cursor& c, FieldsNamed& f) {
    // The check matters for unions, whose caller goes straight here after the optional where
    // clause. The struct and variant callers have already tested for the brace.
    if (!c.is_group(Delimiter::Brace)) return c.fail_expected("`{`");
    const TokenTree& g = c.advance();
    f.brace = Delim{Delimiter::Brace, g.span};
    Cursor in = c.enter(g);
    return field_list(in, true, f.named);
}

// `( Field,* )`
bool fields_unnamed(Cursor& c, FieldsUnnamed& f) {
    // There is no check here: the caller must have seen a parenthesis group as the next token.
    const TokenTree& g = c.advance();
    f.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    return field_list(in, false, f.unnamed);
}

// `{ Fields }` or `( Fields )`, when there.
bool variant_fields(Cursor& c, Fields& out) {
    // With neither group present `out` is left as it was and the call still succeeds, which is how
    // a unit variant such as `None` is represented.
    if (c.is_group(Delimiter::Brace)) {
        FieldsNamed f;
        if (!fields_named(c, f)) return false;
        out.v = f;
    } else if (c.is_group(Delimiter::Parenthesis)) {
        FieldsUnnamed f;
        if (!fields_unnamed(c, f)) return false;
        out.v = f;
    }
    return true;
}

// `Attr* Visibility Ident ( {Fields} | (Fields) )? (= Expr)?`
bool variant(Cursor& c, Variant& v) {
    // The chain fixes the order of the parts and stops at the first failure, so the error reported
    // is the one from the part that failed.
    if (!attributes_into(c, v.attrs) || !visibility_into(c, v.vis) || !ident_into(c, v.ident) ||
        !variant_fields(c, v.fields))
        return false;
    // The discriminant is independent of the fields: `A = 1` and `A(u8) = 1` both reach this point
    // with `=` next.
    if (!c.is_op("=")) return true;
    v.eq = c.next();
    Expr e;
    if (!expr_into(c, e)) return false;
    v.discriminant = e;
    return true;
}

// `WhereClause?`
bool optional_where(Cursor& c, Generics& g) {
    if (!c.is_ident("where")) return true;
    WhereClause where;
    if (!where_clause_into(c, where)) return false;
    // where_clause stays null unless a clause was parsed. tuple_struct_end and enum_body read it
    // afterwards to word their errors, leaving out `where` once one has been taken.
    g.where_clause = c.make(where);
    return true;
}

// After a tuple struct's `( Fields )`: `Where? ;`
bool tuple_struct_end(Cursor& c, DataStruct& d, Generics& g) {
    if (!optional_where(c, g)) return false;
    if (!c.is_op(";")) return c.fail_expected(g.where_clause ? "`;`" : "`where` or `;`");
    d.semi = c.next();
    return true;
}

// After `struct Name Generics`: `Where? { Fields }`, `( Fields ) Where? ;` or `Where? ;`
bool struct_body(Cursor& c, DataStruct& d, Generics& g) {
    // Remembered before optional_where consumes the clause. A tuple struct has its where clause
    // after the fields, so a clause found here rules out the `(` form below.
    bool had_where = c.is_ident("where");
    if (!optional_where(c, g)) return false;
    if (c.is_group(Delimiter::Brace)) {
        FieldsNamed f;
        if (!fields_named(c, f)) return false;
        d.fields.v = f;
        return true;
    }
    if (!had_where && c.is_group(Delimiter::Parenthesis)) {
        FieldsUnnamed f;
        if (!fields_unnamed(c, f)) return false;
        d.fields.v = f;
        // The second chance for a where clause, as in `struct S<T>(T) where T: A;`. It cannot
        // overwrite an earlier one, because this branch requires that none was seen.
        return tuple_struct_end(c, d, g);
    }
    // A unit struct: d.fields is left as constructed and just the semicolon is recorded.
    if (c.is_op(";")) {
        d.semi = c.next();
        return true;
    }
    return c.fail_expected(had_where ? "`{` or `;`" : "one of: `where`, `{`, `(`, `;`");
}

// After `enum Name Generics`: `Where? { Variant,* }`
bool enum_body(Cursor& c, DataEnum& d, Generics& generics) {
    if (!optional_where(c, generics)) return false;
    // Unlike a struct, an enum has no form without a body, so the brace is required here. An empty
    // `{}` passes and yields no variants.
    if (!c.is_group(Delimiter::Brace)) return c.fail_expected(generics.where_clause ? "`{`" : "`where` or `{`");
    const TokenTree& g = c.advance();
    d.brace = Delim{Delimiter::Brace, g.span};
    Cursor in = c.enter(g);
    while (!in.eof()) {
        Variant v;
        if (!variant(in, v)) return false;
        d.variants.items.push_back(in.arena(), v);
        if (in.eof()) break;
        if (!in.is_punct(',')) return in.fail_expected("`,`");
        d.variants.seps.push_back(in.arena(), in.next_n(1));
    }
    return true;
}

// Tells data_body which body grammar to use once the keyword token itself has been consumed.
enum class DataKeyword { Struct, Enum, Union };

// The body after `struct`, `enum` or `union` and the name and generics.
bool data_body(Cursor& c, DataKeyword kind, const Token& keyword, DeriveInput& input) {
    // Each branch assigns input.data after its body has parsed, so a failure leaves it untouched.
    // input.generics is passed along because the where clause sits inside or after the body
    // syntax, yet belongs to the generics.
    if (kind == DataKeyword::Struct) {
        DataStruct d;
        d.struct_token = keyword;
        if (!struct_body(c, d, input.generics)) return false;
        input.data = d;
    } else if (kind == DataKeyword::Enum) {
        DataEnum d;
        d.enum_token = keyword;
        if (!enum_body(c, d, input.generics)) return false;
        input.data = d;
    } else {
        DataUnion d;
        d.union_token = keyword;
        if (!optional_where(c, input.generics) || !fields_named(c, d.fields)) return false;
        input.data = d;
    }
    return true;
}

// `Attr* Visibility (struct | enum | union) Ident Generics? Body`
bool derive_input(Cursor& c, DeriveInput& input) {
    if (!attributes_into(c, input.attrs) || !visibility_into(c, input.vis)) return false;
    // Union is the starting value, so the last condition below just has to reject. `union` is not
    // a reserved word in Rust, so it counts as the keyword only when a plain identifier, the
    // type's name, follows it.
    DataKeyword kind = DataKeyword::Union;
    if (c.is_ident("struct")) {
        kind = DataKeyword::Struct;
    } else if (c.is_ident("enum")) {
        kind = DataKeyword::Enum;
    } else if (!c.is_ident("union") || !c.is_plain_ident(1)) {
        return c.fail_expected("one of: `struct`, `enum`, `union`");
    }
    Token keyword = c.next();
    if (!ident_into(c, input.ident)) return false;
    // generics_into fails without `<`, so it is called only when one is there. A type without
    // parameters keeps the default generics, to which the body may still add a where clause.
    if (c.is_punct('<') && !generics_into(c, input.generics)) return false;
    return data_body(c, kind, keyword, input);
}

// The whole inside of `#[...]`: one meta item.
bool meta_inside(Cursor& in, const Meta*& out) {
    Meta m;
    if (!meta_into(in, m)) return false;
    // The brackets must hold exactly one meta item: in `#[a b]` the path `a` parses and `b` is
    // then reported as unexpected.
    if (!in.eof()) return in.fail_unexpected();
    out = in.make(m);
    return true;
}

// `# [ Meta ]` (an outer attribute)
bool attribute(Cursor& c, Attribute& a) {
    if (!c.is_punct('#')) return c.fail_expected("`#`");
    a.pound = c.next();
    // The bang is kept here and not refused. attributes_into rejects `#!` before calling, but
    // parse_attribute_at comes here directly and so accepts an inner attribute.
    if (c.is_punct('!')) a.bang = c.next();
    if (!c.is_group(Delimiter::Bracket)) return c.fail_expected("`[`");
    const TokenTree& g = c.advance();
    a.bracket = Delim{Delimiter::Bracket, g.span};
    Cursor in = c.enter(g);
    // A macro that writes `#[$m]` with a captured meta item leaves one invisible group as the
    // whole content. That group is opened and its span kept. If anything follows the group, as in
    // `#[$p = 1]`, meta_inside gets the group as part of the item and path_into deals with it.
    if (in.is_group(Delimiter::None) && !in.peek(1)) {
        const TokenTree& inner = *in.peek();
        a.none_group = Delim{Delimiter::None, inner.span};
        Cursor group = in.enter(inner);
        return meta_inside(group, a.meta);
    }
    return meta_inside(in, a.meta);
}

// `pub(crate | self | super | in Path)` after `pub`, when the group is one
bool restricted_visibility(Cursor& c, Visibility& vis) {
    const TokenTree& g = *c.peek();
    const TokenRun inner = g.contents();
    // In a tuple struct, `pub (crate::T)` is a public field whose type is in parentheses, while
    // `pub(crate) T` is a restricted one. A keyword counts as a restriction only as the sole entry
    // of the group; `crate::T` has more entries, so it is not taken.
    bool single = inner.entries() == 1 && (inner.front().is_ident("crate") || inner.front().is_ident("self") ||
                                           inner.front().is_ident("super"));
    bool in_path = !inner.empty() && inner.front().is_ident("in");
    // Success without consuming the group: the visibility stays plain `pub`, and the parentheses
    // are left for the type parser.
    if (!single && !in_path) return true;
    vis.kind = Visibility::Kind::Restricted;
    vis.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    if (in_path) vis.in_token = in.next();
    Path path;
    if (!path_into(in, path, PathStyle::Mod)) return false;
    vis.path = path;
    if (!in.eof()) return in.fail_unexpected();
    // The outer cursor has been standing on the group until now; it moves past it once the inside
    // has parsed in full.
    c.skip();
    return true;
}

// An invisible group holding a visibility (`$vis`), or other tokens
bool grouped_visibility(Cursor& c, Visibility& vis) {
    const TokenTree& g = *c.peek();
    Cursor in = c.enter(g);
    // The group may hold something else, such as a captured type with no visibility before it. It
    // is then left in place for the next parser. An empty group passes on, since a `$vis` that
    // matched nothing leaves one, and it must be consumed.
    if (!in.eof() && !in.is_ident("pub")) return true;
    if (!visibility_into(in, vis)) return false;
    if (!in.eof()) return in.fail_unexpected();
    vis.none_group = Delim{Delimiter::None, g.span};
    c.skip();
    return true;
}

// `'a : 'b + ...`
bool lifetime_predicate(Cursor& c, WherePredicate& out) {
    PredicateLifetime p;
    if (!lifetime_into(c, p.lifetime)) return false;
    if (!c.is_op(":")) return c.fail_expected("`:`");
    p.colon = c.next();
    // lifetime_bounds_into accepts zero bounds, so `'a:` is a complete predicate.
    if (!lifetime_bounds_into(c, p.bounds)) return false;
    out = WherePredicate{p};
    return true;
}

// `for<Lifetimes>? Type : Bounds?`
bool type_predicate(Cursor& c, WherePredicate& out) {
    PredicateType p;
    // The lifetimes are taken here so that they belong to the predicate. Left in place, type_into
    // would read `for<'a>` as the start of a function pointer or trait object type.
    if (c.is_ident("for")) {
        BoundLifetimes lifetimes;
        if (!bound_lifetimes_into(c, lifetimes)) return false;
        p.lifetimes = c.make(lifetimes);
    }
    if (!type_into(c, p.bounded_ty)) return false;
    if (!c.is_op(":")) return c.fail_expected("`:`");
    p.colon = c.next();
    // `T:` without bounds is allowed, so the tokens that can end a predicate are ruled out before
    // bounds_into, which needs at least one bound.
    if (!c.eof() && !c.is_punct(',') && !c.is_group(Delimiter::Brace) && !c.is_op(";") &&
        !bounds_into(c, p.bounds))
        return false;
    out = WherePredicate{p};
    return true;
}

// `Meta (, Meta)* ,?` up to the end
bool meta_list(Cursor& c, Punctuated<Meta>& metas) {
    while (!c.eof()) {
        Meta m;
        if (!meta_into(c, m)) return false;
        metas.items.push_back(c.arena(), m);
        if (c.eof()) break;
        if (!c.is_punct(',')) return c.fail_expected("`,`");
        metas.seps.push_back(c.arena(), c.next_n(1));
    }
    return true;
}

// `Generics? WhereClause?`
bool generics_and_where(Cursor& c, Generics& g) {
    // Both parts may be absent, so an empty stream gives default generics.
    if (c.is_punct('<') && !generics_into(c, g)) return false;
    return optional_where(c, g);
}

}  // namespace syn_items_detail

using namespace syn_items_detail;

// `Attribute*`; `#!` is refused
bool parse_detail::attributes_into(Cursor& c, Run<Attribute>& attrs) {
    while (c.is_punct('#')) {
        // Refused before anything is consumed, so the cursor still stands on `#` when the error is
        // made.
        if (c.is_punct('!', 1)) return fail_diag(c, diag::inner_attribute);
        Attribute a;
        if (!attribute(c, a)) return false;
        attrs.push_back(c.arena(), a);
    }
    return true;
}

// `MetaPath`, `MetaPath ( tokens )` (any delimiter) or `MetaPath = Expr`
bool parse_detail::meta_into(Cursor& c, Meta& out) {
    Path path;
    if (!path_into(c, path, PathStyle::Meta)) return false;
    const TokenTree* t = c.peek();
    // An invisible group is not a delimiter the user wrote, so it does not make a list.
    if (t && t->is_group() && t->delimiter != Delimiter::None) {
        MetaList list;
        list.path = path;
        if (!c.take_opaque()) return false;
        list.delim = Delim{t->delimiter, t->span};
        // The tokens are kept unparsed, as their grammar depends on the attribute.
        // Attribute::parse_args reads them later as a list of meta items.
        list.tokens = t->contents();
        out = Meta{list};
        return true;
    }
    if (c.is_op("=")) {
        MetaNameValue nv;
        nv.path = path;
        nv.eq = c.next();
        if (!expr_into(c, nv.value)) return false;
        out = Meta{nv};
        return true;
    }
    out = Meta{path};
    return true;
}

// `pub`, `pub(crate | self | super | in Path)` or nothing, maybe in an invisible group
bool parse_detail::visibility_into(Cursor& c, Visibility& vis) {
    if (c.is_group(Delimiter::None)) return grouped_visibility(c, vis);
    if (!c.is_ident("pub")) return true;
    vis.kind = Visibility::Kind::Public;
    vis.pub_token = c.next();
    // The parentheses are only a candidate here: restricted_visibility may leave them unread and
    // still succeed.
    if (!c.is_group(Delimiter::Parenthesis)) return true;
    return restricted_visibility(c, vis);
}

// `< GenericParam,* >`
bool parse_detail::generics_into(Cursor& c, Generics& g) {
    if (!c.is_punct('<')) return c.fail_expected("`<`");
    Token lt;
    Token gt;
    // g.lt and g.gt are set after the whole list has parsed, while g.params is filled as it goes,
    // so after a failure it can hold the parameters read so far.
    if (!angle_list(c, lt, g.params, gt, generic_param)) return false;
    g.lt = lt;
    g.gt = gt;
    return true;
}

// `where WherePredicate,*`
bool parse_detail::where_clause_into(Cursor& c, WhereClause& w) {
    if (!c.is_ident("where")) return c.fail_expected("`where`");
    w.where_token = c.next();
    return predicates(c, w.predicates);
}

// `'a : 'b + ...` or `for<Lifetimes>? Type : Bounds?`
bool parse_detail::where_predicate_into(Cursor& c, WherePredicate& out) {
    if (c.is_lifetime()) return lifetime_predicate(c, out);
    return type_predicate(c, out);
}

// ---- Cursor level, as Results ------------------------------------------------

Result<Attribute> parse_attribute_at(Cursor& c) {
    Attribute a;
    bool ok = attribute(c, a);
    return finish(c, ok, a);
}

Result<Run<Attribute>> parse_attributes_at(Cursor& c) {
    Run<Attribute> attrs;
    bool ok = attributes_into(c, attrs);
    return finish(c, ok, attrs);
}

Result<Meta> parse_meta_at(Cursor& c) {
    Meta m;
    bool ok = meta_into(c, m);
    return finish(c, ok, m);
}

Result<Visibility> parse_visibility_at(Cursor& c) {
    // A missing visibility is not an error: the result is then a default Visibility and the cursor
    // has not moved.
    Visibility vis;
    bool ok = visibility_into(c, vis);
    return finish(c, ok, vis);
}

Result<Generics> parse_generics_at(Cursor& c) {
    // Requires `<` and stops after `>`; a where clause is left for parse_where_clause_at.
    // parse_generics below takes both, each optional.
    Generics g;
    bool ok = generics_into(c, g);
    return finish(c, ok, g);
}

Result<WhereClause> parse_where_clause_at(Cursor& c) {
    WhereClause w;
    bool ok = where_clause_into(c, w);
    return finish(c, ok, w);
}

Result<WherePredicate> parse_where_predicate_at(Cursor& c) {
    WherePredicate p;
    bool ok = where_predicate_into(c, p);
    return finish(c, ok, p);
}

// ---- Whole streams ---------------------------------------------------------

Result<DeriveInput> parse_derive_input(Arena& arena, TokenRun tokens) {
    return parse_whole<DeriveInput>(arena, tokens, derive_input);
}

Result<Type> parse_type(Arena& arena, TokenRun tokens) {
    // The lambda is needed because type_into has a third parameter with a default, and a default
    // argument is lost when the function is passed as a value.
    return parse_whole<Type>(arena, tokens, [](Cursor& c, Type& ty) { return type_into(c, ty); });
}

namespace syn_items_detail {
// Fixes the style at compile time, giving path_into the two-parameter shape that parse_whole
// calls.
template <PathStyle style>
bool path_of_style(Cursor& c, Path& path) {
    return path_into(c, path, style);
}
}  // namespace syn_items_detail

Result<Path> parse_path(Arena& arena, TokenRun tokens) {
    return parse_whole<Path>(arena, tokens, path_of_style<PathStyle::Type>);
}

Result<Path> parse_mod_style_path(Arena& arena, TokenRun tokens) {
    return parse_whole<Path>(arena, tokens, path_of_style<PathStyle::Mod>);
}

Result<Path> parse_expr_path(Arena& arena, TokenRun tokens) {
    return parse_whole<Path>(arena, tokens, path_of_style<PathStyle::Expr>);
}

Result<Punctuated<WherePredicate>> parse_where_predicates(Arena& arena, TokenRun tokens) {
    return parse_whole<Punctuated<WherePredicate>>(arena, tokens, predicates);
}

Result<Run<Attribute>> parse_outer_attributes(Arena& arena, TokenRun tokens) {
    return parse_whole<Run<Attribute>>(arena, tokens, attributes_into);
}

Result<TypeParamBound> parse_type_param_bound(Arena& arena, TokenRun tokens) {
    return parse_whole<TypeParamBound>(arena, tokens, bound_into);
}

Result<Generics> parse_generics(Arena& arena, TokenRun tokens) {
    return parse_whole<Generics>(arena, tokens, generics_and_where);
}

// `Meta (, Meta)* ,?`
Result<Punctuated<Meta>> parse_meta_list(Arena& arena, TokenRun tokens, Span eof_span) {
    // The cursor is given the address of this counter, so it must outlive the cursor.
    int depth = 0;
    Cursor c(arena, tokens, eof_span, &depth);
    Punctuated<Meta> metas;
    bool ok = meta_list(c, metas);
    return finish(c, ok, metas);
}

Result<Punctuated<Meta>> parse_meta_list(Arena& arena, TokenRun tokens) {
    // With no enclosing delimiter known, the span of the last token stands for the end of the
    // input.
    return parse_meta_list(arena, tokens, last_span(tokens));
}

Result<Run<Meta>> Attribute::parse_args(Arena& arena) const {
    // Requires a non-null meta, which attribute() sets when it succeeds.
    const Meta& m = *meta;
    if (const MetaList* list = m.list()) {
        // The delimiter's span serves as the end position, so an error at the end of the arguments
        // points at the attribute's own parentheses.
        auto metas = parse_meta_list(arena, list->tokens, list->delim.span);
        if (!metas) return std::move(metas).failure();
        // The separators are dropped: `a(x, y = 1)` returns the two items x and `y = 1`.
        return metas.value().items;
    }
    std::string name = path_to_string(m.path());
    if (const MetaNameValue* nv = m.name_value())
        return Error(diag::format(diag::expected_parentheses, {name}), nv->eq.span, last_span(nv->value.tokens));
    const Path& p = m.path();
    // Marks the whole path, from its leading `::` if it has one, to its last segment. Indexing is
    // sound because segments() stores at least one segment before it succeeds.
    Span start = p.leading_colon.empty() ? p.segments[0].ident.span : p.leading_colon.front().span;
    return Error(diag::format(diag::expected_attribute_arguments, {name}), start,
                 p.segments.back().ident.span);
}

}  // namespace mv::syn
