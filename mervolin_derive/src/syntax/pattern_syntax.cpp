#include "syntax/pattern_syntax.hpp"

#include <utility>
#include <vector>

#include "syntax/utf8.hpp"

namespace mv {

namespace pattern_syntax_detail {

constexpr char32_t END = 0xFFFFFFFE;  // past the last character

bool is_syntax_character(char32_t c) {
    switch (c) {
        case '^': case '$': case '\\': case '.': case '*': case '+': case '?': case '(': case ')': case '[':
        case ']': case '{': case '}': case '|':
            return true;
        default:
            return false;
    }
}

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_word(char32_t c) { return is_ascii_letter(c) || is_digit(c) || c == '_'; }

int hex_value(char32_t c) {
    if (is_digit(c)) return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// Unicode's ID_Start and ID_Continue are not kept here: beyond ASCII, every
// character is taken as part of a group name.
bool is_name_start(char32_t c) { return is_ascii_letter(c) || c == '$' || c == '_' || (c >= 0x80 && c != END); }
bool is_name_continue(char32_t c) { return is_name_start(c) || is_digit(c) || c == 0x200C || c == 0x200D; }

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        out.push_back(decode_utf8(text, i, len));
        i += len;
    }
    return out;
}

std::string shown(char32_t c) {
    std::string out;
    if (c != END && c != invalid_code_point) append_utf8(out, c);
    return out;
}

// Whether the decimal digits `a` stand for a larger number than `b`.
bool greater(std::u32string_view a, std::u32string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// What the last term of the current alternative is, for its quantifier.
enum class Last { Nothing, Assertion, Quantified, Atom };

// One atom of a character class: a character, or a set (`\d`, `\p{L}`).
struct ClassAtom {
    std::size_t offset = 0;
    bool is_set = false;
    char32_t value = 0;
};

class Checker {
public:
    explicit Checker(std::u32string text) : s_(std::move(text)) {}

    std::optional<PatternError> run() {
        while (!error_ && pos_ < s_.size()) term();
        if (error_) return error_;
        if (!open_.empty()) fail(open_.back().offset, "unclosed group");
        for (const auto& [offset, number] : numbered_refs_)
            if (number > captures_)
                fail(offset, "backreference `\\" + std::to_string(number) + "` names no group (the pattern has " +
                                 std::to_string(captures_) + ")");
        for (const auto& [offset, name] : named_refs_) {
            bool known = false;
            for (const auto& n : names_) known = known || n == name;
            if (!known) fail(offset, "backreference `\\k<" + to_utf8(name) + ">` names no group");
        }
        return error_;
    }

private:
    struct Group {
        std::size_t offset;
        bool lookaround;
    };

    std::u32string s_;
    std::size_t pos_ = 0;
    Last last_ = Last::Nothing;
    std::vector<Group> open_;
    std::size_t captures_ = 0;
    std::vector<std::u32string> names_;
    std::vector<std::pair<std::size_t, std::size_t>> numbered_refs_;
    std::vector<std::pair<std::size_t, std::u32string>> named_refs_;
    std::optional<PatternError> error_;

    static std::string to_utf8(const std::u32string& text) {
        std::string out;
        for (char32_t c : text) append_utf8(out, c);
        return out;
    }

    char32_t peek(std::size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : END; }

    // Keeps the earliest fault.
    bool fail(std::size_t offset, std::string message) {
        if (!error_ || offset < error_->offset) error_ = PatternError{offset, std::move(message)};
        return false;
    }

    void term() {
        const std::size_t at = pos_;
        switch (s_[pos_]) {
            case '|':
                ++pos_;
                last_ = Last::Nothing;
                return;
            case '^':
            case '$':
                ++pos_;
                last_ = Last::Assertion;
                return;
            case '(': return group_open();
            case ')':
                if (open_.empty()) return void(fail(at, "unmatched `)`"));
                // Lookarounds cannot be repeated under the `u` flag.
                last_ = open_.back().lookaround ? Last::Assertion : Last::Atom;
                open_.pop_back();
                ++pos_;
                return;
            case '*':
            case '+':
            case '?':
                ++pos_;
                return quantified(at);
            case '{':
                if (!braces()) return;
                return quantified(at);
            case '}': return void(fail(at, "lone `}`: write `\\}` for the character"));
            case ']': return void(fail(at, "lone `]`: write `\\]` for the character"));
            case '[':
                if (character_class()) last_ = Last::Atom;
                return;
            case '\\': return escape();
            default:
                ++pos_;
                last_ = Last::Atom;
                return;
        }
    }

    // After a quantifier, which began at `at`: an optional `?` makes it lazy.
    void quantified(std::size_t at) {
        switch (last_) {
            case Last::Nothing: return void(fail(at, "nothing to repeat"));
            case Last::Assertion: return void(fail(at, "an assertion or lookaround cannot be repeated"));
            case Last::Quantified: return void(fail(at, "nothing to repeat: the quantifier follows another one"));
            case Last::Atom: break;
        }
        if (peek() == '?') ++pos_;
        last_ = Last::Quantified;
    }

    // `{n}`, `{n,}`, `{n,m}`; a `{` that starts none of them is an error.
    bool braces() {
        const std::size_t at = pos_;
        ++pos_;
        const std::size_t lo = pos_;
        while (is_digit(peek())) ++pos_;
        std::u32string_view min(s_.data() + lo, pos_ - lo), max;
        bool ok = !min.empty();
        if (ok && peek() == ',') {
            ++pos_;
            const std::size_t hi = pos_;
            while (is_digit(peek())) ++pos_;
            max = std::u32string_view(s_.data() + hi, pos_ - hi);
        }
        if (!ok || peek() != '}')
            return fail(at, "incomplete quantifier: `{` starts `{n}`, `{n,}` or `{n,m}`; write `\\{` for the character");
        ++pos_;
        if (!max.empty() && greater(min, max)) return fail(at, "numbers out of order in quantifier");
        return true;
    }

    void group_open() {
        const std::size_t at = pos_;
        ++pos_;
        bool lookaround = false;
        if (peek() == '?') {
            const char32_t kind = peek(1);
            if (kind == ':') {
                pos_ += 2;
            } else if (kind == '=' || kind == '!') {
                pos_ += 2;
                lookaround = true;
            } else if (kind == '<' && (peek(2) == '=' || peek(2) == '!')) {
                pos_ += 3;
                lookaround = true;
            } else if (kind == '<') {
                pos_ += 2;
                std::u32string name;
                if (!group_name(at, name)) return;
                for (const auto& n : names_)
                    if (n == name) return void(fail(at, "duplicate group name `" + to_utf8(name) + "`"));
                names_.push_back(std::move(name));
                ++captures_;
            } else if (kind == 'P' && peek(2) == '<') {
                return void(fail(at, "`(?P<name>` is not ECMA-262: write `(?<name>`"));
            } else {
                return void(fail(at, "invalid group: `(?` is followed by `:`, `=`, `!`, `<=`, `<!` or `<name>` "
                                     "(inline flags such as `(?i)` are not ECMA-262)"));
            }
        } else {
            ++captures_;
        }
        open_.push_back(Group{at, lookaround});
        last_ = Last::Nothing;
    }

    // The name of `(?<name>` or `\k<name>`, after its `<`, and the `>`.
    bool group_name(std::size_t at, std::u32string& name) {
        while (peek() != '>') {
            const char32_t c = peek();
            if (c == END) return fail(at, "unclosed group name");
            if (!(name.empty() ? is_name_start(c) : is_name_continue(c)))
                return fail(pos_, "invalid character `" + shown(c) + "` in a group name");
            name.push_back(c);
            ++pos_;
        }
        if (name.empty()) return fail(at, "empty group name");
        ++pos_;
        return true;
    }

    void escape() {
        const std::size_t at = pos_;
        const char32_t e = peek(1);
        switch (e) {
            case END: return void(fail(at, "`\\` at the end of the pattern"));
            case 'b':
            case 'B':
                pos_ += 2;
                last_ = Last::Assertion;
                return;
            case 'k': {
                pos_ += 2;
                if (peek() != '<') return void(fail(at, "`\\k` is followed by `<name>`"));
                ++pos_;
                std::u32string name;
                if (!group_name(at, name)) return;
                named_refs_.emplace_back(at, std::move(name));
                last_ = Last::Atom;
                return;
            }
            default: break;
        }
        if (e >= '1' && e <= '9') {
            ++pos_;
            std::size_t number = 0;
            while (is_digit(peek())) {
                if (number < 100000000) number = number * 10 + std::size_t(peek() - '0');
                ++pos_;
            }
            numbered_refs_.emplace_back(at, number);
            last_ = Last::Atom;
            return;
        }
        if (class_escape(false)) last_ = Last::Atom;
    }

    // `\d`, `\p{...}` and the character escapes, at a `\`; inside a class
    // `\b` (backspace) and `\-` are characters too.
    std::optional<ClassAtom> class_escape(bool in_class) {
        const std::size_t at = pos_;
        const char32_t e = peek(1);
        ClassAtom atom{at, false, 0};
        auto single = [&](char32_t value, std::size_t length) {
            pos_ += length;
            atom.value = value;
            return std::optional<ClassAtom>(atom);
        };
        switch (e) {
            case 'd': case 'D': case 's': case 'S': case 'w': case 'W':
                pos_ += 2;
                atom.is_set = true;
                return atom;
            case 'p': case 'P':
                if (!property()) return std::nullopt;
                atom.is_set = true;
                return atom;
            case 'f': return single('\f', 2);
            case 'n': return single('\n', 2);
            case 'r': return single('\r', 2);
            case 't': return single('\t', 2);
            case 'v': return single('\v', 2);
            case 'c':
                if (!is_ascii_letter(peek(2))) return fail(at, "`\\c` is followed by a letter"), std::nullopt;
                return single(peek(2) % 32, 3);
            case '0':
                if (is_digit(peek(2)))
                    return fail(at, "`\\0` followed by a digit: octal escapes are not ECMA-262 under the `u` flag"),
                           std::nullopt;
                return single(0, 2);
            case 'x': {
                int hi = hex_value(peek(2)), lo = hex_value(peek(3));
                if (hi < 0 || lo < 0) return fail(at, "`\\x` is followed by two hex digits"), std::nullopt;
                return single(char32_t(hi * 16 + lo), 4);
            }
            case 'u': {
                auto value = unicode_escape();
                if (!value) return std::nullopt;
                atom.value = *value;
                return atom;
            }
            case '/': return single('/', 2);
            default: break;
        }
        if (is_syntax_character(e)) return single(e, 2);
        if (in_class && e == 'b') return single('\b', 2);
        if (in_class && e == '-') return single('-', 2);
        std::string message = "invalid escape `\\" + shown(e) + "`";
        if (in_class) message += " in a character class";
        if (e == 'A' || e == 'z' || e == 'Z')
            message += ": not ECMA-262, write `^` or `$`";
        else if (!is_word(e))
            message += in_class ? ": under the `u` flag only `^$\\.*+?()[]{}|/-` are escaped there"
                                : ": under the `u` flag only `^$\\.*+?()[]{}|/` are escaped";
        return fail(at, std::move(message)), std::nullopt;
    }

    // `\uHHHH` (a surrogate pair of two of them is one character) or `\u{H...}`.
    std::optional<char32_t> unicode_escape() {
        const std::size_t at = pos_;
        if (peek(2) == '{') {
            std::size_t i = 3;
            char32_t value = 0;
            for (; hex_value(peek(i)) >= 0; ++i) {
                value = value * 16 + char32_t(hex_value(peek(i)));
                if (value > 0x10FFFF) return fail(at, "`\\u{...}` beyond U+10FFFF"), std::nullopt;
            }
            if (i == 3 || peek(i) != '}') return fail(at, "`\\u{` is followed by hex digits and `}`"), std::nullopt;
            pos_ += i + 1;
            return value;
        }
        auto four = [&](std::size_t from) -> std::optional<char32_t> {
            char32_t value = 0;
            for (std::size_t i = from; i < from + 4; ++i) {
                if (hex_value(peek(i)) < 0) return std::nullopt;
                value = value * 16 + char32_t(hex_value(peek(i)));
            }
            return value;
        };
        auto value = four(2);
        if (!value) return fail(at, "`\\u` is followed by four hex digits or `{...}`"), std::nullopt;
        pos_ += 6;
        if (*value >= 0xD800 && *value <= 0xDBFF && peek() == '\\' && peek(1) == 'u') {
            auto trail = four(2);
            if (trail && *trail >= 0xDC00 && *trail <= 0xDFFF) {
                pos_ += 6;
                return 0x10000 + ((*value - 0xD800) << 10) + (*trail - 0xDC00);
            }
        }
        return value;
    }

    // `\p{Name}` or `\p{Name=Value}`. The names are not checked against
    // Unicode's lists.
    bool property() {
        const std::size_t at = pos_;
        if (peek(2) != '{') return fail(at, "`\\p` is followed by `{property}`");
        pos_ += 3;
        bool name = false, value = false, has_eq = false;
        while (peek() != '}') {
            const char32_t c = peek();
            if (c == END) return fail(at, "unclosed `\\p{`");
            if (c == '=' && name && !has_eq) {
                has_eq = true;
            } else if (is_word(c)) {
                (has_eq ? value : name) = true;
            } else {
                return fail(pos_, "invalid character `" + shown(c) + "` in a Unicode property");
            }
            ++pos_;
        }
        if (!name || (has_eq && !value)) return fail(at, "empty Unicode property");
        ++pos_;
        return true;
    }

    bool character_class() {
        const std::size_t at = pos_;
        ++pos_;
        if (peek() == '^') ++pos_;
        for (;;) {
            if (peek() == END) return fail(at, "unclosed character class");
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            auto from = class_atom();
            if (!from) return false;
            if (peek() != '-' || peek(1) == ']' || peek(1) == END) continue;
            ++pos_;
            auto to = class_atom();
            if (!to) return false;
            if (from->is_set || to->is_set)
                return fail(from->offset, "a range in a character class cannot have a class escape such as `\\d` "
                                          "at either end; write `\\-` for the character");
            if (from->value > to->value) return fail(from->offset, "range out of order in character class");
        }
    }

    std::optional<ClassAtom> class_atom() {
        if (peek() == '\\') return class_escape(true);
        ClassAtom atom{pos_, false, peek()};
        ++pos_;
        return atom;
    }
};

}  // namespace pattern_syntax_detail

std::optional<PatternError> check_pattern(std::string_view pattern) {
    return pattern_syntax_detail::Checker(pattern_syntax_detail::decode(pattern)).run();
}

std::string describe(const PatternError& error) {
    return error.message + " at offset " + std::to_string(error.offset);
}

}  // namespace mv
