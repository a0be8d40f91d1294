// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_transform` 0.18.1: `Transform`, `GlobalTransform` and the transform plugin
//! (crates/bevy_transform/src/lib.rs).
#![allow(unused_variables, clippy::all)]

use core::ops::Mul;

pub use components::{GlobalTransform, Transform};

#[cfg(feature = "bevy-support")]
use bevy_ecs::component::Component;
use bevy_math::{Affine3A, Dir3, Isometry3d, Mat3, Mat4, Quat, Vec3, Vec3A};
#[cfg(feature = "bevy_reflect")]
use bevy_reflect::Reflect;


pub mod components {
    use super::*;

// crates/bevy_transform/src/components/transform.rs:82
#[derive(Debug, PartialEq, Clone, Copy)]
#[cfg_attr(feature = "bevy-support", derive(Component))]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Transform {
    pub translation: Vec3,
    pub rotation: Quat,
    pub scale: Vec3,
}
// crates/bevy_transform/src/components/transform.rs:103
impl Transform {
    // crates/bevy_transform/src/components/transform.rs:109
    pub const IDENTITY: Self = Transform { translation: Vec3::ZERO, rotation: Quat::IDENTITY, scale: Vec3::ONE, };
    // crates/bevy_transform/src/components/transform.rs:115
    pub const fn from_xyz(x: f32, y: f32, z: f32) -> Self {
        Self::from_translation(Vec3::new(x, y, z))
    }
    // crates/bevy_transform/src/components/transform.rs:122
    pub fn from_matrix(world_from_local: Mat4) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:135
    pub const fn from_translation(translation: Vec3) -> Self {
        Transform { translation, ..Self::IDENTITY }
    }
    // crates/bevy_transform/src/components/transform.rs:145
    pub const fn from_rotation(rotation: Quat) -> Self {
        Transform { rotation, ..Self::IDENTITY }
    }
    // crates/bevy_transform/src/components/transform.rs:155
    pub const fn from_scale(scale: Vec3) -> Self {
        Transform { scale, ..Self::IDENTITY }
    }
    // crates/bevy_transform/src/components/transform.rs:166
    pub fn from_isometry(iso: Isometry3d) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:183
    pub fn looking_at(mut self, target: Vec3, up: impl TryInto<Dir3>) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:197
    pub fn looking_to(mut self, direction: impl TryInto<Dir3>, up: impl TryInto<Dir3>) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:219
    pub fn aligned_by( mut self, main_axis: impl TryInto<Dir3>, main_direction: impl TryInto<Dir3>, secondary_axis: impl TryInto<Dir3>, secondary_direction: impl TryInto<Dir3>, ) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:238
    pub const fn with_translation(mut self, translation: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:246
    pub const fn with_rotation(mut self, rotation: Quat) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:254
    pub const fn with_scale(mut self, scale: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:262
    pub fn to_matrix(&self) -> Mat4 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:269
    pub fn compute_affine(&self) -> Affine3A {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:275
    pub fn local_x(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:282
    pub fn left(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:288
    pub fn right(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:294
    pub fn local_y(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:301
    pub fn up(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:307
    pub fn down(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:313
    pub fn local_z(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:320
    pub fn forward(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:326
    pub fn back(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:340
    pub fn rotate(&mut self, rotation: Quat) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:355
    pub fn rotate_axis(&mut self, axis: Dir3, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:369
    pub fn rotate_x(&mut self, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:377
    pub fn rotate_y(&mut self, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:385
    pub fn rotate_z(&mut self, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:393
    pub fn rotate_local(&mut self, rotation: Quat) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:406
    pub fn rotate_local_axis(&mut self, axis: Dir3, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:418
    pub fn rotate_local_x(&mut self, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:424
    pub fn rotate_local_y(&mut self, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:430
    pub fn rotate_local_z(&mut self, angle: f32) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:438
    pub fn translate_around(&mut self, point: Vec3, rotation: Quat) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:446
    pub fn rotate_around(&mut self, point: Vec3, rotation: Quat) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:459
    pub fn look_at(&mut self, target: Vec3, up: impl TryInto<Dir3>) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:471
    pub fn look_to(&mut self, direction: impl TryInto<Dir3>, up: impl TryInto<Dir3>) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:525
    pub fn align( &mut self, main_axis: impl TryInto<Dir3>, main_direction: impl TryInto<Dir3>, secondary_axis: impl TryInto<Dir3>, secondary_direction: impl TryInto<Dir3>, ) {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:567
    pub fn mul_transform(&self, transform: Transform) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:590
    pub fn transform_point(&self, mut point: Vec3) -> Vec3 {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:602
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // crates/bevy_transform/src/components/transform.rs:610
    pub fn to_isometry(&self) -> Isometry3d {
        todo!()
    }
}

// crates/bevy_transform/src/components/transform.rs:615
impl Default for Transform {
    // crates/bevy_transform/src/components/transform.rs:616
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_transform/src/components/transform.rs:623
impl From<GlobalTransform> for Transform {
    // crates/bevy_transform/src/components/transform.rs:624
    fn from(transform: GlobalTransform) -> Self {
        todo!()
    }
}

// crates/bevy_transform/src/components/transform.rs:629
impl Mul<Transform> for Transform {
    // crates/bevy_transform/src/components/transform.rs:630
    type Output = Transform;
    // crates/bevy_transform/src/components/transform.rs:632
    fn mul(self, transform: Transform) -> Self::Output {
        todo!()
    }
}

// crates/bevy_transform/src/components/transform.rs:637
impl Mul<GlobalTransform> for Transform {
    // crates/bevy_transform/src/components/transform.rs:638
    type Output = GlobalTransform;
    // crates/bevy_transform/src/components/transform.rs:641
    fn mul(self, global_transform: GlobalTransform) -> Self::Output {
        todo!()
    }
}

// crates/bevy_transform/src/components/transform.rs:646
impl Mul<Vec3> for Transform {
    // crates/bevy_transform/src/components/transform.rs:647
    type Output = Vec3;
    // crates/bevy_transform/src/components/transform.rs:649
    fn mul(self, value: Vec3) -> Self::Output {
        todo!()
    }
}
// crates/bevy_transform/src/components/global_transform.rs:64
#[derive(Debug, PartialEq, Clone, Copy)]
#[cfg_attr(feature = "bevy-support", derive(Component))]
#[cfg_attr(feature = "bevy-support", component(on_insert = validate_parent_has_component::<GlobalTransform>))]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct GlobalTransform(Affine3A);
// `derive_more` conversions of the definition above
impl From<Affine3A> for GlobalTransform {
    fn from(value: Affine3A) -> Self {
        todo!()
    }
}
// crates/bevy_transform/src/components/global_transform.rs:82
impl GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:84
    pub const IDENTITY: Self = Self(Affine3A::IDENTITY);
    // crates/bevy_transform/src/components/global_transform.rs:88
    pub fn from_xyz(x: f32, y: f32, z: f32) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:94
    pub fn from_translation(translation: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:100
    pub fn from_rotation(rotation: Quat) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:106
    pub fn from_scale(scale: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:112
    pub fn from_isometry(iso: Isometry3d) -> Self {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:118
    pub fn to_matrix(&self) -> Mat4 {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:124
    pub fn affine(&self) -> Affine3A {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:133
    pub fn compute_transform(&self) -> Transform {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:151
    pub fn to_isometry(&self) -> Isometry3d {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:189
    pub fn reparented_to(&self, parent: &GlobalTransform) -> Transform {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:204
    pub fn to_scale_rotation_translation(&self) -> (Vec3, Quat, Vec3) {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:214
    pub fn translation(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:220
    pub fn translation_vec3a(&self) -> Vec3A {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:233
    pub fn rotation(&self) -> Quat {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:244
    pub fn scale(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:256
    pub fn radius_vec3a(&self, extents: Vec3A) -> f32 {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:294
    pub fn transform_point(&self, point: Vec3) -> Vec3 {
        todo!()
    }
    // crates/bevy_transform/src/components/global_transform.rs:301
    pub fn mul_transform(&self, transform: Transform) -> Self {
        todo!()
    }
}

// crates/bevy_transform/src/components/global_transform.rs:306
impl Default for GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:307
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_transform/src/components/global_transform.rs:312
impl From<Transform> for GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:313
    fn from(transform: Transform) -> Self {
        todo!()
    }
}

// crates/bevy_transform/src/components/global_transform.rs:318
impl From<Mat4> for GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:319
    fn from(world_from_local: Mat4) -> Self {
        todo!()
    }
}

// crates/bevy_transform/src/components/global_transform.rs:324
impl Mul<GlobalTransform> for GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:325
    type Output = GlobalTransform;
    // crates/bevy_transform/src/components/global_transform.rs:328
    fn mul(self, global_transform: GlobalTransform) -> Self::Output {
        todo!()
    }
}

// crates/bevy_transform/src/components/global_transform.rs:333
impl Mul<Transform> for GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:334
    type Output = GlobalTransform;
    // crates/bevy_transform/src/components/global_transform.rs:337
    fn mul(self, transform: Transform) -> Self::Output {
        todo!()
    }
}

// crates/bevy_transform/src/components/global_transform.rs:342
impl Mul<Vec3> for GlobalTransform {
    // crates/bevy_transform/src/components/global_transform.rs:343
    type Output = Vec3;
    // crates/bevy_transform/src/components/global_transform.rs:346
    fn mul(self, value: Vec3) -> Self::Output {
        todo!()
    }
}

    // crates/bevy_transform/src/components/global_transform.rs:208-210 (`impl_local_axis!`)
    impl GlobalTransform {
        pub fn right(&self) -> Dir3 {
            todo!()
        }
        pub fn left(&self) -> Dir3 {
            todo!()
        }
        pub fn up(&self) -> Dir3 {
            todo!()
        }
        pub fn down(&self) -> Dir3 {
            todo!()
        }
        pub fn back(&self) -> Dir3 {
            todo!()
        }
        pub fn forward(&self) -> Dir3 {
            todo!()
        }
    }
}

pub mod traits {
    use super::*;

// crates/bevy_transform/src/traits.rs:6
pub trait TransformPoint {
    // crates/bevy_transform/src/traits.rs:8
    fn transform_point(&self, point: impl Into<Vec3>) -> Vec3;
}
// crates/bevy_transform/src/traits.rs:11
impl TransformPoint for Transform {
    // crates/bevy_transform/src/traits.rs:13
    fn transform_point(&self, point: impl Into<Vec3>) -> Vec3 {
        todo!()
    }
}
// crates/bevy_transform/src/traits.rs:18
impl TransformPoint for GlobalTransform {
    // crates/bevy_transform/src/traits.rs:20
    fn transform_point(&self, point: impl Into<Vec3>) -> Vec3 {
        todo!()
    }
}
// crates/bevy_transform/src/traits.rs:25
impl TransformPoint for Mat4 {
    // crates/bevy_transform/src/traits.rs:27
    fn transform_point(&self, point: impl Into<Vec3>) -> Vec3 {
        todo!()
    }
}
// crates/bevy_transform/src/traits.rs:32
impl TransformPoint for Affine3A {
    // crates/bevy_transform/src/traits.rs:34
    fn transform_point(&self, point: impl Into<Vec3>) -> Vec3 {
        todo!()
    }
}
// crates/bevy_transform/src/traits.rs:39
impl TransformPoint for Isometry3d {
    // crates/bevy_transform/src/traits.rs:41
    fn transform_point(&self, point: impl Into<Vec3>) -> Vec3 {
        todo!()
    }
}
}

#[cfg(feature = "bevy-support")]
pub mod plugins {
    use bevy_app::{App, Plugin};
    use bevy_ecs::schedule::SystemSet;

// crates/bevy_transform/src/plugins.rs:10
#[derive(Debug, Hash, PartialEq, Eq, Clone, SystemSet)]
pub enum TransformSystems {
    Propagate,
}

// crates/bevy_transform/src/plugins.rs:17
#[derive(Default)]
pub struct TransformPlugin;

    impl Plugin for TransformPlugin {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}

// crates/bevy_transform/src/lib.rs:30
pub mod prelude {
    #[doc(hidden)]
    pub use crate::components::*;

    #[cfg(feature = "bevy-support")]
    #[doc(hidden)]
    pub use crate::{
        plugins::{TransformPlugin, TransformSystems},
        traits::TransformPoint,
    };
}
