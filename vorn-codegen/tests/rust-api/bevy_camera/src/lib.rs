//! `bevy_camera`
