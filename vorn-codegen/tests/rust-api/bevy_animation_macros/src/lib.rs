//! `bevy_animation_macros`
