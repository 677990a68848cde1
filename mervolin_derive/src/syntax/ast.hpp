// Syntax tree of a derive input and of the pieces later layers parse on their
// own (types, paths, meta items, expressions). Nodes are plain data in the
// derive's arena (`syntax/arena.hpp`): a child node is a const pointer, a list
// of children a run, identifiers and unparsed tokens views of the tokens they
// were parsed from (spans included), so printing a parsed node gives back the
// same token sequence. Copying a node copies its bytes and shares its
// children; a node is never changed once built: code that needs another node
// (a path with a segment added) makes a new one in the arena.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "syntax/arena.hpp"
#include "syntax/choice.hpp"
#include "syntax/error.hpp"
#include "syntax/literal.hpp"
#include "syntax/token.hpp"

namespace mv::syn {

// A node that is one of several alternatives is built from any of them.
#define MV_SYN_VARIANT_NODE(T)                                                                     \
    T() = default;                                                                                 \
    template <typename A, typename = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<A>, T>>> \
    T(A&& alternative) : v(std::forward<A>(alternative)) {}

// An optional part of a node, plain data as the node is: std::optional would
// be instantiated, and at -Og called out of line, per part type.
template <typename T>
class Opt {
public:
    Opt() = default;
    template <typename U, typename = std::enable_if_t<std::is_constructible_v<T, const U&> &&
                                                      !std::is_same_v<std::remove_cvref_t<U>, Opt>>>
    Opt(const U& value) : value_(value), has_(true) {}  // NOLINT: implicit, as std::optional's

    bool has_value() const { return has_; }
    explicit operator bool() const { return has_; }
    const T& operator*() const { return value_; }
    T& operator*() { return value_; }
    const T* operator->() const { return &value_; }
    T* operator->() { return &value_; }
    void reset() { *this = Opt(); }

private:
    T value_{};
    bool has_ = false;
};

// `seps` with its last separator ending in an alone punct (a new run when it
// does not already).
Run<TokenRun> alone_at_end(Arena& arena, const Run<TokenRun>& seps);

// A list with its separator tokens: seps[i] follows items[i]; a trailing
// separator makes seps as long as items. A separator may be several tokens
// (`::`).
template <typename T>
struct Punctuated {
    Run<T> items;
    Run<TokenRun> seps;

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

    // A new list of these items and `value` after them, `sep` first added
    // after the current last item when it has no separator yet; this one is
    // unchanged.
    Punctuated appended(Arena& arena, const T& value, TokenRun sep) const {
        Punctuated out{items.appended(arena, value), seps};
        if (!items.empty() && !trailing()) out.seps = seps.appended(arena, sep);
        // A kept trailing separator may have been joint with a closing token.
        if (!out.seps.empty()) out.seps = alone_at_end(arena, out.seps);
        return out;
    }
};

// A delimited group's delimiter and span; the contents live in the node.
struct Delim {
    Delimiter delimiter = Delimiter::Parenthesis;
    Span span = call_site;
};

struct Ident {
    std::string_view text;  // raw identifiers keep "r#"; the token's text or the arena's
    Span span = call_site;

    // The name without a raw prefix ("r#type" -> "type").
    std::string_view unraw() const { return text.substr(0, 2) == "r#" ? text.substr(2) : text; }
    bool operator==(std::string_view s) const { return text == s; }
    std::string to_string() const { return std::string(text); }
};

struct Lifetime {
    Token apostrophe;  // `'`, joint
    Ident ident;
    std::string name() const { return "'" + ident.to_string(); }
};

// A literal: one literal token (or `true` / `false`), with a leading `-`
// kept as its own token for negative numbers.
struct Lit {
    using Kind = LitKind;
    Opt<Token> minus;
    const TokenTree* token = nullptr;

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
    const AngleBracketedArgs* generics = nullptr;  // null when absent
    Token eq;
    Choice<const Type*, const Expr*> value;
};

// `Item: Bound + Other`.
struct AssocConstraint {
    Ident ident;
    const AngleBracketedArgs* generics = nullptr;
    Token colon;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
};

struct GenericArgument {
    Choice<Lifetime, const Type*, const Expr*, AssocBinding, AssocConstraint> v;

    MV_SYN_VARIANT_NODE(GenericArgument)
};

struct AngleBracketedArgs {
    TokenRun colon2;  // turbofish `::`, empty otherwise
    Token lt;
    Punctuated<GenericArgument> args;
    Token gt;
};

struct ReturnType {
    TokenRun arrow;  // empty: default return type
    const Type* ty = nullptr;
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
    TokenRun leading_colon;  // `::` or empty
    Punctuated<PathSegment> segments;
};

// `<T as Trait>::X`: `ty` is T and the first `position` segments of the
// accompanying path are the trait; `<T>::X` has position 0 and no `as`.
struct QSelf {
    Token lt;
    const Type* ty = nullptr;
    std::size_t position = 0;
    Opt<Token> as_token;
    Token gt;
};

// Expressions are kept as their tokens with a coarse classification; the
// parser checks their structure and where they end.
struct Expr {
    enum class Kind { Lit, Path, Other };
    Kind kind = Kind::Other;
    TokenRun tokens;
    Opt<Lit> lit;    // Kind::Lit (also through invisible groups)
    Opt<Path> path;  // Kind::Path: a plain path without qself
};

// Nodes are copied as bytes wherever the model holds one: a bigger one makes
// every copy bigger (64-bit libstdc++ and libc++).
#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(Expr) <= 120, "syn::Expr grew");
#endif

struct Meta;

struct Attribute {
    enum class Style { Outer, Inner };
    Token pound;
    Opt<Token> bang;  // inner attributes
    Delim bracket;
    Opt<Delim> none_group;  // meta wrapped in an invisible group (`#[$m]`)
    const Meta* meta = nullptr;

