// The error context of attribute reading: readers record problems and go on,
// so that one derive call reports all of them; the owner checks it once. It
// carries the arena of the derive's syntax trees, where readers build what
// they parse (a type inside a string literal).
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "syntax/arena.hpp"
#include "syntax/error.hpp"

namespace mv::attr {

class Ctxt {
public:
    explicit Ctxt(Arena& arena) : arena_(&arena) {}
    Ctxt(const Ctxt&) = delete;
    Ctxt& operator=(const Ctxt&) = delete;
    // Dropping a context unchecked would lose its errors: a fault of the
    // derive, thrown so that the C ABI boundary reports it as a compile error
    // (an assert would abort rustc). Skipped while another exception unwinds
    // through the owner: throwing then would terminate.
    ~Ctxt() noexcept(false) {
        if (!checked_ && std::uncaught_exceptions() == uncaught_at_creation_)
            throw std::logic_error("error context dropped without being checked");
    }

    // Spanned by the range of `tokens`.
    void error_spanned_by(TokenRun tokens, std::string message) {
        record(Error::spanned(tokens, std::move(message)));
    }
    void error_spanned_by(const TokenStream& tokens, std::string message) {
        error_spanned_by(TokenRun(tokens), std::move(message));
    }
    void error_at(Span start, Span end, std::string message) { record(Error(std::move(message), start, end)); }
    Arena& arena() const { return *arena_; }

    // A parse error of the syntax layer, unchanged.
    void syn_error(Error error) { record(std::move(error)); }

    // Consumes the recorded errors: success when there are none, otherwise one
    // error holding every message in recording order.
    Status check() {
        checked_ = true;
        if (!errors_) return success();
        Error e = std::move(*errors_);
        errors_.reset();
        return e;
    }

private:
    void record(Error e) {
        if (errors_)
            errors_->combine(std::move(e));
        else
            errors_ = std::move(e);
    }

    Arena* arena_;
    std::optional<Error> errors_;
    bool checked_ = false;
    int uncaught_at_creation_ = std::uncaught_exceptions();
};

}  // namespace mv::attr
