// The two sides of the model. Serde's derive reads and writes a type from one
// set of attributes, of which some belong to one side only (the side column
// of the keyword table). Every node answers for the side it stands for (its
// name, aliases, skips, with-function, conversion), so the serialize side is
// the same model with its nodes marked, and one set of generators serves both.
#include <algorithm>
#include <string_view>

#include "model/container.hpp"

namespace mv::model {

namespace sides_detail {

const Run<std::string_view> NO_ALIASES;

bool one_sided(const attr::KeywordSet& given) {
    return given.any([](const attr::Keyword& k) { return k.side != attr::Side::Both; });
}

bool names_differ(const serde_view::Name& name) {
    if (name.serialize != name.deserialize) return true;
    for (const auto& alias : name.deserialize_aliases)
        if (alias != name.deserialize) return true;
    return false;
}

// A variant or field serde skips both ways is in neither form; any other
// differs by a keyword of one side or by its names.
bool member_differs(const serde_view::MemberAttrs& a) {
    if (a.skip_serializing && a.skip_deserializing) return false;
    return one_sided(a.given) || names_differ(a.name);
}

// Whether a field reads a name (or alias) an earlier field reads too: serde
// reads that key into the first only, but writes every field.
bool read_names_collide(const std::vector<Field>& fields) {
    List<std::string_view> seen;
    auto seen_before = [&seen](std::string_view n) { return std::find(seen.begin(), seen.end(), n) != seen.end(); };
    for (const Field& f : fields) {
        if (f.serde_attrs.flatten || f.serde_attrs.skip_deserializing) continue;
        const serde_view::Name& name = f.serde_attrs.name;
        if (seen_before(name.deserialize)) return true;
        for (std::string_view n : name.deserialize_aliases)
            if (seen_before(n)) return true;
        seen.push_back(name.deserialize);
        for (std::string_view n : name.deserialize_aliases) seen.push_back(n);
    }
    return false;
}

bool fields_differ(const std::vector<Field>& fields) {
    if (read_names_collide(fields)) return true;
    for (const Field& f : fields)
        if (member_differs(f.serde_attrs)) return true;
    return false;
}

void mark(std::vector<Field>& fields, Side side) {
    for (Field& f : fields) f.side = side;
}

}  // namespace sides_detail

std::string_view name_on(const serde_view::Name& name, Side side) {
    return side == Side::Serialize ? name.serialize : name.deserialize;
}

const Run<std::string_view>& aliases_on(const serde_view::Name& name, Side side) {
    return side == Side::Serialize ? sides_detail::NO_ALIASES : name.deserialize_aliases;
}

bool Container::sides_differ() const {
    using namespace sides_detail;
    if (one_sided(serde_attrs.given)) return true;
    if (!data.is_enum) return fields_differ(data.fields);
    for (const Variant& v : data.variants) {
        if (v.serde_attrs.skip_serializing && v.serde_attrs.skip_deserializing) continue;  // in neither form
        if (member_differs(v.serde_attrs) || fields_differ(v.fields)) return true;
    }
    return false;
}

Container Container::serialize_side() const {
    Container out = *this;
    out.side = Side::Serialize;
    sides_detail::mark(out.data.fields, Side::Serialize);
    for (Variant& v : out.data.variants) {
        v.side = Side::Serialize;
        sides_detail::mark(v.fields, Side::Serialize);
    }
    return out;
}

}  // namespace mv::model
