//! With `MERVOLIN_DUMP_SCHEMAS=DIR` set, every type a test asks the schema of is written to
//! `DIR/<test>/<type>.json` in both contracts and every dialect, so that two versions of the
//! derive can be compared by `diff -r` (`scripts/dump-schemas.sh`).
use super::Dialect;
use mervolin::generator::Contract;
use mervolin::JsonSchema;
use serde_json::Map;
use std::collections::BTreeSet;
use std::path::PathBuf;
use std::sync::Mutex;

pub fn record<T: ?Sized + JsonSchema>() {
    let Some(dir) = std::env::var_os("MERVOLIN_DUMP_SCHEMAS") else {
        return;
    };
    static SEEN: Mutex<BTreeSet<&'static str>> = Mutex::new(BTreeSet::new());
    let name = std::any::type_name::<T>();
    if !SEEN.lock().unwrap_or_else(|e| e.into_inner()).insert(name) {
        return;
    }
    let mut schemas = Map::new();
    for contract in [Contract::Deserialize, Contract::Serialize] {
        for dialect in Dialect::ALL {
            let root = dialect.settings().with(|s| s.contract = contract).into_generator().into_root_schema_for::<T>();
            schemas.insert(format!("{contract:?} {}", dialect.title()), serde_json::to_value(root).unwrap());
        }
    }
    let dump = serde_json::json!({ "type": name, "schemas": schemas });
    let dir = PathBuf::from(dir).join(env!("CARGO_CRATE_NAME"));
    std::fs::create_dir_all(&dir).unwrap();
    let text = serde_json::to_string_pretty(&dump).unwrap() + "\n";
    std::fs::write(dir.join(file_name(name)), text).unwrap();
}

/// The type's name in characters every file system takes, with a hash of the full name (FNV-1a,
/// the same on every run) where several names read alike.
fn file_name(type_name: &str) -> String {
    let hash = type_name.bytes().fold(0xcbf2_9ce4_8422_2325u64, |h, b| (h ^ b as u64).wrapping_mul(0x100_0000_01b3));
    let readable: String = type_name
        .chars()
        .map(|c| if c.is_ascii_alphanumeric() || c == '_' { c } else { '.' })
        .take(120)
        .collect();
    format!("{readable}-{hash:016x}.json")
}
