//! Validation of schemas and instances with python3's `jsonschema`, shared by the test suites.
//! Cases are collected into a [`Batch`] and checked by one python process.
//!
//! The schema of a type ([`Batch::of`]) is generated in every dialect and each is checked
//! against that dialect's meta-schema (OpenAPI 3.0: its rules for schema objects) and against
//! the same instances.
#![allow(dead_code)]

pub mod dump;
pub mod oracle;

use mervolin::generator::{Contract, SchemaSettings};
use mervolin::JsonSchema;
use serde::Serialize;
use serde_json::Value;
use std::io::Write;
use std::process::{Command, Stdio};

/// The dialects of the generator, with the name `validate.py` knows each by.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub enum Dialect {
    Draft07,
    Draft2019_09,
    Draft2020_12,
    OpenApi3,
}

impl Dialect {
    pub const ALL: [Dialect; 4] = [Dialect::Draft07, Dialect::Draft2019_09, Dialect::Draft2020_12, Dialect::OpenApi3];

    pub fn settings(self) -> SchemaSettings {
        match self {
            Dialect::Draft07 => SchemaSettings::draft07(),
            Dialect::Draft2019_09 => SchemaSettings::draft2019_09(),
            Dialect::Draft2020_12 => SchemaSettings::draft2020_12(),
            Dialect::OpenApi3 => SchemaSettings::openapi3(),
        }
    }

    fn python_name(self) -> &'static str {
        match self {
            Dialect::Draft07 => "draft7",
            Dialect::Draft2019_09 => "draft2019-09",
            Dialect::Draft2020_12 => "draft2020-12",
            Dialect::OpenApi3 => "openapi3",
        }
    }

    fn title(self) -> &'static str {
        match self {
            Dialect::Draft07 => "draft-07",
            Dialect::Draft2019_09 => "2019-09",
            Dialect::Draft2020_12 => "2020-12",
            Dialect::OpenApi3 => "OpenAPI 3.0",
        }
    }
}

/// The JSON of `T`'s root schema in a dialect.
pub fn schema_json_in<T: ?Sized + JsonSchema>(dialect: Dialect) -> Value {
    schema_json_for::<T>(dialect, Contract::Deserialize)
}

/// The JSON of `T`'s root schema in a dialect and a contract.
pub fn schema_json_for<T: ?Sized + JsonSchema>(dialect: Dialect, contract: Contract) -> Value {
    dump::record::<T>();
    let settings = dialect.settings().with(|s| s.contract = contract);
    serde_json::to_value(settings.into_generator().into_root_schema_for::<T>()).unwrap()
}

/// The JSON of `T`'s root schema of what serde writes (draft-07).
pub fn written_schema_json<T: ?Sized + JsonSchema>() -> Value {
    schema_json_for::<T>(Dialect::Draft07, Contract::Serialize)
}

/// One schema, in one or more dialects, with the instances it must accept and those it must
/// refuse.
pub struct Case {
    label: String,
    schemas: Vec<(Dialect, Value)>,
    widened: Option<Value>,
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

    /// The draft-07 schema with its tuples widened as OpenAPI 3.0 must widen them (it has no
    /// positional items: a tuple becomes an array of any of its positions' schemas). The
    /// OpenAPI schema must refuse what this schema refuses; what only the tuples' positions
    /// refuse is beyond it.
    fn widened_for(&self, dialect: Dialect) -> Option<&Value> {
        match dialect {
            Dialect::OpenApi3 => self.widened.as_ref(),
            _ => None,
        }
    }
}

fn has_tuple(json: &Value) -> bool {
    match json {
        Value::Object(map) => map.iter().any(|(k, v)| (k == "items" && v.is_array()) || has_tuple(v)),
        Value::Array(list) => list.iter().any(has_tuple),
        _ => false,
    }
}

