//! `bevy_text`
