//! serde's own deserializer as the oracle for derived schemas: every instance
//! serde accepts must validate, every instance it refuses must not.
use super::Batch;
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
        let serialized = samples.iter().map(|sample| {
            serde_json::to_value(sample)
                .unwrap_or_else(|e| panic!("{label}: a sample does not serialize: {e}"))
        });
        for instance in serialized.chain(instances) {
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
