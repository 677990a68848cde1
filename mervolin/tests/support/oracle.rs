//! serde as the oracle for derived schemas, in both contracts. Reading: every instance serde's
//! deserializer accepts must validate, every instance it refuses must not. Writing: every
//! value serde's serializer writes must validate, and an output that lacks a key every sample
//! output has must not (the samples show the keys that may be missing).
use super::Batch;
use mervolin::generator::Contract;
use mervolin::JsonSchema;
use serde::de::DeserializeOwned;
use serde::Serialize;
use serde_json::Value;

/// Types with their instances; serde decides the fate of each instance, the schema must agree.
pub struct Table {
    batch: Batch,
}

impl Table {
    pub fn new() -> Self {
        Table { batch: Batch::new() }
    }

    /// `samples` are serialized with `serde_json`, `instances` are written by hand; serde sorts
    /// both into accepted and refused. `must_refuse` are instances serde is expected to refuse
    /// (asserted here, so that a wrong expectation shows up as a broken table, not as a pass).
    pub fn case<T: JsonSchema + Serialize + DeserializeOwned>(
        &mut self,
        samples: Vec<T>,
        instances: Vec<Value>,
        must_refuse: Vec<Value>,
    ) -> &mut Self {
        let label = type_label::<T>();
        let mut accepted = Vec::new();
        let mut refused = Vec::new();
        let serialized: Vec<Value> = samples
            .iter()
            .map(|sample| {
                serde_json::to_value(sample)
                    .unwrap_or_else(|e| panic!("{label}: a sample does not serialize: {e}"))
            })
            .collect();
        self.written::<T>(&label, &serialized);
        for instance in serialized.into_iter().chain(instances) {
            match serde_json::from_value::<T>(instance.clone()) {
                Ok(_) => accepted.push(instance),
                Err(e) => refused.push((instance, e.to_string())),
            }
        }
        for instance in must_refuse {
            match serde_json::from_value::<T>(instance.clone()) {
                Ok(_) => panic!("{label}: serde accepts {instance}, which the table lists as refused"),
                Err(e) => refused.push((instance, e.to_string())),
            }
        }
        // A case where serde accepts nothing would prove nothing about the schema's names.
        assert!(!accepted.is_empty(), "{label}: serde accepts none of the instances");
        self.batch.of::<T>(label.clone()).accept_all(accepted);
        // One case per refused instance, so that a failure shows serde's reason.
        for (instance, reason) in refused {
            self.batch
                .of::<T>(format!("{label}, refused by serde ({reason})"))
                .reject(instance);
        }
        self
    }

    /// The serialize contract's case: every output validates, and an output without a key that
    /// every output has does not.
    fn written<T: JsonSchema>(&mut self, label: &str, outputs: &[Value]) {
        if outputs.is_empty() {
            return;
        }
        self.batch
            .of_contract::<T>(Contract::Serialize, format!("{label} [written]"))
            .accept_all(outputs.iter().cloned());
        // Only the fields count: the entries of a flattened map are not the schema's to require.
        let written = super::written_schema_json::<T>();
        let fields = written["properties"].as_object().cloned().unwrap_or_default();
        let keys_of = |v: &Value| {
            v.as_object()
                .map(|o| o.keys().filter(|k| fields.contains_key(*k)).cloned().collect::<Vec<_>>())
        };
        let Some(mut always) = keys_of(&outputs[0]) else {
            return;
        };
        for output in &outputs[1..] {
            let keys = keys_of(output).unwrap_or_default();
            always.retain(|k| keys.contains(k));
        }
        for output in outputs {
            for key in &always {
                let mut missing = output.clone();
                missing.as_object_mut().unwrap().remove(key);
                self.batch
                    .of_contract::<T>(Contract::Serialize, format!("{label} [written], always-written `{key}` missing"))
                    .reject(missing);
            }
        }
    }

    #[track_caller]
    pub fn check(self) {
        self.batch.check();
    }
}

/// The type's name without the test crate's own path.
fn type_label<T>() -> String {
    let full = std::any::type_name::<T>();
    let krate = full.split("::").next().unwrap_or_default();
    full.replace(&format!("{krate}::"), "")
}

impl Default for Table {
    fn default() -> Self {
        Self::new()
    }
}
