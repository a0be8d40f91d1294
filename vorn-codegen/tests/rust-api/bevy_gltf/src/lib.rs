//! `bevy_gltf`
pub mod prelude {}
