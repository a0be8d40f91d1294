//! `bevy_color`
