//! `bevy_shader`
