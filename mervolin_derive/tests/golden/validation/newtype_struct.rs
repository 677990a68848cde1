struct Email(#[validate(email, length(min = 3))] String);
