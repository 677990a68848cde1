/*
 * Checks a regular expression against the ECMA-262 syntax of the `u` flag and reports one fault,
 * with its offset, or none; it builds no tree and matches no text. The pattern is decoded once
 * into code points, then a single cursor, `pos_`, moves over them term by term. Between terms
 * `last_` remembers whether a quantifier may follow, `open_` holds the unclosed groups, and
 * `records_` with `captures_` gather names, references and the group count. References may point
 * forward, so they are resolved only after the scan has reached the end without a fault.
 */
#include "syntax/pattern_syntax.hpp"

#include <vector>

#include "syntax/utf8.hpp"

namespace mv {

namespace pattern_syntax_detail {

// The checker keeps its text as one array of code points and its names and
// references as ranges of it, in plain records of one type: a u32string (no
// library instantiates it ahead) and a container per kind of record would
// each be compiled here, member by member.

constexpr char32_t END = 0xFFFFFFFE;  // past the last character

// `/` and `-` are absent on purpose: class_escape accepts `\/` everywhere and `\-` only inside a
// character class, so adding them here would loosen both rules.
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

// Gives -1 for anything but a hex digit, END included, so callers test the sign to find both a bad
// digit and the end of a run.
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

// The code points of a UTF-8 text.
struct Decoded {
    // A code point takes at least one byte of UTF-8, so the byte count is enough room for the
    // array. `size` ends as the number of code points: for `é)` that is 2, though the text has 3
    // bytes.
    explicit Decoded(std::string_view text) : chars(new char32_t[text.size() + 1]) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t len = 1;
            chars[size++] = decode_utf8(text, i, len);
            i += len;
        }
    }
    ~Decoded() { delete[] chars; }
    // The destructor deletes `chars`, so a copied object would delete the same array twice.
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;

    char32_t* chars;
    std::size_t size = 0;
};

// What the last term of the current alternative is, for its quantifier.
enum class Last { Nothing, Assertion, Quantified, Atom };

// One atom of a character class: a character, or a set (`\d`, `\p{L}`).
struct ClassAtom {
    // Index of the atom's first code point, its `\` if escaped; range faults are reported at the
    // offset of the lower end.
    std::size_t offset = 0;
    bool is_set = false;
    // Stays 0 for a set and means nothing there, so `is_set` has to be tested before two values
    // are compared.
    char32_t value = 0;
};

// A run of the pattern's code points: a group name, a run of digits.
struct Range {
    std::size_t from = 0;
    std::size_t size = 0;
};

// An open group (`number` 1 for a lookaround), a group's name, or a
// backreference by number or by name, found at `offset`.
struct Record {
    enum class Kind { Group, Name, NumberRef, NameRef };
    Kind kind = Kind::Group;
    std::size_t offset = 0;
    std::size_t number = 0;
    Range name;
};

class Checker {
public:
    explicit Checker(std::string_view pattern) : s_(pattern) {}

    // Each term either moves `pos_` forward or records a fault, which is what makes the loop end.
    // A new kind of term has to keep to that.
    std::optional<PatternError> run() {
        while (!failed_ && pos_ < s_.size) term();
        if (!failed_) check_at_end();
        if (!failed_) return std::nullopt;
        return error_;
    }

private:
    Decoded s_;
    std::size_t pos_ = 0;
    // Starts as Nothing, so a pattern that begins with `*` has nothing to repeat. Each term that
    // succeeds sets it anew.
    Last last_ = Last::Nothing;
    // Capturing groups opened so far, plain and named; lookarounds and `(?:` do not count. It is
    // the pattern's total only once the scan is over.
    std::size_t captures_ = 0;
    std::vector<Record> open_;     // the groups not closed yet, innermost last
    std::vector<Record> records_;  // names and backreferences, in order
    bool failed_ = false;
    PatternError error_;

    // Gives END instead of reading past the array, so callers may look several places ahead
    // without checking the length. END lies above U+10FFFF and so equals no real character.
    char32_t peek(std::size_t ahead = 0) const { return pos_ + ahead < s_.size ? s_.chars[pos_ + ahead] : END; }

