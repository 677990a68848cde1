/*
 * Copies the template left to right and never rescans an inserted argument; marks beyond the last
 * argument stay as `{}`, and surplus arguments are dropped.
 */
#include "syntax/diagnostics.hpp"

namespace mv::diag {

std::string format(Diagnostic d, std::initializer_list<std::string_view> args) {
    std::string out;
    std::string_view text = d.text;
    const std::string_view* arg = args.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '}' && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace mv::diag
