//! bytes: `serde_json` writes byte buffers as arrays of numbers (serde also reads strings).

forward_impl!(::bytes::Bytes => Vec<u8>);
forward_impl!(::bytes::BytesMut => Vec<u8>);
