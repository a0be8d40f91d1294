//! `bevy_input_focus`