    bool same(Range a, Range b) const {
        if (a.size != b.size) return false;
        for (std::size_t i = 0; i < a.size; ++i)
            if (s_.chars[a.from + i] != s_.chars[b.from + i]) return false;
        return true;
    }

    void append(std::string& out, Range r) const {
        for (std::size_t i = 0; i < r.size; ++i) append_utf8(out, s_.chars[r.from + i]);
    }

    // Whether the decimal digits `a` stand for a larger number than `b`.
    bool greater(Range a, Range b) const {
        while (a.size > 1 && s_.chars[a.from] == '0') ++a.from, --a.size;
        while (b.size > 1 && s_.chars[b.from] == '0') ++b.from, --b.size;
        // With leading zeros gone, the longer run is the larger number, and equal lengths are
        // decided by the first differing digit. Nothing is converted, so long runs cannot
        // overflow: `{007,10}` compares `7` with `10` and is in order.
        if (a.size != b.size) return a.size > b.size;
        for (std::size_t i = 0; i < a.size; ++i)
            if (s_.chars[a.from + i] != s_.chars[b.from + i]) return s_.chars[a.from + i] > s_.chars[b.from + i];
        return false;
    }

    // Keeps the earliest fault; its message is `text` with `c` (a character
    // of the pattern, nothing past its end) or `name` after it, then `tail`.
    bool fail(std::size_t offset, const char* text, char32_t c = END, const char* tail = "",
              const Range* name = nullptr) {
        // Matters in check_at_end, where several faults can turn up out of order. For `\2(` the
        // unclosed group at offset 2 is recorded first, then the reference at offset 0 replaces
        // it. The result is false in either case, so a bool method can end with `return
        // fail(...)`.
        if (failed_ && offset >= error_.offset) return false;
        failed_ = true;
        error_.offset = offset;
        error_.message = text;
        if (c != END && c != invalid_code_point) append_utf8(error_.message, c);
        if (name) append(error_.message, *name);
        error_.message += tail;
        return false;
    }

    // The checks that need the whole pattern: every group closed, every
    // backreference naming one.
    void check_at_end() {
        // The last entry is the innermost open group, so `((` is reported at offset 1.
        if (!open_.empty()) fail(open_.back().offset, "unclosed group");
        for (const Record& r : records_) {
            // References are compared with the final count, so `\1(a)` passes although its group
            // comes later.
            if (r.kind == Record::Kind::NumberRef && r.number > captures_) fail_unknown_number(r);
            if (r.kind == Record::Kind::NameRef && !known_name(r.name))
                fail(r.offset, "backreference `\\k<", END, ">` names no group", &r.name);
        }
    }

    bool known_name(Range name) const {
        for (const Record& r : records_)
            if (r.kind == Record::Kind::Name && same(r.name, name)) return true;
        return false;
    }

    void fail_unknown_number(const Record& r) {
        std::string tail = "` names no group (the pattern has " + std::to_string(captures_) + ")";
        std::string head = "backreference `\\" + std::to_string(r.number);
        // `head` and `tail` are locals, which is enough because fail copies their text into the
        // message before it returns.
        fail(r.offset, head.c_str(), END, tail.c_str());
    }

    void close_group(std::size_t at) {
        if (open_.empty()) return void(fail(at, "unmatched `)`"));
        // Lookarounds cannot be repeated under the `u` flag.
        last_ = open_.back().number ? Last::Assertion : Last::Atom;
        open_.pop_back();
        ++pos_;
    }

