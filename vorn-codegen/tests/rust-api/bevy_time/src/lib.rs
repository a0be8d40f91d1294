//! `bevy_time`
