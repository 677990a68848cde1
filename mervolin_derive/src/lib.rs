//! Derive macros for `mervolin::JsonSchema`.
//!
//! Everything the derives decide is done by a C++ core linked into this crate;
//! this file only declares the two derives and carries tokens across: it
//! flattens the compiler's token trees into a buffer (keeping their spans in a
//! table), calls the core, and rebuilds the core's answer as a `TokenStream`.
//! Use the derives through the `mervolin` crate, which re-exports them; its
//! documentation of `mervolin::JsonSchema` (the derive) is the reference of
//! every attribute they read.

#![warn(missing_docs)]

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;

/// Derives `mervolin::JsonSchema`: a schema of what serde's derive writes and
/// reads for the type, from its `serde`, `mervolin` and `validate` attributes
/// and its doc comments. The attributes are described, with examples, on the
/// derive's re-export in `mervolin`.
#[proc_macro_derive(JsonSchema, attributes(mervolin, serde, validate))]
pub fn derive_json_schema_wrapper(input: TokenStream) -> TokenStream {
    bridge::expand(input, false)
}

/// Derives `mervolin::JsonSchema` for a field-less enum that serde writes as
/// its integer discriminant: an integer `enum` of the discriminants, from the
/// enum's `#[repr(...)]` type.
#[proc_macro_derive(JsonSchema_repr, attributes(mervolin, serde))]
pub fn derive_json_schema_repr_wrapper(input: TokenStream) -> TokenStream {
    bridge::expand(input, true)
}

mod bridge {
    use super::*;

    // Record tags of the buffer format; the C++ side (src/bridge.cpp) mirrors them.
    const IDENT: u8 = 0;
    const PUNCT: u8 = 1;
    const LITERAL: u8 = 2;
    const GROUP_OPEN: u8 = 3;
    const GROUP_CLOSE: u8 = 4;
    const TEXT: u8 = 5;

    /// The bit of an output span that marks a generated token placed at an input span.
    const LOCATED: u32 = 0x8000_0000;

    const FLAG_REPR: u32 = 1;
    /// Every output token built one by one; set by MERVOLIN_BRIDGE_PER_TOKEN,
    /// only to measure what the call-site text runs save.
    const FLAG_PER_TOKEN: u32 = 2;

    extern "C" {
        fn mervolin_derive_expand(
            input: *const u8,
            input_len: usize,
            flags: u32,
            output: *mut *mut u8,
            output_len: *mut usize,
        ) -> i32;
        fn mervolin_derive_free(output: *mut u8, output_len: usize);
    }

    pub fn expand(input: TokenStream, repr: bool) -> TokenStream {
        let mut spans = Vec::new();
        let mut buffer = Vec::with_capacity(4096);
        encode(input, &mut buffer, &mut spans);

        let mut out_ptr: *mut u8 = std::ptr::null_mut();
        let mut out_len: usize = 0;
        let mut flags = if repr { FLAG_REPR } else { 0 };
        if std::env::var_os("MERVOLIN_BRIDGE_PER_TOKEN").is_some() {
            flags |= FLAG_PER_TOKEN;
        }
        // SAFETY: the core reads exactly `buffer.len()` bytes, and on success
        // hands back a buffer it owns until we return it with
        // `mervolin_derive_free`.
        let status = unsafe {
            mervolin_derive_expand(buffer.as_ptr(), buffer.len(), flags, &mut out_ptr, &mut out_len)
        };
        if status != 0 || out_ptr.is_null() {
            return internal_error("the derive's core failed without a message");
        }
        // SAFETY: `out_ptr` points to `out_len` initialised bytes owned by the core.
        let output = unsafe { std::slice::from_raw_parts(out_ptr, out_len) };
        let result = Decoder { buf: output, pos: 0, spans: &spans }.decode();
        // SAFETY: returned exactly once, with the length the core gave.
        unsafe { mervolin_derive_free(out_ptr, out_len) };
        result.unwrap_or_else(internal_error)
    }

    fn internal_error(message: &str) -> TokenStream {
        let text = format!("::std::compile_error! {{ {:?} }}", format!("mervolin_derive: {message}"));
        TokenStream::from_str(&text).unwrap_or_default()
    }

    fn put_u32(buf: &mut Vec<u8>, value: u32) {
        buf.extend_from_slice(&value.to_le_bytes());
    }

    fn put_text(buf: &mut Vec<u8>, text: &str) {
        put_u32(buf, text.len() as u32);
        buf.extend_from_slice(text.as_bytes());
    }

    // Span 0 is the call site; input spans are numbered from 1.
    fn put_span(buf: &mut Vec<u8>, spans: &mut Vec<Span>, span: Span) {
        spans.push(span);
        put_u32(buf, spans.len() as u32);
    }

    /// Flattens the token trees depth-first without recursion, so deeply
    /// nested input cannot overflow the stack here.
    fn encode(input: TokenStream, buf: &mut Vec<u8>, spans: &mut Vec<Span>) {
        let mut stack = vec![input.into_iter()];
        while let Some(iter) = stack.last_mut() {
            let Some(tree) = iter.next() else {
                stack.pop();
                if !stack.is_empty() {
                    buf.push(GROUP_CLOSE);
                }
                continue;
            };
            match tree {
                TokenTree::Ident(ident) => {
                    buf.push(IDENT);
                    put_span(buf, spans, ident.span());
                    put_text(buf, &ident.to_string());
                }
                TokenTree::Punct(punct) => {
                    buf.push(PUNCT);
                    put_span(buf, spans, punct.span());
                    let mut utf8 = [0u8; 4];
                    let ch = punct.as_char().encode_utf8(&mut utf8);
                    buf.push(ch.as_bytes()[0]);
                    buf.push(matches!(punct.spacing(), Spacing::Joint) as u8);
                }
                TokenTree::Literal(literal) => {
                    buf.push(LITERAL);
                    put_span(buf, spans, literal.span());
                    put_text(buf, &literal.to_string());
                }
                TokenTree::Group(group) => {
                    buf.push(GROUP_OPEN);
                    put_span(buf, spans, group.span());
                    buf.push(match group.delimiter() {
                        Delimiter::Parenthesis => 0,
                        Delimiter::Brace => 1,
                        Delimiter::Bracket => 2,
                        Delimiter::None => 3,
                    });
                    stack.push(group.stream().into_iter());
                }
            }
        }
    }

