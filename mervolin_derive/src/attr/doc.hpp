// Doc comments as text: the cleaned doc text of a node and its split into a
// title (a leading `#` heading) and a description of paragraphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/ast.hpp"

namespace mv::attr {

struct TitleAndDescription {
    std::optional<std::string> title;
    std::optional<std::string> description;
};

// From a node's `#[doc = "..."]` attributes (doc comments arrive as those).
std::optional<std::string> get_doc(const Run<syn::Attribute>& attrs);
TitleAndDescription get_title_and_desc_from_doc(const Run<syn::Attribute>& attrs);

// The doc text made of the values of a node's `doc` attributes, in order.
std::optional<std::string> doc_text_from_values(const std::vector<std::string>& values);

// Paragraphs separated by an empty line; line breaks inside one become spaces.
std::optional<std::string> merge_description_lines(std::string_view text);

TitleAndDescription title_and_desc_from_doc_text(const std::optional<std::string>& doc);

std::optional<std::string> none_if_empty(std::string text);

}  // namespace mv::attr
