#include "bound.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "syntax/quote.hpp"

namespace mv {

namespace bound_detail {

// A few names, in sorted order (the order bounds are added in): a sorted
// list, where a std::set would be instantiated for a handful of strings.
// The names are views: of identifiers' tokens, or of the arena's text.
class NameSet {
public:
    bool contains(std::string_view name) const {
        auto at = std::lower_bound(names_.begin(), names_.end(), name);
        return at != names_.end() && *at == name;
    }
    // Whether `name` was not there yet.
    bool insert(std::string_view name) {
        auto at = std::lower_bound(names_.begin(), names_.end(), name);
        if (at != names_.end() && *at == name) return false;
        names_.insert(at, name);
        return true;
    }
    bool empty() const { return names_.empty(); }
    auto begin() const { return names_.begin(); }
    auto end() const { return names_.end(); }

private:
    List<std::string_view> names_;
};

// `mervolin::JsonSchema`, at the call site.
syn::TypeParamBound json_schema_bound(Arena& arena) {
    syn::TraitBound bound;
    TokenStream colon2;
    append_operator(colon2, "::");
    bound.path.segments.items.push_back(arena, syn::PathSegment{syn::Ident{"mervolin", call_site}, {}});
    bound.path.segments.seps.push_back(arena, arena.keep(std::move(colon2)));
    bound.path.segments.items.push_back(arena, syn::PathSegment{syn::Ident{"JsonSchema", call_site}, {}});
    return syn::TypeParamBound{bound};
}

// What field types say about the type parameters, as serde's derive reads them: the
// parameters named alone (`T`, `Vec<T>`; not inside `PhantomData<...>`), and the types of
// a parameter's associated items (`T::Assoc`), which serde bounds in their own right.
struct TypeUses {
    NameSet params;
    NameSet named;
    std::vector<const syn::Type*> associated;

    bool is_param(const syn::PathSegment& s) const { return params.contains(s.ident.text); }

    void visit(const syn::Type& ty) {
        if (const auto* p = syn::get_if<syn::TypePath>(&ty.v)) return visit_path(ty, *p);
        if (const auto* r = syn::get_if<syn::TypeReference>(&ty.v)) return visit(*r->elem);
        if (const auto* r = syn::get_if<syn::TypePtr>(&ty.v)) return visit(*r->elem);
        if (const auto* s = syn::get_if<syn::TypeSlice>(&ty.v)) return visit(*s->elem);
        if (const auto* a = syn::get_if<syn::TypeArray>(&ty.v)) return visit(*a->elem);
        if (const auto* p = syn::get_if<syn::TypeParen>(&ty.v)) return visit(*p->elem);
        if (const auto* g = syn::get_if<syn::TypeGroup>(&ty.v)) return visit(*g->elem);
        if (const auto* t = syn::get_if<syn::TypeTuple>(&ty.v))
            for (const auto& e : t->elems) visit(e);
    }

    void visit_path(const syn::Type& ty, const syn::TypePath& p) {
        if (p.qself) visit(*p.qself->ty);
        const auto& segments = p.path.segments;
        if (segments.empty() || segments.back().ident.text == "PhantomData") return;
        if (!p.qself && p.path.leading_colon.empty() && is_param(segments[0])) {
            if (segments.size() == 1)
                named.insert(segments[0].ident.text);
            else
                associated.push_back(&ty);
        }
        for (const auto& s : segments) visit_arguments(s);
    }

    void visit_arguments(const syn::PathSegment& s) {
        if (const auto* angle = syn::get_if<syn::AngleBracketedArgs>(&s.arguments)) {
            for (const auto& arg : angle->args) {
                if (const auto* t = syn::get_if<const syn::Type*>(&arg.v)) visit(**t);
                if (const auto* b = syn::get_if<syn::AssocBinding>(&arg.v))
                    if (const auto* t = syn::get_if<const syn::Type*>(&b->value)) visit(**t);
            }
        } else if (const auto* paren = syn::get_if<syn::ParenthesizedArgs>(&s.arguments)) {
            for (const auto& input : paren->inputs) visit(input);
            if (!paren->output.is_default()) visit(*paren->output.ty);
        }
    }
};

// The predicates added to the impl, each once, in the order found.
struct Predicates {
    Arena& arena;
    Run<syn::WherePredicate> found;
    NameSet seen;

