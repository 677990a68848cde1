//! Prints the JSON Schemas of a small reverse proxy's configuration file format.
//!
//! Run with `cargo run -p mervolin --example demo` (or `make demo`).

use mervolin::{schema_for, JsonSchema};
use serde::{Deserialize, Serialize};
use std::collections::BTreeMap;
use std::path::PathBuf;

/// A duration in whole seconds.
#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Seconds(pub u64);

/// The proxy's configuration file.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "kebab-case", deny_unknown_fields)]
pub struct Config {
    /// Where the proxy listens.
    pub server: Server,
    /// The backends that requests go to, tried in this order.
    pub upstreams: Vec<Upstream>,
    /// Without TLS settings the proxy speaks plain HTTP.
    pub tls: Option<Tls>,
    /// How requests are spread over the upstreams.
    #[serde(default)]
    pub balancing: Balancing,
    #[serde(default)]
    pub log_level: LogLevel,
    /// Feature flags by name; a flag that is not listed is off.
    #[serde(default)]
    pub feature_flags: BTreeMap<String, bool>,
}

/// A load-balancing policy, written as an object with a `kind`.
#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(rename_all = "kebab-case", tag = "kind")]
pub enum Balancing {
    /// Each upstream in turn.
    #[default]
    RoundRobin,
    /// The upstream with the fewest requests in flight.
    LeastRequests,
    /// The same value of a request header always goes to the same upstream.
    ConsistentHash { header: String },
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(rename_all = "lowercase")]
pub enum LogLevel {
    Error,
    Warn,
    #[default]
    Info,
    Debug,
}

/// The listening socket.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "kebab-case", deny_unknown_fields)]
pub struct Server {
    /// Host name or address to bind to.
    pub host: String,
    pub port: u16,
    /// How long an idle client connection stays open.
    pub idle_timeout: Seconds,
}

/// One backend.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "kebab-case", deny_unknown_fields)]
pub struct Upstream {
    pub name: String,
    /// Base URL, e.g. `http://10.0.0.5:8080`.
    pub url: String,
    /// Share of the traffic relative to the other upstreams; 1 when absent.
    pub weight: Option<u32>,
    pub health_check: Option<HealthCheck>,
}

/// A periodic probe of an upstream; an upstream that fails it gets no traffic.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "kebab-case", deny_unknown_fields)]
pub struct HealthCheck {
    /// Path requested with GET; any 2xx answer counts as healthy.
    pub path: String,
    pub interval: Seconds,
}

/// Certificate and key, both PEM files.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "kebab-case", deny_unknown_fields)]
pub struct Tls {
    pub cert_file: PathBuf,
    pub key_file: PathBuf,
    /// Lowest protocol version accepted, e.g. "1.2".
    #[serde(rename = "min-tls-version")]
    pub min_version: Option<String>,
}

fn print_schema<T: JsonSchema>(header: &str) {
    let schema = schema_for!(T);
    println!("# {header}");
    println!("{}", serde_json::to_string_pretty(&schema).expect("schemas serialize"));
    println!();
}

fn main() {
    print_schema::<Config>("Config: the whole configuration file");
    print_schema::<Server>("Server: the `server` section");
    print_schema::<Upstream>("Upstream: one entry of `upstreams`");
    print_schema::<Tls>("Tls: the optional `tls` section");
    print_schema::<Balancing>("Balancing: an internally tagged enum");
    print_schema::<Seconds>("Seconds: a newtype, written as its number");
}
