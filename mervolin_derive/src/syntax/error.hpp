// Errors of the core: an ordered, non-empty list of messages, each with the
// span range it points at, and a value-or-error Result.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "syntax/token.hpp"

namespace mv {

struct ErrorMessage {
    std::string message;
    Span start = call_site;
    Span end = call_site;
};

class Error {
public:
    Error(std::string message, Span span) : Error(std::move(message), span, span) {}
    Error(std::string message, Span start, Span end) {
        messages_.push_back({std::move(message), start, end});
    }
    // Spanned by the range from the first to the last token of `tokens`.
    static Error spanned(const TokenStream& tokens, std::string message) {
        return Error(std::move(message), first_span(tokens), last_span(tokens));
    }

    // Appends the messages of `other` after ours.
    void combine(Error other) {
        for (auto& m : other.messages_) messages_.push_back(std::move(m));
    }

    const std::vector<ErrorMessage>& messages() const { return messages_; }
    const std::string& first_message() const { return messages_.front().message; }

    // One `::core::compile_error! { "message" }` per message: the path tokens
    // carry the start span, the literal and braces the end span.
    TokenStream to_compile_error() const;

private:
    std::vector<ErrorMessage> messages_;
};

// Two optionals rather than a std::variant: instantiating variant machinery
// for every result type of the parser costs noticeably more compile time.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    T& value() & { assert(ok()); return *value_; }
    const T& value() const& { assert(ok()); return *value_; }
    T&& value() && { assert(ok()); return std::move(*value_); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    Error& error() & { assert(!ok()); return *error_; }
    const Error& error() const& { assert(!ok()); return *error_; }
    Error&& error() && { assert(!ok()); return std::move(*error_); }

private:
    std::optional<T> value_;
    std::optional<Error> error_;
};

// Success without a value.
struct Unit {};
using Status = Result<Unit>;
inline Status success() { return Unit{}; }

}  // namespace mv
