struct Lengths {
    #[validate(length(min = 1, max = 10))]
    name: String,
    #[validate(length(equal = 3))]
    code: Vec<u8>,
    #[mervolin(length(min = "MIN", max = "limits::MAX"))]
    tags: Vec<String>,
    #[validate(required)]
    plain_required: Option<u8>,
    untouched: String,
}
