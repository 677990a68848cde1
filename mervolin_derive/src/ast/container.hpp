// The derive's model of one type definition: the container, its variants and
// fields, each with its serde view and the derive's own attribute sets. Built
// once per derive call and read, never changed, by schema generation (only the
// model's own copy of the generics gets bounds added).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "attr/attrs.hpp"
#include "attr/validation.hpp"
#include "serde_view/view.hpp"
#include "syntax/ast.hpp"

namespace mv::ast {

using StructStyle = serde_view::Style;
using serde_view::Member;

struct Field {
    Member member;
    serde_view::FieldAttrs serde_attrs;
    const syn::Type* ty = nullptr;
    const syn::Field* syntax = nullptr;
    attr::Attrs attrs;
    attr::ValidationAttrs validation_attrs;

    const std::string& name() const { return serde_attrs.name.deserialize; }
};

struct Variant {
    syn::Ident ident;
    serde_view::VariantAttrs serde_attrs;
    StructStyle style = StructStyle::Unit;
    std::vector<Field> fields;
    const syn::Variant* syntax = nullptr;
    attr::Attrs attrs;

    const std::string& name() const { return serde_attrs.name.deserialize; }
    bool is_unit() const { return style == StructStyle::Unit; }
};

struct Data {
    bool is_enum = false;
    std::vector<Variant> variants;                // enums
    StructStyle style = StructStyle::Unit;        // structs
    std::vector<Field> fields;                    // structs
};

struct Container {
    syn::Ident ident;
    serde_view::ContainerAttrs serde_attrs;
    Data data;
    syn::Generics generics;
    const syn::DeriveInput* input = nullptr;
    attr::Attrs attrs;

    // Builds the model; fails with every message recorded while reading, in
    // order. `input` must outlive the model.
    static Result<Container> from_ast(const syn::DeriveInput& input);

    const std::string& name() const { return serde_attrs.name.deserialize; }
    // The first field of a transparent struct.
    const Field* transparent_field() const;
};

}  // namespace mv::ast