fn to_json(value: &impl Serialize, label: &str) -> Value {
    serde_json::to_value(value).unwrap_or_else(|e| panic!("{label}: cannot serialize: {e}"))
}

/// Cases checked together: every schema against its dialect's meta-schema, then its instances.
#[derive(Default)]
pub struct Batch {
    cases: Vec<Case>,
}

impl Batch {
    pub fn new() -> Self {
        Self::default()
    }

    /// A case for a draft-07 schema given as JSON (or anything that serializes to it).
    pub fn schema(&mut self, label: impl Into<String>, schema: impl Serialize) -> &mut Case {
        self.schema_in(Dialect::Draft07, label, schema)
    }

    /// A case for a schema of the given dialect.
    pub fn schema_in(&mut self, dialect: Dialect, label: impl Into<String>, schema: impl Serialize) -> &mut Case {
        let label = label.into();
        let schema = to_json(&schema, &label);
        self.push(label, vec![(dialect, schema)])
    }

    /// A case for the root schema of `T`, in every dialect.
    pub fn of<T: ?Sized + JsonSchema>(&mut self, label: impl Into<String>) -> &mut Case {
        self.of_contract::<T>(Contract::Deserialize, label)
    }

    /// A case for the root schema of `T` in a contract, in every dialect.
    pub fn of_contract<T: ?Sized + JsonSchema>(&mut self, contract: Contract, label: impl Into<String>) -> &mut Case {
        let schemas: Vec<_> = Dialect::ALL.iter().map(|d| (*d, schema_json_for::<T>(*d, contract))).collect();
        let widened = has_tuple(&schemas[0].1).then(|| {
            let settings = SchemaSettings::draft07().with(|s| {
                s.contract = contract;
                s.visitors.push(Box::new(mervolin::visit::ReplaceTupleItems))
            });
            serde_json::to_value(settings.into_generator().into_root_schema_for::<T>()).unwrap()
        });
        let case = self.push(label.into(), schemas);
        case.widened = widened;
        case
    }

    fn push(&mut self, label: String, schemas: Vec<(Dialect, Value)>) -> &mut Case {
        self.cases.push(Case {
            label,
            schemas,
            widened: None,
            accept: Vec::new(),
            reject: Vec::new(),
        });
        self.cases.last_mut().unwrap()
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
        let runs: Vec<(&Case, Dialect, &Value)> = self
            .cases
            .iter()
            .flat_map(|c| c.schemas.iter().map(move |(d, s)| (c, *d, s)))
            .collect();
        let input: Vec<Value> = runs
            .iter()
            .map(|(c, d, schema)| {
                serde_json::json!({
                    "schema": schema, "accept": c.accept, "reject": c.reject, "dialect": d.python_name(),
                    "widened": c.widened_for(*d),
                })
            })
            .collect();
        let results = run_python(&Value::Array(input));
        let mut failures = Vec::new();
        for ((case, dialect, schema), result) in runs.into_iter().zip(results) {
            let label = match dialect {
                Dialect::Draft07 => case.label.clone(),
                d => format!("{} [{}]", case.label, d.title()),
            };
            for error in result["meta"].as_array().into_iter().flatten() {
                failures.push(format!("{label}: not a {} schema: {}\n  schema: {}", dialect.title(), error, schema));
            }
            if let Some(error) = result["error"].as_str() {
                failures.push(format!("{label}: {error}\n  schema: {schema}"));
            }
            for item in result["rejected"].as_array().into_iter().flatten() {
                let i = item[0].as_u64().unwrap() as usize;
                failures.push(format!("{label}: refused {} ({})\n  schema: {schema}", case.accept[i], item[1]));
            }
            for i in result["accepted"].as_array().into_iter().flatten() {
                let i = i.as_u64().unwrap() as usize;
                failures.push(format!("{label}: accepted {}\n  schema: {schema}", case.reject[i]));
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
    dump::record::<T>();
    serde_json::to_value(mervolin::schema_for!(T)).unwrap()
}
