struct Formats {
    #[validate(email)]
    email: String,
    #[mervolin(url)]
    home: String,
    #[validate(phone, required)]
    phone: Option<String>,
    #[validate(length(min = 1), inner(length(min = 2), email))]
    mails: Vec<String>,
    #[mervolin(inner(inner(range(max = 9))))]
    grid: Vec<Vec<u8>>,
    #[mervolin(email)]
    #[validate(url, length(max = 5))]
    mervolin_wins: String,
}
