//! `bevy_post_process`
