// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! bevy_water 0.18.1 (Neopallium/bevy_water, src/lib.rs): the water plugin, its settings
//! and tiles, wave direction and height sampling, and the water material. Not described:
//! the easing support (`easings`), the image utilities' systems and the shader handles.
#![allow(unused_variables, clippy::all)]


use bevy::prelude::*;


// src/lib.rs:2
pub use water::*;
// src/lib.rs:10
pub use wave::*;
// src/lib.rs:13
pub use param::WaterParam;
// src/lib.rs:7
#[cfg(feature = "image_utils")]
pub use image_utils::*;

// src/water.rs
pub mod water {
    use super::*;

// src/water.rs:18
#[derive(Component, Clone, Copy, Debug)]
pub struct WaveDirection {
    dir_a: Vec2,
    dir_b: Vec2,
    blend: f32,
    blend_duration: f32,
    pub tile_offset: f32,
}

// src/water.rs:136
#[derive(Resource, Clone, Copy, Debug)]
pub struct GlobalWaveState {
    pub dir_a: Vec2,
    pub dir_b: Vec2,
    pub blend: f32,
}

// src/water.rs:171
#[derive(Debug, Clone, Copy, Reflect)]
#[repr(u32)]
pub enum WaterQuality {
    Basic,
    Medium,
    High,
    Ultra,
}

// src/water.rs:191
#[derive(Resource, Clone, Debug, Reflect)]
pub struct WaterSettings {
    pub alpha_mode: AlphaMode,
    pub height: f32,
    pub amplitude: f32,
    pub base_color: Color,
    pub clarity: f32,
    pub deep_color: Color,
    pub shallow_color: Color,
    pub edge_scale: f32,
    pub edge_color: Color,
    pub update_materials: bool,
    pub spawn_tiles: Option<UVec2>,
    pub water_quality: WaterQuality,
    pub wave_direction: Vec2,
    pub wave_direction_blend_duration: f32,
}

// src/water.rs:277
#[derive(Component, Default)]
pub struct WaterTiles;

// src/water.rs:281
#[derive(Component, Default)]
pub struct WaterTile {
    pub offset: Vec2,
}

// src/water.rs:488
#[derive(Default, Clone, Debug)]
pub struct WaterPlugin;
// src/water.rs:31
impl Default for WaveDirection {
    // src/water.rs:32
    fn default() -> Self {
        todo!()
    }
}

// src/water.rs:37
impl WaveDirection {
    // src/water.rs:39
    pub fn new(direction: Vec2) -> Self {
        todo!()
    }
    // src/water.rs:51
    pub fn with_duration(direction: Vec2, blend_duration: f32) -> Self {
        todo!()
    }
    // src/water.rs:63
    pub fn set_target(&mut self, target: Vec2) {
        todo!()
    }
    // src/water.rs:78
    pub fn set_duration(&mut self, duration: f32) {
        todo!()
    }
    // src/water.rs:83
    pub fn update(&mut self, dt: f32) {
        todo!()
    }
    // src/water.rs:90
    pub fn dir_a(&self) -> Vec2 {
        todo!()
    }
    // src/water.rs:95
    pub fn dir_b(&self) -> Vec2 {
        todo!()
    }
    // src/water.rs:100
    pub fn blend(&self) -> f32 {
        todo!()
    }
    // src/water.rs:105
    pub fn effective_blend(&self) -> f32 {
        todo!()
    }
    // src/water.rs:110
    pub fn current_blended(&self) -> Vec2 {
        todo!()
    }
    // src/water.rs:116
    pub fn effective_direction(&self) -> Vec2 {
        todo!()
    }
    // src/water.rs:124
    pub fn is_settled(&self) -> bool {
        todo!()
    }
}

// src/water.rs:145
impl Default for GlobalWaveState {
    // src/water.rs:146
    fn default() -> Self {
        todo!()
    }
}

// src/water.rs:156
impl GlobalWaveState {
    // src/water.rs:158
    pub fn blended_height(&self, time: f32, p: Vec2, amplitude: f32) -> f32 {
        todo!()
    }
    // src/water.rs:164
    pub fn current_direction(&self) -> Vec2 {
        todo!()
    }
}

// src/water.rs:178
impl Into<u32> for WaterQuality {
    // src/water.rs:179
    fn into(self) -> u32 {
        todo!()
    }
}

// src/water.rs:227
impl Default for WaterSettings {
    // src/water.rs:228
    fn default() -> Self {
        todo!()
    }
}

// src/water.rs:285
impl WaterTile {
    // src/water.rs:286
    pub fn new(height: f32, offset: Vec2) -> (Self, Name, Transform) {
        todo!()
    }
}

    // src/water.rs:129-131
    pub const WATER_SIZE: u32 = 256;
    pub const WATER_HALF_SIZE: f32 = WATER_SIZE as f32 / 2.0;
    pub const WATER_GRID_SIZE: u32 = 6;

