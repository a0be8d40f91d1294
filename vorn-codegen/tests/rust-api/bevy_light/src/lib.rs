//! `bevy_light`
