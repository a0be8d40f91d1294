//! `bevy_pbr`
