// Syntax tree of a derive input and of the pieces later layers parse on their
// own (types, paths, meta items, expressions). Every node owns copies of the
// tokens it was parsed from, spans included, so printing a parsed node gives
// back the same token sequence.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "syntax/choice.hpp"
#include "syntax/error.hpp"
#include "syntax/list.hpp"
#include "syntax/literal.hpp"
#include "syntax/token.hpp"

namespace mv::syn {

// Special members of the recursive nodes are defined once, in ast.cpp: every
// other translation unit then calls them instead of instantiating the copy,
// move and destruction of the whole tree (seconds of compile time each).
#define MV_SYN_SPECIAL_MEMBERS(T)          \
    T();                                   \
    T(const T&);                           \
    T(T&&) noexcept;                       \
    T& operator=(const T&);                \
    T& operator=(T&&) noexcept;            \
    ~T();
// A node that is one of several alternatives is built from any of them.
#define MV_SYN_VARIANT_NODE(T)                                                             \
    MV_SYN_SPECIAL_MEMBERS(T)                                                              \
    template <typename A, typename = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<A>, T>>> \
    T(A&& alternative) : v(std::forward<A>(alternative)) {}


// An owning, deep-copying pointer for recursive nodes. Never null once built
// by the parser; a default-constructed Box is empty.
template <typename T>
class Box {
public:
    Box() = default;
    Box(T value) : p_(new T(std::move(value))) {}
    Box(const Box& o) : p_(o.p_ ? new T(*o.p_) : nullptr) {}
    Box(Box&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Box& operator=(const Box& o) {
        if (this != &o) *this = Box(o);
        return *this;
    }
    Box& operator=(Box&& o) noexcept {
        // Taken before the old value goes, which may own `o`.
        if (this != &o) {
            T* old = p_;
            p_ = std::exchange(o.p_, nullptr);
            delete old;
        }
        return *this;
    }
    ~Box() { delete p_; }

    explicit operator bool() const { return p_ != nullptr; }
    bool has_value() const { return p_ != nullptr; }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* operator->() { return p_; }
    const T* operator->() const { return p_; }
    T* get() { return p_; }
    const T* get() const { return p_; }

private:
    // Owned; a plain pointer rather than std::unique_ptr, whose machinery
    // would be instantiated for every boxed node in every translation unit.
    T* p_ = nullptr;
};

// A list with its separator tokens: seps[i] follows items[i]; a trailing
// separator makes seps as long as items. A separator may be several tokens
// (`::`).
template <typename T>
struct Punctuated {
    List<T> items;
    List<TokenStream> seps;

    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    T& operator[](std::size_t i) { return items[i]; }
    const T& operator[](std::size_t i) const { return items[i]; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    T& back() { return items.back(); }
    const T& back() const { return items.back(); }
    bool trailing() const { return !items.empty() && seps.size() == items.size(); }

    // Appends `value`, first adding `sep` after the current last item when it
    // has no separator yet.
    void push(T value, TokenStream sep) {
        if (!items.empty() && !trailing()) seps.push_back(std::move(sep));
        // A kept trailing separator may have been joint with a closing token.
        if (!seps.empty() && !seps.back().empty()) seps.back().back().spacing = Spacing::Alone;
        items.push_back(std::move(value));
    }
};

// A delimited group's delimiter and span; the contents live in the node.
struct Delim {
    Delimiter delimiter = Delimiter::Parenthesis;
    Span span = call_site;
};

struct Ident {
    std::string text;  // raw identifiers keep "r#"
    Span span = call_site;

    // The name without a raw prefix ("r#type" -> "type").
    std::string_view unraw() const {
        std::string_view s = text;
        return s.substr(0, 2) == "r#" ? s.substr(2) : s;
    }
    bool operator==(std::string_view s) const { return text == s; }
};

struct Lifetime {
    Token apostrophe;  // `'`, joint
    Ident ident;
    std::string name() const { return "'" + ident.text; }
};

// A literal: one literal token (or `true` / `false`), with a leading `-`
// kept as its own token for negative numbers.
struct Lit {
    using Kind = LitKind;
    std::optional<Token> minus;
    TokenTree token;

