//! `bevy_asset_macros`
