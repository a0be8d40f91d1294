//! `winit`