    Kind kind() const;
    bool negative() const { return minus.has_value(); }
};

struct Type;
struct Expr;
struct TypeParamBound;
struct AngleBracketedArgs;

// `Item = T` / `N = 3` inside angle brackets (the value is a type or a const
// expression), optionally with generic arguments on the associated item.
struct AssocBinding {
    Ident ident;
    Box<AngleBracketedArgs> generics;  // empty when absent
    Token eq;
    Choice<Box<Type>, Box<Expr>> value;
};

// `Item: Bound + Other`.
struct AssocConstraint {
    Ident ident;
    Box<AngleBracketedArgs> generics;
    Token colon;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
};

struct GenericArgument {
    Choice<Lifetime, Box<Type>, Box<Expr>, AssocBinding, AssocConstraint> v;

    MV_SYN_VARIANT_NODE(GenericArgument)
};

struct AngleBracketedArgs {
    TokenStream colon2;  // turbofish `::`, empty otherwise
    Token lt;
    Punctuated<GenericArgument> args;
    Token gt;
};

struct ReturnType {
    TokenStream arrow;  // empty: default return type
    Box<Type> ty;
    bool is_default() const { return !ty; }
};

// `Fn(A, B) -> C`.
struct ParenthesizedArgs {
    Delim paren;
    Punctuated<Type> inputs;
    ReturnType output;
};

struct NoArguments {};

struct PathSegment {
    Ident ident;
    Choice<NoArguments, AngleBracketedArgs, ParenthesizedArgs> arguments;
    bool has_arguments() const { return arguments.index() != 0; }
};

struct Path {
    TokenStream leading_colon;  // `::` or empty
    Punctuated<PathSegment> segments;

    MV_SYN_SPECIAL_MEMBERS(Path)
};

// `<T as Trait>::X`: `ty` is T and the first `position` segments of the
// accompanying path are the trait; `<T>::X` has position 0 and no `as`.
struct QSelf {
    Token lt;
    Box<Type> ty;
    std::size_t position = 0;
    std::optional<Token> as_token;
    Token gt;
};

// Expressions are kept as their tokens with a coarse classification; the
// parser checks their structure and where they end.
struct Expr {
    enum class Kind { Lit, Path, Other };
    Kind kind = Kind::Other;
    TokenStream tokens;
    std::optional<Lit> lit;    // Kind::Lit (also through invisible groups)
    std::optional<Path> path;  // Kind::Path: a plain path without qself

    MV_SYN_SPECIAL_MEMBERS(Expr)
};

// Syntax nodes are held by value all through the model: a bigger one is
// copied and destroyed everywhere (64-bit libstdc++ and libc++).
#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(Expr) <= 208, "syn::Expr grew");
#endif

struct Meta;

struct Attribute {
    enum class Style { Outer, Inner };
    Token pound;
    std::optional<Token> bang;  // inner attributes
    Delim bracket;
    std::optional<Delim> none_group;  // meta wrapped in an invisible group (`#[$m]`)
    Box<Meta> meta;

    Style style() const { return bang ? Style::Inner : Style::Outer; }
    const Path& path() const;
    // The meta items inside `#[name(...)]`; an attribute without parentheses
    // is an error.
    Result<std::vector<Meta>> parse_args() const;
};

struct MetaList {
    Path path;
    Delim delim;
    TokenStream tokens;
};

struct MetaNameValue {
    Path path;
    Token eq;
    Expr value;
};

struct Meta {
    Choice<Path, MetaList, MetaNameValue> v;

    const Path& path() const;
    bool is_path() const { return v.index() == 0; }
    const MetaList* list() const { return get_if<MetaList>(&v); }
    const MetaNameValue* name_value() const { return get_if<MetaNameValue>(&v); }

    MV_SYN_VARIANT_NODE(Meta)
};

struct LifetimeParam {
    std::vector<Attribute> attrs;
    Lifetime lifetime;
    std::optional<Token> colon;
    Punctuated<Lifetime> bounds;  // separated by `+`
};

// `for<'a, 'b: 'a>`.
struct BoundLifetimes {
    Token for_token;
    Token lt;
    Punctuated<LifetimeParam> lifetimes;
    Token gt;
};

struct TraitBound {
    std::optional<Delim> paren;     // `(?Sized)`
    TokenStream const_modifier;     // `~const` or `const`, empty otherwise
    std::optional<Token> maybe; // `?`
    Box<BoundLifetimes> lifetimes;  // empty when absent
    Path path;
};

// `use<'a, T>` in `impl Trait` bounds, kept as its tokens.
struct PreciseCapture {
    TokenStream tokens;
};

struct TypeParamBound {
    Choice<TraitBound, Lifetime, PreciseCapture> v;