    /// One level of output under construction: runs of individually built
    /// trees are turned into a stream in one call, then all pieces are
    /// concatenated in one call.
    #[derive(Default)]
    struct Level {
        pieces: Vec<TokenStream>,
        trees: Vec<TokenTree>,
        delimiter: Option<(Delimiter, Span)>,
    }

    impl Level {
        fn push_tree(&mut self, tree: TokenTree) {
            self.trees.push(tree);
        }
        fn push_stream(&mut self, stream: TokenStream) {
            self.flush_trees();
            self.pieces.push(stream);
        }
        fn flush_trees(&mut self) {
            if !self.trees.is_empty() {
                self.pieces.push(self.trees.drain(..).collect());
            }
        }
        fn finish(mut self) -> TokenStream {
            self.flush_trees();
            match self.pieces.len() {
                0 => TokenStream::new(),
                1 => self.pieces.pop().unwrap(),
                _ => self.pieces.into_iter().collect(),
            }
        }
    }

    struct Decoder<'a> {
        buf: &'a [u8],
        pos: usize,
        spans: &'a [Span],
    }

    impl Decoder<'_> {
        fn byte(&mut self) -> Result<u8, &'static str> {
            let b = *self.buf.get(self.pos).ok_or("truncated output")?;
            self.pos += 1;
            Ok(b)
        }
        fn u32(&mut self) -> Result<u32, &'static str> {
            let bytes = self.buf.get(self.pos..self.pos + 4).ok_or("truncated output")?;
            self.pos += 4;
            Ok(u32::from_le_bytes(bytes.try_into().unwrap()))
        }
        fn text(&mut self) -> Result<&str, &'static str> {
            let len = self.u32()? as usize;
            let bytes = self.buf.get(self.pos..self.pos + len).ok_or("truncated output")?;
            self.pos += len;
            std::str::from_utf8(bytes).map_err(|_| "output is not UTF-8")
        }
        // Span 0 is the call site; with LOCATED set, the call site placed at
        // the input span the other bits name: generated code that the compiler
        // reports there, but that lints do not take for the user's.
        fn span(&mut self) -> Result<Span, &'static str> {
            let n = self.u32()?;
            let input = |i: u32| self.spans.get(i as usize - 1).copied().ok_or("unknown span in output");
            match (n & LOCATED, n & !LOCATED) {
                (_, 0) => Ok(Span::call_site()),
                (0, i) => input(i),
                (_, i) => Ok(Span::call_site().located_at(input(i)?)),
            }
        }

        fn decode(mut self) -> Result<TokenStream, &'static str> {
            let mut stack = vec![Level::default()];
            while self.pos < self.buf.len() {
                match self.byte()? {
                    IDENT => {
                        let span = self.span()?;
                        let text = self.text()?;
                        let ident = match text.strip_prefix("r#") {
                            Some(raw) => Ident::new_raw(raw, span),
                            None => Ident::new(text, span),
                        };
                        stack.last_mut().unwrap().push_tree(ident.into());
                    }
                    PUNCT => {
                        let span = self.span()?;
                        let ch = self.byte()? as char;
                        let spacing = if self.byte()? == 1 { Spacing::Joint } else { Spacing::Alone };
                        let mut punct = Punct::new(ch, spacing);
                        punct.set_span(span);
                        stack.last_mut().unwrap().push_tree(punct.into());
                    }
                    LITERAL => {
                        let span = self.span()?;
                        let mut literal =
                            Literal::from_str(self.text()?).map_err(|_| "invalid literal in output")?;
                        literal.set_span(span);
                        stack.last_mut().unwrap().push_tree(literal.into());
                    }
                    GROUP_OPEN => {
                        let span = self.span()?;
                        let delimiter = match self.byte()? {
                            0 => Delimiter::Parenthesis,
                            1 => Delimiter::Brace,
                            2 => Delimiter::Bracket,
                            3 => Delimiter::None,
                            _ => return Err("unknown delimiter in output"),
                        };
                        stack.push(Level { delimiter: Some((delimiter, span)), ..Level::default() });
                    }
                    GROUP_CLOSE => {
                        if stack.len() < 2 {
                            return Err("unbalanced group in output");
                        }
                        let level = stack.pop().unwrap();
                        let (delimiter, span) = level.delimiter.unwrap();
                        let mut group = Group::new(delimiter, level.finish());
                        group.set_span(span);
                        stack.last_mut().unwrap().push_tree(group.into());
                    }
                    TEXT => {
                        let stream =
                            TokenStream::from_str(self.text()?).map_err(|_| "unparsable text in output")?;
                        stack.last_mut().unwrap().push_stream(stream);
                    }
                    _ => return Err("unknown record in output"),
                }
            }
            if stack.len() != 1 {
                return Err("unbalanced group in output");
            }
            Ok(stack.pop().unwrap().finish())
        }
    }
}
