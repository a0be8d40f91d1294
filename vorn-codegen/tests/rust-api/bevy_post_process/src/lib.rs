// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_post_process` 0.18.1: bloom and depth of field (crates/bevy_post_process/src/lib.rs).
//! Not described: auto exposure, the effect stack (chromatic aberration), motion blur, MSAA
//! writeback, and the effects' render nodes and pipelines.
#![allow(unused_variables, clippy::all)]

use bevy_app::{App, Plugin};
use bevy_ecs::component::Component;
use bevy_math::{AspectRatio, URect, UVec2, Vec2, Vec4};
use bevy_reflect::Reflect;


// crates/bevy_post_process/src/lib.rs:23
#[derive(Default)]
pub struct PostProcessPlugin;

// crates/bevy_post_process/src/lib.rs:26
impl Plugin for PostProcessPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_post_process/src/bloom/mod.rs
pub mod bloom {
    use super::*;
    // crates/bevy_post_process/src/bloom/mod.rs:6
    pub use settings::{Bloom, BloomCompositeMode, BloomPrefilter};

    mod settings {
        use super::*;
// crates/bevy_post_process/src/bloom/settings.rs:35
#[derive(Component, Reflect, Clone)]
pub struct Bloom {
    pub intensity: f32,
    pub low_frequency_boost: f32,
    pub low_frequency_boost_curvature: f32,
    pub high_pass_frequency: f32,
    pub prefilter: BloomPrefilter,
    pub composite_mode: BloomCompositeMode,
    pub max_mip_dimension: u32,
    pub scale: Vec2,
}

// crates/bevy_post_process/src/bloom/settings.rs:203
#[derive(Default, Clone, Reflect)]
pub struct BloomPrefilter {
    pub threshold: f32,
    pub threshold_softness: f32,
}

// crates/bevy_post_process/src/bloom/settings.rs:220
#[derive(Debug, Clone, Reflect, PartialEq, Eq, Hash, Copy)]
pub enum BloomCompositeMode {
    EnergyConserving,
    Additive,
}
// crates/bevy_post_process/src/bloom/settings.rs:128
impl Bloom {
    // crates/bevy_post_process/src/bloom/settings.rs:129
    const DEFAULT_MAX_MIP_DIMENSION: u32 = 512;
    // crates/bevy_post_process/src/bloom/settings.rs:146
    pub const NATURAL: Self = Self { intensity: 0.15, low_frequency_boost: 0.7, low_frequency_boost_curvature: 0.95, high_pass_frequency: 1.0, prefilter: BloomPrefilter { threshold: 0.0, threshold_softness: 0.0, }, composite_mode: BloomCompositeMode::EnergyConserving, max_mip_dimension: Self::DEFAULT_MAX_MIP_DIMENSION, scale: Vec2::ONE, };
    // crates/bevy_post_process/src/bloom/settings.rs:154
    pub const ANAMORPHIC: Self = Self {  max_mip_dimension: Self::DEFAULT_MAX_MIP_DIMENSION * 2, scale: Vec2::new(4.0, 1.0), ..Self::NATURAL };
    // crates/bevy_post_process/src/bloom/settings.rs:169
    pub const OLD_SCHOOL: Self = Self { intensity: 0.05, low_frequency_boost: 0.7, low_frequency_boost_curvature: 0.95, high_pass_frequency: 1.0, prefilter: BloomPrefilter { threshold: 0.6, threshold_softness: 0.2, }, composite_mode: BloomCompositeMode::Additive, max_mip_dimension: Self::DEFAULT_MAX_MIP_DIMENSION, scale: Vec2::ONE, };
    // crates/bevy_post_process/src/bloom/settings.rs:184
    pub const SCREEN_BLUR: Self = Self { intensity: 1.0, low_frequency_boost: 0.0, low_frequency_boost_curvature: 0.0, high_pass_frequency: 1.0 / 3.0, prefilter: BloomPrefilter { threshold: 0.0, threshold_softness: 0.0, }, composite_mode: BloomCompositeMode::EnergyConserving, max_mip_dimension: Self::DEFAULT_MAX_MIP_DIMENSION, scale: Vec2::ONE, };
}

// crates/bevy_post_process/src/bloom/settings.rs:187
impl Default for Bloom {
    // crates/bevy_post_process/src/bloom/settings.rs:188
    fn default() -> Self {
        todo!()
    }
}
    }

    // crates/bevy_post_process/src/bloom/mod.rs:47
    pub struct BloomPlugin;

    // crates/bevy_post_process/src/bloom/mod.rs:49
    impl Plugin for BloomPlugin {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}

// crates/bevy_post_process/src/dof/mod.rs
pub mod dof {
    use super::*;
// crates/bevy_post_process/src/dof/mod.rs:76
#[derive(Default)]
pub struct DepthOfFieldPlugin;

// crates/bevy_post_process/src/dof/mod.rs:84
#[derive(Component, Clone, Copy, Reflect)]
pub struct DepthOfField {
    pub mode: DepthOfFieldMode,
    pub focal_distance: f32,
    pub sensor_height: f32,
    pub aperture_f_stops: f32,
    pub max_circle_of_confusion_diameter: f32,
    pub max_depth: f32,
}

// crates/bevy_post_process/src/dof/mod.rs:128
#[derive(Clone, Copy, Default, PartialEq, Debug, Reflect)]
pub enum DepthOfFieldMode {
    Bokeh,
    #[default]
    Gaussian,
}
// crates/bevy_post_process/src/dof/mod.rs:476
impl Default for DepthOfField {
    // crates/bevy_post_process/src/dof/mod.rs:477
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_post_process/src/dof/mod.rs:490
impl DepthOfField {
}

    // crates/bevy_post_process/src/dof/mod.rs:208
    impl Plugin for DepthOfFieldPlugin {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}
