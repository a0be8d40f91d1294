//! `bytes` 1.12.1 as tungstenite's message payloads name it (src/lib.rs, src/bytes.rs).
#![allow(unused_variables)]

// src/bytes.rs:102
#[derive(Clone, Debug, Default, PartialEq, Eq)]
pub struct Bytes {
    _private: (),
}
