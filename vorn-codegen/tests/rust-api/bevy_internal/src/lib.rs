//! `bevy_internal`
