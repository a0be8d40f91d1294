//! `bevy_image`
