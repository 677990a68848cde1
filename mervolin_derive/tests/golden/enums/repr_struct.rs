// args: --repr
#[repr(u8)]
struct NotAnEnum;
