// Duplicates, conflicts and unknown items under `validate` are dropped silently.
struct Lenient {
    #[validate(length(min = 1, equal = 3), email, url, regex(flags = "i"), email(message = "m"), nested)]
    a: String,
    #[mervolin(length(min = 1))]
    #[validate(length(min = 2, max = 5), length(min = 1 max = 2))]
    b: String,
    #[mervolin(inner(length(min = 1)))]
    #[validate(inner(email))]
    c: Vec<String>,
}
