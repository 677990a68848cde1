struct Point(#[mervolin(schema_with = "schemas::point")] (f64, f64));
