//! `bevy_state`
pub mod prelude {}
