//! `bevy_android`
