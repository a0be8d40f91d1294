//! `bevy_text`
pub mod prelude {}
