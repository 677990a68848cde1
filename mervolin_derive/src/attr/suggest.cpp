/*
 * Finds the keyword closest to a misspelt one and words it as a hint. did_you_mean asks
 * nearest_keyword, which scores candidates with edit_distance in list order and gives up on an
 * exact match.
 */
#include "attr/suggest.hpp"

#include <algorithm>
#include <vector>

#include "syntax/diagnostics.hpp"

namespace mv::attr {

std::size_t edit_distance(std::string_view a, std::string_view b) {
    // Three rows of the optimal-string-alignment table: two back for a swap.
    std::vector<std::size_t> before(b.size() + 1), prev(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // Rotates the rows: `prev` becomes the row just filled, `before` the one above it, and
        // `row` the oldest, free to be overwritten.
        std::swap(before, prev);
        std::swap(prev, row);
    }
    return prev[b.size()];
}

std::optional<std::string_view> nearest_keyword(std::string_view word, std::initializer_list<KeywordList> lists) {
    // Rounded down: 5 letters allow 1 edit, 6 allow 2. Starting `best_distance` one past the limit
    // lets the strict `<` accept a distance equal to it.
    const std::size_t limit = std::max<std::size_t>(word.size(), 3) / 3;
    std::optional<std::string_view> best;
    std::size_t best_distance = limit + 1;
    for (KeywordList list : lists) {
        for (std::string_view candidate : list) {
            const std::size_t d = edit_distance(word, candidate);
            if (d == 0) return std::nullopt;
            if (d < best_distance) {
                best = candidate;
                best_distance = d;
            }
        }
    }
    return best;
}

std::string did_you_mean(std::string_view word, std::initializer_list<KeywordList> lists) {
    auto nearest = nearest_keyword(word, lists);
    return nearest ? diag::format(diag::did_you_mean, {*nearest}) : std::string();
}

}  // namespace mv::attr