    // src/water.rs:490
    impl Plugin for WaterPlugin {
        fn build(&self, app: &mut App) {
            todo!()
        }
    }

    // src/water/material.rs
    pub mod material {
        use super::*;
        use bevy::pbr::ExtendedMaterial;

        // src/water/material.rs:11
        pub type StandardWaterMaterial = ExtendedMaterial<StandardMaterial, WaterMaterial>;

// src/water/material.rs:62
#[derive(Copy, Clone, Hash, Eq, PartialEq)]
pub struct WaterMaterialKey {
    quality: u32,
}

        // src/water/material.rs:17 (its uniform and bindless attributes are not described)
        #[derive(Asset, bevy::render::render_resource::AsBindGroup, Reflect, Debug, Clone)]
        #[bind_group_data(WaterMaterialKey)]
        pub struct WaterMaterial {
            pub clarity: f32,
            pub deep_color: Color,
            pub shallow_color: Color,
            pub edge_color: Color,
            pub edge_scale: f32,
            pub amplitude: f32,
            pub coord_offset: Vec2,
            pub coord_scale: Vec2,
            pub wave_dir_a: Vec2,
            pub wave_dir_b: Vec2,
            pub wave_blend: f32,
            pub quality: u32,
        }

// src/water/material.rs:41
impl Default for WaterMaterial {
    // src/water/material.rs:42
    fn default() -> Self {
        todo!()
    }
}

// src/water/material.rs:66
impl From<&WaterMaterial> for WaterMaterialKey {
    // src/water/material.rs:67
    fn from(material: &WaterMaterial) -> WaterMaterialKey {
        todo!()
    }
}

        // src/water/material.rs:147 (its shaders are the library's own)
        impl bevy::pbr::MaterialExtension for WaterMaterial {}
    }
    pub use material::*;
}

// src/wave.rs
mod wave {
    use super::*;
    // src/wave.rs:141
    pub fn sample_directional_wave_blended(
    g_time: f32,
    p: Vec2,
    dir_a: Vec2,
    dir_b: Vec2,
    blend: f32,
    quality: u32,
    ) -> f32 {
        todo!()
    }

    // src/wave.rs:166
    pub fn get_wave_height(
    time: f32,
    base_height: f32,
    amplitude: f32,
    wave_direction: Vec2,
    pos: Vec3,
    ) -> f32 {
        todo!()
    }

    // src/wave.rs:185
    pub fn get_wave_point(
    time: f32,
    base_height: f32,
    amplitude: f32,
    wave_direction: Vec2,
    mut pos: Vec3,
    ) -> Vec3 {
        todo!()
    }
}

// src/param.rs
mod param {
    use super::*;
    use bevy::ecs::change_detection::Tick;
    use bevy::ecs::system::{ReadOnlySystemParam, SystemMeta, SystemParam};
    use bevy::ecs::world::unsafe_world_cell::UnsafeWorldCell;

    // src/param.rs:10 (derives `SystemParam` from its fields)
    pub struct WaterParam<'w> {
        pub settings: Res<'w, WaterSettings>,
        pub time: Res<'w, Time>,
        pub wave_state: Res<'w, GlobalWaveState>,
    }

    // The `SystemParam` derive: the state and item are the fields'.
    unsafe impl SystemParam for WaterParam<'_> {
        type State = (
            <Res<'static, WaterSettings> as SystemParam>::State,
            <Res<'static, Time> as SystemParam>::State,
            <Res<'static, GlobalWaveState> as SystemParam>::State,
        );
        type Item<'w, 's> = WaterParam<'w>;
        fn init_state(_world: &mut World) -> Self::State {
            todo!()
        }
        unsafe fn get_param<'w, 's>(
            _state: &'s mut Self::State,
            _system_meta: &SystemMeta,
            _world: UnsafeWorldCell<'w>,
            _change_tick: Tick,
        ) -> Self::Item<'w, 's> {
            todo!()
        }
    }
    unsafe impl ReadOnlySystemParam for WaterParam<'_> {}

// src/param.rs:16
impl<'w> WaterParam<'w> {
    // src/param.rs:26
    pub fn wave_height(&self, position: Vec3) -> f32 {
        todo!()
    }
    // src/param.rs:63
    pub fn wave_point(&self, mut position: Vec3) -> Vec3 {
        todo!()
    }
    // src/param.rs:81
    pub fn wave_normal(&self, position: Vec3) -> Vec3 {
        todo!()
    }
}
}

// src/image_utils.rs
#[cfg(feature = "image_utils")]
mod image_utils {
    use super::*;
// src/image_utils.rs:111
#[derive(Default, Clone, Debug)]
pub struct ImageUtilsPlugin;

    // src/image_utils.rs:113
    impl Plugin for ImageUtilsPlugin {
        fn build(&self, app: &mut App) {
            todo!()
        }
    }
}
