//! Turns on the friendlier "does not implement `JsonSchema`" message where rustc knows
//! `#[diagnostic::on_unimplemented]` (1.78 and later).

use std::process::Command;

fn main() {
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rustc-check-cfg=cfg(mervolin_diagnostic_namespace)");
    let rustc = std::env::var_os("RUSTC").unwrap_or_else(|| "rustc".into());
    let minor = Command::new(rustc)
        .arg("--version")
        .output()
        .ok()
        .and_then(|out| String::from_utf8(out.stdout).ok())
        .and_then(|version| version.split('.').nth(1)?.parse::<u32>().ok());
    if minor.is_some_and(|minor| minor >= 78) {
        println!("cargo:rustc-cfg=mervolin_diagnostic_namespace");
    }
}
