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

// The side of serde a node of the model stands for. The model read from the
// input is the deserializing side; `Container::serialize_side` makes the other.
enum class Side { Deserialize, Serialize };

struct Field {
    Member member;
    serde_view::FieldAttrs serde_attrs;
    const syn::Type* ty = nullptr;
    const syn::Field* syntax = nullptr;
    attr::Attrs attrs;
    attr::ValidationAttrs validation_attrs;
    Side side = Side::Deserialize;

    // The name on this side (the serialize side's model holds it as the
    // deserialize name, so that every generator reads one name).
    const std::string& name() const { return serde_attrs.name.deserialize; }
    // Whether this side leaves the field out altogether.
    bool skipped() const {
        return side == Side::Serialize ? serde_attrs.skip_serializing : serde_attrs.skip_deserializing;
    }
    // Whether an object schema leaves the field out: what serde reads names
    // the fields it only writes too (marked `writeOnly`) and those it only
    // reads (`readOnly`); what it writes has only the fields it writes.
    bool left_out_of_object() const {
        return side == Side::Serialize ? serde_attrs.skip_serializing
                                       : serde_attrs.skip_serializing && serde_attrs.skip_deserializing;
    }
    // Whether the field may be missing on this side: when reading, serde
    // fills it in from a default; when writing, `skip_serializing_if` may
    // leave it out (an `Option` is told apart at run time).
    bool may_be_missing(bool container_has_default) const {
        if (side == Side::Serialize) return serde_attrs.skip_serializing_if.has_value();
        return !serde_attrs.default_value.is_none() || container_has_default;
    }
};

struct Variant {
    syn::Ident ident;
    serde_view::VariantAttrs serde_attrs;
    StructStyle style = StructStyle::Unit;
    std::vector<Field> fields;
    const syn::Variant* syntax = nullptr;
    attr::Attrs attrs;
    Side side = Side::Deserialize;

    const std::string& name() const { return serde_attrs.name.deserialize; }
    bool is_unit() const { return style == StructStyle::Unit; }
    // Whether this side leaves the variant out.
    bool skipped() const {
        return side == Side::Serialize ? serde_attrs.skip_serializing : serde_attrs.skip_deserializing;
    }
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

    // Whether serde writes the type in another form than it reads it, as far
    // as the attributes tell (an `Option` field is told apart at run time).
    bool sides_differ() const;
    // The model of what serde writes: the serialize names in the place of the
    // deserialize ones, no aliases, the `into` type in the place of `from`,
    // and every node marked `Side::Serialize`.
    Container serialize_side() const;
};

}  // namespace mv::ast
