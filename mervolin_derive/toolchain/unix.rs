//! The host's C++ compiler and archiver on Unix-like systems, found and
//! configured the way the cc crate does it for a host build, without cc: not
//! depending on it keeps two crates out of the serial start of every first
//! build. A proc macro's build script runs for the host, so `TARGET` is the
//! host triple and only host configurations arise here.
//!
//! What is honoured: `CXX_<target>`, `CXX_<target_with_underscores>`,
//! `HOST_CXX`, `CXX` (first set wins; a leading ccache/sccache-like wrapper is
//! kept as one, and `RUSTC_WRAPPER`'s sccache too); the same for `CPPFLAGS`,
//! `CXXFLAGS` and `ARFLAGS` (all set ones, the most specific last) and for
//! `AR`; `CC_SHELL_ESCAPED_FLAGS`; `CRATE_CC_NO_DEFAULTS`; `CXXSTDLIB`;
//! `MACOSX_DEPLOYMENT_TARGET`.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

use super::Family;

/// Compiler launchers a `CXX` may start with, as cc knows them.
const WRAPPERS: &[&str] = &["ccache", "distcc", "sccache", "icecc", "cachepot", "buildcache"];

/// The compiler, with every flag, ready to compile a batch.
pub struct Compiler {
    wrapper: Option<PathBuf>,
    program: PathBuf,
    args: Vec<OsString>,
    family: Family,
}

impl Compiler {
    /// The compiler for the core's sources at the `opt_level` of its family
    /// ("1" or "g"), with `core_flags` of its family after the defaults and
    /// before the user's `CPPFLAGS`/`CXXFLAGS`, which come last so that they win.
    pub fn configure(
        src: &Path,
        target: &str,
        opt_level: fn(Family) -> &'static str,
        core_flags: fn(Family) -> Vec<&'static str>,
    ) -> Compiler {
        let (wrapper, program, mut args) = find_compiler(target);
        let family = detect_family(&program, &args);
        if !host_var("CRATE_CC_NO_DEFAULTS", target).is_some_and(|v| v != "0" && v != "false") {
            args.extend(default_flags(target, opt_level(family)).into_iter().map(OsString::from));
        }
        for flag in ["-std=c++20", "-Wall", "-Wextra", "-I"] {
            args.push(flag.into());
        }
        args.push(src.into());
        args.extend(core_flags(family).into_iter().map(OsString::from));
        for name in ["CPPFLAGS", "CXXFLAGS"] {
            args.extend(host_flags(name, target).into_iter().map(OsString::from));
        }
        Compiler { wrapper, program, args, family }
    }

    pub fn family(&self) -> Family {
        self.family
    }

    /// The compiler itself, to ask it where its own libraries are.
    pub fn program(&self) -> &Path {
        &self.program
    }

    /// The command compiling `source` into `object`.
    pub fn compile_command(&self, source: &Path, object: &Path) -> Command {
        let mut command = match &self.wrapper {
            Some(wrapper) => {
                let mut command = Command::new(wrapper);
                command.arg(&self.program);
                command
            }
            None => Command::new(&self.program),
        };
        // English messages, as cc asks for, so that they read alike everywhere.
        command.args(&self.args).arg("-o").arg(object).arg("-c").arg(source).env("LC_ALL", "C");
        command
    }
}

/// Archives `objects` as `lib<name>.a` in `out_dir` and tells cargo to link it
/// (and the C++ runtime, unless `own_stdlib`: the caller links it itself).
pub fn archive_and_link(target: &str, name: &str, objects: &[PathBuf], out_dir: &Path, own_stdlib: bool) {
    let library = out_dir.join(format!("lib{name}.a"));
    let _ = fs::remove_file(&library);
    let archiver = host_var("AR", target).unwrap_or_else(|| "ar".into());
    let flags = host_flags("ARFLAGS", target);
    let ar = |ops: &str| {
        let mut command = Command::new(&archiver);
        // Timestamps of zero in the members, for reproducible archives on macOS.
        command.args(&flags).arg(ops).arg(&library).env("ZERO_AR_DATE", "1");
        command
    };
    // `D` (deterministic) is GNU's and LLVM's; BSD ar refuses it.
    let added = ar("cqD").args(objects).output().is_ok_and(|o| o.status.success())
        || run(ar("cq").args(objects), "archive the C++ core");
    if !added || !run(&mut ar("s"), "index the C++ core's archive") {
        std::process::exit(1);
    }
    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static={name}");
    if !own_stdlib {
        match host_var("CXXSTDLIB", target) {
            Some(lib) if lib.is_empty() => {}
            Some(lib) => println!("cargo:rustc-link-lib={lib}"),
            None if ["apple", "freebsd", "openbsd"].iter().any(|os| target.contains(os)) => {
                println!("cargo:rustc-link-lib=c++")
            }
            None => println!("cargo:rustc-link-lib=stdc++"),
        }
    }
}

