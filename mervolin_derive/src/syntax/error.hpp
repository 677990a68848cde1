// Errors of the core: an ordered, non-empty list of messages, each with the
// span range it points at, and a value-or-error Result.
#pragma once

#include <cassert>  // for users that assert; Result itself throws
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "syntax/list.hpp"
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
    static Error spanned(TokenRun tokens, std::string message) {
        return Error(std::move(message), first_span(tokens), last_span(tokens));
    }

    // Appends the messages of `other` after ours.
    void combine(Error other) {
        for (auto& m : other.messages_) messages_.push_back(std::move(m));
    }

    const List<ErrorMessage>& messages() const { return messages_; }
    const std::string& first_message() const { return messages_.front().message; }

    // One `::std::compile_error! { "message" }` per message (`::std`, not `::core`, resolves in
    // every edition, as the generated paths do): the path tokens carry the start span, the
    // literal and braces the end span.
    TokenStream to_compile_error() const;

private:
    List<ErrorMessage> messages_;
};

// Defined once, in token.cpp.
MV_LIST_MEMBERS(extern, ErrorMessage)

namespace result_detail {
// Misuse of a Result (the value of an error, the error of a value) throws,
// so that the C ABI boundary reports it as a compile error instead of the
// process aborting inside the compiler.
[[noreturn]] void throw_misuse(const char* what);
// The error side lives on the heap: errors are rare, and one pointer keeps
// every Result<T> a T and a word, with nothing instantiated per T for it.
Error* clone_error(const Error* e);
void delete_error(Error* e) noexcept;
Error* new_error(Error&& e);
}  // namespace result_detail

// A failed result's error, passed on to a result of another type without
// copying it (`Result<T>::failure()`).
struct [[nodiscard]] Failure {
    Error* error;
};

// What every Result<T> shares, whatever T: the error side and the checks,
// defined once instead of once per T.
class ResultBase {
public:
    bool ok() const { return has_value_; }
    explicit operator bool() const { return has_value_; }

    Error& error() & { check_error(); return *error_; }
    const Error& error() const& { check_error(); return *error_; }
    Error&& error() && { check_error(); return std::move(*error_); }
    // Gives up the error, for a result of another type to hold.
    Failure failure() && {
        check_error();
        return Failure{std::exchange(error_, nullptr)};
    }

protected:
    ResultBase() = default;
    explicit ResultBase(Error* error) : error_(error) {}
    ResultBase(Error* error, bool has_value) : error_(error), has_value_(has_value) {}

    void check_value() const {
        if (!has_value_) result_detail::throw_misuse("the value of a failed result");
    }
    void check_error() const {
        if (!error_) result_detail::throw_misuse("the error of a result without one");
    }

    Error* error_ = nullptr;
    bool has_value_ = false;
};

template <typename T>
class [[nodiscard]] Result : public ResultBase {
public:
    Result(T value) : ResultBase(nullptr, true) { new (&value_) T(std::move(value)); }
    Result(Error error) : ResultBase(result_detail::new_error(std::move(error))) {}
    Result(Failure failure) : ResultBase(failure.error) {}
    Result(const Result& o) : ResultBase(result_detail::clone_error(o.error_), o.has_value_) {
        if (has_value_) new (&value_) T(o.value_);
    }
    // A moved-from Result holds neither a value nor an error.
    Result(Result&& o) noexcept : ResultBase(o.error_, o.has_value_) {
        o.error_ = nullptr;
        if (has_value_) new (&value_) T(std::move(o.value_));
    }
    Result& operator=(Result o) noexcept {
        if (this != &o) {
            this->~Result();
            new (this) Result(std::move(o));
        }
        return *this;
    }
    ~Result() {
        if (has_value_) value_.~T();
        result_detail::delete_error(error_);
    }

    T& value() & { check_value(); return value_; }
    const T& value() const& { check_value(); return value_; }
    T&& value() && { check_value(); return std::move(value_); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    union {
        T value_;
    };
};

// Success without a value.
struct Unit {};
using Status = Result<Unit>;
inline Status success() { return Unit{}; }

}  // namespace mv
