//! `bevy_ui_render`
