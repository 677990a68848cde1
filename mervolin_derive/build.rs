//! Compiles the C++ core into a static library and links it into the proc macro.
//!
//! The core is compiled on every user's first build, so this script keeps that
//! build short: the sources are grouped into as many unity batches as cargo
//! gives us jobs, balanced by their measured compile cost, and compiled at the
//! same time on threads of this script (cc's own parallel mode would pull two
//! more crates into the serial start of the build). The compiler and its flags
//! are the ones cc configures, so cross-compilation and MSVC keep working.
//! -O1 runs the core as fast as -O2 here and builds quicker; libstdc++ is
//! linked statically on Linux so that the proc macro never binds to the copy
//! of the C++ runtime inside the compiler's own LLVM.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::thread;
use std::time::{Duration, Instant};

/// Folders of the core; `src/` itself holds lib.rs too, so it is not watched whole.
const SOURCE_DIRS: &[&str] = &["src/syntax", "src/serde_view", "src/model", "src/attr", "src/schema_exprs"];

/// What each source adds to the compile of a unity batch, in parts of 10000
/// of the whole core, as g++ -O1 measures (`bench/unity_weights.py` prints
/// this table). A source missing here is weighed by its size at the table's
/// average per byte.
const UNITY_WEIGHTS: &[(&str, u64)] = &[
    ("attr/attrs.cpp", 177),
    ("attr/diagnostics.cpp", 13),
    ("attr/doc.cpp", 110),
    ("attr/items.cpp", 374),
    ("attr/keywords.cpp", 10),
    ("attr/lit_str.cpp", 38),
    ("attr/validation.cpp", 438),
    ("attr/validation_apply.cpp", 162),
    ("attr/validation_bounds.cpp", 180),
    ("bound.cpp", 23),
    ("bridge.cpp", 149),
    ("derive.cpp", 214),
    ("metadata.cpp", 68),
    ("model/from_ast.cpp", 87),
    ("model/sides.cpp", 190),
    ("model/transparent.cpp", 16),
    ("regex_syntax.cpp", 16),
    ("schema_exprs/container.cpp", 132),
    ("schema_exprs/enum.cpp", 355),
    ("schema_exprs/enum_tagged.cpp", 162),
    ("schema_exprs/repr.cpp", 59),
    ("schema_exprs/struct.cpp", 175),
    ("serde_view/case.cpp", 71),
    ("serde_view/check.cpp", 119),
    ("serde_view/read.cpp", 1083),
    ("syntax/ast.cpp", 1031),
    ("syntax/cursor.cpp", 135),
    ("syntax/lexer.cpp", 490),
    ("syntax/list.cpp", 1),
    ("syntax/literal.cpp", 215),
    ("syntax/parse_expr.cpp", 555),
    ("syntax/parse_items.cpp", 984),
    ("syntax/parse_types.cpp", 1046),
    ("syntax/pretty.cpp", 50),
    ("syntax/print.cpp", 483),
    ("syntax/quote.cpp", 448),
    ("syntax/token.cpp", 126),
    ("syntax/utf8.cpp", 18),
];

fn main() {
    let manifest_dir = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let out_dir = PathBuf::from(env::var("OUT_DIR").unwrap());
    let target = env::var("TARGET").unwrap_or_default();
    let src = manifest_dir.join("src");
    let sources = collect_sources(&manifest_dir);
    emit_rerun_triggers(&manifest_dir);

    let jobs = env::var("NUM_JOBS").ok().and_then(|n| n.parse::<usize>().ok()).unwrap_or(1);
    let batches = write_unity_batches(&sources, &src, jobs.clamp(1, 16), &out_dir);

    let build = configure(&src, &target);
    let compiler = build.get_compiler();
    let objects = compile_batches(&compiler, &batches, &target);
    let library = build.create_archive("mervolin_core", &objects);
    cc::emit_link_directives(&build, &library);

    if target.contains("linux") {
        link_static_libstdcxx(&compiler);
        println!("cargo:rustc-link-arg=-Wl,-z,defs");
    }
}

/// The cc configuration of the core: its flags, and ours on top for the
/// compiler family cc found.
fn configure(src: &Path, target: &str) -> cc::Build {
    let mut build = cc::Build::new();
    // No debug info: it doubles the compile time of the core, and users debug
    // their own code, not the derive.
    build.cpp(true).std("c++20").opt_level(1).debug(false).include(src).warnings(true);
    if target.contains("linux") {
        // Linked statically below instead.
        build.cpp_link_stdlib(None);
    }
    let compiler = build.get_compiler();
    if compiler.is_like_msvc() {
        // C++ exceptions with unwinding, UTF-8 sources, and room for the
        // sections of a whole batch in one object.
        build.flag("-EHsc").flag("-utf-8").flag("-bigobj");
    } else {
        build.flag("-fvisibility=hidden").flag("-fvisibility-inlines-hidden");
    }
    if compiler.is_like_gnu() {
        // GCC collects garbage less often: about 1 s less per batch, the same
        // objects, some hundred MB more memory.
        build.flag("--param").flag("ggc-min-expand=400").flag("--param").flag("ggc-min-heapsize=1048576");
    }
    build
}

