//! Compiles the C++ core into a static library and links it into the proc macro.
//!
//! The core is compiled on every user's first build, so this script keeps that
//! build short: the sources are grouped into as many unity batches as cargo
//! gives us jobs, balanced by their measured compile cost, and compiled at the
//! same time on threads of this script. On Unix-like hosts the script finds
//! and configures the compiler itself, as the cc crate would
//! (`toolchain/unix.rs`): cc and its own dependencies would otherwise be
//! compiled first, in the serial start of the build. On Windows cc does it
//! (`toolchain/cc.rs`), for its discovery of MSVC. GCC compiles at -Og, the
//! others at -O1 (see `opt_level`); libstdc++ is linked statically on Linux so
//! that the proc macro never binds to the copy of the C++ runtime inside the
//! compiler's own LLVM.

#[cfg_attr(windows, path = "toolchain/cc.rs")]
#[cfg_attr(not(windows), path = "toolchain/unix.rs")]
mod toolchain;

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::thread;
use std::time::{Duration, Instant};

use toolchain::Compiler;

/// How hard the compiler works on the core: GCC's -Og, else -O1 (clang's -Og
/// is its -O1, and MSVC has none). The core is a few calls per derive over
/// small token arrays: at -Og it runs 10-25% more instructions than at -O1
/// (callgrind over the golden inputs and over a 1000-type crate, where the
/// core is under a tenth of rustc's expansion of the derives), and compiles
/// in about four fifths of the time, which every user's first build waits
/// for. One level for every source also lets the batches balance evenly over
/// the jobs, where a second level would leave one thread waiting for the other.
fn opt_level(family: Family) -> &'static str {
    if family == Family::Gnu { "g" } else { "1" }
}

/// The core's sources, each with what it adds to the compile of a unity batch
/// of every source (in parts of 10000 of that batch's compile), at -Og and at
/// -O1, as g++ measures (`bench/unity_weights.py` prints the lines): the
/// weights for GCC and for the other compilers. CMakeLists.txt reads the same
/// list.
const CORE_SOURCES: &str = include_str!("core_sources.txt");

struct Source {
    path: PathBuf,
    at_og: u64,
    at_o1: u64,
}

/// The sources of `CORE_SOURCES`; a malformed line or a missing file is a
/// fault of the crate, reported as such.
fn read_sources(src: &Path) -> Vec<Source> {
    let mut sources: Vec<Source> = CORE_SOURCES
        .lines()
        .map(str::trim)
        .filter(|line| !line.is_empty() && !line.starts_with('#'))
        .map(|line| {
            let cols: Vec<&str> = line.split_whitespace().collect();
            let weights = match cols[..] {
                [_, at_og, at_o1] => (at_og.parse().ok(), at_o1.parse().ok()),
                _ => (None, None),
            };
            let (Some(at_og), Some(at_o1)) = weights else {
                panic!("core_sources.txt: malformed line `{line}`");
            };
            let path = src.join(cols[0]);
            assert!(path.is_file(), "core_sources.txt names {}, which does not exist", cols[0]);
            Source { path, at_og, at_o1 }
        })
        .collect();
    sources.sort_by(|a, b| a.path.cmp(&b.path));
    sources
}

fn main() {
    let manifest_dir = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let out_dir = PathBuf::from(env::var("OUT_DIR").unwrap());
    let target = env::var("TARGET").unwrap_or_default();
    let src = manifest_dir.join("src");
    let sources = read_sources(&src);
    emit_rerun_triggers(&manifest_dir, &sources);

    let jobs = env::var("NUM_JOBS").ok().and_then(|n| n.parse::<usize>().ok()).unwrap_or(1).clamp(1, 16);
    // Neither toolchain asks for debug info: it doubles the compile time of
    // the core, and users debug their own code, not the derive.
    let compiler = Compiler::configure(&src, &target, opt_level, core_flags);
    let batches = write_unity_batches(&sources, jobs, compiler.family() == Family::Gnu, &out_dir);
    let objects = compile_batches(&batches, jobs, &target, &compiler);
    let linux = target.contains("linux");
    toolchain::archive_and_link(&target, "mervolin_core", &objects, &out_dir, linux);
    if linux {
        link_static_libstdcxx(compiler.program());
        println!("cargo:rustc-link-arg=-Wl,-z,defs");
    }
}

/// The compiler families whose flags differ.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
enum Family {
    Gnu,
    Clang,
    #[cfg_attr(not(windows), allow(dead_code))]
    Msvc,
}

/// Our flags on top of the toolchain's, for the family it found.
fn core_flags(family: Family) -> Vec<&'static str> {
    match family {
        // C++ exceptions with unwinding, UTF-8 sources, and room for the
        // sections of a whole batch in one object.
        Family::Msvc => vec!["-EHsc", "-utf-8", "-bigobj"],
        Family::Clang => vec!["-fvisibility=hidden", "-fvisibility-inlines-hidden"],
        // GCC collects garbage less often: about 1 s less per batch, the same
        // objects, some hundred MB more memory.
        Family::Gnu => vec![
            "-fvisibility=hidden",
            "-fvisibility-inlines-hidden",
            "--param",
            "ggc-min-expand=400",
            "--param",
            "ggc-min-heapsize=1048576",
        ],
    }
}

