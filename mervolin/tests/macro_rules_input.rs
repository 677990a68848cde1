//! Types declared by `macro_rules!`: rustc hands the derive each `$x:fragment` wrapped in an
//! invisible group. Every type here is declared twice, once through a macro and once written out,
//! and both must derive the same schema.

#![allow(dead_code)]

mod support;

use support::schema_json;

// The same items, with the fragments substituted by a macro (`via_macro`) and by hand (`direct`).
macro_rules! lifetime_param {
    ($lt:lifetime) => {
        #[derive(serde::Serialize, mervolin::JsonSchema)]
        pub struct Borrowed<$lt> {
            pub a: &$lt str,
        }
        #[derive(serde::Serialize, mervolin::JsonSchema)]
        pub struct Bounded<$lt, T: $lt>
        where
            T: $lt,
        {
            pub a: &$lt T,
        }
    };
}

// A lifetime passed on through a second macro is wrapped twice.
macro_rules! forward_lifetime {
    ($lt:lifetime) => {
        #[derive(serde::Serialize, mervolin::JsonSchema)]
        pub struct Forwarded<$lt> {
            pub a: &$lt [u8],
        }
    };
}
macro_rules! outer_lifetime {
    ($lt:lifetime) => {
        forward_lifetime!($lt);
    };
}

macro_rules! bounds {
    ($l:literal, $n:expr, $neg:expr, $m:expr) => {
        #[derive(serde::Deserialize, mervolin::JsonSchema)]
        pub struct Limits {
            #[validate(range(min = $l))]
            pub a: u32,
            #[validate(length(min = $n))]
            pub b: String,
            #[validate(range(min = $neg, max = $l))]
            pub c: i64,
            #[mervolin(range(max = $m))]
            pub d: f64,
            #[validate(length(max = $l))]
            pub e: Vec<u8>,
        }
    };
}

macro_rules! types_and_paths {
    ($t:ty, $p:path, $b:path, $i:ident, $len:expr) => {
        #[derive(serde::Serialize, mervolin::JsonSchema)]
        pub struct Typed<T: $b> {
            pub $i: Vec<$t>,
            pub named: $p,
            pub array: [$t; $len],
            pub generic: T,
        }
    };
}

mod via_macro {
    lifetime_param!('a);
    outer_lifetime!('x);
    bounds!(3, 5, -2, 1.5);
    types_and_paths!(u8, std::string::String, std::string::ToString, first, 2 + 1);
}

mod direct {
    #[derive(serde::Serialize, mervolin::JsonSchema)]
    pub struct Borrowed<'a> {
        pub a: &'a str,
    }
    #[derive(serde::Serialize, mervolin::JsonSchema)]
    pub struct Bounded<'a, T: 'a>
    where
        T: 'a,
    {
        pub a: &'a T,
    }
    #[derive(serde::Serialize, mervolin::JsonSchema)]
    pub struct Forwarded<'x> {
        pub a: &'x [u8],
    }
    #[derive(serde::Deserialize, mervolin::JsonSchema)]
    pub struct Limits {
        #[validate(range(min = 3))]
        pub a: u32,
        #[validate(length(min = 5))]
        pub b: String,
        #[validate(range(min = -2, max = 3))]
        pub c: i64,
        #[mervolin(range(max = 1.5))]
        pub d: f64,
        #[validate(length(max = 3))]
        pub e: Vec<u8>,
    }
    #[derive(serde::Serialize, mervolin::JsonSchema)]
    pub struct Typed<T: std::string::ToString> {
        pub first: Vec<u8>,
        pub named: std::string::String,
        pub array: [u8; 2 + 1],
        pub generic: T,
    }
}

#[test]
fn fragments_from_macro_rules_derive_the_schema_of_the_written_out_type() {
    let cases = [
        ("lifetime parameter", schema_json::<via_macro::Borrowed<'static>>(), schema_json::<direct::Borrowed<'static>>()),
        ("lifetime bound", schema_json::<via_macro::Bounded<'static, u8>>(), schema_json::<direct::Bounded<'static, u8>>()),
        ("forwarded lifetime", schema_json::<via_macro::Forwarded<'static>>(), schema_json::<direct::Forwarded<'static>>()),
        ("literal and expression bounds", schema_json::<via_macro::Limits>(), schema_json::<direct::Limits>()),
        ("types, paths, identifiers", schema_json::<via_macro::Typed<String>>(), schema_json::<direct::Typed<String>>()),
    ];
    for (what, got, want) in cases {
        assert_eq!(got, want, "{what}");
    }
    // The bounds were read, not dropped.
    let limits = schema_json::<via_macro::Limits>();
    let props = &limits["properties"];
    assert_eq!(props["a"]["minimum"], 3);
    assert_eq!(props["b"]["minLength"], 5);
    assert_eq!(props["c"]["minimum"], -2);
    assert_eq!(props["d"]["maximum"], 1.5);
    assert_eq!(props["e"]["maxItems"], 3);
}
