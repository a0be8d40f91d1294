//! `bevy_mesh`
