//! `bevy_audio`
pub mod prelude {}
