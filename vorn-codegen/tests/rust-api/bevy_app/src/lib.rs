//! `bevy_app`
