//! `bevy_input`
