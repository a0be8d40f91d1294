//! `bevy_shader`
pub mod prelude {}
