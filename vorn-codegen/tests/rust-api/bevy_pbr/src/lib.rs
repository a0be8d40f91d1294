//! `bevy_pbr`
pub mod prelude {}
