// The serializing side of the model. Serde's derive reads and writes a type
// from one set of attributes, of which some apply to one side only; the
// serialize side's model puts the writing form where the generators read the
// reading one, so one set of generators serves both.
#include <algorithm>
#include <string_view>

#include "model/container.hpp"

namespace mv::model {

namespace sides_detail {

bool name_differs(const serde_view::Name& name) {
    if (name.serialize != name.deserialize) return true;
    for (const auto& alias : name.deserialize_aliases)
        if (alias != name.deserialize) return true;
    return false;
}

// Attributes that make a field's output differ from its input: a missing
// field is filled in from a default only when reading, `skip_serializing_if`
// leaves it out only when writing.
bool field_differs(const Field& f, bool container_has_default) {
    const serde_view::FieldAttrs& a = f.serde_attrs;
    // Skipped both ways, the field is in neither form (its implied default
    // tells nothing).
    if (a.skip_serializing && a.skip_deserializing) return false;
    return name_differs(a.name) || a.skip_serializing != a.skip_deserializing || a.skip_serializing_if ||
           !a.default_value.is_none() || container_has_default;
}

// Whether a field reads a name (or alias) an earlier field reads too: serde
// reads that key into the first only, but writes every field.
bool read_names_collide(const std::vector<Field>& fields) {
    std::vector<std::string_view> seen;
    for (const Field& f : fields) {
        if (f.serde_attrs.flatten || f.serde_attrs.skip_deserializing) continue;
        const serde_view::Name& name = f.serde_attrs.name;
        std::vector<std::string_view> own{name.deserialize};
        own.insert(own.end(), name.deserialize_aliases.begin(), name.deserialize_aliases.end());
        for (std::string_view n : own)
            if (std::find(seen.begin(), seen.end(), n) != seen.end()) return true;
        seen.insert(seen.end(), own.begin(), own.end());
    }
    return false;
}

bool fields_differ(const std::vector<Field>& fields, bool container_has_default) {
    if (read_names_collide(fields)) return true;
    for (const Field& f : fields)
        if (field_differs(f, container_has_default)) return true;
    return false;
}

// Serde writes the field under its serialize name and reads no alias there.
void to_serialize_name(serde_view::Name& name) {
    name.deserialize = name.serialize;
    name.deserialize_renamed = name.serialize_renamed;
    name.deserialize_aliases = {name.serialize};
}

void fields_to_serialize_side(std::vector<Field>& fields) {
    for (Field& f : fields) {
        to_serialize_name(f.serde_attrs.name);
        f.side = Side::Serialize;
    }
}

}  // namespace sides_detail

bool Container::sides_differ() const {
    using namespace sides_detail;
    const serde_view::ContainerAttrs& a = serde_attrs;
    if (a.type_from || a.type_try_from || a.type_into) return true;
    if (!data.is_enum) return fields_differ(data.fields, !a.default_value.is_none());
    for (const Variant& v : data.variants) {
        const serde_view::VariantAttrs& va = v.serde_attrs;
        if (va.skip_serializing && va.skip_deserializing) continue;  // in neither form
        if (name_differs(va.name) || va.skip_serializing != va.skip_deserializing || va.other) return true;
        if (fields_differ(v.fields, false)) return true;
    }
    return false;
}

Container Container::serialize_side() const {
    using namespace sides_detail;
    Container out = *this;
    out.side = Side::Serialize;
    serde_view::ContainerAttrs& a = out.serde_attrs;
    // The generators describe a container converted on the way as the type
    // it is converted to or from: on this side that is the `into` type.
    a.type_from = a.type_into;
    a.type_try_from.reset();
    fields_to_serialize_side(out.data.fields);
    for (Variant& v : out.data.variants) {
        to_serialize_name(v.serde_attrs.name);
        // Serde writes the `other` variant under its own name like any other.
        v.serde_attrs.other = false;
        v.serde_attrs.deserialize_with = v.serde_attrs.serialize_with;
        v.side = Side::Serialize;
        fields_to_serialize_side(v.fields);
    }
    return out;
}

}  // namespace mv::model
