//! `bevy_animation`
