// The derive's model of one type definition: the container, its variants and
// fields, each with its syntax node, the attributes serde reads for it and the
// derive's own attribute sets. Built once per derive call and read, never
// changed, by schema generation (only the model's own copy of the generics
// gets bounds added).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "attr/ctxt.hpp"
#include "attr/items.hpp"
#include "own_attrs/attrs.hpp"
#include "own_attrs/validation.hpp"
#include "serde_view/attr.hpp"
#include "syntax/ast.hpp"

namespace mv::model {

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

// The side of serde a node of the model stands for. The model read from the
// input is the deserializing side; `Container::serialize_side` makes the other.
enum class Side { Deserialize, Serialize };

struct Field {
    Member member;
    const syn::Type* ty = nullptr;
    const syn::Field* syntax = nullptr;
    serde_view::FieldAttrs serde_attrs;
    own_attrs::Attrs attrs;
    own_attrs::ValidationAttrs validation_attrs;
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
    // Whether serde may read a transparent struct as this field: one that is
    // not `PhantomData`, not skipped when deserializing and has no default.
    bool may_be_transparent() const;
};

struct Variant {
    syn::Ident ident;
    Style style = Style::Unit;
    std::vector<Field> fields;
    const syn::Variant* syntax = nullptr;
    serde_view::VariantAttrs serde_attrs;
    own_attrs::Attrs attrs;
    Side side = Side::Deserialize;

    const std::string& name() const { return serde_attrs.name.deserialize; }
    bool is_unit() const { return style == Style::Unit; }
    // Whether this side leaves the variant out.
    bool skipped() const {
        return side == Side::Serialize ? serde_attrs.skip_serializing : serde_attrs.skip_deserializing;
    }
};

struct Data {
    bool is_enum = false;
    std::vector<Variant> variants;  // enums
    Style style = Style::Unit;      // structs
    std::vector<Field> fields;      // structs
};

struct Container {
    syn::Ident ident;
    Data data;
    syn::Generics generics;
    const syn::DeriveInput* syntax = nullptr;
    serde_view::ContainerAttrs serde_attrs;
    own_attrs::Attrs attrs;
    Side side = Side::Deserialize;

    // Builds the model; fails with every message recorded while reading, in
    // order. `input` must outlive the model.
    static Result<Container> from_ast(const syn::DeriveInput& input);

    const std::string& name() const { return serde_attrs.name.deserialize; }
    // The one field serde reads a transparent struct as; none when the
    // container is not transparent.
    const Field* transparent_field() const;

    // Whether serde writes the type in another form than it reads it, as far
    // as the attributes tell (an `Option` field is told apart at run time).
    bool sides_differ() const;
    // The model of what serde writes: the serialize names in the place of the
    // deserialize ones, no aliases, the `into` type in the place of `from`,
    // and every node marked `Side::Serialize`.
    Container serialize_side() const;
};

// The nodes of `input` with serde's settings (read from `items`), checked
// the way serde checks them; the derive's own attribute sets are left empty.
// Nothing only when the input cannot be modelled (a union), and then an
// error was recorded. `input` must outlive the model.
std::optional<Container> read_serde_model(attr::Ctxt& cx, const syn::DeriveInput& input,
                                          const attr::InputItems& items);

// serde's checks over a whole container: combinations of attributes that no
// single node can judge on its own.
void check_container(attr::Ctxt& cx, const Container& cont);

// Records where the derive's own keywords do not fit their node: `inline`
// off the type, contradicting flags, two formats, an `extend` key that
// another attribute of the node writes.
void check_own_keywords(attr::Ctxt& cx, const Container& cont);

}  // namespace mv::model