    Style style() const { return bang ? Style::Inner : Style::Outer; }
    const Path& path() const;
    // The meta items inside `#[name(...)]`, in `arena`; an attribute
    // without parentheses is an error.
    Result<Run<Meta>> parse_args(Arena& arena) const;
};

struct MetaList {
    Path path;
    Delim delim;
    TokenRun tokens;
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
    Run<Attribute> attrs;
    Lifetime lifetime;
    Opt<Token> colon;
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
    Opt<Delim> paren;     // `(?Sized)`
    TokenRun const_modifier;     // `~const` or `const`, empty otherwise
    Opt<Token> maybe; // `?`
    const BoundLifetimes* lifetimes = nullptr;  // null when absent
    Path path;
};

// `use<'a, T>` in `impl Trait` bounds, kept as its tokens.
struct PreciseCapture {
    TokenRun tokens;
};

struct TypeParamBound {
    Choice<TraitBound, Lifetime, PreciseCapture> v;

    MV_SYN_VARIANT_NODE(TypeParamBound)
};

struct Macro {
    Path path;
    Token bang;
    Delim delim;
    TokenRun tokens;
};

struct TypePath {
    const QSelf* qself = nullptr;  // null when absent
    Path path;
};
struct TypeReference {
    Token and_token;
    const Lifetime* lifetime = nullptr;  // null when absent
    Opt<Token> mut_token;
    const Type* elem = nullptr;
};
struct TypePtr {
    Token star;
    Token const_or_mut;
    const Type* elem = nullptr;
};
struct TypeSlice {
    Delim bracket;
    const Type* elem = nullptr;
};
struct TypeArray {
    Delim bracket;
    const Type* elem = nullptr;
    Token semi;
    const Expr* len = nullptr;
};
struct TypeTuple {
    Delim paren;
    Punctuated<Type> elems;
};
struct Abi {
    Token extern_token;
    const TokenTree* name = nullptr;  // string literal; empty when absent
};
struct BareFnArg {
    Run<Attribute> attrs;
    Opt<Ident> name;  // ident or `_`
    Opt<Token> colon;
    const Type* ty = nullptr;
};
struct BareVariadic {
    Run<Attribute> attrs;
    Opt<Ident> name;
    Opt<Token> colon;
    TokenRun dots;
    TokenRun comma;  // trailing comma, or empty
};
// The optional parts are pointers to keep Type small: the parser's stack use is
// nesting depth times the size of what each level holds.
struct TypeBareFn {
    const BoundLifetimes* lifetimes = nullptr;
    Opt<Token> unsafe_token;
    const Abi* abi = nullptr;
    Token fn_token;
    Delim paren;
    Punctuated<BareFnArg> inputs;
    const BareVariadic* variadic = nullptr;
    ReturnType output;
};
struct TypeImplTrait {
    Token impl_token;
    Punctuated<TypeParamBound> bounds;
};
struct TypeTraitObject {
    Opt<Token> dyn_token;  // absent: bare trait object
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
    const Type* elem = nullptr;
};
// An invisible group, as macro_rules produces for `$t:ty`.
struct TypeGroup {
    Delim group;
    const Type* elem = nullptr;
};

struct Type {
    Choice<TypePath, TypeReference, TypePtr, TypeSlice, TypeArray, TypeTuple, TypeBareFn,
                 TypeImplTrait, TypeTraitObject, TypeNever, TypeInfer, TypeMacro, TypeParen,
                 TypeGroup>
        v;

    MV_SYN_VARIANT_NODE(Type)
};

#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(Type) <= 136, "syn::Type grew");
#endif

struct TypeParam {
    Run<Attribute> attrs;
    Ident ident;
    Opt<Token> colon;
    Punctuated<TypeParamBound> bounds;  // separated by `+`
    Opt<Token> eq;
    Opt<Type> default_type;
};

struct ConstParam {
    Run<Attribute> attrs;
    Token const_token;
    Ident ident;
    Token colon;
    Type ty;
    Opt<Token> eq;
    Opt<Expr> default_value;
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
    const BoundLifetimes* lifetimes = nullptr;  // null when absent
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
    Opt<Token> lt;  // absent when there are no angle brackets
    Punctuated<GenericParam> params;
    Opt<Token> gt;
    const WhereClause* where_clause = nullptr;  // null when absent
};

struct Visibility {
    enum class Kind { Inherited, Public, Restricted };
    Kind kind = Kind::Inherited;
    Opt<Token> pub_token;
    Opt<Delim> paren;           // Restricted
    Opt<Token> in_token;    // `pub(in path)`
    Opt<Path> path;             // Restricted: `crate`, `self`, `super` or the `in` path
    Opt<Delim> none_group;      // visibility from an invisible group (`$vis`)
};

struct Field {
    Run<Attribute> attrs;
    Visibility vis;
    Opt<Ident> ident;  // named fields
    Opt<Token> colon;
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
    Run<Field> list() const;
};

struct Variant {
    Run<Attribute> attrs;
    Visibility vis;  // not allowed by the language, but the grammar accepts it
    Ident ident;
    Fields fields;
    Opt<Token> eq;
    Opt<Expr> discriminant;
};

struct DataStruct {
    Token struct_token;
    Fields fields;
    Opt<Token> semi;  // tuple and unit structs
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
    Run<Attribute> attrs;
    Visibility vis;
    Ident ident;
    Generics generics;
    Choice<DataStruct, DataEnum, DataUnion> data;
};

// Every node is plain data (the choices check their alternatives, the runs
// and the arena their elements); the root stands for the tree.
static_assert(std::is_trivially_copyable_v<DeriveInput> && std::is_trivially_destructible_v<DeriveInput>,
              "syntax nodes are plain data");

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

