//! `bevy_a11y`
