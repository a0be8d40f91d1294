//! `bevy_math`
