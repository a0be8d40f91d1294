//! `bevy_animation`
pub mod prelude {}
