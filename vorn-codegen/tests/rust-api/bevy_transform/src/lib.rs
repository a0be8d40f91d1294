//! `bevy_transform`
