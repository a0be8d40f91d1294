//! `bevy_render`
pub mod prelude {}