/// Tells cargo to rerun this script when a source of the core changes, in a
/// fixed order.
fn emit_rerun_triggers(manifest_dir: &Path) {
    println!("cargo:rerun-if-changed=build.rs");
    for dir in SOURCE_DIRS {
        if manifest_dir.join(dir).is_dir() {
            println!("cargo:rerun-if-changed={dir}");
        }
    }
    let mut files: Vec<String> = fs::read_dir(manifest_dir.join("src"))
        .unwrap()
        .flatten()
        .map(|entry| entry.path())
        .filter(|path| matches!(path.extension().and_then(|e| e.to_str()), Some("cpp" | "hpp")))
        .map(|path| path.file_name().unwrap().to_string_lossy().into_owned())
        .collect();
    files.sort();
    for file in files {
        println!("cargo:rerun-if-changed=src/{file}");
    }
}

/// Every .cpp of the core: the files in `src/` and in its C++ folders.
fn collect_sources(manifest_dir: &Path) -> Vec<PathBuf> {
    let mut dirs = vec![manifest_dir.join("src")];
    dirs.extend(SOURCE_DIRS.iter().map(|d| manifest_dir.join(d)));
    let mut sources = Vec::new();
    for dir in dirs {
        let Ok(entries) = fs::read_dir(&dir) else { continue };
        for entry in entries.flatten() {
            let path = entry.path();
            if path.extension().and_then(|e| e.to_str()) == Some("cpp") {
                sources.push(path);
            }
        }
    }
    sources.sort();
    sources
}

/// The compile weight of each source: its measured weight from the table, or
/// its size at the table's average weight per byte.
fn compile_weights(sources: &[PathBuf], src: &Path) -> Vec<u64> {
    let sizes: Vec<u64> = sources.iter().map(|p| fs::metadata(p).map(|m| m.len()).unwrap_or(0)).collect();
    let measured: Vec<Option<u64>> = sources
        .iter()
        .map(|path| {
            let name = path.strip_prefix(src).ok()?.to_string_lossy().replace('\\', "/");
            UNITY_WEIGHTS.iter().find(|(file, _)| *file == name).map(|&(_, weight)| weight)
        })
        .collect();
    let (known_weight, known_bytes) = measured
        .iter()
        .zip(&sizes)
        .filter_map(|(weight, &bytes)| Some(((*weight)?, bytes)))
        .fold((0, 0), |(w, b), (weight, bytes)| (w + weight, b + bytes));
    measured
        .iter()
        .zip(&sizes)
        .map(|(weight, &bytes)| match *weight {
            Some(weight) => weight,
            None if known_bytes > 0 => bytes * known_weight / known_bytes,
            None => bytes,
        })
        .collect()
}

/// Spreads the sources over `count` batch files, heaviest first onto the
/// lightest batch, so the batches take about the same time to compile.
fn write_unity_batches(sources: &[PathBuf], src: &Path, count: usize, out_dir: &Path) -> Vec<PathBuf> {
    let weights = compile_weights(sources, src);
    let mut by_weight: Vec<(u64, &PathBuf)> = weights.into_iter().zip(sources).collect();
    by_weight.sort_by(|a, b| b.0.cmp(&a.0).then_with(|| a.1.cmp(b.1)));
    let count = count.min(sources.len()).max(1);
    let mut batches: Vec<(u64, Vec<&PathBuf>)> = vec![(0, Vec::new()); count];
    for (weight, path) in by_weight {
        let lightest = batches.iter_mut().min_by_key(|b| b.0).unwrap();
        lightest.0 += weight;
        lightest.1.push(path);
    }
    let mut files = Vec::new();
    for (i, (_, members)) in batches.iter_mut().enumerate() {
        members.sort();
        let mut text = String::from("// Generated by build.rs: one unity batch of the C++ core.\n");
        for path in members.iter() {
            text.push_str(&format!("#include \"{}\"\n", path.display().to_string().replace('\\', "/")));
        }
        let file = out_dir.join(format!("mervolin_core_batch{i}.cpp"));
        // Rewrite only on change, so an unchanged batch keeps its timestamp.
        if fs::read_to_string(&file).ok().as_deref() != Some(text.as_str()) {
            fs::write(&file, text).unwrap();
        }
        files.push(file);
    }
    files
}

