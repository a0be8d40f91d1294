//! `bevy_asset`
