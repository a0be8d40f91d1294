//! `bevy`
