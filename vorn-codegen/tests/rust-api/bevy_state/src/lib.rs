//! `bevy_state`
