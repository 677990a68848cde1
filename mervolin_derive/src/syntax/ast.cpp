#include "syntax/ast.hpp"

#include <stdexcept>

#include "syntax/print.hpp"

namespace mv {

#define MV_SYN_DEFINE_LIST(T) MV_LIST_MEMBERS(, T)
MV_SYN_NODE_LISTS(MV_SYN_DEFINE_LIST)
#undef MV_SYN_DEFINE_LIST

}  // namespace mv

namespace mv::syn {

#define MV_SYN_DEFINE_SPECIAL_MEMBERS(T)                  \
    T::T() = default;                                     \
    T::T(const T&) = default;                             \
    T::T(T&&) noexcept = default;                         \
    T& T::operator=(const T&) = default;                  \
    T& T::operator=(T&&) noexcept = default;              \
    T::~T() = default;
MV_SYN_DEFINE_SPECIAL_MEMBERS(GenericArgument)
MV_SYN_DEFINE_SPECIAL_MEMBERS(Path)
MV_SYN_DEFINE_SPECIAL_MEMBERS(Expr)
MV_SYN_DEFINE_SPECIAL_MEMBERS(Meta)
MV_SYN_DEFINE_SPECIAL_MEMBERS(TypeParamBound)
MV_SYN_DEFINE_SPECIAL_MEMBERS(Type)
MV_SYN_DEFINE_SPECIAL_MEMBERS(GenericParam)
MV_SYN_DEFINE_SPECIAL_MEMBERS(WherePredicate)
#undef MV_SYN_DEFINE_SPECIAL_MEMBERS

template class Choice<Box<Type>, Box<Expr>>;
template class Choice<Lifetime, Box<Type>, Box<Expr>, AssocBinding, AssocConstraint>;
template class Choice<NoArguments, AngleBracketedArgs, ParenthesizedArgs>;
template class Choice<Path, MetaList, MetaNameValue>;
template class Choice<TraitBound, Lifetime, PreciseCapture>;
template class Choice<TypePath, TypeReference, TypePtr, TypeSlice, TypeArray, TypeTuple, TypeBareFn, TypeImplTrait, TypeTraitObject, TypeNever, TypeInfer, TypeMacro, TypeParen, TypeGroup>;
template class Choice<LifetimeParam, TypeParam, ConstParam>;
template class Choice<PredicateLifetime, PredicateType>;
template class Choice<FieldsUnit, FieldsNamed, FieldsUnnamed>;
template class Choice<DataStruct, DataEnum, DataUnion>;

namespace choice_detail {
void throw_wrong_alternative() { throw std::logic_error("mervolin_derive: a syntax node read as another kind"); }
}  // namespace choice_detail

namespace syn_ast_detail {

const List<Field> kNoFields;

// Token texts run together, groups with their delimiters.
void append_compact(std::string& out, const TokenStream& ts) {
    for (const auto& t : ts) {
        if (!t.is_group()) {
            out += t.text;
            continue;
        }
        switch (t.delimiter) {
            case Delimiter::Parenthesis: out += '('; break;
            case Delimiter::Brace: out += '{'; break;
            case Delimiter::Bracket: out += '['; break;
            case Delimiter::None: break;
        }
        append_compact(out, t.stream);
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
Lit::Kind Lit::kind() const { return literal_kind(token.text); }

const Path& Attribute::path() const { return meta->path(); }

const Path& Meta::path() const {
    if (const auto* l = get_if<MetaList>(&v)) return l->path;
    if (const auto* nv = get_if<MetaNameValue>(&v)) return nv->path;
    return get<Path>(v);
}

const List<Field>& Fields::list() const {
    if (const auto* n = get_if<FieldsNamed>(&v)) return n->named.items;
    if (const auto* u = get_if<FieldsUnnamed>(&v)) return u->unnamed.items;
    return syn_ast_detail::kNoFields;
}

std::span<Field> Fields::list() {
    if (auto* n = get_if<FieldsNamed>(&v)) return n->named.items;
    if (auto* u = get_if<FieldsUnnamed>(&v)) return u->unnamed.items;
    return {};
}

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

const TypePath* type_path_through_groups(const Type& ty) {
    const Type* t = &ty;
    while (const auto* g = get_if<TypeGroup>(&t->v)) t = g->elem.get();
    return get_if<TypePath>(&t->v);
}

bool type_is_path_ending_with(const Type& ty, std::string_view name) {
    const TypePath* tp = type_path_through_groups(ty);
    if (!tp || tp->qself) return false;
    const Ident* last = last_segment_ident(tp->path);
    return last && last->text == name;
}

std::optional<std::string> path_single_ident(const Path& path) {
    if (!path.leading_colon.empty() || path.segments.size() != 1 || path.segments[0].has_arguments())
        return std::nullopt;
    return path.segments[0].ident.text;
}

bool path_is_ident(const Path& path, std::string_view name) {
    auto id = path_single_ident(path);
    return id && *id == name;
}

std::string path_to_string(const Path& path) {
    std::string out;
    syn_ast_detail::append_compact(out, tokens_of(path));
    return out;
}

std::string debug_string(const Expr& expr) {
    switch (expr.kind) {
        case Expr::Kind::Lit: {
            std::string s = "Lit(";
            if (expr.lit->minus) s += '-';
            return s + expr.lit->token.text + ")";
        }
        case Expr::Kind::Path:
            return "Path(" + path_to_string(*expr.path) + ")";
        case Expr::Kind::Other:
            break;
    }
    return "Expr(" + to_source(expr.tokens) + ")";
}

}  // namespace mv::syn
