//! Validation keywords (`#[validate(...)]` and `#[mervolin(...)]`) through the real derive: the
//! keywords they put into the schema, and the instances the schema then accepts and refuses.

mod support;

use mervolin::JsonSchema;
use serde::Serialize;
use serde_json::{json, Value};
use std::collections::BTreeMap;
use support::{schema_json, Batch};

const MIN_AGE: i32 = 18;
const MAX_TAGS: usize = 3;
static IDENT: &str = "^[a-z_]+$";

mod limits {
    pub const MAX_NAME: u64 = 8;
}

#[derive(JsonSchema, Serialize)]
pub struct Account {
    #[validate(length(min = 2, max = "limits::MAX_NAME"))]
    name: String,
    #[validate(length(max = "MAX_TAGS"))]
    tags: Vec<String>,
    #[mervolin(length(equal = 2))]
    pair: Vec<u8>,
    #[validate(range(min = "MIN_AGE", max = 130))]
    age: i32,
    #[mervolin(range(min = -1.5, max = 1.5))]
    ratio: f64,
    #[validate(regex = "IDENT")]
    handle: String,
    #[mervolin(regex(pattern = "^[0-9]{4}$"))]
    pin: String,
    #[validate(contains = "a.b")]
    text: String,
    #[validate(contains(pattern = "id"))]
    labels: BTreeMap<String, u8>,
    #[validate(email)]
    email: String,
    #[mervolin(url)]
    home: String,
    #[validate(required)]
    nickname: Option<String>,
    maybe: Option<String>,
    #[validate(inner(length(min = 3), email))]
    mails: Vec<String>,
}

fn sample() -> Account {
    Account {
        name: "ann".into(),
        tags: vec!["x".into()],
        pair: vec![1, 2],
        age: 40,
        ratio: 0.5,
        handle: "a_b".into(),
        pin: "1234".into(),
        text: "xa.by".into(),
        labels: BTreeMap::from([("id".to_owned(), 1)]),
        email: "a@b.c".into(),
        home: "https://example.org/".into(),
        nickname: Some("n".into()),
        maybe: None,
        mails: vec!["a@b.c".into()],
    }
}

fn property(schema: &Value, name: &str) -> Value {
    schema["properties"][name].clone()
}

#[test]
fn keywords_in_the_schema() {
    let schema = schema_json::<Account>();
    let p = |name| property(&schema, name);

    assert_eq!(p("name"), json!({"type": "string", "minLength": 2, "maxLength": 8}));
    assert_eq!(p("tags")["maxItems"], json!(3));
    assert_eq!(p("tags").get("maxLength"), None, "a length on a list is an item count");
    assert_eq!((p("pair")["minItems"].clone(), p("pair")["maxItems"].clone()), (json!(2), json!(2)));
    assert_eq!((p("age")["minimum"].clone(), p("age")["maximum"].clone()), (json!(18), json!(130)));
    assert_eq!((p("ratio")["minimum"].clone(), p("ratio")["maximum"].clone()), (json!(-1.5), json!(1.5)));
    assert_eq!(p("handle")["pattern"], json!("^[a-z_]+$"));
    assert_eq!(p("pin")["pattern"], json!("^[0-9]{4}$"));
    assert_eq!(p("text")["pattern"], json!("a\\.b"));
    assert_eq!(p("labels")["required"], json!(["id"]));
    assert_eq!(p("labels").get("pattern"), None);
    assert_eq!(p("email")["format"], json!("email"));
    assert_eq!(p("home")["format"], json!("uri"));
    // `required` on an Option: listed as required and no longer nullable.
    assert_eq!(p("nickname"), json!({"type": "string"}));
    let required: Vec<&str> = schema["required"].as_array().unwrap().iter().map(|v| v.as_str().unwrap()).collect();
    assert!(required.contains(&"nickname"), "{required:?}");
    assert!(!required.contains(&"maybe"), "{required:?}");
    assert_eq!(p("mails")["items"], json!({"type": "string", "format": "email", "minLength": 3}));
}

#[test]
fn instances_against_the_schema() {
    let with = |f: fn(&mut Account)| {
        let mut a = sample();
        f(&mut a);
        serde_json::to_value(a).unwrap()
    };
    let mut batch = Batch::new();
    batch
        .of::<Account>("Account")
        .accept(sample())
        .accept(with(|a| a.name = "abcdefgh".into()))
        .accept(with(|a| a.age = MIN_AGE))
        .reject(with(|a| a.name = "a".into()))
        .reject(with(|a| a.name = "abcdefghi".into()))
        .reject(with(|a| a.tags = vec!["a".into(); 4]))
        .reject(with(|a| a.pair = vec![1]))
        .reject(with(|a| a.age = 17))
        .reject(with(|a| a.ratio = 2.0))
        .reject(with(|a| a.handle = "A-b".into()))
        .reject(with(|a| a.pin = "12345".into()))
        .reject(with(|a| a.text = "axb".into()))
        .reject(with(|a| a.labels = BTreeMap::new()))
        .reject(with(|a| a.nickname = None))
        .reject(with(|a| a.mails = vec!["ab".into()]));
    batch.check();
}

// A newtype and a tuple struct take the constraints of their fields directly.
#[derive(JsonSchema, Serialize)]
pub struct Code(#[validate(length(min = 3, max = 3))] String);

#[derive(JsonSchema, Serialize)]
pub struct Reading(#[mervolin(range(min = 0))] i64, #[validate(url)] String);

#[test]
fn newtype_and_tuple_fields() {
    let code = schema_json::<Code>();
    assert_eq!((code["minLength"].clone(), code["maxLength"].clone()), (json!(3), json!(3)));
    let reading = schema_json::<Reading>();
    assert_eq!(reading["items"][0]["minimum"], json!(0));
    assert_eq!(reading["items"][1]["format"], json!("uri"));

    let mut batch = Batch::new();
    batch.of::<Code>("Code").accept(Code("abc".into())).reject("ab").reject("abcd");
    batch.of::<Reading>("Reading").accept(Reading(0, "x".into())).reject(json!([-1, "x"]));
    batch.check();
}

// `mervolin` wins over `validate`, bound by bound; nested `inner` reaches the items of items.
#[derive(JsonSchema, Serialize)]
pub struct Layered {
    #[mervolin(length(min = 1))]
    #[validate(length(min = 5, max = 4), url)]
    #[mervolin(email)]
    a: String,
    #[validate(inner(inner(range(max = 9))))]
    grid: Vec<Vec<u8>>,
}

#[test]
fn mervolin_wins_and_inner_nests() {
    let schema = schema_json::<Layered>();
    assert_eq!(property(&schema, "a"), json!({"type": "string", "format": "email", "minLength": 1, "maxLength": 4}));
    assert_eq!(property(&schema, "grid")["items"]["items"]["maximum"], json!(9));

    let mut batch = Batch::new();
    batch
        .of::<Layered>("Layered")
        .accept(Layered { a: "a@b".into(), grid: vec![vec![9]] })
        .reject(json!({"a": "a@b", "grid": [[10]]}))
        .reject(json!({"a": "", "grid": []}));
    batch.check();
}
