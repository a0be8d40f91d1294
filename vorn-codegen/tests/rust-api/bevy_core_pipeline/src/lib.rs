// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_core_pipeline` 0.18.1: the core 2D/3D render graphs' labels, tonemapping and
//! debanding, the prepass markers and the skybox (crates/bevy_core_pipeline/src/lib.rs).
//! Not described: the passes' nodes and pipelines, order-independent transparency, deferred
//! lighting, upscaling, mip generation.
#![allow(unused_variables, clippy::all)]

use bevy_app::{App, Plugin};
use bevy_asset::Handle;
use bevy_camera::Camera;
use bevy_ecs::component::Component;
use bevy_ecs::query::With;
use bevy_image::Image;
use bevy_math::Quat;
use bevy_reflect::Reflect;
use bevy_render::extract_component::ExtractComponent;


// crates/bevy_core_pipeline/src/lib.rs:38
#[derive(Default)]
pub struct CorePipelinePlugin;

// crates/bevy_core_pipeline/src/lib.rs:40
impl Plugin for CorePipelinePlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_core_pipeline/src/lib.rs:21
pub use skybox::Skybox;

mod skybox {
    use super::*;
// crates/bevy_core_pipeline/src/skybox/mod.rs:86
#[derive(Component, Clone, Reflect)]
pub struct Skybox {
    pub image: Handle<Image>,
    pub brightness: f32,
    pub rotation: Quat,
}
// crates/bevy_core_pipeline/src/skybox/mod.rs:99
impl Default for Skybox {
    // crates/bevy_core_pipeline/src/skybox/mod.rs:100
    fn default() -> Self {
        todo!()
    }
}
}

// crates/bevy_core_pipeline/src/tonemapping/mod.rs
pub mod tonemapping {
    use super::*;
// crates/bevy_core_pipeline/src/tonemapping/mod.rs:119
#[derive(Component, Debug, Hash, Clone, Copy, Reflect, Default, ExtractComponent, PartialEq, Eq)]
pub enum Tonemapping {
    None,
    Reinhard,
    ReinhardLuminance,
    AcesFitted,
    AgX,
    SomewhatBoringDisplayTransform,
    #[default]
    TonyMcMapface,
    BlenderFilmic,
}

// crates/bevy_core_pipeline/src/tonemapping/mod.rs:374
#[derive(Component, Debug, Hash, Clone, Copy, Reflect, Default, ExtractComponent, PartialEq, Eq)]
pub enum DebandDither {
    #[default]
    Disabled,
    Enabled,
}
// crates/bevy_core_pipeline/src/tonemapping/mod.rs:165
impl Tonemapping {
    // crates/bevy_core_pipeline/src/tonemapping/mod.rs:166
    pub fn is_enabled(&self) -> bool {
        todo!()
    }
}
}

// crates/bevy_core_pipeline/src/prepass/mod.rs
pub mod prepass {
    use super::*;
// crates/bevy_core_pipeline/src/prepass/mod.rs:58
#[derive(Component, Default, Reflect, Clone)]
pub struct DepthPrepass;

// crates/bevy_core_pipeline/src/prepass/mod.rs:64
#[derive(Component, Default, Reflect, Clone)]
pub struct NormalPrepass;

// crates/bevy_core_pipeline/src/prepass/mod.rs:72
#[derive(Component, Default, Reflect, Clone)]
pub struct MotionVectorPrepass;

// crates/bevy_core_pipeline/src/prepass/mod.rs:78
#[derive(Component, Default, Reflect)]
pub struct DeferredPrepass;
}

// crates/bevy_core_pipeline/src/core_3d/mod.rs
pub mod core_3d {
    // crates/bevy_core_pipeline/src/core_3d/mod.rs:5
    pub mod graph {
        use bevy_render::render_graph::{RenderLabel, RenderSubGraph};

        // crates/bevy_core_pipeline/src/core_3d/mod.rs:8
        #[derive(Debug, Hash, PartialEq, Eq, Clone, RenderSubGraph)]
        pub struct Core3d;

        // crates/bevy_core_pipeline/src/core_3d/mod.rs:15
        #[derive(Debug, Hash, PartialEq, Eq, Clone, RenderLabel)]
        pub enum Node3d {
            MsaaWriteback,
            EarlyPrepass,
            EarlyDownsampleDepth,
            LatePrepass,
            EarlyDeferredPrepass,
            LateDeferredPrepass,
            CopyDeferredLightingId,
            EndPrepasses,
            StartMainPass,
            MainOpaquePass,
            MainTransmissivePass,
            MainTransparentPass,
            EndMainPass,
            Wireframe,
            StartMainPassPostProcessing,
            LateDownsampleDepth,
            MotionBlur,
            Taa,
            DlssSuperResolution,
            DlssRayReconstruction,
            Bloom,
            AutoExposure,
            DepthOfField,
            PostProcessing,
            Tonemapping,
            Fxaa,
            Smaa,
            Upscaling,
            ContrastAdaptiveSharpening,
            EndMainPassPostProcessing,
        }
    }

    // crates/bevy_core_pipeline/src/core_3d/mod.rs:51
    pub const CORE_3D_DEPTH_FORMAT: bevy_render::render_resource::TextureFormat =
        bevy_render::render_resource::TextureFormat::Depth32Float;
}
