struct Bad {
    #[mervolin(length(min = 1, equal = 3))]
    a: String,
    #[mervolin(email, url)]
    b: String,
    #[mervolin(regex = "RE", contains = "x")]
    c: String,
    #[mervolin(regex(flags = "i"))]
    d: String,
    #[validate(range(min = true), length(max = MAX))]
    e: u8,
    #[validate(contains(pattern = 5), regex = "1 +")]
    f: String,
    #[mervolin(inner(email), inner(url))]
    g: Vec<String>,
}
