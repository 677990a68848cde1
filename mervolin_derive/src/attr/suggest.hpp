// "Did you mean": the known keyword nearest to an unknown one, as rustc names
// a similar name. Candidates come from the keyword lists of keywords.hpp.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mv::attr {

using KeywordList = std::span<const std::string_view>;

// Edits (insertions, deletions, substitutions, swaps of two neighbours) that
// turn `a` into `b`.
std::size_t edit_distance(std::string_view a, std::string_view b);

// The candidate nearest to `word` within a third of its length (at least one
// edit), the first listed among equals; none when nothing is that close or
// `word` is a candidate itself.
std::optional<std::string_view> nearest_keyword(std::string_view word, std::initializer_list<KeywordList> lists);

// "; help: did you mean `x`?" for the nearest candidate, or nothing.
std::string did_you_mean(std::string_view word, std::initializer_list<KeywordList> lists);

}  // namespace mv::attr
