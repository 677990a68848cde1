//! The host's C++ compiler and archiver on Windows, through the cc crate:
//! it finds MSVC outside a Visual Studio prompt, and knows clang-cl and MinGW.
//! The same interface as `unix.rs`.

use std::ffi::OsString;
use std::path::{Path, PathBuf};
use std::process::Command;

use super::Family;

/// The compiler, with every flag, ready to compile a batch.
pub struct Compiler {
    tool: cc::Tool,
    family: Family,
}

impl Compiler {
    /// The compiler for the core's sources at the `opt_level` of its family
    /// ("1" or "g"), with `core_flags` of its family on top of cc's.
    pub fn configure(
        src: &Path,
        target: &str,
        opt_level: fn(Family) -> &'static str,
        core_flags: fn(Family) -> Vec<&'static str>,
    ) -> Compiler {
        let _ = target;
        let mut build = cc::Build::new();
        build.cpp(true).std("c++20").debug(false).include(src).warnings(true);
        let tool = build.get_compiler();
        let family = if tool.is_like_msvc() {
            Family::Msvc
        } else if tool.is_like_clang() {
            Family::Clang
        } else {
            Family::Gnu
        };
        build.opt_level_str(opt_level(family));
        for flag in core_flags(family) {
            build.flag(flag);
        }
        Compiler { tool: build.get_compiler(), family }
    }

    pub fn family(&self) -> Family {
        self.family
    }

    /// The compiler itself, to ask it where its own libraries are.
    pub fn program(&self) -> &Path {
        self.tool.path()
    }

    /// The command cc would run to compile `source` into `object`.
    pub fn compile_command(&self, source: &Path, object: &Path) -> Command {
        let mut command = self.tool.to_command();
        if self.tool.is_like_msvc() {
            let mut out = OsString::from("-Fo");
            out.push(object);
            command.arg(out);
        } else {
            command.arg("-o").arg(object);
        }
        command.arg("-c");
        if self.tool.is_like_clang_cl() {
            // Keeps a path like /Users/... from reading as the flag /U.
            command.arg("--");
        }
        command.arg(source);
        command
    }
}

/// Archives `objects` as the static library `name` in `out_dir` and tells
/// cargo to link it (and the C++ runtime, unless `own_stdlib`).
pub fn archive_and_link(target: &str, name: &str, objects: &[PathBuf], out_dir: &Path, own_stdlib: bool) {
    let _ = (target, out_dir);
    let mut build = cc::Build::new();
    build.cpp(true);
    if own_stdlib {
        build.cpp_link_stdlib(None);
    }
    let library = build.create_archive(name, objects);
    cc::emit_link_directives(&build, &library);
}
