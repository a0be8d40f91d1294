//! `bevy_water`
