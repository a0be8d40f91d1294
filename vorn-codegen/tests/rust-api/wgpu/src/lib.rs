//! `wgpu`
