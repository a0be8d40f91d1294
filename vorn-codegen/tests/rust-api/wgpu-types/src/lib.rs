//! `wgpu-types`
