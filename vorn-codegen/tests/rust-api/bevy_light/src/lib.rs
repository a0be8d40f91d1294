// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_light` 0.18.1: lights, ambient light, light probes and shadow cascades
//! (crates/bevy_light/src/lib.rs). Not described: clustered decals, volumetric fog, light
//! textures.
#![allow(unused_variables, clippy::all)]

use core::ops::Range;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::Handle;
use bevy_color::Color;
use bevy_ecs::component::Component;
use bevy_ecs::resource::Resource;
use bevy_image::Image;
use bevy_math::{Affine3A, Dir3, Mat3, Mat4, Quat, Vec3};
use bevy_reflect::Reflect;
use bevy_transform::components::GlobalTransform;


mod ambient_light {
    use super::*;
// crates/bevy_light/src/ambient_light.rs:12
#[derive(Component, Clone, Debug, Reflect)]
pub struct AmbientLight {
    pub color: Color,
    pub brightness: f32,
    pub affects_lightmapped_meshes: bool,
}

// crates/bevy_light/src/ambient_light.rs:61
#[derive(Resource, Clone, Debug, Reflect)]
pub struct GlobalAmbientLight {
    pub color: Color,
    pub brightness: f32,
    pub affects_lightmapped_meshes: bool,
}
// crates/bevy_light/src/ambient_light.rs:31
impl Default for AmbientLight {
    // crates/bevy_light/src/ambient_light.rs:32
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/ambient_light.rs:80
impl Default for GlobalAmbientLight {
    // crates/bevy_light/src/ambient_light.rs:81
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/ambient_light.rs:90
impl GlobalAmbientLight {
    // crates/bevy_light/src/ambient_light.rs:95
    pub const NONE: GlobalAmbientLight = GlobalAmbientLight { color: Color::WHITE, brightness: 0.0, affects_lightmapped_meshes: true, };
}
}
pub use ambient_light::{AmbientLight, GlobalAmbientLight};

mod point_light {
    use super::*;
// crates/bevy_light/src/point_light.rs:51
#[derive(Component, Debug, Clone, Copy, Reflect)]
#[component(on_add = visibility::add_visibility_class::<ClusterVisibilityClass>)]
pub struct PointLight {
    pub color: Color,
    pub intensity: f32,
    pub range: f32,
    pub radius: f32,
    pub shadows_enabled: bool,
    #[cfg(feature = "experimental_pbr_pcss")]
    pub soft_shadows_enabled: bool,
    pub affects_lightmapped_mesh_diffuse: bool,
    pub shadow_depth_bias: f32,
    pub shadow_normal_bias: f32,
    pub shadow_map_near_z: f32,
}

// crates/bevy_light/src/point_light.rs:175
#[derive(Resource, Clone, Debug, Reflect)]
pub struct PointLightShadowMap {
    pub size: usize,
}
// crates/bevy_light/src/point_light.rs:128
impl Default for PointLight {
    // crates/bevy_light/src/point_light.rs:129
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/point_light.rs:146
impl PointLight {
    // crates/bevy_light/src/point_light.rs:147
    pub const DEFAULT_SHADOW_DEPTH_BIAS: f32 = 0.08;
    // crates/bevy_light/src/point_light.rs:148
    pub const DEFAULT_SHADOW_NORMAL_BIAS: f32 = 0.6;
    // crates/bevy_light/src/point_light.rs:149
    pub const DEFAULT_SHADOW_MAP_NEAR_Z: f32 = 0.1;
}

// crates/bevy_light/src/point_light.rs:182
impl Default for PointLightShadowMap {
    // crates/bevy_light/src/point_light.rs:183
    fn default() -> Self {
        todo!()
    }
}
}
pub use point_light::{PointLight, PointLightShadowMap};

mod spot_light {
    use super::*;
// crates/bevy_light/src/spot_light.rs:26
#[derive(Component, Debug, Clone, Copy, Reflect)]
#[component(on_add = visibility::add_visibility_class::<ClusterVisibilityClass>)]
pub struct SpotLight {
    pub color: Color,
    pub intensity: f32,
    pub range: f32,
    pub radius: f32,
    pub shadows_enabled: bool,
    #[cfg(feature = "experimental_pbr_pcss")]
    pub soft_shadows_enabled: bool,
    pub affects_lightmapped_mesh_diffuse: bool,
    pub shadow_depth_bias: f32,
    pub shadow_normal_bias: f32,
    pub shadow_map_near_z: f32,
    pub outer_angle: f32,
    pub inner_angle: f32,
}
// crates/bevy_light/src/spot_light.rs:128
impl SpotLight {
    // crates/bevy_light/src/spot_light.rs:129
    pub const DEFAULT_SHADOW_DEPTH_BIAS: f32 = 0.02;
    // crates/bevy_light/src/spot_light.rs:130
    pub const DEFAULT_SHADOW_NORMAL_BIAS: f32 = 1.8;
    // crates/bevy_light/src/spot_light.rs:131
    pub const DEFAULT_SHADOW_MAP_NEAR_Z: f32 = 0.1;
}

// crates/bevy_light/src/spot_light.rs:134
impl Default for SpotLight {
    // crates/bevy_light/src/spot_light.rs:135
    fn default() -> Self {
        todo!()
    }
}
}
pub use spot_light::SpotLight;

mod directional_light {
    use super::*;
// crates/bevy_light/src/directional_light.rs:70
#[derive(Component, Debug, Clone, Copy, Reflect)]
#[component(on_add = visibility::add_visibility_class::<ClusterVisibilityClass>)]
pub struct DirectionalLight {
    pub color: Color,
    pub illuminance: f32,
    pub shadows_enabled: bool,
    #[cfg(feature = "experimental_pbr_pcss")]
    pub soft_shadow_size: Option<f32>,
    pub affects_lightmapped_mesh_diffuse: bool,
    pub shadow_depth_bias: f32,
    pub shadow_normal_bias: f32,
}

// crates/bevy_light/src/directional_light.rs:183
#[derive(Resource, Clone, Debug, Reflect)]
pub struct DirectionalLightShadowMap {
    pub size: usize,
}

// crates/bevy_light/src/directional_light.rs:256
#[derive(Component, Clone)]
pub struct SunDisk {
    pub angular_size: f32,
    pub intensity: f32,
}
// crates/bevy_light/src/directional_light.rs:140
impl Default for DirectionalLight {
    // crates/bevy_light/src/directional_light.rs:141
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/directional_light.rs:155
impl DirectionalLight {
    // crates/bevy_light/src/directional_light.rs:156
    pub const DEFAULT_SHADOW_DEPTH_BIAS: f32 = 0.02;
    // crates/bevy_light/src/directional_light.rs:157
    pub const DEFAULT_SHADOW_NORMAL_BIAS: f32 = 1.8;
}

// crates/bevy_light/src/directional_light.rs:192
impl Default for DirectionalLightShadowMap {
    // crates/bevy_light/src/directional_light.rs:193
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/directional_light.rs:266
impl SunDisk {
    // crates/bevy_light/src/directional_light.rs:274
    pub const EARTH: SunDisk = SunDisk { angular_size: 0.00930842, intensity: 1.0, };
    // crates/bevy_light/src/directional_light.rs:282
    pub const OFF: SunDisk = SunDisk { angular_size: 0.0, intensity: 0.0, };
}

// crates/bevy_light/src/directional_light.rs:285
impl Default for SunDisk {
    // crates/bevy_light/src/directional_light.rs:286
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/directional_light.rs:291
impl Default for &SunDisk {
    // crates/bevy_light/src/directional_light.rs:292
    fn default() -> Self {
        todo!()
    }
}
}
pub use directional_light::{DirectionalLight, DirectionalLightShadowMap, SunDisk};

mod probe {
    use super::*;
// crates/bevy_light/src/probe.rs:51
#[derive(Component, Debug, Clone, Copy, Default, Reflect)]
pub struct LightProbe;

// crates/bevy_light/src/probe.rs:67
#[derive(Clone, Component, Reflect)]
pub struct EnvironmentMapLight {
    pub diffuse_map: Handle<Image>,
    pub specular_map: Handle<Image>,
    pub intensity: f32,
    pub rotation: Quat,
    pub affects_lightmapped_mesh_diffuse: bool,
}

// crates/bevy_light/src/probe.rs:116
#[derive(Clone, Component, Reflect)]
pub struct GeneratedEnvironmentMapLight {
    pub environment_map: Handle<Image>,
    pub intensity: f32,
    pub rotation: Quat,
    pub affects_lightmapped_mesh_diffuse: bool,
}
// crates/bevy_light/src/probe.rs:53
impl LightProbe {
    // crates/bevy_light/src/probe.rs:56
    pub fn new() -> Self {
        todo!()
    }
}
// crates/bevy_light/src/probe.rs:99
impl Default for EnvironmentMapLight {
    // crates/bevy_light/src/probe.rs:100
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_light/src/probe.rs:132
impl Default for GeneratedEnvironmentMapLight {
    // crates/bevy_light/src/probe.rs:133
    fn default() -> Self {
        todo!()
    }
}
}
pub use probe::{EnvironmentMapLight, GeneratedEnvironmentMapLight, LightProbe};

pub mod cascade {
    use super::*;
// crates/bevy_light/src/cascade.rs:24
#[derive(Component, Clone, Debug, Reflect)]
pub struct CascadeShadowConfig {
    pub bounds: Vec<f32>,
    pub overlap_proportion: f32,
    pub minimum_distance: f32,
}

// crates/bevy_light/src/cascade.rs:57
pub struct CascadeShadowConfigBuilder {
    pub num_cascades: usize,
    pub minimum_distance: f32,
    pub maximum_distance: f32,
    pub first_cascade_far_bound: f32,
    pub overlap_proportion: f32,
}
// crates/bevy_light/src/cascade.rs:33
impl Default for CascadeShadowConfig {
    // crates/bevy_light/src/cascade.rs:34
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_light/src/cascade.rs:158
impl From<CascadeShadowConfigBuilder> for CascadeShadowConfig {
    // crates/bevy_light/src/cascade.rs:159
    fn from(builder: CascadeShadowConfigBuilder) -> Self {
        todo!()
    }
}
// crates/bevy_light/src/cascade.rs:93
impl CascadeShadowConfigBuilder {
    // crates/bevy_light/src/cascade.rs:95
    pub fn build(&self) -> CascadeShadowConfig {
        todo!()
    }
}

// crates/bevy_light/src/cascade.rs:133
impl Default for CascadeShadowConfigBuilder {
    // crates/bevy_light/src/cascade.rs:134
    fn default() -> Self {
        todo!()
    }
}
}
pub use cascade::{CascadeShadowConfig, CascadeShadowConfigBuilder};

// crates/bevy_light/src/lib.rs:133
#[derive(Default)]
pub struct LightPlugin;

// crates/bevy_light/src/lib.rs:214
#[derive(Debug, Component, Reflect, Default, Clone, PartialEq)]
pub struct NotShadowCaster;

// crates/bevy_light/src/lib.rs:222
#[derive(Debug, Component, Reflect, Default)]
pub struct NotShadowReceiver;

// crates/bevy_light/src/lib.rs:94
impl Plugin for LightPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_light/src/lib.rs:70 (the constants, as there)
pub mod light_consts {
    pub mod lumens {
        pub const LUMENS_PER_LED_WATTS: f32 = 90.0;
        pub const LUMENS_PER_INCANDESCENT_WATTS: f32 = 13.8;
        pub const LUMENS_PER_HALOGEN_WATTS: f32 = 19.8;
        pub const VERY_LARGE_CINEMA_LIGHT: f32 = 1_000_000.0;
    }

    pub mod lux {
        pub const MOONLESS_NIGHT: f32 = 0.0001;
        pub const FULL_MOON_NIGHT: f32 = 0.05;
        pub const CIVIL_TWILIGHT: f32 = 3.4;
        pub const LIVING_ROOM: f32 = 50.;
        pub const HALLWAY: f32 = 80.;
        pub const DARK_OVERCAST_DAY: f32 = 100.;
        pub const OFFICE: f32 = 320.;
        pub const CLEAR_SUNRISE: f32 = 400.;
        pub const OVERCAST_DAY: f32 = 1000.;
        pub const AMBIENT_DAYLIGHT: f32 = 10_000.;
        pub const FULL_DAYLIGHT: f32 = 20_000.;
        pub const DIRECT_SUNLIGHT: f32 = 100_000.;
        pub const RAW_SUNLIGHT: f32 = 130_000.;
    }
}

// crates/bevy_light/src/lib.rs:56
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        light_consts, AmbientLight, DirectionalLight, EnvironmentMapLight,
        GeneratedEnvironmentMapLight, GlobalAmbientLight, LightProbe, PointLight, SpotLight,
    };
}
