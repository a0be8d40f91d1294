//! `bevy_winit`
