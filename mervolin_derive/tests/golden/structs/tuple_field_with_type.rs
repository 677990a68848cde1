struct Text(#[mervolin(with = "String")] u8);
