//! `bevy_asset`
pub mod prelude {}
