//! `bevy_diagnostic`
