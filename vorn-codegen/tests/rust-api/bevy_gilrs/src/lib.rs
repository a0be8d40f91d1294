//! `bevy_gilrs`
