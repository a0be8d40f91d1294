//! `bevy_state_macros`