    MV_SYN_VARIANT_NODE(TypeParamBound)
};

struct Macro {
    Path path;
    Token bang;
    Delim delim;
    TokenStream tokens;
};

struct TypePath {
    Box<QSelf> qself;  // empty when absent
    Path path;
};
struct TypeReference {
    Token and_token;
    Box<Lifetime> lifetime;  // empty when absent
    std::optional<Token> mut_token;
    Box<Type> elem;
};
struct TypePtr {
    Token star;
    Token const_or_mut;
    Box<Type> elem;
};
struct TypeSlice {
    Delim bracket;
    Box<Type> elem;
};
struct TypeArray {
    Delim bracket;
    Box<Type> elem;
    Token semi;
    Box<Expr> len;
};
struct TypeTuple {
    Delim paren;
    Punctuated<Type> elems;
};
struct Abi {
    Token extern_token;
    Box<TokenTree> name;  // string literal; empty when absent
};
struct BareFnArg {
    std::vector<Attribute> attrs;
    std::optional<Ident> name;  // ident or `_`
    std::optional<Token> colon;
    Box<Type> ty;
};
struct BareVariadic {
    std::vector<Attribute> attrs;
    std::optional<Ident> name;
    std::optional<Token> colon;
    TokenStream dots;
    TokenStream comma;  // trailing comma, or empty
};
// The optional parts are boxed to keep Type small: the parser's stack use is
// nesting depth times the size of what each level holds.
struct TypeBareFn {
    Box<BoundLifetimes> lifetimes;
    std::optional<Token> unsafe_token;
    Box<Abi> abi;
    Token fn_token;
    Delim paren;
    Punctuated<BareFnArg> inputs;
    Box<BareVariadic> variadic;
    ReturnType output;
};
struct TypeImplTrait {
    Token impl_token;
    Punctuated<TypeParamBound> bounds;
};
struct TypeTraitObject {
    std::optional<Token> dyn_token;  // absent: bare trait object
    Punctuated<TypeParamBound> bounds;
};
struct TypeNever {
    Token bang;
};
struct TypeInfer {
    Token underscore;
};
struct TypeMacro {
    Macro mac;
};
struct TypeParen {
    Delim paren;
    Box<Type> elem;
};
// An invisible group, as macro_rules produces for `$t:ty`.
struct TypeGroup {
    Delim group;
    Box<Type> elem;
};

struct Type {
    Choice<TypePath, TypeReference, TypePtr, TypeSlice, TypeArray, TypeTuple, TypeBareFn,
                 TypeImplTrait, TypeTraitObject, TypeNever, TypeInfer, TypeMacro, TypeParen,
                 TypeGroup>
        v;

    MV_SYN_VARIANT_NODE(Type)
};

#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(Type) <= 168, "syn::Type grew");
#endif

struct TypeParam {
    std::vector<Attribute> attrs;
    Ident ident;
    std::optional<Token> colon;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
    std::optional<Token> eq;
    std::optional<Type> default_type;
};

struct ConstParam {
    std::vector<Attribute> attrs;
    Token const_token;
    Ident ident;
    Token colon;
    Type ty;
    std::optional<Token> eq;
    std::optional<Expr> default_value;
};

struct GenericParam {
    Choice<LifetimeParam, TypeParam, ConstParam> v;

    MV_SYN_VARIANT_NODE(GenericParam)
};

struct PredicateLifetime {
    Lifetime lifetime;
    Token colon;
    Punctuated<Lifetime> bounds;
};

struct PredicateType {
    Box<BoundLifetimes> lifetimes;  // empty when absent
    Type bounded_ty;
    Token colon;
    Punctuated<TypeParamBound> bounds;
};

struct WherePredicate {
    Choice<PredicateLifetime, PredicateType> v;

    MV_SYN_VARIANT_NODE(WherePredicate)
};

struct WhereClause {
    Token where_token;
    Punctuated<WherePredicate> predicates;
};

struct Generics {
    std::optional<Token> lt;  // absent when there are no angle brackets
    Punctuated<GenericParam> params;
    std::optional<Token> gt;
    Box<WhereClause> where_clause;  // empty when absent
};

struct Visibility {
    enum class Kind { Inherited, Public, Restricted };
    Kind kind = Kind::Inherited;
    std::optional<Token> pub_token;
    std::optional<Delim> paren;           // Restricted
    std::optional<Token> in_token;    // `pub(in path)`
    std::optional<Path> path;             // Restricted: `crate`, `self`, `super` or the `in` path
    std::optional<Delim> none_group;      // visibility from an invisible group (`$vis`)
};

struct Field {
    std::vector<Attribute> attrs;
    Visibility vis;
    std::optional<Ident> ident;  // named fields
    std::optional<Token> colon;
    Type ty;
};

struct FieldsNamed {
    Delim brace;
    Punctuated<Field> named;
};
struct FieldsUnnamed {
    Delim paren;
    Punctuated<Field> unnamed;
};
struct FieldsUnit {};

struct Fields {
    Choice<FieldsUnit, FieldsNamed, FieldsUnnamed> v;

