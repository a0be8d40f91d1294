// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_camera` 0.18.1: cameras, projections, clear colors, exposure and visibility
//! (crates/bevy_camera/src/lib.rs). Not described: custom projections' trait objects, render
//! layers, visibility ranges.
#![allow(unused_variables, clippy::all)]

use core::hash::{Hash, Hasher};
use core::borrow::Borrow;
use core::ops::{Deref, DerefMut, Range};
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::Handle;
use bevy_color::{Color, LinearRgba};
use bevy_ecs::component::Component;
use bevy_ecs::entity::Entity;
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::SystemSet;
use bevy_image::Image;
use bevy_math::{Affine3A, Mat4, Ray3d, Rect, URect, UVec2, Vec2, Vec3, Vec3A, Vec4, Dir3, Mat3A};
use bevy_reflect::Reflect;
use bevy_transform::components::GlobalTransform;
use bevy_window::WindowRef;
use wgpu_types::{BlendState, TextureUsages};


mod camera {
    use super::*;
// crates/bevy_camera/src/camera.rs:27
#[derive(Reflect, Debug, Clone)]
pub struct Viewport {
    pub physical_position: UVec2,
    pub physical_size: UVec2,
    pub depth: Range<f32>,
}

// crates/bevy_camera/src/camera.rs:141
#[derive(Debug, Clone, Copy, Reflect, PartialEq)]
pub struct SubCameraView {
    pub full_size: UVec2,
    pub offset: Vec2,
    pub size: UVec2,
}

// crates/bevy_camera/src/camera.rs:162
#[derive(Debug, Clone)]
pub struct RenderTargetInfo {
    pub physical_size: UVec2,
    pub scale_factor: f32,
}

// crates/bevy_camera/src/camera.rs:183
#[derive(Default, Debug, Clone)]
pub struct ComputedCameraValues {
    pub clip_from_view: Mat4,
    pub target_info: Option<RenderTargetInfo>,
    pub old_viewport_size: Option<UVec2>,
    pub old_sub_camera_view: Option<SubCameraView>,
}

// crates/bevy_camera/src/camera.rs:197
#[derive(Component, Clone, Copy, Reflect)]
pub struct Exposure {
    pub ev100: f32,
}

// crates/bevy_camera/src/camera.rs:253
#[derive(Clone, Copy)]
pub struct PhysicalCameraParameters {
    pub aperture_f_stops: f32,
    pub shutter_speed_s: f32,
    pub sensitivity_iso: f32,
    pub sensor_height: f32,
}

// crates/bevy_camera/src/camera.rs:296
#[derive(Debug, Eq, PartialEq, Copy, Clone)]
pub enum ViewportConversionError {
    NoViewportSize,
    PastNearPlane,
    PastFarPlane,
    InvalidData,
}

// crates/bevy_camera/src/camera.rs:349
#[derive(Component, Debug, Reflect, Clone)]
pub struct Camera {
    pub viewport: Option<Viewport>,
    pub order: isize,
    pub is_active: bool,
    pub computed: ComputedCameraValues,
    pub output_mode: CameraOutputMode,
    pub msaa_writeback: MsaaWriteback,
    pub clear_color: ClearColorConfig,
    pub invert_culling: bool,
    pub sub_camera_view: Option<SubCameraView>,
}

// crates/bevy_camera/src/camera.rs:782
#[derive(Debug, Clone, Copy, Reflect)]
pub enum CameraOutputMode {
    Write {
    blend_state: Option<BlendState>,
    clear_color: ClearColorConfig,
    },
    Skip,
}

// crates/bevy_camera/src/camera.rs:813
#[derive(Component, Debug, Clone, Reflect)]
pub enum RenderTarget {
    Window(WindowRef),
    Image(ImageRenderTarget),
    TextureView(ManualTextureViewHandle),
    None {
    size: UVec2,
    },
}
// `derive_more` conversions of the definition above
impl From<WindowRef> for RenderTarget {
    fn from(value: WindowRef) -> Self {
        todo!()
    }
}
impl From<ImageRenderTarget> for RenderTarget {
    fn from(value: ImageRenderTarget) -> Self {
        todo!()
    }
}
impl From<ManualTextureViewHandle> for RenderTarget {
    fn from(value: ManualTextureViewHandle) -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:890
#[derive(Default, Debug, Clone, Copy, PartialEq, Eq, Hash, PartialOrd, Ord, Component, Reflect)]
pub struct ManualTextureViewHandle(pub u32);

// crates/bevy_camera/src/camera.rs:895
#[derive(Debug, Clone, Reflect)]
pub struct ImageRenderTarget {
    pub handle: Handle<Image>,
    pub scale_factor: f32,
}

// crates/bevy_camera/src/camera.rs:957
#[derive(Component, Clone, Copy, Reflect)]
pub struct CameraMainTextureUsages(pub TextureUsages);
// crates/bevy_camera/src/camera.rs:38
impl Default for Viewport {
    // crates/bevy_camera/src/camera.rs:39
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:48
impl Viewport {
    // crates/bevy_camera/src/camera.rs:56
    pub fn clamp_to_size(&mut self, size: UVec2) {
        todo!()
    }
}
// crates/bevy_camera/src/camera.rs:202
impl Exposure {
    // crates/bevy_camera/src/camera.rs:205
    pub const SUNLIGHT: Self = Self { ev100: Self::EV100_SUNLIGHT, };
    // crates/bevy_camera/src/camera.rs:208
    pub const OVERCAST: Self = Self { ev100: Self::EV100_OVERCAST, };
    // crates/bevy_camera/src/camera.rs:211
    pub const INDOOR: Self = Self { ev100: Self::EV100_INDOOR, };
    // crates/bevy_camera/src/camera.rs:218
    pub const BLENDER: Self = Self { ev100: Self::EV100_BLENDER, };
    // crates/bevy_camera/src/camera.rs:220
    pub const EV100_SUNLIGHT: f32 = 15.0;
    // crates/bevy_camera/src/camera.rs:221
    pub const EV100_OVERCAST: f32 = 12.0;
    // crates/bevy_camera/src/camera.rs:222
    pub const EV100_INDOOR: f32 = 7.0;
    // crates/bevy_camera/src/camera.rs:228
    pub const EV100_BLENDER: f32 = 9.7;
    // crates/bevy_camera/src/camera.rs:230
    pub fn from_physical_camera(physical_camera_parameters: PhysicalCameraParameters) -> Self {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:239
    pub fn exposure(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:244
impl Default for Exposure {
    // crates/bevy_camera/src/camera.rs:245
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_camera/src/camera.rs:271
impl PhysicalCameraParameters {
    // crates/bevy_camera/src/camera.rs:273
    pub fn ev100(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:281
impl Default for PhysicalCameraParameters {
    // crates/bevy_camera/src/camera.rs:282
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_camera/src/camera.rs:381
impl Default for Camera {
    // crates/bevy_camera/src/camera.rs:382
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:397
impl Camera {
    // crates/bevy_camera/src/camera.rs:400
    pub fn to_logical(&self, physical_size: UVec2) -> Option<Vec2> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:409
    pub fn physical_viewport_rect(&self) -> Option<URect> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:423
    pub fn logical_viewport_rect(&self) -> Option<Rect> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:445
    pub fn logical_viewport_size(&self) -> Option<Vec2> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:458
    pub fn physical_viewport_size(&self) -> Option<UVec2> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:469
    pub fn logical_target_size(&self) -> Option<Vec2> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:481
    pub fn physical_target_size(&self) -> Option<UVec2> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:486
    pub fn target_scaling_factor(&self) -> Option<f32> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:495
    pub fn clip_from_view(&self) -> Mat4 {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:505
    fn world_to_viewport_core( &self, camera_transform: &GlobalTransform, world_position: Vec3, ) -> Result<(Vec2, f32), ViewportConversionError> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:545
    pub fn world_to_viewport( &self, camera_transform: &GlobalTransform, world_position: Vec3, ) -> Result<Vec2, ViewportConversionError> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:565
    pub fn world_to_viewport_with_depth( &self, camera_transform: &GlobalTransform, world_position: Vec3, ) -> Result<Vec3, ViewportConversionError> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:613
    pub fn viewport_to_world( &self, camera_transform: &GlobalTransform, viewport_position: Vec2, ) -> Result<Ray3d, ViewportConversionError> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:675
    pub fn viewport_to_world_2d( &self, camera_transform: &GlobalTransform, viewport_position: Vec2, ) -> Result<Vec2, ViewportConversionError> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:702
    pub fn world_to_ndc<V: Into<Vec3A> + From<Vec3A>>( &self, camera_transform: &GlobalTransform, world_point: V, ) -> Option<V> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:729
    pub fn ndc_to_world<V: Into<Vec3A> + From<Vec3A>>( &self, camera_transform: &GlobalTransform, ndc_point: V, ) -> Option<V> {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:750
    pub fn depth_ndc_to_view_z(&self, ndc_depth: f32) -> f32 {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:759
    pub fn depth_ndc_to_view_z_2d(&self, ndc_depth: f32) -> f32 {
        todo!()
    }
    // crates/bevy_camera/src/camera.rs:765
    pub fn viewport_to_ndc( &self, viewport_position: Vec2, ) -> Result<Vec2, ViewportConversionError> {
        todo!()
    }
}
// crates/bevy_camera/src/camera.rs:831
impl RenderTarget {
    // crates/bevy_camera/src/camera.rs:834
    pub fn as_image(&self) -> Option<&Handle<Image>> {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:843
impl RenderTarget {
}

// crates/bevy_camera/src/camera.rs:932
impl From<Handle<Image>> for RenderTarget {
    // crates/bevy_camera/src/camera.rs:933
    fn from(handle: Handle<Image>) -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:947
impl Default for RenderTarget {
    // crates/bevy_camera/src/camera.rs:948
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_camera/src/camera.rs:959
impl Default for CameraMainTextureUsages {
    // crates/bevy_camera/src/camera.rs:960
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/camera.rs:969
impl CameraMainTextureUsages {
    // crates/bevy_camera/src/camera.rs:970
    pub fn with(mut self, usages: TextureUsages) -> Self {
        todo!()
    }
}
}
pub use camera::*;

mod clear_color {
    use super::*;
// crates/bevy_camera/src/clear_color.rs:13
#[derive(Reflect, Copy, Clone, Debug, Default)]
pub enum ClearColorConfig {
    #[default]
    Default,
    Custom(Color),
    None,
}
// `derive_more` conversions of the definition above
impl From<Color> for ClearColorConfig {
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/clear_color.rs:31
#[derive(Reflect, Copy, Clone, Debug, Default, PartialEq, Eq)]
pub enum MsaaWriteback {
    Off,
    #[default]
    Auto,
    Always,
}

// crates/bevy_camera/src/clear_color.rs:55
#[derive(Resource, Clone, Debug, Reflect)]
pub struct ClearColor(pub Color);
// crates/bevy_camera/src/clear_color.rs:58
impl Default for ClearColor {
    // crates/bevy_camera/src/clear_color.rs:59
    fn default() -> Self {
        todo!()
    }
}
}
pub use clear_color::*;

mod components {
    use super::*;
// crates/bevy_camera/src/components.rs:16
#[derive(Component, Default, Reflect, Clone)]
pub struct Camera2d;

// crates/bevy_camera/src/components.rs:25
#[derive(Component, Reflect, Clone)]
pub struct Camera3d {
    pub depth_load_op: Camera3dDepthLoadOp,
    pub depth_texture_usages: Camera3dDepthTextureUsage,
    pub screen_space_specular_transmission_steps: usize,
    pub screen_space_specular_transmission_quality: ScreenSpaceTransmissionQuality,
}

// crates/bevy_camera/src/components.rs:70
#[derive(Clone, Copy, Reflect)]
pub struct Camera3dDepthTextureUsage(pub u32);

// crates/bevy_camera/src/components.rs:87
#[derive(Reflect, Clone, Debug)]
pub enum Camera3dDepthLoadOp {
    Clear(f32),
    Load,
}

// crates/bevy_camera/src/components.rs:118
#[derive(Resource, Default, Clone, Copy, Reflect, PartialEq, PartialOrd, Debug)]
pub enum ScreenSpaceTransmissionQuality {
    Low,
    #[default]
    Medium,
    High,
    Ultra,
}
// crates/bevy_camera/src/components.rs:57
impl Default for Camera3d {
    // crates/bevy_camera/src/components.rs:58
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/components.rs:72
impl From<TextureUsages> for Camera3dDepthTextureUsage {
    // crates/bevy_camera/src/components.rs:73
    fn from(value: TextureUsages) -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/components.rs:78
impl From<Camera3dDepthTextureUsage> for TextureUsages {
    // crates/bevy_camera/src/components.rs:79
    fn from(value: Camera3dDepthTextureUsage) -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/components.rs:95
impl Default for Camera3dDepthLoadOp {
    // crates/bevy_camera/src/components.rs:96
    fn default() -> Self {
        todo!()
    }
}
}
pub use components::*;

mod projection {
    use super::*;
// crates/bevy_camera/src/projection.rs:43
pub trait CameraProjection {
    // crates/bevy_camera/src/projection.rs:45
    fn get_clip_from_view(&self) -> Mat4;
    // crates/bevy_camera/src/projection.rs:48
    fn get_clip_from_view_for_sub(&self, sub_view: &super::SubCameraView) -> Mat4;
    // crates/bevy_camera/src/projection.rs:53
    fn update(&mut self, width: f32, height: f32);
    // crates/bevy_camera/src/projection.rs:56
    fn far(&self) -> f32;
    // crates/bevy_camera/src/projection.rs:64
    fn get_frustum_corners(&self, z_near: f32, z_far: f32) -> [Vec3A; 8];
    // crates/bevy_camera/src/projection.rs:70
    fn compute_frustum(&self, camera_transform: &GlobalTransform) -> Frustum {
        todo!()
    }
}
// crates/bevy_camera/src/projection.rs:216
#[derive(Component, Debug, Clone, Reflect)]
pub enum Projection {
    Perspective(PerspectiveProjection),
    Orthographic(OrthographicProjection),
}
// `derive_more` conversions of the definition above
impl From<PerspectiveProjection> for Projection {
    fn from(value: PerspectiveProjection) -> Self {
        todo!()
    }
}
impl From<OrthographicProjection> for Projection {
    fn from(value: OrthographicProjection) -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:283
#[derive(Debug, Clone, Reflect)]
pub struct PerspectiveProjection {
    pub fov: f32,
    pub aspect_ratio: f32,
    pub near: f32,
    pub far: f32,
    pub near_clip_plane: Vec4,
}

// crates/bevy_camera/src/projection.rs:520
#[derive(Default, Debug, Clone, Copy, Reflect)]
pub enum ScalingMode {
    #[default]
    WindowSize,
    Fixed { width: f32, height: f32 },
    AutoMin { min_width: f32, min_height: f32 },
    AutoMax { max_width: f32, max_height: f32 },
    FixedVertical { viewport_height: f32 },
    FixedHorizontal { viewport_width: f32 },
}

// crates/bevy_camera/src/projection.rs:577
#[derive(Debug, Clone, Reflect)]
pub struct OrthographicProjection {
    pub near: f32,
    pub far: f32,
    pub viewport_origin: Vec2,
    pub scaling_mode: ScalingMode,
    pub scale: f32,
    pub area: Rect,
}
// crates/bevy_camera/src/projection.rs:222
impl Projection {
    // crates/bevy_camera/src/projection.rs:243
    pub fn is_perspective(&self) -> bool {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:252
impl Deref for Projection {
    // crates/bevy_camera/src/projection.rs:253
    type Target = dyn CameraProjection;
    // crates/bevy_camera/src/projection.rs:255
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:264
impl DerefMut for Projection {
    // crates/bevy_camera/src/projection.rs:265
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:274
impl Default for Projection {
    // crates/bevy_camera/src/projection.rs:275
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_camera/src/projection.rs:336
impl CameraProjection for PerspectiveProjection {
    // crates/bevy_camera/src/projection.rs:337
    fn get_clip_from_view(&self) -> Mat4 {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:344
    fn get_clip_from_view_for_sub(&self, sub_view: &super::SubCameraView) -> Mat4 {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:388
    fn update(&mut self, width: f32, height: f32) {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:394
    fn far(&self) -> f32 {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:398
    fn get_frustum_corners(&self, z_near: f32, z_far: f32) -> [Vec3A; 8] {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:417
impl Default for PerspectiveProjection {
    // crates/bevy_camera/src/projection.rs:418
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:429
impl PerspectiveProjection {
    // crates/bevy_camera/src/projection.rs:437
    fn adjust_perspective_matrix_for_clip_plane(&self, matrix: &mut Mat4) {
        todo!()
    }
}
// crates/bevy_camera/src/projection.rs:633
impl CameraProjection for OrthographicProjection {
    // crates/bevy_camera/src/projection.rs:634
    fn get_clip_from_view(&self) -> Mat4 {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:647
    fn get_clip_from_view_for_sub(&self, sub_view: &super::SubCameraView) -> Mat4 {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:690
    fn update(&mut self, width: f32, height: f32) {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:737
    fn far(&self) -> f32 {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:741
    fn get_frustum_corners(&self, z_near: f32, z_far: f32) -> [Vec3A; 8] {
        todo!()
    }
}

// crates/bevy_camera/src/projection.rs:763
impl OrthographicProjection {
    // crates/bevy_camera/src/projection.rs:768
    pub fn default_2d() -> Self {
        todo!()
    }
    // crates/bevy_camera/src/projection.rs:779
    pub fn default_3d() -> Self {
        todo!()
    }
}
}
pub use projection::*;

pub mod primitives {
    use super::*;
// crates/bevy_camera/src/primitives.rs:62
#[derive(Component, Clone, Copy, Debug, Default, Reflect, PartialEq)]
pub struct Aabb {
    pub center: Vec3A,
    pub half_extents: Vec3A,
}

// crates/bevy_camera/src/primitives.rs:222
#[derive(Clone, Copy, Debug, Default)]
pub struct HalfSpace {
    normal_d: Vec4,
}

// crates/bevy_camera/src/primitives.rs:287
#[derive(Component, Clone, Copy, Debug, Default, Reflect)]
pub struct Frustum {
    pub half_spaces: [HalfSpace; 6],
}
// crates/bevy_camera/src/primitives.rs:67
impl Aabb {
    // crates/bevy_camera/src/primitives.rs:69
    pub fn from_min_max(minimum: Vec3, maximum: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:93
    pub fn enclosing<T: Borrow<Vec3>>(iter: impl IntoIterator<Item = T>) -> Option<Self> {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:106
    pub fn relative_radius(&self, p_normal: &Vec3A, world_from_local: &Mat3A) -> f32 {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:119
    pub fn min(&self) -> Vec3A {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:124
    pub fn max(&self) -> Vec3A {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:131
    pub fn is_in_half_space(&self, half_space: &HalfSpace, world_from_local: &Affine3A) -> bool {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:145
    pub fn is_in_half_space_identity(&self, half_space: &HalfSpace) -> bool {
        todo!()
    }
}
// crates/bevy_camera/src/primitives.rs:226
impl HalfSpace {
    // crates/bevy_camera/src/primitives.rs:232
    pub fn new(normal_d: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:240
    pub fn normal(&self) -> Vec3A {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:247
    pub fn d(&self) -> f32 {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:254
    pub fn normal_d(&self) -> Vec4 {
        todo!()
    }
}
// crates/bevy_camera/src/primitives.rs:292
impl Frustum {
    // crates/bevy_camera/src/primitives.rs:293
    pub const NEAR_PLANE_IDX: usize = 4;
    // crates/bevy_camera/src/primitives.rs:294
    const FAR_PLANE_IDX: usize = 5;
    // crates/bevy_camera/src/primitives.rs:295
    const INACTIVE_HALF_SPACE: Vec4 = Vec4::new(0.0, 0.0, 0.0, f32::INFINITY);
    // crates/bevy_camera/src/primitives.rs:299
    pub fn from_clip_from_world(clip_from_world: &Mat4) -> Self {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:308
    pub fn from_clip_from_world_custom_far( clip_from_world: &Mat4, view_translation: &Vec3, view_backward: &Vec3, far: f32, ) -> Self {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:326
    fn from_clip_from_world_no_far(clip_from_world: &Mat4) -> Self {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:363
    pub fn intersects_obb( &self, aabb: &Aabb, world_from_local: &Affine3A, intersect_near: bool, intersect_far: bool, ) -> bool {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:390
    pub fn intersects_obb_identity(&self, aabb: &Aabb) -> bool {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:405
    pub fn contains_aabb(&self, aabb: &Aabb, world_from_local: &Affine3A) -> bool {
        todo!()
    }
    // crates/bevy_camera/src/primitives.rs:417
    pub fn contains_aabb_identity(&self, aabb: &Aabb) -> bool {
        todo!()
    }
}
}
use primitives::Frustum;

pub mod visibility {
    use super::*;
// crates/bevy_camera/src/visibility/mod.rs:30
#[derive(Component, Default)]
pub struct NoCpuCulling;

// crates/bevy_camera/src/visibility/mod.rs:42
#[derive(Component, Clone, Copy, Reflect, Debug, PartialEq, Eq, Default)]
pub enum Visibility {
    #[default]
    Inherited,
    Hidden,
    Visible,
}

// crates/bevy_camera/src/visibility/mod.rs:117
#[derive(Component, Debug, Default, Clone, Copy, Reflect, PartialEq, Eq)]
#[component(on_insert = validate_parent_has_component::<Self>)]
pub struct InheritedVisibility(bool);

// crates/bevy_camera/src/visibility/mod.rs:181
#[derive(Component, Debug, Default, Clone, Copy, Reflect, PartialEq, Eq)]
pub struct ViewVisibility(
    u8,
);

// crates/bevy_camera/src/visibility/mod.rs:266
#[derive(Debug, Component, Default, Reflect)]
pub struct NoFrustumCulling;

// crates/bevy_camera/src/visibility/mod.rs:369
#[derive(Debug, Hash, PartialEq, Eq, Clone, SystemSet)]
pub enum VisibilitySystems {
    CalculateBounds,
    UpdateFrusta,
    VisibilityPropagate,
    CheckVisibility,
    MarkNewlyHiddenEntitiesInvisible,
}
// crates/bevy_camera/src/visibility/mod.rs:57
impl Visibility {
    // crates/bevy_camera/src/visibility/mod.rs:61
    pub fn toggle_inherited_visible(&mut self) {
        todo!()
    }
    // crates/bevy_camera/src/visibility/mod.rs:71
    pub fn toggle_inherited_hidden(&mut self) {
        todo!()
    }
    // crates/bevy_camera/src/visibility/mod.rs:81
    pub fn toggle_visible_hidden(&mut self) {
        todo!()
    }
}

// crates/bevy_camera/src/visibility/mod.rs:91
impl PartialEq<Visibility> for &Visibility {
    // crates/bevy_camera/src/visibility/mod.rs:93
    fn eq(&self, other: &Visibility) -> bool {
        todo!()
    }
}

// crates/bevy_camera/src/visibility/mod.rs:100
impl PartialEq<&Visibility> for Visibility {
    // crates/bevy_camera/src/visibility/mod.rs:102
    fn eq(&self, other: &&Visibility) -> bool {
        todo!()
    }
}
// crates/bevy_camera/src/visibility/mod.rs:119
impl InheritedVisibility {
    // crates/bevy_camera/src/visibility/mod.rs:121
    pub const HIDDEN: Self = Self(false);
    // crates/bevy_camera/src/visibility/mod.rs:123
    pub const VISIBLE: Self = Self(true);
    // crates/bevy_camera/src/visibility/mod.rs:128
    pub fn get(self) -> bool {
        todo!()
    }
}
// crates/bevy_camera/src/visibility/mod.rs:199
impl ViewVisibility {
    // crates/bevy_camera/src/visibility/mod.rs:201
    pub const HIDDEN: Self = Self(0);
    // crates/bevy_camera/src/visibility/mod.rs:206
    pub fn get(self) -> bool {
        todo!()
    }
    // crates/bevy_camera/src/visibility/mod.rs:212
    fn was_visible_now_hidden(self) -> bool {
        todo!()
    }
    // crates/bevy_camera/src/visibility/mod.rs:218
    fn update(&mut self) {
        todo!()
    }
}
}

// crates/bevy_camera/src/lib.rs:18
#[derive(Default)]
pub struct CameraPlugin;

// crates/bevy_camera/src/lib.rs:44
#[derive(SystemSet, Clone, Eq, PartialEq, Hash, Debug)]
pub struct CameraUpdateSystems;

// crates/bevy_camera/src/lib.rs:20
impl Plugin for CameraPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_camera/src/lib.rs:30 (`MsaaWriteback` as there; orthographic and 2D cameras too)
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        visibility::{InheritedVisibility, ViewVisibility, Visibility},
        Camera, Camera2d, Camera3d, ClearColor, ClearColorConfig, MsaaWriteback,
        OrthographicProjection, PerspectiveProjection, Projection,
    };
}
