//! `bevy_sprite`
