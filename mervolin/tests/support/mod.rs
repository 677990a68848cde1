//! Validation of schemas and instances with python3's `jsonschema` (draft-07), shared by the
//! test suites. Cases are collected into a [`Batch`] and checked by one python process.
#![allow(dead_code)]

pub mod oracle;

use mervolin::JsonSchema;
use serde::Serialize;
use serde_json::Value;
use std::io::Write;
use std::process::{Command, Stdio};

/// One schema with the instances it must accept and those it must refuse.
pub struct Case {
    label: String,
    schema: Value,
    accept: Vec<Value>,
    reject: Vec<Value>,
}

impl Case {
    /// An instance the schema must accept.
    pub fn accept(&mut self, instance: impl Serialize) -> &mut Self {
        self.accept.push(to_json(&instance, &self.label));
        self
    }

    /// A value serialized by `serde_json`, which the schema must accept.
    pub fn accept_all<T: Serialize>(&mut self, values: impl IntoIterator<Item = T>) -> &mut Self {
        for value in values {
            self.accept(value);
        }
        self
    }

    /// An instance the schema must refuse.
    pub fn reject(&mut self, instance: impl Serialize) -> &mut Self {
        self.reject.push(to_json(&instance, &self.label));
        self
    }

    /// Instances the schema must refuse.
    pub fn reject_all<T: Serialize>(&mut self, values: impl IntoIterator<Item = T>) -> &mut Self {
        for value in values {
            self.reject(value);
        }
        self
    }
}

fn to_json(value: &impl Serialize, label: &str) -> Value {
    serde_json::to_value(value).unwrap_or_else(|e| panic!("{label}: cannot serialize: {e}"))
}

/// Cases checked together: every schema against the draft-07 meta-schema, then its instances.
#[derive(Default)]
pub struct Batch {
    cases: Vec<Case>,
}

impl Batch {
    pub fn new() -> Self {
        Self::default()
    }

    /// A case for a schema given as JSON (or anything that serializes to it).
    pub fn schema(&mut self, label: impl Into<String>, schema: impl Serialize) -> &mut Case {
        let label = label.into();
        let schema = to_json(&schema, &label);
        self.cases.push(Case {
            label,
            schema,
            accept: Vec::new(),
            reject: Vec::new(),
        });
        self.cases.last_mut().unwrap()
    }

    /// A case for the root schema of `T` (`schema_for!`).
    pub fn of<T: ?Sized + JsonSchema>(&mut self, label: impl Into<String>) -> &mut Case {
        self.schema(label, mervolin::schema_for!(T))
    }

    /// Checks every case; panics with every failure of the batch listed.
    #[track_caller]
    pub fn check(self) {
        if self.cases.is_empty() {
            return;
        }
        let failures = self.failures();
        assert!(failures.is_empty(), "schema validation failed:\n{}", failures.join("\n"));
    }

    /// Every failure of the batch, one line each.
    pub fn failures(&self) -> Vec<String> {
        let input: Vec<Value> = self
            .cases
            .iter()
            .map(|c| serde_json::json!({"schema": c.schema, "accept": c.accept, "reject": c.reject}))
            .collect();
        let results = run_python(&Value::Array(input));
        let mut failures = Vec::new();
        for (case, result) in self.cases.iter().zip(results) {
            let label = &case.label;
            for error in result["meta"].as_array().into_iter().flatten() {
                failures.push(format!("{label}: not a draft-07 schema: {}\n  schema: {}", error, case.schema));
            }
            if let Some(error) = result["error"].as_str() {
                failures.push(format!("{label}: {error}\n  schema: {}", case.schema));
            }
            for item in result["rejected"].as_array().into_iter().flatten() {
                let i = item[0].as_u64().unwrap() as usize;
                failures.push(format!(
                    "{label}: refused {} ({})\n  schema: {}",
                    case.accept[i], item[1], case.schema
                ));
            }
            for i in result["accepted"].as_array().into_iter().flatten() {
                let i = i.as_u64().unwrap() as usize;
                failures.push(format!(
                    "{label}: accepted {}\n  schema: {}",
                    case.reject[i], case.schema
                ));
            }
        }
        failures
    }
}

fn run_python(input: &Value) -> Vec<Value> {
    let script = concat!(env!("CARGO_MANIFEST_DIR"), "/tests/support/validate.py");
    let python = std::env::var("MERVOLIN_PYTHON").unwrap_or_else(|_| "python3".to_owned());
    let mut child = Command::new(&python)
        .arg(script)
        .stdin(Stdio::piped())
        .stdout(Stdio::piped())
        .stderr(Stdio::piped())
        .spawn()
        .unwrap_or_else(|e| panic!("cannot run {python}: {e}"));
    // The script reads all of its input before it writes anything.
    let mut stdin = child.stdin.take().unwrap();
    stdin.write_all(input.to_string().as_bytes()).unwrap();
    drop(stdin);
    let output = child.wait_with_output().unwrap();
    assert!(
        output.status.success(),
        "{python} {script} failed ({}):\n{}",
        output.status,
        String::from_utf8_lossy(&output.stderr)
    );
    let results: Vec<Value> = serde_json::from_slice(&output.stdout).expect("validator output");
    assert_eq!(results.len(), input.as_array().unwrap().len());
    results
}

/// The JSON of `T`'s root schema.
pub fn schema_json<T: ?Sized + JsonSchema>() -> Value {
    serde_json::to_value(mervolin::schema_for!(T)).unwrap()
}