    void add(TokenStream bounded, const Template& bound) {
        TokenStream tokens = bound.expand_tokens({{"ty", std::move(bounded)}});
        std::string source = to_source(tokens);
        if (seen.contains(source)) return;
        seen.insert(arena.text(source));
        auto parsed = syn::parse_where_predicates(arena, arena.keep(std::move(tokens)));
        if (parsed && !parsed.value().empty()) found.push_back(arena, parsed.value()[0]);
    }
};

// Every field whose type the schema is built from: neither skipped on both sides nor
// replaced by a `with` type or function, nor in a variant that is.
template <typename F>
void for_each_schema_field(const model::Container& cont, F f) {
    auto fields = [&](const std::vector<model::Field>& list) {
        for (const auto& field : list)
            if (!field.attrs.with && !(field.serde_attrs.skip_serializing && field.serde_attrs.skip_deserializing))
                f(field);
    };
    fields(cont.data.fields);
    for (const auto& v : cont.data.variants)
        if (!v.attrs.with && !(v.serde_attrs.skip_serializing && v.serde_attrs.skip_deserializing)) fields(v.fields);
}

// The bounds serde infers besides each parameter's: `T::Assoc: JsonSchema` for a field of an
// associated type, and `T: Default` (or `T::Assoc: Default`) where a field's default is
// built from its type, `Self: Default` where a named struct's is.
syn::Generics with_inferred_bounds(Arena& arena, const syn::Generics& generics, const model::Container& cont) {
    static const Template json_schema("#ty: mervolin::JsonSchema");
    static const Template default_bound("#ty: ::std::default::Default");
    TypeUses params_only;
    for (const auto& id : syn::type_param_idents(cont.generics)) params_only.params.insert(id.text);
    if (params_only.params.empty()) return generics;

    Predicates preds{arena, {}, {}};
    for_each_schema_field(cont, [&](const model::Field& field) {
        TypeUses uses = params_only;
        uses.visit(*field.ty);
        for (const syn::Type* ty : uses.associated) preds.add(syn::tokens_of(*ty), json_schema);
        if (field.serde_attrs.default_value.kind != serde_view::Default::Kind::Default) return;
        for (std::string_view name : uses.named) preds.add({make_ident(name)}, default_bound);
        for (const syn::Type* ty : uses.associated) preds.add(syn::tokens_of(*ty), default_bound);
    });
    if (!cont.data.is_enum && cont.data.style == model::Style::Struct &&
        cont.serde_attrs.default_value.kind == serde_view::Default::Kind::Default)
        preds.add({make_ident("Self")}, default_bound);
    if (preds.found.empty()) return generics;
    return syn::with_where_predicates(arena, generics, {preds.found.begin(), preds.found.size()});
}

}  // namespace bound_detail

void add_trait_bounds(Arena& arena, model::Container& cont) {
    const syn::Generics& generics = cont.generics;
    // An explicit bound replaces the default entirely; the where clause is
    // created even for an empty list, and an empty one prints nothing.
    if (cont.attrs.bound) {
        const auto& preds = cont.attrs.bound->items;
        cont.generics = syn::with_where_predicates(arena, generics, {preds.begin(), preds.size()});
        return;
    }
    syn::Generics bounded = generics;
    bounded.params = {};
    const syn::TypeParamBound json_schema = bound_detail::json_schema_bound(arena);
    for (std::size_t i = 0; i < generics.params.size(); ++i) {
        syn::GenericParam param = generics.params[i];
        if (const auto* tp = syn::get_if<syn::TypeParam>(&param.v)) param = syn::with_bound(arena, *tp, json_schema);
        bounded.params.items.push_back(arena, param);
    }
    bounded.params.seps = generics.params.seps;
    cont.generics = bound_detail::with_inferred_bounds(arena, bounded, cont);
}

}  // namespace mv
