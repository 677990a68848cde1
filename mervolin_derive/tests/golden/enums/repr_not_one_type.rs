// args: --repr
#[repr(C, u8)]
struct Both;
