//! `bevy_scene`
pub mod prelude {}
