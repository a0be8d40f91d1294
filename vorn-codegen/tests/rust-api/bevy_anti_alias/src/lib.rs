//! `bevy_anti_alias`
