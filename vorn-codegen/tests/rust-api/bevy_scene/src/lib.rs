//! `bevy_scene`
