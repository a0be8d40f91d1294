//! `bevy_log`
