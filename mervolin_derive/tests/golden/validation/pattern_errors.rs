struct Bad {
    #[mervolin(regex(pattern = "[a-"))]
    a: String,
    #[validate(regex(pattern = "(?i)x"))]
    b: String,
    #[mervolin(extend("title" = "t"), title = "T")]
    c: String,
}
