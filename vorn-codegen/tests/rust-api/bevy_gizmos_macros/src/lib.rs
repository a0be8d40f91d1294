//! `bevy_gizmos_macros`
