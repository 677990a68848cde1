// The field serde reads a transparent struct as, by serde's own rule, which
// its checks and the schema share.
#include "model/container.hpp"

namespace mv::model {

namespace transparent_detail {

// Through invisible groups, a path whose last segment is `PhantomData`,
// qualified or not.
bool is_phantom_data(const syn::Type& ty) {
    const syn::TypePath* p = syn::type_path_through_groups(ty);
    const syn::Ident* last = p ? syn::last_segment_ident(p->path) : nullptr;
    return last && *last == "PhantomData";
}

}  // namespace transparent_detail

bool Field::may_be_transparent() const {
    return !transparent_detail::is_phantom_data(*ty) && !serde_attrs.skip_deserializing &&
           serde_attrs.default_value.is_none();
}

// The serde checks have made sure a transparent struct has exactly one such
// field. Taking field zero instead would describe `PhantomData` or a skipped
// field when those come first.
const Field* Container::transparent_field() const {
    if (!serde_attrs.transparent || data.is_enum) return nullptr;
    for (const Field& f : data.fields)
        if (f.may_be_transparent()) return &f;
    return nullptr;
}

}  // namespace mv::model
