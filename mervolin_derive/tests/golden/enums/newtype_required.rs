enum Req {
    Value(#[validate(required)] Option<u8>),
}
