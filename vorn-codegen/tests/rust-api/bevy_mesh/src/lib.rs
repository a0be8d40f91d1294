//! `bevy_mesh`
pub mod prelude {}
