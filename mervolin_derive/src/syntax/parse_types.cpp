// Types, paths, generic arguments, trait bounds and lifetimes.
#include <utility>

#include "syntax/parse_internal.hpp"

namespace mv::syn {

using namespace parse_detail;

namespace syn_types_detail {

bool segment_ident_ok(const Cursor& c, std::size_t n, PathStyle style) {
    return style == PathStyle::Meta ? c.is_any_ident(n) : c.is_path_start_ident(n);
}

// `( Type,* ) (-> Type)?`, the arguments of `Fn(A, B) -> C`
Result<ParenthesizedArgs> parse_parenthesized_args(Cursor& c) {
    ParenthesizedArgs args;
    const TokenTree& g = c.advance();
    args.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    MV_SYN_CHECK(parse_terminated_into(in, args.inputs, [](Cursor& at) { return parse_type_at(at); }));
    if (c.is_op("->")) {
        args.output.arrow = c.next_op("->");
        MV_SYN_TRY(Type ty, parse_type_at(c, false));
        args.output.ty = c.make(ty);
    }
    return args;
}

// `Ident`, then by the style `::<Args>`, `<Args>` or `(Args) -> Type`
Result<PathSegment> parse_segment(Cursor& c, PathStyle style) {
    if (!segment_ident_ok(c, 0, style)) {
        if (c.is_any_ident()) return c.error(diag::format(diag::keyword_not_identifier, {c.peek()->text}));
        return c.expected("identifier");
    }
    PathSegment seg;
    seg.ident = c.next_ident();
    if (style == PathStyle::Type || style == PathStyle::Expr) {
        if (c.is_op("::") && c.is_punct('<', 2)) {
            TokenRun colon2 = c.next_op("::");
            MV_SYN_TRY(seg.arguments, parse_angle_args_at(c, colon2));
        } else if (style == PathStyle::Type && c.is_punct('<')) {
            MV_SYN_TRY(seg.arguments, parse_angle_args_at(c, {}));
        } else if (style == PathStyle::Type && c.is_group(Delimiter::Parenthesis)) {
            MV_SYN_TRY(seg.arguments, parse_parenthesized_args(c));
        }
    }
    return seg;
}

// Parses segments (at least one) into `path`, joined by `::`.
Status parse_segments(Cursor& c, Path& path, PathStyle style) {
    for (;;) {
        MV_SYN_TRY(PathSegment seg, parse_segment(c, style));
        path.segments.items.push_back(c.arena(), seg);
        if (c.is_op("::") && segment_ident_ok(c, 2, style)) {
            path.segments.seps.push_back(c.arena(), c.next_op("::"));
            continue;
        }
        return success();
    }
}

// Whether a bound starts here: a lifetime, `?`, `~const`, `for<`, `(`, `use<` or a path.
bool can_begin_bound(const Cursor& c) {
    if (c.is_lifetime() || c.is_punct('?') || c.is_punct('~') || c.is_group(Delimiter::Parenthesis) ||
        c.is_op("::") || c.invisible())
        return true;
    if (c.is_ident("for") || c.is_ident("const") || c.is_ident("use")) return true;
    return segment_ident_ok(c, 0, PathStyle::Type);
}

// `(~const | const)? ?? for<Lifetimes>? TypePath`
Result<TraitBound> parse_trait_bound_inner(Cursor& c) {
    TraitBound tb;
    if (c.is_punct('~') && c.is_ident("const", 1)) {
        tb.const_modifier = c.next_n(2);
    } else if (c.is_ident("const")) {
        tb.const_modifier = c.next_n(1);
    }
    if (c.is_punct('?')) tb.maybe = c.next();
    if (c.is_ident("for")) {
        MV_SYN_TRY(BoundLifetimes lifetimes, parse_bound_lifetimes_at(c));
        tb.lifetimes = c.make(lifetimes);
    }
    if (!c.is_op("::") && !segment_ident_ok(c, 0, PathStyle::Type) && !c.invisible())
        return c.expected("trait bound");
    MV_SYN_TRY(tb.path, parse_path_at(c, PathStyle::Type));
    return tb;
}

// `Attr* 'a (: 'b + ...)?`
Result<LifetimeParam> parse_lifetime_param(Cursor& c) {
    LifetimeParam p;
    MV_SYN_TRY(p.attrs, parse_attributes_at(c));
    MV_SYN_CHECK(parse_lifetime_param_rest(c, p));
    return p;
}

// `unsafe? (extern Abi?)? fn ( (Attr* (Name :)? Type),* (Attr* (Name :)? ...)? ) (-> Type)?`
Result<TypeBareFn> parse_bare_fn(Cursor& c, const BoundLifetimes* lifetimes) {
    TypeBareFn f;
    f.lifetimes = lifetimes;
    if (c.is_ident("unsafe")) f.unsafe_token = c.next();
    if (c.is_ident("extern")) {
        Abi abi;
        abi.extern_token = c.next();
        if (c.is_literal()) abi.name = &c.next();
        f.abi = c.make(abi);
    }
    if (!c.is_ident("fn")) return c.expected("`fn`");
    f.fn_token = c.next();
    if (!c.is_group(Delimiter::Parenthesis)) return c.expected("`(`");
    const TokenTree& g = c.advance();
    f.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    // The variadic `...` comes last, its comma included.
    auto input = [&f](Cursor& in) -> Status {
        MV_SYN_TRY(auto attrs, parse_attributes_at(in));
        Opt<Ident> name;
        Opt<Token> colon;
        if ((in.is_plain_ident() || in.is_ident("_")) && in.is_op(":", 1)) {
            name = in.next_ident();
            colon = in.next();
        }
        if (in.is_op("...")) {
            BareVariadic v;
            v.attrs = attrs;
            v.name = name;
            v.colon = colon;
            v.dots = in.next_op("...");
            if (in.is_punct(',')) v.comma = in.next_n(1);
            if (!in.eof()) return in.unexpected();
            f.variadic = in.make(v);
            return success();
        }
        BareFnArg arg;
        arg.attrs = attrs;
        arg.name = name;
        arg.colon = colon;
        MV_SYN_TRY(Type ty, parse_type_at(in));
        arg.ty = in.make(ty);
        f.inputs.items.push_back(in.arena(), arg);
        return success();
    };
    MV_SYN_CHECK(parse_terminated(in, input, [&](TokenRun comma) { f.inputs.seps.push_back(c.arena(), comma); }));
    if (c.is_op("->")) {
        f.output.arrow = c.next_op("->");
        MV_SYN_TRY(Type ty, parse_type_at(c, false));
        f.output.ty = c.make(ty);
    }
    return f;
}

// `()`, `( Type )` or `( Type , (Type ,)* Type? )`
Result<Type> parse_paren_type(Cursor& c) {
    const TokenTree& g = c.advance();
    Delim paren{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    if (in.eof()) return Type{TypeTuple{paren, {}}};
    MV_SYN_TRY(Type first, parse_type_at(in));
    if (in.eof()) return Type{TypeParen{paren, c.make(first)}};
    TypeTuple tuple{paren, {}};
    tuple.elems.items.push_back(c.arena(), first);
    if (!in.is_punct(',')) return in.expected("`,`");
    tuple.elems.seps.push_back(c.arena(), in.next_n(1));
    MV_SYN_CHECK(parse_terminated_into(in, tuple.elems, [](Cursor& at) { return parse_type_at(at); }));
    return Type{std::move(tuple)};
}

// `[ Type ]` or `[ Type ; Expr ]`
Result<Type> parse_bracket_type(Cursor& c) {
    const TokenTree& g = c.advance();
    Delim bracket{Delimiter::Bracket, g.span};
    Cursor in = c.enter(g);
    MV_SYN_TRY(Type elem, parse_type_at(in));
    if (in.eof()) return Type{TypeSlice{bracket, c.make(elem)}};
    if (!in.is_op(";")) return in.expected("`;`");
    TypeArray arr;
    arr.bracket = bracket;
    arr.elem = c.make(elem);
    arr.semi = in.next();
    MV_SYN_TRY(Expr len, parse_expr_at(in));
    arr.len = c.make(len);
    if (!in.eof()) return in.unexpected();
    return Type{std::move(arr)};
}

// `first` followed by `+ more bounds` when allowed: a trait object.
Result<Type> continue_trait_object(Cursor& c, Opt<Token> dyn_token, TypeParamBound first,
                                   bool allow_plus) {
    TypeTraitObject obj;
    obj.dyn_token = dyn_token;
    obj.bounds.items.push_back(c.arena(), first);
    while (allow_plus && c.is_op("+")) {
        obj.bounds.seps.push_back(c.arena(), c.next_n(1));
        if (!can_begin_bound(c)) break;
        MV_SYN_TRY(TypeParamBound b, parse_bound_at(c));
        obj.bounds.items.push_back(c.arena(), b);
    }
    return Type{std::move(obj)};
}

}  // namespace syn_types_detail

using namespace syn_types_detail;

// `'a (+ 'b)* +?`
Status parse_detail::parse_lifetime_bounds_at(Cursor& c, Punctuated<Lifetime>& bounds) {
    while (c.is_lifetime()) {
        MV_SYN_TRY(Lifetime lt, parse_lifetime_at(c));
        bounds.items.push_back(c.arena(), lt);
        if (!c.is_op("+")) break;
        bounds.seps.push_back(c.arena(), c.next_n(1));
    }
    return success();
}

// `'a (: 'b + ...)?`
Status parse_detail::parse_lifetime_param_rest(Cursor& c, LifetimeParam& param) {
    MV_SYN_TRY(param.lifetime, parse_lifetime_at(c));
    if (!c.is_op(":")) return success();
    param.colon = c.next();
    return parse_lifetime_bounds_at(c, param.bounds);
}

// `'ident`, or an invisible group holding one
Result<Lifetime> parse_lifetime_at(Cursor& c) {
    if (!c.is_lifetime()) return c.expected("lifetime");
    if (c.invisible()) {
        Cursor in = c.enter_invisible();
        c.skip();
        return parse_lifetime_at(in);
    }
    Lifetime lt;
    lt.apostrophe = c.next();
    lt.ident = c.next_ident();
    return lt;
}

// `ident` that is not a keyword (`r#type` is), or an invisible group holding one
Result<Ident> parse_ident_at(Cursor& c) {
    if (const TokenStream* s = c.invisible(); s && s->size() == 1 && (*s)[0].is_ident()) {
        Cursor in = c.enter_invisible();
        c.skip();
        return parse_ident_at(in);
    }
    const TokenTree* t = c.peek();
    if (!t || !t->is_ident()) return c.expected("identifier");
    if (is_keyword(t->text)) return c.error(diag::format(diag::keyword_not_identifier, {t->text}));
    return c.next_ident();
}

// `::? Segment (:: Segment)*`, segments by the style; or an invisible group holding a path
Result<Path> parse_path_at(Cursor& c, PathStyle style) {
    // `$p:path`: the group holds the whole path (nothing may follow it).
    if (c.invisible()) {
        Cursor in = c.enter_invisible();
        auto inner = parse_path_at(in, style);
        if (inner && in.eof()) {
            c.skip();
            return inner;
        }
    }
    Path path;
    if (c.is_op("::")) path.leading_colon = c.next_op("::");
    MV_SYN_CHECK(parse_segments(c, path, style));
    return path;
}

namespace parse_detail {

// `< Type (as TypePath)? > :: Segment (:: Segment)*`
Result<QSelf> parse_qself_at(Cursor& c, Path& path, PathStyle style) {
    QSelf q;
    q.lt = c.next();
    MV_SYN_TRY(Type ty, parse_type_at(c));
    q.ty = c.make(ty);
    if (c.is_ident("as")) {
        q.as_token = c.next();
        MV_SYN_TRY(path, parse_path_at(c, PathStyle::Type));
        q.position = path.segments.size();
    }
    if (!c.is_punct('>')) return c.expected("`>`");
    q.gt = c.next();
    if (!c.is_op("::")) return c.expected("`::`");
    TokenRun colon2 = c.next_op("::");
    if (q.position == 0)
        path.leading_colon = colon2;
    else
        path.segments.seps.push_back(c.arena(), colon2);
    MV_SYN_CHECK(parse_segments(c, path, style));
    return q;
}

}  // namespace parse_detail

namespace syn_types_detail {

// Whether a const argument starts here: a literal, `true`/`false`, `-` or `{`.
bool can_begin_const_arg(const Cursor& c) {
    return c.is_literal() || c.is_ident("true") || c.is_ident("false") || c.is_punct('-') ||
           c.is_group(Delimiter::Brace);
}

// Whether a just-parsed type can be the name of `Name = ...` / `Name: ...`.
bool is_assoc_name(const Type& ty) {
    const TypePath* tp = get_if<TypePath>(&ty.v);
    if (!tp || tp->qself || !tp->path.leading_colon.empty() || tp->path.segments.size() != 1) return false;
    const auto& args = tp->path.segments[0].arguments;
    if (args.index() == 2) return false;
    return args.index() == 0 || get<AngleBracketedArgs>(args).colon2.empty();
}

// After `Name<Args>?`: `= (Type | ConstArg)` or `: Bounds?`
Result<GenericArgument> parse_assoc_argument(Cursor& c, Type name) {
    PathSegment seg = get<TypePath>(name.v).path.segments.items[0];
    const AngleBracketedArgs* generics = nullptr;
    if (const auto* args = get_if<AngleBracketedArgs>(&seg.arguments)) generics = c.make(*args);
    if (c.is_op("=")) {
        AssocBinding b;
        b.ident = seg.ident;
        b.generics = generics;
        b.eq = c.next();
        if (can_begin_const_arg(c)) {
            MV_SYN_TRY(Expr e, parse_const_arg_at(c));
            b.value = c.make(e);
        } else {
            MV_SYN_TRY(Type value, parse_type_at(c));
            b.value = c.make(value);
        }
        return GenericArgument{std::move(b)};
    }
    AssocConstraint k;
    k.ident = seg.ident;
    k.generics = generics;
    k.colon = c.next();
    if (can_begin_bound(c)) {
        MV_SYN_TRY(k.bounds, parse_bounds_at(c));
    }
    return GenericArgument{std::move(k)};
}

// `Lifetime | ConstArg | Type | Name<Args>? = ... | Name<Args>? : Bounds`
Result<GenericArgument> parse_generic_argument(Cursor& c) {
    if (c.is_lifetime()) {
        MV_SYN_TRY(Lifetime lt, parse_lifetime_at(c));
        return GenericArgument{std::move(lt)};
    }
    if (can_begin_const_arg(c)) {
        MV_SYN_TRY(Expr e, parse_const_arg_at(c));
        return GenericArgument{c.make(e)};
    }
    MV_SYN_TRY(Type ty, parse_type_at(c));
    if (is_assoc_name(ty) && (c.is_op("=") || c.is_op(":"))) return parse_assoc_argument(c, ty);
    return GenericArgument{c.make(ty)};
}

}  // namespace syn_types_detail

// `< GenericArgument,* >` (after `::` when `colon2` holds it)
Result<AngleBracketedArgs> parse_angle_args_at(Cursor& c, TokenRun colon2) {
    AngleBracketedArgs a;
    a.colon2 = colon2;
    MV_SYN_CHECK(parse_detail::parse_angle_list(c, a.lt, a.args, a.gt, parse_generic_argument));
    return a;
}

// `for < LifetimeParam,* >`
Result<BoundLifetimes> parse_bound_lifetimes_at(Cursor& c) {
    BoundLifetimes bl;
    if (!c.is_ident("for")) return c.expected("`for`");
    bl.for_token = c.next();
    if (!c.is_punct('<')) return c.expected("`<`");
    MV_SYN_CHECK(parse_detail::parse_angle_list(c, bl.lt, bl.lifetimes, bl.gt, parse_lifetime_param));
    return bl;
}

// `Lifetime | TraitBound | ( TraitBound ) | use<...>`
Result<TypeParamBound> parse_bound_at(Cursor& c) {
    DepthGuard guard(c);
    if (guard.too_deep()) return c.error(nesting_too_deep);
    if (c.is_lifetime()) {
        MV_SYN_TRY(Lifetime lt, parse_lifetime_at(c));
        return TypeParamBound{std::move(lt)};
    }
    if (c.is_ident("use") && c.is_punct('<', 1)) {
        std::size_t start = c.pos();
        c.skip(2);
        while (!c.is_punct('>')) {
            if (c.is_lifetime()) {
                c.skip(2);
            } else if (c.is_any_ident()) {
                c.skip();
            } else {
                Lookahead la(c);
                la.peek(false, "lifetime");
                la.peek(false, "identifier");
                la.peek(false, "`>`");
                return la.error();
            }
            if (c.is_punct(',')) c.skip();
            else if (!c.is_punct('>')) return c.expected("`,` or `>`");
        }
        c.skip();
        return TypeParamBound{PreciseCapture{c.slice(start)}};
    }
    if (c.is_group(Delimiter::Parenthesis)) {
        const TokenTree& g = *c.peek();
        MV_SYN_TRY(TraitBound tb, parse_group_contents(c, g, parse_trait_bound_inner));
        tb.paren = Delim{Delimiter::Parenthesis, g.span};
        c.skip();
        return TypeParamBound{std::move(tb)};
    }
    MV_SYN_TRY(TraitBound tb, parse_trait_bound_inner(c));
    return TypeParamBound{std::move(tb)};
}

// `Bound (+ Bound)* +?`, one bound unless `allow_plus`
Result<Punctuated<TypeParamBound>> parse_bounds_at(Cursor& c, bool allow_plus) {
    Punctuated<TypeParamBound> bounds;
    for (;;) {
        MV_SYN_TRY(TypeParamBound b, parse_bound_at(c));
        bounds.items.push_back(c.arena(), b);
        if (!allow_plus || !c.is_op("+")) break;
        bounds.seps.push_back(c.arena(), c.next_n(1));
        if (!can_begin_bound(c)) break;
    }
    return bounds;
}

namespace syn_types_detail {

// Each form has its own function so that the dispatcher's frame stays small:
// nesting depth times frame size is the stack the parser needs.

// An invisible group holding one type (`$t:ty`).
Result<Type> parse_group_type(Cursor& c) {
    const TokenTree& g = *c.peek();
    MV_SYN_TRY(Type inner, parse_group_contents(c, g, [](Cursor& in) { return parse_type_at(in); }));
    c.skip();
    return Type{TypeGroup{Delim{Delimiter::None, g.span}, c.make(inner)}};
}

// `* (const | mut) Type`
Result<Type> parse_ptr_type(Cursor& c) {
    TypePtr p;
    p.star = c.next();
    if (!c.is_ident("const") && !c.is_ident("mut")) return c.expected("`const` or `mut`");
    p.const_or_mut = c.next();
    MV_SYN_TRY(Type elem, parse_type_at(c, false));
    p.elem = c.make(elem);
    return Type{std::move(p)};
}

// `& Lifetime? mut? Type`
Result<Type> parse_ref_type(Cursor& c) {
    TypeReference r;
    r.and_token = c.next();
    if (c.is_lifetime()) {
        MV_SYN_TRY(Lifetime lifetime, parse_lifetime_at(c));
        r.lifetime = c.make(lifetime);
    }
    if (c.is_ident("mut")) r.mut_token = c.next();
    MV_SYN_TRY(Type elem, parse_type_at(c, false));
    r.elem = c.make(elem);
    return Type{std::move(r)};
}

// `unsafe? extern? fn (...) -> ...`
Result<Type> parse_bare_fn_type(Cursor& c) {
    MV_SYN_TRY(TypeBareFn f, parse_bare_fn(c, nullptr));
    return Type{std::move(f)};
}

// `for<Lifetimes> fn (...)` or `for<Lifetimes> TypePath (+ Bound)*`
Result<Type> parse_for_type(Cursor& c, bool allow_plus) {
    MV_SYN_TRY(BoundLifetimes bl, parse_bound_lifetimes_at(c));
    if (c.is_ident("fn") || c.is_ident("unsafe") || c.is_ident("extern")) {
        MV_SYN_TRY(TypeBareFn f, parse_bare_fn(c, c.make(bl)));
        return Type{std::move(f)};
    }
    TraitBound tb;
    tb.lifetimes = c.make(bl);
    MV_SYN_TRY(tb.path, parse_path_at(c, PathStyle::Type));
    return continue_trait_object(c, Opt<Token>(), TypeParamBound{std::move(tb)}, allow_plus);
}

// `impl Bounds`
Result<Type> parse_impl_type(Cursor& c, bool allow_plus) {
    TypeImplTrait it;
    it.impl_token = c.next();
    MV_SYN_TRY(it.bounds, parse_bounds_at(c, allow_plus));
    return Type{std::move(it)};
}

// `dyn Bounds`
Result<Type> parse_dyn_type(Cursor& c, bool allow_plus) {
    TypeTraitObject obj;
    obj.dyn_token = c.next();
    MV_SYN_TRY(obj.bounds, parse_bounds_at(c, allow_plus));
    return Type{std::move(obj)};
}

// `<Type as Trait>::Segment...`
Result<Type> parse_qself_type(Cursor& c) {
    TypePath tp;
    MV_SYN_TRY(QSelf qself, parse_qself_at(c, tp.path, PathStyle::Type));
    tp.qself = c.make(qself);
    return Type{std::move(tp)};
}

// `TypePath`, `TypePath ! Group` (a macro) or `TypePath + Bound...` (a trait object)
Result<Type> parse_path_type(Cursor& c, bool allow_plus) {
    MV_SYN_TRY(Path path, parse_path_at(c, PathStyle::Type));
    if (c.is_op("!")) {
        bool plain = true;
        for (const auto& seg : path.segments) plain = plain && !seg.has_arguments();
        const TokenTree* g = c.peek(1);
        if (plain && g && g->is_group() && g->delimiter != Delimiter::None) {
            TypeMacro m;
            m.mac.path = std::move(path);
            m.mac.bang = c.next();
            const TokenTree& group = *c.peek();
            MV_SYN_CHECK(c.skip_opaque());
            m.mac.delim = Delim{group.delimiter, group.span};
            m.mac.tokens = group.stream;
            return Type{std::move(m)};
        }
    }
    if (allow_plus && c.is_op("+")) {
        TraitBound tb;
        tb.path = std::move(path);
        return continue_trait_object(c, Opt<Token>(), TypeParamBound{std::move(tb)}, true);
    }
    return Type{TypePath{nullptr, std::move(path)}};
}

}  // namespace syn_types_detail

// Type: `( )`, `[ ]`, `&`, `*`, `!`, `_`, `fn`, `for<>`, `impl`, `dyn`, `<Q as T>::`, paths, macros,
// invisible groups; `+ Bound` only when `allow_plus`.
Result<Type> parse_type_at(Cursor& c, bool allow_plus) {
    DepthGuard guard(c);
    if (guard.too_deep()) return c.error(nesting_too_deep);
    const TokenTree* t = c.peek();
    if (!t) return c.expected("type");
    if (t->is_group(Delimiter::None)) return parse_group_type(c);
    if (t->is_group(Delimiter::Parenthesis)) return parse_paren_type(c);
    if (t->is_group(Delimiter::Bracket)) return parse_bracket_type(c);
    if (c.is_op("!")) return Type{TypeNever{c.next()}};
    if (c.is_ident("_")) return Type{TypeInfer{c.next()}};
    if (c.is_punct('*')) return parse_ptr_type(c);
    if (c.is_punct('&')) return parse_ref_type(c);
    if (c.is_ident("fn") || c.is_ident("unsafe") || c.is_ident("extern")) return parse_bare_fn_type(c);
    if (c.is_ident("for")) return parse_for_type(c, allow_plus);
    if (c.is_ident("impl")) return parse_impl_type(c, allow_plus);
    if (c.is_ident("dyn") && !c.is_op("::", 1)) return parse_dyn_type(c, allow_plus);
    if (c.is_punct('<')) return parse_qself_type(c);
    if (c.is_op("::") || segment_ident_ok(c, 0, PathStyle::Type)) return parse_path_type(c, allow_plus);
    if (c.is_any_ident()) return c.error(diag::format(diag::keyword_not_type, {t->text}));
    return c.expected("type");
}

}  // namespace mv::syn
