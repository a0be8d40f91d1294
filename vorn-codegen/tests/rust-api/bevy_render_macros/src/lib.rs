//! `bevy_render_macros`
