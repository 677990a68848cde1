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

// The first and last spans among the top-level tokens that do not carry the
// call site. The pre-processing rebuilds each node's serde attribute from
// call-site brackets around the user's items; an error on a whole node should
// point at what the user wrote, not stretch back to the derive.
SpanRange user_span_range(const TokenStream& tokens);

template <typename T>
SpanRange span_of(const T& node) {
    return user_span_range(syn::tokens_of(node));
}

inline void error_at(Ctxt& cx, SpanRange at, std::string message) {
    cx.error_at(at.start, at.end, std::move(message));
}

// The checks that run once every node has been read, in their order.
void check_container(Ctxt& cx, const Container& cont);

}  // namespace mv::serde_view::read_detail