/// Compiles every batch at once, one compiler process per batch, and returns
/// the objects in batch order. A failed batch fails the build with the
/// compiler's messages.
fn compile_batches(compiler: &cc::Tool, batches: &[PathBuf], target: &str) -> Vec<PathBuf> {
    let jobs: Vec<(PathBuf, Command)> = batches
        .iter()
        .map(|batch| {
            let object = batch.with_extension("o");
            let command = compile_command(compiler, batch, &object, target);
            (object, command)
        })
        .collect();
    let command_lines: Vec<String> = jobs.iter().map(|(_, command)| command_line(command)).collect();
    let results: Vec<(PathBuf, std::io::Result<Output>, Duration)> = thread::scope(|scope| {
        let running: Vec<_> = jobs
            .into_iter()
            .map(|(object, mut command)| {
                scope.spawn(move || {
                    let start = Instant::now();
                    let output = command.output();
                    (object, output, start.elapsed())
                })
            })
            .collect();
        running.into_iter().map(|handle| handle.join().unwrap()).collect()
    });

    let mut failed = false;
    for (((object, output, took), batch), command_line) in results.iter().zip(batches).zip(&command_lines) {
        let name = batch.file_name().unwrap().to_string_lossy();
        // A plain line: kept in the script's output file, not shown by cargo.
        println!("compiled {name} in {:.1} s", took.as_secs_f64());
        match output {
            Ok(out) => {
                let succeeded = out.status.success() && object.exists();
                let stdout = String::from_utf8_lossy(&out.stdout);
                let stderr = String::from_utf8_lossy(&out.stderr);
                // MSVC writes its messages to stdout, after the name of the source.
                for line in stdout.lines().chain(stderr.lines()).filter(|line| line.trim() != name) {
                    if succeeded {
                        println!("cargo:warning={line}");
                    } else {
                        eprintln!("{line}");
                    }
                }
                if !succeeded {
                    eprintln!("error: compiling {name} failed ({}): {command_line}", out.status);
                    failed = true;
                }
            }
            Err(err) => {
                eprintln!("error: could not run the C++ compiler: {err}: {command_line}");
                failed = true;
            }
        }
    }
    if failed {
        eprintln!("error: the C++ core of mervolin_derive did not compile (it needs a C++20 compiler)");
        std::process::exit(1);
    }
    results.into_iter().map(|(object, _, _)| object).collect()
}

/// A command as one line, without the environment cc sets on it.
fn command_line(command: &Command) -> String {
    let mut line = command.get_program().to_string_lossy().into_owned();
    for arg in command.get_args() {
        line.push(' ');
        line.push_str(&arg.to_string_lossy());
    }
    line
}

/// The command cc would run to compile one source into `object`.
fn compile_command(compiler: &cc::Tool, source: &Path, object: &Path, target: &str) -> Command {
    let mut command = compiler.to_command();
    if compiler.is_like_msvc() {
        let mut out = OsString::from("-Fo");
        out.push(object);
        command.arg(out);
    } else {
        command.arg("-o").arg(object);
    }
    command.arg("-c");
    if compiler.is_like_clang_cl() {
        // Keeps a path like /Users/... from reading as the flag /U.
        command.arg("--");
    }
    command.arg(source);
    if target.contains("apple-darwin") {
        // Apple's linker refuses a deployment target of another platform.
        command.env_remove("IPHONEOS_DEPLOYMENT_TARGET");
    }
    command
}

/// Links the compiler's own libstdc++.a (position independent on Debian and
/// most distributions). `-static-libstdc++` as a link argument would do
/// nothing, because rustc links with -nodefaultlibs.
fn link_static_libstdcxx(compiler: &cc::Tool) {
    let output = Command::new(compiler.path()).arg("-print-file-name=libstdc++.a").output();
    let archive = output
        .ok()
        .filter(|o| o.status.success())
        .map(|o| PathBuf::from(String::from_utf8_lossy(&o.stdout).trim().to_string()));
    match archive {
        Some(path) if path.is_absolute() && path.exists() => {
            println!("cargo:rustc-link-search=native={}", path.parent().unwrap().display());
            println!("cargo:rustc-link-lib=static=stdc++");
        }
        _ => {
            println!("cargo:warning=libstdc++.a not found; linking libstdc++ dynamically");
            println!("cargo:rustc-link-lib=dylib=stdc++");
        }
    }
}
