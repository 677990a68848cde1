// A node that is one of several alternatives: an index and inline storage, as
// std::variant, with a fraction of its template machinery. The alternatives
// are plain data (syntax nodes in an arena), so a choice is too: copied as
// bytes, never destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace mv::syn {

namespace choice_detail {
template <typename T, typename... Ts>
constexpr std::size_t index_of() {
    constexpr bool matches[] = {std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < sizeof...(Ts); ++i)
        if (matches[i]) return i;
    return sizeof...(Ts);
}
template <std::size_t I, typename T, typename... Ts>
struct nth {
    using type = typename nth<I - 1, Ts...>::type;
};
template <typename T, typename... Ts>
struct nth<0, T, Ts...> {
    using type = T;
};
template <typename... Ts>
constexpr std::size_t max_size() {
    std::size_t m = 0;
    for (std::size_t s : {sizeof(Ts)...}) m = s > m ? s : m;
    return m;
}
// Misuse (`get` of another alternative) throws, as a Result's does.
[[noreturn]] void throw_wrong_alternative();
}  // namespace choice_detail

template <typename... Ts>
class Choice {
public:
    template <typename T>
    static constexpr std::size_t index_of = choice_detail::index_of<std::remove_cvref_t<T>, Ts...>();

    // The first alternative, value-initialized.
    Choice();
    template <typename A, typename = std::enable_if_t<(index_of<A> < sizeof...(Ts))>>
    Choice(A&& alternative) : index_(std::uint8_t(index_of<A>)) {
        new (storage_) std::remove_cvref_t<A>(std::forward<A>(alternative));
    }
    template <typename A, typename = std::enable_if_t<(index_of<A> < sizeof...(Ts))>>
    Choice& operator=(A&& alternative) {
        return *this = Choice(std::forward<A>(alternative));
    }

    std::size_t index() const { return index_; }

    template <typename T>
    T* get_if() {
        return index_ == index_of<T> ? std::launder(reinterpret_cast<T*>(storage_)) : nullptr;
    }
    template <typename T>
    const T* get_if() const {
        return index_ == index_of<T> ? std::launder(reinterpret_cast<const T*>(storage_)) : nullptr;
    }

    // Calls `f` with the held alternative.
    template <typename F>
    decltype(auto) visit(F&& f) const {
        return visit_at<0>(f);
    }

private:
    template <std::size_t I, typename F>
    decltype(auto) visit_at(F& f) const {
        using T = typename choice_detail::nth<I, Ts...>::type;
        if constexpr (I + 1 == sizeof...(Ts)) {
            return f(*std::launder(reinterpret_cast<const T*>(storage_)));
        } else {
            if (index_ == I) return f(*std::launder(reinterpret_cast<const T*>(storage_)));
            return visit_at<I + 1>(f);
        }
    }
    alignas(Ts...) unsigned char storage_[choice_detail::max_size<Ts...>()];
    std::uint8_t index_ = 0;
};

// The std::variant spellings, for code that reads a choice.
template <typename T, typename... Ts>
T* get_if(Choice<Ts...>* c) {
    return c ? c->template get_if<T>() : nullptr;
}
template <typename T, typename... Ts>
const T* get_if(const Choice<Ts...>* c) {
    return c ? c->template get_if<T>() : nullptr;
}
template <typename T, typename... Ts>
T& get(Choice<Ts...>& c) {
    if (T* p = c.template get_if<T>()) return *p;
    choice_detail::throw_wrong_alternative();
}
template <typename T, typename... Ts>
const T& get(const Choice<Ts...>& c) {
    if (const T* p = c.template get_if<T>()) return *p;
    choice_detail::throw_wrong_alternative();
}
template <typename T, typename... Ts>
bool holds_alternative(const Choice<Ts...>& c) {
    return c.index() == Choice<Ts...>::template index_of<T>;
}
template <typename F, typename... Ts>
decltype(auto) visit(F&& f, const Choice<Ts...>& c) {
    return c.visit(f);
}

template <typename... Ts>
Choice<Ts...>::Choice() {
    static_assert(((std::is_trivially_copyable_v<Ts> && std::is_trivially_destructible_v<Ts>) && ...),
                  "the alternatives of a choice are plain data");
    using First = typename choice_detail::nth<0, Ts...>::type;
    new (storage_) First();
}

}  // namespace mv::syn
