// The serde view of a whole derive input: the container, its body, its
// variants and fields, each with the attributes serde would read for it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "attr/items.hpp"
#include "serde_view/attr.hpp"
#include "serde_view/ctxt.hpp"
#include "syntax/ast.hpp"

namespace mv::serde_view {

// The shape of a struct body or a variant body.
enum class Style { Struct, Tuple, Newtype, Unit };

// A field's identifier (named fields) or zero-based index (unnamed fields).
struct Member {
    std::optional<syn::Ident> ident;
    std::size_t index = 0;

    bool is_named() const { return ident.has_value(); }
    // The identifier as written, or the index in decimal.
    std::string to_string() const { return ident ? ident->text : std::to_string(index); }
};

struct Field {
    Member member;
    FieldAttrs attrs;
    const syn::Type* ty = nullptr;
    const syn::Field* original = nullptr;
    const attr::NodeItems* items = nullptr;
};

struct Variant {
    syn::Ident ident;
    VariantAttrs attrs;
    Style style = Style::Unit;
    std::vector<Field> fields;
    const syn::Variant* original = nullptr;
    const attr::NodeItems* items = nullptr;
};

struct Data {
    bool is_enum = false;
    std::vector<Variant> variants;  // enums
    Style style = Style::Unit;      // structs
    std::vector<Field> fields;      // structs
};

struct Container {
    syn::Ident ident;
    ContainerAttrs attrs;
    Data data;
    const syn::Generics* generics = nullptr;
    const syn::DeriveInput* original = nullptr;
    const attr::NodeItems* items = nullptr;
};

// The serialize side of the `bound` items among `items`, read the way serde
// reads its own `bound`, with its messages.
std::optional<Predicates> read_bound_items(Ctxt& cx, const std::vector<attr::MetaItem>& items);

// Reads the serde settings of `input` (`items`, read from it) from the
// deserializing side, records every problem in `cx` and runs serde's checks.
// Nothing is returned only when the input cannot be modelled at all (a union),
// and then an error was recorded. The view refers into `input` and `items`,
// which must outlive it.
std::optional<Container> read_container(Ctxt& cx, const syn::DeriveInput& input, const attr::InputItems& items);

}  // namespace mv::serde_view
