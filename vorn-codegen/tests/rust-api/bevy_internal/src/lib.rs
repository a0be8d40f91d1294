//! `bevy_internal` 0.18.1 (crates/bevy_internal/src/lib.rs): one module per Bevy crate, each
//! present only with the Cargo feature that brings the crate in, and the prelude.
#![no_std]

pub mod prelude;

mod default_plugins;
pub use default_plugins::*;

// Crates whose feature exists in Bevy but which this description does not hold: enabling one
// is reported here rather than silently accepted.
#[cfg(feature = "bevy_dev_tools")]
compile_error!("bevy_dev_tools is not described by the Rust API description");
#[cfg(feature = "bevy_camera_controller")]
compile_error!("bevy_camera_controller is not described by the Rust API description");
#[cfg(feature = "bevy_feathers")]
compile_error!("bevy_feathers is not described by the Rust API description");
#[cfg(feature = "bevy_ui_widgets")]
compile_error!("bevy_ui_widgets is not described by the Rust API description");
#[cfg(feature = "bevy_remote")]
compile_error!("bevy_remote is not described by the Rust API description");
#[cfg(feature = "bevy_solari")]
compile_error!("bevy_solari is not described by the Rust API description");
#[cfg(feature = "dynamic_linking")]
compile_error!("dynamic linking is not described by the Rust API description");

// crates/bevy_internal/src/lib.rs:17-104
#[cfg(feature = "bevy_window")]
pub use bevy_a11y as a11y;
#[cfg(target_os = "android")]
pub use bevy_android as android;
#[cfg(feature = "bevy_animation")]
pub use bevy_animation as animation;
#[cfg(feature = "bevy_anti_alias")]
pub use bevy_anti_alias as anti_alias;
pub use bevy_app as app;
#[cfg(feature = "bevy_asset")]
pub use bevy_asset as asset;
#[cfg(feature = "bevy_audio")]
pub use bevy_audio as audio;
#[cfg(feature = "bevy_camera")]
pub use bevy_camera as camera;
#[cfg(feature = "bevy_color")]
pub use bevy_color as color;
#[cfg(feature = "bevy_core_pipeline")]
pub use bevy_core_pipeline as core_pipeline;
pub use bevy_diagnostic as diagnostic;
pub use bevy_ecs as ecs;
#[cfg(feature = "bevy_gilrs")]
pub use bevy_gilrs as gilrs;
#[cfg(feature = "bevy_gizmos")]
pub use bevy_gizmos as gizmos;
#[cfg(feature = "bevy_gizmos_render")]
pub use bevy_gizmos_render as gizmos_render;
#[cfg(feature = "bevy_gltf")]
pub use bevy_gltf as gltf;
#[cfg(feature = "bevy_image")]
pub use bevy_image as image;
pub use bevy_input as input;
#[cfg(feature = "bevy_input_focus")]
pub use bevy_input_focus as input_focus;
#[cfg(feature = "bevy_light")]
pub use bevy_light as light;
#[cfg(feature = "bevy_log")]
pub use bevy_log as log;
pub use bevy_math as math;
#[cfg(feature = "bevy_mesh")]
pub use bevy_mesh as mesh;
#[cfg(feature = "bevy_pbr")]
pub use bevy_pbr as pbr;
#[cfg(feature = "bevy_picking")]
pub use bevy_picking as picking;
pub use bevy_platform as platform;
#[cfg(feature = "bevy_post_process")]
pub use bevy_post_process as post_process;
pub use bevy_ptr as ptr;
pub use bevy_reflect as reflect;
#[cfg(feature = "bevy_render")]
pub use bevy_render as render;
#[cfg(feature = "bevy_scene")]
pub use bevy_scene as scene;
#[cfg(feature = "bevy_shader")]
pub use bevy_shader as shader;
#[cfg(feature = "bevy_sprite")]
pub use bevy_sprite as sprite;
#[cfg(feature = "bevy_sprite_render")]
pub use bevy_sprite_render as sprite_render;
#[cfg(feature = "bevy_state")]
pub use bevy_state as state;
pub use bevy_tasks as tasks;
#[cfg(feature = "bevy_text")]
pub use bevy_text as text;
pub use bevy_time as time;
pub use bevy_transform as transform;
#[cfg(feature = "bevy_ui")]
pub use bevy_ui as ui;
#[cfg(feature = "bevy_ui_render")]
pub use bevy_ui_render as ui_render;
pub use bevy_utils as utils;
#[cfg(feature = "bevy_window")]
pub use bevy_window as window;
#[cfg(feature = "bevy_winit")]
pub use bevy_winit as winit;
