//! `bevy_derive`
