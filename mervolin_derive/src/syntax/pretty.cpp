#include "syntax/pretty.hpp"

namespace mv {

namespace pretty_detail {

class PrettyPrinter {
public:
    std::string finish() {
        if (!out_.empty() && out_.back() != '\n') out_ += '\n';
        return std::move(out_);
    }

    void stream(const TokenStream& ts) {
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const TokenTree& t = ts[i];
            tree(t);
            bool joint = t.is_punct() && t.spacing == Spacing::Joint;
            if (joint) continue;
            if (t.is_punct(';') || (t.is_group(Delimiter::Brace) && !next_continues(ts, i))) {
                newline();
            } else if (i + 1 < ts.size()) {
                space();
            }
        }
    }

private:
    // After a closing brace, stay on the line for `;`, `,`, `.`, `)` and the like.
    static bool next_continues(const TokenStream& ts, std::size_t i) {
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
                if (t.stream.empty()) {
                    out_ += "{}";
                    return;
                }
                out_ += '{';
                ++indent_;
                newline();
                stream(t.stream);
                --indent_;
                newline();
                start_line();
                out_ += '}';
                return;
            case Delimiter::Parenthesis:
                start_line();
                out_ += '(';
                stream(t.stream);
                out_ += ')';
                return;
            case Delimiter::Bracket:
                start_line();
                out_ += '[';
                stream(t.stream);
                out_ += ']';
                return;
            case Delimiter::None:
                stream(t.stream);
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
