//! `bevy_color`
pub mod prelude {}
