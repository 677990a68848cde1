struct Pair(#[validate(length(max = 4))] String, #[mervolin(range(min = 0))] i64);