/// Runs a tool, showing what it said if it failed.
fn run(command: &mut Command, what: &str) -> bool {
    match command.output() {
        Ok(out) if out.status.success() => true,
        Ok(out) => {
            eprintln!("{}{}", String::from_utf8_lossy(&out.stdout), String::from_utf8_lossy(&out.stderr));
            eprintln!("error: could not {what}: {:?} exited with {}", command.get_program(), out.status);
            false
        }
        Err(err) => {
            eprintln!("error: could not {what}: {:?}: {err}", command.get_program());
            false
        }
    }
}

/// The compiler named by `CXX` and its variants (wrapper, program, the
/// arguments after it), or `c++`.
fn find_compiler(target: &str) -> (Option<PathBuf>, PathBuf, Vec<OsString>) {
    println!("cargo:rerun-if-env-changed=RUSTC_WRAPPER");
    let rustc_wrapper = env::var_os("RUSTC_WRAPPER")
        .map(PathBuf::from)
        .filter(|w| w.file_stem().is_some_and(|s| ["sccache", "cachepot", "buildcache"].iter().any(|k| s == *k)));
    let Some(value) = host_var("CXX", target).filter(|v| !v.trim().is_empty()) else {
        return (rustc_wrapper, "c++".into(), Vec::new());
    };
    let mut words = value.split_whitespace();
    let first = words.next().unwrap();
    let is_wrapper = Path::new(first).file_stem().is_some_and(|s| WRAPPERS.iter().any(|w| s == *w));
    let rest: Vec<&str> = words.collect();
    match rest.split_first() {
        Some((program, args)) if is_wrapper => {
            (Some(first.into()), program.into(), args.iter().map(OsString::from).collect())
        }
        _ => (rustc_wrapper, first.into(), rest.iter().map(OsString::from).collect()),
    }
}

/// Which family the compiler is, from the macros it predefines, as cc asks;
/// when it cannot tell, from the compiler's name, else GCC's.
fn detect_family(program: &Path, args: &[OsString]) -> Family {
    let probe = PathBuf::from(env::var_os("OUT_DIR").unwrap()).join("detect_compiler_family.cpp");
    let text = "#if defined(__clang__)\nfamily_is_clang\n#elif defined(__GNUC__)\nfamily_is_gnu\n#endif\n";
    let output = fs::write(&probe, text).ok().and_then(|()| Command::new(program).args(args).arg("-E").arg(&probe).output().ok());
    let stdout = output.filter(|o| o.status.success()).map(|o| String::from_utf8_lossy(&o.stdout).into_owned());
    match stdout {
        Some(out) if out.lines().any(|l| l.trim() == "family_is_clang") => Family::Clang,
        Some(out) if out.lines().any(|l| l.trim() == "family_is_gnu") => Family::Gnu,
        _ if program.file_name().is_some_and(|n| n.to_string_lossy().contains("clang")) => Family::Clang,
        _ => {
            println!("cargo:warning=could not tell the C++ compiler's family; assuming GCC's flags");
            Family::Gnu
        }
    }
}

