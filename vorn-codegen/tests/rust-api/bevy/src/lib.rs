//! `bevy` 0.18.1, the facade the games depend on (src/lib.rs): everything comes from
//! `bevy_internal`, whose Cargo features decide which modules exist.
#![no_std]

// src/lib.rs:12
pub use bevy_internal::*;