    // Reads the character without a bounds check, so it may be called only while `pos_` is below
    // the size, as run() ensures.
    void term() {
        const std::size_t at = pos_;
        switch (s_.chars[pos_]) {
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
            case ')': return close_group(at);
            case '*':
            case '+':
            case '?':
                ++pos_;
                return quantified(at);
            case '{':
                // The shape is checked before the thing it repeats: a pattern starting with `{x`
                // is an incomplete quantifier, while one starting with `{2}` has nothing to
                // repeat.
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

    Range digits() {
        Range r{pos_, 0};
        while (is_digit(peek())) ++pos_, ++r.size;
        return r;
    }

    // `{n}`, `{n,}`, `{n,m}`; a `{` that starts none of them is an error.
    bool braces() {
        const std::size_t at = pos_;
        ++pos_;
        const Range min = digits();
        Range max;
        // The minimum is required, so `{,5}` is refused as incomplete.
        bool ok = min.size != 0;
        if (ok && peek() == ',') {
            ++pos_;
            max = digits();
        }
        if (!ok || peek() != '}')
            return fail(at, "incomplete quantifier: `{` starts `{n}`, `{n,}` or `{n,m}`; write `\\{` for the character");
        ++pos_;
        // An empty `max` means `{n}` or `{n,}`, which have no upper bound to compare. Equal bounds
        // such as `{3,3}` pass.
        if (max.size != 0 && greater(min, max)) return fail(at, "numbers out of order in quantifier");
        return true;
    }

    // `(?<name>`, after its `<`.
    bool named_group(std::size_t at) {
        Range name;
        if (!group_name(at, name)) return false;
        // Has to come before the push, or the name would find itself. The search covers the whole
        // pattern so far, so a name used again in another alternative is a duplicate too.
        if (known_name(name)) return fail(at, "duplicate group name `", END, "`", &name);
        records_.push_back(Record{Record::Kind::Name, at, 0, name});
        ++captures_;
        return true;
    }

    void group_open() {
        const std::size_t at = pos_;
        ++pos_;
        bool lookaround = false;
        if (peek() == '?') {
            // `pos_` is at the `?` here, so the steps below count from it: 2 passes `?:`, and 3
            // passes `?<=`.
            const char32_t kind = peek(1);
            if (kind == ':') {
                pos_ += 2;
            } else if (kind == '=' || kind == '!') {
                pos_ += 2;
                lookaround = true;
            } else if (kind == '<' && (peek(2) == '=' || peek(2) == '!')) {
                // Tested before the plain `<` case, which would otherwise take the `=` or `!` for
                // the first character of a name.
                pos_ += 3;
                lookaround = true;
            } else if (kind == '<') {
                pos_ += 2;
                if (!named_group(at)) return;
            } else if (kind == 'P' && peek(2) == '<') {
                return void(fail(at, "`(?P<name>` is not ECMA-262: write `(?<name>`"));
            } else {
                return void(fail(at, "invalid group: `(?` is followed by `:`, `=`, `!`, `<=`, `<!` or `<name>` "
                                     "(inline flags such as `(?i)` are not ECMA-262)"));
            }
        } else {
            // Named groups are counted in named_group instead; counting them here as well would
            // let references to missing groups through.
            ++captures_;
        }
        open_.push_back(Record{Record::Kind::Group, at, lookaround ? 1u : 0u, {}});
        // The content starts afresh, so `(*a)` has nothing to repeat even when an atom stands
        // before the `(`.
        last_ = Last::Nothing;
    }

    // The name of `(?<name>` or `\k<name>`, after its `<`, and the `>`.
    bool group_name(std::size_t at, Range& name) {
        // Only the range grows as characters are accepted; no text is copied. A bad character is
        // reported at its own offset, and an empty or unclosed name at `at`, where the group or
        // reference begins.
        name = Range{pos_, 0};
        while (peek() != '>') {
            const char32_t c = peek();
            if (c == END) return fail(at, "unclosed group name");
            if (!(name.size == 0 ? is_name_start(c) : is_name_continue(c)))
                return fail(pos_, "invalid character `", c, "` in a group name");
            ++name.size;
            ++pos_;
        }
        if (name.size == 0) return fail(at, "empty group name");
        ++pos_;
        return true;
    }

    // `\k<name>`
    void named_reference(std::size_t at) {
        pos_ += 2;
        if (peek() != '<') return void(fail(at, "`\\k` is followed by `<name>`"));
        ++pos_;
        Range name;
        if (!group_name(at, name)) return;
        // Not looked up yet: the group may be defined further on, so check_at_end settles it.
        records_.push_back(Record{Record::Kind::NameRef, at, 0, name});
        last_ = Last::Atom;
    }

    // `\1`, `\12`, ...
    void numbered_reference(std::size_t at) {
        ++pos_;
        std::size_t number = 0;
        while (is_digit(peek())) {
            // Stops adding digits once the number has nine significant ones, so it cannot
            // overflow, while the loop still consumes the rest. Digits are taken greedily: `\12`
            // is a reference to group 12, not `\1` followed by a `2`.
            if (number < 100000000) number = number * 10 + std::size_t(peek() - '0');
            ++pos_;
        }
        records_.push_back(Record{Record::Kind::NumberRef, at, number, {}});
        last_ = Last::Atom;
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
            case 'k': return named_reference(at);
            default: break;
        }
        // `\0` is left to class_escape, where it is the null character. Inside a class this method
        // is not used, so `[\1]` is an invalid escape.
        if (e >= '1' && e <= '9') return numbered_reference(at);
        ClassAtom atom;
        // Outside a class the atom's value is not needed; what counts is that the escape is valid
        // and `pos_` has moved past it.
        if (class_escape(false, atom)) last_ = Last::Atom;
    }

    // `length` counts from the `\`, because class_escape only peeks and leaves `pos_` there until
    // the escape has proved valid.
    bool single(ClassAtom& atom, char32_t value, std::size_t length) {
        pos_ += length;
        atom.value = value;
        return true;
    }

    // An escape that is none of ECMA-262's, at `at`.
    bool fail_invalid_escape(std::size_t at, char32_t e, bool in_class) {
        const char* tail = "`";
        // These are text anchors in other regex dialects, so the message points to `^` and `$`.
        // Other letters, digits and `_` get no list of the allowed escapes.
        if (e == 'A' || e == 'z' || e == 'Z')
            tail = in_class ? "` in a character class: not ECMA-262, write `^` or `$`" : "`: not ECMA-262, write `^` or `$`";
        else if (!is_word(e))
            tail = in_class ? "` in a character class: under the `u` flag only `^$\\.*+?()[]{}|/-` are escaped there"
                            : "`: under the `u` flag only `^$\\.*+?()[]{}|/` are escaped";
        else if (in_class)
            tail = "` in a character class";
        return fail(at, "invalid escape `\\", e, tail);
    }

    // `\d`, `\p{...}` and the character escapes, at a `\`; inside a class
    // `\b` (backspace) and `\-` are characters too.
    bool class_escape(bool in_class, ClassAtom& atom) {
        const std::size_t at = pos_;
        const char32_t e = peek(1);
        atom = ClassAtom{at, false, 0};
        switch (e) {
            case 'd': case 'D': case 's': case 'S': case 'w': case 'W':
                pos_ += 2;
                atom.is_set = true;
                return true;
            case 'p': case 'P':
                atom.is_set = true;
                return property();
            case 'f': return single(atom, '\f', 2);
            case 'n': return single(atom, '\n', 2);
            case 'r': return single(atom, '\r', 2);
            case 't': return single(atom, '\t', 2);
            case 'v': return single(atom, '\v', 2);
            case 'c':
                if (!is_ascii_letter(peek(2))) return fail(at, "`\\c` is followed by a letter");
                // The remainder maps both cases of a letter to the same control character: `A` is
                // 65 and `a` is 97, and both give 1.
                return single(atom, peek(2) % 32, 3);
            case '0':
                if (is_digit(peek(2)))
                    return fail(at, "`\\0` followed by a digit: octal escapes are not ECMA-262 under the `u` flag");
                return single(atom, 0, 2);
            case 'x': {
                int hi = hex_value(peek(2)), lo = hex_value(peek(3));
                if (hi < 0 || lo < 0) return fail(at, "`\\x` is followed by two hex digits");
                return single(atom, char32_t(hi * 16 + lo), 4);
            }
            case 'u': return unicode_escape(atom.value);
            case '/': return single(atom, '/', 2);
            default: break;
        }
        if (is_syntax_character(e)) return single(atom, e, 2);
        if (in_class && e == 'b') return single(atom, '\b', 2);
        if (in_class && e == '-') return single(atom, '-', 2);
        return fail_invalid_escape(at, e, in_class);
    }

    // Four hex digits at `peek(from)`.
    bool four_hex(std::size_t from, char32_t& value) const {
        // Only peeks, so unicode_escape can examine a possible second half of a pair and leave it
        // unread if it does not fit.
        value = 0;
        for (std::size_t i = from; i < from + 4; ++i) {
            if (hex_value(peek(i)) < 0) return false;
            value = value * 16 + char32_t(hex_value(peek(i)));
        }
        return true;
    }

    // `\u{H...}`
    bool braced_unicode_escape(char32_t& value) {
        const std::size_t at = pos_;
        std::size_t i = 3;
        value = 0;
        for (; hex_value(peek(i)) >= 0; ++i) {
            value = value * 16 + char32_t(hex_value(peek(i)));
            // Checked after each digit, so the value cannot overflow however many digits follow;
            // leading zeros are accepted in any number.
            if (value > 0x10FFFF) return fail(at, "`\\u{...}` beyond U+10FFFF");
        }
        if (i == 3 || peek(i) != '}') return fail(at, "`\\u{` is followed by hex digits and `}`");
        pos_ += i + 1;
        return true;
    }

    // `\uHHHH` (a surrogate pair of two of them is one character) or `\u{H...}`.
    bool unicode_escape(char32_t& value) {
        if (peek(2) == '{') return braced_unicode_escape(value);
        if (!four_hex(2, value)) return fail(pos_, "`\\u` is followed by four hex digits or `{...}`");
        pos_ += 6;
        char32_t trail = 0;
        if (value >= 0xD800 && value <= 0xDBFF && peek() == '\\' && peek(1) == 'u' && four_hex(2, trail) &&
            trail >= 0xDC00 && trail <= 0xDFFF) {
            pos_ += 6;
            value = 0x10000 + ((value - 0xD800) << 10) + (trail - 0xDC00);
        }
        return true;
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
            // Accepts one `=`, and only after a name: in `\p{=L}` or `\p{a=b=c}` the offending `=`
            // falls through to the invalid character fault.
            if (c == '=' && name && !has_eq) {
                has_eq = true;
            } else if (is_word(c)) {
                (has_eq ? value : name) = true;
            } else {
                return fail(pos_, "invalid character `", c, "` in a Unicode property");
            }
            ++pos_;
        }
        // Catches `\p{}` and `\p{Script=}`; both parts must have at least one character.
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
            // Tested before an atom is read, so `[]` and `[^]` are complete classes. In `[]a]` the
            // class ends at the first `]`, and the last one is then a lone `]`.
            if (peek() == ']') {
                ++pos_;
                return true;
            }
            ClassAtom from;
            if (!class_atom(from)) return false;
            // A `-` just before the `]` is a plain character: the next round reads it as an atom,
            // so `[a-]` and `[\d-]` pass. The END test leaves a cut-off class such as `[a-` to the
            // unclosed fault above.
            if (peek() != '-' || peek(1) == ']' || peek(1) == END) continue;
            ++pos_;
            ClassAtom to;
            if (!class_atom(to)) return false;
            if (from.is_set || to.is_set)
                return fail(from.offset, "a range in a character class cannot have a class escape such as `\\d` "
                                         "at either end; write `\\-` for the character");
            // Compares code points, and equal ends such as `[a-a]` pass. After a range the loop
            // starts over, so in `[a-c-e]` the second `-` is a character by itself.
            if (from.value > to.value) return fail(from.offset, "range out of order in character class");
        }
    }

    // The caller has ruled out the end of the pattern, and a closing `]` too, so whatever is here
    // without a `\` is a character, even `[` or `*`.
    bool class_atom(ClassAtom& atom) {
        if (peek() == '\\') return class_escape(true, atom);
        atom = ClassAtom{pos_, false, peek()};
        ++pos_;
        return true;
    }
};

}  // namespace pattern_syntax_detail

// An empty result means the pattern passed. The text is decoded during construction, so the view
// is not kept after the call.
std::optional<PatternError> check_pattern(std::string_view pattern) {
    return pattern_syntax_detail::Checker(pattern).run();
}

std::string describe(const PatternError& error) {
    // The offset counts code points from 0, not bytes: in `é)` the unmatched `)` is at offset 1.
    return error.message + " at offset " + std::to_string(error.offset);
}

}  // namespace mv
