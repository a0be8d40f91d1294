//! `bevy_ui`
pub mod prelude {}