/// cc's default flags for a host build: the optimisation level, a section per
/// function and datum, position independent code, the word size, and on macOS
/// the architecture and deployment target.
fn default_flags(target: &str, opt_level: &str) -> Vec<String> {
    let mut flags = vec![format!("-O{opt_level}"), "-ffunction-sections".into(), "-fdata-sections".into(), "-fPIC".into()];
    let arch = env::var("CARGO_CFG_TARGET_ARCH").unwrap_or_default();
    match arch.as_str() {
        "x86" => flags.push("-m32".into()),
        "x86_64" if env::var("CARGO_CFG_TARGET_ABI").is_ok_and(|abi| abi == "x32") => flags.push("-mx32".into()),
        "x86_64" | "powerpc64" => flags.push("-m64".into()),
        _ => {}
    }
    if target.contains("apple-darwin") {
        flags.push("-arch".into());
        flags.push(if arch == "aarch64" { "arm64".into() } else { arch.clone() });
        flags.push(format!("-mmacosx-version-min={}", macos_deployment_target(&arch)));
    }
    flags
}

/// `MACOSX_DEPLOYMENT_TARGET` (at least 10.9, the first with libc++ as the
/// SDK's C++ library), else the SDK's own, else the oldest rustc supports.
fn macos_deployment_target(arch: &str) -> String {
    println!("cargo:rerun-if-env-changed=MACOSX_DEPLOYMENT_TARGET");
    let at_least_10_9 = |version: String| {
        let mut parts = version.split('.').map(|p| p.parse::<u32>().unwrap_or(0));
        let (major, minor) = (parts.next().unwrap_or(0), parts.next().unwrap_or(0));
        if major == 10 && minor < 9 {
            "10.9".to_string()
        } else {
            version
        }
    };
    if let Some(version) = env::var("MACOSX_DEPLOYMENT_TARGET").ok().filter(|v| !v.is_empty()) {
        return at_least_10_9(version);
    }
    let sdk = Command::new("xcrun").args(["--show-sdk-version", "--sdk", "macosx"]).output().ok();
    match sdk.filter(|o| o.status.success()).map(|o| String::from_utf8_lossy(&o.stdout).trim().to_string()) {
        Some(version) if !version.is_empty() => version,
        _ if arch == "aarch64" => "11.0".into(),
        _ => "10.9".into(),
    }
}

/// The names a host setting is looked up under, the most specific first.
fn host_var_names(name: &str, target: &str) -> [String; 4] {
    [format!("{name}_{target}"), format!("{name}_{}", target.replace('-', "_")), format!("HOST_{name}"), name.to_string()]
}

/// A host setting: the first of its names that is set. Cargo reruns the
/// script when any of them changes.
fn host_var(name: &str, target: &str) -> Option<String> {
    let names = host_var_names(name, target);
    for name in &names {
        println!("cargo:rerun-if-env-changed={name}");
    }
    names.iter().find_map(|name| env::var(name).ok())
}

/// A host flags setting: the words of every one of its names that is set, the
/// most specific last, so that its flags win.
fn host_flags(name: &str, target: &str) -> Vec<String> {
    println!("cargo:rerun-if-env-changed=CC_SHELL_ESCAPED_FLAGS");
    let shell_escaped = env::var("CC_SHELL_ESCAPED_FLAGS").is_ok_and(|v| v != "0" && v != "false" && !v.is_empty());
    let mut flags = Vec::new();
    for name in host_var_names(name, target).iter().rev() {
        println!("cargo:rerun-if-env-changed={name}");
        let Ok(value) = env::var(name) else { continue };
        if shell_escaped {
            flags.extend(shell_words(&value));
        } else {
            flags.extend(value.split_ascii_whitespace().map(String::from));
        }
    }
    flags
}

/// Splits `text` into words as a POSIX shell would: quotes group, a
/// backslash escapes the next character outside single quotes.
fn shell_words(text: &str) -> Vec<String> {
    let mut words = Vec::new();
    let mut word: Option<String> = None;
    let mut chars = text.chars();
    let mut quote = None;
    while let Some(c) = chars.next() {
        match (quote, c) {
            (Some(q), c) if c == q => quote = None,
            (Some('"') | None, '\\') => word.get_or_insert_with(String::new).extend(chars.next()),
            (Some(_), c) => word.get_or_insert_with(String::new).push(c),
            (None, '\'' | '"') => {
                quote = Some(c);
                word.get_or_insert_with(String::new);
            }
            (None, c) if c.is_whitespace() => words.extend(word.take()),
            (None, c) => word.get_or_insert_with(String::new).push(c),
        }
    }
    words.extend(word);
    words
}
