//! `bevy_picking`
