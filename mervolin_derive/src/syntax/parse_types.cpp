// Types, paths, generic arguments, trait bounds and lifetimes.
//
// Plain style: each parser fills its node through an out-parameter and
// returns false with the error left in the cursor, so a try site is a branch,
// with no result object to build, move or destroy. The `Result` entry points
// of parse.hpp wrap these for the other layers.
#include "syntax/parse_internal.hpp"

namespace mv::syn {

using namespace parse_detail;

namespace syn_types_detail {

// Attribute paths may use keywords as names, so Meta accepts any identifier token. The other
// styles accept what can start a path segment.
bool segment_ident_ok(const Cursor& c, std::size_t n, PathStyle style) {
    return style == PathStyle::Meta ? c.is_any_ident(n) : c.is_path_start_ident(n);
}

// `Type (, Type)* ,?` up to the end of `in`.
bool types_terminated(Cursor& in, Punctuated<Type>& list) {
    // Zero types are accepted, which covers `Fn()`. paren_type also calls this after its first
    // comma, where an empty rest means a one-element tuple.
    while (!in.eof()) {
        Type ty;
        if (!type_into(in, ty)) return false;
        list.items.push_back(in.arena(), ty);
        if (in.eof()) break;
        if (!in.is_punct(',')) return in.fail_expected("`,`");
        list.seps.push_back(in.arena(), in.next_n(1));
    }
    return true;
}

// `-> Type`, when there.
bool return_type(Cursor& c, ReturnType& out) {
    if (!c.is_op("->")) return true;
    out.arrow = c.next_op("->");
    Type ty;
    // A `+` is not taken into the return type. In `dyn Fn() -> A + Send` the type is `A`, and `+
    // Send` is left for the bound list around it.
    if (!type_into(c, ty, false)) return false;
    out.ty = c.make(ty);
    return true;
}

// `( Type,* ) (-> Type)?`, the arguments of `Fn(A, B) -> C`
bool parenthesized_args(Cursor& c, ParenthesizedArgs& args) {
    // The caller has tested for the parenthesis group. The inputs are read from inside it, the
    // arrow from the outer cursor, which already stands behind the group.
    const TokenTree& g = c.advance();
    args.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    return types_terminated(in, args.inputs) && return_type(c, args.output);
}

// The arguments after a segment's identifier, by the style: `::<Args>`,
// `<Args>` or `(Args) -> Type`.
bool segment_arguments(Cursor& c, PathSegment& seg, PathStyle style) {
    // `::` is two tokens, so the `<` is looked for at offset 2. If it is not there, nothing is
    // consumed and segments() can use the `::` to join the next segment.
    if (c.is_op("::") && c.is_punct('<', 2)) {
        TokenRun colon2 = c.next_op("::");
        AngleBracketedArgs args;
        if (!angle_args_into(c, args, colon2)) return false;
        seg.arguments = args;
    } else if (style == PathStyle::Type && c.is_punct('<')) {
        AngleBracketedArgs args;
        if (!angle_args_into(c, args, {})) return false;
        seg.arguments = args;
    } else if (style == PathStyle::Type && c.is_group(Delimiter::Parenthesis)) {
        ParenthesizedArgs args;
        if (!parenthesized_args(c, args)) return false;
        seg.arguments = args;
    }
    return true;
}

// `Ident`, then its arguments by the style
bool segment(Cursor& c, PathSegment& seg, PathStyle style) {
    if (!segment_ident_ok(c, 0, style)) {
        // Separates a keyword in a name's place, which the error names, from a token that is no
        // identifier at all.
        if (c.is_any_ident()) return fail_keyword(c, diag::keyword_not_identifier);
        return c.fail_expected("identifier");
    }
    seg.ident = c.next_ident();
    // Mod and Meta paths stop after the name. For Meta this leaves the group in `derive(Debug)` to
    // meta_into, which keeps it as the attribute's tokens.
    if (style == PathStyle::Type || style == PathStyle::Expr) return segment_arguments(c, seg, style);
    return true;
}

// Parses segments (at least one) into `path`, joined by `::`.
bool segments(Cursor& c, Path& path, PathStyle style) {
    for (;;) {
        PathSegment seg;
        if (!segment(c, seg, style)) return false;
        path.segments.items.push_back(c.arena(), seg);
        // The `::` is consumed only when another segment follows it, so a trailing `::` stays for
        // the caller. In `a::b` the name is at offset 2, behind the two colon tokens.
        if (c.is_op("::") && segment_ident_ok(c, 2, style)) {
            path.segments.seps.push_back(c.arena(), c.next_op("::"));
            continue;
        }
        return true;
    }
}

// Whether a bound starts here: a lifetime, `?`, `~const`, `for<`, `(`, `use<` or a path.
bool can_begin_bound(const Cursor& c) {
    // Asked after a `+` to allow a trailing one, and after `Name:` to allow an empty bound list. A
    // false answer therefore ends the list without an error.
    if (c.is_lifetime() || c.is_punct('?') || c.is_punct('~') || c.is_group(Delimiter::Parenthesis) ||
        c.is_op("::") || c.invisible())
        return true;
    if (c.is_ident("for") || c.is_ident("const") || c.is_ident("use")) return true;
    return segment_ident_ok(c, 0, PathStyle::Type);
}

// `for<Lifetimes>`, made a node.
bool bound_lifetimes_node(Cursor& c, const BoundLifetimes*& out) {
    BoundLifetimes lifetimes;
    if (!bound_lifetimes_into(c, lifetimes)) return false;
    out = c.make(lifetimes);
    return true;
}

// `(~const | const)? ?? for<Lifetimes>? TypePath`
bool trait_bound_inner(Cursor& c, TraitBound& tb) {
    // The modifiers are read in a fixed order: const, then `?`, then `for<...>`. `~const` is kept
    // as a run of two tokens, a plain `const` as a run of one, so the length tells them apart.
    if (c.is_punct('~') && c.is_ident("const", 1)) {
        tb.const_modifier = c.next_n(2);
    } else if (c.is_ident("const")) {
        tb.const_modifier = c.next_n(1);
    }
    if (c.is_punct('?')) tb.maybe = c.next();
    if (c.is_ident("for") && !bound_lifetimes_node(c, tb.lifetimes)) return false;
    // Tested before path_into so that the error says a trait bound was expected; the path parser
    // would ask for an identifier.
    if (!c.is_op("::") && !segment_ident_ok(c, 0, PathStyle::Type) && !c.invisible())
        return c.fail_expected("trait bound");
    return path_into(c, tb.path, PathStyle::Type);
}

// `Attr* 'a (: 'b + ...)?`
bool lifetime_param(Cursor& c, LifetimeParam& p) {
    // The item parser that bound_lifetimes_into hands to angle_list. generic_param reads
    // attributes itself and so calls lifetime_param_rest directly.
    return attributes_into(c, p.attrs) && lifetime_param_rest(c, p);
}

// One input of a bare fn, `Attr* (Name :)? Type`, or its variadic
// `Attr* (Name :)? ... ,?` (which comes last).
bool bare_fn_input(Cursor& in, TypeBareFn& f) {
    Run<Attribute> attrs;
    if (!attributes_into(in, attrs)) return false;
    Opt<Ident> name;
    Opt<Token> colon;
    // A name is recognised by the colon after it. In `fn(x: u8)` x is the name; in `fn(u8)` there
    // is no colon, so `u8` stays unread for type_into.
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
        // The variadic takes its own trailing comma and then requires the end of the group. That
        // enforces its place as the last input, and makes bare_fn_inputs stop right after it. The
        // comma goes into the variadic node and not into the separators of f.inputs.
        if (in.is_punct(',')) v.comma = in.next_n(1);
        if (!in.eof()) return in.fail_unexpected();
        f.variadic = in.make(v);
        return true;
    }
    BareFnArg arg;
    arg.attrs = attrs;
    arg.name = name;
    arg.colon = colon;
    Type ty;
    if (!type_into(in, ty)) return false;
    arg.ty = in.make(ty);
    f.inputs.items.push_back(in.arena(), arg);
    return true;
}

// `( input,* )`, up to the end of the group.
bool bare_fn_inputs(Cursor& in, TypeBareFn& f) {
    while (!in.eof()) {
        if (!bare_fn_input(in, f)) return false;
        if (in.eof()) break;
        if (!in.is_punct(',')) return in.fail_expected("`,`");
        f.inputs.seps.push_back(in.arena(), in.next_n(1));
    }
    return true;
}

// `unsafe? (extern Abi?)? fn ( inputs ) (-> Type)?`
bool bare_fn(Cursor& c, TypeBareFn& f) {
    if (c.is_ident("unsafe")) f.unsafe_token = c.next();
    if (c.is_ident("extern")) {
        Abi abi;
        abi.extern_token = c.next();
        // The ABI string is optional: `extern fn()` leaves the name unset. The node points at the
        // token itself, so the token buffer must outlive the type.
        if (c.is_literal()) abi.name = &c.next();
        f.abi = c.make(abi);
    }
    if (!c.is_ident("fn")) return c.fail_expected("`fn`");
    f.fn_token = c.next();
    if (!c.is_group(Delimiter::Parenthesis)) return c.fail_expected("`(`");
    const TokenTree& g = c.advance();
    f.paren = Delim{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    return bare_fn_inputs(in, f) && return_type(c, f.output);
}

// `()`, `( Type )` or `( Type , (Type ,)* Type? )`
bool paren_type(Cursor& c, Type& out) {
    const TokenTree& g = c.advance();
    Delim paren{Delimiter::Parenthesis, g.span};
    Cursor in = c.enter(g);
    // The three results depend on the comma: `()` is an empty tuple, `(T)` a parenthesised type,
    // and `(T,)` a tuple with one element and one separator. `(A, B)` gives two elements and one
    // separator.
    if (in.eof()) {
        out = Type{TypeTuple{paren, {}}};
        return true;
    }
    Type first;
    if (!type_into(in, first)) return false;
    if (in.eof()) {
        out = Type{TypeParen{paren, c.make(first)}};
        return true;
    }
    TypeTuple tuple{paren, {}};
    tuple.elems.items.push_back(c.arena(), first);
    if (!in.is_punct(',')) return in.fail_expected("`,`");
    tuple.elems.seps.push_back(c.arena(), in.next_n(1));
    if (!types_terminated(in, tuple.elems)) return false;
    out = Type{tuple};
    return true;
}

// `[ Type ]` or `[ Type ; Expr ]`
bool bracket_type(Cursor& c, Type& out) {
    const TokenTree& g = c.advance();
    Delim bracket{Delimiter::Bracket, g.span};
    Cursor in = c.enter(g);
    Type elem;
    if (!type_into(in, elem)) return false;
    // The end of the group after the element makes it a slice. Otherwise `;` and a length must
    // follow, as in `[u8; 4]`, with nothing behind the length.
    if (in.eof()) {
        out = Type{TypeSlice{bracket, c.make(elem)}};
        return true;
    }
    if (!in.is_op(";")) return in.fail_expected("`;`");
    TypeArray arr;
    arr.bracket = bracket;
    arr.elem = c.make(elem);
    arr.semi = in.next();
    Expr len;
    if (!expr_into(in, len)) return false;
    arr.len = c.make(len);
    if (!in.eof()) return in.fail_unexpected();
    out = Type{arr};
    return true;
}

// `first` followed by `+ more bounds` when allowed: a trait object.
bool continue_trait_object(Cursor& c, const TraitBound& first, bool allow_plus, Type& out) {
    // The first bound has already been parsed by the caller as a path. With allow_plus false the
    // loop is skipped and the object has that one bound, which is what for_type needs for `for<'a>
    // Fn(&'a T)` behind a `&`.
    TypeTraitObject obj;
    obj.bounds.items.push_back(c.arena(), TypeParamBound{first});
    while (allow_plus && c.is_op("+")) {
        obj.bounds.seps.push_back(c.arena(), c.next_n(1));
        // A trailing `+` is kept as a separator and ends the list.
        if (!can_begin_bound(c)) break;
        TypeParamBound b;
        if (!bound_into(c, b)) return false;
        obj.bounds.items.push_back(c.arena(), b);
    }
    out = Type{obj};
    return true;
}

}  // namespace syn_types_detail

using namespace syn_types_detail;

// Requires a token under the cursor, since its text goes into the message. The callers test for an
// identifier first.
bool parse_detail::fail_keyword(const Cursor& c, diag::Diagnostic message) {
    return c.fail(c.error(diag::format(message, {c.peek()->text})));
}

bool parse_detail::fail_diag(const Cursor& c, diag::Diagnostic message) {
    return c.fail(c.error(diag::format(message)));
}

// `'a (+ 'b)* +?`
bool parse_detail::lifetime_bounds_into(Cursor& c, Punctuated<Lifetime>& bounds) {
    // Accepts an empty list and a trailing `+`: `'a: 'b +` gives one bound and one separator, and
    // the loop test then ends it.
    while (c.is_lifetime()) {
        Lifetime lt;
        if (!lifetime_into(c, lt)) return false;
        bounds.items.push_back(c.arena(), lt);
        if (!c.is_op("+")) break;
        bounds.seps.push_back(c.arena(), c.next_n(1));
    }
    return true;
}

// `'a (: 'b + ...)?`
bool parse_detail::lifetime_param_rest(Cursor& c, LifetimeParam& param) {
    if (!lifetime_into(c, param.lifetime)) return false;
    if (!c.is_op(":")) return true;
    param.colon = c.next();
    return lifetime_bounds_into(c, param.bounds);
}

// `'ident`, or an invisible group holding one
bool parse_detail::lifetime_into(Cursor& c, Lifetime& lt) {
    if (!c.is_lifetime()) return c.fail_expected("lifetime");
    // is_lifetime has already answered yes for the content of an invisible group. The group is
    // opened, skipped in the outer cursor, and its inside parsed by the same function, which also
    // unwraps nested groups. Below this point a lifetime is two tokens, the apostrophe and the
    // name.
    if (c.invisible()) {
        Cursor in = c.enter_invisible();
        c.skip();
        return lifetime_into(in, lt);
    }
    lt.apostrophe = c.next();
    lt.ident = c.next_ident();
    return true;
}

// `ident` that is not a keyword (`r#type` is), or an invisible group holding one
bool parse_detail::ident_into(Cursor& c, Ident& out) {
    // A group's content follows it directly in the token array, so g[1] is its first token. Only a
    // group holding a single identifier is unwrapped; others fall through to the checks below.
    if (const TokenTree* g = c.invisible(); g && g->count == 1 && g[1].is_ident()) {
        Cursor in = c.enter_invisible();
        c.skip();
        return ident_into(in, out);
    }
    const TokenTree* t = c.peek();
    if (!t || !t->is_ident()) return c.fail_expected("identifier");
    // The comparison uses the token's text, and `r#type` differs from `type`, so raw identifiers
    // pass.
    if (is_keyword(t->text)) return fail_keyword(c, diag::keyword_not_identifier);
    out = c.next_ident();
    return true;
}

// `::? Segment (:: Segment)*`, segments by the style; or an invisible group holding a path
bool parse_detail::path_into(Cursor& c, Path& path, PathStyle style) {
    // `$p:path`: the group holds the whole path (nothing may follow it).
    if (c.invisible()) {
        Cursor in = c.enter_invisible();
        Path inner;
        // The attempt runs on a separate cursor and a separate Path. If it fails or leaves tokens
        // over, neither `c` nor `path` has changed, and parsing can start again from the group.
        if (path_into(in, inner, style) && in.eof()) {
            c.skip();
            path = inner;
            return true;
        }
        // The failed attempt may have left an error behind, which must be cleared before the
        // second try.
        c.discard_failure();
    }
    if (c.is_op("::")) path.leading_colon = c.next_op("::");
    return segments(c, path, style);
}

// `< Type (as TypePath)? > :: Segment (:: Segment)*`
bool parse_detail::qself_into(Cursor& c, QSelf& q, Path& path, PathStyle style) {
    // The caller has seen `<`. `path` must come in empty, because segments() appends to it and
    // without `as` nothing here resets it.
    q.lt = c.next();
    Type ty;
    if (!type_into(c, ty)) return false;
    q.ty = c.make(ty);
    if (c.is_ident("as")) {
        q.as_token = c.next();
        path = Path{};
        if (!path_into(c, path, PathStyle::Type)) return false;
        // Counts the segments that belong to the trait. `<T as a::Tr>::Item` gives position 2 with
        // the path a, Tr, Item; `<T>::Item` leaves it 0.
        q.position = path.segments.size();
    }
    if (!c.is_punct('>')) return c.fail_expected("`>`");
    q.gt = c.next();
    if (!c.is_op("::")) return c.fail_expected("`::`");
    TokenRun colon2 = c.next_op("::");
    // The `::` after `>` has two places. Without a trait it comes before the first segment, so it
    // is the path's leading colon. With one, it joins the trait's last segment to the next and
    // must be stored as a separator to keep items and separators in step.
    if (q.position == 0)
        path.leading_colon = colon2;
    else
        path.segments.seps.push_back(c.arena(), colon2);
    return segments(c, path, style);
}

namespace syn_types_detail {

// Whether a const argument starts here: a literal, `true`/`false`, `-` or `{`.
bool can_begin_const_arg(const Cursor& c) {
    // A bare name is not included. In `Foo<N>` the syntax cannot tell a constant from a type, so N
    // is parsed as a type.
    return c.is_literal() || c.is_ident("true") || c.is_ident("false") || c.is_punct('-') ||
           c.is_group(Delimiter::Brace);
}

// Whether a just-parsed type can be the name of `Name = ...` / `Name: ...`.
bool is_assoc_name(const Type& ty) {
    const TypePath* tp = get_if<TypePath>(&ty.v);
    // An associated name is a single unqualified segment, so `a::B`, `::B` and `<T>::B` are
    // refused.
    if (!tp || tp->qself || !tp->path.leading_colon.empty() || tp->path.segments.size() != 1) return false;
    const auto& args = tp->path.segments[0].arguments;
    // Index 2 is the parenthesised form, as in `Fn(A)`. `Item<T>` may be a name, but `Item::<T>`
    // may not, which is why the `::` run is kept with the arguments.
    if (args.index() == 2) return false;
    return args.index() == 0 || get<AngleBracketedArgs>(args).colon2.empty();
}

// A const argument, made a node.
bool const_arg_node(Cursor& c, const Expr*& out) {
    Expr e;
    if (!const_arg_into(c, e)) return false;
    out = c.make(e);
    return true;
}

// A type, made a node.
bool type_node(Cursor& c, const Type*& out) {
    Type ty;
    if (!type_into(c, ty)) return false;
    out = c.make(ty);
    return true;
}

// `= (Type | ConstArg)` after `Name<Args>?`
bool assoc_binding(Cursor& c, const PathSegment& seg, const AngleBracketedArgs* generics,
                   GenericArgument& out) {
    AssocBinding b;
    b.ident = seg.ident;
    b.generics = generics;
    b.eq = c.next();
    // Constants are tested first, since `-1`, a literal or a `{ ... }` block cannot be read by the
    // type parser.
    if (can_begin_const_arg(c)) {
        const Expr* e = nullptr;
        if (!const_arg_node(c, e)) return false;
        b.value = e;
    } else {
        const Type* value = nullptr;
        if (!type_node(c, value)) return false;
        b.value = value;
    }
    out = GenericArgument{b};
    return true;
}

// After `Name<Args>?`: `= (Type | ConstArg)` or `: Bounds?`
bool assoc_argument(Cursor& c, const Type& name, GenericArgument& out) {
    const PathSegment& seg = get<TypePath>(name.v).path.segments.items[0];
    const AngleBracketedArgs* generics = nullptr;
    // `name` refers to a local of generic_argument, so its arguments are copied into a node. A
    // pointer into `name` would dangle once that call returned.
    if (const auto* args = get_if<AngleBracketedArgs>(&seg.arguments)) generics = c.make(*args);
    if (c.is_op("=")) return assoc_binding(c, seg, generics, out);
    AssocConstraint k;
    k.ident = seg.ident;
    k.generics = generics;
    k.colon = c.next();
    // No bounds after the colon is accepted, so bounds_into is called only when one can begin.
    if (can_begin_bound(c) && !bounds_into(c, k.bounds)) return false;
    out = GenericArgument{k};
    return true;
}

// `Lifetime | ConstArg | Type | Name<Args>? = ... | Name<Args>? : Bounds`
bool generic_argument(Cursor& c, GenericArgument& out) {
    if (c.is_lifetime()) {
        Lifetime lt;
        if (!lifetime_into(c, lt)) return false;
        out = GenericArgument{lt};
        return true;
    }
    if (can_begin_const_arg(c)) {
        const Expr* e = nullptr;
        if (!const_arg_node(c, e)) return false;
        out = GenericArgument{e};
        return true;
    }
    Type ty;
    if (!type_into(c, ty)) return false;
    // `Item = u8` starts like a plain type argument. Its name is therefore parsed as a type first,
    // and the `=` or `:` behind it decides whether it is turned into a binding or constraint.
    if (is_assoc_name(ty) && (c.is_op("=") || c.is_op(":"))) return assoc_argument(c, ty, out);
    out = GenericArgument{c.make(ty)};
    return true;
}

}  // namespace syn_types_detail

// `< GenericArgument,* >` (after `::` when `colon2` holds it)
bool parse_detail::angle_args_into(Cursor& c, AngleBracketedArgs& a, TokenRun colon2) {
    // An empty run means the arguments were written without `::`. is_assoc_name relies on this.
    a.colon2 = colon2;
    return angle_list(c, a.lt, a.args, a.gt, generic_argument);
}

// `for < LifetimeParam,* >`
bool parse_detail::bound_lifetimes_into(Cursor& c, BoundLifetimes& bl) {
    if (!c.is_ident("for")) return c.fail_expected("`for`");
    bl.for_token = c.next();
    if (!c.is_punct('<')) return c.fail_expected("`<`");
    return angle_list(c, bl.lt, bl.lifetimes, bl.gt, lifetime_param);
}

namespace syn_types_detail {

// `use < (Lifetime | Ident),* >`, kept as its tokens
bool precise_capture(Cursor& c, TypeParamBound& out) {
    std::size_t start = c.pos();
    // Skips `use` and `<`, which bound_form has checked.
    c.skip(2);
    while (!c.is_punct('>')) {
        if (c.is_lifetime()) {
            // A lifetime takes two tokens. For `use<'a, T>` the skips are 2, 2, 1 for the comma, 1
            // for T and 1 for `>`, so the slice holds seven tokens, from `use` to `>`.
            c.skip(2);
        } else if (c.is_any_ident()) {
            c.skip();
        } else {
            return c.fail_expected("one of: lifetime, identifier, `>`");
        }
        // Either a comma or the closing `>` must follow an entry. A trailing comma and an empty
        // `use<>` both pass.
        if (c.is_punct(',')) c.skip();
        else if (!c.is_punct('>')) return c.fail_expected("`,` or `>`");
    }
    c.skip();
    out = TypeParamBound{PreciseCapture{c.slice(start)}};
    return true;
}

// `( TraitBound )`
bool paren_trait_bound(Cursor& c, TypeParamBound& out) {
    // The outer cursor stays on the group until the content has parsed completely. A lifetime or a
    // `use<...>` is not accepted inside the parentheses.
    const TokenTree& g = *c.peek();
    Cursor in = c.enter(g);
    TraitBound tb;
    if (!trait_bound_inner(in, tb)) return false;
    if (!in.eof()) return in.fail_unexpected();
    tb.paren = Delim{Delimiter::Parenthesis, g.span};
    c.skip();
    out = TypeParamBound{tb};
    return true;
}

// `Lifetime | TraitBound | ( TraitBound ) | use<...>`
bool bound_form(Cursor& c, TypeParamBound& out) {
    if (c.is_lifetime()) {
        Lifetime lt;
        if (!lifetime_into(c, lt)) return false;
        out = TypeParamBound{lt};
        return true;
    }
    // `use` needs the `<` behind it to count as a capture list. Otherwise it goes on to the trait
    // bound parser.
    if (c.is_ident("use") && c.is_punct('<', 1)) return precise_capture(c, out);
    if (c.is_group(Delimiter::Parenthesis)) return paren_trait_bound(c, out);
    TraitBound tb;
    if (!trait_bound_inner(c, tb)) return false;
    out = TypeParamBound{tb};
    return true;
}

}  // namespace syn_types_detail

bool parse_detail::bound_into(Cursor& c, TypeParamBound& out) {
    // Bounds and types contain each other, as in `dyn Fn(Box<dyn A>)`, so both bound_into and
    // type_into count levels. When the level is refused nothing has to be undone; otherwise
    // leave_level runs on success and failure alike to keep the count balanced.
    if (!c.enter_level()) return false;
    bool ok = bound_form(c, out);
    c.leave_level();
    return ok;
}

// `Bound (+ Bound)* +?`, one bound unless `allow_plus`
bool parse_detail::bounds_into(Cursor& c, Punctuated<TypeParamBound>& bounds, bool allow_plus) {
    // Needs at least one bound, unlike lifetime_bounds_into, so callers that allow none must test
    // first. A trailing `+` is stored as a separator.
    for (;;) {
        TypeParamBound b;
        if (!bound_into(c, b)) return false;
        bounds.items.push_back(c.arena(), b);
        if (!allow_plus || !c.is_op("+")) break;
        bounds.seps.push_back(c.arena(), c.next_n(1));
        if (!can_begin_bound(c)) break;
    }
    return true;
}

namespace syn_types_detail {

// Each form has its own function so that the dispatcher's frame stays small:
// nesting depth times frame size is the stack the parser needs.

// An invisible group holding one type (`$t:ty`).
bool group_type(Cursor& c, Type& out) {
    const TokenTree& g = *c.peek();
    Cursor in = c.enter(g);
    Type inner;
    // The outer allow_plus is not passed in: the group already sets the limits of the type, so
    // `&$t` can hold a captured `dyn A + B`. The TypeGroup node keeps that grouping.
    if (!type_into(in, inner)) return false;
    if (!in.eof()) return in.fail_unexpected();
    c.skip();
    out = Type{TypeGroup{Delim{Delimiter::None, g.span}, c.make(inner)}};
    return true;
}

// `* (const | mut) Type`
bool ptr_type(Cursor& c, Type& out) {
    TypePtr p;
    p.star = c.next();
    if (!c.is_ident("const") && !c.is_ident("mut")) return c.fail_expected("`const` or `mut`");
    p.const_or_mut = c.next();
    Type elem;
    // Without `+`, so that in `*const A + B` the pointer covers just `A`.
    if (!type_into(c, elem, false)) return false;
    p.elem = c.make(elem);
    out = Type{p};
    return true;
}

// `& Lifetime? mut? Type`
bool ref_type(Cursor& c, Type& out) {
    TypeReference r;
    // Takes a single `&`. `&&T` becomes two nested references, the second read by the type_into
    // call below.
    r.and_token = c.next();
    if (c.is_lifetime()) {
        Lifetime lifetime;
        if (!lifetime_into(c, lifetime)) return false;
        r.lifetime = c.make(lifetime);
    }
    if (c.is_ident("mut")) r.mut_token = c.next();
    Type elem;
    if (!type_into(c, elem, false)) return false;
    r.elem = c.make(elem);
    out = Type{r};
    return true;
}

// `unsafe? extern? fn (...) -> ...`, after `for<Lifetimes>` when `lifetimes` holds them
bool bare_fn_type(Cursor& c, const BoundLifetimes* lifetimes, Type& out) {
    TypeBareFn f;
    f.lifetimes = lifetimes;
    if (!bare_fn(c, f)) return false;
    out = Type{f};
    return true;
}

// `for<Lifetimes> fn (...)` or `for<Lifetimes> TypePath (+ Bound)*`
bool for_type(Cursor& c, bool allow_plus, Type& out) {
    const BoundLifetimes* lifetimes = nullptr;
    if (!bound_lifetimes_node(c, lifetimes)) return false;
    // Only after the lifetimes can a function pointer be told from a trait object. They are stored
    // in the function node or in the first bound accordingly.
    if (c.is_ident("fn") || c.is_ident("unsafe") || c.is_ident("extern"))
        return bare_fn_type(c, lifetimes, out);
    TraitBound tb;
    tb.lifetimes = lifetimes;
    if (!path_into(c, tb.path, PathStyle::Type)) return false;
    return continue_trait_object(c, tb, allow_plus, out);
}

// `impl Bounds`
bool impl_type(Cursor& c, bool allow_plus, Type& out) {
    TypeImplTrait it;
    it.impl_token = c.next();
    // Behind `&` allow_plus is false, so `&impl A + B` stops after A and leaves `+ B` unread.
    if (!bounds_into(c, it.bounds, allow_plus)) return false;
    out = Type{it};
    return true;
}

// `dyn Bounds`
bool dyn_type(Cursor& c, bool allow_plus, Type& out) {
    TypeTraitObject obj;
    obj.dyn_token = c.next();
    if (!bounds_into(c, obj.bounds, allow_plus)) return false;
    out = Type{obj};
    return true;
}

// `<Type as Trait>::Segment...`
bool qself_type(Cursor& c, Type& out) {
    TypePath tp;
    QSelf qself;
    if (!qself_into(c, qself, tp.path, PathStyle::Type)) return false;
    // A non-null qself marks the qualified form; path_type stores null there, and is_assoc_name
    // tests it.
    tp.qself = c.make(qself);
    out = Type{tp};
    return true;
}

// `! Group` after a plain path: a macro.
bool macro_type(Cursor& c, const Path& path, Type& out) {
    TypeMacro m;
    m.mac.path = path;
    m.mac.bang = c.next();
    // The reference is taken before take_opaque moves past the group, and is still used afterwards
    // for the delimiter and content. The macro's tokens are kept unparsed.
    const TokenTree& group = *c.peek();
    if (!c.take_opaque()) return false;
    m.mac.delim = Delim{group.delimiter, group.span};
    m.mac.tokens = group.contents();
    out = Type{m};
    return true;
}

// `TypePath`, `TypePath ! Group` (a macro) or `TypePath + Bound...` (a trait object)
bool path_type(Cursor& c, bool allow_plus, Type& out) {
    Path path;
    if (!path_into(c, path, PathStyle::Type)) return false;
    if (c.is_op("!")) {
        // The `!` is part of a macro only if no segment has arguments and a visible group follows.
        // Otherwise it is left unread and the path alone is the type.
        bool plain = true;
        for (const auto& seg : path.segments) plain = plain && !seg.has_arguments();
        const TokenTree* g = c.peek(1);
        if (plain && g && g->is_group() && g->delimiter != Delimiter::None) return macro_type(c, path, out);
    }
    // When `+` is not allowed it stays in the stream and the result is a plain path.
    if (allow_plus && c.is_op("+")) {
        TraitBound tb;
        tb.path = path;
        return continue_trait_object(c, tb, true, out);
    }
    out = Type{TypePath{nullptr, path}};
    return true;
}

// Type: `( )`, `[ ]`, `&`, `*`, `!`, `_`, `fn`, `for<>`, `impl`, `dyn`, `<Q as T>::`, paths, macros,
// invisible groups; `+ Bound` only when `allow_plus`.
bool type_form(Cursor& c, Type& out, bool allow_plus) {
    const TokenTree* t = c.peek();
    if (!t) return c.fail_expected("type");
    // Groups are told apart by the token itself, then the single-token types, then the keywords.
    // Paths come late, so a keyword with its own form is handled before the general name test.
    if (t->is_group(Delimiter::None)) return group_type(c, out);
    if (t->is_group(Delimiter::Parenthesis)) return paren_type(c, out);
    if (t->is_group(Delimiter::Bracket)) return bracket_type(c, out);
    if (c.is_op("!")) {
        out = Type{TypeNever{c.next()}};
        return true;
    }
    if (c.is_ident("_")) {
        out = Type{TypeInfer{c.next()}};
        return true;
    }
    if (c.is_punct('*')) return ptr_type(c, out);
    if (c.is_punct('&')) return ref_type(c, out);
    if (c.is_ident("fn") || c.is_ident("unsafe") || c.is_ident("extern")) return bare_fn_type(c, nullptr, out);
    if (c.is_ident("for")) return for_type(c, allow_plus, out);
    if (c.is_ident("impl")) return impl_type(c, allow_plus, out);
    // `dyn` followed by `::` is not taken as the keyword here and goes on to the path test.
    if (c.is_ident("dyn") && !c.is_op("::", 1)) return dyn_type(c, allow_plus, out);
    if (c.is_punct('<')) return qself_type(c, out);
    if (c.is_op("::") || segment_ident_ok(c, 0, PathStyle::Type)) return path_type(c, allow_plus, out);
    // A keyword that begins no type, such as `match`, gets an error naming it; other tokens get
    // the general one.
    if (c.is_any_ident()) return fail_keyword(c, diag::keyword_not_type);
    return c.fail_expected("type");
}

}  // namespace syn_types_detail

bool parse_detail::type_into(Cursor& c, Type& out, bool allow_plus) {
    // Every nested type comes back through here, so this is where the recursion is bounded. On
    // refusal it returns before leave_level, since no level was entered.
    if (!c.enter_level()) return false;
    bool ok = type_form(c, out, allow_plus);
    c.leave_level();
    return ok;
}

// ---- The Result entry points -------------------------------------------------

Result<Type> parse_type_at(Cursor& c, bool allow_plus) {
    Type ty;
    bool ok = type_into(c, ty, allow_plus);
    return finish(c, ok, ty);
}

Result<Path> parse_path_at(Cursor& c, PathStyle style) {
    Path path;
    bool ok = path_into(c, path, style);
    return finish(c, ok, path);
}

Result<TypeParamBound> parse_bound_at(Cursor& c) {
    TypeParamBound b;
    bool ok = bound_into(c, b);
    return finish(c, ok, b);
}

Result<Punctuated<TypeParamBound>> parse_bounds_at(Cursor& c, bool allow_plus) {
    Punctuated<TypeParamBound> bounds;
    bool ok = bounds_into(c, bounds, allow_plus);
    return finish(c, ok, bounds);
}

Result<Lifetime> parse_lifetime_at(Cursor& c) {
    Lifetime lt;
    bool ok = lifetime_into(c, lt);
    return finish(c, ok, lt);
}

Result<BoundLifetimes> parse_bound_lifetimes_at(Cursor& c) {
    BoundLifetimes bl;
    bool ok = bound_lifetimes_into(c, bl);
    return finish(c, ok, bl);
}

Result<AngleBracketedArgs> parse_angle_args_at(Cursor& c, TokenRun colon2) {
    AngleBracketedArgs a;
    // The caller has already consumed the `::`, if there was one, and passes it in; an empty run
    // stands for none.
    bool ok = angle_args_into(c, a, colon2);
    return finish(c, ok, a);
}

Result<Ident> parse_ident_at(Cursor& c) {
    Ident id;
    bool ok = ident_into(c, id);
    return finish(c, ok, id);
}

}  // namespace mv::syn
