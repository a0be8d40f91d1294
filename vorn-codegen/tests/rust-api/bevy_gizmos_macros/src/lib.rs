//! `bevy_gizmos_macros` 0.18.1: its derives are not described.
