//! `bevy_ui`
