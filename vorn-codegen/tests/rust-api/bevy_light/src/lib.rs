//! `bevy_light`
pub mod prelude {}
