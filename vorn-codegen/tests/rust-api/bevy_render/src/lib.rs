//! `bevy_render`
