//! `bevy_encase_derive`
