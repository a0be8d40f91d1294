//! `bevy_audio`
