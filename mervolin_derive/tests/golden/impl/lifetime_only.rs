struct View<'a> {
    text: &'a str,
}
