// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_math` 0.18.1: glam's types (re-exported whole, crates/bevy_math/src/lib.rs), unit
//! directions, rectangles, rays, isometries and the geometric primitives. Not described: cubic
//! splines, curves, sampling and bounding volumes.
#![allow(unused_variables, clippy::all)]

pub use glam::*;

use core::cmp::Ordering;
use core::f32::consts::*;
use core::fmt;
use core::hash::{Hash, Hasher};
use core::ops::*;


pub mod primitives {
    use super::*;

    // crates/bevy_math/src/primitives/mod.rs:14
    pub trait Primitive2d {}
    // crates/bevy_math/src/primitives/mod.rs:17
    pub trait Primitive3d {}

// crates/bevy_math/src/primitives/mod.rs:22
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum WindingOrder {
    Clockwise,
    CounterClockwise,
    Invalid,
}
// crates/bevy_math/src/primitives/mod.rs:35
pub trait Measured2d {
    // crates/bevy_math/src/primitives/mod.rs:37
    fn perimeter(&self) -> f32;
    // crates/bevy_math/src/primitives/mod.rs:40
    fn area(&self) -> f32;
}
// crates/bevy_math/src/primitives/mod.rs:44
pub trait Measured3d {
    // crates/bevy_math/src/primitives/mod.rs:46
    fn area(&self) -> f32;
    // crates/bevy_math/src/primitives/mod.rs:49
    fn volume(&self) -> f32;
}

// crates/bevy_math/src/primitives/dim3.rs:30
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Sphere {
    pub radius: f32,
}

// crates/bevy_math/src/primitives/dim3.rs:103
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Plane3d {
    pub normal: Dir3,
    pub half_size: Vec2,
}

// crates/bevy_math/src/primitives/dim3.rs:187
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct InfinitePlane3d {
    pub normal: Dir3,
}

// crates/bevy_math/src/primitives/dim3.rs:364
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Line3d {
    pub direction: Dir3,
}

// crates/bevy_math/src/primitives/dim3.rs:384
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Segment3d {
    pub vertices: [Vec3; 2],
}

// crates/bevy_math/src/primitives/dim3.rs:631
#[derive(Clone, Debug, PartialEq)]
pub struct Polyline3d {
    pub vertices: Vec<Vec3>,
}

// crates/bevy_math/src/primitives/dim3.rs:691
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Cuboid {
    pub half_size: Vec3,
}

// crates/bevy_math/src/primitives/dim3.rs:784
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Cylinder {
    pub radius: f32,
    pub half_height: f32,
}

// crates/bevy_math/src/primitives/dim3.rs:863
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Capsule3d {
    pub radius: f32,
    pub half_length: f32,
}

// crates/bevy_math/src/primitives/dim3.rs:934
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Cone {
    pub radius: f32,
    pub height: f32,
}

// crates/bevy_math/src/primitives/dim3.rs:1017
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct ConicalFrustum {
    pub radius_top: f32,
    pub radius_bottom: f32,
    pub height: f32,
}

// crates/bevy_math/src/primitives/dim3.rs:1102
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum TorusKind {
    Ring,
    Horn,
    Spindle,
    Invalid,
}

// crates/bevy_math/src/primitives/dim3.rs:1131
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Torus {
    pub minor_radius: f32,
    pub major_radius: f32,
}

// crates/bevy_math/src/primitives/dim3.rs:1243
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Triangle3d {
    pub vertices: [Vec3; 3],
}

// crates/bevy_math/src/primitives/dim3.rs:1440
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Tetrahedron {
    pub vertices: [Vec3; 4],
}
// crates/bevy_math/src/primitives/dim3.rs:35
impl Primitive3d for Sphere {}

// crates/bevy_math/src/primitives/dim3.rs:37
impl Default for Sphere {
    // crates/bevy_math/src/primitives/dim3.rs:39
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:44
impl Sphere {
    // crates/bevy_math/src/primitives/dim3.rs:47
    pub const fn new(radius: f32) -> Self {
        Self { radius }
    }
    // crates/bevy_math/src/primitives/dim3.rs:53
    pub const fn diameter(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:62
    pub fn closest_point(&self, point: Vec3) -> Vec3 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:77
impl Measured3d for Sphere {
    // crates/bevy_math/src/primitives/dim3.rs:80
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:86
    fn volume(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:110
impl Primitive3d for Plane3d {}

// crates/bevy_math/src/primitives/dim3.rs:112
impl Default for Plane3d {
    // crates/bevy_math/src/primitives/dim3.rs:114
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:122
impl Plane3d {
    // crates/bevy_math/src/primitives/dim3.rs:129
    pub fn new(normal: Vec3, half_size: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:147
    pub fn from_points(a: Vec3, b: Vec3, c: Vec3) -> (Self, Vec3) {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:162
impl Measured2d for Plane3d {
    // crates/bevy_math/src/primitives/dim3.rs:164
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:169
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:192
impl Primitive3d for InfinitePlane3d {}

// crates/bevy_math/src/primitives/dim3.rs:194
impl Default for InfinitePlane3d {
    // crates/bevy_math/src/primitives/dim3.rs:196
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:201
impl InfinitePlane3d {
    // crates/bevy_math/src/primitives/dim3.rs:208
    pub fn new<T: TryInto<Dir3>>(normal: T) -> Self where <T as TryInto<Dir3>>::Error: core::fmt::Debug, {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:230
    pub fn from_points(a: Vec3, b: Vec3, c: Vec3) -> (Self, Vec3) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:243
    pub fn signed_distance(&self, isometry: impl Into<Isometry3d>, point: Vec3) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:252
    pub fn project_point(&self, isometry: impl Into<Isometry3d>, point: Vec3) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:281
    pub fn isometry_into_xy(&self, origin: Vec3) -> Isometry3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:312
    pub fn isometry_from_xy(&self, origin: Vec3) -> Isometry3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:344
    pub fn isometries_xy(&self, origin: Vec3) -> (Isometry3d, Isometry3d) {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:369
impl Primitive3d for Line3d {}
// crates/bevy_math/src/primitives/dim3.rs:389
impl Primitive3d for Segment3d {}

// crates/bevy_math/src/primitives/dim3.rs:391
impl Default for Segment3d {
    // crates/bevy_math/src/primitives/dim3.rs:392
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:399
impl Segment3d {
    // crates/bevy_math/src/primitives/dim3.rs:402
    pub const fn new(point1: Vec3, point2: Vec3) -> Self {
        Self { vertices: [point1, point2], }
    }
    // crates/bevy_math/src/primitives/dim3.rs:412
    pub fn from_direction_and_length(direction: Dir3, length: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:424
    pub fn from_scaled_direction(scaled_direction: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:436
    pub fn from_ray_and_length(ray: Ray3d, length: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:444
    pub const fn point1(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:450
    pub const fn point2(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:457
    pub fn center(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:463
    pub fn length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:469
    pub fn length_squared(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:481
    pub fn direction(&self) -> Dir3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:492
    pub fn try_direction(&self) -> Result<Dir3, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:498
    pub fn scaled_direction(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:504
    pub fn transformed(&self, isometry: impl Into<Isometry3d>) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:514
    pub fn translated(&self, translation: Vec3) -> Segment3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:520
    pub fn rotated(&self, rotation: Quat) -> Segment3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:526
    pub fn rotated_around(&self, rotation: Quat, point: Vec3) -> Segment3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:535
    pub fn rotated_around_center(&self, rotation: Quat) -> Segment3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:541
    pub fn centered(&self) -> Segment3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:548
    pub fn resized(&self, length: f32) -> Segment3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:558
    pub fn reverse(&mut self) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:566
    pub fn reversed(mut self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:573
    pub fn closest_point(&self, point: Vec3) -> Vec3 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:604
impl From<[Vec3; 2]> for Segment3d {
    // crates/bevy_math/src/primitives/dim3.rs:606
    fn from(vertices: [Vec3; 2]) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:611
impl From<(Vec3, Vec3)> for Segment3d {
    // crates/bevy_math/src/primitives/dim3.rs:613
    fn from((point1, point2): (Vec3, Vec3)) -> Self {
        todo!()
    }
}
#[cfg(feature = "alloc")]
// crates/bevy_math/src/primitives/dim3.rs:637
impl Primitive3d for Polyline3d {}

#[cfg(feature = "alloc")]
// crates/bevy_math/src/primitives/dim3.rs:640
impl FromIterator<Vec3> for Polyline3d {
    // crates/bevy_math/src/primitives/dim3.rs:641
    fn from_iter<I: IntoIterator<Item = Vec3>>(iter: I) -> Self {
        todo!()
    }
}

#[cfg(feature = "alloc")]
// crates/bevy_math/src/primitives/dim3.rs:649
impl Default for Polyline3d {
    // crates/bevy_math/src/primitives/dim3.rs:650
    fn default() -> Self {
        todo!()
    }
}

#[cfg(feature = "alloc")]
// crates/bevy_math/src/primitives/dim3.rs:656
impl Polyline3d {
    // crates/bevy_math/src/primitives/dim3.rs:658
    pub fn new(vertices: impl IntoIterator<Item = Vec3>) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:665
    pub fn with_subdivisions(start: Vec3, end: Vec3, subdivisions: usize) -> Self {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:696
impl Primitive3d for Cuboid {}

// crates/bevy_math/src/primitives/dim3.rs:698
impl Default for Cuboid {
    // crates/bevy_math/src/primitives/dim3.rs:700
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:707
impl Cuboid {
    // crates/bevy_math/src/primitives/dim3.rs:710
    pub const fn new(x_length: f32, y_length: f32, z_length: f32) -> Self {
        Self::from_size(Vec3::new(x_length, y_length, z_length))
    }
    // crates/bevy_math/src/primitives/dim3.rs:716
    pub const fn from_size(size: Vec3) -> Self {
        Self { half_size: Vec3::new(size.x / 2.0, size.y / 2.0, size.z / 2.0), }
    }
    // crates/bevy_math/src/primitives/dim3.rs:724
    pub fn from_corners(point1: Vec3, point2: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:733
    pub const fn from_length(length: f32) -> Self {
        Self { half_size: Vec3::splat(length / 2.0), }
    }
    // crates/bevy_math/src/primitives/dim3.rs:741
    pub fn size(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:750
    pub fn closest_point(&self, point: Vec3) -> Vec3 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:756
impl Measured3d for Cuboid {
    // crates/bevy_math/src/primitives/dim3.rs:759
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:767
    fn volume(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:791
impl Primitive3d for Cylinder {}

// crates/bevy_math/src/primitives/dim3.rs:793
impl Default for Cylinder {
    // crates/bevy_math/src/primitives/dim3.rs:795
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:803
impl Cylinder {
    // crates/bevy_math/src/primitives/dim3.rs:806
    pub const fn new(radius: f32, height: f32) -> Self {
        Self { radius, half_height: height / 2.0, }
    }
    // crates/bevy_math/src/primitives/dim3.rs:815
    pub const fn base(&self) -> Circle {
        Circle { radius: self.radius, }
    }
    // crates/bevy_math/src/primitives/dim3.rs:825
    pub const fn lateral_area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:831
    pub fn base_area(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:836
impl Measured3d for Cylinder {
    // crates/bevy_math/src/primitives/dim3.rs:839
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:845
    fn volume(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:870
impl Primitive3d for Capsule3d {}

// crates/bevy_math/src/primitives/dim3.rs:872
impl Default for Capsule3d {
    // crates/bevy_math/src/primitives/dim3.rs:875
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:883
impl Capsule3d {
    // crates/bevy_math/src/primitives/dim3.rs:885
    pub const fn new(radius: f32, length: f32) -> Self {
        Self { radius, half_length: length / 2.0, }
    }
    // crates/bevy_math/src/primitives/dim3.rs:895
    pub const fn to_cylinder(&self) -> Cylinder {
        Cylinder { radius: self.radius, half_height: self.half_length, }
    }
}

// crates/bevy_math/src/primitives/dim3.rs:903
impl Measured3d for Capsule3d {
    // crates/bevy_math/src/primitives/dim3.rs:906
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:913
    fn volume(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:941
impl Primitive3d for Cone {}

// crates/bevy_math/src/primitives/dim3.rs:943
impl Default for Cone {
    // crates/bevy_math/src/primitives/dim3.rs:945
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:953
impl Cone {
    // crates/bevy_math/src/primitives/dim3.rs:955
    pub const fn new(radius: f32, height: f32) -> Self {
        Self { radius, height }
    }
    // crates/bevy_math/src/primitives/dim3.rs:960
    pub const fn base(&self) -> Circle {
        Circle { radius: self.radius, }
    }
    // crates/bevy_math/src/primitives/dim3.rs:970
    pub fn slant_height(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:978
    pub fn lateral_area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:984
    pub fn base_area(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:989
impl Measured3d for Cone {
    // crates/bevy_math/src/primitives/dim3.rs:992
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:998
    fn volume(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:1026
impl Primitive3d for ConicalFrustum {}

// crates/bevy_math/src/primitives/dim3.rs:1028
impl Default for ConicalFrustum {
    // crates/bevy_math/src/primitives/dim3.rs:1030
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1039
impl ConicalFrustum {
    // crates/bevy_math/src/primitives/dim3.rs:1042
    pub const fn bottom_base(&self) -> Circle {
        Circle { radius: self.radius_bottom, }
    }
    // crates/bevy_math/src/primitives/dim3.rs:1050
    pub const fn top_base(&self) -> Circle {
        Circle { radius: self.radius_top, }
    }
    // crates/bevy_math/src/primitives/dim3.rs:1060
    pub fn slant_height(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1068
    pub fn lateral_area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1074
    pub fn bottom_base_area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1080
    pub fn top_base_area(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1085
impl Measured3d for ConicalFrustum {
    // crates/bevy_math/src/primitives/dim3.rs:1087
    fn volume(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1095
    fn area(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:1144
impl Primitive3d for Torus {}

// crates/bevy_math/src/primitives/dim3.rs:1146
impl Default for Torus {
    // crates/bevy_math/src/primitives/dim3.rs:1148
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1156
impl Torus {
    // crates/bevy_math/src/primitives/dim3.rs:1162
    pub const fn new(inner_radius: f32, outer_radius: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1176
    pub const fn inner_radius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1184
    pub const fn outer_radius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1197
    pub fn kind(&self) -> TorusKind {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1215
impl Measured3d for Torus {
    // crates/bevy_math/src/primitives/dim3.rs:1219
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1226
    fn volume(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:1248
impl Primitive3d for Triangle3d {}

// crates/bevy_math/src/primitives/dim3.rs:1250
impl Default for Triangle3d {
    // crates/bevy_math/src/primitives/dim3.rs:1252
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1263
impl Triangle3d {
    // crates/bevy_math/src/primitives/dim3.rs:1266
    pub const fn new(a: Vec3, b: Vec3, c: Vec3) -> Self {
        Self { vertices: [a, b, c], }
    }
    // crates/bevy_math/src/primitives/dim3.rs:1282
    pub fn normal(&self) -> Result<Dir3, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1294
    pub fn is_degenerate(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1303
    pub fn is_acute(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1322
    pub fn is_obtuse(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1341
    pub fn reverse(&mut self) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1348
    pub fn reversed(mut self) -> Triangle3d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1359
    pub fn centroid(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1367
    pub fn largest_side(&self) -> (Vec3, Vec3) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1392
    pub fn circumcenter(&self) -> Vec3 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1410
impl Measured2d for Triangle3d {
    // crates/bevy_math/src/primitives/dim3.rs:1413
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1422
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim3.rs:1445
impl Primitive3d for Tetrahedron {}

// crates/bevy_math/src/primitives/dim3.rs:1447
impl Default for Tetrahedron {
    // crates/bevy_math/src/primitives/dim3.rs:1450
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1462
impl Tetrahedron {
    // crates/bevy_math/src/primitives/dim3.rs:1465
    pub const fn new(a: Vec3, b: Vec3, c: Vec3, d: Vec3) -> Self {
        Self { vertices: [a, b, c, d], }
    }
    // crates/bevy_math/src/primitives/dim3.rs:1477
    pub fn signed_volume(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1491
    pub fn centroid(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1501
    pub fn faces(&self) -> [Triangle3d; 4] {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim3.rs:1512
impl Measured3d for Tetrahedron {
    // crates/bevy_math/src/primitives/dim3.rs:1515
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim3.rs:1531
    fn volume(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:36
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Circle {
    pub radius: f32,
}

// crates/bevy_math/src/primitives/dim2.rs:124
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Arc2d {
    pub radius: f32,
    pub half_angle: f32,
}

// crates/bevy_math/src/primitives/dim2.rs:292
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct CircularSector {
    pub arc: Arc2d,
}

// crates/bevy_math/src/primitives/dim2.rs:444
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct CircularSegment {
    pub arc: Arc2d,
}

// crates/bevy_math/src/primitives/dim2.rs:811
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Ellipse {
    pub half_size: Vec2,
}

// crates/bevy_math/src/primitives/dim2.rs:963
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Annulus {
    pub inner_circle: Circle,
    pub outer_circle: Circle,
}

// crates/bevy_math/src/primitives/dim2.rs:1063
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Rhombus {
    pub half_diagonals: Vec2,
}

// crates/bevy_math/src/primitives/dim2.rs:1199
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Plane2d {
    pub normal: Dir2,
}

// crates/bevy_math/src/primitives/dim2.rs:1241
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Line2d {
    pub direction: Dir2,
}

// crates/bevy_math/src/primitives/dim2.rs:1262
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Segment2d {
    pub vertices: [Vec2; 2],
}

// crates/bevy_math/src/primitives/dim2.rs:1573
#[derive(Clone, Debug, PartialEq)]
pub struct Polyline2d {
    pub vertices: Vec<Vec2>,
}

// crates/bevy_math/src/primitives/dim2.rs:1634
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Triangle2d {
    pub vertices: [Vec2; 3],
}

// crates/bevy_math/src/primitives/dim2.rs:1809
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Rectangle {
    pub half_size: Vec2,
}

// crates/bevy_math/src/primitives/dim2.rs:1901
#[derive(Clone, Debug, PartialEq)]
pub struct Polygon {
    pub vertices: Vec<Vec2>,
}

// crates/bevy_math/src/primitives/dim2.rs:2043
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct RegularPolygon {
    pub circumcircle: Circle,
    pub sides: u32,
}

// crates/bevy_math/src/primitives/dim2.rs:2191
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Capsule2d {
    pub radius: f32,
    pub half_length: f32,
}
// crates/bevy_math/src/primitives/dim2.rs:41
impl Primitive2d for Circle {}

// crates/bevy_math/src/primitives/dim2.rs:43
impl Default for Circle {
    // crates/bevy_math/src/primitives/dim2.rs:45
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:50
impl Circle {
    // crates/bevy_math/src/primitives/dim2.rs:53
    pub const fn new(radius: f32) -> Self {
        Self { radius }
    }
    // crates/bevy_math/src/primitives/dim2.rs:59
    pub const fn diameter(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:68
    pub fn closest_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:83
impl Measured2d for Circle {
    // crates/bevy_math/src/primitives/dim2.rs:86
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:93
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:131
impl Primitive2d for Arc2d {}

// crates/bevy_math/src/primitives/dim2.rs:133
impl Default for Arc2d {
    // crates/bevy_math/src/primitives/dim2.rs:135
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:143
impl Arc2d {
    // crates/bevy_math/src/primitives/dim2.rs:146
    pub const fn new(radius: f32, half_angle: f32) -> Self {
        Self { radius, half_angle }
    }
    // crates/bevy_math/src/primitives/dim2.rs:152
    pub const fn from_radians(radius: f32, angle: f32) -> Self {
        Self { radius, half_angle: angle / 2.0, }
    }
    // crates/bevy_math/src/primitives/dim2.rs:161
    pub const fn from_degrees(radius: f32, angle: f32) -> Self {
        Self { radius, half_angle: angle.to_radians() / 2.0, }
    }
    // crates/bevy_math/src/primitives/dim2.rs:172
    pub const fn from_turns(radius: f32, fraction: f32) -> Self {
        Self { radius, half_angle: fraction * PI, }
    }
    // crates/bevy_math/src/primitives/dim2.rs:181
    pub const fn angle(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:187
    pub const fn length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:193
    pub fn right_endpoint(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:199
    pub fn left_endpoint(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:205
    pub fn endpoints(&self) -> [Vec2; 2] {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:211
    pub fn midpoint(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:217
    pub fn half_chord_length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:223
    pub fn chord_length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:229
    pub fn chord_midpoint(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:242
    pub fn apothem(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:252
    pub fn sagitta(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:260
    pub const fn is_minor(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:268
    pub const fn is_major(&self) -> bool {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:818
impl Primitive2d for Ellipse {}

// crates/bevy_math/src/primitives/dim2.rs:820
impl Default for Ellipse {
    // crates/bevy_math/src/primitives/dim2.rs:822
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:829
impl Ellipse {
    // crates/bevy_math/src/primitives/dim2.rs:834
    pub const fn new(half_width: f32, half_height: f32) -> Self {
        Self { half_size: Vec2::new(half_width, half_height), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:844
    pub const fn from_size(size: Vec2) -> Self {
        Self { half_size: Vec2::new(size.x / 2.0, size.y / 2.0), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:855
    pub fn eccentricity(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:866
    pub fn focal_length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:875
    pub fn semi_major(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:881
    pub fn semi_minor(&self) -> f32 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:886
impl Measured2d for Ellipse {
    // crates/bevy_math/src/primitives/dim2.rs:889
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:897
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:970
impl Primitive2d for Annulus {}

// crates/bevy_math/src/primitives/dim2.rs:972
impl Default for Annulus {
    // crates/bevy_math/src/primitives/dim2.rs:974
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:982
impl Annulus {
    // crates/bevy_math/src/primitives/dim2.rs:985
    pub const fn new(inner_radius: f32, outer_radius: f32) -> Self {
        Self { inner_circle: Circle::new(inner_radius), outer_circle: Circle::new(outer_radius), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:994
    pub const fn diameter(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1000
    pub const fn thickness(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1010
    pub fn closest_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1032
impl Measured2d for Annulus {
    // crates/bevy_math/src/primitives/dim2.rs:1035
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1043
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:1068
impl Primitive2d for Rhombus {}

// crates/bevy_math/src/primitives/dim2.rs:1070
impl Default for Rhombus {
    // crates/bevy_math/src/primitives/dim2.rs:1072
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1079
impl Rhombus {
    // crates/bevy_math/src/primitives/dim2.rs:1082
    pub const fn new(horizontal_diagonal: f32, vertical_diagonal: f32) -> Self {
        Self { half_diagonals: Vec2::new(horizontal_diagonal / 2.0, vertical_diagonal / 2.0), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:1090
    pub const fn from_side(side: f32) -> Self {
        Self { half_diagonals: Vec2::splat(side * FRAC_1_SQRT_2), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:1098
    pub const fn from_inradius(inradius: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1107
    pub fn side(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1114
    pub const fn circumradius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1122
    pub fn inradius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1136
    pub fn closest_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1172
impl Measured2d for Rhombus {
    // crates/bevy_math/src/primitives/dim2.rs:1175
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1181
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:1204
impl Primitive2d for Plane2d {}

// crates/bevy_math/src/primitives/dim2.rs:1206
impl Default for Plane2d {
    // crates/bevy_math/src/primitives/dim2.rs:1208
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1213
impl Plane2d {
    // crates/bevy_math/src/primitives/dim2.rs:1220
    pub fn new(normal: Vec2) -> Self {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:1267
impl Primitive2d for Segment2d {}

// crates/bevy_math/src/primitives/dim2.rs:1269
impl Default for Segment2d {
    // crates/bevy_math/src/primitives/dim2.rs:1270
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1277
impl Segment2d {
    // crates/bevy_math/src/primitives/dim2.rs:1280
    pub const fn new(point1: Vec2, point2: Vec2) -> Self {
        Self { vertices: [point1, point2], }
    }
    // crates/bevy_math/src/primitives/dim2.rs:1290
    pub fn from_direction_and_length(direction: Dir2, length: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1302
    pub fn from_scaled_direction(scaled_direction: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1314
    pub fn from_ray_and_length(ray: Ray2d, length: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1322
    pub const fn point1(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1328
    pub const fn point2(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1335
    pub fn center(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1341
    pub fn length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1347
    pub fn length_squared(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1359
    pub fn direction(&self) -> Dir2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1370
    pub fn try_direction(&self) -> Result<Dir2, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1376
    pub fn scaled_direction(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1388
    pub fn left_normal(&self) -> Dir2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1399
    pub fn try_left_normal(&self) -> Result<Dir2, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1407
    pub fn scaled_left_normal(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1420
    pub fn right_normal(&self) -> Dir2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1431
    pub fn try_right_normal(&self) -> Result<Dir2, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1439
    pub fn scaled_right_normal(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1446
    pub fn transformed(&self, isometry: impl Into<Isometry2d>) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1456
    pub fn translated(&self, translation: Vec2) -> Segment2d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1462
    pub fn rotated(&self, rotation: Rot2) -> Segment2d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1468
    pub fn rotated_around(&self, rotation: Rot2, point: Vec2) -> Segment2d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1477
    pub fn rotated_around_center(&self, rotation: Rot2) -> Segment2d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1483
    pub fn centered(&self) -> Segment2d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1490
    pub fn resized(&self, length: f32) -> Segment2d {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1500
    pub fn reverse(&mut self) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1508
    pub fn reversed(mut self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1515
    pub fn closest_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1546
impl From<[Vec2; 2]> for Segment2d {
    // crates/bevy_math/src/primitives/dim2.rs:1548
    fn from(vertices: [Vec2; 2]) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1553
impl From<(Vec2, Vec2)> for Segment2d {
    // crates/bevy_math/src/primitives/dim2.rs:1555
    fn from((point1, point2): (Vec2, Vec2)) -> Self {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:1639
impl Primitive2d for Triangle2d {}

// crates/bevy_math/src/primitives/dim2.rs:1641
impl Default for Triangle2d {
    // crates/bevy_math/src/primitives/dim2.rs:1643
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1650
impl Triangle2d {
    // crates/bevy_math/src/primitives/dim2.rs:1653
    pub const fn new(a: Vec2, b: Vec2, c: Vec2) -> Self {
        Self { vertices: [a, b, c], }
    }
    // crates/bevy_math/src/primitives/dim2.rs:1662
    pub fn winding_order(&self) -> WindingOrder {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1676
    pub fn circumcircle(&self) -> (Circle, Vec2) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1714
    pub fn is_degenerate(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1723
    pub fn is_acute(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1742
    pub fn is_obtuse(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1762
    pub fn reverse(&mut self) {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1769
    pub fn reversed(mut self) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1775
impl Measured2d for Triangle2d {
    // crates/bevy_math/src/primitives/dim2.rs:1778
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1785
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:1814
impl Primitive2d for Rectangle {}

// crates/bevy_math/src/primitives/dim2.rs:1816
impl Default for Rectangle {
    // crates/bevy_math/src/primitives/dim2.rs:1818
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1825
impl Rectangle {
    // crates/bevy_math/src/primitives/dim2.rs:1828
    pub const fn new(width: f32, height: f32) -> Self {
        Self::from_size(Vec2::new(width, height))
    }
    // crates/bevy_math/src/primitives/dim2.rs:1834
    pub const fn from_size(size: Vec2) -> Self {
        Self { half_size: Vec2::new(size.x / 2.0, size.y / 2.0), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:1842
    pub fn from_corners(point1: Vec2, point2: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1851
    pub const fn from_length(length: f32) -> Self {
        Self { half_size: Vec2::splat(length / 2.0), }
    }
    // crates/bevy_math/src/primitives/dim2.rs:1859
    pub fn size(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1868
    pub fn closest_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:1874
impl Measured2d for Rectangle {
    // crates/bevy_math/src/primitives/dim2.rs:1877
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:1883
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:2050
impl Primitive2d for RegularPolygon {}

// crates/bevy_math/src/primitives/dim2.rs:2052
impl Default for RegularPolygon {
    // crates/bevy_math/src/primitives/dim2.rs:2054
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:2062
impl RegularPolygon {
    // crates/bevy_math/src/primitives/dim2.rs:2070
    pub const fn new(circumradius: f32, sides: u32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2088
    pub const fn circumradius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2097
    pub fn inradius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2103
    pub fn side_length(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2112
    pub const fn internal_angle_degrees(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2121
    pub const fn internal_angle_radians(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2130
    pub const fn external_angle_degrees(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2139
    pub const fn external_angle_radians(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2147
    pub fn vertices(self, rotation: f32) -> impl IntoIterator<Item = Vec2> {
        let value: ::std::vec::Vec<Vec2> = todo!();
        value
    }
}

// crates/bevy_math/src/primitives/dim2.rs:2160
impl Measured2d for RegularPolygon {
    // crates/bevy_math/src/primitives/dim2.rs:2163
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2171
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
// crates/bevy_math/src/primitives/dim2.rs:2198
impl Primitive2d for Capsule2d {}

// crates/bevy_math/src/primitives/dim2.rs:2200
impl Default for Capsule2d {
    // crates/bevy_math/src/primitives/dim2.rs:2203
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/primitives/dim2.rs:2211
impl Capsule2d {
    // crates/bevy_math/src/primitives/dim2.rs:2213
    pub const fn new(radius: f32, length: f32) -> Self {
        Self { radius, half_length: length / 2.0, }
    }
    // crates/bevy_math/src/primitives/dim2.rs:2222
    pub const fn to_inner_rectangle(&self) -> Rectangle {
        Rectangle::new(self.radius * 2.0, self.half_length * 2.0)
    }
}

// crates/bevy_math/src/primitives/dim2.rs:2227
impl Measured2d for Capsule2d {
    // crates/bevy_math/src/primitives/dim2.rs:2230
    fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/primitives/dim2.rs:2237
    fn perimeter(&self) -> f32 {
        todo!()
    }
}
}

pub use primitives::*;

// crates/bevy_math/src/bounding/mod.rs (bounding volumes; their traits are not described)
pub mod bounding {
    use super::*;
// crates/bevy_math/src/bounding/bounded3d/mod.rs:56
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Aabb3d {
    pub min: Vec3A,
    pub max: Vec3A,
}

// crates/bevy_math/src/bounding/bounded3d/mod.rs:512
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct BoundingSphere {
    pub center: Vec3A,
    pub sphere: Sphere,
}
// crates/bevy_math/src/bounding/bounded3d/mod.rs:63
impl Aabb3d {
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:66
    pub fn new(center: impl Into<Vec3A>, half_size: impl Into<Vec3A>) -> Self {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:77
    pub fn from_min_max(min: impl Into<Vec3A>, max: impl Into<Vec3A>) -> Self {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:90
    pub fn from_point_cloud( isometry: impl Into<Isometry3d>, points: impl Iterator<Item = impl Into<Vec3A>>, ) -> Aabb3d {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:115
    pub fn bounding_sphere(&self) -> BoundingSphere {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:125
    pub fn closest_point(&self, point: impl Into<Vec3A>) -> Vec3A {
        todo!()
    }
}

// crates/bevy_math/src/bounding/bounded3d/mod.rs:131
impl From<Cuboid> for Aabb3d {
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:132
    fn from(value: Cuboid) -> Self {
        todo!()
    }
}
// crates/bevy_math/src/bounding/bounded3d/mod.rs:519
impl BoundingSphere {
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:521
    pub fn new(center: impl Into<Vec3A>, radius: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:534
    pub fn from_point_cloud( isometry: impl Into<Isometry3d>, points: &[impl Copy + Into<Vec3A>], ) -> BoundingSphere {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:556
    pub fn radius(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:562
    pub fn aabb_3d(&self) -> Aabb3d {
        todo!()
    }
    // crates/bevy_math/src/bounding/bounded3d/mod.rs:574
    pub fn closest_point(&self, point: impl Into<Vec3A>) -> Vec3A {
        todo!()
    }
}
}

mod direction {
    use super::*;

// crates/bevy_math/src/direction.rs:23
#[derive(Debug, PartialEq)]
pub enum InvalidDirectionError {
    Zero,
    Infinite,
    NaN,
}

// crates/bevy_math/src/direction.rs:96
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Dir2(Vec2);

// crates/bevy_math/src/direction.rs:380
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Dir3(Vec3);
// `derive_more` conversions of the definition above
impl From<Dir3> for Vec3 {
    fn from(value: Dir3) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:651
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Dir3A(Vec3A);
// crates/bevy_math/src/direction.rs:35
impl InvalidDirectionError {
    // crates/bevy_math/src/direction.rs:37
    pub fn from_length(length: f32) -> Self {
        todo!()
    }
}
// crates/bevy_math/src/direction.rs:97
impl Primitive2d for Dir2 {}

// crates/bevy_math/src/direction.rs:99
impl Dir2 {
    // crates/bevy_math/src/direction.rs:101
    pub const X: Self = Self(Vec2::X);
    // crates/bevy_math/src/direction.rs:103
    pub const Y: Self = Self(Vec2::Y);
    // crates/bevy_math/src/direction.rs:105
    pub const NEG_X: Self = Self(Vec2::NEG_X);
    // crates/bevy_math/src/direction.rs:107
    pub const NEG_Y: Self = Self(Vec2::NEG_Y);
    // crates/bevy_math/src/direction.rs:109
    pub const AXES: [Self; 2] = [Self::X, Self::Y];
    // crates/bevy_math/src/direction.rs:112
    pub const NORTH: Self = Self(Vec2::Y);
    // crates/bevy_math/src/direction.rs:114
    pub const SOUTH: Self = Self(Vec2::NEG_Y);
    // crates/bevy_math/src/direction.rs:116
    pub const EAST: Self = Self(Vec2::X);
    // crates/bevy_math/src/direction.rs:118
    pub const WEST: Self = Self(Vec2::NEG_X);
    // crates/bevy_math/src/direction.rs:120
    pub const NORTH_EAST: Self = Self(Vec2::new(FRAC_1_SQRT_2, FRAC_1_SQRT_2));
    // crates/bevy_math/src/direction.rs:122
    pub const NORTH_WEST: Self = Self(Vec2::new(-FRAC_1_SQRT_2, FRAC_1_SQRT_2));
    // crates/bevy_math/src/direction.rs:124
    pub const SOUTH_EAST: Self = Self(Vec2::new(FRAC_1_SQRT_2, -FRAC_1_SQRT_2));
    // crates/bevy_math/src/direction.rs:126
    pub const SOUTH_WEST: Self = Self(Vec2::new(-FRAC_1_SQRT_2, -FRAC_1_SQRT_2));
    // crates/bevy_math/src/direction.rs:132
    pub fn new(value: Vec2) -> Result<Self, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:141
    pub fn new_unchecked(value: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:156
    pub fn new_and_length(value: Vec2) -> Result<(Self, f32), InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:169
    pub fn from_xy(x: f32, y: f32) -> Result<Self, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:178
    pub fn from_xy_unchecked(x: f32, y: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:183
    pub const fn as_vec2(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:213
    pub fn slerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:220
    pub fn rotation_to(self, other: Self) -> Rot2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:227
    pub fn rotation_from(self, other: Self) -> Rot2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:233
    pub fn rotation_from_x(self) -> Rot2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:239
    pub fn rotation_to_x(self) -> Rot2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:246
    pub fn rotation_from_y(self) -> Rot2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:255
    pub fn rotation_to_y(self) -> Rot2 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:263
    pub fn fast_renormalize(self) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:270
impl TryFrom<Vec2> for Dir2 {
    // crates/bevy_math/src/direction.rs:271
    type Error = InvalidDirectionError;
    // crates/bevy_math/src/direction.rs:273
    fn try_from(value: Vec2) -> Result<Self, Self::Error> {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:284
impl core::ops::Deref for Dir2 {
    // crates/bevy_math/src/direction.rs:285
    type Target = Vec2;
    // crates/bevy_math/src/direction.rs:286
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:291
impl core::ops::Neg for Dir2 {
    // crates/bevy_math/src/direction.rs:292
    type Output = Self;
    // crates/bevy_math/src/direction.rs:293
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:298
impl core::ops::Mul<f32> for Dir2 {
    // crates/bevy_math/src/direction.rs:299
    type Output = Vec2;
    // crates/bevy_math/src/direction.rs:300
    fn mul(self, rhs: f32) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:329
impl fmt::Display for Dir2 {
    // crates/bevy_math/src/direction.rs:330
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}
// crates/bevy_math/src/direction.rs:381
impl Primitive3d for Dir3 {}

// crates/bevy_math/src/direction.rs:383
impl Dir3 {
    // crates/bevy_math/src/direction.rs:385
    pub const X: Self = Self(Vec3::X);
    // crates/bevy_math/src/direction.rs:387
    pub const Y: Self = Self(Vec3::Y);
    // crates/bevy_math/src/direction.rs:389
    pub const Z: Self = Self(Vec3::Z);
    // crates/bevy_math/src/direction.rs:391
    pub const NEG_X: Self = Self(Vec3::NEG_X);
    // crates/bevy_math/src/direction.rs:393
    pub const NEG_Y: Self = Self(Vec3::NEG_Y);
    // crates/bevy_math/src/direction.rs:395
    pub const NEG_Z: Self = Self(Vec3::NEG_Z);
    // crates/bevy_math/src/direction.rs:397
    pub const AXES: [Self; 3] = [Self::X, Self::Y, Self::Z];
    // crates/bevy_math/src/direction.rs:403
    pub fn new(value: Vec3) -> Result<Self, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:412
    pub fn new_unchecked(value: Vec3) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:427
    pub fn new_and_length(value: Vec3) -> Result<(Self, f32), InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:440
    pub fn from_xyz(x: f32, y: f32, z: f32) -> Result<Self, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:449
    pub fn from_xyz_unchecked(x: f32, y: f32, z: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:454
    pub const fn as_vec3(&self) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:488
    pub fn slerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:520
    pub fn fast_renormalize(self) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:544
impl TryFrom<Vec3> for Dir3 {
    // crates/bevy_math/src/direction.rs:545
    type Error = InvalidDirectionError;
    // crates/bevy_math/src/direction.rs:547
    fn try_from(value: Vec3) -> Result<Self, Self::Error> {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:552
impl core::ops::Deref for Dir3 {
    // crates/bevy_math/src/direction.rs:553
    type Target = Vec3;
    // crates/bevy_math/src/direction.rs:554
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:559
impl core::ops::Neg for Dir3 {
    // crates/bevy_math/src/direction.rs:560
    type Output = Self;
    // crates/bevy_math/src/direction.rs:561
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:566
impl core::ops::Mul<f32> for Dir3 {
    // crates/bevy_math/src/direction.rs:567
    type Output = Vec3;
    // crates/bevy_math/src/direction.rs:568
    fn mul(self, rhs: f32) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:597
impl fmt::Display for Dir3 {
    // crates/bevy_math/src/direction.rs:598
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:785
impl From<Dir3A> for Dir3 {
    // crates/bevy_math/src/direction.rs:786
    fn from(value: Dir3A) -> Self {
        todo!()
    }
}
// crates/bevy_math/src/direction.rs:652
impl Primitive3d for Dir3A {}

// crates/bevy_math/src/direction.rs:654
impl Dir3A {
    // crates/bevy_math/src/direction.rs:656
    pub const X: Self = Self(Vec3A::X);
    // crates/bevy_math/src/direction.rs:658
    pub const Y: Self = Self(Vec3A::Y);
    // crates/bevy_math/src/direction.rs:660
    pub const Z: Self = Self(Vec3A::Z);
    // crates/bevy_math/src/direction.rs:662
    pub const NEG_X: Self = Self(Vec3A::NEG_X);
    // crates/bevy_math/src/direction.rs:664
    pub const NEG_Y: Self = Self(Vec3A::NEG_Y);
    // crates/bevy_math/src/direction.rs:666
    pub const NEG_Z: Self = Self(Vec3A::NEG_Z);
    // crates/bevy_math/src/direction.rs:668
    pub const AXES: [Self; 3] = [Self::X, Self::Y, Self::Z];
    // crates/bevy_math/src/direction.rs:674
    pub fn new(value: Vec3A) -> Result<Self, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:683
    pub fn new_unchecked(value: Vec3A) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:698
    pub fn new_and_length(value: Vec3A) -> Result<(Self, f32), InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:711
    pub fn from_xyz(x: f32, y: f32, z: f32) -> Result<Self, InvalidDirectionError> {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:720
    pub fn from_xyz_unchecked(x: f32, y: f32, z: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:725
    pub const fn as_vec3a(&self) -> Vec3A {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:759
    pub fn slerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/direction.rs:772
    pub fn fast_renormalize(self) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:779
impl From<Dir3> for Dir3A {
    // crates/bevy_math/src/direction.rs:780
    fn from(value: Dir3) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:791
impl TryFrom<Vec3A> for Dir3A {
    // crates/bevy_math/src/direction.rs:792
    type Error = InvalidDirectionError;
    // crates/bevy_math/src/direction.rs:794
    fn try_from(value: Vec3A) -> Result<Self, Self::Error> {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:805
impl core::ops::Deref for Dir3A {
    // crates/bevy_math/src/direction.rs:806
    type Target = Vec3A;
    // crates/bevy_math/src/direction.rs:807
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:812
impl core::ops::Neg for Dir3A {
    // crates/bevy_math/src/direction.rs:813
    type Output = Self;
    // crates/bevy_math/src/direction.rs:814
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:819
impl core::ops::Mul<f32> for Dir3A {
    // crates/bevy_math/src/direction.rs:820
    type Output = Vec3A;
    // crates/bevy_math/src/direction.rs:821
    fn mul(self, rhs: f32) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/direction.rs:850
impl fmt::Display for Dir3A {
    // crates/bevy_math/src/direction.rs:851
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}


    impl fmt::Display for InvalidDirectionError {
        fn fmt(&self, _f: &mut fmt::Formatter<'_>) -> fmt::Result {
            todo!()
        }
    }

    impl std::error::Error for InvalidDirectionError {}
}

pub use direction::*;

mod rects {
    use super::*;

// crates/bevy_math/src/rects/rect.rs:28
#[repr(C)]
#[derive(Default, Clone, Copy, Debug, PartialEq)]
pub struct Rect {
    pub min: Vec2,
    pub max: Vec2,
}
// crates/bevy_math/src/rects/rect.rs:35
impl Rect {
    // crates/bevy_math/src/rects/rect.rs:44
    pub const EMPTY: Self = Self { max: Vec2::NEG_INFINITY, min: Vec2::INFINITY, };
    // crates/bevy_math/src/rects/rect.rs:58
    pub fn new(x0: f32, y0: f32, x1: f32, y1: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:77
    pub fn from_corners(p0: Vec2, p1: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:99
    pub fn from_center_size(origin: Vec2, size: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:120
    pub fn from_center_half_size(origin: Vec2, half_size: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:141
    pub fn is_empty(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:155
    pub fn width(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:169
    pub fn height(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:183
    pub fn size(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:197
    pub fn half_size(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:211
    pub fn center(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:227
    pub fn contains(&self, point: Vec2) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:246
    pub fn union(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:268
    pub fn union_point(&self, other: Vec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:292
    pub fn intersect(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:324
    pub fn inflate(&self, expansion: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:351
    pub fn normalize(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:369
    pub fn area(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:375
    pub fn as_irect(&self) -> IRect {
        todo!()
    }
    // crates/bevy_math/src/rects/rect.rs:381
    pub fn as_urect(&self) -> URect {
        todo!()
    }
}
// crates/bevy_math/src/rects/urect.rs:28
#[repr(C)]
#[derive(Default, Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub struct URect {
    pub min: UVec2,
    pub max: UVec2,
}
// crates/bevy_math/src/rects/urect.rs:35
impl URect {
    // crates/bevy_math/src/rects/urect.rs:44
    pub const EMPTY: Self = Self { max: UVec2::MIN, min: UVec2::MAX, };
    // crates/bevy_math/src/rects/urect.rs:58
    pub fn new(x0: u32, y0: u32, x1: u32, y1: u32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:77
    pub fn from_corners(p0: UVec2, p1: UVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:103
    pub fn from_center_size(origin: UVec2, size: UVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:124
    pub fn from_center_half_size(origin: UVec2, half_size: UVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:142
    pub fn is_empty(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:156
    pub const fn width(&self) -> u32 {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:170
    pub const fn height(&self) -> u32 {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:184
    pub fn size(&self) -> UVec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:202
    pub fn half_size(&self) -> UVec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:220
    pub fn center(&self) -> UVec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:236
    pub fn contains(&self, point: UVec2) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:255
    pub fn union(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:277
    pub fn union_point(&self, other: UVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:301
    pub fn intersect(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:333
    pub fn inflate(&self, expansion: i32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:352
    pub fn as_rect(&self) -> Rect {
        todo!()
    }
    // crates/bevy_math/src/rects/urect.rs:358
    pub fn as_irect(&self) -> IRect {
        todo!()
    }
}
// crates/bevy_math/src/rects/irect.rs:28
#[repr(C)]
#[derive(Default, Clone, Copy, Debug, PartialEq, Eq, Hash)]
pub struct IRect {
    pub min: IVec2,
    pub max: IVec2,
}
// crates/bevy_math/src/rects/irect.rs:35
impl IRect {
    // crates/bevy_math/src/rects/irect.rs:44
    pub const EMPTY: Self = Self { max: IVec2::MIN, min: IVec2::MAX, };
    // crates/bevy_math/src/rects/irect.rs:58
    pub fn new(x0: i32, y0: i32, x1: i32, y1: i32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:77
    pub fn from_corners(p0: IVec2, p1: IVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:103
    pub fn from_center_size(origin: IVec2, size: IVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:124
    pub fn from_center_half_size(origin: IVec2, half_size: IVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:145
    pub fn is_empty(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:159
    pub fn width(&self) -> i32 {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:173
    pub fn height(&self) -> i32 {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:187
    pub fn size(&self) -> IVec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:205
    pub fn half_size(&self) -> IVec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:223
    pub fn center(&self) -> IVec2 {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:239
    pub fn contains(&self, point: IVec2) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:258
    pub fn union(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:280
    pub fn union_point(&self, other: IVec2) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:304
    pub fn intersect(&self, other: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:336
    pub fn inflate(&self, expansion: i32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:349
    pub fn as_rect(&self) -> Rect {
        todo!()
    }
    // crates/bevy_math/src/rects/irect.rs:355
    pub fn as_urect(&self) -> URect {
        todo!()
    }
}
}

pub use rects::*;

mod ray {
    use super::*;

// crates/bevy_math/src/ray.rs:24
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Ray2d {
    pub origin: Vec2,
    pub direction: Dir2,
}

// crates/bevy_math/src/ray.rs:81
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Ray3d {
    pub origin: Vec3,
    pub direction: Dir3,
}
// crates/bevy_math/src/ray.rs:31
impl Ray2d {
    // crates/bevy_math/src/ray.rs:34
    pub const fn new(origin: Vec2, direction: Dir2) -> Self {
        Self { origin, direction }
    }
    // crates/bevy_math/src/ray.rs:40
    pub fn get_point(&self, distance: f32) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/ray.rs:48
    pub fn intersect_plane(&self, plane_origin: Vec2, plane: Plane2d) -> Option<f32> {
        todo!()
    }
    // crates/bevy_math/src/ray.rs:63
    pub fn plane_intersection_point(&self, plane_origin: Vec2, plane: Plane2d) -> Option<Vec2> {
        todo!()
    }
}
// crates/bevy_math/src/ray.rs:88
impl Ray3d {
    // crates/bevy_math/src/ray.rs:91
    pub const fn new(origin: Vec3, direction: Dir3) -> Self {
        Self { origin, direction }
    }
    // crates/bevy_math/src/ray.rs:97
    pub fn get_point(&self, distance: f32) -> Vec3 {
        todo!()
    }
    // crates/bevy_math/src/ray.rs:105
    pub fn intersect_plane(&self, plane_origin: Vec3, plane: InfinitePlane3d) -> Option<f32> {
        todo!()
    }
    // crates/bevy_math/src/ray.rs:120
    pub fn plane_intersection_point( &self, plane_origin: Vec3, plane: InfinitePlane3d, ) -> Option<Vec3> {
        todo!()
    }
}
}

pub use ray::{Ray2d, Ray3d};

mod isometry {
    use super::*;

// crates/bevy_math/src/isometry.rs:97
#[derive(Copy, Clone, Default, Debug, PartialEq)]
pub struct Isometry2d {
    pub rotation: Rot2,
    pub translation: Vec2,
}

// crates/bevy_math/src/isometry.rs:375
#[derive(Copy, Clone, Default, Debug, PartialEq)]
pub struct Isometry3d {
    pub rotation: Quat,
    pub translation: Vec3A,
}
// crates/bevy_math/src/isometry.rs:104
impl Isometry2d {
    // crates/bevy_math/src/isometry.rs:109
    pub const IDENTITY: Self = Isometry2d { rotation: Rot2::IDENTITY, translation: Vec2::ZERO, };
    // crates/bevy_math/src/isometry.rs:113
    pub const fn new(translation: Vec2, rotation: Rot2) -> Self {
        Isometry2d { rotation, translation, }
    }
    // crates/bevy_math/src/isometry.rs:122
    pub const fn from_rotation(rotation: Rot2) -> Self {
        Isometry2d { rotation, translation: Vec2::ZERO, }
    }
    // crates/bevy_math/src/isometry.rs:131
    pub const fn from_translation(translation: Vec2) -> Self {
        Isometry2d { rotation: Rot2::IDENTITY, translation, }
    }
    // crates/bevy_math/src/isometry.rs:140
    pub const fn from_xy(x: f32, y: f32) -> Self {
        Isometry2d { rotation: Rot2::IDENTITY, translation: Vec2::new(x, y), }
    }
    // crates/bevy_math/src/isometry.rs:149
    pub fn inverse(&self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:162
    pub fn inverse_mul(&self, rhs: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:170
    pub fn transform_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:180
    pub fn inverse_transform_point(&self, point: Vec2) -> Vec2 {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:195
impl From<Vec2> for Isometry2d {
    // crates/bevy_math/src/isometry.rs:197
    fn from(translation: Vec2) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:202
impl From<Rot2> for Isometry2d {
    // crates/bevy_math/src/isometry.rs:204
    fn from(rotation: Rot2) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:209
impl Mul for Isometry2d {
    // crates/bevy_math/src/isometry.rs:210
    type Output = Self;
    // crates/bevy_math/src/isometry.rs:213
    fn mul(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:221
impl Mul<Vec2> for Isometry2d {
    // crates/bevy_math/src/isometry.rs:222
    type Output = Vec2;
    // crates/bevy_math/src/isometry.rs:225
    fn mul(self, rhs: Vec2) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:230
impl Mul<Dir2> for Isometry2d {
    // crates/bevy_math/src/isometry.rs:231
    type Output = Dir2;
    // crates/bevy_math/src/isometry.rs:234
    fn mul(self, rhs: Dir2) -> Self::Output {
        todo!()
    }
}
// crates/bevy_math/src/isometry.rs:382
impl Isometry3d {
    // crates/bevy_math/src/isometry.rs:387
    pub const IDENTITY: Self = Isometry3d { rotation: Quat::IDENTITY, translation: Vec3A::ZERO, };
    // crates/bevy_math/src/isometry.rs:391
    pub fn new(translation: impl Into<Vec3A>, rotation: Quat) -> Self {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:400
    pub const fn from_rotation(rotation: Quat) -> Self {
        Isometry3d { rotation, translation: Vec3A::ZERO, }
    }
    // crates/bevy_math/src/isometry.rs:409
    pub fn from_translation(translation: impl Into<Vec3A>) -> Self {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:418
    pub const fn from_xyz(x: f32, y: f32, z: f32) -> Self {
        Isometry3d { rotation: Quat::IDENTITY, translation: Vec3A::new(x, y, z), }
    }
    // crates/bevy_math/src/isometry.rs:427
    pub fn inverse(&self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:440
    pub fn inverse_mul(&self, rhs: Self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:448
    pub fn transform_point(&self, point: impl Into<Vec3A>) -> Vec3A {
        todo!()
    }
    // crates/bevy_math/src/isometry.rs:458
    pub fn inverse_transform_point(&self, point: impl Into<Vec3A>) -> Vec3A {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:483
impl From<Vec3> for Isometry3d {
    // crates/bevy_math/src/isometry.rs:485
    fn from(translation: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:490
impl From<Vec3A> for Isometry3d {
    // crates/bevy_math/src/isometry.rs:492
    fn from(translation: Vec3A) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:497
impl From<Quat> for Isometry3d {
    // crates/bevy_math/src/isometry.rs:499
    fn from(rotation: Quat) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:504
impl Mul for Isometry3d {
    // crates/bevy_math/src/isometry.rs:505
    type Output = Self;
    // crates/bevy_math/src/isometry.rs:508
    fn mul(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:516
impl Mul<Vec3A> for Isometry3d {
    // crates/bevy_math/src/isometry.rs:517
    type Output = Vec3A;
    // crates/bevy_math/src/isometry.rs:520
    fn mul(self, rhs: Vec3A) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:525
impl Mul<Vec3> for Isometry3d {
    // crates/bevy_math/src/isometry.rs:526
    type Output = Vec3;
    // crates/bevy_math/src/isometry.rs:529
    fn mul(self, rhs: Vec3) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/isometry.rs:534
impl Mul<Dir3> for Isometry3d {
    // crates/bevy_math/src/isometry.rs:535
    type Output = Dir3;
    // crates/bevy_math/src/isometry.rs:538
    fn mul(self, rhs: Dir3) -> Self::Output {
        todo!()
    }
}
}

pub use isometry::{Isometry2d, Isometry3d};

mod rotation2d {
    use super::*;

// crates/bevy_math/src/rotation2d.rs:52
#[derive(Clone, Copy, Debug, PartialEq)]
pub struct Rot2 {
    pub cos: f32,
    pub sin: f32,
}
// crates/bevy_math/src/rotation2d.rs:63
impl Default for Rot2 {
    // crates/bevy_math/src/rotation2d.rs:64
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_math/src/rotation2d.rs:69
impl Rot2 {
    // crates/bevy_math/src/rotation2d.rs:78
    pub const IDENTITY: Self = Self { cos: 1.0, sin: 0.0 };
    // crates/bevy_math/src/rotation2d.rs:85
    pub const PI: Self = Self { cos: -1.0, sin: 0.0, };
    // crates/bevy_math/src/rotation2d.rs:89
    pub const FRAC_PI_2: Self = Self { cos: 0.0, sin: 1.0 };
    // crates/bevy_math/src/rotation2d.rs:96
    pub const FRAC_PI_3: Self = Self { cos: 0.5, sin: 0.866_025_4, };
    // crates/bevy_math/src/rotation2d.rs:103
    pub const FRAC_PI_4: Self = Self { cos: core::f32::consts::FRAC_1_SQRT_2, sin: core::f32::consts::FRAC_1_SQRT_2, };
    // crates/bevy_math/src/rotation2d.rs:110
    pub const FRAC_PI_6: Self = Self { cos: 0.866_025_4, sin: 0.5, };
    // crates/bevy_math/src/rotation2d.rs:117
    pub const FRAC_PI_8: Self = Self { cos: 0.923_879_5, sin: 0.382_683_43, };
    // crates/bevy_math/src/rotation2d.rs:147
    pub fn radians(radians: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:179
    pub fn degrees(degrees: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:210
    pub fn turn_fraction(fraction: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:222
    pub fn from_sin_cos(sin: f32, cos: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:233
    pub fn as_radians(self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:239
    pub fn as_degrees(self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:245
    pub fn as_turn_fraction(self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:251
    pub const fn sin_cos(self) -> (f32, f32) {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:262
    pub fn length(self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:276
    pub fn length_squared(self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:284
    pub fn length_recip(self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:298
    pub fn try_normalize(self) -> Option<Self> {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:318
    pub fn normalize(self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:327
    pub fn fast_renormalize(self) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:339
    pub const fn is_finite(self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:345
    pub const fn is_nan(self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:353
    pub fn is_normalized(self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:362
    pub fn is_near_identity(self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:370
    pub fn angle_to(self, other: Self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:379
    pub const fn inverse(self) -> Self {
        Self { cos: self.cos, sin: -self.sin, }
    }
    // crates/bevy_math/src/rotation2d.rs:424
    pub fn nlerp(self, end: Self, s: f32) -> Self {
        todo!()
    }
    // crates/bevy_math/src/rotation2d.rs:462
    pub fn slerp(self, end: Self, s: f32) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/rotation2d.rs:467
impl From<f32> for Rot2 {
    // crates/bevy_math/src/rotation2d.rs:469
    fn from(rotation: f32) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/rotation2d.rs:481
impl core::ops::Mul for Rot2 {
    // crates/bevy_math/src/rotation2d.rs:482
    type Output = Self;
    // crates/bevy_math/src/rotation2d.rs:484
    fn mul(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_math/src/rotation2d.rs:492
impl core::ops::MulAssign for Rot2 {
    // crates/bevy_math/src/rotation2d.rs:493
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// crates/bevy_math/src/rotation2d.rs:498
impl core::ops::Mul<Vec2> for Rot2 {
    // crates/bevy_math/src/rotation2d.rs:499
    type Output = Vec2;
    // crates/bevy_math/src/rotation2d.rs:502
    fn mul(self, rhs: Vec2) -> Self::Output {
        todo!()
    }
}
}

pub use rotation2d::Rot2;

mod float_ord {
    use super::*;
// crates/bevy_math/src/float_ord.rs:25
#[derive(Debug, Copy, Clone)]
pub struct FloatOrd(pub f32);
// crates/bevy_math/src/float_ord.rs:27
impl PartialOrd for FloatOrd {
    // crates/bevy_math/src/float_ord.rs:28
    fn partial_cmp(&self, other: &Self) -> Option<Ordering> {
        todo!()
    }
    // crates/bevy_math/src/float_ord.rs:32
    fn lt(&self, other: &Self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/float_ord.rs:38
    fn le(&self, other: &Self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/float_ord.rs:41
    fn gt(&self, other: &Self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/float_ord.rs:44
    fn ge(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_math/src/float_ord.rs:49
impl Ord for FloatOrd {
    // crates/bevy_math/src/float_ord.rs:54
    fn cmp(&self, other: &Self) -> Ordering {
        todo!()
    }
}

// crates/bevy_math/src/float_ord.rs:65
impl PartialEq for FloatOrd {
    // crates/bevy_math/src/float_ord.rs:66
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_math/src/float_ord.rs:75
impl Eq for FloatOrd {}

// crates/bevy_math/src/float_ord.rs:77
impl Hash for FloatOrd {
    // crates/bevy_math/src/float_ord.rs:78
    fn hash<H: Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// crates/bevy_math/src/float_ord.rs:91
impl Neg for FloatOrd {
    // crates/bevy_math/src/float_ord.rs:92
    type Output = FloatOrd;
    // crates/bevy_math/src/float_ord.rs:94
    fn neg(self) -> Self::Output {
        todo!()
    }
}
}

pub use float_ord::*;

mod aspect_ratio {
    use super::*;

// crates/bevy_math/src/aspect_ratio.rs:17
#[derive(Copy, Clone, Debug, PartialEq, PartialOrd)]
pub struct AspectRatio(f32);
// `derive_more` conversions of the definition above
impl From<AspectRatio> for f32 {
    fn from(value: AspectRatio) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/aspect_ratio.rs:93
#[derive(Debug, PartialEq, Eq, Clone, Copy)]
pub enum AspectRatioError {
    Zero,
    Infinite,
    NaN,
}
// crates/bevy_math/src/aspect_ratio.rs:19
impl AspectRatio {
    // crates/bevy_math/src/aspect_ratio.rs:21
    pub const SIXTEEN_NINE: Self = Self(16.0 / 9.0);
    // crates/bevy_math/src/aspect_ratio.rs:23
    pub const FOUR_THREE: Self = Self(4.0 / 3.0);
    // crates/bevy_math/src/aspect_ratio.rs:25
    pub const ULTRAWIDE: Self = Self(21.0 / 9.0);
    // crates/bevy_math/src/aspect_ratio.rs:36
    pub const fn try_new(width: f32, height: f32) -> Result<Self, AspectRatioError> {
        todo!()
    }
    // crates/bevy_math/src/aspect_ratio.rs:47
    pub const fn try_from_pixels(x: u32, y: u32) -> Result<Self, AspectRatioError> {
        Self::try_new(x as f32, y as f32)
    }
    // crates/bevy_math/src/aspect_ratio.rs:53
    pub const fn ratio(&self) -> f32 {
        todo!()
    }
    // crates/bevy_math/src/aspect_ratio.rs:59
    pub const fn inverse(&self) -> Self {
        Self(1.0 / self.0)
    }
    // crates/bevy_math/src/aspect_ratio.rs:65
    pub const fn is_landscape(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/aspect_ratio.rs:71
    pub const fn is_portrait(&self) -> bool {
        todo!()
    }
    // crates/bevy_math/src/aspect_ratio.rs:77
    pub const fn is_square(&self) -> bool {
        todo!()
    }
}

// crates/bevy_math/src/aspect_ratio.rs:82
impl TryFrom<Vec2> for AspectRatio {
    // crates/bevy_math/src/aspect_ratio.rs:83
    type Error = AspectRatioError;
    // crates/bevy_math/src/aspect_ratio.rs:86
    fn try_from(value: Vec2) -> Result<Self, Self::Error> {
        todo!()
    }
}
}

pub use aspect_ratio::AspectRatio;

mod affine3 {
    use super::*;
// crates/bevy_math/src/affine3.rs:10
pub struct Affine3 {
    pub matrix3: Mat3,
    pub translation: Vec3,
}
// crates/bevy_math/src/affine3.rs:17
impl Affine3 {
    // crates/bevy_math/src/affine3.rs:20
    pub fn to_transpose(&self) -> [Vec4; 3] {
        todo!()
    }
    // crates/bevy_math/src/affine3.rs:31
    pub fn inverse_transpose_3x3(&self) -> ([Vec4; 2], f32) {
        todo!()
    }
}

// crates/bevy_math/src/affine3.rs:47
impl From<&Affine3A> for Affine3 {
    // crates/bevy_math/src/affine3.rs:48
    fn from(affine: &Affine3A) -> Self {
        todo!()
    }
}

// crates/bevy_math/src/affine3.rs:56
impl From<&Affine3> for Affine3A {
    // crates/bevy_math/src/affine3.rs:57
    fn from(affine3: &Affine3) -> Self {
        todo!()
    }
}
}

// crates/bevy_math/src/lib.rs:51
pub use affine3::*;

mod common_traits {
// crates/bevy_math/src/common_traits.rs:426
pub trait StableInterpolate: Clone {
    // crates/bevy_math/src/common_traits.rs:433
    fn interpolate_stable(&self, other: &Self, t: f32) -> Self;
    // crates/bevy_math/src/common_traits.rs:438
    fn interpolate_stable_assign(&mut self, other: &Self, t: f32) {
        todo!()
    }
    // crates/bevy_math/src/common_traits.rs:467
    fn smooth_nudge(&mut self, target: &Self, decay_rate: f32, delta: f32) {
        todo!()
    }
}
}

pub use common_traits::StableInterpolate;

// crates/bevy_math/src/ops.rs: the `f32` functions Bevy routes through `std` or `libm`.
pub mod ops {
    // crates/bevy_math/src/ops.rs:33
    pub fn powf(x: f32, y: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:41
    pub fn exp(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:49
    pub fn exp2(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:57
    pub fn ln(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:65
    pub fn log2(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:73
    pub fn log10(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:81
    pub fn cbrt(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:90
    pub fn hypot(x: f32, y: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:98
    pub fn sin(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:106
    pub fn cos(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:114
    pub fn tan(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:124
    pub fn asin(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:134
    pub fn acos(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:143
    pub fn atan(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:156
    pub fn atan2(y: f32, x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:165
    pub fn sin_cos(x: f32) -> (f32, f32) {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:191
    pub fn sinh(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:199
    pub fn cosh(x: f32) -> f32 {
        todo!()
    }

    // crates/bevy_math/src/ops.rs:207
    pub fn tanh(x: f32) -> f32 {
        todo!()
    }
}

// crates/bevy_math/src/lib.rs:73
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        bvec2, bvec3, bvec3a, bvec4, bvec4a,
        direction::{Dir2, Dir3, Dir3A},
        ivec2, ivec3, ivec4, mat2, mat3, mat3a, mat4, ops,
        primitives::*,
        quat, uvec2, uvec3, uvec4, vec2, vec3, vec3a, vec4, BVec2, BVec3, BVec3A, BVec4, BVec4A,
        EulerRot, FloatExt, IRect, IVec2, IVec3, IVec4, Isometry2d, Isometry3d, Mat2, Mat3, Mat3A,
        Mat4, Quat, Ray2d, Ray3d, Rect, Rot2, StableInterpolate, URect, UVec2, UVec3, UVec4, Vec2,
        Vec2Swizzles, Vec3, Vec3A, Vec3Swizzles, Vec4, Vec4Swizzles,
    };
}
