//! `bevy_camera`
pub mod prelude {}
