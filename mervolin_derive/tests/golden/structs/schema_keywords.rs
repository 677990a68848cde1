/// Doc.
#[mervolin(inline, example = Note::sample(), examples({"k": [1, null]}, null))]
#[mervolin(extend("x-internal" = true, "$comment" = "c"))]
struct Note {
    #[mervolin(format = "uuid", read_only, extend("x-order" = 1))]
    id: String,
    #[mervolin(write_only, range(exclusive_min = 0, max = 10), multiple_of = 0.5)]
    level: f64,
    #[mervolin(min_properties = 1, max_properties = "MAX")]
    tags: BTreeMap<String, u8>,
}
