/*
 * Puts a backslash before each character that a regular expression would read as syntax, so that
 * the result matches the text literally.
 */
#include "syntax/regex_syntax.hpp"

namespace mv {

bool is_meta_character(char c) {
    switch (c) {
        case '\\': case '.': case '+': case '*': case '?': case '(': case ')': case '|': case '[':
        case ']': case '{': case '}': case '^': case '$':
            return true;
        default:
            return false;
    }
}

void escape_into(std::string_view text, std::string& out) {
    for (char c : text) {
        if (is_meta_character(c)) out += '\\';
        out += c;
    }
}

std::string escape(std::string_view text) {
    std::string out;
    // The size without escapes; a.b becomes a\.b, one byte more.
    out.reserve(text.size());
    escape_into(text, out);
    return out;
}

}  // namespace mv
