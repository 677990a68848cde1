/*
 * Small queries over the syntax tree that the layers above share: reading a node's path, fields or
 * parameter names, matching types and paths by name, and turning paths and expressions into text.
 * Most return pointers or runs that refer into the tree, so the results live no longer than its
 * storage. Name tests compare spelling only; nothing is resolved.
 */
#include "syntax/ast.hpp"

#include <stdexcept>

#include "syntax/print.hpp"

namespace mv::syn {

namespace choice_detail {
void throw_wrong_alternative() { throw std::logic_error("mervolin_derive: a syntax node read as another kind"); }
}  // namespace choice_detail

namespace syn_ast_detail {

// Token texts run together, groups with their delimiters.
void append_compact(std::string& out, TokenRun ts) {
    for (const auto& t : ts) {
        if (!t.is_group()) {
            out += t.text;
            continue;
        }
        // A group without delimiters adds no text of its own, so its contents read as if they
        // stood there directly.
        switch (t.delimiter) {
            case Delimiter::Parenthesis: out += '('; break;
            case Delimiter::Brace: out += '{'; break;
            case Delimiter::Bracket: out += '['; break;
            case Delimiter::None: break;
        }
        append_compact(out, t.contents());
        switch (t.delimiter) {
            case Delimiter::Parenthesis: out += ')'; break;
            case Delimiter::Brace: out += '}'; break;
            case Delimiter::Bracket: out += ']'; break;
            case Delimiter::None: break;
        }
    }
}

}  // namespace syn_ast_detail

// `true` and `false` are identifier tokens, classified as Bool too.
Lit::Kind Lit::kind() const { return literal_kind(token->text); }

// Needs at least one separator, since it reads the last one. The tree's tokens are shared, so a
// last separator that must change is copied, altered and put in a new run, while the earlier ones
// are reused as they are.
Run<TokenRun> alone_at_end(Arena& arena, const Run<TokenRun>& seps) {
    TokenRun last = seps.back();
    if (last.empty() || last.back().spacing == Spacing::Alone) return seps;
    TokenStream alone = last.to_stream();
    alone.back().spacing = Spacing::Alone;
    Run<TokenRun> out;
    for (std::size_t i = 0; i + 1 < seps.size(); ++i) out.push_back(arena, seps[i]);
    out.push_back(arena, arena.keep(std::move(alone)));
    return out;
}

const Path& Attribute::path() const { return meta->path(); }

const Path& Meta::path() const {
    if (const auto* l = get_if<MetaList>(&v)) return l->path;
    if (const auto* nv = get_if<MetaNameValue>(&v)) return nv->path;
    // Neither a list nor a name-value pair, so the meta is the bare path itself.
    return get<Path>(v);
}

// The returned run shares its elements with the node, so it is for reading, not for appending.
// Fields that are neither named nor unnamed give an empty run.
Run<Field> Fields::list() const {
    if (const auto* n = get_if<FieldsNamed>(&v)) return n->named.items;
    if (const auto* u = get_if<FieldsUnnamed>(&v)) return u->unnamed.items;
    return {};
}

// In declaration order, other kinds of parameter left out: `<'a, T, const N: usize>` gives just T.
std::vector<Ident> type_param_idents(const Generics& generics) {
    std::vector<Ident> out;
    for (const auto& p : generics.params)
        if (const auto* tp = get_if<TypeParam>(&p.v)) out.push_back(tp->ident);
    return out;
}

std::vector<Ident> const_param_idents(const Generics& generics) {
    std::vector<Ident> out;
    for (const auto& p : generics.params)
        if (const auto* cp = get_if<ConstParam>(&p.v)) out.push_back(cp->ident);
    return out;
}

const Ident* last_segment_ident(const Path& path) {
    return path.segments.empty() ? nullptr : &path.segments.back().ident;
}

// Unwraps nested groups until another kind of type is reached; null when that type is not a path.
const TypePath* type_path_through_groups(const Type& ty) {
    const Type* t = &ty;
    while (const auto* g = get_if<TypeGroup>(&t->v)) t = g->elem;
    return get_if<TypePath>(&t->v);
}

bool type_is_path_ending_with(const Type& ty, std::string_view name) {
    const TypePath* tp = type_path_through_groups(ty);
    // A qualified path such as `<T as Trait>::Option` is refused, whatever its last segment.
    if (!tp || tp->qself) return false;
    const Ident* last = last_segment_ident(tp->path);
    // Earlier segments and arguments do not count: `Option<T>` and `std::option::Option<T>` both
    // match "Option", and so does a user's own type of that name.
    return last && last->text == name;
}

// Accepts `serde`, but not `::serde`, `a::b` or `Vec<T>`.
std::optional<std::string> path_single_ident(const Path& path) {
    if (!path.leading_colon.empty() || path.segments.size() != 1 || path.segments[0].has_arguments())
        return std::nullopt;
    return path.segments[0].ident.to_string();
}

bool path_is_ident(const Path& path, std::string_view name) {
    auto id = path_single_ident(path);
    return id && *id == name;
}

// No spaces are put between tokens, so `Vec<dyn Foo>` becomes "Vec<dynFoo>": good for messages and
// comparison, not for parsing again.
std::string path_to_string(const Path& path) {
    std::string out;
    TokenStream tokens = tokens_of(path);
    syn_ast_detail::append_compact(out, tokens);
    return out;
}

std::string debug_string(const Expr& expr) {
    switch (expr.kind) {
        case Expr::Kind::Lit: {
            std::string s = "Lit(";
            // The sign is held apart from the literal's token, so -1 is put together here as
            // "Lit(-1)".
            if (expr.lit->minus) s += '-';
            return s.append(expr.lit->token->text) + ")";
        }
        case Expr::Kind::Path:
            return "Path(" + path_to_string(*expr.path) + ")";
        case Expr::Kind::Other:
            break;
    }
    return "Expr(" + to_source(expr.tokens) + ")";
}

}  // namespace mv::syn
