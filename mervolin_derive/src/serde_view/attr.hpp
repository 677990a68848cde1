// What serde's attributes say about each node of a derive input: names,
// rename rules, tagging, skips, defaults, flatten, with-functions and bounds,
// with the serializing and the deserializing form kept apart where serde
// tells them apart.
#pragma once

#include <optional>
#include <string_view>

#include "attr/keywords.hpp"
#include "serde_view/case.hpp"
#include "syntax/ast.hpp"

namespace mv::serde_view {

// The serialize and deserialize names of a node, views of its identifier's
// token or of the arena's text. `deserialize_aliases` holds every accepted
// deserialize name (`alias` and split renames), the final deserialize name
// included.
struct Name {
    std::string_view serialize;
    std::string_view deserialize;
    bool serialize_renamed = false;
    bool deserialize_renamed = false;
    Run<std::string_view> deserialize_aliases;
};

struct RenameRules {
    RenameRule serialize = RenameRule::None;
    RenameRule deserialize = RenameRule::None;
};

// `default` (the type's Default::default()) or `default = "path"`.
struct Default {
    enum class Kind { None, Default, Path };
    Kind kind = Kind::None;
    std::optional<syn::Path> path;  // Kind::Path

    bool is_none() const { return kind == Kind::None; }
};

struct TagRepr {
    enum class Kind { External, Internal, Adjacent, Untagged };
    Kind kind = Kind::External;
    std::string_view tag;      // Internal, Adjacent; the arena's text
    std::string_view content;  // Adjacent
};

using Predicates = syn::Punctuated<syn::WherePredicate>;

struct ContainerAttrs {
    Name name;
    RenameRules rename_all;
    bool deny_unknown_fields = false;
    Default default_value;
    bool transparent = false;
    std::optional<syn::Path> remote;
    TagRepr tag;
    std::optional<Predicates> ser_bound;
    std::optional<Predicates> de_bound;
    // Enums: the rules for the fields of every variant without its own.
    RenameRules rename_all_fields;
    // `from = "T"` or `try_from = "T"`: serde reads a `T` and converts it.
    std::optional<syn::Type> type_from;
    std::optional<syn::Type> type_try_from;
    // `into = "T"`: serde converts the value to a `T` and writes that.
    std::optional<syn::Type> type_into;
    attr::KeywordSet given;  // the keywords read for the node
};

// What variants and fields share.
struct MemberAttrs {
    Name name;
    bool skip_serializing = false;
    bool skip_deserializing = false;
    std::optional<syn::Path> serialize_with;
    std::optional<syn::Path> deserialize_with;
    std::optional<Predicates> ser_bound;
    std::optional<Predicates> de_bound;
    attr::KeywordSet given;  // the keywords read for the node
};

struct VariantAttrs : MemberAttrs {
    RenameRules rename_all;
    bool untagged = false;
    bool other = false;  // read for any tag the other variants do not name
};

struct FieldAttrs : MemberAttrs {
    std::optional<syn::Path> skip_serializing_if;
    Default default_value;
    bool flatten = false;
};

}  // namespace mv::serde_view
