//! `bevy_window`