/// Tells cargo to rerun this script when a source of the core changes, in a
/// fixed order: the folders of the sources (their headers live beside them)
/// and the files in `src/` itself, which holds lib.rs too and so is not
/// watched whole.
fn emit_rerun_triggers(manifest_dir: &Path, sources: &[Source]) {
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed=core_sources.txt");
    let src = manifest_dir.join("src");
    let mut dirs: Vec<&Path> = sources.iter().filter_map(|s| s.path.parent()).filter(|d| *d != src).collect();
    dirs.sort();
    dirs.dedup();
    for dir in dirs {
        println!("cargo:rerun-if-changed={}", dir.strip_prefix(manifest_dir).unwrap().display());
    }
    let mut files: Vec<String> = fs::read_dir(&src)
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

/// A unity batch: the sources it includes.
struct Batch {
    weight: u64,
    file: PathBuf,
}

/// Spreads the sources over as many unity batch files as cargo gives us
/// jobs, heaviest first onto the lightest batch, so the batches take about
/// the same time to compile. Sources are weighed as GCC compiles them at -Og
/// when `gnu`, else at -O1.
fn write_unity_batches(sources: &[Source], jobs: usize, gnu: bool, out_dir: &Path) -> Vec<Batch> {
    let mut members: Vec<(u64, &PathBuf)> =
        sources.iter().map(|s| ((if gnu { s.at_og } else { s.at_o1 }).max(1), &s.path)).collect();
    members.sort_by(|a, b| b.0.cmp(&a.0).then_with(|| a.1.cmp(b.1)));
    let mut batches: Vec<(u64, Vec<&PathBuf>)> = vec![(0, Vec::new()); jobs.min(sources.len()).max(1)];
    for (weight, path) in members {
        let lightest = batches.iter_mut().min_by_key(|b| b.0).unwrap();
        lightest.0 += weight;
        lightest.1.push(path);
    }
    let mut files = Vec::new();
    for (weight, mut members) in batches {
        members.sort();
        let file = out_dir.join(format!("mervolin_core_batch{}.cpp", files.len()));
        write_batch_file(&file, &members);
        files.push(Batch { weight, file });
    }
    files
}

/// Writes one unity file, only on change, so an unchanged batch keeps its
/// timestamp.
fn write_batch_file(file: &Path, members: &[&PathBuf]) {
    let mut text = String::from("// Generated by build.rs: one unity batch of the C++ core.\n");
    for path in members {
        text.push_str(&format!("#include \"{}\"\n", path.display().to_string().replace('\\', "/")));
    }
    if fs::read_to_string(file).ok().as_deref() != Some(text.as_str()) {
        fs::write(file, text).unwrap();
    }
}

/// Compiles the batches on up to `jobs` threads, one compiler process each,
/// heaviest first, and returns the objects in batch order. A failed batch
/// fails the build with the compiler's messages.
fn compile_batches(batches: &[Batch], jobs: usize, target: &str, compiler: &Compiler) -> Vec<PathBuf> {
    let command_for = |batch: &Batch| compile_command(compiler, &batch.file, &object_of(batch), target);
    let mut order: Vec<usize> = (0..batches.len()).collect();
    order.sort_by_key(|&i| std::cmp::Reverse(batches[i].weight));
    let next = AtomicUsize::new(0);
    let mut finished: Vec<(usize, std::io::Result<Output>, Duration)> = thread::scope(|scope| {
        let workers: Vec<_> = (0..jobs.min(batches.len()))
            .map(|_| {
                scope.spawn(|| {
                    let mut done = Vec::new();
                    while let Some(&i) = order.get(next.fetch_add(1, Ordering::Relaxed)) {
                        let start = Instant::now();
                        let output = command_for(&batches[i]).output();
                        done.push((i, output, start.elapsed()));
                    }
                    done
                })
            })
            .collect();
        workers.into_iter().flat_map(|worker| worker.join().unwrap()).collect()
    });
    finished.sort_by_key(|&(i, _, _)| i);

    let mut failed = false;
    for (batch, (_, output, took)) in batches.iter().zip(finished) {
        let name = batch.file.file_name().unwrap().to_string_lossy();
        // A plain line: kept in the script's output file, not shown by cargo.
        println!("compiled {name} in {:.1} s", took.as_secs_f64());
        failed |= !report_compile(&name, &object_of(batch), output, &command_line(&command_for(batch)));
    }
    if failed {
        eprintln!("error: the C++ core of mervolin_derive did not compile (it needs a C++20 compiler)");
        std::process::exit(1);
    }
    batches.iter().map(object_of).collect()
}

fn object_of(batch: &Batch) -> PathBuf {
    batch.file.with_extension("o")
}

/// Passes on what the compiler said about one batch: as warnings when it
/// succeeded, as the script's errors when not. Returns whether it succeeded.
fn report_compile(name: &str, object: &Path, output: std::io::Result<Output>, command_line: &str) -> bool {
    let out = match output {
        Ok(out) => out,
        Err(err) => {
            eprintln!("error: could not run the C++ compiler: {err}: {command_line}");
            return false;
        }
    };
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
    }
    succeeded
}

/// A command as one line, without the environment set on it.
fn command_line(command: &Command) -> String {
    let mut line = command.get_program().to_string_lossy().into_owned();
    for arg in command.get_args() {
        line.push(' ');
        line.push_str(&arg.to_string_lossy());
    }
    line
}

/// The command compiling one batch into `object`.
fn compile_command(compiler: &Compiler, source: &Path, object: &Path, target: &str) -> Command {
    let mut command = compiler.compile_command(source, object);
    if target.contains("apple-darwin") {
        // Apple's linker refuses a deployment target of another platform.
        command.env_remove("IPHONEOS_DEPLOYMENT_TARGET");
    }
    command
}

/// Links the compiler's own libstdc++.a (position independent on Debian and
/// most distributions). `-static-libstdc++` as a link argument would do
/// nothing, because rustc links with -nodefaultlibs.
fn link_static_libstdcxx(compiler: &Path) {
    let output = Command::new(compiler).arg("-print-file-name=libstdc++.a").output();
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
