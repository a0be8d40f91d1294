//! `bevy_core_pipeline`
pub mod prelude {}
