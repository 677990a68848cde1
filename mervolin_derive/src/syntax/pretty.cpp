#include "syntax/pretty.hpp"

namespace mv {

namespace pretty_detail {

class PrettyPrinter {
public:
    std::string finish() {
        if (!out_.empty() && out_.back() != '\n') out_ += '\n';
        return std::move(out_);
    }

    // `statements` is set at the top level and inside braces, where `;` ends a line.
    void stream(TokenRun run, bool statements = true) {
        const TokenLevel ts(run);
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const TokenTree& t = ts[i];
            tree(t);
            if (i + 1 == ts.size()) break;
            if ((statements && t.is_punct(';')) || (t.is_group(Delimiter::Brace) && !next_continues(ts, i))) {
                if (!(t.is_punct() && t.spacing == Spacing::Joint)) {
                    newline();
                    continue;
                }
            }
            bool after_path_sep = i > 0 && t.is_punct(':') && ts[i - 1].is_punct(':') &&
                                  ts[i - 1].spacing == Spacing::Joint;
            if (needs_space(t, ts[i + 1], after_path_sep)) space();
        }
    }

private:
    // Spaces that re-lexing needs are always kept: between two puncts exactly
    // when the first is alone, and between words. Elsewhere they follow the
    // usual Rust style (`a::b`, `f(x)`, `Vec<T>`, `x: u8`, `#[attr]`).
    static bool needs_space(const TokenTree& prev, const TokenTree& next, bool prev_ends_path_sep) {
        // Jointness glues only to a following punct (or a lifetime's tick to its name).
        if (prev.is_punct() && prev.spacing == Spacing::Joint && (next.is_punct() || prev.is_punct('\''))) return false;
        if (prev.is_punct() && next.is_punct()) {
            // The lexer leaves a punct before a lifetime alone, so `<'a` and `&'a` re-lex as written.
            if (next.is_punct('\'') && (prev.is_punct('<') || prev.is_punct('&'))) return false;
            return true;
        }
        if (next.is_punct(',') || next.is_punct(';') || next.is_punct('.') || next.is_punct('?') || next.is_punct(':'))
            return false;
        if (prev_ends_path_sep || prev.is_punct('.') || prev.is_punct('#') || prev.is_punct('&') || prev.is_punct('<'))
            return false;
        if (next.is_punct('>')) return false;
        if (next.is_punct('<') || next.is_punct('!')) return !prev.is_ident();
        bool call_like = next.is_group(Delimiter::Parenthesis) || next.is_group(Delimiter::Bracket);
        if (call_like && (prev.is_ident() || prev.is_punct('!') || prev.is_punct('>'))) return false;
        return true;
    }

    // After a closing brace, stay on the line for `;`, `,`, `.`, `)` and the like.
    static bool next_continues(const TokenLevel& ts, std::size_t i) {
        if (i + 1 >= ts.size()) return false;
        const TokenTree& n = ts[i + 1];
        return n.is_punct(';') || n.is_punct(',') || n.is_punct('.') || n.is_punct(')');
    }

    void tree(const TokenTree& t) {
        if (!t.is_group()) {
            start_line();
            out_ += t.text;
            return;
        }
        switch (t.delimiter) {
            case Delimiter::Brace:
                start_line();
                if (t.count == 0) {
                    out_ += "{}";
                    return;
                }
                out_ += '{';
                ++indent_;
                newline();
                stream(t.contents());
                --indent_;
                newline();
                start_line();
                out_ += '}';
                return;
            case Delimiter::Parenthesis:
                start_line();
                out_ += '(';
                stream(t.contents(), false);
                out_ += ')';
                return;
            case Delimiter::Bracket:
                start_line();
                out_ += '[';
                stream(t.contents(), false);
                out_ += ']';
                return;
            case Delimiter::None:
                stream(t.contents());
                return;
        }
    }

    void start_line() {
        if (at_line_start_) {
            out_.append(std::size_t(indent_) * 4, ' ');
            at_line_start_ = false;
        }
    }
    void newline() {
        while (!out_.empty() && out_.back() == ' ') out_.pop_back();
        if (!at_line_start_) out_ += '\n';
        at_line_start_ = true;
    }
    void space() {
        if (!at_line_start_) out_ += ' ';
    }

    std::string out_;
    int indent_ = 0;
    bool at_line_start_ = true;
};

}  // namespace pretty_detail

std::string pretty_source(const TokenStream& stream) {
    pretty_detail::PrettyPrinter p;
    p.stream(stream);
    return p.finish();
}

}  // namespace mv
