// Shared by the serde attribute reader's source files only.
#pragma once

#include <string>

#include "serde_view/view.hpp"
#include "syntax/print.hpp"

namespace mv::serde_view::read_detail {

using model::Container;
using model::Field;
using model::Member;
using model::Style;
using model::Variant;

struct SpanRange {
    Span start = call_site;
    Span end = call_site;
};

// From the first to the last token.
inline SpanRange range_of(const TokenStream& tokens) {
    if (tokens.empty()) return {};
    return {tokens.front().span, tokens.back().span};
}

template <typename T>
SpanRange span_of(const T& node) {
    return range_of(syn::tokens_of(node));
}

inline void error_at(Ctxt& cx, SpanRange at, std::string message) {
    cx.error_at(at.start, at.end, std::move(message));
}

// The checks that run once every node has been read, in their order.
void check_container(Ctxt& cx, const Container& cont);

}  // namespace mv::serde_view::read_detail
