//! `bevy_gizmos_render`
