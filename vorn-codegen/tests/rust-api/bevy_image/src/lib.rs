//! `bevy_image`
pub mod prelude {}
