// The derive's model of one type definition: the container, its variants and
// fields, each with its syntax node, the attributes serde reads for it and the
// derive's own attribute sets. Built once per derive call and read, never
// changed, by schema generation (only the model's own copy of the generics
// gets bounds added).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
    syn::Opt<syn::Ident> ident;
    std::size_t index = 0;

    bool is_named() const { return ident.has_value(); }
    // The identifier as written, or the index in decimal.
    std::string to_string() const { return ident ? ident->to_string() : std::to_string(index); }
};

// The side of serde a node of the model stands for. The model read from the
// input is the deserializing side; `Container::serialize_side` makes the other.
// Each node answers for its side: the settings of both sides stay as read.
enum class Side { Deserialize, Serialize };

// A node's names on one side: serde writes the serialize name; it reads the
// deserialize name and every alias (the deserialize name among them).
std::string_view name_on(const serde_view::Name& name, Side side);
const Run<std::string_view>& aliases_on(const serde_view::Name& name, Side side);

struct Field {
    Member member;
    const syn::Type* ty = nullptr;
    const syn::Field* syntax = nullptr;
    serde_view::FieldAttrs serde_attrs;
    own_attrs::Attrs attrs;
    own_attrs::ValidationAttrs validation_attrs;
    Side side = Side::Deserialize;

    std::string_view name() const { return name_on(serde_attrs.name, side); }
    const Run<std::string_view>& aliases() const { return aliases_on(serde_attrs.name, side); }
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

// A field holds its settings of every reader by value and is copied for the
// serialize side (size on 64-bit libstdc++ and libc++); its syntax nodes,
// texts and lists are pointers into the arena or plain copies, so it copies
// as bytes.
#if defined(__GLIBCXX__) || defined(_LIBCPP_VERSION)
static_assert(sizeof(void*) != 8 || sizeof(Field) <= 1024, "model::Field grew");
#endif
static_assert(std::is_trivially_copyable_v<Field>, "model::Field is plain data");

struct Variant {
    syn::Ident ident;
    Style style = Style::Unit;
    std::vector<Field> fields;
    const syn::Variant* syntax = nullptr;
    serde_view::VariantAttrs serde_attrs;
    own_attrs::Attrs attrs;
    Side side = Side::Deserialize;

    std::string_view name() const { return name_on(serde_attrs.name, side); }
    const Run<std::string_view>& aliases() const { return aliases_on(serde_attrs.name, side); }
    bool is_unit() const { return style == Style::Unit; }
    // The function serde writes (`serialize_with`) or reads (`deserialize_with`)
    // the variant with on this side.
    const std::optional<syn::Path>& with_function() const {
        return side == Side::Serialize ? serde_attrs.serialize_with : serde_attrs.deserialize_with;
    }
    // Whether serde takes this variant for any tag the others do not name:
    // only when reading; it writes the variant under its own name.
    bool is_other() const { return side == Side::Deserialize && serde_attrs.other; }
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

    // Builds the model, what it parses in `arena`; fails with every message
    // recorded while reading, in order. `input` and `arena` must outlive the
    // model.
    static Result<Container> from_ast(Arena& arena, const syn::DeriveInput& input);

    std::string_view name() const { return name_on(serde_attrs.name, side); }
    // The type serde converts the container through on this side: the `from`
    // or `try_from` type it reads, the `into` type it writes; none when it
    // reads and writes the container itself.
    const std::optional<syn::Type>& converted_as() const {
        if (side == Side::Serialize) return serde_attrs.type_into;
        return serde_attrs.type_from ? serde_attrs.type_from : serde_attrs.type_try_from;
    }
    // The one field serde reads a transparent struct as; none when the
    // container is not transparent.
    const Field* transparent_field() const;

    // Whether serde writes the type in another form than it reads it, as far
    // as the attributes tell (an `Option` field is told apart at run time).
    bool sides_differ() const;
    // The model of what serde writes: the same nodes, each marked
    // `Side::Serialize`, so that it answers for that side.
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