    bool is_named() const { return v.index() == 1; }
    bool is_unnamed() const { return v.index() == 2; }
    bool is_unit() const { return v.index() == 0; }
    // The fields in order (empty for a unit).
    const List<Field>& list() const;
    std::span<Field> list();
};

struct Variant {
    std::vector<Attribute> attrs;
    Visibility vis;  // not allowed by the language, but the grammar accepts it
    Ident ident;
    Fields fields;
    std::optional<Token> eq;
    std::optional<Expr> discriminant;
};

struct DataStruct {
    Token struct_token;
    Fields fields;
    std::optional<Token> semi;  // tuple and unit structs
};
struct DataEnum {
    Token enum_token;
    Delim brace;
    Punctuated<Variant> variants;
};
struct DataUnion {
    Token union_token;
    FieldsNamed fields;
};

struct DeriveInput {
    std::vector<Attribute> attrs;
    Visibility vis;
    Ident ident;
    Generics generics;
    Choice<DataStruct, DataEnum, DataUnion> data;
};

// Defined once, in ast.cpp.
extern template class Choice<Box<Type>, Box<Expr>>;
extern template class Choice<Lifetime, Box<Type>, Box<Expr>, AssocBinding, AssocConstraint>;
extern template class Choice<NoArguments, AngleBracketedArgs, ParenthesizedArgs>;
extern template class Choice<Path, MetaList, MetaNameValue>;
extern template class Choice<TraitBound, Lifetime, PreciseCapture>;
extern template class Choice<TypePath, TypeReference, TypePtr, TypeSlice, TypeArray, TypeTuple, TypeBareFn, TypeImplTrait, TypeTraitObject, TypeNever, TypeInfer, TypeMacro, TypeParen, TypeGroup>;
extern template class Choice<LifetimeParam, TypeParam, ConstParam>;
extern template class Choice<PredicateLifetime, PredicateType>;
extern template class Choice<FieldsUnit, FieldsNamed, FieldsUnnamed>;
extern template class Choice<DataStruct, DataEnum, DataUnion>;

// ---- Queries -------------------------------------------------------------

// Idents of the type / const parameters in declaration order.
std::vector<Ident> type_param_idents(const Generics& generics);
std::vector<Ident> const_param_idents(const Generics& generics);

// The last segment's ident of a path (nullptr for an empty path).
const Ident* last_segment_ident(const Path& path);

// The path `ty` is, looking through invisible groups (qualified or not);
// nullptr for any other type.
const TypePath* type_path_through_groups(const Type& ty);

// Whether `ty` (looking through invisible groups) is a path, without qself,
// whose last segment is `name` (`PhantomData`, `Option`).
bool type_is_path_ending_with(const Type& ty, std::string_view name);

// The name of a path made of one plain segment (no leading `::`, no
// arguments), as written (raw identifiers keep "r#"); nullopt otherwise.
std::optional<std::string> path_single_ident(const Path& path);
bool path_is_ident(const Path& path, std::string_view name);

// A path's tokens without spaces ("a::b", "Vec<T>"), for messages.
std::string path_to_string(const Path& path);

// A short rendering of an expression for messages: `Lit("a")`, `Lit(-1)`,
// `Path(a::b)`, `Expr(1 + 1)`.
std::string debug_string(const Expr& expr);

}  // namespace mv::syn

namespace mv {

// The members of the node lists, defined once, in ast.cpp.
#define MV_SYN_NODE_LISTS(X)                                                                        \
    X(TokenStream) X(syn::GenericArgument) X(syn::PathSegment) X(syn::Type) X(syn::TypeParamBound)    \
    X(syn::Lifetime) X(syn::LifetimeParam) X(syn::BareFnArg) X(syn::GenericParam)                   \
    X(syn::WherePredicate) X(syn::Field) X(syn::Variant) X(syn::Meta)
#define MV_SYN_EXTERN_LIST(T) MV_LIST_MEMBERS(extern, T)
MV_SYN_NODE_LISTS(MV_SYN_EXTERN_LIST)
#undef MV_SYN_EXTERN_LIST

}  // namespace mv
