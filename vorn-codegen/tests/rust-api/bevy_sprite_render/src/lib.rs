//! `bevy_sprite_render`
