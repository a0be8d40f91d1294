//! `bevy_gizmos`
