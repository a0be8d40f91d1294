//! `bevy_core_pipeline`
