//! `bevy_gltf`
