//! Compile-fail and compile-pass cases through real rustc: every family of the
//! derive's errors, with the spans rustc prints for them.
#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    t.pass("tests/ui/pass/*.rs");
    t.compile_fail("tests/ui/fail/*.rs");
    t.compile_fail("tests/ui/serde/*.rs");
    t.compile_fail("tests/ui/validation/*.rs");
    t.compile_fail("tests/ui/repr/*.rs");
    t.compile_fail("tests/ui/messages/*.rs");
}
