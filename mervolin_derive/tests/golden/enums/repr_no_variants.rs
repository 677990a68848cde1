// args: --repr
#[repr(i32)]
enum Empty {}
