//! glam 0.30.9 as Bevy 0.18.1 uses it (written by _tools/gen_glam.py from glam's sources: the
//! x86-64 SSE2 files, as a Linux build compiles them; each item cites its file and line).
#![allow(unused_variables, unused_mut, clippy::all)]

use core::fmt;
use core::iter::{Product, Sum};
use core::ops::*;

pub mod f32 {
    pub use crate::{Affine2, Affine3A, Mat2, Mat3, Mat3A, Mat4, Quat, Vec2, Vec3, Vec3A, Vec4};
}
pub mod u32 {
    pub use crate::{UVec2, UVec3, UVec4};
}
pub mod i32 {
    pub use crate::{IVec2, IVec3, IVec4};
}
pub mod bool {
    pub use crate::{BVec2, BVec3, BVec3A, BVec4, BVec4A};
}

// src/deref.rs: the field views of the SIMD types.
pub mod deref {
    #[repr(C)]
    pub struct Vec3<T> {
        pub x: T,
        pub y: T,
        pub z: T,
    }

    #[repr(C)]
    pub struct Vec4<T> {
        pub x: T,
        pub y: T,
        pub z: T,
        pub w: T,
    }

    #[repr(C)]
    pub struct Cols2<V> {
        pub x_axis: V,
        pub y_axis: V,
    }

    #[repr(C)]
    pub struct Cols3<V> {
        pub x_axis: V,
        pub y_axis: V,
        pub z_axis: V,
    }

    #[repr(C)]
    pub struct Cols4<V> {
        pub x_axis: V,
        pub y_axis: V,
        pub z_axis: V,
        pub w_axis: V,
    }
}

// src/f32.rs, src/u32.rs, src/i32.rs, src/bool.rs: the free constructors.
pub const fn vec2(x: f32, y: f32) -> Vec2 {
    Vec2::new(x, y)
}
pub const fn vec3(x: f32, y: f32, z: f32) -> Vec3 {
    Vec3::new(x, y, z)
}
pub const fn vec3a(x: f32, y: f32, z: f32) -> Vec3A {
    Vec3A::new(x, y, z)
}
pub const fn vec4(x: f32, y: f32, z: f32, w: f32) -> Vec4 {
    Vec4::new(x, y, z, w)
}
pub const fn quat(x: f32, y: f32, z: f32, w: f32) -> Quat {
    Quat::from_xyzw(x, y, z, w)
}
pub const fn uvec2(x: u32, y: u32) -> UVec2 {
    UVec2::new(x, y)
}
pub const fn uvec3(x: u32, y: u32, z: u32) -> UVec3 {
    UVec3::new(x, y, z)
}
pub const fn uvec4(x: u32, y: u32, z: u32, w: u32) -> UVec4 {
    UVec4::new(x, y, z, w)
}
pub const fn ivec2(x: i32, y: i32) -> IVec2 {
    IVec2::new(x, y)
}
pub const fn ivec3(x: i32, y: i32, z: i32) -> IVec3 {
    IVec3::new(x, y, z)
}
pub const fn ivec4(x: i32, y: i32, z: i32, w: i32) -> IVec4 {
    IVec4::new(x, y, z, w)
}
pub const fn bvec2(x: bool, y: bool) -> BVec2 {
    BVec2::new(x, y)
}
pub const fn bvec3(x: bool, y: bool, z: bool) -> BVec3 {
    BVec3::new(x, y, z)
}
pub const fn bvec3a(x: bool, y: bool, z: bool) -> BVec3A {
    BVec3A::new(x, y, z)
}
pub const fn bvec4(x: bool, y: bool, z: bool, w: bool) -> BVec4 {
    BVec4::new(x, y, z, w)
}
pub const fn bvec4a(x: bool, y: bool, z: bool, w: bool) -> BVec4A {
    BVec4A::new(x, y, z, w)
}
pub const fn mat2(x_axis: Vec2, y_axis: Vec2) -> Mat2 {
    Mat2::from_cols(x_axis, y_axis)
}
pub const fn mat3(x_axis: Vec3, y_axis: Vec3, z_axis: Vec3) -> Mat3 {
    Mat3::from_cols(x_axis, y_axis, z_axis)
}
pub const fn mat3a(x_axis: Vec3A, y_axis: Vec3A, z_axis: Vec3A) -> Mat3A {
    Mat3A::from_cols(x_axis, y_axis, z_axis)
}
pub const fn mat4(x_axis: Vec4, y_axis: Vec4, z_axis: Vec4, w_axis: Vec4) -> Mat4 {
    Mat4::from_cols(x_axis, y_axis, z_axis, w_axis)
}

pub mod swizzles {
    pub use crate::{Vec2Swizzles, Vec3Swizzles, Vec4Swizzles};
}

// src/f32/vec2.rs:29
#[derive(Clone, Copy, PartialEq)]
#[repr(C)]
pub struct Vec2 {
    pub x: f32,
    pub y: f32,
}

impl Vec2 {
    // src/f32/vec2.rs:88
    pub const fn new(x: f32, y: f32) -> Self {
        Self { x, y }
    }

    // src/f32/vec2.rs:95
    pub const fn splat(v: f32) -> Self {
        Self { x: v, y: v }
    }

    // src/f32/vec2.rs:126
    pub const fn from_array(a: [f32; 2]) -> Self {
        Self { x: a[0], y: a[1] }
    }
}

// src/f32/vec2.rs:34
impl Vec2 {
    // src/f32/vec2.rs:36
    pub const ZERO: Self = Self::splat(0.0);
    // src/f32/vec2.rs:39
    pub const ONE: Self = Self::splat(1.0);
    // src/f32/vec2.rs:42
    pub const NEG_ONE: Self = Self::splat(-1.0);
    // src/f32/vec2.rs:45
    pub const MIN: Self = Self::splat(f32::MIN);
    // src/f32/vec2.rs:48
    pub const MAX: Self = Self::splat(f32::MAX);
    // src/f32/vec2.rs:51
    pub const NAN: Self = Self::splat(f32::NAN);
    // src/f32/vec2.rs:54
    pub const INFINITY: Self = Self::splat(f32::INFINITY);
    // src/f32/vec2.rs:57
    pub const NEG_INFINITY: Self = Self::splat(f32::NEG_INFINITY);
    // src/f32/vec2.rs:60
    pub const X: Self = Self::new(1.0, 0.0);
    // src/f32/vec2.rs:63
    pub const Y: Self = Self::new(0.0, 1.0);
    // src/f32/vec2.rs:66
    pub const NEG_X: Self = Self::new(-1.0, 0.0);
    // src/f32/vec2.rs:69
    pub const NEG_Y: Self = Self::new(0.0, -1.0);
    // src/f32/vec2.rs:72
    pub const AXES: [Self; 2] = [Self::X, Self::Y];
    // src/f32/vec2.rs:75
    pub const USES_CORE_SIMD: bool = false;
    // src/f32/vec2.rs:77
    pub const USES_NEON: bool = false;
    // src/f32/vec2.rs:79
    pub const USES_SCALAR_MATH: bool = true;
    // src/f32/vec2.rs:81
    pub const USES_SSE2: bool = false;
    // src/f32/vec2.rs:83
    pub const USES_WASM32_SIMD: bool = false;
    // src/f32/vec2.rs:102
    pub fn map<F>(self, f: F) -> Self where F: Fn(f32) -> f32, {
        todo!()
    }
    // src/f32/vec2.rs:116
    pub fn select(mask: BVec2, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:133
    pub const fn to_array(&self) -> [f32; 2] {
        todo!()
    }
    // src/f32/vec2.rs:144
    pub const fn from_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:155
    pub fn write_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/vec2.rs:162
    pub const fn extend(self, z: f32) -> Vec3 {
        todo!()
    }
    // src/f32/vec2.rs:169
    pub fn with_x(mut self, x: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:177
    pub fn with_y(mut self, y: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:185
    pub fn dot(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:192
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:204
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:219
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:238
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:251
    pub fn min_element(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:264
    pub fn max_element(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:273
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/f32/vec2.rs:285
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/f32/vec2.rs:298
    pub fn element_sum(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:307
    pub fn element_product(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:318
    pub fn cmpeq(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:329
    pub fn cmpne(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:340
    pub fn cmpge(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:351
    pub fn cmpgt(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:362
    pub fn cmple(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:373
    pub fn cmplt(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:380
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:394
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:404
    pub fn copysign(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:420
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/f32/vec2.rs:428
    pub fn is_finite(self) -> bool {
        todo!()
    }
    // src/f32/vec2.rs:437
    pub fn is_finite_mask(self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:444
    pub fn is_nan(self) -> bool {
        todo!()
    }
    // src/f32/vec2.rs:453
    pub fn is_nan_mask(self) -> BVec2 {
        todo!()
    }
    // src/f32/vec2.rs:461
    pub fn length(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:471
    pub fn length_squared(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:480
    pub fn length_recip(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:487
    pub fn distance(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:494
    pub fn distance_squared(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:501
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:513
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:531
    pub fn normalize(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:546
    pub fn try_normalize(self) -> Option<Self> {
        todo!()
    }
    // src/f32/vec2.rs:564
    pub fn normalize_or(self, fallback: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:581
    pub fn normalize_or_zero(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:590
    pub fn normalize_and_length(self) -> (Self, f32) {
        todo!()
    }
    // src/f32/vec2.rs:605
    pub fn is_normalized(self) -> bool {
        todo!()
    }
    // src/f32/vec2.rs:618
    pub fn project_onto(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:637
    pub fn reject_from(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:650
    pub fn project_onto_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:668
    pub fn reject_from_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:676
    pub fn round(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:687
    pub fn floor(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:698
    pub fn ceil(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:709
    pub fn trunc(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:724
    pub fn fract(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:736
    pub fn fract_gl(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:744
    pub fn exp(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:751
    pub fn powf(self, n: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:758
    pub fn recip(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:773
    pub fn lerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:783
    pub fn move_towards(&self, rhs: Self, d: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:798
    pub fn midpoint(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:813
    pub fn abs_diff_eq(self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/vec2.rs:824
    pub fn clamp_length(self, min: f32, max: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:844
    pub fn clamp_length_max(self, max: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:861
    pub fn clamp_length_min(self, min: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:880
    pub fn mul_add(self, a: Self, b: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:897
    pub fn reflect(self, normal: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:913
    pub fn refract(self, normal: Self, eta: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:931
    pub fn from_angle(angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:941
    pub fn to_angle(self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:951
    pub fn angle_between(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:960
    pub fn angle_to(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:971
    pub fn perp(self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:985
    pub fn perp_dot(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec2.rs:998
    pub fn rotate(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:1012
    pub fn rotate_towards(&self, rhs: Self, max_angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec2.rs:1058
    pub fn as_ivec2(&self) -> crate::IVec2 {
        todo!()
    }
    // src/f32/vec2.rs:1065
    pub fn as_uvec2(&self) -> crate::UVec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1091
impl Default for Vec2 {
    // src/f32/vec2.rs:1093
    fn default() -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1098
impl Div for Vec2 {
    // src/f32/vec2.rs:1099
    type Output = Self;
    // src/f32/vec2.rs:1101
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1109
impl Div<&Self> for Vec2 {
    // src/f32/vec2.rs:1110
    type Output = Self;
    // src/f32/vec2.rs:1112
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1117
impl Div<&Vec2> for &Vec2 {
    // src/f32/vec2.rs:1118
    type Output = Vec2;
    // src/f32/vec2.rs:1120
    fn div(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1125
impl Div<Vec2> for &Vec2 {
    // src/f32/vec2.rs:1126
    type Output = Vec2;
    // src/f32/vec2.rs:1128
    fn div(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1133
impl DivAssign for Vec2 {
    // src/f32/vec2.rs:1135
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1141
impl DivAssign<&Self> for Vec2 {
    // src/f32/vec2.rs:1143
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1148
impl Div<f32> for Vec2 {
    // src/f32/vec2.rs:1149
    type Output = Self;
    // src/f32/vec2.rs:1151
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1159
impl Div<&f32> for Vec2 {
    // src/f32/vec2.rs:1160
    type Output = Self;
    // src/f32/vec2.rs:1162
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1167
impl Div<&f32> for &Vec2 {
    // src/f32/vec2.rs:1168
    type Output = Vec2;
    // src/f32/vec2.rs:1170
    fn div(self, rhs: &f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1175
impl Div<f32> for &Vec2 {
    // src/f32/vec2.rs:1176
    type Output = Vec2;
    // src/f32/vec2.rs:1178
    fn div(self, rhs: f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1183
impl DivAssign<f32> for Vec2 {
    // src/f32/vec2.rs:1185
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1191
impl DivAssign<&f32> for Vec2 {
    // src/f32/vec2.rs:1193
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1198
impl Div<Vec2> for f32 {
    // src/f32/vec2.rs:1199
    type Output = Vec2;
    // src/f32/vec2.rs:1201
    fn div(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1209
impl Div<&Vec2> for f32 {
    // src/f32/vec2.rs:1210
    type Output = Vec2;
    // src/f32/vec2.rs:1212
    fn div(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1217
impl Div<&Vec2> for &f32 {
    // src/f32/vec2.rs:1218
    type Output = Vec2;
    // src/f32/vec2.rs:1220
    fn div(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1225
impl Div<Vec2> for &f32 {
    // src/f32/vec2.rs:1226
    type Output = Vec2;
    // src/f32/vec2.rs:1228
    fn div(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1233
impl Mul for Vec2 {
    // src/f32/vec2.rs:1234
    type Output = Self;
    // src/f32/vec2.rs:1236
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1244
impl Mul<&Self> for Vec2 {
    // src/f32/vec2.rs:1245
    type Output = Self;
    // src/f32/vec2.rs:1247
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1252
impl Mul<&Vec2> for &Vec2 {
    // src/f32/vec2.rs:1253
    type Output = Vec2;
    // src/f32/vec2.rs:1255
    fn mul(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1260
impl Mul<Vec2> for &Vec2 {
    // src/f32/vec2.rs:1261
    type Output = Vec2;
    // src/f32/vec2.rs:1263
    fn mul(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1268
impl MulAssign for Vec2 {
    // src/f32/vec2.rs:1270
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1276
impl MulAssign<&Self> for Vec2 {
    // src/f32/vec2.rs:1278
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1283
impl Mul<f32> for Vec2 {
    // src/f32/vec2.rs:1284
    type Output = Self;
    // src/f32/vec2.rs:1286
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1294
impl Mul<&f32> for Vec2 {
    // src/f32/vec2.rs:1295
    type Output = Self;
    // src/f32/vec2.rs:1297
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1302
impl Mul<&f32> for &Vec2 {
    // src/f32/vec2.rs:1303
    type Output = Vec2;
    // src/f32/vec2.rs:1305
    fn mul(self, rhs: &f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1310
impl Mul<f32> for &Vec2 {
    // src/f32/vec2.rs:1311
    type Output = Vec2;
    // src/f32/vec2.rs:1313
    fn mul(self, rhs: f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1318
impl MulAssign<f32> for Vec2 {
    // src/f32/vec2.rs:1320
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1326
impl MulAssign<&f32> for Vec2 {
    // src/f32/vec2.rs:1328
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1333
impl Mul<Vec2> for f32 {
    // src/f32/vec2.rs:1334
    type Output = Vec2;
    // src/f32/vec2.rs:1336
    fn mul(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1344
impl Mul<&Vec2> for f32 {
    // src/f32/vec2.rs:1345
    type Output = Vec2;
    // src/f32/vec2.rs:1347
    fn mul(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1352
impl Mul<&Vec2> for &f32 {
    // src/f32/vec2.rs:1353
    type Output = Vec2;
    // src/f32/vec2.rs:1355
    fn mul(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1360
impl Mul<Vec2> for &f32 {
    // src/f32/vec2.rs:1361
    type Output = Vec2;
    // src/f32/vec2.rs:1363
    fn mul(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1368
impl Add for Vec2 {
    // src/f32/vec2.rs:1369
    type Output = Self;
    // src/f32/vec2.rs:1371
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1379
impl Add<&Self> for Vec2 {
    // src/f32/vec2.rs:1380
    type Output = Self;
    // src/f32/vec2.rs:1382
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1387
impl Add<&Vec2> for &Vec2 {
    // src/f32/vec2.rs:1388
    type Output = Vec2;
    // src/f32/vec2.rs:1390
    fn add(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1395
impl Add<Vec2> for &Vec2 {
    // src/f32/vec2.rs:1396
    type Output = Vec2;
    // src/f32/vec2.rs:1398
    fn add(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1403
impl AddAssign for Vec2 {
    // src/f32/vec2.rs:1405
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1411
impl AddAssign<&Self> for Vec2 {
    // src/f32/vec2.rs:1413
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1418
impl Add<f32> for Vec2 {
    // src/f32/vec2.rs:1419
    type Output = Self;
    // src/f32/vec2.rs:1421
    fn add(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1429
impl Add<&f32> for Vec2 {
    // src/f32/vec2.rs:1430
    type Output = Self;
    // src/f32/vec2.rs:1432
    fn add(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1437
impl Add<&f32> for &Vec2 {
    // src/f32/vec2.rs:1438
    type Output = Vec2;
    // src/f32/vec2.rs:1440
    fn add(self, rhs: &f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1445
impl Add<f32> for &Vec2 {
    // src/f32/vec2.rs:1446
    type Output = Vec2;
    // src/f32/vec2.rs:1448
    fn add(self, rhs: f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1453
impl AddAssign<f32> for Vec2 {
    // src/f32/vec2.rs:1455
    fn add_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1461
impl AddAssign<&f32> for Vec2 {
    // src/f32/vec2.rs:1463
    fn add_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1468
impl Add<Vec2> for f32 {
    // src/f32/vec2.rs:1469
    type Output = Vec2;
    // src/f32/vec2.rs:1471
    fn add(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1479
impl Add<&Vec2> for f32 {
    // src/f32/vec2.rs:1480
    type Output = Vec2;
    // src/f32/vec2.rs:1482
    fn add(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1487
impl Add<&Vec2> for &f32 {
    // src/f32/vec2.rs:1488
    type Output = Vec2;
    // src/f32/vec2.rs:1490
    fn add(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1495
impl Add<Vec2> for &f32 {
    // src/f32/vec2.rs:1496
    type Output = Vec2;
    // src/f32/vec2.rs:1498
    fn add(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1503
impl Sub for Vec2 {
    // src/f32/vec2.rs:1504
    type Output = Self;
    // src/f32/vec2.rs:1506
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1514
impl Sub<&Self> for Vec2 {
    // src/f32/vec2.rs:1515
    type Output = Self;
    // src/f32/vec2.rs:1517
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1522
impl Sub<&Vec2> for &Vec2 {
    // src/f32/vec2.rs:1523
    type Output = Vec2;
    // src/f32/vec2.rs:1525
    fn sub(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1530
impl Sub<Vec2> for &Vec2 {
    // src/f32/vec2.rs:1531
    type Output = Vec2;
    // src/f32/vec2.rs:1533
    fn sub(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1538
impl SubAssign for Vec2 {
    // src/f32/vec2.rs:1540
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1546
impl SubAssign<&Self> for Vec2 {
    // src/f32/vec2.rs:1548
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1553
impl Sub<f32> for Vec2 {
    // src/f32/vec2.rs:1554
    type Output = Self;
    // src/f32/vec2.rs:1556
    fn sub(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1564
impl Sub<&f32> for Vec2 {
    // src/f32/vec2.rs:1565
    type Output = Self;
    // src/f32/vec2.rs:1567
    fn sub(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1572
impl Sub<&f32> for &Vec2 {
    // src/f32/vec2.rs:1573
    type Output = Vec2;
    // src/f32/vec2.rs:1575
    fn sub(self, rhs: &f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1580
impl Sub<f32> for &Vec2 {
    // src/f32/vec2.rs:1581
    type Output = Vec2;
    // src/f32/vec2.rs:1583
    fn sub(self, rhs: f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1588
impl SubAssign<f32> for Vec2 {
    // src/f32/vec2.rs:1590
    fn sub_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1596
impl SubAssign<&f32> for Vec2 {
    // src/f32/vec2.rs:1598
    fn sub_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1603
impl Sub<Vec2> for f32 {
    // src/f32/vec2.rs:1604
    type Output = Vec2;
    // src/f32/vec2.rs:1606
    fn sub(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1614
impl Sub<&Vec2> for f32 {
    // src/f32/vec2.rs:1615
    type Output = Vec2;
    // src/f32/vec2.rs:1617
    fn sub(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1622
impl Sub<&Vec2> for &f32 {
    // src/f32/vec2.rs:1623
    type Output = Vec2;
    // src/f32/vec2.rs:1625
    fn sub(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1630
impl Sub<Vec2> for &f32 {
    // src/f32/vec2.rs:1631
    type Output = Vec2;
    // src/f32/vec2.rs:1633
    fn sub(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1638
impl Rem for Vec2 {
    // src/f32/vec2.rs:1639
    type Output = Self;
    // src/f32/vec2.rs:1641
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1649
impl Rem<&Self> for Vec2 {
    // src/f32/vec2.rs:1650
    type Output = Self;
    // src/f32/vec2.rs:1652
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1657
impl Rem<&Vec2> for &Vec2 {
    // src/f32/vec2.rs:1658
    type Output = Vec2;
    // src/f32/vec2.rs:1660
    fn rem(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1665
impl Rem<Vec2> for &Vec2 {
    // src/f32/vec2.rs:1666
    type Output = Vec2;
    // src/f32/vec2.rs:1668
    fn rem(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1673
impl RemAssign for Vec2 {
    // src/f32/vec2.rs:1675
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1681
impl RemAssign<&Self> for Vec2 {
    // src/f32/vec2.rs:1683
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec2.rs:1688
impl Rem<f32> for Vec2 {
    // src/f32/vec2.rs:1689
    type Output = Self;
    // src/f32/vec2.rs:1691
    fn rem(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1699
impl Rem<&f32> for Vec2 {
    // src/f32/vec2.rs:1700
    type Output = Self;
    // src/f32/vec2.rs:1702
    fn rem(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1707
impl Rem<&f32> for &Vec2 {
    // src/f32/vec2.rs:1708
    type Output = Vec2;
    // src/f32/vec2.rs:1710
    fn rem(self, rhs: &f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1715
impl Rem<f32> for &Vec2 {
    // src/f32/vec2.rs:1716
    type Output = Vec2;
    // src/f32/vec2.rs:1718
    fn rem(self, rhs: f32) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1723
impl RemAssign<f32> for Vec2 {
    // src/f32/vec2.rs:1725
    fn rem_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1731
impl RemAssign<&f32> for Vec2 {
    // src/f32/vec2.rs:1733
    fn rem_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec2.rs:1738
impl Rem<Vec2> for f32 {
    // src/f32/vec2.rs:1739
    type Output = Vec2;
    // src/f32/vec2.rs:1741
    fn rem(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1749
impl Rem<&Vec2> for f32 {
    // src/f32/vec2.rs:1750
    type Output = Vec2;
    // src/f32/vec2.rs:1752
    fn rem(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1757
impl Rem<&Vec2> for &f32 {
    // src/f32/vec2.rs:1758
    type Output = Vec2;
    // src/f32/vec2.rs:1760
    fn rem(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1765
impl Rem<Vec2> for &f32 {
    // src/f32/vec2.rs:1766
    type Output = Vec2;
    // src/f32/vec2.rs:1768
    fn rem(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1773
impl AsRef<[f32; 2]> for Vec2 {
    // src/f32/vec2.rs:1775
    fn as_ref(&self) -> &[f32; 2] {
        todo!()
    }
}

// src/f32/vec2.rs:1780
impl AsMut<[f32; 2]> for Vec2 {
    // src/f32/vec2.rs:1782
    fn as_mut(&mut self) -> &mut [f32; 2] {
        todo!()
    }
}

// src/f32/vec2.rs:1787
impl Sum for Vec2 {
    // src/f32/vec2.rs:1789
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/vec2.rs:1797
impl<'a> Sum<&'a Self> for Vec2 {
    // src/f32/vec2.rs:1799
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/vec2.rs:1807
impl Product for Vec2 {
    // src/f32/vec2.rs:1809
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/vec2.rs:1817
impl<'a> Product<&'a Self> for Vec2 {
    // src/f32/vec2.rs:1819
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/vec2.rs:1827
impl Neg for Vec2 {
    // src/f32/vec2.rs:1828
    type Output = Self;
    // src/f32/vec2.rs:1830
    fn neg(self) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1838
impl Neg for &Vec2 {
    // src/f32/vec2.rs:1839
    type Output = Vec2;
    // src/f32/vec2.rs:1841
    fn neg(self) -> Vec2 {
        todo!()
    }
}

// src/f32/vec2.rs:1846
impl Index<usize> for Vec2 {
    // src/f32/vec2.rs:1847
    type Output = f32;
    // src/f32/vec2.rs:1849
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/f32/vec2.rs:1858
impl IndexMut<usize> for Vec2 {
    // src/f32/vec2.rs:1860
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/f32/vec2.rs:1869
impl fmt::Display for Vec2 {
    // src/f32/vec2.rs:1870
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/vec2.rs:1879
impl fmt::Debug for Vec2 {
    // src/f32/vec2.rs:1880
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/vec2.rs:1888
impl From<[f32; 2]> for Vec2 {
    // src/f32/vec2.rs:1890
    fn from(a: [f32; 2]) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1895
impl From<Vec2> for [f32; 2] {
    // src/f32/vec2.rs:1897
    fn from(v: Vec2) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1902
impl From<(f32, f32)> for Vec2 {
    // src/f32/vec2.rs:1904
    fn from(t: (f32, f32)) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1909
impl From<Vec2> for (f32, f32) {
    // src/f32/vec2.rs:1911
    fn from(v: Vec2) -> Self {
        todo!()
    }
}

// src/f32/vec2.rs:1916
impl From<BVec2> for Vec2 {
    // src/f32/vec2.rs:1918
    fn from(v: BVec2) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:28
#[derive(Clone, Copy, PartialEq)]
#[repr(C)]
pub struct Vec3 {
    pub x: f32,
    pub y: f32,
    pub z: f32,
}

impl Vec3 {
    // src/f32/vec3.rs:94
    pub const fn new(x: f32, y: f32, z: f32) -> Self {
        Self { x, y, z }
    }

    // src/f32/vec3.rs:101
    pub const fn splat(v: f32) -> Self {
        Self { x: v, y: v, z: v }
    }

    // src/f32/vec3.rs:133
    pub const fn from_array(a: [f32; 3]) -> Self {
        Self { x: a[0], y: a[1], z: a[2] }
    }
}

// src/f32/vec3.rs:34
impl Vec3 {
    // src/f32/vec3.rs:36
    pub const ZERO: Self = Self::splat(0.0);
    // src/f32/vec3.rs:39
    pub const ONE: Self = Self::splat(1.0);
    // src/f32/vec3.rs:42
    pub const NEG_ONE: Self = Self::splat(-1.0);
    // src/f32/vec3.rs:45
    pub const MIN: Self = Self::splat(f32::MIN);
    // src/f32/vec3.rs:48
    pub const MAX: Self = Self::splat(f32::MAX);
    // src/f32/vec3.rs:51
    pub const NAN: Self = Self::splat(f32::NAN);
    // src/f32/vec3.rs:54
    pub const INFINITY: Self = Self::splat(f32::INFINITY);
    // src/f32/vec3.rs:57
    pub const NEG_INFINITY: Self = Self::splat(f32::NEG_INFINITY);
    // src/f32/vec3.rs:60
    pub const X: Self = Self::new(1.0, 0.0, 0.0);
    // src/f32/vec3.rs:63
    pub const Y: Self = Self::new(0.0, 1.0, 0.0);
    // src/f32/vec3.rs:66
    pub const Z: Self = Self::new(0.0, 0.0, 1.0);
    // src/f32/vec3.rs:69
    pub const NEG_X: Self = Self::new(-1.0, 0.0, 0.0);
    // src/f32/vec3.rs:72
    pub const NEG_Y: Self = Self::new(0.0, -1.0, 0.0);
    // src/f32/vec3.rs:75
    pub const NEG_Z: Self = Self::new(0.0, 0.0, -1.0);
    // src/f32/vec3.rs:78
    pub const AXES: [Self; 3] = [Self::X, Self::Y, Self::Z];
    // src/f32/vec3.rs:81
    pub const USES_CORE_SIMD: bool = false;
    // src/f32/vec3.rs:83
    pub const USES_NEON: bool = false;
    // src/f32/vec3.rs:85
    pub const USES_SCALAR_MATH: bool = true;
    // src/f32/vec3.rs:87
    pub const USES_SSE2: bool = false;
    // src/f32/vec3.rs:89
    pub const USES_WASM32_SIMD: bool = false;
    // src/f32/vec3.rs:108
    pub fn map<F>(self, f: F) -> Self where F: Fn(f32) -> f32, {
        todo!()
    }
    // src/f32/vec3.rs:122
    pub fn select(mask: BVec3, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:140
    pub const fn to_array(&self) -> [f32; 3] {
        todo!()
    }
    // src/f32/vec3.rs:151
    pub const fn from_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:162
    pub fn write_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/vec3.rs:181
    pub fn extend(self, w: f32) -> Vec4 {
        todo!()
    }
    // src/f32/vec3.rs:190
    pub fn truncate(self) -> Vec2 {
        todo!()
    }
    // src/f32/vec3.rs:198
    pub fn to_vec3a(self) -> Vec3A {
        todo!()
    }
    // src/f32/vec3.rs:205
    pub fn with_x(mut self, x: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:213
    pub fn with_y(mut self, y: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:221
    pub fn with_z(mut self, z: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:229
    pub fn dot(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:236
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:243
    pub fn cross(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:259
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:275
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:295
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:308
    pub fn min_element(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:321
    pub fn max_element(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:330
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/f32/vec3.rs:347
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/f32/vec3.rs:365
    pub fn element_sum(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:374
    pub fn element_product(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:385
    pub fn cmpeq(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:396
    pub fn cmpne(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:407
    pub fn cmpge(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:418
    pub fn cmpgt(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:429
    pub fn cmple(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:440
    pub fn cmplt(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:447
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:462
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:473
    pub fn copysign(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:490
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/f32/vec3.rs:500
    pub fn is_finite(self) -> bool {
        todo!()
    }
    // src/f32/vec3.rs:509
    pub fn is_finite_mask(self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:516
    pub fn is_nan(self) -> bool {
        todo!()
    }
    // src/f32/vec3.rs:525
    pub fn is_nan_mask(self) -> BVec3 {
        todo!()
    }
    // src/f32/vec3.rs:533
    pub fn length(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:543
    pub fn length_squared(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:552
    pub fn length_recip(self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:559
    pub fn distance(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:566
    pub fn distance_squared(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:573
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:586
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:605
    pub fn normalize(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:620
    pub fn try_normalize(self) -> Option<Self> {
        todo!()
    }
    // src/f32/vec3.rs:638
    pub fn normalize_or(self, fallback: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:655
    pub fn normalize_or_zero(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:664
    pub fn normalize_and_length(self) -> (Self, f32) {
        todo!()
    }
    // src/f32/vec3.rs:679
    pub fn is_normalized(self) -> bool {
        todo!()
    }
    // src/f32/vec3.rs:692
    pub fn project_onto(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:711
    pub fn reject_from(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:724
    pub fn project_onto_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:742
    pub fn reject_from_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:750
    pub fn round(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:762
    pub fn floor(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:774
    pub fn ceil(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:786
    pub fn trunc(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:802
    pub fn fract(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:814
    pub fn fract_gl(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:822
    pub fn exp(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:829
    pub fn powf(self, n: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:840
    pub fn recip(self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:856
    pub fn lerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:866
    pub fn move_towards(&self, rhs: Self, d: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:881
    pub fn midpoint(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:896
    pub fn abs_diff_eq(self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/vec3.rs:907
    pub fn clamp_length(self, min: f32, max: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:927
    pub fn clamp_length_max(self, max: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:944
    pub fn clamp_length_min(self, min: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:963
    pub fn mul_add(self, a: Self, b: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:981
    pub fn reflect(self, normal: Self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:997
    pub fn refract(self, normal: Self, eta: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1014
    pub fn angle_between(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/vec3.rs:1024
    pub fn rotate_x(self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1036
    pub fn rotate_y(self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1048
    pub fn rotate_z(self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1066
    pub fn rotate_axis(self, axis: Self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1077
    pub fn rotate_towards(self, rhs: Self, max_angle: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1096
    pub fn any_orthogonal_vector(&self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1114
    pub fn any_orthonormal_vector(&self) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1131
    pub fn any_orthonormal_pair(&self) -> (Self, Self) {
        todo!()
    }
    // src/f32/vec3.rs:1150
    pub fn slerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/vec3.rs:1224
    pub fn as_ivec3(&self) -> crate::IVec3 {
        todo!()
    }
    // src/f32/vec3.rs:1231
    pub fn as_uvec3(&self) -> crate::UVec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1257
impl Default for Vec3 {
    // src/f32/vec3.rs:1259
    fn default() -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1264
impl Div for Vec3 {
    // src/f32/vec3.rs:1265
    type Output = Self;
    // src/f32/vec3.rs:1267
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1276
impl Div<&Self> for Vec3 {
    // src/f32/vec3.rs:1277
    type Output = Self;
    // src/f32/vec3.rs:1279
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1284
impl Div<&Vec3> for &Vec3 {
    // src/f32/vec3.rs:1285
    type Output = Vec3;
    // src/f32/vec3.rs:1287
    fn div(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1292
impl Div<Vec3> for &Vec3 {
    // src/f32/vec3.rs:1293
    type Output = Vec3;
    // src/f32/vec3.rs:1295
    fn div(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1300
impl DivAssign for Vec3 {
    // src/f32/vec3.rs:1302
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1309
impl DivAssign<&Self> for Vec3 {
    // src/f32/vec3.rs:1311
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1316
impl Div<f32> for Vec3 {
    // src/f32/vec3.rs:1317
    type Output = Self;
    // src/f32/vec3.rs:1319
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1328
impl Div<&f32> for Vec3 {
    // src/f32/vec3.rs:1329
    type Output = Self;
    // src/f32/vec3.rs:1331
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1336
impl Div<&f32> for &Vec3 {
    // src/f32/vec3.rs:1337
    type Output = Vec3;
    // src/f32/vec3.rs:1339
    fn div(self, rhs: &f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1344
impl Div<f32> for &Vec3 {
    // src/f32/vec3.rs:1345
    type Output = Vec3;
    // src/f32/vec3.rs:1347
    fn div(self, rhs: f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1352
impl DivAssign<f32> for Vec3 {
    // src/f32/vec3.rs:1354
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1361
impl DivAssign<&f32> for Vec3 {
    // src/f32/vec3.rs:1363
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1368
impl Div<Vec3> for f32 {
    // src/f32/vec3.rs:1369
    type Output = Vec3;
    // src/f32/vec3.rs:1371
    fn div(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1380
impl Div<&Vec3> for f32 {
    // src/f32/vec3.rs:1381
    type Output = Vec3;
    // src/f32/vec3.rs:1383
    fn div(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1388
impl Div<&Vec3> for &f32 {
    // src/f32/vec3.rs:1389
    type Output = Vec3;
    // src/f32/vec3.rs:1391
    fn div(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1396
impl Div<Vec3> for &f32 {
    // src/f32/vec3.rs:1397
    type Output = Vec3;
    // src/f32/vec3.rs:1399
    fn div(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1404
impl Mul for Vec3 {
    // src/f32/vec3.rs:1405
    type Output = Self;
    // src/f32/vec3.rs:1407
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1416
impl Mul<&Self> for Vec3 {
    // src/f32/vec3.rs:1417
    type Output = Self;
    // src/f32/vec3.rs:1419
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1424
impl Mul<&Vec3> for &Vec3 {
    // src/f32/vec3.rs:1425
    type Output = Vec3;
    // src/f32/vec3.rs:1427
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1432
impl Mul<Vec3> for &Vec3 {
    // src/f32/vec3.rs:1433
    type Output = Vec3;
    // src/f32/vec3.rs:1435
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1440
impl MulAssign for Vec3 {
    // src/f32/vec3.rs:1442
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1449
impl MulAssign<&Self> for Vec3 {
    // src/f32/vec3.rs:1451
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1456
impl Mul<f32> for Vec3 {
    // src/f32/vec3.rs:1457
    type Output = Self;
    // src/f32/vec3.rs:1459
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1468
impl Mul<&f32> for Vec3 {
    // src/f32/vec3.rs:1469
    type Output = Self;
    // src/f32/vec3.rs:1471
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1476
impl Mul<&f32> for &Vec3 {
    // src/f32/vec3.rs:1477
    type Output = Vec3;
    // src/f32/vec3.rs:1479
    fn mul(self, rhs: &f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1484
impl Mul<f32> for &Vec3 {
    // src/f32/vec3.rs:1485
    type Output = Vec3;
    // src/f32/vec3.rs:1487
    fn mul(self, rhs: f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1492
impl MulAssign<f32> for Vec3 {
    // src/f32/vec3.rs:1494
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1501
impl MulAssign<&f32> for Vec3 {
    // src/f32/vec3.rs:1503
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1508
impl Mul<Vec3> for f32 {
    // src/f32/vec3.rs:1509
    type Output = Vec3;
    // src/f32/vec3.rs:1511
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1520
impl Mul<&Vec3> for f32 {
    // src/f32/vec3.rs:1521
    type Output = Vec3;
    // src/f32/vec3.rs:1523
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1528
impl Mul<&Vec3> for &f32 {
    // src/f32/vec3.rs:1529
    type Output = Vec3;
    // src/f32/vec3.rs:1531
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1536
impl Mul<Vec3> for &f32 {
    // src/f32/vec3.rs:1537
    type Output = Vec3;
    // src/f32/vec3.rs:1539
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1544
impl Add for Vec3 {
    // src/f32/vec3.rs:1545
    type Output = Self;
    // src/f32/vec3.rs:1547
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1556
impl Add<&Self> for Vec3 {
    // src/f32/vec3.rs:1557
    type Output = Self;
    // src/f32/vec3.rs:1559
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1564
impl Add<&Vec3> for &Vec3 {
    // src/f32/vec3.rs:1565
    type Output = Vec3;
    // src/f32/vec3.rs:1567
    fn add(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1572
impl Add<Vec3> for &Vec3 {
    // src/f32/vec3.rs:1573
    type Output = Vec3;
    // src/f32/vec3.rs:1575
    fn add(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1580
impl AddAssign for Vec3 {
    // src/f32/vec3.rs:1582
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1589
impl AddAssign<&Self> for Vec3 {
    // src/f32/vec3.rs:1591
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1596
impl Add<f32> for Vec3 {
    // src/f32/vec3.rs:1597
    type Output = Self;
    // src/f32/vec3.rs:1599
    fn add(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1608
impl Add<&f32> for Vec3 {
    // src/f32/vec3.rs:1609
    type Output = Self;
    // src/f32/vec3.rs:1611
    fn add(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1616
impl Add<&f32> for &Vec3 {
    // src/f32/vec3.rs:1617
    type Output = Vec3;
    // src/f32/vec3.rs:1619
    fn add(self, rhs: &f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1624
impl Add<f32> for &Vec3 {
    // src/f32/vec3.rs:1625
    type Output = Vec3;
    // src/f32/vec3.rs:1627
    fn add(self, rhs: f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1632
impl AddAssign<f32> for Vec3 {
    // src/f32/vec3.rs:1634
    fn add_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1641
impl AddAssign<&f32> for Vec3 {
    // src/f32/vec3.rs:1643
    fn add_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1648
impl Add<Vec3> for f32 {
    // src/f32/vec3.rs:1649
    type Output = Vec3;
    // src/f32/vec3.rs:1651
    fn add(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1660
impl Add<&Vec3> for f32 {
    // src/f32/vec3.rs:1661
    type Output = Vec3;
    // src/f32/vec3.rs:1663
    fn add(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1668
impl Add<&Vec3> for &f32 {
    // src/f32/vec3.rs:1669
    type Output = Vec3;
    // src/f32/vec3.rs:1671
    fn add(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1676
impl Add<Vec3> for &f32 {
    // src/f32/vec3.rs:1677
    type Output = Vec3;
    // src/f32/vec3.rs:1679
    fn add(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1684
impl Sub for Vec3 {
    // src/f32/vec3.rs:1685
    type Output = Self;
    // src/f32/vec3.rs:1687
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1696
impl Sub<&Self> for Vec3 {
    // src/f32/vec3.rs:1697
    type Output = Self;
    // src/f32/vec3.rs:1699
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1704
impl Sub<&Vec3> for &Vec3 {
    // src/f32/vec3.rs:1705
    type Output = Vec3;
    // src/f32/vec3.rs:1707
    fn sub(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1712
impl Sub<Vec3> for &Vec3 {
    // src/f32/vec3.rs:1713
    type Output = Vec3;
    // src/f32/vec3.rs:1715
    fn sub(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1720
impl SubAssign for Vec3 {
    // src/f32/vec3.rs:1722
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1729
impl SubAssign<&Self> for Vec3 {
    // src/f32/vec3.rs:1731
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1736
impl Sub<f32> for Vec3 {
    // src/f32/vec3.rs:1737
    type Output = Self;
    // src/f32/vec3.rs:1739
    fn sub(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1748
impl Sub<&f32> for Vec3 {
    // src/f32/vec3.rs:1749
    type Output = Self;
    // src/f32/vec3.rs:1751
    fn sub(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1756
impl Sub<&f32> for &Vec3 {
    // src/f32/vec3.rs:1757
    type Output = Vec3;
    // src/f32/vec3.rs:1759
    fn sub(self, rhs: &f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1764
impl Sub<f32> for &Vec3 {
    // src/f32/vec3.rs:1765
    type Output = Vec3;
    // src/f32/vec3.rs:1767
    fn sub(self, rhs: f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1772
impl SubAssign<f32> for Vec3 {
    // src/f32/vec3.rs:1774
    fn sub_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1781
impl SubAssign<&f32> for Vec3 {
    // src/f32/vec3.rs:1783
    fn sub_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1788
impl Sub<Vec3> for f32 {
    // src/f32/vec3.rs:1789
    type Output = Vec3;
    // src/f32/vec3.rs:1791
    fn sub(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1800
impl Sub<&Vec3> for f32 {
    // src/f32/vec3.rs:1801
    type Output = Vec3;
    // src/f32/vec3.rs:1803
    fn sub(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1808
impl Sub<&Vec3> for &f32 {
    // src/f32/vec3.rs:1809
    type Output = Vec3;
    // src/f32/vec3.rs:1811
    fn sub(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1816
impl Sub<Vec3> for &f32 {
    // src/f32/vec3.rs:1817
    type Output = Vec3;
    // src/f32/vec3.rs:1819
    fn sub(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1824
impl Rem for Vec3 {
    // src/f32/vec3.rs:1825
    type Output = Self;
    // src/f32/vec3.rs:1827
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1836
impl Rem<&Self> for Vec3 {
    // src/f32/vec3.rs:1837
    type Output = Self;
    // src/f32/vec3.rs:1839
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1844
impl Rem<&Vec3> for &Vec3 {
    // src/f32/vec3.rs:1845
    type Output = Vec3;
    // src/f32/vec3.rs:1847
    fn rem(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1852
impl Rem<Vec3> for &Vec3 {
    // src/f32/vec3.rs:1853
    type Output = Vec3;
    // src/f32/vec3.rs:1855
    fn rem(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1860
impl RemAssign for Vec3 {
    // src/f32/vec3.rs:1862
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1869
impl RemAssign<&Self> for Vec3 {
    // src/f32/vec3.rs:1871
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/vec3.rs:1876
impl Rem<f32> for Vec3 {
    // src/f32/vec3.rs:1877
    type Output = Self;
    // src/f32/vec3.rs:1879
    fn rem(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1888
impl Rem<&f32> for Vec3 {
    // src/f32/vec3.rs:1889
    type Output = Self;
    // src/f32/vec3.rs:1891
    fn rem(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:1896
impl Rem<&f32> for &Vec3 {
    // src/f32/vec3.rs:1897
    type Output = Vec3;
    // src/f32/vec3.rs:1899
    fn rem(self, rhs: &f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1904
impl Rem<f32> for &Vec3 {
    // src/f32/vec3.rs:1905
    type Output = Vec3;
    // src/f32/vec3.rs:1907
    fn rem(self, rhs: f32) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1912
impl RemAssign<f32> for Vec3 {
    // src/f32/vec3.rs:1914
    fn rem_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1921
impl RemAssign<&f32> for Vec3 {
    // src/f32/vec3.rs:1923
    fn rem_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/vec3.rs:1928
impl Rem<Vec3> for f32 {
    // src/f32/vec3.rs:1929
    type Output = Vec3;
    // src/f32/vec3.rs:1931
    fn rem(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1940
impl Rem<&Vec3> for f32 {
    // src/f32/vec3.rs:1941
    type Output = Vec3;
    // src/f32/vec3.rs:1943
    fn rem(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1948
impl Rem<&Vec3> for &f32 {
    // src/f32/vec3.rs:1949
    type Output = Vec3;
    // src/f32/vec3.rs:1951
    fn rem(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1956
impl Rem<Vec3> for &f32 {
    // src/f32/vec3.rs:1957
    type Output = Vec3;
    // src/f32/vec3.rs:1959
    fn rem(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:1964
impl AsRef<[f32; 3]> for Vec3 {
    // src/f32/vec3.rs:1966
    fn as_ref(&self) -> &[f32; 3] {
        todo!()
    }
}

// src/f32/vec3.rs:1971
impl AsMut<[f32; 3]> for Vec3 {
    // src/f32/vec3.rs:1973
    fn as_mut(&mut self) -> &mut [f32; 3] {
        todo!()
    }
}

// src/f32/vec3.rs:1978
impl Sum for Vec3 {
    // src/f32/vec3.rs:1980
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/vec3.rs:1988
impl<'a> Sum<&'a Self> for Vec3 {
    // src/f32/vec3.rs:1990
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/vec3.rs:1998
impl Product for Vec3 {
    // src/f32/vec3.rs:2000
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/vec3.rs:2008
impl<'a> Product<&'a Self> for Vec3 {
    // src/f32/vec3.rs:2010
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/vec3.rs:2018
impl Neg for Vec3 {
    // src/f32/vec3.rs:2019
    type Output = Self;
    // src/f32/vec3.rs:2021
    fn neg(self) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2030
impl Neg for &Vec3 {
    // src/f32/vec3.rs:2031
    type Output = Vec3;
    // src/f32/vec3.rs:2033
    fn neg(self) -> Vec3 {
        todo!()
    }
}

// src/f32/vec3.rs:2038
impl Index<usize> for Vec3 {
    // src/f32/vec3.rs:2039
    type Output = f32;
    // src/f32/vec3.rs:2041
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/f32/vec3.rs:2051
impl IndexMut<usize> for Vec3 {
    // src/f32/vec3.rs:2053
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/f32/vec3.rs:2063
impl fmt::Display for Vec3 {
    // src/f32/vec3.rs:2064
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/vec3.rs:2073
impl fmt::Debug for Vec3 {
    // src/f32/vec3.rs:2074
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/vec3.rs:2083
impl From<[f32; 3]> for Vec3 {
    // src/f32/vec3.rs:2085
    fn from(a: [f32; 3]) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2090
impl From<Vec3> for [f32; 3] {
    // src/f32/vec3.rs:2092
    fn from(v: Vec3) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2097
impl From<(f32, f32, f32)> for Vec3 {
    // src/f32/vec3.rs:2099
    fn from(t: (f32, f32, f32)) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2104
impl From<Vec3> for (f32, f32, f32) {
    // src/f32/vec3.rs:2106
    fn from(v: Vec3) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2111
impl From<(Vec2, f32)> for Vec3 {
    // src/f32/vec3.rs:2113
    fn from((v, z): (Vec2, f32)) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2118
impl From<BVec3> for Vec3 {
    // src/f32/vec3.rs:2120
    fn from(v: BVec3) -> Self {
        todo!()
    }
}

// src/f32/vec3.rs:2125
impl From<BVec3A> for Vec3 {
    // src/f32/vec3.rs:2127
    fn from(v: BVec3A) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:46
#[derive(Clone, Copy)]
#[repr(C, align(16))]
pub struct Vec3A {
    // The SIMD register of the real type, as four private lanes.
    x: f32,
    y: f32,
    z: f32,
    _w: f32,
}

impl Vec3A {
    // src/f32/sse2/vec3a.rs:108
    pub const fn new(x: f32, y: f32, z: f32) -> Self {
        Self { x, y, z, _w: 0.0 }
    }

    // src/f32/sse2/vec3a.rs:115
    pub const fn splat(v: f32) -> Self {
        Self { x: v, y: v, z: v, _w: 0.0 }
    }

    // src/f32/sse2/vec3a.rs:148
    pub const fn from_array(a: [f32; 3]) -> Self {
        Self { x: a[0], y: a[1], z: a[2], _w: 0.0 }
    }
}

// src/f32/sse2/vec3a.rs:48
impl Vec3A {
    // src/f32/sse2/vec3a.rs:50
    pub const ZERO: Self = Self::splat(0.0);
    // src/f32/sse2/vec3a.rs:53
    pub const ONE: Self = Self::splat(1.0);
    // src/f32/sse2/vec3a.rs:56
    pub const NEG_ONE: Self = Self::splat(-1.0);
    // src/f32/sse2/vec3a.rs:59
    pub const MIN: Self = Self::splat(f32::MIN);
    // src/f32/sse2/vec3a.rs:62
    pub const MAX: Self = Self::splat(f32::MAX);
    // src/f32/sse2/vec3a.rs:65
    pub const NAN: Self = Self::splat(f32::NAN);
    // src/f32/sse2/vec3a.rs:68
    pub const INFINITY: Self = Self::splat(f32::INFINITY);
    // src/f32/sse2/vec3a.rs:71
    pub const NEG_INFINITY: Self = Self::splat(f32::NEG_INFINITY);
    // src/f32/sse2/vec3a.rs:74
    pub const X: Self = Self::new(1.0, 0.0, 0.0);
    // src/f32/sse2/vec3a.rs:77
    pub const Y: Self = Self::new(0.0, 1.0, 0.0);
    // src/f32/sse2/vec3a.rs:80
    pub const Z: Self = Self::new(0.0, 0.0, 1.0);
    // src/f32/sse2/vec3a.rs:83
    pub const NEG_X: Self = Self::new(-1.0, 0.0, 0.0);
    // src/f32/sse2/vec3a.rs:86
    pub const NEG_Y: Self = Self::new(0.0, -1.0, 0.0);
    // src/f32/sse2/vec3a.rs:89
    pub const NEG_Z: Self = Self::new(0.0, 0.0, -1.0);
    // src/f32/sse2/vec3a.rs:92
    pub const AXES: [Self; 3] = [Self::X, Self::Y, Self::Z];
    // src/f32/sse2/vec3a.rs:95
    pub const USES_CORE_SIMD: bool = false;
    // src/f32/sse2/vec3a.rs:97
    pub const USES_NEON: bool = false;
    // src/f32/sse2/vec3a.rs:99
    pub const USES_SCALAR_MATH: bool = false;
    // src/f32/sse2/vec3a.rs:101
    pub const USES_SSE2: bool = true;
    // src/f32/sse2/vec3a.rs:103
    pub const USES_WASM32_SIMD: bool = false;
    // src/f32/sse2/vec3a.rs:122
    pub fn map<F>(self, f: F) -> Self where F: Fn(f32) -> f32, {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:136
    pub fn select(mask: BVec3A, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:155
    pub const fn to_array(&self) -> [f32; 3] {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:166
    pub const fn from_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:177
    pub fn write_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:186
    pub fn from_vec4(v: Vec4) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:193
    pub fn extend(self, w: f32) -> Vec4 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:202
    pub fn truncate(self) -> Vec2 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:210
    pub fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:217
    pub fn with_x(mut self, x: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:225
    pub fn with_y(mut self, y: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:233
    pub fn with_z(mut self, z: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:241
    pub fn dot(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:248
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:255
    pub fn cross(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:279
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:291
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:307
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:320
    pub fn min_element(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:337
    pub fn max_element(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:350
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:367
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:385
    pub fn element_sum(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:399
    pub fn element_product(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:415
    pub fn cmpeq(self, rhs: Self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:426
    pub fn cmpne(self, rhs: Self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:437
    pub fn cmpge(self, rhs: Self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:448
    pub fn cmpgt(self, rhs: Self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:459
    pub fn cmple(self, rhs: Self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:470
    pub fn cmplt(self, rhs: Self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:477
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:488
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:497
    pub fn copysign(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:511
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:519
    pub fn is_finite(self) -> bool {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:528
    pub fn is_finite_mask(self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:535
    pub fn is_nan(self) -> bool {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:544
    pub fn is_nan_mask(self) -> BVec3A {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:552
    pub fn length(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:565
    pub fn length_squared(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:574
    pub fn length_recip(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:584
    pub fn distance(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:591
    pub fn distance_squared(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:598
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:611
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:630
    pub fn normalize(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:648
    pub fn try_normalize(self) -> Option<Self> {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:666
    pub fn normalize_or(self, fallback: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:683
    pub fn normalize_or_zero(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:692
    pub fn normalize_and_length(self) -> (Self, f32) {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:707
    pub fn is_normalized(self) -> bool {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:720
    pub fn project_onto(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:739
    pub fn reject_from(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:752
    pub fn project_onto_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:770
    pub fn reject_from_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:778
    pub fn round(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:786
    pub fn floor(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:794
    pub fn ceil(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:802
    pub fn trunc(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:814
    pub fn fract(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:826
    pub fn fract_gl(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:834
    pub fn exp(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:841
    pub fn powf(self, n: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:852
    pub fn recip(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:864
    pub fn lerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:874
    pub fn move_towards(&self, rhs: Self, d: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:889
    pub fn midpoint(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:904
    pub fn abs_diff_eq(self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:915
    pub fn clamp_length(self, min: f32, max: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:935
    pub fn clamp_length_max(self, max: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:952
    pub fn clamp_length_min(self, min: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:971
    pub fn mul_add(self, a: Self, b: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:994
    pub fn reflect(self, normal: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1010
    pub fn refract(self, normal: Self, eta: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1027
    pub fn angle_between(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1037
    pub fn rotate_x(self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1049
    pub fn rotate_y(self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1061
    pub fn rotate_z(self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1079
    pub fn rotate_axis(self, axis: Self, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1090
    pub fn rotate_towards(self, rhs: Self, max_angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1109
    pub fn any_orthogonal_vector(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1127
    pub fn any_orthonormal_vector(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1144
    pub fn any_orthonormal_pair(&self) -> (Self, Self) {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1163
    pub fn slerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1237
    pub fn as_ivec3(&self) -> crate::IVec3 {
        todo!()
    }
    // src/f32/sse2/vec3a.rs:1244
    pub fn as_uvec3(&self) -> crate::UVec3 {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1270
impl Default for Vec3A {
    // src/f32/sse2/vec3a.rs:1272
    fn default() -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1277
impl PartialEq for Vec3A {
    // src/f32/sse2/vec3a.rs:1279
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1284
impl Div for Vec3A {
    // src/f32/sse2/vec3a.rs:1285
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1287
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1292
impl Div<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1293
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1295
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1300
impl Div<&Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1301
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1303
    fn div(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1308
impl Div<Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1309
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1311
    fn div(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1316
impl DivAssign for Vec3A {
    // src/f32/sse2/vec3a.rs:1318
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1323
impl DivAssign<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1325
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1330
impl Div<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1331
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1333
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1338
impl Div<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1339
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1341
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1346
impl Div<&f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1347
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1349
    fn div(self, rhs: &f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1354
impl Div<f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1355
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1357
    fn div(self, rhs: f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1362
impl DivAssign<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1364
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1369
impl DivAssign<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1371
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1376
impl Div<Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1377
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1379
    fn div(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1384
impl Div<&Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1385
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1387
    fn div(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1392
impl Div<&Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1393
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1395
    fn div(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1400
impl Div<Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1401
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1403
    fn div(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1408
impl Mul for Vec3A {
    // src/f32/sse2/vec3a.rs:1409
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1411
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1416
impl Mul<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1417
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1419
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1424
impl Mul<&Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1425
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1427
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1432
impl Mul<Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1433
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1435
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1440
impl MulAssign for Vec3A {
    // src/f32/sse2/vec3a.rs:1442
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1447
impl MulAssign<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1449
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1454
impl Mul<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1455
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1457
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1462
impl Mul<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1463
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1465
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1470
impl Mul<&f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1471
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1473
    fn mul(self, rhs: &f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1478
impl Mul<f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1479
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1481
    fn mul(self, rhs: f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1486
impl MulAssign<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1488
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1493
impl MulAssign<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1495
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1500
impl Mul<Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1501
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1503
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1508
impl Mul<&Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1509
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1511
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1516
impl Mul<&Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1517
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1519
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1524
impl Mul<Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1525
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1527
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1532
impl Add for Vec3A {
    // src/f32/sse2/vec3a.rs:1533
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1535
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1540
impl Add<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1541
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1543
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1548
impl Add<&Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1549
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1551
    fn add(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1556
impl Add<Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1557
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1559
    fn add(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1564
impl AddAssign for Vec3A {
    // src/f32/sse2/vec3a.rs:1566
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1571
impl AddAssign<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1573
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1578
impl Add<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1579
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1581
    fn add(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1586
impl Add<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1587
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1589
    fn add(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1594
impl Add<&f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1595
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1597
    fn add(self, rhs: &f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1602
impl Add<f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1603
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1605
    fn add(self, rhs: f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1610
impl AddAssign<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1612
    fn add_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1617
impl AddAssign<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1619
    fn add_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1624
impl Add<Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1625
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1627
    fn add(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1632
impl Add<&Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1633
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1635
    fn add(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1640
impl Add<&Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1641
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1643
    fn add(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1648
impl Add<Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1649
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1651
    fn add(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1656
impl Sub for Vec3A {
    // src/f32/sse2/vec3a.rs:1657
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1659
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1664
impl Sub<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1665
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1667
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1672
impl Sub<&Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1673
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1675
    fn sub(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1680
impl Sub<Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1681
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1683
    fn sub(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1688
impl SubAssign for Vec3A {
    // src/f32/sse2/vec3a.rs:1690
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1695
impl SubAssign<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1697
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1702
impl Sub<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1703
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1705
    fn sub(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1710
impl Sub<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1711
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1713
    fn sub(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1718
impl Sub<&f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1719
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1721
    fn sub(self, rhs: &f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1726
impl Sub<f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1727
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1729
    fn sub(self, rhs: f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1734
impl SubAssign<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1736
    fn sub_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1741
impl SubAssign<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1743
    fn sub_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1748
impl Sub<Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1749
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1751
    fn sub(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1756
impl Sub<&Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1757
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1759
    fn sub(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1764
impl Sub<&Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1765
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1767
    fn sub(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1772
impl Sub<Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1773
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1775
    fn sub(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1780
impl Rem for Vec3A {
    // src/f32/sse2/vec3a.rs:1781
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1783
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1791
impl Rem<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1792
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1794
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1799
impl Rem<&Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1800
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1802
    fn rem(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1807
impl Rem<Vec3A> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1808
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1810
    fn rem(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1815
impl RemAssign for Vec3A {
    // src/f32/sse2/vec3a.rs:1817
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1822
impl RemAssign<&Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1824
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1829
impl Rem<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1830
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1832
    fn rem(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1837
impl Rem<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1838
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1840
    fn rem(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1845
impl Rem<&f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1846
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1848
    fn rem(self, rhs: &f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1853
impl Rem<f32> for &Vec3A {
    // src/f32/sse2/vec3a.rs:1854
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1856
    fn rem(self, rhs: f32) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1861
impl RemAssign<f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1863
    fn rem_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1868
impl RemAssign<&f32> for Vec3A {
    // src/f32/sse2/vec3a.rs:1870
    fn rem_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1875
impl Rem<Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1876
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1878
    fn rem(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1883
impl Rem<&Vec3A> for f32 {
    // src/f32/sse2/vec3a.rs:1884
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1886
    fn rem(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1891
impl Rem<&Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1892
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1894
    fn rem(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1899
impl Rem<Vec3A> for &f32 {
    // src/f32/sse2/vec3a.rs:1900
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1902
    fn rem(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1907
impl AsRef<[f32; 3]> for Vec3A {
    // src/f32/sse2/vec3a.rs:1909
    fn as_ref(&self) -> &[f32; 3] {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1914
impl AsMut<[f32; 3]> for Vec3A {
    // src/f32/sse2/vec3a.rs:1916
    fn as_mut(&mut self) -> &mut [f32; 3] {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1921
impl Sum for Vec3A {
    // src/f32/sse2/vec3a.rs:1923
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1931
impl<'a> Sum<&'a Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1933
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1941
impl Product for Vec3A {
    // src/f32/sse2/vec3a.rs:1943
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1951
impl<'a> Product<&'a Self> for Vec3A {
    // src/f32/sse2/vec3a.rs:1953
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1961
impl Neg for Vec3A {
    // src/f32/sse2/vec3a.rs:1962
    type Output = Self;
    // src/f32/sse2/vec3a.rs:1964
    fn neg(self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1969
impl Neg for &Vec3A {
    // src/f32/sse2/vec3a.rs:1970
    type Output = Vec3A;
    // src/f32/sse2/vec3a.rs:1972
    fn neg(self) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1977
impl Index<usize> for Vec3A {
    // src/f32/sse2/vec3a.rs:1978
    type Output = f32;
    // src/f32/sse2/vec3a.rs:1980
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:1990
impl IndexMut<usize> for Vec3A {
    // src/f32/sse2/vec3a.rs:1992
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2002
impl fmt::Display for Vec3A {
    // src/f32/sse2/vec3a.rs:2003
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2012
impl fmt::Debug for Vec3A {
    // src/f32/sse2/vec3a.rs:2013
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2036
impl From<[f32; 3]> for Vec3A {
    // src/f32/sse2/vec3a.rs:2038
    fn from(a: [f32; 3]) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2043
impl From<Vec3A> for [f32; 3] {
    // src/f32/sse2/vec3a.rs:2045
    fn from(v: Vec3A) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2056
impl From<(f32, f32, f32)> for Vec3A {
    // src/f32/sse2/vec3a.rs:2058
    fn from(t: (f32, f32, f32)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2063
impl From<Vec3A> for (f32, f32, f32) {
    // src/f32/sse2/vec3a.rs:2065
    fn from(v: Vec3A) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2070
impl From<Vec3> for Vec3A {
    // src/f32/sse2/vec3a.rs:2072
    fn from(v: Vec3) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2077
impl From<Vec3A> for Vec3 {
    // src/f32/sse2/vec3a.rs:2079
    fn from(v: Vec3A) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2090
impl From<(Vec2, f32)> for Vec3A {
    // src/f32/sse2/vec3a.rs:2092
    fn from((v, z): (Vec2, f32)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2097
impl Deref for Vec3A {
    // src/f32/sse2/vec3a.rs:2098
    type Target = crate::deref::Vec3<f32>;
    // src/f32/sse2/vec3a.rs:2100
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2105
impl DerefMut for Vec3A {
    // src/f32/sse2/vec3a.rs:2107
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2112
impl From<BVec3> for Vec3A {
    // src/f32/sse2/vec3a.rs:2114
    fn from(v: BVec3) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec3a.rs:2119
impl From<BVec3A> for Vec3A {
    // src/f32/sse2/vec3a.rs:2121
    fn from(v: BVec3A) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:42
#[derive(Clone, Copy)]
#[repr(C, align(16))]
pub struct Vec4 {
    // The SIMD register of the real type, as four private lanes.
    x: f32,
    y: f32,
    z: f32,
    w: f32,
}

impl Vec4 {
    // src/f32/sse2/vec4.rs:110
    pub const fn new(x: f32, y: f32, z: f32, w: f32) -> Self {
        Self { x, y, z, w }
    }

    // src/f32/sse2/vec4.rs:117
    pub const fn splat(v: f32) -> Self {
        Self { x: v, y: v, z: v, w: v }
    }

    // src/f32/sse2/vec4.rs:150
    pub const fn from_array(a: [f32; 4]) -> Self {
        Self { x: a[0], y: a[1], z: a[2], w: a[3] }
    }
}

// src/f32/sse2/vec4.rs:44
impl Vec4 {
    // src/f32/sse2/vec4.rs:46
    pub const ZERO: Self = Self::splat(0.0);
    // src/f32/sse2/vec4.rs:49
    pub const ONE: Self = Self::splat(1.0);
    // src/f32/sse2/vec4.rs:52
    pub const NEG_ONE: Self = Self::splat(-1.0);
    // src/f32/sse2/vec4.rs:55
    pub const MIN: Self = Self::splat(f32::MIN);
    // src/f32/sse2/vec4.rs:58
    pub const MAX: Self = Self::splat(f32::MAX);
    // src/f32/sse2/vec4.rs:61
    pub const NAN: Self = Self::splat(f32::NAN);
    // src/f32/sse2/vec4.rs:64
    pub const INFINITY: Self = Self::splat(f32::INFINITY);
    // src/f32/sse2/vec4.rs:67
    pub const NEG_INFINITY: Self = Self::splat(f32::NEG_INFINITY);
    // src/f32/sse2/vec4.rs:70
    pub const X: Self = Self::new(1.0, 0.0, 0.0, 0.0);
    // src/f32/sse2/vec4.rs:73
    pub const Y: Self = Self::new(0.0, 1.0, 0.0, 0.0);
    // src/f32/sse2/vec4.rs:76
    pub const Z: Self = Self::new(0.0, 0.0, 1.0, 0.0);
    // src/f32/sse2/vec4.rs:79
    pub const W: Self = Self::new(0.0, 0.0, 0.0, 1.0);
    // src/f32/sse2/vec4.rs:82
    pub const NEG_X: Self = Self::new(-1.0, 0.0, 0.0, 0.0);
    // src/f32/sse2/vec4.rs:85
    pub const NEG_Y: Self = Self::new(0.0, -1.0, 0.0, 0.0);
    // src/f32/sse2/vec4.rs:88
    pub const NEG_Z: Self = Self::new(0.0, 0.0, -1.0, 0.0);
    // src/f32/sse2/vec4.rs:91
    pub const NEG_W: Self = Self::new(0.0, 0.0, 0.0, -1.0);
    // src/f32/sse2/vec4.rs:94
    pub const AXES: [Self; 4] = [Self::X, Self::Y, Self::Z, Self::W];
    // src/f32/sse2/vec4.rs:97
    pub const USES_CORE_SIMD: bool = false;
    // src/f32/sse2/vec4.rs:99
    pub const USES_NEON: bool = false;
    // src/f32/sse2/vec4.rs:101
    pub const USES_SCALAR_MATH: bool = false;
    // src/f32/sse2/vec4.rs:103
    pub const USES_SSE2: bool = true;
    // src/f32/sse2/vec4.rs:105
    pub const USES_WASM32_SIMD: bool = false;
    // src/f32/sse2/vec4.rs:124
    pub fn map<F>(self, f: F) -> Self where F: Fn(f32) -> f32, {
        todo!()
    }
    // src/f32/sse2/vec4.rs:138
    pub fn select(mask: BVec4A, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:157
    pub const fn to_array(&self) -> [f32; 4] {
        todo!()
    }
    // src/f32/sse2/vec4.rs:168
    pub const fn from_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:179
    pub fn write_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/sse2/vec4.rs:193
    pub fn truncate(self) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:201
    pub fn with_x(mut self, x: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:209
    pub fn with_y(mut self, y: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:217
    pub fn with_z(mut self, z: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:225
    pub fn with_w(mut self, w: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:233
    pub fn dot(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:240
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:252
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:264
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:280
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:293
    pub fn min_element(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:310
    pub fn max_element(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:323
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/f32/sse2/vec4.rs:344
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/f32/sse2/vec4.rs:366
    pub fn element_sum(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:380
    pub fn element_product(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:396
    pub fn cmpeq(self, rhs: Self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:407
    pub fn cmpne(self, rhs: Self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:418
    pub fn cmpge(self, rhs: Self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:429
    pub fn cmpgt(self, rhs: Self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:440
    pub fn cmple(self, rhs: Self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:451
    pub fn cmplt(self, rhs: Self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:458
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:469
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:478
    pub fn copysign(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:492
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:500
    pub fn is_finite(self) -> bool {
        todo!()
    }
    // src/f32/sse2/vec4.rs:509
    pub fn is_finite_mask(self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:516
    pub fn is_nan(self) -> bool {
        todo!()
    }
    // src/f32/sse2/vec4.rs:525
    pub fn is_nan_mask(self) -> BVec4A {
        todo!()
    }
    // src/f32/sse2/vec4.rs:533
    pub fn length(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:546
    pub fn length_squared(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:555
    pub fn length_recip(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:565
    pub fn distance(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:572
    pub fn distance_squared(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:579
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:593
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:613
    pub fn normalize(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:631
    pub fn try_normalize(self) -> Option<Self> {
        todo!()
    }
    // src/f32/sse2/vec4.rs:649
    pub fn normalize_or(self, fallback: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:666
    pub fn normalize_or_zero(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:675
    pub fn normalize_and_length(self) -> (Self, f32) {
        todo!()
    }
    // src/f32/sse2/vec4.rs:690
    pub fn is_normalized(self) -> bool {
        todo!()
    }
    // src/f32/sse2/vec4.rs:703
    pub fn project_onto(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:722
    pub fn reject_from(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:735
    pub fn project_onto_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:753
    pub fn reject_from_normalized(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:761
    pub fn round(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:769
    pub fn floor(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:777
    pub fn ceil(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:785
    pub fn trunc(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:797
    pub fn fract(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:809
    pub fn fract_gl(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:817
    pub fn exp(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:829
    pub fn powf(self, n: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:841
    pub fn recip(self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:853
    pub fn lerp(self, rhs: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:863
    pub fn move_towards(&self, rhs: Self, d: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:878
    pub fn midpoint(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:893
    pub fn abs_diff_eq(self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/sse2/vec4.rs:904
    pub fn clamp_length(self, min: f32, max: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:924
    pub fn clamp_length_max(self, max: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:941
    pub fn clamp_length_min(self, min: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:960
    pub fn mul_add(self, a: Self, b: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:984
    pub fn reflect(self, normal: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:1000
    pub fn refract(self, normal: Self, eta: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/vec4.rs:1050
    pub fn as_ivec4(&self) -> crate::IVec4 {
        todo!()
    }
    // src/f32/sse2/vec4.rs:1057
    pub fn as_uvec4(&self) -> crate::UVec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1088
impl Default for Vec4 {
    // src/f32/sse2/vec4.rs:1090
    fn default() -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1095
impl PartialEq for Vec4 {
    // src/f32/sse2/vec4.rs:1097
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1102
impl Div for Vec4 {
    // src/f32/sse2/vec4.rs:1103
    type Output = Self;
    // src/f32/sse2/vec4.rs:1105
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1110
impl Div<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1111
    type Output = Self;
    // src/f32/sse2/vec4.rs:1113
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1118
impl Div<&Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1119
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1121
    fn div(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1126
impl Div<Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1127
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1129
    fn div(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1134
impl DivAssign for Vec4 {
    // src/f32/sse2/vec4.rs:1136
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1141
impl DivAssign<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1143
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1148
impl Div<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1149
    type Output = Self;
    // src/f32/sse2/vec4.rs:1151
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1156
impl Div<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1157
    type Output = Self;
    // src/f32/sse2/vec4.rs:1159
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1164
impl Div<&f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1165
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1167
    fn div(self, rhs: &f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1172
impl Div<f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1173
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1175
    fn div(self, rhs: f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1180
impl DivAssign<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1182
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1187
impl DivAssign<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1189
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1194
impl Div<Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1195
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1197
    fn div(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1202
impl Div<&Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1203
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1205
    fn div(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1210
impl Div<&Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1211
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1213
    fn div(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1218
impl Div<Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1219
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1221
    fn div(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1226
impl Mul for Vec4 {
    // src/f32/sse2/vec4.rs:1227
    type Output = Self;
    // src/f32/sse2/vec4.rs:1229
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1234
impl Mul<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1235
    type Output = Self;
    // src/f32/sse2/vec4.rs:1237
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1242
impl Mul<&Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1243
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1245
    fn mul(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1250
impl Mul<Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1251
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1253
    fn mul(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1258
impl MulAssign for Vec4 {
    // src/f32/sse2/vec4.rs:1260
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1265
impl MulAssign<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1267
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1272
impl Mul<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1273
    type Output = Self;
    // src/f32/sse2/vec4.rs:1275
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1280
impl Mul<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1281
    type Output = Self;
    // src/f32/sse2/vec4.rs:1283
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1288
impl Mul<&f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1289
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1291
    fn mul(self, rhs: &f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1296
impl Mul<f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1297
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1299
    fn mul(self, rhs: f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1304
impl MulAssign<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1306
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1311
impl MulAssign<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1313
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1318
impl Mul<Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1319
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1321
    fn mul(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1326
impl Mul<&Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1327
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1329
    fn mul(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1334
impl Mul<&Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1335
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1337
    fn mul(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1342
impl Mul<Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1343
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1345
    fn mul(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1350
impl Add for Vec4 {
    // src/f32/sse2/vec4.rs:1351
    type Output = Self;
    // src/f32/sse2/vec4.rs:1353
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1358
impl Add<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1359
    type Output = Self;
    // src/f32/sse2/vec4.rs:1361
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1366
impl Add<&Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1367
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1369
    fn add(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1374
impl Add<Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1375
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1377
    fn add(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1382
impl AddAssign for Vec4 {
    // src/f32/sse2/vec4.rs:1384
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1389
impl AddAssign<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1391
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1396
impl Add<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1397
    type Output = Self;
    // src/f32/sse2/vec4.rs:1399
    fn add(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1404
impl Add<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1405
    type Output = Self;
    // src/f32/sse2/vec4.rs:1407
    fn add(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1412
impl Add<&f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1413
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1415
    fn add(self, rhs: &f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1420
impl Add<f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1421
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1423
    fn add(self, rhs: f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1428
impl AddAssign<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1430
    fn add_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1435
impl AddAssign<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1437
    fn add_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1442
impl Add<Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1443
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1445
    fn add(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1450
impl Add<&Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1451
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1453
    fn add(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1458
impl Add<&Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1459
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1461
    fn add(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1466
impl Add<Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1467
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1469
    fn add(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1474
impl Sub for Vec4 {
    // src/f32/sse2/vec4.rs:1475
    type Output = Self;
    // src/f32/sse2/vec4.rs:1477
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1482
impl Sub<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1483
    type Output = Self;
    // src/f32/sse2/vec4.rs:1485
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1490
impl Sub<&Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1491
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1493
    fn sub(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1498
impl Sub<Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1499
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1501
    fn sub(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1506
impl SubAssign for Vec4 {
    // src/f32/sse2/vec4.rs:1508
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1513
impl SubAssign<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1515
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1520
impl Sub<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1521
    type Output = Self;
    // src/f32/sse2/vec4.rs:1523
    fn sub(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1528
impl Sub<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1529
    type Output = Self;
    // src/f32/sse2/vec4.rs:1531
    fn sub(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1536
impl Sub<&f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1537
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1539
    fn sub(self, rhs: &f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1544
impl Sub<f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1545
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1547
    fn sub(self, rhs: f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1552
impl SubAssign<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1554
    fn sub_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1559
impl SubAssign<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1561
    fn sub_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1566
impl Sub<Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1567
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1569
    fn sub(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1574
impl Sub<&Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1575
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1577
    fn sub(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1582
impl Sub<&Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1583
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1585
    fn sub(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1590
impl Sub<Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1591
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1593
    fn sub(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1598
impl Rem for Vec4 {
    // src/f32/sse2/vec4.rs:1599
    type Output = Self;
    // src/f32/sse2/vec4.rs:1601
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1609
impl Rem<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1610
    type Output = Self;
    // src/f32/sse2/vec4.rs:1612
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1617
impl Rem<&Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1618
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1620
    fn rem(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1625
impl Rem<Vec4> for &Vec4 {
    // src/f32/sse2/vec4.rs:1626
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1628
    fn rem(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1633
impl RemAssign for Vec4 {
    // src/f32/sse2/vec4.rs:1635
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1640
impl RemAssign<&Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1642
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1647
impl Rem<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1648
    type Output = Self;
    // src/f32/sse2/vec4.rs:1650
    fn rem(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1655
impl Rem<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1656
    type Output = Self;
    // src/f32/sse2/vec4.rs:1658
    fn rem(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1663
impl Rem<&f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1664
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1666
    fn rem(self, rhs: &f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1671
impl Rem<f32> for &Vec4 {
    // src/f32/sse2/vec4.rs:1672
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1674
    fn rem(self, rhs: f32) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1679
impl RemAssign<f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1681
    fn rem_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1686
impl RemAssign<&f32> for Vec4 {
    // src/f32/sse2/vec4.rs:1688
    fn rem_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1693
impl Rem<Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1694
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1696
    fn rem(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1701
impl Rem<&Vec4> for f32 {
    // src/f32/sse2/vec4.rs:1702
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1704
    fn rem(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1709
impl Rem<&Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1710
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1712
    fn rem(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1717
impl Rem<Vec4> for &f32 {
    // src/f32/sse2/vec4.rs:1718
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1720
    fn rem(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1725
impl AsRef<[f32; 4]> for Vec4 {
    // src/f32/sse2/vec4.rs:1727
    fn as_ref(&self) -> &[f32; 4] {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1732
impl AsMut<[f32; 4]> for Vec4 {
    // src/f32/sse2/vec4.rs:1734
    fn as_mut(&mut self) -> &mut [f32; 4] {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1739
impl Sum for Vec4 {
    // src/f32/sse2/vec4.rs:1741
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1749
impl<'a> Sum<&'a Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1751
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1759
impl Product for Vec4 {
    // src/f32/sse2/vec4.rs:1761
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1769
impl<'a> Product<&'a Self> for Vec4 {
    // src/f32/sse2/vec4.rs:1771
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1779
impl Neg for Vec4 {
    // src/f32/sse2/vec4.rs:1780
    type Output = Self;
    // src/f32/sse2/vec4.rs:1782
    fn neg(self) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1787
impl Neg for &Vec4 {
    // src/f32/sse2/vec4.rs:1788
    type Output = Vec4;
    // src/f32/sse2/vec4.rs:1790
    fn neg(self) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1795
impl Index<usize> for Vec4 {
    // src/f32/sse2/vec4.rs:1796
    type Output = f32;
    // src/f32/sse2/vec4.rs:1798
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1809
impl IndexMut<usize> for Vec4 {
    // src/f32/sse2/vec4.rs:1811
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1822
impl fmt::Display for Vec4 {
    // src/f32/sse2/vec4.rs:1823
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1836
impl fmt::Debug for Vec4 {
    // src/f32/sse2/vec4.rs:1837
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1861
impl From<[f32; 4]> for Vec4 {
    // src/f32/sse2/vec4.rs:1863
    fn from(a: [f32; 4]) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1868
impl From<Vec4> for [f32; 4] {
    // src/f32/sse2/vec4.rs:1870
    fn from(v: Vec4) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1881
impl From<(f32, f32, f32, f32)> for Vec4 {
    // src/f32/sse2/vec4.rs:1883
    fn from(t: (f32, f32, f32, f32)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1888
impl From<Vec4> for (f32, f32, f32, f32) {
    // src/f32/sse2/vec4.rs:1890
    fn from(v: Vec4) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1895
impl From<(Vec3A, f32)> for Vec4 {
    // src/f32/sse2/vec4.rs:1897
    fn from((v, w): (Vec3A, f32)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1902
impl From<(f32, Vec3A)> for Vec4 {
    // src/f32/sse2/vec4.rs:1904
    fn from((x, v): (f32, Vec3A)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1909
impl From<(Vec3, f32)> for Vec4 {
    // src/f32/sse2/vec4.rs:1911
    fn from((v, w): (Vec3, f32)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1916
impl From<(f32, Vec3)> for Vec4 {
    // src/f32/sse2/vec4.rs:1918
    fn from((x, v): (f32, Vec3)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1923
impl From<(Vec2, f32, f32)> for Vec4 {
    // src/f32/sse2/vec4.rs:1925
    fn from((v, z, w): (Vec2, f32, f32)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1930
impl From<(Vec2, Vec2)> for Vec4 {
    // src/f32/sse2/vec4.rs:1932
    fn from((v, u): (Vec2, Vec2)) -> Self {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1937
impl Deref for Vec4 {
    // src/f32/sse2/vec4.rs:1938
    type Target = crate::deref::Vec4<f32>;
    // src/f32/sse2/vec4.rs:1940
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1945
impl DerefMut for Vec4 {
    // src/f32/sse2/vec4.rs:1947
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// src/f32/sse2/vec4.rs:1952
impl From<BVec4> for Vec4 {
    // src/f32/sse2/vec4.rs:1954
    fn from(v: BVec4) -> Self {
        todo!()
    }
}

#[cfg(not(feature = "scalar-math"))]
// src/f32/sse2/vec4.rs:1965
impl From<BVec4A> for Vec4 {
    // src/f32/sse2/vec4.rs:1967
    fn from(v: BVec4A) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:56
#[derive(Clone, Copy)]
#[repr(C, align(16))]
pub struct Quat {
    // The SIMD register of the real type, as four private lanes.
    x: f32,
    y: f32,
    z: f32,
    w: f32,
}

impl Quat {
    // src/f32/sse2/quat.rs:81
    pub const fn from_xyzw(x: f32, y: f32, z: f32, w: f32) -> Self {
        Self { x, y, z, w }
    }

    // src/f32/sse2/quat.rs:93
    pub const fn from_array(a: [f32; 4]) -> Self {
        Self { x: a[0], y: a[1], z: a[2], w: a[3] }
    }
}

// src/f32/sse2/quat.rs:58
impl Quat {
    // src/f32/sse2/quat.rs:60
    const ZERO: Self = Self::from_array([0.0; 4]);
    // src/f32/sse2/quat.rs:63
    pub const IDENTITY: Self = Self::from_xyzw(0.0, 0.0, 0.0, 1.0);
    // src/f32/sse2/quat.rs:66
    pub const NAN: Self = Self::from_array([f32::NAN; 4]);
    // src/f32/sse2/quat.rs:105
    pub const fn from_vec4(v: Vec4) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:121
    pub fn from_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:132
    pub fn write_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/sse2/quat.rs:146
    pub fn from_axis_angle(axis: Vec3, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:158
    pub fn from_scaled_axis(v: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:170
    pub fn from_rotation_x(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:178
    pub fn from_rotation_y(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:186
    pub fn from_rotation_z(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:194
    pub fn from_euler(euler: EulerRot, a: f32, b: f32, c: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:277
    pub fn from_mat3(mat: &Mat3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:291
    pub fn from_mat3a(mat: &Mat3A) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:306
    pub fn from_mat4(mat: &Mat4) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:328
    pub fn from_rotation_arc(from: Vec3, to: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:362
    pub fn from_rotation_arc_colinear(from: Vec3, to: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:384
    pub fn from_rotation_arc_2d(from: Vec2, to: Vec2) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:418
    pub fn look_to_lh(dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:431
    pub fn look_to_rh(dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:455
    pub fn look_at_lh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:469
    pub fn look_at_rh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:476
    pub fn to_axis_angle(self) -> (Vec3, f32) {
        todo!()
    }
    // src/f32/sse2/quat.rs:492
    pub fn to_scaled_axis(self) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/quat.rs:500
    pub fn to_euler(self, order: EulerRot) -> (f32, f32, f32) {
        todo!()
    }
    // src/f32/sse2/quat.rs:507
    pub fn to_array(&self) -> [f32; 4] {
        todo!()
    }
    // src/f32/sse2/quat.rs:514
    pub fn xyz(self) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/quat.rs:522
    pub fn conjugate(self) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:538
    pub fn inverse(self) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:547
    pub fn dot(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/quat.rs:555
    pub fn length(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/quat.rs:566
    pub fn length_squared(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/quat.rs:575
    pub fn length_recip(self) -> f32 {
        todo!()
    }
    // src/f32/sse2/quat.rs:588
    pub fn normalize(self) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:596
    pub fn is_finite(self) -> bool {
        todo!()
    }
    // src/f32/sse2/quat.rs:603
    pub fn is_nan(self) -> bool {
        todo!()
    }
    // src/f32/sse2/quat.rs:612
    pub fn is_normalized(self) -> bool {
        todo!()
    }
    // src/f32/sse2/quat.rs:618
    pub fn is_near_identity(self) -> bool {
        todo!()
    }
    // src/f32/sse2/quat.rs:651
    pub fn angle_between(self, rhs: Self) -> f32 {
        todo!()
    }
    // src/f32/sse2/quat.rs:669
    pub fn rotate_towards(&self, rhs: Self, max_angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:690
    pub fn abs_diff_eq(self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/sse2/quat.rs:696
    fn lerp_impl(self, end: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:712
    pub fn lerp(self, end: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:737
    pub fn slerp(self, mut end: Self, s: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:788
    pub fn mul_vec3(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/quat.rs:804
    pub fn mul_quat(self, rhs: Self) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:853
    pub fn from_affine3(a: &crate::Affine3A) -> Self {
        todo!()
    }
    // src/f32/sse2/quat.rs:865
    pub fn mul_vec3a(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/quat.rs:888
impl fmt::Debug for Quat {
    // src/f32/sse2/quat.rs:889
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/quat.rs:899
impl fmt::Display for Quat {
    // src/f32/sse2/quat.rs:900
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/quat.rs:913
impl Add for Quat {
    // src/f32/sse2/quat.rs:914
    type Output = Self;
    // src/f32/sse2/quat.rs:922
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:927
impl Add<&Self> for Quat {
    // src/f32/sse2/quat.rs:928
    type Output = Self;
    // src/f32/sse2/quat.rs:930
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:935
impl Add<&Quat> for &Quat {
    // src/f32/sse2/quat.rs:936
    type Output = Quat;
    // src/f32/sse2/quat.rs:938
    fn add(self, rhs: &Quat) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:943
impl Add<Quat> for &Quat {
    // src/f32/sse2/quat.rs:944
    type Output = Quat;
    // src/f32/sse2/quat.rs:946
    fn add(self, rhs: Quat) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:951
impl AddAssign for Quat {
    // src/f32/sse2/quat.rs:953
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:958
impl AddAssign<&Self> for Quat {
    // src/f32/sse2/quat.rs:960
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:965
impl Sub for Quat {
    // src/f32/sse2/quat.rs:966
    type Output = Self;
    // src/f32/sse2/quat.rs:971
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:976
impl Sub<&Self> for Quat {
    // src/f32/sse2/quat.rs:977
    type Output = Self;
    // src/f32/sse2/quat.rs:979
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:984
impl Sub<&Quat> for &Quat {
    // src/f32/sse2/quat.rs:985
    type Output = Quat;
    // src/f32/sse2/quat.rs:987
    fn sub(self, rhs: &Quat) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:992
impl Sub<Quat> for &Quat {
    // src/f32/sse2/quat.rs:993
    type Output = Quat;
    // src/f32/sse2/quat.rs:995
    fn sub(self, rhs: Quat) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1000
impl SubAssign for Quat {
    // src/f32/sse2/quat.rs:1002
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1007
impl SubAssign<&Self> for Quat {
    // src/f32/sse2/quat.rs:1009
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1014
impl Mul<f32> for Quat {
    // src/f32/sse2/quat.rs:1015
    type Output = Self;
    // src/f32/sse2/quat.rs:1020
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1025
impl Mul<&f32> for Quat {
    // src/f32/sse2/quat.rs:1026
    type Output = Self;
    // src/f32/sse2/quat.rs:1028
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1033
impl Mul<&f32> for &Quat {
    // src/f32/sse2/quat.rs:1034
    type Output = Quat;
    // src/f32/sse2/quat.rs:1036
    fn mul(self, rhs: &f32) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1041
impl Mul<f32> for &Quat {
    // src/f32/sse2/quat.rs:1042
    type Output = Quat;
    // src/f32/sse2/quat.rs:1044
    fn mul(self, rhs: f32) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1049
impl MulAssign<f32> for Quat {
    // src/f32/sse2/quat.rs:1051
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1056
impl MulAssign<&f32> for Quat {
    // src/f32/sse2/quat.rs:1058
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1063
impl Div<f32> for Quat {
    // src/f32/sse2/quat.rs:1064
    type Output = Self;
    // src/f32/sse2/quat.rs:1068
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1073
impl Div<&f32> for Quat {
    // src/f32/sse2/quat.rs:1074
    type Output = Self;
    // src/f32/sse2/quat.rs:1076
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1081
impl Div<&f32> for &Quat {
    // src/f32/sse2/quat.rs:1082
    type Output = Quat;
    // src/f32/sse2/quat.rs:1084
    fn div(self, rhs: &f32) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1089
impl Div<f32> for &Quat {
    // src/f32/sse2/quat.rs:1090
    type Output = Quat;
    // src/f32/sse2/quat.rs:1092
    fn div(self, rhs: f32) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1097
impl DivAssign<f32> for Quat {
    // src/f32/sse2/quat.rs:1099
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1104
impl DivAssign<&f32> for Quat {
    // src/f32/sse2/quat.rs:1106
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1111
impl Mul for Quat {
    // src/f32/sse2/quat.rs:1112
    type Output = Self;
    // src/f32/sse2/quat.rs:1123
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1128
impl Mul<&Self> for Quat {
    // src/f32/sse2/quat.rs:1129
    type Output = Self;
    // src/f32/sse2/quat.rs:1131
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1136
impl Mul<&Quat> for &Quat {
    // src/f32/sse2/quat.rs:1137
    type Output = Quat;
    // src/f32/sse2/quat.rs:1139
    fn mul(self, rhs: &Quat) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1144
impl Mul<Quat> for &Quat {
    // src/f32/sse2/quat.rs:1145
    type Output = Quat;
    // src/f32/sse2/quat.rs:1147
    fn mul(self, rhs: Quat) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1152
impl MulAssign for Quat {
    // src/f32/sse2/quat.rs:1154
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1159
impl MulAssign<&Self> for Quat {
    // src/f32/sse2/quat.rs:1161
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1166
impl Mul<Vec3> for Quat {
    // src/f32/sse2/quat.rs:1167
    type Output = Vec3;
    // src/f32/sse2/quat.rs:1174
    fn mul(self, rhs: Vec3) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1179
impl Mul<&Vec3> for Quat {
    // src/f32/sse2/quat.rs:1180
    type Output = Vec3;
    // src/f32/sse2/quat.rs:1182
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1187
impl Mul<&Vec3> for &Quat {
    // src/f32/sse2/quat.rs:1188
    type Output = Vec3;
    // src/f32/sse2/quat.rs:1190
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1195
impl Mul<Vec3> for &Quat {
    // src/f32/sse2/quat.rs:1196
    type Output = Vec3;
    // src/f32/sse2/quat.rs:1198
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1203
impl Mul<Vec3A> for Quat {
    // src/f32/sse2/quat.rs:1204
    type Output = Vec3A;
    // src/f32/sse2/quat.rs:1206
    fn mul(self, rhs: Vec3A) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1211
impl Mul<&Vec3A> for Quat {
    // src/f32/sse2/quat.rs:1212
    type Output = Vec3A;
    // src/f32/sse2/quat.rs:1214
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1219
impl Mul<&Vec3A> for &Quat {
    // src/f32/sse2/quat.rs:1220
    type Output = Vec3A;
    // src/f32/sse2/quat.rs:1222
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1227
impl Mul<Vec3A> for &Quat {
    // src/f32/sse2/quat.rs:1228
    type Output = Vec3A;
    // src/f32/sse2/quat.rs:1230
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1235
impl Neg for Quat {
    // src/f32/sse2/quat.rs:1236
    type Output = Self;
    // src/f32/sse2/quat.rs:1238
    fn neg(self) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1243
impl Neg for &Quat {
    // src/f32/sse2/quat.rs:1244
    type Output = Quat;
    // src/f32/sse2/quat.rs:1246
    fn neg(self) -> Quat {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1251
impl Default for Quat {
    // src/f32/sse2/quat.rs:1253
    fn default() -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1258
impl PartialEq for Quat {
    // src/f32/sse2/quat.rs:1260
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1265
impl AsRef<[f32; 4]> for Quat {
    // src/f32/sse2/quat.rs:1267
    fn as_ref(&self) -> &[f32; 4] {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1272
impl Sum<Self> for Quat {
    // src/f32/sse2/quat.rs:1273
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1281
impl<'a> Sum<&'a Self> for Quat {
    // src/f32/sse2/quat.rs:1282
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1290
impl Product for Quat {
    // src/f32/sse2/quat.rs:1291
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1299
impl<'a> Product<&'a Self> for Quat {
    // src/f32/sse2/quat.rs:1300
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1308
impl From<Quat> for Vec4 {
    // src/f32/sse2/quat.rs:1310
    fn from(q: Quat) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1315
impl From<Quat> for (f32, f32, f32, f32) {
    // src/f32/sse2/quat.rs:1317
    fn from(q: Quat) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1322
impl From<Quat> for [f32; 4] {
    // src/f32/sse2/quat.rs:1324
    fn from(q: Quat) -> Self {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1336
impl Deref for Quat {
    // src/f32/sse2/quat.rs:1337
    type Target = crate::deref::Vec4<f32>;
    // src/f32/sse2/quat.rs:1339
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// src/f32/sse2/quat.rs:1344
impl DerefMut for Quat {
    // src/f32/sse2/quat.rs:1346
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:41
#[derive(Clone, Copy)]
#[repr(C, align(16))]
pub struct Mat2 {
    // The SIMD register of the real type, as four private lanes.
    x: f32,
    y: f32,
    z: f32,
    w: f32,
}

impl Mat2 {
    // src/f32/sse2/mat2.rs:68
    pub const fn from_cols(x_axis: Vec2, y_axis: Vec2) -> Self {
        Self { x: x_axis.x, y: x_axis.y, z: y_axis.x, w: y_axis.y }
    }
}

// src/f32/sse2/mat2.rs:43
impl Mat2 {
    // src/f32/sse2/mat2.rs:45
    pub const ZERO: Self = Self::from_cols(Vec2::ZERO, Vec2::ZERO);
    // src/f32/sse2/mat2.rs:48
    pub const IDENTITY: Self = Self::from_cols(Vec2::X, Vec2::Y);
    // src/f32/sse2/mat2.rs:51
    pub const NAN: Self = Self::from_cols(Vec2::NAN, Vec2::NAN);
    // src/f32/sse2/mat2.rs:82
    pub const fn from_cols_array(m: &[f32; 4]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:90
    pub const fn to_cols_array(&self) -> [f32; 4] {
        todo!()
    }
    // src/f32/sse2/mat2.rs:99
    pub const fn from_cols_array_2d(m: &[[f32; 2]; 2]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:107
    pub const fn to_cols_array_2d(&self) -> [[f32; 2]; 2] {
        todo!()
    }
    // src/f32/sse2/mat2.rs:115
    pub const fn from_diagonal(diagonal: Vec2) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:123
    pub fn from_scale_angle(scale: Vec2, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:131
    pub fn from_angle(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:139
    pub fn from_mat3(m: Mat3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:151
    pub fn from_mat3_minor(m: Mat3, i: usize, j: usize) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:169
    pub fn from_mat3a(m: Mat3A) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:181
    pub fn from_mat3a_minor(m: Mat3A, i: usize, j: usize) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:203
    pub const fn from_cols_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:213
    pub fn write_cols_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/sse2/mat2.rs:227
    pub fn col(&self, index: usize) -> Vec2 {
        todo!()
    }
    // src/f32/sse2/mat2.rs:241
    pub fn col_mut(&mut self, index: usize) -> &mut Vec2 {
        todo!()
    }
    // src/f32/sse2/mat2.rs:256
    pub fn row(&self, index: usize) -> Vec2 {
        todo!()
    }
    // src/f32/sse2/mat2.rs:268
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // src/f32/sse2/mat2.rs:275
    pub fn is_nan(&self) -> bool {
        todo!()
    }
    // src/f32/sse2/mat2.rs:282
    pub fn transpose(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:289
    pub fn determinant(&self) -> f32 {
        todo!()
    }
    // src/f32/sse2/mat2.rs:308
    pub fn inverse(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:326
    pub fn mul_vec2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/sse2/mat2.rs:344
    pub fn mul_mat2(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:351
    pub fn add_mat2(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:358
    pub fn sub_mat2(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:365
    pub fn mul_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:372
    pub fn div_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat2.rs:387
    pub fn abs_diff_eq(&self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/sse2/mat2.rs:395
    pub fn abs(&self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:405
impl Default for Mat2 {
    // src/f32/sse2/mat2.rs:407
    fn default() -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:412
impl Add for Mat2 {
    // src/f32/sse2/mat2.rs:413
    type Output = Self;
    // src/f32/sse2/mat2.rs:415
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:420
impl Add<&Self> for Mat2 {
    // src/f32/sse2/mat2.rs:421
    type Output = Self;
    // src/f32/sse2/mat2.rs:423
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:428
impl Add<&Mat2> for &Mat2 {
    // src/f32/sse2/mat2.rs:429
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:431
    fn add(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:436
impl Add<Mat2> for &Mat2 {
    // src/f32/sse2/mat2.rs:437
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:439
    fn add(self, rhs: Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:444
impl AddAssign for Mat2 {
    // src/f32/sse2/mat2.rs:446
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:451
impl AddAssign<&Self> for Mat2 {
    // src/f32/sse2/mat2.rs:453
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:458
impl Sub for Mat2 {
    // src/f32/sse2/mat2.rs:459
    type Output = Self;
    // src/f32/sse2/mat2.rs:461
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:466
impl Sub<&Self> for Mat2 {
    // src/f32/sse2/mat2.rs:467
    type Output = Self;
    // src/f32/sse2/mat2.rs:469
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:474
impl Sub<&Mat2> for &Mat2 {
    // src/f32/sse2/mat2.rs:475
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:477
    fn sub(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:482
impl Sub<Mat2> for &Mat2 {
    // src/f32/sse2/mat2.rs:483
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:485
    fn sub(self, rhs: Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:490
impl SubAssign for Mat2 {
    // src/f32/sse2/mat2.rs:492
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:497
impl SubAssign<&Self> for Mat2 {
    // src/f32/sse2/mat2.rs:499
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:504
impl Neg for Mat2 {
    // src/f32/sse2/mat2.rs:505
    type Output = Self;
    // src/f32/sse2/mat2.rs:507
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:512
impl Neg for &Mat2 {
    // src/f32/sse2/mat2.rs:513
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:515
    fn neg(self) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:520
impl Mul for Mat2 {
    // src/f32/sse2/mat2.rs:521
    type Output = Self;
    // src/f32/sse2/mat2.rs:523
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:540
impl Mul<&Self> for Mat2 {
    // src/f32/sse2/mat2.rs:541
    type Output = Self;
    // src/f32/sse2/mat2.rs:543
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:548
impl Mul<&Mat2> for &Mat2 {
    // src/f32/sse2/mat2.rs:549
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:551
    fn mul(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:556
impl Mul<Mat2> for &Mat2 {
    // src/f32/sse2/mat2.rs:557
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:559
    fn mul(self, rhs: Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:564
impl MulAssign for Mat2 {
    // src/f32/sse2/mat2.rs:566
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:571
impl MulAssign<&Self> for Mat2 {
    // src/f32/sse2/mat2.rs:573
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:578
impl Mul<Vec2> for Mat2 {
    // src/f32/sse2/mat2.rs:579
    type Output = Vec2;
    // src/f32/sse2/mat2.rs:581
    fn mul(self, rhs: Vec2) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:586
impl Mul<&Vec2> for Mat2 {
    // src/f32/sse2/mat2.rs:587
    type Output = Vec2;
    // src/f32/sse2/mat2.rs:589
    fn mul(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:594
impl Mul<&Vec2> for &Mat2 {
    // src/f32/sse2/mat2.rs:595
    type Output = Vec2;
    // src/f32/sse2/mat2.rs:597
    fn mul(self, rhs: &Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:602
impl Mul<Vec2> for &Mat2 {
    // src/f32/sse2/mat2.rs:603
    type Output = Vec2;
    // src/f32/sse2/mat2.rs:605
    fn mul(self, rhs: Vec2) -> Vec2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:610
impl Mul<Mat2> for f32 {
    // src/f32/sse2/mat2.rs:611
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:613
    fn mul(self, rhs: Mat2) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:618
impl Mul<&Mat2> for f32 {
    // src/f32/sse2/mat2.rs:619
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:621
    fn mul(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:626
impl Mul<&Mat2> for &f32 {
    // src/f32/sse2/mat2.rs:627
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:629
    fn mul(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:634
impl Mul<Mat2> for &f32 {
    // src/f32/sse2/mat2.rs:635
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:637
    fn mul(self, rhs: Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:642
impl Mul<f32> for Mat2 {
    // src/f32/sse2/mat2.rs:643
    type Output = Self;
    // src/f32/sse2/mat2.rs:645
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:650
impl Mul<&f32> for Mat2 {
    // src/f32/sse2/mat2.rs:651
    type Output = Self;
    // src/f32/sse2/mat2.rs:653
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:658
impl Mul<&f32> for &Mat2 {
    // src/f32/sse2/mat2.rs:659
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:661
    fn mul(self, rhs: &f32) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:666
impl Mul<f32> for &Mat2 {
    // src/f32/sse2/mat2.rs:667
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:669
    fn mul(self, rhs: f32) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:674
impl MulAssign<f32> for Mat2 {
    // src/f32/sse2/mat2.rs:676
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:681
impl MulAssign<&f32> for Mat2 {
    // src/f32/sse2/mat2.rs:683
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:688
impl Div<Mat2> for f32 {
    // src/f32/sse2/mat2.rs:689
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:691
    fn div(self, rhs: Mat2) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:696
impl Div<&Mat2> for f32 {
    // src/f32/sse2/mat2.rs:697
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:699
    fn div(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:704
impl Div<&Mat2> for &f32 {
    // src/f32/sse2/mat2.rs:705
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:707
    fn div(self, rhs: &Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:712
impl Div<Mat2> for &f32 {
    // src/f32/sse2/mat2.rs:713
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:715
    fn div(self, rhs: Mat2) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:720
impl Div<f32> for Mat2 {
    // src/f32/sse2/mat2.rs:721
    type Output = Self;
    // src/f32/sse2/mat2.rs:723
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:728
impl Div<&f32> for Mat2 {
    // src/f32/sse2/mat2.rs:729
    type Output = Self;
    // src/f32/sse2/mat2.rs:731
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:736
impl Div<&f32> for &Mat2 {
    // src/f32/sse2/mat2.rs:737
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:739
    fn div(self, rhs: &f32) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:744
impl Div<f32> for &Mat2 {
    // src/f32/sse2/mat2.rs:745
    type Output = Mat2;
    // src/f32/sse2/mat2.rs:747
    fn div(self, rhs: f32) -> Mat2 {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:752
impl DivAssign<f32> for Mat2 {
    // src/f32/sse2/mat2.rs:754
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:759
impl DivAssign<&f32> for Mat2 {
    // src/f32/sse2/mat2.rs:761
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:766
impl Sum<Self> for Mat2 {
    // src/f32/sse2/mat2.rs:767
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:775
impl<'a> Sum<&'a Self> for Mat2 {
    // src/f32/sse2/mat2.rs:776
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:784
impl Product for Mat2 {
    // src/f32/sse2/mat2.rs:785
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:793
impl<'a> Product<&'a Self> for Mat2 {
    // src/f32/sse2/mat2.rs:794
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:802
impl PartialEq for Mat2 {
    // src/f32/sse2/mat2.rs:804
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:809
impl AsRef<[f32; 4]> for Mat2 {
    // src/f32/sse2/mat2.rs:811
    fn as_ref(&self) -> &[f32; 4] {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:816
impl AsMut<[f32; 4]> for Mat2 {
    // src/f32/sse2/mat2.rs:818
    fn as_mut(&mut self) -> &mut [f32; 4] {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:823
impl core::ops::Deref for Mat2 {
    // src/f32/sse2/mat2.rs:824
    type Target = crate::deref::Cols2<Vec2>;
    // src/f32/sse2/mat2.rs:826
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:831
impl core::ops::DerefMut for Mat2 {
    // src/f32/sse2/mat2.rs:833
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:838
impl fmt::Debug for Mat2 {
    // src/f32/sse2/mat2.rs:839
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/mat2.rs:847
impl fmt::Display for Mat2 {
    // src/f32/sse2/mat2.rs:848
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/mat3.rs:54
#[derive(Clone, Copy)]
#[repr(C)]
pub struct Mat3 {
    pub x_axis: Vec3,
    pub y_axis: Vec3,
    pub z_axis: Vec3,
}

impl Mat3 {
    // src/f32/mat3.rs:94
    pub const fn from_cols(x_axis: Vec3, y_axis: Vec3, z_axis: Vec3) -> Self {
        Self { x_axis, y_axis, z_axis }
    }
}

// src/f32/mat3.rs:60
impl Mat3 {
    // src/f32/mat3.rs:62
    pub const ZERO: Self = Self::from_cols(Vec3::ZERO, Vec3::ZERO, Vec3::ZERO);
    // src/f32/mat3.rs:65
    pub const IDENTITY: Self = Self::from_cols(Vec3::X, Vec3::Y, Vec3::Z);
    // src/f32/mat3.rs:68
    pub const NAN: Self = Self::from_cols(Vec3::NAN, Vec3::NAN, Vec3::NAN);
    // src/f32/mat3.rs:107
    pub const fn from_cols_array(m: &[f32; 9]) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:115
    pub const fn to_cols_array(&self) -> [f32; 9] {
        todo!()
    }
    // src/f32/mat3.rs:134
    pub const fn from_cols_array_2d(m: &[[f32; 3]; 3]) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:146
    pub const fn to_cols_array_2d(&self) -> [[f32; 3]; 3] {
        todo!()
    }
    // src/f32/mat3.rs:158
    pub const fn from_diagonal(diagonal: Vec3) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:167
    pub fn from_mat4(m: Mat4) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:183
    pub fn from_mat4_minor(m: Mat4, i: usize, j: usize) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:212
    pub fn from_quat(rotation: Quat) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:243
    pub fn from_axis_angle(axis: Vec3, angle: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:265
    pub fn from_euler(order: EulerRot, a: f32, b: f32, c: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:279
    pub fn to_euler(&self, order: EulerRot) -> (f32, f32, f32) {
        todo!()
    }
    // src/f32/mat3.rs:291
    pub fn from_rotation_x(angle: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:303
    pub fn from_rotation_y(angle: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:315
    pub fn from_rotation_z(angle: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:330
    pub fn from_translation(translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:345
    pub fn from_angle(angle: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:357
    pub fn from_scale_angle_translation(scale: Vec2, angle: f32, translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:376
    pub fn from_scale(scale: Vec2) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:392
    pub fn from_mat2(m: Mat2) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:403
    pub const fn from_cols_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:416
    pub fn write_cols_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/mat3.rs:435
    pub fn col(&self, index: usize) -> Vec3 {
        todo!()
    }
    // src/f32/mat3.rs:450
    pub fn col_mut(&mut self, index: usize) -> &mut Vec3 {
        todo!()
    }
    // src/f32/mat3.rs:466
    pub fn row(&self, index: usize) -> Vec3 {
        todo!()
    }
    // src/f32/mat3.rs:479
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // src/f32/mat3.rs:486
    pub fn is_nan(&self) -> bool {
        todo!()
    }
    // src/f32/mat3.rs:493
    pub fn transpose(&self) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:504
    pub fn determinant(&self) -> f32 {
        todo!()
    }
    // src/f32/mat3.rs:517
    pub fn inverse(&self) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:538
    pub fn transform_point2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/mat3.rs:554
    pub fn transform_vector2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/mat3.rs:568
    pub fn look_to_lh(dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:581
    pub fn look_to_rh(dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:605
    pub fn look_at_lh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:618
    pub fn look_at_rh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:625
    pub fn mul_vec3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/mat3.rs:635
    pub fn mul_vec3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/mat3.rs:642
    pub fn mul_mat3(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:649
    pub fn add_mat3(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:656
    pub fn sub_mat3(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:663
    pub fn mul_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:674
    pub fn div_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/mat3.rs:694
    pub fn abs_diff_eq(&self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/mat3.rs:703
    pub fn abs(&self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:717
impl Default for Mat3 {
    // src/f32/mat3.rs:719
    fn default() -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:724
impl Add for Mat3 {
    // src/f32/mat3.rs:725
    type Output = Self;
    // src/f32/mat3.rs:727
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:736
impl Add<&Self> for Mat3 {
    // src/f32/mat3.rs:737
    type Output = Self;
    // src/f32/mat3.rs:739
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:744
impl Add<&Mat3> for &Mat3 {
    // src/f32/mat3.rs:745
    type Output = Mat3;
    // src/f32/mat3.rs:747
    fn add(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:752
impl Add<Mat3> for &Mat3 {
    // src/f32/mat3.rs:753
    type Output = Mat3;
    // src/f32/mat3.rs:755
    fn add(self, rhs: Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:760
impl AddAssign for Mat3 {
    // src/f32/mat3.rs:762
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/mat3.rs:767
impl AddAssign<&Self> for Mat3 {
    // src/f32/mat3.rs:769
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/mat3.rs:774
impl Sub for Mat3 {
    // src/f32/mat3.rs:775
    type Output = Self;
    // src/f32/mat3.rs:777
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:786
impl Sub<&Self> for Mat3 {
    // src/f32/mat3.rs:787
    type Output = Self;
    // src/f32/mat3.rs:789
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:794
impl Sub<&Mat3> for &Mat3 {
    // src/f32/mat3.rs:795
    type Output = Mat3;
    // src/f32/mat3.rs:797
    fn sub(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:802
impl Sub<Mat3> for &Mat3 {
    // src/f32/mat3.rs:803
    type Output = Mat3;
    // src/f32/mat3.rs:805
    fn sub(self, rhs: Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:810
impl SubAssign for Mat3 {
    // src/f32/mat3.rs:812
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/mat3.rs:817
impl SubAssign<&Self> for Mat3 {
    // src/f32/mat3.rs:819
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/mat3.rs:824
impl Neg for Mat3 {
    // src/f32/mat3.rs:825
    type Output = Self;
    // src/f32/mat3.rs:827
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// src/f32/mat3.rs:832
impl Neg for &Mat3 {
    // src/f32/mat3.rs:833
    type Output = Mat3;
    // src/f32/mat3.rs:835
    fn neg(self) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:840
impl Mul for Mat3 {
    // src/f32/mat3.rs:841
    type Output = Self;
    // src/f32/mat3.rs:843
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:852
impl Mul<&Self> for Mat3 {
    // src/f32/mat3.rs:853
    type Output = Self;
    // src/f32/mat3.rs:855
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:860
impl Mul<&Mat3> for &Mat3 {
    // src/f32/mat3.rs:861
    type Output = Mat3;
    // src/f32/mat3.rs:863
    fn mul(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:868
impl Mul<Mat3> for &Mat3 {
    // src/f32/mat3.rs:869
    type Output = Mat3;
    // src/f32/mat3.rs:871
    fn mul(self, rhs: Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:876
impl MulAssign for Mat3 {
    // src/f32/mat3.rs:878
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/mat3.rs:883
impl MulAssign<&Self> for Mat3 {
    // src/f32/mat3.rs:885
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/mat3.rs:890
impl Mul<Vec3> for Mat3 {
    // src/f32/mat3.rs:891
    type Output = Vec3;
    // src/f32/mat3.rs:893
    fn mul(self, rhs: Vec3) -> Self::Output {
        todo!()
    }
}

// src/f32/mat3.rs:898
impl Mul<&Vec3> for Mat3 {
    // src/f32/mat3.rs:899
    type Output = Vec3;
    // src/f32/mat3.rs:901
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/mat3.rs:906
impl Mul<&Vec3> for &Mat3 {
    // src/f32/mat3.rs:907
    type Output = Vec3;
    // src/f32/mat3.rs:909
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/mat3.rs:914
impl Mul<Vec3> for &Mat3 {
    // src/f32/mat3.rs:915
    type Output = Vec3;
    // src/f32/mat3.rs:917
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/mat3.rs:922
impl Mul<Mat3> for f32 {
    // src/f32/mat3.rs:923
    type Output = Mat3;
    // src/f32/mat3.rs:925
    fn mul(self, rhs: Mat3) -> Self::Output {
        todo!()
    }
}

// src/f32/mat3.rs:930
impl Mul<&Mat3> for f32 {
    // src/f32/mat3.rs:931
    type Output = Mat3;
    // src/f32/mat3.rs:933
    fn mul(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:938
impl Mul<&Mat3> for &f32 {
    // src/f32/mat3.rs:939
    type Output = Mat3;
    // src/f32/mat3.rs:941
    fn mul(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:946
impl Mul<Mat3> for &f32 {
    // src/f32/mat3.rs:947
    type Output = Mat3;
    // src/f32/mat3.rs:949
    fn mul(self, rhs: Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:954
impl Mul<f32> for Mat3 {
    // src/f32/mat3.rs:955
    type Output = Self;
    // src/f32/mat3.rs:957
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:962
impl Mul<&f32> for Mat3 {
    // src/f32/mat3.rs:963
    type Output = Self;
    // src/f32/mat3.rs:965
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:970
impl Mul<&f32> for &Mat3 {
    // src/f32/mat3.rs:971
    type Output = Mat3;
    // src/f32/mat3.rs:973
    fn mul(self, rhs: &f32) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:978
impl Mul<f32> for &Mat3 {
    // src/f32/mat3.rs:979
    type Output = Mat3;
    // src/f32/mat3.rs:981
    fn mul(self, rhs: f32) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:986
impl MulAssign<f32> for Mat3 {
    // src/f32/mat3.rs:988
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/mat3.rs:993
impl MulAssign<&f32> for Mat3 {
    // src/f32/mat3.rs:995
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/mat3.rs:1000
impl Div<Mat3> for f32 {
    // src/f32/mat3.rs:1001
    type Output = Mat3;
    // src/f32/mat3.rs:1003
    fn div(self, rhs: Mat3) -> Self::Output {
        todo!()
    }
}

// src/f32/mat3.rs:1008
impl Div<&Mat3> for f32 {
    // src/f32/mat3.rs:1009
    type Output = Mat3;
    // src/f32/mat3.rs:1011
    fn div(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:1016
impl Div<&Mat3> for &f32 {
    // src/f32/mat3.rs:1017
    type Output = Mat3;
    // src/f32/mat3.rs:1019
    fn div(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:1024
impl Div<Mat3> for &f32 {
    // src/f32/mat3.rs:1025
    type Output = Mat3;
    // src/f32/mat3.rs:1027
    fn div(self, rhs: Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:1032
impl Div<f32> for Mat3 {
    // src/f32/mat3.rs:1033
    type Output = Self;
    // src/f32/mat3.rs:1035
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:1040
impl Div<&f32> for Mat3 {
    // src/f32/mat3.rs:1041
    type Output = Self;
    // src/f32/mat3.rs:1043
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:1048
impl Div<&f32> for &Mat3 {
    // src/f32/mat3.rs:1049
    type Output = Mat3;
    // src/f32/mat3.rs:1051
    fn div(self, rhs: &f32) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:1056
impl Div<f32> for &Mat3 {
    // src/f32/mat3.rs:1057
    type Output = Mat3;
    // src/f32/mat3.rs:1059
    fn div(self, rhs: f32) -> Mat3 {
        todo!()
    }
}

// src/f32/mat3.rs:1064
impl DivAssign<f32> for Mat3 {
    // src/f32/mat3.rs:1066
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/mat3.rs:1071
impl DivAssign<&f32> for Mat3 {
    // src/f32/mat3.rs:1073
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/mat3.rs:1078
impl Mul<Vec3A> for Mat3 {
    // src/f32/mat3.rs:1079
    type Output = Vec3A;
    // src/f32/mat3.rs:1081
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/mat3.rs:1086
impl Mul<&Vec3A> for Mat3 {
    // src/f32/mat3.rs:1087
    type Output = Vec3A;
    // src/f32/mat3.rs:1089
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/mat3.rs:1094
impl Mul<&Vec3A> for &Mat3 {
    // src/f32/mat3.rs:1095
    type Output = Vec3A;
    // src/f32/mat3.rs:1097
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/mat3.rs:1102
impl Mul<Vec3A> for &Mat3 {
    // src/f32/mat3.rs:1103
    type Output = Vec3A;
    // src/f32/mat3.rs:1105
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/mat3.rs:1110
impl From<Mat3A> for Mat3 {
    // src/f32/mat3.rs:1112
    fn from(m: Mat3A) -> Self {
        todo!()
    }
}

// src/f32/mat3.rs:1121
impl Sum<Self> for Mat3 {
    // src/f32/mat3.rs:1122
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/mat3.rs:1130
impl<'a> Sum<&'a Self> for Mat3 {
    // src/f32/mat3.rs:1131
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/mat3.rs:1139
impl Product for Mat3 {
    // src/f32/mat3.rs:1140
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/mat3.rs:1148
impl<'a> Product<&'a Self> for Mat3 {
    // src/f32/mat3.rs:1149
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/mat3.rs:1157
impl PartialEq for Mat3 {
    // src/f32/mat3.rs:1159
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/mat3.rs:1164
impl AsRef<[f32; 9]> for Mat3 {
    // src/f32/mat3.rs:1166
    fn as_ref(&self) -> &[f32; 9] {
        todo!()
    }
}

// src/f32/mat3.rs:1171
impl AsMut<[f32; 9]> for Mat3 {
    // src/f32/mat3.rs:1173
    fn as_mut(&mut self) -> &mut [f32; 9] {
        todo!()
    }
}

// src/f32/mat3.rs:1178
impl fmt::Debug for Mat3 {
    // src/f32/mat3.rs:1179
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/mat3.rs:1188
impl fmt::Display for Mat3 {
    // src/f32/mat3.rs:1189
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:59
#[derive(Clone, Copy)]
#[repr(C)]
pub struct Mat3A {
    pub x_axis: Vec3A,
    pub y_axis: Vec3A,
    pub z_axis: Vec3A,
}

impl Mat3A {
    // src/f32/sse2/mat3a.rs:99
    pub const fn from_cols(x_axis: Vec3A, y_axis: Vec3A, z_axis: Vec3A) -> Self {
        Self { x_axis, y_axis, z_axis }
    }
}

// src/f32/sse2/mat3a.rs:65
impl Mat3A {
    // src/f32/sse2/mat3a.rs:67
    pub const ZERO: Self = Self::from_cols(Vec3A::ZERO, Vec3A::ZERO, Vec3A::ZERO);
    // src/f32/sse2/mat3a.rs:70
    pub const IDENTITY: Self = Self::from_cols(Vec3A::X, Vec3A::Y, Vec3A::Z);
    // src/f32/sse2/mat3a.rs:73
    pub const NAN: Self = Self::from_cols(Vec3A::NAN, Vec3A::NAN, Vec3A::NAN);
    // src/f32/sse2/mat3a.rs:112
    pub const fn from_cols_array(m: &[f32; 9]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:120
    pub const fn to_cols_array(&self) -> [f32; 9] {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:136
    pub const fn from_cols_array_2d(m: &[[f32; 3]; 3]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:148
    pub const fn to_cols_array_2d(&self) -> [[f32; 3]; 3] {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:160
    pub const fn from_diagonal(diagonal: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:169
    pub fn from_mat4(m: Mat4) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:185
    pub fn from_mat4_minor(m: Mat4, i: usize, j: usize) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:278
    pub fn from_quat(rotation: Quat) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:309
    pub fn from_axis_angle(axis: Vec3, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:331
    pub fn from_euler(order: EulerRot, a: f32, b: f32, c: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:345
    pub fn to_euler(&self, order: EulerRot) -> (f32, f32, f32) {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:357
    pub fn from_rotation_x(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:369
    pub fn from_rotation_y(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:381
    pub fn from_rotation_z(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:396
    pub fn from_translation(translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:411
    pub fn from_angle(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:427
    pub fn from_scale_angle_translation(scale: Vec2, angle: f32, translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:446
    pub fn from_scale(scale: Vec2) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:462
    pub fn from_mat2(m: Mat2) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:473
    pub const fn from_cols_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:486
    pub fn write_cols_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:505
    pub fn col(&self, index: usize) -> Vec3A {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:520
    pub fn col_mut(&mut self, index: usize) -> &mut Vec3A {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:536
    pub fn row(&self, index: usize) -> Vec3A {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:549
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:556
    pub fn is_nan(&self) -> bool {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:563
    pub fn transpose(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:579
    pub fn determinant(&self) -> f32 {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:592
    pub fn inverse(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:613
    pub fn transform_point2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:629
    pub fn transform_vector2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:643
    pub fn look_to_lh(dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:656
    pub fn look_to_rh(dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:680
    pub fn look_at_lh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:693
    pub fn look_at_rh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:700
    pub fn mul_vec3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:707
    pub fn mul_vec3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:717
    pub fn mul_mat3(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:724
    pub fn add_mat3(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:731
    pub fn sub_mat3(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:738
    pub fn mul_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:749
    pub fn div_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:769
    pub fn abs_diff_eq(&self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/sse2/mat3a.rs:778
    pub fn abs(&self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:792
impl Default for Mat3A {
    // src/f32/sse2/mat3a.rs:794
    fn default() -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:799
impl Add for Mat3A {
    // src/f32/sse2/mat3a.rs:800
    type Output = Self;
    // src/f32/sse2/mat3a.rs:802
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:811
impl Add<&Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:812
    type Output = Self;
    // src/f32/sse2/mat3a.rs:814
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:819
impl Add<&Mat3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:820
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:822
    fn add(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:827
impl Add<Mat3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:828
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:830
    fn add(self, rhs: Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:835
impl AddAssign for Mat3A {
    // src/f32/sse2/mat3a.rs:837
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:842
impl AddAssign<&Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:844
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:849
impl Sub for Mat3A {
    // src/f32/sse2/mat3a.rs:850
    type Output = Self;
    // src/f32/sse2/mat3a.rs:852
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:861
impl Sub<&Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:862
    type Output = Self;
    // src/f32/sse2/mat3a.rs:864
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:869
impl Sub<&Mat3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:870
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:872
    fn sub(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:877
impl Sub<Mat3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:878
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:880
    fn sub(self, rhs: Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:885
impl SubAssign for Mat3A {
    // src/f32/sse2/mat3a.rs:887
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:892
impl SubAssign<&Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:894
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:899
impl Neg for Mat3A {
    // src/f32/sse2/mat3a.rs:900
    type Output = Self;
    // src/f32/sse2/mat3a.rs:902
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:907
impl Neg for &Mat3A {
    // src/f32/sse2/mat3a.rs:908
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:910
    fn neg(self) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:915
impl Mul for Mat3A {
    // src/f32/sse2/mat3a.rs:916
    type Output = Self;
    // src/f32/sse2/mat3a.rs:918
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:927
impl Mul<&Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:928
    type Output = Self;
    // src/f32/sse2/mat3a.rs:930
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:935
impl Mul<&Mat3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:936
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:938
    fn mul(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:943
impl Mul<Mat3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:944
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:946
    fn mul(self, rhs: Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:951
impl MulAssign for Mat3A {
    // src/f32/sse2/mat3a.rs:953
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:958
impl MulAssign<&Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:960
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:965
impl Mul<Vec3A> for Mat3A {
    // src/f32/sse2/mat3a.rs:966
    type Output = Vec3A;
    // src/f32/sse2/mat3a.rs:968
    fn mul(self, rhs: Vec3A) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:973
impl Mul<&Vec3A> for Mat3A {
    // src/f32/sse2/mat3a.rs:974
    type Output = Vec3A;
    // src/f32/sse2/mat3a.rs:976
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:981
impl Mul<&Vec3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:982
    type Output = Vec3A;
    // src/f32/sse2/mat3a.rs:984
    fn mul(self, rhs: &Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:989
impl Mul<Vec3A> for &Mat3A {
    // src/f32/sse2/mat3a.rs:990
    type Output = Vec3A;
    // src/f32/sse2/mat3a.rs:992
    fn mul(self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:997
impl Mul<Mat3A> for f32 {
    // src/f32/sse2/mat3a.rs:998
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1000
    fn mul(self, rhs: Mat3A) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1005
impl Mul<&Mat3A> for f32 {
    // src/f32/sse2/mat3a.rs:1006
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1008
    fn mul(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1013
impl Mul<&Mat3A> for &f32 {
    // src/f32/sse2/mat3a.rs:1014
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1016
    fn mul(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1021
impl Mul<Mat3A> for &f32 {
    // src/f32/sse2/mat3a.rs:1022
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1024
    fn mul(self, rhs: Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1029
impl Mul<f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1030
    type Output = Self;
    // src/f32/sse2/mat3a.rs:1032
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1037
impl Mul<&f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1038
    type Output = Self;
    // src/f32/sse2/mat3a.rs:1040
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1045
impl Mul<&f32> for &Mat3A {
    // src/f32/sse2/mat3a.rs:1046
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1048
    fn mul(self, rhs: &f32) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1053
impl Mul<f32> for &Mat3A {
    // src/f32/sse2/mat3a.rs:1054
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1056
    fn mul(self, rhs: f32) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1061
impl MulAssign<f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1063
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1068
impl MulAssign<&f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1070
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1075
impl Div<Mat3A> for f32 {
    // src/f32/sse2/mat3a.rs:1076
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1078
    fn div(self, rhs: Mat3A) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1083
impl Div<&Mat3A> for f32 {
    // src/f32/sse2/mat3a.rs:1084
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1086
    fn div(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1091
impl Div<&Mat3A> for &f32 {
    // src/f32/sse2/mat3a.rs:1092
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1094
    fn div(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1099
impl Div<Mat3A> for &f32 {
    // src/f32/sse2/mat3a.rs:1100
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1102
    fn div(self, rhs: Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1107
impl Div<f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1108
    type Output = Self;
    // src/f32/sse2/mat3a.rs:1110
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1115
impl Div<&f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1116
    type Output = Self;
    // src/f32/sse2/mat3a.rs:1118
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1123
impl Div<&f32> for &Mat3A {
    // src/f32/sse2/mat3a.rs:1124
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1126
    fn div(self, rhs: &f32) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1131
impl Div<f32> for &Mat3A {
    // src/f32/sse2/mat3a.rs:1132
    type Output = Mat3A;
    // src/f32/sse2/mat3a.rs:1134
    fn div(self, rhs: f32) -> Mat3A {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1139
impl DivAssign<f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1141
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1146
impl DivAssign<&f32> for Mat3A {
    // src/f32/sse2/mat3a.rs:1148
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1153
impl Mul<Vec3> for Mat3A {
    // src/f32/sse2/mat3a.rs:1154
    type Output = Vec3;
    // src/f32/sse2/mat3a.rs:1156
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1161
impl Mul<&Vec3> for Mat3A {
    // src/f32/sse2/mat3a.rs:1162
    type Output = Vec3;
    // src/f32/sse2/mat3a.rs:1164
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1169
impl Mul<&Vec3> for &Mat3A {
    // src/f32/sse2/mat3a.rs:1170
    type Output = Vec3;
    // src/f32/sse2/mat3a.rs:1172
    fn mul(self, rhs: &Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1177
impl Mul<Vec3> for &Mat3A {
    // src/f32/sse2/mat3a.rs:1178
    type Output = Vec3;
    // src/f32/sse2/mat3a.rs:1180
    fn mul(self, rhs: Vec3) -> Vec3 {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1185
impl From<Mat3> for Mat3A {
    // src/f32/sse2/mat3a.rs:1187
    fn from(m: Mat3) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1196
impl Sum<Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:1197
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1205
impl<'a> Sum<&'a Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:1206
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1214
impl Product for Mat3A {
    // src/f32/sse2/mat3a.rs:1215
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1223
impl<'a> Product<&'a Self> for Mat3A {
    // src/f32/sse2/mat3a.rs:1224
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1232
impl PartialEq for Mat3A {
    // src/f32/sse2/mat3a.rs:1234
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1239
impl fmt::Debug for Mat3A {
    // src/f32/sse2/mat3a.rs:1240
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/mat3a.rs:1249
impl fmt::Display for Mat3A {
    // src/f32/sse2/mat3a.rs:1250
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:65
#[derive(Clone, Copy)]
#[repr(C)]
pub struct Mat4 {
    pub x_axis: Vec4,
    pub y_axis: Vec4,
    pub z_axis: Vec4,
    pub w_axis: Vec4,
}

impl Mat4 {
    // src/f32/sse2/mat4.rs:114
    pub const fn from_cols(x_axis: Vec4, y_axis: Vec4, z_axis: Vec4, w_axis: Vec4) -> Self {
        Self { x_axis, y_axis, z_axis, w_axis }
    }
}

// src/f32/sse2/mat4.rs:72
impl Mat4 {
    // src/f32/sse2/mat4.rs:74
    pub const ZERO: Self = Self::from_cols(Vec4::ZERO, Vec4::ZERO, Vec4::ZERO, Vec4::ZERO);
    // src/f32/sse2/mat4.rs:77
    pub const IDENTITY: Self = Self::from_cols(Vec4::X, Vec4::Y, Vec4::Z, Vec4::W);
    // src/f32/sse2/mat4.rs:80
    pub const NAN: Self = Self::from_cols(Vec4::NAN, Vec4::NAN, Vec4::NAN, Vec4::NAN);
    // src/f32/sse2/mat4.rs:128
    pub const fn from_cols_array(m: &[f32; 16]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:139
    pub const fn to_cols_array(&self) -> [f32; 16] {
        todo!()
    }
    // src/f32/sse2/mat4.rs:156
    pub const fn from_cols_array_2d(m: &[[f32; 4]; 4]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:169
    pub const fn to_cols_array_2d(&self) -> [[f32; 4]; 4] {
        todo!()
    }
    // src/f32/sse2/mat4.rs:182
    pub const fn from_diagonal(diagonal: Vec4) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:192
    fn quat_to_axes(rotation: Quat) -> (Vec4, Vec4, Vec4) {
        todo!()
    }
    // src/f32/sse2/mat4.rs:226
    pub fn from_scale_rotation_translation(scale: Vec3, rotation: Quat, translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:246
    pub fn from_rotation_translation(rotation: Quat, translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:260
    pub fn to_scale_rotation_translation(&self) -> (Vec3, Quat, Vec3) {
        todo!()
    }
    // src/f32/sse2/mat4.rs:295
    pub fn from_quat(rotation: Quat) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:307
    pub fn from_mat3(m: Mat3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:322
    pub fn from_mat3_translation(mat3: Mat3, translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:338
    pub fn from_mat3a(m: Mat3A) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:353
    pub fn from_translation(translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:373
    pub fn from_axis_angle(axis: Vec3, angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:413
    pub fn from_euler(order: EulerRot, a: f32, b: f32, c: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:428
    pub fn to_euler(&self, order: EulerRot) -> (f32, f32, f32) {
        todo!()
    }
    // src/f32/sse2/mat4.rs:444
    pub fn from_rotation_x(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:461
    pub fn from_rotation_y(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:478
    pub fn from_rotation_z(angle: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:498
    pub fn from_scale(scale: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:517
    pub const fn from_cols_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:530
    pub fn write_cols_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/sse2/mat4.rs:556
    pub fn col(&self, index: usize) -> Vec4 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:572
    pub fn col_mut(&mut self, index: usize) -> &mut Vec4 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:589
    pub fn row(&self, index: usize) -> Vec4 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:603
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // src/f32/sse2/mat4.rs:613
    pub fn is_nan(&self) -> bool {
        todo!()
    }
    // src/f32/sse2/mat4.rs:620
    pub fn transpose(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:639
    pub fn determinant(&self) -> f32 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:685
    pub fn inverse(&self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:837
    pub fn look_to_lh(eye: Vec3, dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:851
    pub fn look_to_rh(eye: Vec3, dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:876
    pub fn look_at_lh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:889
    pub fn look_at_rh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:900
    pub fn frustum_rh_gl( left: f32, right: f32, bottom: f32, top: f32, z_near: f32, z_far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:932
    pub fn frustum_lh( left: f32, right: f32, bottom: f32, top: f32, z_near: f32, z_far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:965
    pub fn frustum_rh( left: f32, right: f32, bottom: f32, top: f32, z_near: f32, z_far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:998
    pub fn perspective_rh_gl( fov_y_radians: f32, aspect_ratio: f32, z_near: f32, z_far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1027
    pub fn perspective_lh(fov_y_radians: f32, aspect_ratio: f32, z_near: f32, z_far: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1051
    pub fn perspective_rh(fov_y_radians: f32, aspect_ratio: f32, z_near: f32, z_far: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1076
    pub fn perspective_infinite_lh(fov_y_radians: f32, aspect_ratio: f32, z_near: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1098
    pub fn perspective_infinite_reverse_lh( fov_y_radians: f32, aspect_ratio: f32, z_near: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1126
    pub fn perspective_infinite_rh(fov_y_radians: f32, aspect_ratio: f32, z_near: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1146
    pub fn perspective_infinite_reverse_rh( fov_y_radians: f32, aspect_ratio: f32, z_near: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1169
    pub fn orthographic_rh_gl( left: f32, right: f32, bottom: f32, top: f32, near: f32, far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1197
    pub fn orthographic_lh( left: f32, right: f32, bottom: f32, top: f32, near: f32, far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1226
    pub fn orthographic_rh( left: f32, right: f32, bottom: f32, top: f32, near: f32, far: f32, ) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1258
    pub fn project_point3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1281
    pub fn transform_point3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1302
    pub fn transform_vector3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1318
    pub fn project_point3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1332
    pub fn transform_point3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1346
    pub fn transform_vector3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1357
    pub fn mul_vec4(&self, rhs: Vec4) -> Vec4 {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1368
    pub fn mul_mat4(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1375
    pub fn add_mat4(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1382
    pub fn sub_mat4(&self, rhs: &Self) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1389
    pub fn mul_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1401
    pub fn div_scalar(&self, rhs: f32) -> Self {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1422
    pub fn abs_diff_eq(&self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/sse2/mat4.rs:1432
    pub fn abs(&self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1452
impl Default for Mat4 {
    // src/f32/sse2/mat4.rs:1454
    fn default() -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1459
impl Add for Mat4 {
    // src/f32/sse2/mat4.rs:1460
    type Output = Self;
    // src/f32/sse2/mat4.rs:1462
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1472
impl Add<&Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1473
    type Output = Self;
    // src/f32/sse2/mat4.rs:1475
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1480
impl Add<&Mat4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1481
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1483
    fn add(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1488
impl Add<Mat4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1489
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1491
    fn add(self, rhs: Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1496
impl AddAssign for Mat4 {
    // src/f32/sse2/mat4.rs:1498
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1503
impl AddAssign<&Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1505
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1510
impl Sub for Mat4 {
    // src/f32/sse2/mat4.rs:1511
    type Output = Self;
    // src/f32/sse2/mat4.rs:1513
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1523
impl Sub<&Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1524
    type Output = Self;
    // src/f32/sse2/mat4.rs:1526
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1531
impl Sub<&Mat4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1532
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1534
    fn sub(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1539
impl Sub<Mat4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1540
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1542
    fn sub(self, rhs: Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1547
impl SubAssign for Mat4 {
    // src/f32/sse2/mat4.rs:1549
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1554
impl SubAssign<&Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1556
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1561
impl Neg for Mat4 {
    // src/f32/sse2/mat4.rs:1562
    type Output = Self;
    // src/f32/sse2/mat4.rs:1564
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1574
impl Neg for &Mat4 {
    // src/f32/sse2/mat4.rs:1575
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1577
    fn neg(self) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1582
impl Mul for Mat4 {
    // src/f32/sse2/mat4.rs:1583
    type Output = Self;
    // src/f32/sse2/mat4.rs:1585
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1595
impl Mul<&Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1596
    type Output = Self;
    // src/f32/sse2/mat4.rs:1598
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1603
impl Mul<&Mat4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1604
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1606
    fn mul(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1611
impl Mul<Mat4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1612
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1614
    fn mul(self, rhs: Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1619
impl MulAssign for Mat4 {
    // src/f32/sse2/mat4.rs:1621
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1626
impl MulAssign<&Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1628
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1633
impl Mul<Vec4> for Mat4 {
    // src/f32/sse2/mat4.rs:1634
    type Output = Vec4;
    // src/f32/sse2/mat4.rs:1636
    fn mul(self, rhs: Vec4) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1641
impl Mul<&Vec4> for Mat4 {
    // src/f32/sse2/mat4.rs:1642
    type Output = Vec4;
    // src/f32/sse2/mat4.rs:1644
    fn mul(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1649
impl Mul<&Vec4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1650
    type Output = Vec4;
    // src/f32/sse2/mat4.rs:1652
    fn mul(self, rhs: &Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1657
impl Mul<Vec4> for &Mat4 {
    // src/f32/sse2/mat4.rs:1658
    type Output = Vec4;
    // src/f32/sse2/mat4.rs:1660
    fn mul(self, rhs: Vec4) -> Vec4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1665
impl Mul<Mat4> for f32 {
    // src/f32/sse2/mat4.rs:1666
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1668
    fn mul(self, rhs: Mat4) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1673
impl Mul<&Mat4> for f32 {
    // src/f32/sse2/mat4.rs:1674
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1676
    fn mul(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1681
impl Mul<&Mat4> for &f32 {
    // src/f32/sse2/mat4.rs:1682
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1684
    fn mul(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1689
impl Mul<Mat4> for &f32 {
    // src/f32/sse2/mat4.rs:1690
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1692
    fn mul(self, rhs: Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1697
impl Mul<f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1698
    type Output = Self;
    // src/f32/sse2/mat4.rs:1700
    fn mul(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1705
impl Mul<&f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1706
    type Output = Self;
    // src/f32/sse2/mat4.rs:1708
    fn mul(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1713
impl Mul<&f32> for &Mat4 {
    // src/f32/sse2/mat4.rs:1714
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1716
    fn mul(self, rhs: &f32) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1721
impl Mul<f32> for &Mat4 {
    // src/f32/sse2/mat4.rs:1722
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1724
    fn mul(self, rhs: f32) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1729
impl MulAssign<f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1731
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1736
impl MulAssign<&f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1738
    fn mul_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1743
impl Div<Mat4> for f32 {
    // src/f32/sse2/mat4.rs:1744
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1746
    fn div(self, rhs: Mat4) -> Self::Output {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1751
impl Div<&Mat4> for f32 {
    // src/f32/sse2/mat4.rs:1752
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1754
    fn div(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1759
impl Div<&Mat4> for &f32 {
    // src/f32/sse2/mat4.rs:1760
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1762
    fn div(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1767
impl Div<Mat4> for &f32 {
    // src/f32/sse2/mat4.rs:1768
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1770
    fn div(self, rhs: Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1775
impl Div<f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1776
    type Output = Self;
    // src/f32/sse2/mat4.rs:1778
    fn div(self, rhs: f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1783
impl Div<&f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1784
    type Output = Self;
    // src/f32/sse2/mat4.rs:1786
    fn div(self, rhs: &f32) -> Self {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1791
impl Div<&f32> for &Mat4 {
    // src/f32/sse2/mat4.rs:1792
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1794
    fn div(self, rhs: &f32) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1799
impl Div<f32> for &Mat4 {
    // src/f32/sse2/mat4.rs:1800
    type Output = Mat4;
    // src/f32/sse2/mat4.rs:1802
    fn div(self, rhs: f32) -> Mat4 {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1807
impl DivAssign<f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1809
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1814
impl DivAssign<&f32> for Mat4 {
    // src/f32/sse2/mat4.rs:1816
    fn div_assign(&mut self, rhs: &f32) {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1821
impl Sum<Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1822
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1830
impl<'a> Sum<&'a Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1831
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1839
impl Product for Mat4 {
    // src/f32/sse2/mat4.rs:1840
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1848
impl<'a> Product<&'a Self> for Mat4 {
    // src/f32/sse2/mat4.rs:1849
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1857
impl PartialEq for Mat4 {
    // src/f32/sse2/mat4.rs:1859
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1867
impl AsRef<[f32; 16]> for Mat4 {
    // src/f32/sse2/mat4.rs:1869
    fn as_ref(&self) -> &[f32; 16] {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1874
impl AsMut<[f32; 16]> for Mat4 {
    // src/f32/sse2/mat4.rs:1876
    fn as_mut(&mut self) -> &mut [f32; 16] {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1881
impl fmt::Debug for Mat4 {
    // src/f32/sse2/mat4.rs:1882
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/sse2/mat4.rs:1892
impl fmt::Display for Mat4 {
    // src/f32/sse2/mat4.rs:1893
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/f32/affine2.rs:24
#[derive(Copy, Clone)]
#[repr(C)]
pub struct Affine2 {
    pub matrix2: Mat2,
    pub translation: Vec2,
}

impl Affine2 {

}

// src/f32/affine2.rs:29
impl Affine2 {
    // src/f32/affine2.rs:37
    pub const ZERO: Self = Self { matrix2: Mat2::ZERO, translation: Vec2::ZERO, };
    // src/f32/affine2.rs:45
    pub const IDENTITY: Self = Self { matrix2: Mat2::IDENTITY, translation: Vec2::ZERO, };
    // src/f32/affine2.rs:51
    pub const NAN: Self = Self { matrix2: Mat2::NAN, translation: Vec2::NAN, };
    // src/f32/affine2.rs:66
    pub fn from_cols_array(m: &[f32; 6]) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:76
    pub fn to_cols_array(&self) -> [f32; 6] {
        todo!()
    }
    // src/f32/affine2.rs:89
    pub fn from_cols_array_2d(m: &[[f32; 2]; 3]) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:101
    pub fn to_cols_array_2d(&self) -> [[f32; 2]; 3] {
        todo!()
    }
    // src/f32/affine2.rs:116
    pub fn from_cols_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:129
    pub fn write_cols_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/affine2.rs:138
    pub fn from_scale(scale: Vec2) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:148
    pub fn from_angle(angle: f32) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:158
    pub fn from_translation(translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:168
    pub fn from_mat2(matrix2: Mat2) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:182
    pub fn from_mat2_translation(matrix2: Mat2, translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:196
    pub fn from_scale_angle_translation(scale: Vec2, angle: f32, translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:210
    pub fn from_angle_translation(angle: f32, translation: Vec2) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:220
    pub fn from_mat3(m: Mat3) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:231
    pub fn from_mat3a(m: Mat3A) -> Self {
        todo!()
    }
    // src/f32/affine2.rs:250
    pub fn to_scale_angle_translation(self) -> (Vec2, f32, Vec2) {
        todo!()
    }
    // src/f32/affine2.rs:270
    pub fn transform_point2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/affine2.rs:279
    pub fn transform_vector2(&self, rhs: Vec2) -> Vec2 {
        todo!()
    }
    // src/f32/affine2.rs:289
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // src/f32/affine2.rs:296
    pub fn is_nan(&self) -> bool {
        todo!()
    }
    // src/f32/affine2.rs:311
    pub fn abs_diff_eq(&self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/affine2.rs:321
    pub fn inverse(&self) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:340
impl Default for Affine2 {
    // src/f32/affine2.rs:342
    fn default() -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:347
impl Deref for Affine2 {
    // src/f32/affine2.rs:348
    type Target = crate::deref::Cols3<Vec2>;
    // src/f32/affine2.rs:350
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// src/f32/affine2.rs:355
impl DerefMut for Affine2 {
    // src/f32/affine2.rs:357
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// src/f32/affine2.rs:362
impl PartialEq for Affine2 {
    // src/f32/affine2.rs:364
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/affine2.rs:369
impl core::fmt::Debug for Affine2 {
    // src/f32/affine2.rs:370
    fn fmt(&self, fmt: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// src/f32/affine2.rs:378
impl core::fmt::Display for Affine2 {
    // src/f32/affine2.rs:379
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// src/f32/affine2.rs:396
impl<'a> core::iter::Product<&'a Self> for Affine2 {
    // src/f32/affine2.rs:397
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/affine2.rs:405
impl Mul for Affine2 {
    // src/f32/affine2.rs:406
    type Output = Self;
    // src/f32/affine2.rs:409
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:417
impl Mul<&Self> for Affine2 {
    // src/f32/affine2.rs:418
    type Output = Self;
    // src/f32/affine2.rs:420
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:425
impl Mul<&Affine2> for &Affine2 {
    // src/f32/affine2.rs:426
    type Output = Affine2;
    // src/f32/affine2.rs:428
    fn mul(self, rhs: &Affine2) -> Affine2 {
        todo!()
    }
}

// src/f32/affine2.rs:433
impl Mul<Affine2> for &Affine2 {
    // src/f32/affine2.rs:434
    type Output = Affine2;
    // src/f32/affine2.rs:436
    fn mul(self, rhs: Affine2) -> Affine2 {
        todo!()
    }
}

// src/f32/affine2.rs:441
impl MulAssign for Affine2 {
    // src/f32/affine2.rs:443
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/affine2.rs:448
impl MulAssign<&Self> for Affine2 {
    // src/f32/affine2.rs:450
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/affine2.rs:455
impl From<Affine2> for Mat3 {
    // src/f32/affine2.rs:457
    fn from(m: Affine2) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:466
impl Mul<Mat3> for Affine2 {
    // src/f32/affine2.rs:467
    type Output = Mat3;
    // src/f32/affine2.rs:470
    fn mul(self, rhs: Mat3) -> Self::Output {
        todo!()
    }
}

// src/f32/affine2.rs:475
impl Mul<&Mat3> for Affine2 {
    // src/f32/affine2.rs:476
    type Output = Mat3;
    // src/f32/affine2.rs:478
    fn mul(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/affine2.rs:483
impl Mul<&Mat3> for &Affine2 {
    // src/f32/affine2.rs:484
    type Output = Mat3;
    // src/f32/affine2.rs:486
    fn mul(self, rhs: &Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/affine2.rs:491
impl Mul<Mat3> for &Affine2 {
    // src/f32/affine2.rs:492
    type Output = Mat3;
    // src/f32/affine2.rs:494
    fn mul(self, rhs: Mat3) -> Mat3 {
        todo!()
    }
}

// src/f32/affine2.rs:499
impl Mul<Affine2> for Mat3 {
    // src/f32/affine2.rs:500
    type Output = Self;
    // src/f32/affine2.rs:503
    fn mul(self, rhs: Affine2) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:508
impl Mul<&Affine2> for Mat3 {
    // src/f32/affine2.rs:509
    type Output = Self;
    // src/f32/affine2.rs:511
    fn mul(self, rhs: &Affine2) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:516
impl Mul<&Affine2> for &Mat3 {
    // src/f32/affine2.rs:517
    type Output = Mat3;
    // src/f32/affine2.rs:519
    fn mul(self, rhs: &Affine2) -> Mat3 {
        todo!()
    }
}

// src/f32/affine2.rs:524
impl Mul<Affine2> for &Mat3 {
    // src/f32/affine2.rs:525
    type Output = Mat3;
    // src/f32/affine2.rs:527
    fn mul(self, rhs: Affine2) -> Mat3 {
        todo!()
    }
}

// src/f32/affine2.rs:532
impl MulAssign<Affine2> for Mat3 {
    // src/f32/affine2.rs:534
    fn mul_assign(&mut self, rhs: Affine2) {
        todo!()
    }
}

// src/f32/affine2.rs:539
impl MulAssign<&Affine2> for Mat3 {
    // src/f32/affine2.rs:541
    fn mul_assign(&mut self, rhs: &Affine2) {
        todo!()
    }
}

// src/f32/affine2.rs:546
impl Mul<Mat3A> for Affine2 {
    // src/f32/affine2.rs:547
    type Output = Mat3A;
    // src/f32/affine2.rs:550
    fn mul(self, rhs: Mat3A) -> Self::Output {
        todo!()
    }
}

// src/f32/affine2.rs:555
impl Mul<&Mat3A> for Affine2 {
    // src/f32/affine2.rs:556
    type Output = Mat3A;
    // src/f32/affine2.rs:558
    fn mul(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/affine2.rs:563
impl Mul<&Mat3A> for &Affine2 {
    // src/f32/affine2.rs:564
    type Output = Mat3A;
    // src/f32/affine2.rs:566
    fn mul(self, rhs: &Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/affine2.rs:571
impl Mul<Mat3A> for &Affine2 {
    // src/f32/affine2.rs:572
    type Output = Mat3A;
    // src/f32/affine2.rs:574
    fn mul(self, rhs: Mat3A) -> Mat3A {
        todo!()
    }
}

// src/f32/affine2.rs:579
impl Mul<Affine2> for Mat3A {
    // src/f32/affine2.rs:580
    type Output = Self;
    // src/f32/affine2.rs:583
    fn mul(self, rhs: Affine2) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:588
impl Mul<&Affine2> for Mat3A {
    // src/f32/affine2.rs:589
    type Output = Self;
    // src/f32/affine2.rs:591
    fn mul(self, rhs: &Affine2) -> Self {
        todo!()
    }
}

// src/f32/affine2.rs:596
impl Mul<&Affine2> for &Mat3A {
    // src/f32/affine2.rs:597
    type Output = Mat3A;
    // src/f32/affine2.rs:599
    fn mul(self, rhs: &Affine2) -> Mat3A {
        todo!()
    }
}

// src/f32/affine2.rs:604
impl Mul<Affine2> for &Mat3A {
    // src/f32/affine2.rs:605
    type Output = Mat3A;
    // src/f32/affine2.rs:607
    fn mul(self, rhs: Affine2) -> Mat3A {
        todo!()
    }
}

// src/f32/affine2.rs:612
impl MulAssign<Affine2> for Mat3A {
    // src/f32/affine2.rs:614
    fn mul_assign(&mut self, rhs: Affine2) {
        todo!()
    }
}

// src/f32/affine2.rs:619
impl MulAssign<&Affine2> for Mat3A {
    // src/f32/affine2.rs:621
    fn mul_assign(&mut self, rhs: &Affine2) {
        todo!()
    }
}

// src/f32/affine2.rs:626
impl From<Affine2> for Mat3A {
    // src/f32/affine2.rs:628
    fn from(m: Affine2) -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:31
#[derive(Copy, Clone)]
#[repr(C)]
pub struct Affine3A {
    pub matrix3: Mat3A,
    pub translation: Vec3A,
}

impl Affine3A {

}

// src/f32/affine3a.rs:36
impl Affine3A {
    // src/f32/affine3a.rs:44
    pub const ZERO: Self = Self { matrix3: Mat3A::ZERO, translation: Vec3A::ZERO, };
    // src/f32/affine3a.rs:52
    pub const IDENTITY: Self = Self { matrix3: Mat3A::IDENTITY, translation: Vec3A::ZERO, };
    // src/f32/affine3a.rs:58
    pub const NAN: Self = Self { matrix3: Mat3A::NAN, translation: Vec3A::NAN, };
    // src/f32/affine3a.rs:73
    pub fn from_cols_array(m: &[f32; 12]) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:85
    pub fn to_cols_array(&self) -> [f32; 12] {
        todo!()
    }
    // src/f32/affine3a.rs:99
    pub fn from_cols_array_2d(m: &[[f32; 3]; 4]) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:111
    pub fn to_cols_array_2d(&self) -> [[f32; 3]; 4] {
        todo!()
    }
    // src/f32/affine3a.rs:127
    pub fn from_cols_slice(slice: &[f32]) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:140
    pub fn write_cols_to_slice(self, slice: &mut [f32]) {
        todo!()
    }
    // src/f32/affine3a.rs:149
    pub fn from_scale(scale: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:158
    pub fn from_quat(rotation: Quat) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:169
    pub fn from_axis_angle(axis: Vec3, angle: f32) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:180
    pub fn from_rotation_x(angle: f32) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:191
    pub fn from_rotation_y(angle: f32) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:202
    pub fn from_rotation_z(angle: f32) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:212
    pub fn from_translation(translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:224
    pub fn from_mat3(mat3: Mat3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:238
    pub fn from_mat3_translation(mat3: Mat3, translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:253
    pub fn from_scale_rotation_translation(scale: Vec3, rotation: Quat, translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:271
    pub fn from_rotation_translation(rotation: Quat, translation: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:283
    pub fn from_mat4(m: Mat4) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:305
    pub fn to_scale_rotation_translation(&self) -> (Vec3, Quat, Vec3) {
        todo!()
    }
    // src/f32/affine3a.rs:337
    pub fn look_to_lh(eye: Vec3, dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:347
    pub fn look_to_rh(eye: Vec3, dir: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:371
    pub fn look_at_lh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:385
    pub fn look_at_rh(eye: Vec3, center: Vec3, up: Vec3) -> Self {
        todo!()
    }
    // src/f32/affine3a.rs:392
    pub fn transform_point3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/affine3a.rs:407
    pub fn transform_vector3(&self, rhs: Vec3) -> Vec3 {
        todo!()
    }
    // src/f32/affine3a.rs:418
    pub fn transform_point3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/affine3a.rs:428
    pub fn transform_vector3a(&self, rhs: Vec3A) -> Vec3A {
        todo!()
    }
    // src/f32/affine3a.rs:438
    pub fn is_finite(&self) -> bool {
        todo!()
    }
    // src/f32/affine3a.rs:445
    pub fn is_nan(&self) -> bool {
        todo!()
    }
    // src/f32/affine3a.rs:460
    pub fn abs_diff_eq(&self, rhs: Self, max_abs_diff: f32) -> bool {
        todo!()
    }
    // src/f32/affine3a.rs:470
    pub fn inverse(&self) -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:489
impl Default for Affine3A {
    // src/f32/affine3a.rs:491
    fn default() -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:496
impl Deref for Affine3A {
    // src/f32/affine3a.rs:497
    type Target = crate::deref::Cols4<Vec3A>;
    // src/f32/affine3a.rs:499
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// src/f32/affine3a.rs:504
impl DerefMut for Affine3A {
    // src/f32/affine3a.rs:506
    fn deref_mut(&mut self) -> &mut Self::Target {
        todo!()
    }
}

// src/f32/affine3a.rs:511
impl PartialEq for Affine3A {
    // src/f32/affine3a.rs:513
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/f32/affine3a.rs:518
impl core::fmt::Debug for Affine3A {
    // src/f32/affine3a.rs:519
    fn fmt(&self, fmt: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// src/f32/affine3a.rs:527
impl core::fmt::Display for Affine3A {
    // src/f32/affine3a.rs:528
    fn fmt(&self, f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// src/f32/affine3a.rs:552
impl<'a> core::iter::Product<&'a Self> for Affine3A {
    // src/f32/affine3a.rs:553
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/f32/affine3a.rs:561
impl Mul for Affine3A {
    // src/f32/affine3a.rs:562
    type Output = Self;
    // src/f32/affine3a.rs:565
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:573
impl Mul<&Self> for Affine3A {
    // src/f32/affine3a.rs:574
    type Output = Self;
    // src/f32/affine3a.rs:576
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:581
impl Mul<&Affine3A> for &Affine3A {
    // src/f32/affine3a.rs:582
    type Output = Affine3A;
    // src/f32/affine3a.rs:584
    fn mul(self, rhs: &Affine3A) -> Affine3A {
        todo!()
    }
}

// src/f32/affine3a.rs:589
impl Mul<Affine3A> for &Affine3A {
    // src/f32/affine3a.rs:590
    type Output = Affine3A;
    // src/f32/affine3a.rs:592
    fn mul(self, rhs: Affine3A) -> Affine3A {
        todo!()
    }
}

// src/f32/affine3a.rs:597
impl MulAssign for Affine3A {
    // src/f32/affine3a.rs:599
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/f32/affine3a.rs:604
impl MulAssign<&Self> for Affine3A {
    // src/f32/affine3a.rs:606
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/f32/affine3a.rs:611
impl Mul<Mat4> for Affine3A {
    // src/f32/affine3a.rs:612
    type Output = Mat4;
    // src/f32/affine3a.rs:615
    fn mul(self, rhs: Mat4) -> Self::Output {
        todo!()
    }
}

// src/f32/affine3a.rs:620
impl Mul<&Mat4> for Affine3A {
    // src/f32/affine3a.rs:621
    type Output = Mat4;
    // src/f32/affine3a.rs:623
    fn mul(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/affine3a.rs:628
impl Mul<&Mat4> for &Affine3A {
    // src/f32/affine3a.rs:629
    type Output = Mat4;
    // src/f32/affine3a.rs:631
    fn mul(self, rhs: &Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/affine3a.rs:636
impl Mul<Mat4> for &Affine3A {
    // src/f32/affine3a.rs:637
    type Output = Mat4;
    // src/f32/affine3a.rs:639
    fn mul(self, rhs: Mat4) -> Mat4 {
        todo!()
    }
}

// src/f32/affine3a.rs:644
impl Mul<Affine3A> for Mat4 {
    // src/f32/affine3a.rs:645
    type Output = Self;
    // src/f32/affine3a.rs:648
    fn mul(self, rhs: Affine3A) -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:653
impl Mul<&Affine3A> for Mat4 {
    // src/f32/affine3a.rs:654
    type Output = Self;
    // src/f32/affine3a.rs:656
    fn mul(self, rhs: &Affine3A) -> Self {
        todo!()
    }
}

// src/f32/affine3a.rs:661
impl Mul<&Affine3A> for &Mat4 {
    // src/f32/affine3a.rs:662
    type Output = Mat4;
    // src/f32/affine3a.rs:664
    fn mul(self, rhs: &Affine3A) -> Mat4 {
        todo!()
    }
}

// src/f32/affine3a.rs:669
impl Mul<Affine3A> for &Mat4 {
    // src/f32/affine3a.rs:670
    type Output = Mat4;
    // src/f32/affine3a.rs:672
    fn mul(self, rhs: Affine3A) -> Mat4 {
        todo!()
    }
}

// src/f32/affine3a.rs:677
impl MulAssign<Affine3A> for Mat4 {
    // src/f32/affine3a.rs:679
    fn mul_assign(&mut self, rhs: Affine3A) {
        todo!()
    }
}

// src/f32/affine3a.rs:684
impl MulAssign<&Affine3A> for Mat4 {
    // src/f32/affine3a.rs:686
    fn mul_assign(&mut self, rhs: &Affine3A) {
        todo!()
    }
}

// src/f32/affine3a.rs:691
impl From<Affine3A> for Mat4 {
    // src/f32/affine3a.rs:693
    fn from(m: Affine3A) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:29
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C)]
pub struct UVec2 {
    pub x: u32,
    pub y: u32,
}

impl UVec2 {
    // src/u32/uvec2.rs:59
    pub const fn new(x: u32, y: u32) -> Self {
        Self { x, y }
    }

    // src/u32/uvec2.rs:66
    pub const fn splat(v: u32) -> Self {
        Self { x: v, y: v }
    }

    // src/u32/uvec2.rs:97
    pub const fn from_array(a: [u32; 2]) -> Self {
        Self { x: a[0], y: a[1] }
    }
}

// src/u32/uvec2.rs:34
impl UVec2 {
    // src/u32/uvec2.rs:36
    pub const ZERO: Self = Self::splat(0);
    // src/u32/uvec2.rs:39
    pub const ONE: Self = Self::splat(1);
    // src/u32/uvec2.rs:42
    pub const MIN: Self = Self::splat(u32::MIN);
    // src/u32/uvec2.rs:45
    pub const MAX: Self = Self::splat(u32::MAX);
    // src/u32/uvec2.rs:48
    pub const X: Self = Self::new(1, 0);
    // src/u32/uvec2.rs:51
    pub const Y: Self = Self::new(0, 1);
    // src/u32/uvec2.rs:54
    pub const AXES: [Self; 2] = [Self::X, Self::Y];
    // src/u32/uvec2.rs:73
    pub fn map<F>(self, f: F) -> Self where F: Fn(u32) -> u32, {
        todo!()
    }
    // src/u32/uvec2.rs:87
    pub fn select(mask: BVec2, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:104
    pub const fn to_array(&self) -> [u32; 2] {
        todo!()
    }
    // src/u32/uvec2.rs:115
    pub const fn from_slice(slice: &[u32]) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:126
    pub fn write_to_slice(self, slice: &mut [u32]) {
        todo!()
    }
    // src/u32/uvec2.rs:133
    pub const fn extend(self, z: u32) -> UVec3 {
        todo!()
    }
    // src/u32/uvec2.rs:140
    pub fn with_x(mut self, x: u32) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:148
    pub fn with_y(mut self, y: u32) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:156
    pub fn dot(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:163
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:172
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:184
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:200
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:210
    pub fn min_element(self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:220
    pub fn max_element(self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:229
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/u32/uvec2.rs:241
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/u32/uvec2.rs:254
    pub fn element_sum(self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:263
    pub fn element_product(self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:274
    pub fn cmpeq(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:285
    pub fn cmpne(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:296
    pub fn cmpge(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:307
    pub fn cmpgt(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:318
    pub fn cmple(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:329
    pub fn cmplt(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:337
    pub fn length_squared(self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:351
    pub fn manhattan_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:362
    pub fn checked_manhattan_distance(self, rhs: Self) -> Option<u32> {
        todo!()
    }
    // src/u32/uvec2.rs:372
    pub fn chebyshev_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec2.rs:383
    pub fn as_vec2(&self) -> crate::Vec2 {
        todo!()
    }
    // src/u32/uvec2.rs:425
    pub fn as_ivec2(&self) -> crate::IVec2 {
        todo!()
    }
    // src/u32/uvec2.rs:455
    pub const fn checked_add(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec2.rs:473
    pub const fn checked_sub(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec2.rs:491
    pub const fn checked_mul(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec2.rs:509
    pub const fn checked_div(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec2.rs:527
    pub const fn wrapping_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:539
    pub const fn wrapping_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:551
    pub const fn wrapping_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:563
    pub const fn wrapping_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:575
    pub const fn saturating_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:587
    pub const fn saturating_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:599
    pub const fn saturating_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:611
    pub const fn saturating_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:623
    pub const fn checked_add_signed(self, rhs: IVec2) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec2.rs:641
    pub const fn wrapping_add_signed(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/u32/uvec2.rs:653
    pub const fn saturating_add_signed(self, rhs: IVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:661
impl Default for UVec2 {
    // src/u32/uvec2.rs:663
    fn default() -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:668
impl Div for UVec2 {
    // src/u32/uvec2.rs:669
    type Output = Self;
    // src/u32/uvec2.rs:671
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:679
impl Div<&Self> for UVec2 {
    // src/u32/uvec2.rs:680
    type Output = Self;
    // src/u32/uvec2.rs:682
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:687
impl Div<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:688
    type Output = UVec2;
    // src/u32/uvec2.rs:690
    fn div(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:695
impl Div<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:696
    type Output = UVec2;
    // src/u32/uvec2.rs:698
    fn div(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:703
impl DivAssign for UVec2 {
    // src/u32/uvec2.rs:705
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:711
impl DivAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:713
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:718
impl Div<u32> for UVec2 {
    // src/u32/uvec2.rs:719
    type Output = Self;
    // src/u32/uvec2.rs:721
    fn div(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:729
impl Div<&u32> for UVec2 {
    // src/u32/uvec2.rs:730
    type Output = Self;
    // src/u32/uvec2.rs:732
    fn div(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:737
impl Div<&u32> for &UVec2 {
    // src/u32/uvec2.rs:738
    type Output = UVec2;
    // src/u32/uvec2.rs:740
    fn div(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:745
impl Div<u32> for &UVec2 {
    // src/u32/uvec2.rs:746
    type Output = UVec2;
    // src/u32/uvec2.rs:748
    fn div(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:753
impl DivAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:755
    fn div_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:761
impl DivAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:763
    fn div_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:768
impl Div<UVec2> for u32 {
    // src/u32/uvec2.rs:769
    type Output = UVec2;
    // src/u32/uvec2.rs:771
    fn div(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:779
impl Div<&UVec2> for u32 {
    // src/u32/uvec2.rs:780
    type Output = UVec2;
    // src/u32/uvec2.rs:782
    fn div(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:787
impl Div<&UVec2> for &u32 {
    // src/u32/uvec2.rs:788
    type Output = UVec2;
    // src/u32/uvec2.rs:790
    fn div(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:795
impl Div<UVec2> for &u32 {
    // src/u32/uvec2.rs:796
    type Output = UVec2;
    // src/u32/uvec2.rs:798
    fn div(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:803
impl Mul for UVec2 {
    // src/u32/uvec2.rs:804
    type Output = Self;
    // src/u32/uvec2.rs:806
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:814
impl Mul<&Self> for UVec2 {
    // src/u32/uvec2.rs:815
    type Output = Self;
    // src/u32/uvec2.rs:817
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:822
impl Mul<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:823
    type Output = UVec2;
    // src/u32/uvec2.rs:825
    fn mul(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:830
impl Mul<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:831
    type Output = UVec2;
    // src/u32/uvec2.rs:833
    fn mul(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:838
impl MulAssign for UVec2 {
    // src/u32/uvec2.rs:840
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:846
impl MulAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:848
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:853
impl Mul<u32> for UVec2 {
    // src/u32/uvec2.rs:854
    type Output = Self;
    // src/u32/uvec2.rs:856
    fn mul(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:864
impl Mul<&u32> for UVec2 {
    // src/u32/uvec2.rs:865
    type Output = Self;
    // src/u32/uvec2.rs:867
    fn mul(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:872
impl Mul<&u32> for &UVec2 {
    // src/u32/uvec2.rs:873
    type Output = UVec2;
    // src/u32/uvec2.rs:875
    fn mul(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:880
impl Mul<u32> for &UVec2 {
    // src/u32/uvec2.rs:881
    type Output = UVec2;
    // src/u32/uvec2.rs:883
    fn mul(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:888
impl MulAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:890
    fn mul_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:896
impl MulAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:898
    fn mul_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:903
impl Mul<UVec2> for u32 {
    // src/u32/uvec2.rs:904
    type Output = UVec2;
    // src/u32/uvec2.rs:906
    fn mul(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:914
impl Mul<&UVec2> for u32 {
    // src/u32/uvec2.rs:915
    type Output = UVec2;
    // src/u32/uvec2.rs:917
    fn mul(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:922
impl Mul<&UVec2> for &u32 {
    // src/u32/uvec2.rs:923
    type Output = UVec2;
    // src/u32/uvec2.rs:925
    fn mul(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:930
impl Mul<UVec2> for &u32 {
    // src/u32/uvec2.rs:931
    type Output = UVec2;
    // src/u32/uvec2.rs:933
    fn mul(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:938
impl Add for UVec2 {
    // src/u32/uvec2.rs:939
    type Output = Self;
    // src/u32/uvec2.rs:941
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:949
impl Add<&Self> for UVec2 {
    // src/u32/uvec2.rs:950
    type Output = Self;
    // src/u32/uvec2.rs:952
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:957
impl Add<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:958
    type Output = UVec2;
    // src/u32/uvec2.rs:960
    fn add(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:965
impl Add<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:966
    type Output = UVec2;
    // src/u32/uvec2.rs:968
    fn add(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:973
impl AddAssign for UVec2 {
    // src/u32/uvec2.rs:975
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:981
impl AddAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:983
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:988
impl Add<u32> for UVec2 {
    // src/u32/uvec2.rs:989
    type Output = Self;
    // src/u32/uvec2.rs:991
    fn add(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:999
impl Add<&u32> for UVec2 {
    // src/u32/uvec2.rs:1000
    type Output = Self;
    // src/u32/uvec2.rs:1002
    fn add(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1007
impl Add<&u32> for &UVec2 {
    // src/u32/uvec2.rs:1008
    type Output = UVec2;
    // src/u32/uvec2.rs:1010
    fn add(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1015
impl Add<u32> for &UVec2 {
    // src/u32/uvec2.rs:1016
    type Output = UVec2;
    // src/u32/uvec2.rs:1018
    fn add(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1023
impl AddAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:1025
    fn add_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1031
impl AddAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:1033
    fn add_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1038
impl Add<UVec2> for u32 {
    // src/u32/uvec2.rs:1039
    type Output = UVec2;
    // src/u32/uvec2.rs:1041
    fn add(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1049
impl Add<&UVec2> for u32 {
    // src/u32/uvec2.rs:1050
    type Output = UVec2;
    // src/u32/uvec2.rs:1052
    fn add(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1057
impl Add<&UVec2> for &u32 {
    // src/u32/uvec2.rs:1058
    type Output = UVec2;
    // src/u32/uvec2.rs:1060
    fn add(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1065
impl Add<UVec2> for &u32 {
    // src/u32/uvec2.rs:1066
    type Output = UVec2;
    // src/u32/uvec2.rs:1068
    fn add(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1073
impl Sub for UVec2 {
    // src/u32/uvec2.rs:1074
    type Output = Self;
    // src/u32/uvec2.rs:1076
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1084
impl Sub<&Self> for UVec2 {
    // src/u32/uvec2.rs:1085
    type Output = Self;
    // src/u32/uvec2.rs:1087
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1092
impl Sub<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1093
    type Output = UVec2;
    // src/u32/uvec2.rs:1095
    fn sub(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1100
impl Sub<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1101
    type Output = UVec2;
    // src/u32/uvec2.rs:1103
    fn sub(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1108
impl SubAssign for UVec2 {
    // src/u32/uvec2.rs:1110
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1116
impl SubAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:1118
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1123
impl Sub<u32> for UVec2 {
    // src/u32/uvec2.rs:1124
    type Output = Self;
    // src/u32/uvec2.rs:1126
    fn sub(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1134
impl Sub<&u32> for UVec2 {
    // src/u32/uvec2.rs:1135
    type Output = Self;
    // src/u32/uvec2.rs:1137
    fn sub(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1142
impl Sub<&u32> for &UVec2 {
    // src/u32/uvec2.rs:1143
    type Output = UVec2;
    // src/u32/uvec2.rs:1145
    fn sub(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1150
impl Sub<u32> for &UVec2 {
    // src/u32/uvec2.rs:1151
    type Output = UVec2;
    // src/u32/uvec2.rs:1153
    fn sub(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1158
impl SubAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:1160
    fn sub_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1166
impl SubAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:1168
    fn sub_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1173
impl Sub<UVec2> for u32 {
    // src/u32/uvec2.rs:1174
    type Output = UVec2;
    // src/u32/uvec2.rs:1176
    fn sub(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1184
impl Sub<&UVec2> for u32 {
    // src/u32/uvec2.rs:1185
    type Output = UVec2;
    // src/u32/uvec2.rs:1187
    fn sub(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1192
impl Sub<&UVec2> for &u32 {
    // src/u32/uvec2.rs:1193
    type Output = UVec2;
    // src/u32/uvec2.rs:1195
    fn sub(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1200
impl Sub<UVec2> for &u32 {
    // src/u32/uvec2.rs:1201
    type Output = UVec2;
    // src/u32/uvec2.rs:1203
    fn sub(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1208
impl Rem for UVec2 {
    // src/u32/uvec2.rs:1209
    type Output = Self;
    // src/u32/uvec2.rs:1211
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1219
impl Rem<&Self> for UVec2 {
    // src/u32/uvec2.rs:1220
    type Output = Self;
    // src/u32/uvec2.rs:1222
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1227
impl Rem<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1228
    type Output = UVec2;
    // src/u32/uvec2.rs:1230
    fn rem(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1235
impl Rem<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1236
    type Output = UVec2;
    // src/u32/uvec2.rs:1238
    fn rem(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1243
impl RemAssign for UVec2 {
    // src/u32/uvec2.rs:1245
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1251
impl RemAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:1253
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1258
impl Rem<u32> for UVec2 {
    // src/u32/uvec2.rs:1259
    type Output = Self;
    // src/u32/uvec2.rs:1261
    fn rem(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1269
impl Rem<&u32> for UVec2 {
    // src/u32/uvec2.rs:1270
    type Output = Self;
    // src/u32/uvec2.rs:1272
    fn rem(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1277
impl Rem<&u32> for &UVec2 {
    // src/u32/uvec2.rs:1278
    type Output = UVec2;
    // src/u32/uvec2.rs:1280
    fn rem(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1285
impl Rem<u32> for &UVec2 {
    // src/u32/uvec2.rs:1286
    type Output = UVec2;
    // src/u32/uvec2.rs:1288
    fn rem(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1293
impl RemAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:1295
    fn rem_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1301
impl RemAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:1303
    fn rem_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1308
impl Rem<UVec2> for u32 {
    // src/u32/uvec2.rs:1309
    type Output = UVec2;
    // src/u32/uvec2.rs:1311
    fn rem(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1319
impl Rem<&UVec2> for u32 {
    // src/u32/uvec2.rs:1320
    type Output = UVec2;
    // src/u32/uvec2.rs:1322
    fn rem(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1327
impl Rem<&UVec2> for &u32 {
    // src/u32/uvec2.rs:1328
    type Output = UVec2;
    // src/u32/uvec2.rs:1330
    fn rem(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1335
impl Rem<UVec2> for &u32 {
    // src/u32/uvec2.rs:1336
    type Output = UVec2;
    // src/u32/uvec2.rs:1338
    fn rem(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1343
impl AsRef<[u32; 2]> for UVec2 {
    // src/u32/uvec2.rs:1345
    fn as_ref(&self) -> &[u32; 2] {
        todo!()
    }
}

// src/u32/uvec2.rs:1350
impl AsMut<[u32; 2]> for UVec2 {
    // src/u32/uvec2.rs:1352
    fn as_mut(&mut self) -> &mut [u32; 2] {
        todo!()
    }
}

// src/u32/uvec2.rs:1357
impl Sum for UVec2 {
    // src/u32/uvec2.rs:1359
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/u32/uvec2.rs:1367
impl<'a> Sum<&'a Self> for UVec2 {
    // src/u32/uvec2.rs:1369
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/u32/uvec2.rs:1377
impl Product for UVec2 {
    // src/u32/uvec2.rs:1379
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/u32/uvec2.rs:1387
impl<'a> Product<&'a Self> for UVec2 {
    // src/u32/uvec2.rs:1389
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/u32/uvec2.rs:1397
impl Not for UVec2 {
    // src/u32/uvec2.rs:1398
    type Output = Self;
    // src/u32/uvec2.rs:1400
    fn not(self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1408
impl Not for &UVec2 {
    // src/u32/uvec2.rs:1409
    type Output = UVec2;
    // src/u32/uvec2.rs:1411
    fn not(self) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1416
impl BitAnd for UVec2 {
    // src/u32/uvec2.rs:1417
    type Output = Self;
    // src/u32/uvec2.rs:1419
    fn bitand(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1427
impl BitAnd<&Self> for UVec2 {
    // src/u32/uvec2.rs:1428
    type Output = Self;
    // src/u32/uvec2.rs:1430
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1435
impl BitAnd<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1436
    type Output = UVec2;
    // src/u32/uvec2.rs:1438
    fn bitand(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1443
impl BitAnd<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1444
    type Output = UVec2;
    // src/u32/uvec2.rs:1446
    fn bitand(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1451
impl BitAndAssign for UVec2 {
    // src/u32/uvec2.rs:1453
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1458
impl BitAndAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:1460
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1465
impl BitOr for UVec2 {
    // src/u32/uvec2.rs:1466
    type Output = Self;
    // src/u32/uvec2.rs:1468
    fn bitor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1476
impl BitOr<&Self> for UVec2 {
    // src/u32/uvec2.rs:1477
    type Output = Self;
    // src/u32/uvec2.rs:1479
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1484
impl BitOr<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1485
    type Output = UVec2;
    // src/u32/uvec2.rs:1487
    fn bitor(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1492
impl BitOr<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1493
    type Output = UVec2;
    // src/u32/uvec2.rs:1495
    fn bitor(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1500
impl BitOrAssign for UVec2 {
    // src/u32/uvec2.rs:1502
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1507
impl BitOrAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:1509
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1514
impl BitXor for UVec2 {
    // src/u32/uvec2.rs:1515
    type Output = Self;
    // src/u32/uvec2.rs:1517
    fn bitxor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1525
impl BitXor<&Self> for UVec2 {
    // src/u32/uvec2.rs:1526
    type Output = Self;
    // src/u32/uvec2.rs:1528
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1533
impl BitXor<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1534
    type Output = UVec2;
    // src/u32/uvec2.rs:1536
    fn bitxor(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1541
impl BitXor<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:1542
    type Output = UVec2;
    // src/u32/uvec2.rs:1544
    fn bitxor(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1549
impl BitXorAssign for UVec2 {
    // src/u32/uvec2.rs:1551
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1556
impl BitXorAssign<&Self> for UVec2 {
    // src/u32/uvec2.rs:1558
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec2.rs:1563
impl BitAnd<u32> for UVec2 {
    // src/u32/uvec2.rs:1564
    type Output = Self;
    // src/u32/uvec2.rs:1566
    fn bitand(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1574
impl BitAnd<&u32> for UVec2 {
    // src/u32/uvec2.rs:1575
    type Output = Self;
    // src/u32/uvec2.rs:1577
    fn bitand(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1582
impl BitAnd<&u32> for &UVec2 {
    // src/u32/uvec2.rs:1583
    type Output = UVec2;
    // src/u32/uvec2.rs:1585
    fn bitand(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1590
impl BitAnd<u32> for &UVec2 {
    // src/u32/uvec2.rs:1591
    type Output = UVec2;
    // src/u32/uvec2.rs:1593
    fn bitand(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1598
impl BitAndAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:1600
    fn bitand_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1605
impl BitAndAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:1607
    fn bitand_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1612
impl BitOr<u32> for UVec2 {
    // src/u32/uvec2.rs:1613
    type Output = Self;
    // src/u32/uvec2.rs:1615
    fn bitor(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1623
impl BitOr<&u32> for UVec2 {
    // src/u32/uvec2.rs:1624
    type Output = Self;
    // src/u32/uvec2.rs:1626
    fn bitor(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1631
impl BitOr<&u32> for &UVec2 {
    // src/u32/uvec2.rs:1632
    type Output = UVec2;
    // src/u32/uvec2.rs:1634
    fn bitor(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1639
impl BitOr<u32> for &UVec2 {
    // src/u32/uvec2.rs:1640
    type Output = UVec2;
    // src/u32/uvec2.rs:1642
    fn bitor(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1647
impl BitOrAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:1649
    fn bitor_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1654
impl BitOrAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:1656
    fn bitor_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1661
impl BitXor<u32> for UVec2 {
    // src/u32/uvec2.rs:1662
    type Output = Self;
    // src/u32/uvec2.rs:1664
    fn bitxor(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1672
impl BitXor<&u32> for UVec2 {
    // src/u32/uvec2.rs:1673
    type Output = Self;
    // src/u32/uvec2.rs:1675
    fn bitxor(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1680
impl BitXor<&u32> for &UVec2 {
    // src/u32/uvec2.rs:1681
    type Output = UVec2;
    // src/u32/uvec2.rs:1683
    fn bitxor(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1688
impl BitXor<u32> for &UVec2 {
    // src/u32/uvec2.rs:1689
    type Output = UVec2;
    // src/u32/uvec2.rs:1691
    fn bitxor(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1696
impl BitXorAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:1698
    fn bitxor_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1703
impl BitXorAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:1705
    fn bitxor_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1710
impl Shl<i8> for UVec2 {
    // src/u32/uvec2.rs:1711
    type Output = Self;
    // src/u32/uvec2.rs:1713
    fn shl(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1721
impl Shl<&i8> for UVec2 {
    // src/u32/uvec2.rs:1722
    type Output = Self;
    // src/u32/uvec2.rs:1724
    fn shl(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1729
impl Shl<&i8> for &UVec2 {
    // src/u32/uvec2.rs:1730
    type Output = UVec2;
    // src/u32/uvec2.rs:1732
    fn shl(self, rhs: &i8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1737
impl Shl<i8> for &UVec2 {
    // src/u32/uvec2.rs:1738
    type Output = UVec2;
    // src/u32/uvec2.rs:1740
    fn shl(self, rhs: i8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1745
impl ShlAssign<i8> for UVec2 {
    // src/u32/uvec2.rs:1747
    fn shl_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/u32/uvec2.rs:1752
impl ShlAssign<&i8> for UVec2 {
    // src/u32/uvec2.rs:1754
    fn shl_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/u32/uvec2.rs:1759
impl Shr<i8> for UVec2 {
    // src/u32/uvec2.rs:1760
    type Output = Self;
    // src/u32/uvec2.rs:1762
    fn shr(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1770
impl Shr<&i8> for UVec2 {
    // src/u32/uvec2.rs:1771
    type Output = Self;
    // src/u32/uvec2.rs:1773
    fn shr(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1778
impl Shr<&i8> for &UVec2 {
    // src/u32/uvec2.rs:1779
    type Output = UVec2;
    // src/u32/uvec2.rs:1781
    fn shr(self, rhs: &i8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1786
impl Shr<i8> for &UVec2 {
    // src/u32/uvec2.rs:1787
    type Output = UVec2;
    // src/u32/uvec2.rs:1789
    fn shr(self, rhs: i8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1794
impl ShrAssign<i8> for UVec2 {
    // src/u32/uvec2.rs:1796
    fn shr_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/u32/uvec2.rs:1801
impl ShrAssign<&i8> for UVec2 {
    // src/u32/uvec2.rs:1803
    fn shr_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/u32/uvec2.rs:1808
impl Shl<i16> for UVec2 {
    // src/u32/uvec2.rs:1809
    type Output = Self;
    // src/u32/uvec2.rs:1811
    fn shl(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1819
impl Shl<&i16> for UVec2 {
    // src/u32/uvec2.rs:1820
    type Output = Self;
    // src/u32/uvec2.rs:1822
    fn shl(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1827
impl Shl<&i16> for &UVec2 {
    // src/u32/uvec2.rs:1828
    type Output = UVec2;
    // src/u32/uvec2.rs:1830
    fn shl(self, rhs: &i16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1835
impl Shl<i16> for &UVec2 {
    // src/u32/uvec2.rs:1836
    type Output = UVec2;
    // src/u32/uvec2.rs:1838
    fn shl(self, rhs: i16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1843
impl ShlAssign<i16> for UVec2 {
    // src/u32/uvec2.rs:1845
    fn shl_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/u32/uvec2.rs:1850
impl ShlAssign<&i16> for UVec2 {
    // src/u32/uvec2.rs:1852
    fn shl_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/u32/uvec2.rs:1857
impl Shr<i16> for UVec2 {
    // src/u32/uvec2.rs:1858
    type Output = Self;
    // src/u32/uvec2.rs:1860
    fn shr(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1868
impl Shr<&i16> for UVec2 {
    // src/u32/uvec2.rs:1869
    type Output = Self;
    // src/u32/uvec2.rs:1871
    fn shr(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1876
impl Shr<&i16> for &UVec2 {
    // src/u32/uvec2.rs:1877
    type Output = UVec2;
    // src/u32/uvec2.rs:1879
    fn shr(self, rhs: &i16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1884
impl Shr<i16> for &UVec2 {
    // src/u32/uvec2.rs:1885
    type Output = UVec2;
    // src/u32/uvec2.rs:1887
    fn shr(self, rhs: i16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1892
impl ShrAssign<i16> for UVec2 {
    // src/u32/uvec2.rs:1894
    fn shr_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/u32/uvec2.rs:1899
impl ShrAssign<&i16> for UVec2 {
    // src/u32/uvec2.rs:1901
    fn shr_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/u32/uvec2.rs:1906
impl Shl<i32> for UVec2 {
    // src/u32/uvec2.rs:1907
    type Output = Self;
    // src/u32/uvec2.rs:1909
    fn shl(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1917
impl Shl<&i32> for UVec2 {
    // src/u32/uvec2.rs:1918
    type Output = Self;
    // src/u32/uvec2.rs:1920
    fn shl(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1925
impl Shl<&i32> for &UVec2 {
    // src/u32/uvec2.rs:1926
    type Output = UVec2;
    // src/u32/uvec2.rs:1928
    fn shl(self, rhs: &i32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1933
impl Shl<i32> for &UVec2 {
    // src/u32/uvec2.rs:1934
    type Output = UVec2;
    // src/u32/uvec2.rs:1936
    fn shl(self, rhs: i32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1941
impl ShlAssign<i32> for UVec2 {
    // src/u32/uvec2.rs:1943
    fn shl_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1948
impl ShlAssign<&i32> for UVec2 {
    // src/u32/uvec2.rs:1950
    fn shl_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1955
impl Shr<i32> for UVec2 {
    // src/u32/uvec2.rs:1956
    type Output = Self;
    // src/u32/uvec2.rs:1958
    fn shr(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:1966
impl Shr<&i32> for UVec2 {
    // src/u32/uvec2.rs:1967
    type Output = Self;
    // src/u32/uvec2.rs:1969
    fn shr(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:1974
impl Shr<&i32> for &UVec2 {
    // src/u32/uvec2.rs:1975
    type Output = UVec2;
    // src/u32/uvec2.rs:1977
    fn shr(self, rhs: &i32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1982
impl Shr<i32> for &UVec2 {
    // src/u32/uvec2.rs:1983
    type Output = UVec2;
    // src/u32/uvec2.rs:1985
    fn shr(self, rhs: i32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:1990
impl ShrAssign<i32> for UVec2 {
    // src/u32/uvec2.rs:1992
    fn shr_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/u32/uvec2.rs:1997
impl ShrAssign<&i32> for UVec2 {
    // src/u32/uvec2.rs:1999
    fn shr_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/u32/uvec2.rs:2004
impl Shl<i64> for UVec2 {
    // src/u32/uvec2.rs:2005
    type Output = Self;
    // src/u32/uvec2.rs:2007
    fn shl(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2015
impl Shl<&i64> for UVec2 {
    // src/u32/uvec2.rs:2016
    type Output = Self;
    // src/u32/uvec2.rs:2018
    fn shl(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2023
impl Shl<&i64> for &UVec2 {
    // src/u32/uvec2.rs:2024
    type Output = UVec2;
    // src/u32/uvec2.rs:2026
    fn shl(self, rhs: &i64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2031
impl Shl<i64> for &UVec2 {
    // src/u32/uvec2.rs:2032
    type Output = UVec2;
    // src/u32/uvec2.rs:2034
    fn shl(self, rhs: i64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2039
impl ShlAssign<i64> for UVec2 {
    // src/u32/uvec2.rs:2041
    fn shl_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2046
impl ShlAssign<&i64> for UVec2 {
    // src/u32/uvec2.rs:2048
    fn shl_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2053
impl Shr<i64> for UVec2 {
    // src/u32/uvec2.rs:2054
    type Output = Self;
    // src/u32/uvec2.rs:2056
    fn shr(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2064
impl Shr<&i64> for UVec2 {
    // src/u32/uvec2.rs:2065
    type Output = Self;
    // src/u32/uvec2.rs:2067
    fn shr(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2072
impl Shr<&i64> for &UVec2 {
    // src/u32/uvec2.rs:2073
    type Output = UVec2;
    // src/u32/uvec2.rs:2075
    fn shr(self, rhs: &i64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2080
impl Shr<i64> for &UVec2 {
    // src/u32/uvec2.rs:2081
    type Output = UVec2;
    // src/u32/uvec2.rs:2083
    fn shr(self, rhs: i64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2088
impl ShrAssign<i64> for UVec2 {
    // src/u32/uvec2.rs:2090
    fn shr_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2095
impl ShrAssign<&i64> for UVec2 {
    // src/u32/uvec2.rs:2097
    fn shr_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2102
impl Shl<u8> for UVec2 {
    // src/u32/uvec2.rs:2103
    type Output = Self;
    // src/u32/uvec2.rs:2105
    fn shl(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2113
impl Shl<&u8> for UVec2 {
    // src/u32/uvec2.rs:2114
    type Output = Self;
    // src/u32/uvec2.rs:2116
    fn shl(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2121
impl Shl<&u8> for &UVec2 {
    // src/u32/uvec2.rs:2122
    type Output = UVec2;
    // src/u32/uvec2.rs:2124
    fn shl(self, rhs: &u8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2129
impl Shl<u8> for &UVec2 {
    // src/u32/uvec2.rs:2130
    type Output = UVec2;
    // src/u32/uvec2.rs:2132
    fn shl(self, rhs: u8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2137
impl ShlAssign<u8> for UVec2 {
    // src/u32/uvec2.rs:2139
    fn shl_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/u32/uvec2.rs:2144
impl ShlAssign<&u8> for UVec2 {
    // src/u32/uvec2.rs:2146
    fn shl_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/u32/uvec2.rs:2151
impl Shr<u8> for UVec2 {
    // src/u32/uvec2.rs:2152
    type Output = Self;
    // src/u32/uvec2.rs:2154
    fn shr(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2162
impl Shr<&u8> for UVec2 {
    // src/u32/uvec2.rs:2163
    type Output = Self;
    // src/u32/uvec2.rs:2165
    fn shr(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2170
impl Shr<&u8> for &UVec2 {
    // src/u32/uvec2.rs:2171
    type Output = UVec2;
    // src/u32/uvec2.rs:2173
    fn shr(self, rhs: &u8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2178
impl Shr<u8> for &UVec2 {
    // src/u32/uvec2.rs:2179
    type Output = UVec2;
    // src/u32/uvec2.rs:2181
    fn shr(self, rhs: u8) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2186
impl ShrAssign<u8> for UVec2 {
    // src/u32/uvec2.rs:2188
    fn shr_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/u32/uvec2.rs:2193
impl ShrAssign<&u8> for UVec2 {
    // src/u32/uvec2.rs:2195
    fn shr_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/u32/uvec2.rs:2200
impl Shl<u16> for UVec2 {
    // src/u32/uvec2.rs:2201
    type Output = Self;
    // src/u32/uvec2.rs:2203
    fn shl(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2211
impl Shl<&u16> for UVec2 {
    // src/u32/uvec2.rs:2212
    type Output = Self;
    // src/u32/uvec2.rs:2214
    fn shl(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2219
impl Shl<&u16> for &UVec2 {
    // src/u32/uvec2.rs:2220
    type Output = UVec2;
    // src/u32/uvec2.rs:2222
    fn shl(self, rhs: &u16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2227
impl Shl<u16> for &UVec2 {
    // src/u32/uvec2.rs:2228
    type Output = UVec2;
    // src/u32/uvec2.rs:2230
    fn shl(self, rhs: u16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2235
impl ShlAssign<u16> for UVec2 {
    // src/u32/uvec2.rs:2237
    fn shl_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/u32/uvec2.rs:2242
impl ShlAssign<&u16> for UVec2 {
    // src/u32/uvec2.rs:2244
    fn shl_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/u32/uvec2.rs:2249
impl Shr<u16> for UVec2 {
    // src/u32/uvec2.rs:2250
    type Output = Self;
    // src/u32/uvec2.rs:2252
    fn shr(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2260
impl Shr<&u16> for UVec2 {
    // src/u32/uvec2.rs:2261
    type Output = Self;
    // src/u32/uvec2.rs:2263
    fn shr(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2268
impl Shr<&u16> for &UVec2 {
    // src/u32/uvec2.rs:2269
    type Output = UVec2;
    // src/u32/uvec2.rs:2271
    fn shr(self, rhs: &u16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2276
impl Shr<u16> for &UVec2 {
    // src/u32/uvec2.rs:2277
    type Output = UVec2;
    // src/u32/uvec2.rs:2279
    fn shr(self, rhs: u16) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2284
impl ShrAssign<u16> for UVec2 {
    // src/u32/uvec2.rs:2286
    fn shr_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/u32/uvec2.rs:2291
impl ShrAssign<&u16> for UVec2 {
    // src/u32/uvec2.rs:2293
    fn shr_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/u32/uvec2.rs:2298
impl Shl<u32> for UVec2 {
    // src/u32/uvec2.rs:2299
    type Output = Self;
    // src/u32/uvec2.rs:2301
    fn shl(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2309
impl Shl<&u32> for UVec2 {
    // src/u32/uvec2.rs:2310
    type Output = Self;
    // src/u32/uvec2.rs:2312
    fn shl(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2317
impl Shl<&u32> for &UVec2 {
    // src/u32/uvec2.rs:2318
    type Output = UVec2;
    // src/u32/uvec2.rs:2320
    fn shl(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2325
impl Shl<u32> for &UVec2 {
    // src/u32/uvec2.rs:2326
    type Output = UVec2;
    // src/u32/uvec2.rs:2328
    fn shl(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2333
impl ShlAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:2335
    fn shl_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:2340
impl ShlAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:2342
    fn shl_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:2347
impl Shr<u32> for UVec2 {
    // src/u32/uvec2.rs:2348
    type Output = Self;
    // src/u32/uvec2.rs:2350
    fn shr(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2358
impl Shr<&u32> for UVec2 {
    // src/u32/uvec2.rs:2359
    type Output = Self;
    // src/u32/uvec2.rs:2361
    fn shr(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2366
impl Shr<&u32> for &UVec2 {
    // src/u32/uvec2.rs:2367
    type Output = UVec2;
    // src/u32/uvec2.rs:2369
    fn shr(self, rhs: &u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2374
impl Shr<u32> for &UVec2 {
    // src/u32/uvec2.rs:2375
    type Output = UVec2;
    // src/u32/uvec2.rs:2377
    fn shr(self, rhs: u32) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2382
impl ShrAssign<u32> for UVec2 {
    // src/u32/uvec2.rs:2384
    fn shr_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:2389
impl ShrAssign<&u32> for UVec2 {
    // src/u32/uvec2.rs:2391
    fn shr_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec2.rs:2396
impl Shl<u64> for UVec2 {
    // src/u32/uvec2.rs:2397
    type Output = Self;
    // src/u32/uvec2.rs:2399
    fn shl(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2407
impl Shl<&u64> for UVec2 {
    // src/u32/uvec2.rs:2408
    type Output = Self;
    // src/u32/uvec2.rs:2410
    fn shl(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2415
impl Shl<&u64> for &UVec2 {
    // src/u32/uvec2.rs:2416
    type Output = UVec2;
    // src/u32/uvec2.rs:2418
    fn shl(self, rhs: &u64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2423
impl Shl<u64> for &UVec2 {
    // src/u32/uvec2.rs:2424
    type Output = UVec2;
    // src/u32/uvec2.rs:2426
    fn shl(self, rhs: u64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2431
impl ShlAssign<u64> for UVec2 {
    // src/u32/uvec2.rs:2433
    fn shl_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2438
impl ShlAssign<&u64> for UVec2 {
    // src/u32/uvec2.rs:2440
    fn shl_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2445
impl Shr<u64> for UVec2 {
    // src/u32/uvec2.rs:2446
    type Output = Self;
    // src/u32/uvec2.rs:2448
    fn shr(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2456
impl Shr<&u64> for UVec2 {
    // src/u32/uvec2.rs:2457
    type Output = Self;
    // src/u32/uvec2.rs:2459
    fn shr(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2464
impl Shr<&u64> for &UVec2 {
    // src/u32/uvec2.rs:2465
    type Output = UVec2;
    // src/u32/uvec2.rs:2467
    fn shr(self, rhs: &u64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2472
impl Shr<u64> for &UVec2 {
    // src/u32/uvec2.rs:2473
    type Output = UVec2;
    // src/u32/uvec2.rs:2475
    fn shr(self, rhs: u64) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2480
impl ShrAssign<u64> for UVec2 {
    // src/u32/uvec2.rs:2482
    fn shr_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2487
impl ShrAssign<&u64> for UVec2 {
    // src/u32/uvec2.rs:2489
    fn shr_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/u32/uvec2.rs:2494
impl Shl<IVec2> for UVec2 {
    // src/u32/uvec2.rs:2495
    type Output = Self;
    // src/u32/uvec2.rs:2497
    fn shl(self, rhs: IVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2505
impl Shl<&IVec2> for UVec2 {
    // src/u32/uvec2.rs:2506
    type Output = Self;
    // src/u32/uvec2.rs:2508
    fn shl(self, rhs: &IVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2513
impl Shl<&IVec2> for &UVec2 {
    // src/u32/uvec2.rs:2514
    type Output = UVec2;
    // src/u32/uvec2.rs:2516
    fn shl(self, rhs: &IVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2521
impl Shl<IVec2> for &UVec2 {
    // src/u32/uvec2.rs:2522
    type Output = UVec2;
    // src/u32/uvec2.rs:2524
    fn shl(self, rhs: IVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2529
impl Shr<IVec2> for UVec2 {
    // src/u32/uvec2.rs:2530
    type Output = Self;
    // src/u32/uvec2.rs:2532
    fn shr(self, rhs: IVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2540
impl Shr<&IVec2> for UVec2 {
    // src/u32/uvec2.rs:2541
    type Output = Self;
    // src/u32/uvec2.rs:2543
    fn shr(self, rhs: &IVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2548
impl Shr<&IVec2> for &UVec2 {
    // src/u32/uvec2.rs:2549
    type Output = UVec2;
    // src/u32/uvec2.rs:2551
    fn shr(self, rhs: &IVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2556
impl Shr<IVec2> for &UVec2 {
    // src/u32/uvec2.rs:2557
    type Output = UVec2;
    // src/u32/uvec2.rs:2559
    fn shr(self, rhs: IVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2564
impl Shl for UVec2 {
    // src/u32/uvec2.rs:2565
    type Output = Self;
    // src/u32/uvec2.rs:2567
    fn shl(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2575
impl Shl<&Self> for UVec2 {
    // src/u32/uvec2.rs:2576
    type Output = Self;
    // src/u32/uvec2.rs:2578
    fn shl(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2583
impl Shl<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:2584
    type Output = UVec2;
    // src/u32/uvec2.rs:2586
    fn shl(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2591
impl Shl<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:2592
    type Output = UVec2;
    // src/u32/uvec2.rs:2594
    fn shl(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2599
impl Shr for UVec2 {
    // src/u32/uvec2.rs:2600
    type Output = Self;
    // src/u32/uvec2.rs:2602
    fn shr(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2610
impl Shr<&Self> for UVec2 {
    // src/u32/uvec2.rs:2611
    type Output = Self;
    // src/u32/uvec2.rs:2613
    fn shr(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2618
impl Shr<&UVec2> for &UVec2 {
    // src/u32/uvec2.rs:2619
    type Output = UVec2;
    // src/u32/uvec2.rs:2621
    fn shr(self, rhs: &UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2626
impl Shr<UVec2> for &UVec2 {
    // src/u32/uvec2.rs:2627
    type Output = UVec2;
    // src/u32/uvec2.rs:2629
    fn shr(self, rhs: UVec2) -> UVec2 {
        todo!()
    }
}

// src/u32/uvec2.rs:2634
impl Index<usize> for UVec2 {
    // src/u32/uvec2.rs:2635
    type Output = u32;
    // src/u32/uvec2.rs:2637
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2646
impl IndexMut<usize> for UVec2 {
    // src/u32/uvec2.rs:2648
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/u32/uvec2.rs:2657
impl fmt::Display for UVec2 {
    // src/u32/uvec2.rs:2658
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/u32/uvec2.rs:2663
impl fmt::Debug for UVec2 {
    // src/u32/uvec2.rs:2664
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/u32/uvec2.rs:2672
impl From<[u32; 2]> for UVec2 {
    // src/u32/uvec2.rs:2674
    fn from(a: [u32; 2]) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2679
impl From<UVec2> for [u32; 2] {
    // src/u32/uvec2.rs:2681
    fn from(v: UVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2686
impl From<(u32, u32)> for UVec2 {
    // src/u32/uvec2.rs:2688
    fn from(t: (u32, u32)) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2693
impl From<UVec2> for (u32, u32) {
    // src/u32/uvec2.rs:2695
    fn from(v: UVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec2.rs:2732
impl TryFrom<IVec2> for UVec2 {
    // src/u32/uvec2.rs:2733
    type Error = core::num::TryFromIntError;
    // src/u32/uvec2.rs:2736
    fn try_from(v: IVec2) -> Result<Self, Self::Error> {
        todo!()
    }
}

// src/u32/uvec2.rs:2768
impl From<BVec2> for UVec2 {
    // src/u32/uvec2.rs:2770
    fn from(v: BVec2) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:31
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C)]
pub struct UVec3 {
    pub x: u32,
    pub y: u32,
    pub z: u32,
}

impl UVec3 {
    // src/u32/uvec3.rs:65
    pub const fn new(x: u32, y: u32, z: u32) -> Self {
        Self { x, y, z }
    }

    // src/u32/uvec3.rs:72
    pub const fn splat(v: u32) -> Self {
        Self { x: v, y: v, z: v }
    }

    // src/u32/uvec3.rs:104
    pub const fn from_array(a: [u32; 3]) -> Self {
        Self { x: a[0], y: a[1], z: a[2] }
    }
}

// src/u32/uvec3.rs:37
impl UVec3 {
    // src/u32/uvec3.rs:39
    pub const ZERO: Self = Self::splat(0);
    // src/u32/uvec3.rs:42
    pub const ONE: Self = Self::splat(1);
    // src/u32/uvec3.rs:45
    pub const MIN: Self = Self::splat(u32::MIN);
    // src/u32/uvec3.rs:48
    pub const MAX: Self = Self::splat(u32::MAX);
    // src/u32/uvec3.rs:51
    pub const X: Self = Self::new(1, 0, 0);
    // src/u32/uvec3.rs:54
    pub const Y: Self = Self::new(0, 1, 0);
    // src/u32/uvec3.rs:57
    pub const Z: Self = Self::new(0, 0, 1);
    // src/u32/uvec3.rs:60
    pub const AXES: [Self; 3] = [Self::X, Self::Y, Self::Z];
    // src/u32/uvec3.rs:79
    pub fn map<F>(self, f: F) -> Self where F: Fn(u32) -> u32, {
        todo!()
    }
    // src/u32/uvec3.rs:93
    pub fn select(mask: BVec3, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:111
    pub const fn to_array(&self) -> [u32; 3] {
        todo!()
    }
    // src/u32/uvec3.rs:122
    pub const fn from_slice(slice: &[u32]) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:133
    pub fn write_to_slice(self, slice: &mut [u32]) {
        todo!()
    }
    // src/u32/uvec3.rs:152
    pub fn extend(self, w: u32) -> UVec4 {
        todo!()
    }
    // src/u32/uvec3.rs:161
    pub fn truncate(self) -> UVec2 {
        todo!()
    }
    // src/u32/uvec3.rs:169
    pub fn with_x(mut self, x: u32) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:177
    pub fn with_y(mut self, y: u32) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:185
    pub fn with_z(mut self, z: u32) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:193
    pub fn dot(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:200
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:207
    pub fn cross(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:220
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:233
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:250
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:260
    pub fn min_element(self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:270
    pub fn max_element(self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:279
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/u32/uvec3.rs:296
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/u32/uvec3.rs:314
    pub fn element_sum(self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:323
    pub fn element_product(self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:334
    pub fn cmpeq(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:345
    pub fn cmpne(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:356
    pub fn cmpge(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:367
    pub fn cmpgt(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:378
    pub fn cmple(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:389
    pub fn cmplt(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:397
    pub fn length_squared(self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:411
    pub fn manhattan_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:422
    pub fn checked_manhattan_distance(self, rhs: Self) -> Option<u32> {
        todo!()
    }
    // src/u32/uvec3.rs:433
    pub fn chebyshev_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec3.rs:448
    pub fn as_vec3(&self) -> crate::Vec3 {
        todo!()
    }
    // src/u32/uvec3.rs:455
    pub fn as_vec3a(&self) -> crate::Vec3A {
        todo!()
    }
    // src/u32/uvec3.rs:497
    pub fn as_ivec3(&self) -> crate::IVec3 {
        todo!()
    }
    // src/u32/uvec3.rs:527
    pub const fn checked_add(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec3.rs:549
    pub const fn checked_sub(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec3.rs:571
    pub const fn checked_mul(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec3.rs:593
    pub const fn checked_div(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec3.rs:615
    pub const fn wrapping_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:628
    pub const fn wrapping_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:641
    pub const fn wrapping_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:654
    pub const fn wrapping_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:667
    pub const fn saturating_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:680
    pub const fn saturating_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:693
    pub const fn saturating_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:706
    pub const fn saturating_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:719
    pub const fn checked_add_signed(self, rhs: IVec3) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec3.rs:741
    pub const fn wrapping_add_signed(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/u32/uvec3.rs:754
    pub const fn saturating_add_signed(self, rhs: IVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:763
impl Default for UVec3 {
    // src/u32/uvec3.rs:765
    fn default() -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:770
impl Div for UVec3 {
    // src/u32/uvec3.rs:771
    type Output = Self;
    // src/u32/uvec3.rs:773
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:782
impl Div<&Self> for UVec3 {
    // src/u32/uvec3.rs:783
    type Output = Self;
    // src/u32/uvec3.rs:785
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:790
impl Div<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:791
    type Output = UVec3;
    // src/u32/uvec3.rs:793
    fn div(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:798
impl Div<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:799
    type Output = UVec3;
    // src/u32/uvec3.rs:801
    fn div(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:806
impl DivAssign for UVec3 {
    // src/u32/uvec3.rs:808
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:815
impl DivAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:817
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:822
impl Div<u32> for UVec3 {
    // src/u32/uvec3.rs:823
    type Output = Self;
    // src/u32/uvec3.rs:825
    fn div(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:834
impl Div<&u32> for UVec3 {
    // src/u32/uvec3.rs:835
    type Output = Self;
    // src/u32/uvec3.rs:837
    fn div(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:842
impl Div<&u32> for &UVec3 {
    // src/u32/uvec3.rs:843
    type Output = UVec3;
    // src/u32/uvec3.rs:845
    fn div(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:850
impl Div<u32> for &UVec3 {
    // src/u32/uvec3.rs:851
    type Output = UVec3;
    // src/u32/uvec3.rs:853
    fn div(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:858
impl DivAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:860
    fn div_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:867
impl DivAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:869
    fn div_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:874
impl Div<UVec3> for u32 {
    // src/u32/uvec3.rs:875
    type Output = UVec3;
    // src/u32/uvec3.rs:877
    fn div(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:886
impl Div<&UVec3> for u32 {
    // src/u32/uvec3.rs:887
    type Output = UVec3;
    // src/u32/uvec3.rs:889
    fn div(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:894
impl Div<&UVec3> for &u32 {
    // src/u32/uvec3.rs:895
    type Output = UVec3;
    // src/u32/uvec3.rs:897
    fn div(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:902
impl Div<UVec3> for &u32 {
    // src/u32/uvec3.rs:903
    type Output = UVec3;
    // src/u32/uvec3.rs:905
    fn div(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:910
impl Mul for UVec3 {
    // src/u32/uvec3.rs:911
    type Output = Self;
    // src/u32/uvec3.rs:913
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:922
impl Mul<&Self> for UVec3 {
    // src/u32/uvec3.rs:923
    type Output = Self;
    // src/u32/uvec3.rs:925
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:930
impl Mul<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:931
    type Output = UVec3;
    // src/u32/uvec3.rs:933
    fn mul(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:938
impl Mul<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:939
    type Output = UVec3;
    // src/u32/uvec3.rs:941
    fn mul(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:946
impl MulAssign for UVec3 {
    // src/u32/uvec3.rs:948
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:955
impl MulAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:957
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:962
impl Mul<u32> for UVec3 {
    // src/u32/uvec3.rs:963
    type Output = Self;
    // src/u32/uvec3.rs:965
    fn mul(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:974
impl Mul<&u32> for UVec3 {
    // src/u32/uvec3.rs:975
    type Output = Self;
    // src/u32/uvec3.rs:977
    fn mul(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:982
impl Mul<&u32> for &UVec3 {
    // src/u32/uvec3.rs:983
    type Output = UVec3;
    // src/u32/uvec3.rs:985
    fn mul(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:990
impl Mul<u32> for &UVec3 {
    // src/u32/uvec3.rs:991
    type Output = UVec3;
    // src/u32/uvec3.rs:993
    fn mul(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:998
impl MulAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1000
    fn mul_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1007
impl MulAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1009
    fn mul_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1014
impl Mul<UVec3> for u32 {
    // src/u32/uvec3.rs:1015
    type Output = UVec3;
    // src/u32/uvec3.rs:1017
    fn mul(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1026
impl Mul<&UVec3> for u32 {
    // src/u32/uvec3.rs:1027
    type Output = UVec3;
    // src/u32/uvec3.rs:1029
    fn mul(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1034
impl Mul<&UVec3> for &u32 {
    // src/u32/uvec3.rs:1035
    type Output = UVec3;
    // src/u32/uvec3.rs:1037
    fn mul(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1042
impl Mul<UVec3> for &u32 {
    // src/u32/uvec3.rs:1043
    type Output = UVec3;
    // src/u32/uvec3.rs:1045
    fn mul(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1050
impl Add for UVec3 {
    // src/u32/uvec3.rs:1051
    type Output = Self;
    // src/u32/uvec3.rs:1053
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1062
impl Add<&Self> for UVec3 {
    // src/u32/uvec3.rs:1063
    type Output = Self;
    // src/u32/uvec3.rs:1065
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1070
impl Add<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1071
    type Output = UVec3;
    // src/u32/uvec3.rs:1073
    fn add(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1078
impl Add<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1079
    type Output = UVec3;
    // src/u32/uvec3.rs:1081
    fn add(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1086
impl AddAssign for UVec3 {
    // src/u32/uvec3.rs:1088
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1095
impl AddAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:1097
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1102
impl Add<u32> for UVec3 {
    // src/u32/uvec3.rs:1103
    type Output = Self;
    // src/u32/uvec3.rs:1105
    fn add(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1114
impl Add<&u32> for UVec3 {
    // src/u32/uvec3.rs:1115
    type Output = Self;
    // src/u32/uvec3.rs:1117
    fn add(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1122
impl Add<&u32> for &UVec3 {
    // src/u32/uvec3.rs:1123
    type Output = UVec3;
    // src/u32/uvec3.rs:1125
    fn add(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1130
impl Add<u32> for &UVec3 {
    // src/u32/uvec3.rs:1131
    type Output = UVec3;
    // src/u32/uvec3.rs:1133
    fn add(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1138
impl AddAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1140
    fn add_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1147
impl AddAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1149
    fn add_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1154
impl Add<UVec3> for u32 {
    // src/u32/uvec3.rs:1155
    type Output = UVec3;
    // src/u32/uvec3.rs:1157
    fn add(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1166
impl Add<&UVec3> for u32 {
    // src/u32/uvec3.rs:1167
    type Output = UVec3;
    // src/u32/uvec3.rs:1169
    fn add(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1174
impl Add<&UVec3> for &u32 {
    // src/u32/uvec3.rs:1175
    type Output = UVec3;
    // src/u32/uvec3.rs:1177
    fn add(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1182
impl Add<UVec3> for &u32 {
    // src/u32/uvec3.rs:1183
    type Output = UVec3;
    // src/u32/uvec3.rs:1185
    fn add(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1190
impl Sub for UVec3 {
    // src/u32/uvec3.rs:1191
    type Output = Self;
    // src/u32/uvec3.rs:1193
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1202
impl Sub<&Self> for UVec3 {
    // src/u32/uvec3.rs:1203
    type Output = Self;
    // src/u32/uvec3.rs:1205
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1210
impl Sub<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1211
    type Output = UVec3;
    // src/u32/uvec3.rs:1213
    fn sub(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1218
impl Sub<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1219
    type Output = UVec3;
    // src/u32/uvec3.rs:1221
    fn sub(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1226
impl SubAssign for UVec3 {
    // src/u32/uvec3.rs:1228
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1235
impl SubAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:1237
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1242
impl Sub<u32> for UVec3 {
    // src/u32/uvec3.rs:1243
    type Output = Self;
    // src/u32/uvec3.rs:1245
    fn sub(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1254
impl Sub<&u32> for UVec3 {
    // src/u32/uvec3.rs:1255
    type Output = Self;
    // src/u32/uvec3.rs:1257
    fn sub(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1262
impl Sub<&u32> for &UVec3 {
    // src/u32/uvec3.rs:1263
    type Output = UVec3;
    // src/u32/uvec3.rs:1265
    fn sub(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1270
impl Sub<u32> for &UVec3 {
    // src/u32/uvec3.rs:1271
    type Output = UVec3;
    // src/u32/uvec3.rs:1273
    fn sub(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1278
impl SubAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1280
    fn sub_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1287
impl SubAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1289
    fn sub_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1294
impl Sub<UVec3> for u32 {
    // src/u32/uvec3.rs:1295
    type Output = UVec3;
    // src/u32/uvec3.rs:1297
    fn sub(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1306
impl Sub<&UVec3> for u32 {
    // src/u32/uvec3.rs:1307
    type Output = UVec3;
    // src/u32/uvec3.rs:1309
    fn sub(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1314
impl Sub<&UVec3> for &u32 {
    // src/u32/uvec3.rs:1315
    type Output = UVec3;
    // src/u32/uvec3.rs:1317
    fn sub(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1322
impl Sub<UVec3> for &u32 {
    // src/u32/uvec3.rs:1323
    type Output = UVec3;
    // src/u32/uvec3.rs:1325
    fn sub(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1330
impl Rem for UVec3 {
    // src/u32/uvec3.rs:1331
    type Output = Self;
    // src/u32/uvec3.rs:1333
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1342
impl Rem<&Self> for UVec3 {
    // src/u32/uvec3.rs:1343
    type Output = Self;
    // src/u32/uvec3.rs:1345
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1350
impl Rem<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1351
    type Output = UVec3;
    // src/u32/uvec3.rs:1353
    fn rem(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1358
impl Rem<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1359
    type Output = UVec3;
    // src/u32/uvec3.rs:1361
    fn rem(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1366
impl RemAssign for UVec3 {
    // src/u32/uvec3.rs:1368
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1375
impl RemAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:1377
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1382
impl Rem<u32> for UVec3 {
    // src/u32/uvec3.rs:1383
    type Output = Self;
    // src/u32/uvec3.rs:1385
    fn rem(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1394
impl Rem<&u32> for UVec3 {
    // src/u32/uvec3.rs:1395
    type Output = Self;
    // src/u32/uvec3.rs:1397
    fn rem(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1402
impl Rem<&u32> for &UVec3 {
    // src/u32/uvec3.rs:1403
    type Output = UVec3;
    // src/u32/uvec3.rs:1405
    fn rem(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1410
impl Rem<u32> for &UVec3 {
    // src/u32/uvec3.rs:1411
    type Output = UVec3;
    // src/u32/uvec3.rs:1413
    fn rem(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1418
impl RemAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1420
    fn rem_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1427
impl RemAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1429
    fn rem_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1434
impl Rem<UVec3> for u32 {
    // src/u32/uvec3.rs:1435
    type Output = UVec3;
    // src/u32/uvec3.rs:1437
    fn rem(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1446
impl Rem<&UVec3> for u32 {
    // src/u32/uvec3.rs:1447
    type Output = UVec3;
    // src/u32/uvec3.rs:1449
    fn rem(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1454
impl Rem<&UVec3> for &u32 {
    // src/u32/uvec3.rs:1455
    type Output = UVec3;
    // src/u32/uvec3.rs:1457
    fn rem(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1462
impl Rem<UVec3> for &u32 {
    // src/u32/uvec3.rs:1463
    type Output = UVec3;
    // src/u32/uvec3.rs:1465
    fn rem(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1470
impl AsRef<[u32; 3]> for UVec3 {
    // src/u32/uvec3.rs:1472
    fn as_ref(&self) -> &[u32; 3] {
        todo!()
    }
}

// src/u32/uvec3.rs:1477
impl AsMut<[u32; 3]> for UVec3 {
    // src/u32/uvec3.rs:1479
    fn as_mut(&mut self) -> &mut [u32; 3] {
        todo!()
    }
}

// src/u32/uvec3.rs:1484
impl Sum for UVec3 {
    // src/u32/uvec3.rs:1486
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/u32/uvec3.rs:1494
impl<'a> Sum<&'a Self> for UVec3 {
    // src/u32/uvec3.rs:1496
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/u32/uvec3.rs:1504
impl Product for UVec3 {
    // src/u32/uvec3.rs:1506
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/u32/uvec3.rs:1514
impl<'a> Product<&'a Self> for UVec3 {
    // src/u32/uvec3.rs:1516
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/u32/uvec3.rs:1524
impl Not for UVec3 {
    // src/u32/uvec3.rs:1525
    type Output = Self;
    // src/u32/uvec3.rs:1527
    fn not(self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1536
impl Not for &UVec3 {
    // src/u32/uvec3.rs:1537
    type Output = UVec3;
    // src/u32/uvec3.rs:1539
    fn not(self) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1544
impl BitAnd for UVec3 {
    // src/u32/uvec3.rs:1545
    type Output = Self;
    // src/u32/uvec3.rs:1547
    fn bitand(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1556
impl BitAnd<&Self> for UVec3 {
    // src/u32/uvec3.rs:1557
    type Output = Self;
    // src/u32/uvec3.rs:1559
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1564
impl BitAnd<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1565
    type Output = UVec3;
    // src/u32/uvec3.rs:1567
    fn bitand(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1572
impl BitAnd<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1573
    type Output = UVec3;
    // src/u32/uvec3.rs:1575
    fn bitand(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1580
impl BitAndAssign for UVec3 {
    // src/u32/uvec3.rs:1582
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1587
impl BitAndAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:1589
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1594
impl BitOr for UVec3 {
    // src/u32/uvec3.rs:1595
    type Output = Self;
    // src/u32/uvec3.rs:1597
    fn bitor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1606
impl BitOr<&Self> for UVec3 {
    // src/u32/uvec3.rs:1607
    type Output = Self;
    // src/u32/uvec3.rs:1609
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1614
impl BitOr<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1615
    type Output = UVec3;
    // src/u32/uvec3.rs:1617
    fn bitor(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1622
impl BitOr<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1623
    type Output = UVec3;
    // src/u32/uvec3.rs:1625
    fn bitor(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1630
impl BitOrAssign for UVec3 {
    // src/u32/uvec3.rs:1632
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1637
impl BitOrAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:1639
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1644
impl BitXor for UVec3 {
    // src/u32/uvec3.rs:1645
    type Output = Self;
    // src/u32/uvec3.rs:1647
    fn bitxor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1656
impl BitXor<&Self> for UVec3 {
    // src/u32/uvec3.rs:1657
    type Output = Self;
    // src/u32/uvec3.rs:1659
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1664
impl BitXor<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1665
    type Output = UVec3;
    // src/u32/uvec3.rs:1667
    fn bitxor(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1672
impl BitXor<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:1673
    type Output = UVec3;
    // src/u32/uvec3.rs:1675
    fn bitxor(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1680
impl BitXorAssign for UVec3 {
    // src/u32/uvec3.rs:1682
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1687
impl BitXorAssign<&Self> for UVec3 {
    // src/u32/uvec3.rs:1689
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec3.rs:1694
impl BitAnd<u32> for UVec3 {
    // src/u32/uvec3.rs:1695
    type Output = Self;
    // src/u32/uvec3.rs:1697
    fn bitand(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1706
impl BitAnd<&u32> for UVec3 {
    // src/u32/uvec3.rs:1707
    type Output = Self;
    // src/u32/uvec3.rs:1709
    fn bitand(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1714
impl BitAnd<&u32> for &UVec3 {
    // src/u32/uvec3.rs:1715
    type Output = UVec3;
    // src/u32/uvec3.rs:1717
    fn bitand(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1722
impl BitAnd<u32> for &UVec3 {
    // src/u32/uvec3.rs:1723
    type Output = UVec3;
    // src/u32/uvec3.rs:1725
    fn bitand(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1730
impl BitAndAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1732
    fn bitand_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1737
impl BitAndAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1739
    fn bitand_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1744
impl BitOr<u32> for UVec3 {
    // src/u32/uvec3.rs:1745
    type Output = Self;
    // src/u32/uvec3.rs:1747
    fn bitor(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1756
impl BitOr<&u32> for UVec3 {
    // src/u32/uvec3.rs:1757
    type Output = Self;
    // src/u32/uvec3.rs:1759
    fn bitor(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1764
impl BitOr<&u32> for &UVec3 {
    // src/u32/uvec3.rs:1765
    type Output = UVec3;
    // src/u32/uvec3.rs:1767
    fn bitor(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1772
impl BitOr<u32> for &UVec3 {
    // src/u32/uvec3.rs:1773
    type Output = UVec3;
    // src/u32/uvec3.rs:1775
    fn bitor(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1780
impl BitOrAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1782
    fn bitor_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1787
impl BitOrAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1789
    fn bitor_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1794
impl BitXor<u32> for UVec3 {
    // src/u32/uvec3.rs:1795
    type Output = Self;
    // src/u32/uvec3.rs:1797
    fn bitxor(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1806
impl BitXor<&u32> for UVec3 {
    // src/u32/uvec3.rs:1807
    type Output = Self;
    // src/u32/uvec3.rs:1809
    fn bitxor(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1814
impl BitXor<&u32> for &UVec3 {
    // src/u32/uvec3.rs:1815
    type Output = UVec3;
    // src/u32/uvec3.rs:1817
    fn bitxor(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1822
impl BitXor<u32> for &UVec3 {
    // src/u32/uvec3.rs:1823
    type Output = UVec3;
    // src/u32/uvec3.rs:1825
    fn bitxor(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1830
impl BitXorAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:1832
    fn bitxor_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1837
impl BitXorAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:1839
    fn bitxor_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:1844
impl Shl<i8> for UVec3 {
    // src/u32/uvec3.rs:1845
    type Output = Self;
    // src/u32/uvec3.rs:1847
    fn shl(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1856
impl Shl<&i8> for UVec3 {
    // src/u32/uvec3.rs:1857
    type Output = Self;
    // src/u32/uvec3.rs:1859
    fn shl(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1864
impl Shl<&i8> for &UVec3 {
    // src/u32/uvec3.rs:1865
    type Output = UVec3;
    // src/u32/uvec3.rs:1867
    fn shl(self, rhs: &i8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1872
impl Shl<i8> for &UVec3 {
    // src/u32/uvec3.rs:1873
    type Output = UVec3;
    // src/u32/uvec3.rs:1875
    fn shl(self, rhs: i8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1880
impl ShlAssign<i8> for UVec3 {
    // src/u32/uvec3.rs:1882
    fn shl_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/u32/uvec3.rs:1887
impl ShlAssign<&i8> for UVec3 {
    // src/u32/uvec3.rs:1889
    fn shl_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/u32/uvec3.rs:1894
impl Shr<i8> for UVec3 {
    // src/u32/uvec3.rs:1895
    type Output = Self;
    // src/u32/uvec3.rs:1897
    fn shr(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1906
impl Shr<&i8> for UVec3 {
    // src/u32/uvec3.rs:1907
    type Output = Self;
    // src/u32/uvec3.rs:1909
    fn shr(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1914
impl Shr<&i8> for &UVec3 {
    // src/u32/uvec3.rs:1915
    type Output = UVec3;
    // src/u32/uvec3.rs:1917
    fn shr(self, rhs: &i8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1922
impl Shr<i8> for &UVec3 {
    // src/u32/uvec3.rs:1923
    type Output = UVec3;
    // src/u32/uvec3.rs:1925
    fn shr(self, rhs: i8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1930
impl ShrAssign<i8> for UVec3 {
    // src/u32/uvec3.rs:1932
    fn shr_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/u32/uvec3.rs:1937
impl ShrAssign<&i8> for UVec3 {
    // src/u32/uvec3.rs:1939
    fn shr_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/u32/uvec3.rs:1944
impl Shl<i16> for UVec3 {
    // src/u32/uvec3.rs:1945
    type Output = Self;
    // src/u32/uvec3.rs:1947
    fn shl(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:1956
impl Shl<&i16> for UVec3 {
    // src/u32/uvec3.rs:1957
    type Output = Self;
    // src/u32/uvec3.rs:1959
    fn shl(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:1964
impl Shl<&i16> for &UVec3 {
    // src/u32/uvec3.rs:1965
    type Output = UVec3;
    // src/u32/uvec3.rs:1967
    fn shl(self, rhs: &i16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1972
impl Shl<i16> for &UVec3 {
    // src/u32/uvec3.rs:1973
    type Output = UVec3;
    // src/u32/uvec3.rs:1975
    fn shl(self, rhs: i16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:1980
impl ShlAssign<i16> for UVec3 {
    // src/u32/uvec3.rs:1982
    fn shl_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/u32/uvec3.rs:1987
impl ShlAssign<&i16> for UVec3 {
    // src/u32/uvec3.rs:1989
    fn shl_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/u32/uvec3.rs:1994
impl Shr<i16> for UVec3 {
    // src/u32/uvec3.rs:1995
    type Output = Self;
    // src/u32/uvec3.rs:1997
    fn shr(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2006
impl Shr<&i16> for UVec3 {
    // src/u32/uvec3.rs:2007
    type Output = Self;
    // src/u32/uvec3.rs:2009
    fn shr(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2014
impl Shr<&i16> for &UVec3 {
    // src/u32/uvec3.rs:2015
    type Output = UVec3;
    // src/u32/uvec3.rs:2017
    fn shr(self, rhs: &i16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2022
impl Shr<i16> for &UVec3 {
    // src/u32/uvec3.rs:2023
    type Output = UVec3;
    // src/u32/uvec3.rs:2025
    fn shr(self, rhs: i16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2030
impl ShrAssign<i16> for UVec3 {
    // src/u32/uvec3.rs:2032
    fn shr_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/u32/uvec3.rs:2037
impl ShrAssign<&i16> for UVec3 {
    // src/u32/uvec3.rs:2039
    fn shr_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/u32/uvec3.rs:2044
impl Shl<i32> for UVec3 {
    // src/u32/uvec3.rs:2045
    type Output = Self;
    // src/u32/uvec3.rs:2047
    fn shl(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2056
impl Shl<&i32> for UVec3 {
    // src/u32/uvec3.rs:2057
    type Output = Self;
    // src/u32/uvec3.rs:2059
    fn shl(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2064
impl Shl<&i32> for &UVec3 {
    // src/u32/uvec3.rs:2065
    type Output = UVec3;
    // src/u32/uvec3.rs:2067
    fn shl(self, rhs: &i32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2072
impl Shl<i32> for &UVec3 {
    // src/u32/uvec3.rs:2073
    type Output = UVec3;
    // src/u32/uvec3.rs:2075
    fn shl(self, rhs: i32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2080
impl ShlAssign<i32> for UVec3 {
    // src/u32/uvec3.rs:2082
    fn shl_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2087
impl ShlAssign<&i32> for UVec3 {
    // src/u32/uvec3.rs:2089
    fn shl_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2094
impl Shr<i32> for UVec3 {
    // src/u32/uvec3.rs:2095
    type Output = Self;
    // src/u32/uvec3.rs:2097
    fn shr(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2106
impl Shr<&i32> for UVec3 {
    // src/u32/uvec3.rs:2107
    type Output = Self;
    // src/u32/uvec3.rs:2109
    fn shr(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2114
impl Shr<&i32> for &UVec3 {
    // src/u32/uvec3.rs:2115
    type Output = UVec3;
    // src/u32/uvec3.rs:2117
    fn shr(self, rhs: &i32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2122
impl Shr<i32> for &UVec3 {
    // src/u32/uvec3.rs:2123
    type Output = UVec3;
    // src/u32/uvec3.rs:2125
    fn shr(self, rhs: i32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2130
impl ShrAssign<i32> for UVec3 {
    // src/u32/uvec3.rs:2132
    fn shr_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2137
impl ShrAssign<&i32> for UVec3 {
    // src/u32/uvec3.rs:2139
    fn shr_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2144
impl Shl<i64> for UVec3 {
    // src/u32/uvec3.rs:2145
    type Output = Self;
    // src/u32/uvec3.rs:2147
    fn shl(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2156
impl Shl<&i64> for UVec3 {
    // src/u32/uvec3.rs:2157
    type Output = Self;
    // src/u32/uvec3.rs:2159
    fn shl(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2164
impl Shl<&i64> for &UVec3 {
    // src/u32/uvec3.rs:2165
    type Output = UVec3;
    // src/u32/uvec3.rs:2167
    fn shl(self, rhs: &i64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2172
impl Shl<i64> for &UVec3 {
    // src/u32/uvec3.rs:2173
    type Output = UVec3;
    // src/u32/uvec3.rs:2175
    fn shl(self, rhs: i64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2180
impl ShlAssign<i64> for UVec3 {
    // src/u32/uvec3.rs:2182
    fn shl_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2187
impl ShlAssign<&i64> for UVec3 {
    // src/u32/uvec3.rs:2189
    fn shl_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2194
impl Shr<i64> for UVec3 {
    // src/u32/uvec3.rs:2195
    type Output = Self;
    // src/u32/uvec3.rs:2197
    fn shr(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2206
impl Shr<&i64> for UVec3 {
    // src/u32/uvec3.rs:2207
    type Output = Self;
    // src/u32/uvec3.rs:2209
    fn shr(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2214
impl Shr<&i64> for &UVec3 {
    // src/u32/uvec3.rs:2215
    type Output = UVec3;
    // src/u32/uvec3.rs:2217
    fn shr(self, rhs: &i64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2222
impl Shr<i64> for &UVec3 {
    // src/u32/uvec3.rs:2223
    type Output = UVec3;
    // src/u32/uvec3.rs:2225
    fn shr(self, rhs: i64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2230
impl ShrAssign<i64> for UVec3 {
    // src/u32/uvec3.rs:2232
    fn shr_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2237
impl ShrAssign<&i64> for UVec3 {
    // src/u32/uvec3.rs:2239
    fn shr_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2244
impl Shl<u8> for UVec3 {
    // src/u32/uvec3.rs:2245
    type Output = Self;
    // src/u32/uvec3.rs:2247
    fn shl(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2256
impl Shl<&u8> for UVec3 {
    // src/u32/uvec3.rs:2257
    type Output = Self;
    // src/u32/uvec3.rs:2259
    fn shl(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2264
impl Shl<&u8> for &UVec3 {
    // src/u32/uvec3.rs:2265
    type Output = UVec3;
    // src/u32/uvec3.rs:2267
    fn shl(self, rhs: &u8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2272
impl Shl<u8> for &UVec3 {
    // src/u32/uvec3.rs:2273
    type Output = UVec3;
    // src/u32/uvec3.rs:2275
    fn shl(self, rhs: u8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2280
impl ShlAssign<u8> for UVec3 {
    // src/u32/uvec3.rs:2282
    fn shl_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/u32/uvec3.rs:2287
impl ShlAssign<&u8> for UVec3 {
    // src/u32/uvec3.rs:2289
    fn shl_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/u32/uvec3.rs:2294
impl Shr<u8> for UVec3 {
    // src/u32/uvec3.rs:2295
    type Output = Self;
    // src/u32/uvec3.rs:2297
    fn shr(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2306
impl Shr<&u8> for UVec3 {
    // src/u32/uvec3.rs:2307
    type Output = Self;
    // src/u32/uvec3.rs:2309
    fn shr(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2314
impl Shr<&u8> for &UVec3 {
    // src/u32/uvec3.rs:2315
    type Output = UVec3;
    // src/u32/uvec3.rs:2317
    fn shr(self, rhs: &u8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2322
impl Shr<u8> for &UVec3 {
    // src/u32/uvec3.rs:2323
    type Output = UVec3;
    // src/u32/uvec3.rs:2325
    fn shr(self, rhs: u8) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2330
impl ShrAssign<u8> for UVec3 {
    // src/u32/uvec3.rs:2332
    fn shr_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/u32/uvec3.rs:2337
impl ShrAssign<&u8> for UVec3 {
    // src/u32/uvec3.rs:2339
    fn shr_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/u32/uvec3.rs:2344
impl Shl<u16> for UVec3 {
    // src/u32/uvec3.rs:2345
    type Output = Self;
    // src/u32/uvec3.rs:2347
    fn shl(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2356
impl Shl<&u16> for UVec3 {
    // src/u32/uvec3.rs:2357
    type Output = Self;
    // src/u32/uvec3.rs:2359
    fn shl(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2364
impl Shl<&u16> for &UVec3 {
    // src/u32/uvec3.rs:2365
    type Output = UVec3;
    // src/u32/uvec3.rs:2367
    fn shl(self, rhs: &u16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2372
impl Shl<u16> for &UVec3 {
    // src/u32/uvec3.rs:2373
    type Output = UVec3;
    // src/u32/uvec3.rs:2375
    fn shl(self, rhs: u16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2380
impl ShlAssign<u16> for UVec3 {
    // src/u32/uvec3.rs:2382
    fn shl_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/u32/uvec3.rs:2387
impl ShlAssign<&u16> for UVec3 {
    // src/u32/uvec3.rs:2389
    fn shl_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/u32/uvec3.rs:2394
impl Shr<u16> for UVec3 {
    // src/u32/uvec3.rs:2395
    type Output = Self;
    // src/u32/uvec3.rs:2397
    fn shr(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2406
impl Shr<&u16> for UVec3 {
    // src/u32/uvec3.rs:2407
    type Output = Self;
    // src/u32/uvec3.rs:2409
    fn shr(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2414
impl Shr<&u16> for &UVec3 {
    // src/u32/uvec3.rs:2415
    type Output = UVec3;
    // src/u32/uvec3.rs:2417
    fn shr(self, rhs: &u16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2422
impl Shr<u16> for &UVec3 {
    // src/u32/uvec3.rs:2423
    type Output = UVec3;
    // src/u32/uvec3.rs:2425
    fn shr(self, rhs: u16) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2430
impl ShrAssign<u16> for UVec3 {
    // src/u32/uvec3.rs:2432
    fn shr_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/u32/uvec3.rs:2437
impl ShrAssign<&u16> for UVec3 {
    // src/u32/uvec3.rs:2439
    fn shr_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/u32/uvec3.rs:2444
impl Shl<u32> for UVec3 {
    // src/u32/uvec3.rs:2445
    type Output = Self;
    // src/u32/uvec3.rs:2447
    fn shl(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2456
impl Shl<&u32> for UVec3 {
    // src/u32/uvec3.rs:2457
    type Output = Self;
    // src/u32/uvec3.rs:2459
    fn shl(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2464
impl Shl<&u32> for &UVec3 {
    // src/u32/uvec3.rs:2465
    type Output = UVec3;
    // src/u32/uvec3.rs:2467
    fn shl(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2472
impl Shl<u32> for &UVec3 {
    // src/u32/uvec3.rs:2473
    type Output = UVec3;
    // src/u32/uvec3.rs:2475
    fn shl(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2480
impl ShlAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:2482
    fn shl_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2487
impl ShlAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:2489
    fn shl_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2494
impl Shr<u32> for UVec3 {
    // src/u32/uvec3.rs:2495
    type Output = Self;
    // src/u32/uvec3.rs:2497
    fn shr(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2506
impl Shr<&u32> for UVec3 {
    // src/u32/uvec3.rs:2507
    type Output = Self;
    // src/u32/uvec3.rs:2509
    fn shr(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2514
impl Shr<&u32> for &UVec3 {
    // src/u32/uvec3.rs:2515
    type Output = UVec3;
    // src/u32/uvec3.rs:2517
    fn shr(self, rhs: &u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2522
impl Shr<u32> for &UVec3 {
    // src/u32/uvec3.rs:2523
    type Output = UVec3;
    // src/u32/uvec3.rs:2525
    fn shr(self, rhs: u32) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2530
impl ShrAssign<u32> for UVec3 {
    // src/u32/uvec3.rs:2532
    fn shr_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2537
impl ShrAssign<&u32> for UVec3 {
    // src/u32/uvec3.rs:2539
    fn shr_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec3.rs:2544
impl Shl<u64> for UVec3 {
    // src/u32/uvec3.rs:2545
    type Output = Self;
    // src/u32/uvec3.rs:2547
    fn shl(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2556
impl Shl<&u64> for UVec3 {
    // src/u32/uvec3.rs:2557
    type Output = Self;
    // src/u32/uvec3.rs:2559
    fn shl(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2564
impl Shl<&u64> for &UVec3 {
    // src/u32/uvec3.rs:2565
    type Output = UVec3;
    // src/u32/uvec3.rs:2567
    fn shl(self, rhs: &u64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2572
impl Shl<u64> for &UVec3 {
    // src/u32/uvec3.rs:2573
    type Output = UVec3;
    // src/u32/uvec3.rs:2575
    fn shl(self, rhs: u64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2580
impl ShlAssign<u64> for UVec3 {
    // src/u32/uvec3.rs:2582
    fn shl_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2587
impl ShlAssign<&u64> for UVec3 {
    // src/u32/uvec3.rs:2589
    fn shl_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2594
impl Shr<u64> for UVec3 {
    // src/u32/uvec3.rs:2595
    type Output = Self;
    // src/u32/uvec3.rs:2597
    fn shr(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2606
impl Shr<&u64> for UVec3 {
    // src/u32/uvec3.rs:2607
    type Output = Self;
    // src/u32/uvec3.rs:2609
    fn shr(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2614
impl Shr<&u64> for &UVec3 {
    // src/u32/uvec3.rs:2615
    type Output = UVec3;
    // src/u32/uvec3.rs:2617
    fn shr(self, rhs: &u64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2622
impl Shr<u64> for &UVec3 {
    // src/u32/uvec3.rs:2623
    type Output = UVec3;
    // src/u32/uvec3.rs:2625
    fn shr(self, rhs: u64) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2630
impl ShrAssign<u64> for UVec3 {
    // src/u32/uvec3.rs:2632
    fn shr_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2637
impl ShrAssign<&u64> for UVec3 {
    // src/u32/uvec3.rs:2639
    fn shr_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/u32/uvec3.rs:2644
impl Shl<IVec3> for UVec3 {
    // src/u32/uvec3.rs:2645
    type Output = Self;
    // src/u32/uvec3.rs:2647
    fn shl(self, rhs: IVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2656
impl Shl<&IVec3> for UVec3 {
    // src/u32/uvec3.rs:2657
    type Output = Self;
    // src/u32/uvec3.rs:2659
    fn shl(self, rhs: &IVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2664
impl Shl<&IVec3> for &UVec3 {
    // src/u32/uvec3.rs:2665
    type Output = UVec3;
    // src/u32/uvec3.rs:2667
    fn shl(self, rhs: &IVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2672
impl Shl<IVec3> for &UVec3 {
    // src/u32/uvec3.rs:2673
    type Output = UVec3;
    // src/u32/uvec3.rs:2675
    fn shl(self, rhs: IVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2680
impl Shr<IVec3> for UVec3 {
    // src/u32/uvec3.rs:2681
    type Output = Self;
    // src/u32/uvec3.rs:2683
    fn shr(self, rhs: IVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2692
impl Shr<&IVec3> for UVec3 {
    // src/u32/uvec3.rs:2693
    type Output = Self;
    // src/u32/uvec3.rs:2695
    fn shr(self, rhs: &IVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2700
impl Shr<&IVec3> for &UVec3 {
    // src/u32/uvec3.rs:2701
    type Output = UVec3;
    // src/u32/uvec3.rs:2703
    fn shr(self, rhs: &IVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2708
impl Shr<IVec3> for &UVec3 {
    // src/u32/uvec3.rs:2709
    type Output = UVec3;
    // src/u32/uvec3.rs:2711
    fn shr(self, rhs: IVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2716
impl Shl for UVec3 {
    // src/u32/uvec3.rs:2717
    type Output = Self;
    // src/u32/uvec3.rs:2719
    fn shl(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2728
impl Shl<&Self> for UVec3 {
    // src/u32/uvec3.rs:2729
    type Output = Self;
    // src/u32/uvec3.rs:2731
    fn shl(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2736
impl Shl<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:2737
    type Output = UVec3;
    // src/u32/uvec3.rs:2739
    fn shl(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2744
impl Shl<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:2745
    type Output = UVec3;
    // src/u32/uvec3.rs:2747
    fn shl(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2752
impl Shr for UVec3 {
    // src/u32/uvec3.rs:2753
    type Output = Self;
    // src/u32/uvec3.rs:2755
    fn shr(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2764
impl Shr<&Self> for UVec3 {
    // src/u32/uvec3.rs:2765
    type Output = Self;
    // src/u32/uvec3.rs:2767
    fn shr(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2772
impl Shr<&UVec3> for &UVec3 {
    // src/u32/uvec3.rs:2773
    type Output = UVec3;
    // src/u32/uvec3.rs:2775
    fn shr(self, rhs: &UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2780
impl Shr<UVec3> for &UVec3 {
    // src/u32/uvec3.rs:2781
    type Output = UVec3;
    // src/u32/uvec3.rs:2783
    fn shr(self, rhs: UVec3) -> UVec3 {
        todo!()
    }
}

// src/u32/uvec3.rs:2788
impl Index<usize> for UVec3 {
    // src/u32/uvec3.rs:2789
    type Output = u32;
    // src/u32/uvec3.rs:2791
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2801
impl IndexMut<usize> for UVec3 {
    // src/u32/uvec3.rs:2803
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/u32/uvec3.rs:2813
impl fmt::Display for UVec3 {
    // src/u32/uvec3.rs:2814
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/u32/uvec3.rs:2819
impl fmt::Debug for UVec3 {
    // src/u32/uvec3.rs:2820
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/u32/uvec3.rs:2829
impl From<[u32; 3]> for UVec3 {
    // src/u32/uvec3.rs:2831
    fn from(a: [u32; 3]) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2836
impl From<UVec3> for [u32; 3] {
    // src/u32/uvec3.rs:2838
    fn from(v: UVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2843
impl From<(u32, u32, u32)> for UVec3 {
    // src/u32/uvec3.rs:2845
    fn from(t: (u32, u32, u32)) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2850
impl From<UVec3> for (u32, u32, u32) {
    // src/u32/uvec3.rs:2852
    fn from(v: UVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2857
impl From<(UVec2, u32)> for UVec3 {
    // src/u32/uvec3.rs:2859
    fn from((v, z): (UVec2, u32)) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2904
impl TryFrom<IVec3> for UVec3 {
    // src/u32/uvec3.rs:2905
    type Error = core::num::TryFromIntError;
    // src/u32/uvec3.rs:2908
    fn try_from(v: IVec3) -> Result<Self, Self::Error> {
        todo!()
    }
}

// src/u32/uvec3.rs:2956
impl From<BVec3> for UVec3 {
    // src/u32/uvec3.rs:2958
    fn from(v: BVec3) -> Self {
        todo!()
    }
}

// src/u32/uvec3.rs:2963
impl From<BVec3A> for UVec3 {
    // src/u32/uvec3.rs:2965
    fn from(v: BVec3A) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:33
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C)]
pub struct UVec4 {
    pub x: u32,
    pub y: u32,
    pub z: u32,
    pub w: u32,
}

impl UVec4 {
    // src/u32/uvec4.rs:71
    pub const fn new(x: u32, y: u32, z: u32, w: u32) -> Self {
        Self { x, y, z, w }
    }

    // src/u32/uvec4.rs:78
    pub const fn splat(v: u32) -> Self {
        Self { x: v, y: v, z: v, w: v }
    }

    // src/u32/uvec4.rs:119
    pub const fn from_array(a: [u32; 4]) -> Self {
        Self { x: a[0], y: a[1], z: a[2], w: a[3] }
    }
}

// src/u32/uvec4.rs:40
impl UVec4 {
    // src/u32/uvec4.rs:42
    pub const ZERO: Self = Self::splat(0);
    // src/u32/uvec4.rs:45
    pub const ONE: Self = Self::splat(1);
    // src/u32/uvec4.rs:48
    pub const MIN: Self = Self::splat(u32::MIN);
    // src/u32/uvec4.rs:51
    pub const MAX: Self = Self::splat(u32::MAX);
    // src/u32/uvec4.rs:54
    pub const X: Self = Self::new(1, 0, 0, 0);
    // src/u32/uvec4.rs:57
    pub const Y: Self = Self::new(0, 1, 0, 0);
    // src/u32/uvec4.rs:60
    pub const Z: Self = Self::new(0, 0, 1, 0);
    // src/u32/uvec4.rs:63
    pub const W: Self = Self::new(0, 0, 0, 1);
    // src/u32/uvec4.rs:66
    pub const AXES: [Self; 4] = [Self::X, Self::Y, Self::Z, Self::W];
    // src/u32/uvec4.rs:93
    pub fn map<F>(self, f: F) -> Self where F: Fn(u32) -> u32, {
        todo!()
    }
    // src/u32/uvec4.rs:107
    pub fn select(mask: BVec4, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:126
    pub const fn to_array(&self) -> [u32; 4] {
        todo!()
    }
    // src/u32/uvec4.rs:137
    pub const fn from_slice(slice: &[u32]) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:148
    pub fn write_to_slice(self, slice: &mut [u32]) {
        todo!()
    }
    // src/u32/uvec4.rs:157
    pub fn truncate(self) -> UVec3 {
        todo!()
    }
    // src/u32/uvec4.rs:165
    pub fn with_x(mut self, x: u32) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:173
    pub fn with_y(mut self, y: u32) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:181
    pub fn with_z(mut self, z: u32) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:189
    pub fn with_w(mut self, w: u32) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:197
    pub fn dot(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:204
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:213
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:227
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:245
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:255
    pub fn min_element(self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:265
    pub fn max_element(self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:274
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/u32/uvec4.rs:295
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/u32/uvec4.rs:317
    pub fn element_sum(self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:326
    pub fn element_product(self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:337
    pub fn cmpeq(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:353
    pub fn cmpne(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:369
    pub fn cmpge(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:385
    pub fn cmpgt(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:401
    pub fn cmple(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:417
    pub fn cmplt(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:430
    pub fn length_squared(self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:444
    pub fn manhattan_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:458
    pub fn checked_manhattan_distance(self, rhs: Self) -> Option<u32> {
        todo!()
    }
    // src/u32/uvec4.rs:470
    pub fn chebyshev_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/u32/uvec4.rs:486
    pub fn as_vec4(&self) -> crate::Vec4 {
        todo!()
    }
    // src/u32/uvec4.rs:528
    pub fn as_ivec4(&self) -> crate::IVec4 {
        todo!()
    }
    // src/u32/uvec4.rs:563
    pub const fn checked_add(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec4.rs:589
    pub const fn checked_sub(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec4.rs:615
    pub const fn checked_mul(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec4.rs:641
    pub const fn checked_div(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec4.rs:667
    pub const fn wrapping_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:681
    pub const fn wrapping_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:695
    pub const fn wrapping_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:709
    pub const fn wrapping_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:723
    pub const fn saturating_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:737
    pub const fn saturating_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:751
    pub const fn saturating_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:765
    pub const fn saturating_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:779
    pub const fn checked_add_signed(self, rhs: IVec4) -> Option<Self> {
        todo!()
    }
    // src/u32/uvec4.rs:805
    pub const fn wrapping_add_signed(self, rhs: IVec4) -> Self {
        todo!()
    }
    // src/u32/uvec4.rs:819
    pub const fn saturating_add_signed(self, rhs: IVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:829
impl Default for UVec4 {
    // src/u32/uvec4.rs:831
    fn default() -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:836
impl Div for UVec4 {
    // src/u32/uvec4.rs:837
    type Output = Self;
    // src/u32/uvec4.rs:839
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:849
impl Div<&Self> for UVec4 {
    // src/u32/uvec4.rs:850
    type Output = Self;
    // src/u32/uvec4.rs:852
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:857
impl Div<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:858
    type Output = UVec4;
    // src/u32/uvec4.rs:860
    fn div(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:865
impl Div<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:866
    type Output = UVec4;
    // src/u32/uvec4.rs:868
    fn div(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:873
impl DivAssign for UVec4 {
    // src/u32/uvec4.rs:875
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:883
impl DivAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:885
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:890
impl Div<u32> for UVec4 {
    // src/u32/uvec4.rs:891
    type Output = Self;
    // src/u32/uvec4.rs:893
    fn div(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:903
impl Div<&u32> for UVec4 {
    // src/u32/uvec4.rs:904
    type Output = Self;
    // src/u32/uvec4.rs:906
    fn div(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:911
impl Div<&u32> for &UVec4 {
    // src/u32/uvec4.rs:912
    type Output = UVec4;
    // src/u32/uvec4.rs:914
    fn div(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:919
impl Div<u32> for &UVec4 {
    // src/u32/uvec4.rs:920
    type Output = UVec4;
    // src/u32/uvec4.rs:922
    fn div(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:927
impl DivAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:929
    fn div_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:937
impl DivAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:939
    fn div_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:944
impl Div<UVec4> for u32 {
    // src/u32/uvec4.rs:945
    type Output = UVec4;
    // src/u32/uvec4.rs:947
    fn div(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:957
impl Div<&UVec4> for u32 {
    // src/u32/uvec4.rs:958
    type Output = UVec4;
    // src/u32/uvec4.rs:960
    fn div(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:965
impl Div<&UVec4> for &u32 {
    // src/u32/uvec4.rs:966
    type Output = UVec4;
    // src/u32/uvec4.rs:968
    fn div(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:973
impl Div<UVec4> for &u32 {
    // src/u32/uvec4.rs:974
    type Output = UVec4;
    // src/u32/uvec4.rs:976
    fn div(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:981
impl Mul for UVec4 {
    // src/u32/uvec4.rs:982
    type Output = Self;
    // src/u32/uvec4.rs:984
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:994
impl Mul<&Self> for UVec4 {
    // src/u32/uvec4.rs:995
    type Output = Self;
    // src/u32/uvec4.rs:997
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1002
impl Mul<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1003
    type Output = UVec4;
    // src/u32/uvec4.rs:1005
    fn mul(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1010
impl Mul<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1011
    type Output = UVec4;
    // src/u32/uvec4.rs:1013
    fn mul(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1018
impl MulAssign for UVec4 {
    // src/u32/uvec4.rs:1020
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1028
impl MulAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1030
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1035
impl Mul<u32> for UVec4 {
    // src/u32/uvec4.rs:1036
    type Output = Self;
    // src/u32/uvec4.rs:1038
    fn mul(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1048
impl Mul<&u32> for UVec4 {
    // src/u32/uvec4.rs:1049
    type Output = Self;
    // src/u32/uvec4.rs:1051
    fn mul(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1056
impl Mul<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1057
    type Output = UVec4;
    // src/u32/uvec4.rs:1059
    fn mul(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1064
impl Mul<u32> for &UVec4 {
    // src/u32/uvec4.rs:1065
    type Output = UVec4;
    // src/u32/uvec4.rs:1067
    fn mul(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1072
impl MulAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1074
    fn mul_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1082
impl MulAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1084
    fn mul_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1089
impl Mul<UVec4> for u32 {
    // src/u32/uvec4.rs:1090
    type Output = UVec4;
    // src/u32/uvec4.rs:1092
    fn mul(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1102
impl Mul<&UVec4> for u32 {
    // src/u32/uvec4.rs:1103
    type Output = UVec4;
    // src/u32/uvec4.rs:1105
    fn mul(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1110
impl Mul<&UVec4> for &u32 {
    // src/u32/uvec4.rs:1111
    type Output = UVec4;
    // src/u32/uvec4.rs:1113
    fn mul(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1118
impl Mul<UVec4> for &u32 {
    // src/u32/uvec4.rs:1119
    type Output = UVec4;
    // src/u32/uvec4.rs:1121
    fn mul(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1126
impl Add for UVec4 {
    // src/u32/uvec4.rs:1127
    type Output = Self;
    // src/u32/uvec4.rs:1129
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1139
impl Add<&Self> for UVec4 {
    // src/u32/uvec4.rs:1140
    type Output = Self;
    // src/u32/uvec4.rs:1142
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1147
impl Add<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1148
    type Output = UVec4;
    // src/u32/uvec4.rs:1150
    fn add(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1155
impl Add<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1156
    type Output = UVec4;
    // src/u32/uvec4.rs:1158
    fn add(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1163
impl AddAssign for UVec4 {
    // src/u32/uvec4.rs:1165
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1173
impl AddAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1175
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1180
impl Add<u32> for UVec4 {
    // src/u32/uvec4.rs:1181
    type Output = Self;
    // src/u32/uvec4.rs:1183
    fn add(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1193
impl Add<&u32> for UVec4 {
    // src/u32/uvec4.rs:1194
    type Output = Self;
    // src/u32/uvec4.rs:1196
    fn add(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1201
impl Add<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1202
    type Output = UVec4;
    // src/u32/uvec4.rs:1204
    fn add(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1209
impl Add<u32> for &UVec4 {
    // src/u32/uvec4.rs:1210
    type Output = UVec4;
    // src/u32/uvec4.rs:1212
    fn add(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1217
impl AddAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1219
    fn add_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1227
impl AddAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1229
    fn add_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1234
impl Add<UVec4> for u32 {
    // src/u32/uvec4.rs:1235
    type Output = UVec4;
    // src/u32/uvec4.rs:1237
    fn add(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1247
impl Add<&UVec4> for u32 {
    // src/u32/uvec4.rs:1248
    type Output = UVec4;
    // src/u32/uvec4.rs:1250
    fn add(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1255
impl Add<&UVec4> for &u32 {
    // src/u32/uvec4.rs:1256
    type Output = UVec4;
    // src/u32/uvec4.rs:1258
    fn add(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1263
impl Add<UVec4> for &u32 {
    // src/u32/uvec4.rs:1264
    type Output = UVec4;
    // src/u32/uvec4.rs:1266
    fn add(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1271
impl Sub for UVec4 {
    // src/u32/uvec4.rs:1272
    type Output = Self;
    // src/u32/uvec4.rs:1274
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1284
impl Sub<&Self> for UVec4 {
    // src/u32/uvec4.rs:1285
    type Output = Self;
    // src/u32/uvec4.rs:1287
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1292
impl Sub<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1293
    type Output = UVec4;
    // src/u32/uvec4.rs:1295
    fn sub(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1300
impl Sub<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1301
    type Output = UVec4;
    // src/u32/uvec4.rs:1303
    fn sub(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1308
impl SubAssign for UVec4 {
    // src/u32/uvec4.rs:1310
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1318
impl SubAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1320
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1325
impl Sub<u32> for UVec4 {
    // src/u32/uvec4.rs:1326
    type Output = Self;
    // src/u32/uvec4.rs:1328
    fn sub(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1338
impl Sub<&u32> for UVec4 {
    // src/u32/uvec4.rs:1339
    type Output = Self;
    // src/u32/uvec4.rs:1341
    fn sub(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1346
impl Sub<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1347
    type Output = UVec4;
    // src/u32/uvec4.rs:1349
    fn sub(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1354
impl Sub<u32> for &UVec4 {
    // src/u32/uvec4.rs:1355
    type Output = UVec4;
    // src/u32/uvec4.rs:1357
    fn sub(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1362
impl SubAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1364
    fn sub_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1372
impl SubAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1374
    fn sub_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1379
impl Sub<UVec4> for u32 {
    // src/u32/uvec4.rs:1380
    type Output = UVec4;
    // src/u32/uvec4.rs:1382
    fn sub(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1392
impl Sub<&UVec4> for u32 {
    // src/u32/uvec4.rs:1393
    type Output = UVec4;
    // src/u32/uvec4.rs:1395
    fn sub(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1400
impl Sub<&UVec4> for &u32 {
    // src/u32/uvec4.rs:1401
    type Output = UVec4;
    // src/u32/uvec4.rs:1403
    fn sub(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1408
impl Sub<UVec4> for &u32 {
    // src/u32/uvec4.rs:1409
    type Output = UVec4;
    // src/u32/uvec4.rs:1411
    fn sub(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1416
impl Rem for UVec4 {
    // src/u32/uvec4.rs:1417
    type Output = Self;
    // src/u32/uvec4.rs:1419
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1429
impl Rem<&Self> for UVec4 {
    // src/u32/uvec4.rs:1430
    type Output = Self;
    // src/u32/uvec4.rs:1432
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1437
impl Rem<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1438
    type Output = UVec4;
    // src/u32/uvec4.rs:1440
    fn rem(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1445
impl Rem<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1446
    type Output = UVec4;
    // src/u32/uvec4.rs:1448
    fn rem(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1453
impl RemAssign for UVec4 {
    // src/u32/uvec4.rs:1455
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1463
impl RemAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1465
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1470
impl Rem<u32> for UVec4 {
    // src/u32/uvec4.rs:1471
    type Output = Self;
    // src/u32/uvec4.rs:1473
    fn rem(self, rhs: u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1483
impl Rem<&u32> for UVec4 {
    // src/u32/uvec4.rs:1484
    type Output = Self;
    // src/u32/uvec4.rs:1486
    fn rem(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1491
impl Rem<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1492
    type Output = UVec4;
    // src/u32/uvec4.rs:1494
    fn rem(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1499
impl Rem<u32> for &UVec4 {
    // src/u32/uvec4.rs:1500
    type Output = UVec4;
    // src/u32/uvec4.rs:1502
    fn rem(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1507
impl RemAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1509
    fn rem_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1517
impl RemAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1519
    fn rem_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1524
impl Rem<UVec4> for u32 {
    // src/u32/uvec4.rs:1525
    type Output = UVec4;
    // src/u32/uvec4.rs:1527
    fn rem(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1537
impl Rem<&UVec4> for u32 {
    // src/u32/uvec4.rs:1538
    type Output = UVec4;
    // src/u32/uvec4.rs:1540
    fn rem(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1545
impl Rem<&UVec4> for &u32 {
    // src/u32/uvec4.rs:1546
    type Output = UVec4;
    // src/u32/uvec4.rs:1548
    fn rem(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1553
impl Rem<UVec4> for &u32 {
    // src/u32/uvec4.rs:1554
    type Output = UVec4;
    // src/u32/uvec4.rs:1556
    fn rem(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1561
impl AsRef<[u32; 4]> for UVec4 {
    // src/u32/uvec4.rs:1563
    fn as_ref(&self) -> &[u32; 4] {
        todo!()
    }
}

// src/u32/uvec4.rs:1568
impl AsMut<[u32; 4]> for UVec4 {
    // src/u32/uvec4.rs:1570
    fn as_mut(&mut self) -> &mut [u32; 4] {
        todo!()
    }
}

// src/u32/uvec4.rs:1575
impl Sum for UVec4 {
    // src/u32/uvec4.rs:1577
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/u32/uvec4.rs:1585
impl<'a> Sum<&'a Self> for UVec4 {
    // src/u32/uvec4.rs:1587
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/u32/uvec4.rs:1595
impl Product for UVec4 {
    // src/u32/uvec4.rs:1597
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/u32/uvec4.rs:1605
impl<'a> Product<&'a Self> for UVec4 {
    // src/u32/uvec4.rs:1607
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/u32/uvec4.rs:1615
impl Not for UVec4 {
    // src/u32/uvec4.rs:1616
    type Output = Self;
    // src/u32/uvec4.rs:1618
    fn not(self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1628
impl Not for &UVec4 {
    // src/u32/uvec4.rs:1629
    type Output = UVec4;
    // src/u32/uvec4.rs:1631
    fn not(self) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1636
impl BitAnd for UVec4 {
    // src/u32/uvec4.rs:1637
    type Output = Self;
    // src/u32/uvec4.rs:1639
    fn bitand(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1649
impl BitAnd<&Self> for UVec4 {
    // src/u32/uvec4.rs:1650
    type Output = Self;
    // src/u32/uvec4.rs:1652
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1657
impl BitAnd<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1658
    type Output = UVec4;
    // src/u32/uvec4.rs:1660
    fn bitand(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1665
impl BitAnd<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1666
    type Output = UVec4;
    // src/u32/uvec4.rs:1668
    fn bitand(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1673
impl BitAndAssign for UVec4 {
    // src/u32/uvec4.rs:1675
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1680
impl BitAndAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1682
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1687
impl BitOr for UVec4 {
    // src/u32/uvec4.rs:1688
    type Output = Self;
    // src/u32/uvec4.rs:1690
    fn bitor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1700
impl BitOr<&Self> for UVec4 {
    // src/u32/uvec4.rs:1701
    type Output = Self;
    // src/u32/uvec4.rs:1703
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1708
impl BitOr<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1709
    type Output = UVec4;
    // src/u32/uvec4.rs:1711
    fn bitor(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1716
impl BitOr<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1717
    type Output = UVec4;
    // src/u32/uvec4.rs:1719
    fn bitor(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1724
impl BitOrAssign for UVec4 {
    // src/u32/uvec4.rs:1726
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1731
impl BitOrAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1733
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1738
impl BitXor for UVec4 {
    // src/u32/uvec4.rs:1739
    type Output = Self;
    // src/u32/uvec4.rs:1741
    fn bitxor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1751
impl BitXor<&Self> for UVec4 {
    // src/u32/uvec4.rs:1752
    type Output = Self;
    // src/u32/uvec4.rs:1754
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1759
impl BitXor<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1760
    type Output = UVec4;
    // src/u32/uvec4.rs:1762
    fn bitxor(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1767
impl BitXor<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:1768
    type Output = UVec4;
    // src/u32/uvec4.rs:1770
    fn bitxor(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1775
impl BitXorAssign for UVec4 {
    // src/u32/uvec4.rs:1777
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1782
impl BitXorAssign<&Self> for UVec4 {
    // src/u32/uvec4.rs:1784
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/u32/uvec4.rs:1789
impl BitAnd<u32> for UVec4 {
    // src/u32/uvec4.rs:1790
    type Output = Self;
    // src/u32/uvec4.rs:1792
    fn bitand(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1802
impl BitAnd<&u32> for UVec4 {
    // src/u32/uvec4.rs:1803
    type Output = Self;
    // src/u32/uvec4.rs:1805
    fn bitand(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1810
impl BitAnd<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1811
    type Output = UVec4;
    // src/u32/uvec4.rs:1813
    fn bitand(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1818
impl BitAnd<u32> for &UVec4 {
    // src/u32/uvec4.rs:1819
    type Output = UVec4;
    // src/u32/uvec4.rs:1821
    fn bitand(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1826
impl BitAndAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1828
    fn bitand_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1833
impl BitAndAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1835
    fn bitand_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1840
impl BitOr<u32> for UVec4 {
    // src/u32/uvec4.rs:1841
    type Output = Self;
    // src/u32/uvec4.rs:1843
    fn bitor(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1853
impl BitOr<&u32> for UVec4 {
    // src/u32/uvec4.rs:1854
    type Output = Self;
    // src/u32/uvec4.rs:1856
    fn bitor(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1861
impl BitOr<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1862
    type Output = UVec4;
    // src/u32/uvec4.rs:1864
    fn bitor(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1869
impl BitOr<u32> for &UVec4 {
    // src/u32/uvec4.rs:1870
    type Output = UVec4;
    // src/u32/uvec4.rs:1872
    fn bitor(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1877
impl BitOrAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1879
    fn bitor_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1884
impl BitOrAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1886
    fn bitor_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1891
impl BitXor<u32> for UVec4 {
    // src/u32/uvec4.rs:1892
    type Output = Self;
    // src/u32/uvec4.rs:1894
    fn bitxor(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1904
impl BitXor<&u32> for UVec4 {
    // src/u32/uvec4.rs:1905
    type Output = Self;
    // src/u32/uvec4.rs:1907
    fn bitxor(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1912
impl BitXor<&u32> for &UVec4 {
    // src/u32/uvec4.rs:1913
    type Output = UVec4;
    // src/u32/uvec4.rs:1915
    fn bitxor(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1920
impl BitXor<u32> for &UVec4 {
    // src/u32/uvec4.rs:1921
    type Output = UVec4;
    // src/u32/uvec4.rs:1923
    fn bitxor(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1928
impl BitXorAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:1930
    fn bitxor_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1935
impl BitXorAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:1937
    fn bitxor_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:1942
impl Shl<i8> for UVec4 {
    // src/u32/uvec4.rs:1943
    type Output = Self;
    // src/u32/uvec4.rs:1945
    fn shl(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:1955
impl Shl<&i8> for UVec4 {
    // src/u32/uvec4.rs:1956
    type Output = Self;
    // src/u32/uvec4.rs:1958
    fn shl(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:1963
impl Shl<&i8> for &UVec4 {
    // src/u32/uvec4.rs:1964
    type Output = UVec4;
    // src/u32/uvec4.rs:1966
    fn shl(self, rhs: &i8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1971
impl Shl<i8> for &UVec4 {
    // src/u32/uvec4.rs:1972
    type Output = UVec4;
    // src/u32/uvec4.rs:1974
    fn shl(self, rhs: i8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:1979
impl ShlAssign<i8> for UVec4 {
    // src/u32/uvec4.rs:1981
    fn shl_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/u32/uvec4.rs:1986
impl ShlAssign<&i8> for UVec4 {
    // src/u32/uvec4.rs:1988
    fn shl_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/u32/uvec4.rs:1993
impl Shr<i8> for UVec4 {
    // src/u32/uvec4.rs:1994
    type Output = Self;
    // src/u32/uvec4.rs:1996
    fn shr(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2006
impl Shr<&i8> for UVec4 {
    // src/u32/uvec4.rs:2007
    type Output = Self;
    // src/u32/uvec4.rs:2009
    fn shr(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2014
impl Shr<&i8> for &UVec4 {
    // src/u32/uvec4.rs:2015
    type Output = UVec4;
    // src/u32/uvec4.rs:2017
    fn shr(self, rhs: &i8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2022
impl Shr<i8> for &UVec4 {
    // src/u32/uvec4.rs:2023
    type Output = UVec4;
    // src/u32/uvec4.rs:2025
    fn shr(self, rhs: i8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2030
impl ShrAssign<i8> for UVec4 {
    // src/u32/uvec4.rs:2032
    fn shr_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/u32/uvec4.rs:2037
impl ShrAssign<&i8> for UVec4 {
    // src/u32/uvec4.rs:2039
    fn shr_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/u32/uvec4.rs:2044
impl Shl<i16> for UVec4 {
    // src/u32/uvec4.rs:2045
    type Output = Self;
    // src/u32/uvec4.rs:2047
    fn shl(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2057
impl Shl<&i16> for UVec4 {
    // src/u32/uvec4.rs:2058
    type Output = Self;
    // src/u32/uvec4.rs:2060
    fn shl(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2065
impl Shl<&i16> for &UVec4 {
    // src/u32/uvec4.rs:2066
    type Output = UVec4;
    // src/u32/uvec4.rs:2068
    fn shl(self, rhs: &i16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2073
impl Shl<i16> for &UVec4 {
    // src/u32/uvec4.rs:2074
    type Output = UVec4;
    // src/u32/uvec4.rs:2076
    fn shl(self, rhs: i16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2081
impl ShlAssign<i16> for UVec4 {
    // src/u32/uvec4.rs:2083
    fn shl_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2088
impl ShlAssign<&i16> for UVec4 {
    // src/u32/uvec4.rs:2090
    fn shl_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2095
impl Shr<i16> for UVec4 {
    // src/u32/uvec4.rs:2096
    type Output = Self;
    // src/u32/uvec4.rs:2098
    fn shr(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2108
impl Shr<&i16> for UVec4 {
    // src/u32/uvec4.rs:2109
    type Output = Self;
    // src/u32/uvec4.rs:2111
    fn shr(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2116
impl Shr<&i16> for &UVec4 {
    // src/u32/uvec4.rs:2117
    type Output = UVec4;
    // src/u32/uvec4.rs:2119
    fn shr(self, rhs: &i16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2124
impl Shr<i16> for &UVec4 {
    // src/u32/uvec4.rs:2125
    type Output = UVec4;
    // src/u32/uvec4.rs:2127
    fn shr(self, rhs: i16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2132
impl ShrAssign<i16> for UVec4 {
    // src/u32/uvec4.rs:2134
    fn shr_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2139
impl ShrAssign<&i16> for UVec4 {
    // src/u32/uvec4.rs:2141
    fn shr_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2146
impl Shl<i32> for UVec4 {
    // src/u32/uvec4.rs:2147
    type Output = Self;
    // src/u32/uvec4.rs:2149
    fn shl(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2159
impl Shl<&i32> for UVec4 {
    // src/u32/uvec4.rs:2160
    type Output = Self;
    // src/u32/uvec4.rs:2162
    fn shl(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2167
impl Shl<&i32> for &UVec4 {
    // src/u32/uvec4.rs:2168
    type Output = UVec4;
    // src/u32/uvec4.rs:2170
    fn shl(self, rhs: &i32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2175
impl Shl<i32> for &UVec4 {
    // src/u32/uvec4.rs:2176
    type Output = UVec4;
    // src/u32/uvec4.rs:2178
    fn shl(self, rhs: i32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2183
impl ShlAssign<i32> for UVec4 {
    // src/u32/uvec4.rs:2185
    fn shl_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2190
impl ShlAssign<&i32> for UVec4 {
    // src/u32/uvec4.rs:2192
    fn shl_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2197
impl Shr<i32> for UVec4 {
    // src/u32/uvec4.rs:2198
    type Output = Self;
    // src/u32/uvec4.rs:2200
    fn shr(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2210
impl Shr<&i32> for UVec4 {
    // src/u32/uvec4.rs:2211
    type Output = Self;
    // src/u32/uvec4.rs:2213
    fn shr(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2218
impl Shr<&i32> for &UVec4 {
    // src/u32/uvec4.rs:2219
    type Output = UVec4;
    // src/u32/uvec4.rs:2221
    fn shr(self, rhs: &i32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2226
impl Shr<i32> for &UVec4 {
    // src/u32/uvec4.rs:2227
    type Output = UVec4;
    // src/u32/uvec4.rs:2229
    fn shr(self, rhs: i32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2234
impl ShrAssign<i32> for UVec4 {
    // src/u32/uvec4.rs:2236
    fn shr_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2241
impl ShrAssign<&i32> for UVec4 {
    // src/u32/uvec4.rs:2243
    fn shr_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2248
impl Shl<i64> for UVec4 {
    // src/u32/uvec4.rs:2249
    type Output = Self;
    // src/u32/uvec4.rs:2251
    fn shl(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2261
impl Shl<&i64> for UVec4 {
    // src/u32/uvec4.rs:2262
    type Output = Self;
    // src/u32/uvec4.rs:2264
    fn shl(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2269
impl Shl<&i64> for &UVec4 {
    // src/u32/uvec4.rs:2270
    type Output = UVec4;
    // src/u32/uvec4.rs:2272
    fn shl(self, rhs: &i64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2277
impl Shl<i64> for &UVec4 {
    // src/u32/uvec4.rs:2278
    type Output = UVec4;
    // src/u32/uvec4.rs:2280
    fn shl(self, rhs: i64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2285
impl ShlAssign<i64> for UVec4 {
    // src/u32/uvec4.rs:2287
    fn shl_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2292
impl ShlAssign<&i64> for UVec4 {
    // src/u32/uvec4.rs:2294
    fn shl_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2299
impl Shr<i64> for UVec4 {
    // src/u32/uvec4.rs:2300
    type Output = Self;
    // src/u32/uvec4.rs:2302
    fn shr(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2312
impl Shr<&i64> for UVec4 {
    // src/u32/uvec4.rs:2313
    type Output = Self;
    // src/u32/uvec4.rs:2315
    fn shr(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2320
impl Shr<&i64> for &UVec4 {
    // src/u32/uvec4.rs:2321
    type Output = UVec4;
    // src/u32/uvec4.rs:2323
    fn shr(self, rhs: &i64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2328
impl Shr<i64> for &UVec4 {
    // src/u32/uvec4.rs:2329
    type Output = UVec4;
    // src/u32/uvec4.rs:2331
    fn shr(self, rhs: i64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2336
impl ShrAssign<i64> for UVec4 {
    // src/u32/uvec4.rs:2338
    fn shr_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2343
impl ShrAssign<&i64> for UVec4 {
    // src/u32/uvec4.rs:2345
    fn shr_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2350
impl Shl<u8> for UVec4 {
    // src/u32/uvec4.rs:2351
    type Output = Self;
    // src/u32/uvec4.rs:2353
    fn shl(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2363
impl Shl<&u8> for UVec4 {
    // src/u32/uvec4.rs:2364
    type Output = Self;
    // src/u32/uvec4.rs:2366
    fn shl(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2371
impl Shl<&u8> for &UVec4 {
    // src/u32/uvec4.rs:2372
    type Output = UVec4;
    // src/u32/uvec4.rs:2374
    fn shl(self, rhs: &u8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2379
impl Shl<u8> for &UVec4 {
    // src/u32/uvec4.rs:2380
    type Output = UVec4;
    // src/u32/uvec4.rs:2382
    fn shl(self, rhs: u8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2387
impl ShlAssign<u8> for UVec4 {
    // src/u32/uvec4.rs:2389
    fn shl_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/u32/uvec4.rs:2394
impl ShlAssign<&u8> for UVec4 {
    // src/u32/uvec4.rs:2396
    fn shl_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/u32/uvec4.rs:2401
impl Shr<u8> for UVec4 {
    // src/u32/uvec4.rs:2402
    type Output = Self;
    // src/u32/uvec4.rs:2404
    fn shr(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2414
impl Shr<&u8> for UVec4 {
    // src/u32/uvec4.rs:2415
    type Output = Self;
    // src/u32/uvec4.rs:2417
    fn shr(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2422
impl Shr<&u8> for &UVec4 {
    // src/u32/uvec4.rs:2423
    type Output = UVec4;
    // src/u32/uvec4.rs:2425
    fn shr(self, rhs: &u8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2430
impl Shr<u8> for &UVec4 {
    // src/u32/uvec4.rs:2431
    type Output = UVec4;
    // src/u32/uvec4.rs:2433
    fn shr(self, rhs: u8) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2438
impl ShrAssign<u8> for UVec4 {
    // src/u32/uvec4.rs:2440
    fn shr_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/u32/uvec4.rs:2445
impl ShrAssign<&u8> for UVec4 {
    // src/u32/uvec4.rs:2447
    fn shr_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/u32/uvec4.rs:2452
impl Shl<u16> for UVec4 {
    // src/u32/uvec4.rs:2453
    type Output = Self;
    // src/u32/uvec4.rs:2455
    fn shl(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2465
impl Shl<&u16> for UVec4 {
    // src/u32/uvec4.rs:2466
    type Output = Self;
    // src/u32/uvec4.rs:2468
    fn shl(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2473
impl Shl<&u16> for &UVec4 {
    // src/u32/uvec4.rs:2474
    type Output = UVec4;
    // src/u32/uvec4.rs:2476
    fn shl(self, rhs: &u16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2481
impl Shl<u16> for &UVec4 {
    // src/u32/uvec4.rs:2482
    type Output = UVec4;
    // src/u32/uvec4.rs:2484
    fn shl(self, rhs: u16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2489
impl ShlAssign<u16> for UVec4 {
    // src/u32/uvec4.rs:2491
    fn shl_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2496
impl ShlAssign<&u16> for UVec4 {
    // src/u32/uvec4.rs:2498
    fn shl_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2503
impl Shr<u16> for UVec4 {
    // src/u32/uvec4.rs:2504
    type Output = Self;
    // src/u32/uvec4.rs:2506
    fn shr(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2516
impl Shr<&u16> for UVec4 {
    // src/u32/uvec4.rs:2517
    type Output = Self;
    // src/u32/uvec4.rs:2519
    fn shr(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2524
impl Shr<&u16> for &UVec4 {
    // src/u32/uvec4.rs:2525
    type Output = UVec4;
    // src/u32/uvec4.rs:2527
    fn shr(self, rhs: &u16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2532
impl Shr<u16> for &UVec4 {
    // src/u32/uvec4.rs:2533
    type Output = UVec4;
    // src/u32/uvec4.rs:2535
    fn shr(self, rhs: u16) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2540
impl ShrAssign<u16> for UVec4 {
    // src/u32/uvec4.rs:2542
    fn shr_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2547
impl ShrAssign<&u16> for UVec4 {
    // src/u32/uvec4.rs:2549
    fn shr_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/u32/uvec4.rs:2554
impl Shl<u32> for UVec4 {
    // src/u32/uvec4.rs:2555
    type Output = Self;
    // src/u32/uvec4.rs:2557
    fn shl(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2567
impl Shl<&u32> for UVec4 {
    // src/u32/uvec4.rs:2568
    type Output = Self;
    // src/u32/uvec4.rs:2570
    fn shl(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2575
impl Shl<&u32> for &UVec4 {
    // src/u32/uvec4.rs:2576
    type Output = UVec4;
    // src/u32/uvec4.rs:2578
    fn shl(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2583
impl Shl<u32> for &UVec4 {
    // src/u32/uvec4.rs:2584
    type Output = UVec4;
    // src/u32/uvec4.rs:2586
    fn shl(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2591
impl ShlAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:2593
    fn shl_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2598
impl ShlAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:2600
    fn shl_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2605
impl Shr<u32> for UVec4 {
    // src/u32/uvec4.rs:2606
    type Output = Self;
    // src/u32/uvec4.rs:2608
    fn shr(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2618
impl Shr<&u32> for UVec4 {
    // src/u32/uvec4.rs:2619
    type Output = Self;
    // src/u32/uvec4.rs:2621
    fn shr(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2626
impl Shr<&u32> for &UVec4 {
    // src/u32/uvec4.rs:2627
    type Output = UVec4;
    // src/u32/uvec4.rs:2629
    fn shr(self, rhs: &u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2634
impl Shr<u32> for &UVec4 {
    // src/u32/uvec4.rs:2635
    type Output = UVec4;
    // src/u32/uvec4.rs:2637
    fn shr(self, rhs: u32) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2642
impl ShrAssign<u32> for UVec4 {
    // src/u32/uvec4.rs:2644
    fn shr_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2649
impl ShrAssign<&u32> for UVec4 {
    // src/u32/uvec4.rs:2651
    fn shr_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/u32/uvec4.rs:2656
impl Shl<u64> for UVec4 {
    // src/u32/uvec4.rs:2657
    type Output = Self;
    // src/u32/uvec4.rs:2659
    fn shl(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2669
impl Shl<&u64> for UVec4 {
    // src/u32/uvec4.rs:2670
    type Output = Self;
    // src/u32/uvec4.rs:2672
    fn shl(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2677
impl Shl<&u64> for &UVec4 {
    // src/u32/uvec4.rs:2678
    type Output = UVec4;
    // src/u32/uvec4.rs:2680
    fn shl(self, rhs: &u64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2685
impl Shl<u64> for &UVec4 {
    // src/u32/uvec4.rs:2686
    type Output = UVec4;
    // src/u32/uvec4.rs:2688
    fn shl(self, rhs: u64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2693
impl ShlAssign<u64> for UVec4 {
    // src/u32/uvec4.rs:2695
    fn shl_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2700
impl ShlAssign<&u64> for UVec4 {
    // src/u32/uvec4.rs:2702
    fn shl_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2707
impl Shr<u64> for UVec4 {
    // src/u32/uvec4.rs:2708
    type Output = Self;
    // src/u32/uvec4.rs:2710
    fn shr(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2720
impl Shr<&u64> for UVec4 {
    // src/u32/uvec4.rs:2721
    type Output = Self;
    // src/u32/uvec4.rs:2723
    fn shr(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2728
impl Shr<&u64> for &UVec4 {
    // src/u32/uvec4.rs:2729
    type Output = UVec4;
    // src/u32/uvec4.rs:2731
    fn shr(self, rhs: &u64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2736
impl Shr<u64> for &UVec4 {
    // src/u32/uvec4.rs:2737
    type Output = UVec4;
    // src/u32/uvec4.rs:2739
    fn shr(self, rhs: u64) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2744
impl ShrAssign<u64> for UVec4 {
    // src/u32/uvec4.rs:2746
    fn shr_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2751
impl ShrAssign<&u64> for UVec4 {
    // src/u32/uvec4.rs:2753
    fn shr_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/u32/uvec4.rs:2758
impl Shl<IVec4> for UVec4 {
    // src/u32/uvec4.rs:2759
    type Output = Self;
    // src/u32/uvec4.rs:2761
    fn shl(self, rhs: IVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2771
impl Shl<&IVec4> for UVec4 {
    // src/u32/uvec4.rs:2772
    type Output = Self;
    // src/u32/uvec4.rs:2774
    fn shl(self, rhs: &IVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2779
impl Shl<&IVec4> for &UVec4 {
    // src/u32/uvec4.rs:2780
    type Output = UVec4;
    // src/u32/uvec4.rs:2782
    fn shl(self, rhs: &IVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2787
impl Shl<IVec4> for &UVec4 {
    // src/u32/uvec4.rs:2788
    type Output = UVec4;
    // src/u32/uvec4.rs:2790
    fn shl(self, rhs: IVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2795
impl Shr<IVec4> for UVec4 {
    // src/u32/uvec4.rs:2796
    type Output = Self;
    // src/u32/uvec4.rs:2798
    fn shr(self, rhs: IVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2808
impl Shr<&IVec4> for UVec4 {
    // src/u32/uvec4.rs:2809
    type Output = Self;
    // src/u32/uvec4.rs:2811
    fn shr(self, rhs: &IVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2816
impl Shr<&IVec4> for &UVec4 {
    // src/u32/uvec4.rs:2817
    type Output = UVec4;
    // src/u32/uvec4.rs:2819
    fn shr(self, rhs: &IVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2824
impl Shr<IVec4> for &UVec4 {
    // src/u32/uvec4.rs:2825
    type Output = UVec4;
    // src/u32/uvec4.rs:2827
    fn shr(self, rhs: IVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2832
impl Shl for UVec4 {
    // src/u32/uvec4.rs:2833
    type Output = Self;
    // src/u32/uvec4.rs:2835
    fn shl(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2845
impl Shl<&Self> for UVec4 {
    // src/u32/uvec4.rs:2846
    type Output = Self;
    // src/u32/uvec4.rs:2848
    fn shl(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2853
impl Shl<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:2854
    type Output = UVec4;
    // src/u32/uvec4.rs:2856
    fn shl(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2861
impl Shl<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:2862
    type Output = UVec4;
    // src/u32/uvec4.rs:2864
    fn shl(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2869
impl Shr for UVec4 {
    // src/u32/uvec4.rs:2870
    type Output = Self;
    // src/u32/uvec4.rs:2872
    fn shr(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2882
impl Shr<&Self> for UVec4 {
    // src/u32/uvec4.rs:2883
    type Output = Self;
    // src/u32/uvec4.rs:2885
    fn shr(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2890
impl Shr<&UVec4> for &UVec4 {
    // src/u32/uvec4.rs:2891
    type Output = UVec4;
    // src/u32/uvec4.rs:2893
    fn shr(self, rhs: &UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2898
impl Shr<UVec4> for &UVec4 {
    // src/u32/uvec4.rs:2899
    type Output = UVec4;
    // src/u32/uvec4.rs:2901
    fn shr(self, rhs: UVec4) -> UVec4 {
        todo!()
    }
}

// src/u32/uvec4.rs:2906
impl Index<usize> for UVec4 {
    // src/u32/uvec4.rs:2907
    type Output = u32;
    // src/u32/uvec4.rs:2909
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2920
impl IndexMut<usize> for UVec4 {
    // src/u32/uvec4.rs:2922
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/u32/uvec4.rs:2933
impl fmt::Display for UVec4 {
    // src/u32/uvec4.rs:2934
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/u32/uvec4.rs:2939
impl fmt::Debug for UVec4 {
    // src/u32/uvec4.rs:2940
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/u32/uvec4.rs:2950
impl From<[u32; 4]> for UVec4 {
    // src/u32/uvec4.rs:2952
    fn from(a: [u32; 4]) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2957
impl From<UVec4> for [u32; 4] {
    // src/u32/uvec4.rs:2959
    fn from(v: UVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2964
impl From<(u32, u32, u32, u32)> for UVec4 {
    // src/u32/uvec4.rs:2966
    fn from(t: (u32, u32, u32, u32)) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2971
impl From<UVec4> for (u32, u32, u32, u32) {
    // src/u32/uvec4.rs:2973
    fn from(v: UVec4) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2978
impl From<(UVec3, u32)> for UVec4 {
    // src/u32/uvec4.rs:2980
    fn from((v, w): (UVec3, u32)) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2985
impl From<(u32, UVec3)> for UVec4 {
    // src/u32/uvec4.rs:2987
    fn from((x, v): (u32, UVec3)) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2992
impl From<(UVec2, u32, u32)> for UVec4 {
    // src/u32/uvec4.rs:2994
    fn from((v, z, w): (UVec2, u32, u32)) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:2999
impl From<(UVec2, UVec2)> for UVec4 {
    // src/u32/uvec4.rs:3001
    fn from((v, u): (UVec2, UVec2)) -> Self {
        todo!()
    }
}

// src/u32/uvec4.rs:3058
impl TryFrom<IVec4> for UVec4 {
    // src/u32/uvec4.rs:3059
    type Error = core::num::TryFromIntError;
    // src/u32/uvec4.rs:3062
    fn try_from(v: IVec4) -> Result<Self, Self::Error> {
        todo!()
    }
}

// src/u32/uvec4.rs:3114
impl From<BVec4> for UVec4 {
    // src/u32/uvec4.rs:3116
    fn from(v: BVec4) -> Self {
        todo!()
    }
}

#[cfg(not(feature = "scalar-math"))]
// src/u32/uvec4.rs:3127
impl From<BVec4A> for UVec4 {
    // src/u32/uvec4.rs:3129
    fn from(v: BVec4A) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:29
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C)]
pub struct IVec2 {
    pub x: i32,
    pub y: i32,
}

impl IVec2 {
    // src/i32/ivec2.rs:68
    pub const fn new(x: i32, y: i32) -> Self {
        Self { x, y }
    }

    // src/i32/ivec2.rs:75
    pub const fn splat(v: i32) -> Self {
        Self { x: v, y: v }
    }

    // src/i32/ivec2.rs:106
    pub const fn from_array(a: [i32; 2]) -> Self {
        Self { x: a[0], y: a[1] }
    }
}

// src/i32/ivec2.rs:34
impl IVec2 {
    // src/i32/ivec2.rs:36
    pub const ZERO: Self = Self::splat(0);
    // src/i32/ivec2.rs:39
    pub const ONE: Self = Self::splat(1);
    // src/i32/ivec2.rs:42
    pub const NEG_ONE: Self = Self::splat(-1);
    // src/i32/ivec2.rs:45
    pub const MIN: Self = Self::splat(i32::MIN);
    // src/i32/ivec2.rs:48
    pub const MAX: Self = Self::splat(i32::MAX);
    // src/i32/ivec2.rs:51
    pub const X: Self = Self::new(1, 0);
    // src/i32/ivec2.rs:54
    pub const Y: Self = Self::new(0, 1);
    // src/i32/ivec2.rs:57
    pub const NEG_X: Self = Self::new(-1, 0);
    // src/i32/ivec2.rs:60
    pub const NEG_Y: Self = Self::new(0, -1);
    // src/i32/ivec2.rs:63
    pub const AXES: [Self; 2] = [Self::X, Self::Y];
    // src/i32/ivec2.rs:82
    pub fn map<F>(self, f: F) -> Self where F: Fn(i32) -> i32, {
        todo!()
    }
    // src/i32/ivec2.rs:96
    pub fn select(mask: BVec2, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:113
    pub const fn to_array(&self) -> [i32; 2] {
        todo!()
    }
    // src/i32/ivec2.rs:124
    pub const fn from_slice(slice: &[i32]) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:135
    pub fn write_to_slice(self, slice: &mut [i32]) {
        todo!()
    }
    // src/i32/ivec2.rs:142
    pub const fn extend(self, z: i32) -> IVec3 {
        todo!()
    }
    // src/i32/ivec2.rs:149
    pub fn with_x(mut self, x: i32) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:157
    pub fn with_y(mut self, y: i32) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:165
    pub fn dot(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:172
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:181
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:193
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:209
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:219
    pub fn min_element(self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:229
    pub fn max_element(self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:238
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/i32/ivec2.rs:250
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/i32/ivec2.rs:263
    pub fn element_sum(self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:272
    pub fn element_product(self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:283
    pub fn cmpeq(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:294
    pub fn cmpne(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:305
    pub fn cmpge(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:316
    pub fn cmpgt(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:327
    pub fn cmple(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:338
    pub fn cmplt(self, rhs: Self) -> BVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:345
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:359
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:375
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/i32/ivec2.rs:383
    pub fn length_squared(self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:390
    pub fn distance_squared(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:400
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:412
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:426
    pub fn manhattan_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/i32/ivec2.rs:437
    pub fn checked_manhattan_distance(self, rhs: Self) -> Option<u32> {
        todo!()
    }
    // src/i32/ivec2.rs:447
    pub fn chebyshev_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/i32/ivec2.rs:458
    pub fn perp(self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:472
    pub fn perp_dot(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec2.rs:484
    pub fn rotate(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:494
    pub fn as_vec2(&self) -> crate::Vec2 {
        todo!()
    }
    // src/i32/ivec2.rs:536
    pub fn as_uvec2(&self) -> crate::UVec2 {
        todo!()
    }
    // src/i32/ivec2.rs:566
    pub const fn checked_add(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec2.rs:584
    pub const fn checked_sub(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec2.rs:602
    pub const fn checked_mul(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec2.rs:620
    pub const fn checked_div(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec2.rs:638
    pub const fn wrapping_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:650
    pub const fn wrapping_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:662
    pub const fn wrapping_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:674
    pub const fn wrapping_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:686
    pub const fn saturating_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:698
    pub const fn saturating_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:710
    pub const fn saturating_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:722
    pub const fn saturating_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:734
    pub const fn checked_add_unsigned(self, rhs: UVec2) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec2.rs:752
    pub const fn checked_sub_unsigned(self, rhs: UVec2) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec2.rs:770
    pub const fn wrapping_add_unsigned(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:782
    pub const fn wrapping_sub_unsigned(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:794
    pub const fn saturating_add_unsigned(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/i32/ivec2.rs:806
    pub const fn saturating_sub_unsigned(self, rhs: UVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:814
impl Default for IVec2 {
    // src/i32/ivec2.rs:816
    fn default() -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:821
impl Div for IVec2 {
    // src/i32/ivec2.rs:822
    type Output = Self;
    // src/i32/ivec2.rs:824
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:832
impl Div<&Self> for IVec2 {
    // src/i32/ivec2.rs:833
    type Output = Self;
    // src/i32/ivec2.rs:835
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:840
impl Div<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:841
    type Output = IVec2;
    // src/i32/ivec2.rs:843
    fn div(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:848
impl Div<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:849
    type Output = IVec2;
    // src/i32/ivec2.rs:851
    fn div(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:856
impl DivAssign for IVec2 {
    // src/i32/ivec2.rs:858
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:864
impl DivAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:866
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:871
impl Div<i32> for IVec2 {
    // src/i32/ivec2.rs:872
    type Output = Self;
    // src/i32/ivec2.rs:874
    fn div(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:882
impl Div<&i32> for IVec2 {
    // src/i32/ivec2.rs:883
    type Output = Self;
    // src/i32/ivec2.rs:885
    fn div(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:890
impl Div<&i32> for &IVec2 {
    // src/i32/ivec2.rs:891
    type Output = IVec2;
    // src/i32/ivec2.rs:893
    fn div(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:898
impl Div<i32> for &IVec2 {
    // src/i32/ivec2.rs:899
    type Output = IVec2;
    // src/i32/ivec2.rs:901
    fn div(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:906
impl DivAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:908
    fn div_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:914
impl DivAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:916
    fn div_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:921
impl Div<IVec2> for i32 {
    // src/i32/ivec2.rs:922
    type Output = IVec2;
    // src/i32/ivec2.rs:924
    fn div(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:932
impl Div<&IVec2> for i32 {
    // src/i32/ivec2.rs:933
    type Output = IVec2;
    // src/i32/ivec2.rs:935
    fn div(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:940
impl Div<&IVec2> for &i32 {
    // src/i32/ivec2.rs:941
    type Output = IVec2;
    // src/i32/ivec2.rs:943
    fn div(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:948
impl Div<IVec2> for &i32 {
    // src/i32/ivec2.rs:949
    type Output = IVec2;
    // src/i32/ivec2.rs:951
    fn div(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:956
impl Mul for IVec2 {
    // src/i32/ivec2.rs:957
    type Output = Self;
    // src/i32/ivec2.rs:959
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:967
impl Mul<&Self> for IVec2 {
    // src/i32/ivec2.rs:968
    type Output = Self;
    // src/i32/ivec2.rs:970
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:975
impl Mul<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:976
    type Output = IVec2;
    // src/i32/ivec2.rs:978
    fn mul(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:983
impl Mul<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:984
    type Output = IVec2;
    // src/i32/ivec2.rs:986
    fn mul(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:991
impl MulAssign for IVec2 {
    // src/i32/ivec2.rs:993
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:999
impl MulAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1001
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1006
impl Mul<i32> for IVec2 {
    // src/i32/ivec2.rs:1007
    type Output = Self;
    // src/i32/ivec2.rs:1009
    fn mul(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1017
impl Mul<&i32> for IVec2 {
    // src/i32/ivec2.rs:1018
    type Output = Self;
    // src/i32/ivec2.rs:1020
    fn mul(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1025
impl Mul<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1026
    type Output = IVec2;
    // src/i32/ivec2.rs:1028
    fn mul(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1033
impl Mul<i32> for &IVec2 {
    // src/i32/ivec2.rs:1034
    type Output = IVec2;
    // src/i32/ivec2.rs:1036
    fn mul(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1041
impl MulAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1043
    fn mul_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1049
impl MulAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1051
    fn mul_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1056
impl Mul<IVec2> for i32 {
    // src/i32/ivec2.rs:1057
    type Output = IVec2;
    // src/i32/ivec2.rs:1059
    fn mul(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1067
impl Mul<&IVec2> for i32 {
    // src/i32/ivec2.rs:1068
    type Output = IVec2;
    // src/i32/ivec2.rs:1070
    fn mul(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1075
impl Mul<&IVec2> for &i32 {
    // src/i32/ivec2.rs:1076
    type Output = IVec2;
    // src/i32/ivec2.rs:1078
    fn mul(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1083
impl Mul<IVec2> for &i32 {
    // src/i32/ivec2.rs:1084
    type Output = IVec2;
    // src/i32/ivec2.rs:1086
    fn mul(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1091
impl Add for IVec2 {
    // src/i32/ivec2.rs:1092
    type Output = Self;
    // src/i32/ivec2.rs:1094
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1102
impl Add<&Self> for IVec2 {
    // src/i32/ivec2.rs:1103
    type Output = Self;
    // src/i32/ivec2.rs:1105
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1110
impl Add<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1111
    type Output = IVec2;
    // src/i32/ivec2.rs:1113
    fn add(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1118
impl Add<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1119
    type Output = IVec2;
    // src/i32/ivec2.rs:1121
    fn add(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1126
impl AddAssign for IVec2 {
    // src/i32/ivec2.rs:1128
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1134
impl AddAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1136
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1141
impl Add<i32> for IVec2 {
    // src/i32/ivec2.rs:1142
    type Output = Self;
    // src/i32/ivec2.rs:1144
    fn add(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1152
impl Add<&i32> for IVec2 {
    // src/i32/ivec2.rs:1153
    type Output = Self;
    // src/i32/ivec2.rs:1155
    fn add(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1160
impl Add<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1161
    type Output = IVec2;
    // src/i32/ivec2.rs:1163
    fn add(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1168
impl Add<i32> for &IVec2 {
    // src/i32/ivec2.rs:1169
    type Output = IVec2;
    // src/i32/ivec2.rs:1171
    fn add(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1176
impl AddAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1178
    fn add_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1184
impl AddAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1186
    fn add_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1191
impl Add<IVec2> for i32 {
    // src/i32/ivec2.rs:1192
    type Output = IVec2;
    // src/i32/ivec2.rs:1194
    fn add(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1202
impl Add<&IVec2> for i32 {
    // src/i32/ivec2.rs:1203
    type Output = IVec2;
    // src/i32/ivec2.rs:1205
    fn add(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1210
impl Add<&IVec2> for &i32 {
    // src/i32/ivec2.rs:1211
    type Output = IVec2;
    // src/i32/ivec2.rs:1213
    fn add(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1218
impl Add<IVec2> for &i32 {
    // src/i32/ivec2.rs:1219
    type Output = IVec2;
    // src/i32/ivec2.rs:1221
    fn add(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1226
impl Sub for IVec2 {
    // src/i32/ivec2.rs:1227
    type Output = Self;
    // src/i32/ivec2.rs:1229
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1237
impl Sub<&Self> for IVec2 {
    // src/i32/ivec2.rs:1238
    type Output = Self;
    // src/i32/ivec2.rs:1240
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1245
impl Sub<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1246
    type Output = IVec2;
    // src/i32/ivec2.rs:1248
    fn sub(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1253
impl Sub<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1254
    type Output = IVec2;
    // src/i32/ivec2.rs:1256
    fn sub(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1261
impl SubAssign for IVec2 {
    // src/i32/ivec2.rs:1263
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1269
impl SubAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1271
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1276
impl Sub<i32> for IVec2 {
    // src/i32/ivec2.rs:1277
    type Output = Self;
    // src/i32/ivec2.rs:1279
    fn sub(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1287
impl Sub<&i32> for IVec2 {
    // src/i32/ivec2.rs:1288
    type Output = Self;
    // src/i32/ivec2.rs:1290
    fn sub(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1295
impl Sub<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1296
    type Output = IVec2;
    // src/i32/ivec2.rs:1298
    fn sub(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1303
impl Sub<i32> for &IVec2 {
    // src/i32/ivec2.rs:1304
    type Output = IVec2;
    // src/i32/ivec2.rs:1306
    fn sub(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1311
impl SubAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1313
    fn sub_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1319
impl SubAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1321
    fn sub_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1326
impl Sub<IVec2> for i32 {
    // src/i32/ivec2.rs:1327
    type Output = IVec2;
    // src/i32/ivec2.rs:1329
    fn sub(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1337
impl Sub<&IVec2> for i32 {
    // src/i32/ivec2.rs:1338
    type Output = IVec2;
    // src/i32/ivec2.rs:1340
    fn sub(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1345
impl Sub<&IVec2> for &i32 {
    // src/i32/ivec2.rs:1346
    type Output = IVec2;
    // src/i32/ivec2.rs:1348
    fn sub(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1353
impl Sub<IVec2> for &i32 {
    // src/i32/ivec2.rs:1354
    type Output = IVec2;
    // src/i32/ivec2.rs:1356
    fn sub(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1361
impl Rem for IVec2 {
    // src/i32/ivec2.rs:1362
    type Output = Self;
    // src/i32/ivec2.rs:1364
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1372
impl Rem<&Self> for IVec2 {
    // src/i32/ivec2.rs:1373
    type Output = Self;
    // src/i32/ivec2.rs:1375
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1380
impl Rem<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1381
    type Output = IVec2;
    // src/i32/ivec2.rs:1383
    fn rem(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1388
impl Rem<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1389
    type Output = IVec2;
    // src/i32/ivec2.rs:1391
    fn rem(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1396
impl RemAssign for IVec2 {
    // src/i32/ivec2.rs:1398
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1404
impl RemAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1406
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1411
impl Rem<i32> for IVec2 {
    // src/i32/ivec2.rs:1412
    type Output = Self;
    // src/i32/ivec2.rs:1414
    fn rem(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1422
impl Rem<&i32> for IVec2 {
    // src/i32/ivec2.rs:1423
    type Output = Self;
    // src/i32/ivec2.rs:1425
    fn rem(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1430
impl Rem<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1431
    type Output = IVec2;
    // src/i32/ivec2.rs:1433
    fn rem(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1438
impl Rem<i32> for &IVec2 {
    // src/i32/ivec2.rs:1439
    type Output = IVec2;
    // src/i32/ivec2.rs:1441
    fn rem(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1446
impl RemAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1448
    fn rem_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1454
impl RemAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1456
    fn rem_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1461
impl Rem<IVec2> for i32 {
    // src/i32/ivec2.rs:1462
    type Output = IVec2;
    // src/i32/ivec2.rs:1464
    fn rem(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1472
impl Rem<&IVec2> for i32 {
    // src/i32/ivec2.rs:1473
    type Output = IVec2;
    // src/i32/ivec2.rs:1475
    fn rem(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1480
impl Rem<&IVec2> for &i32 {
    // src/i32/ivec2.rs:1481
    type Output = IVec2;
    // src/i32/ivec2.rs:1483
    fn rem(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1488
impl Rem<IVec2> for &i32 {
    // src/i32/ivec2.rs:1489
    type Output = IVec2;
    // src/i32/ivec2.rs:1491
    fn rem(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1496
impl AsRef<[i32; 2]> for IVec2 {
    // src/i32/ivec2.rs:1498
    fn as_ref(&self) -> &[i32; 2] {
        todo!()
    }
}

// src/i32/ivec2.rs:1503
impl AsMut<[i32; 2]> for IVec2 {
    // src/i32/ivec2.rs:1505
    fn as_mut(&mut self) -> &mut [i32; 2] {
        todo!()
    }
}

// src/i32/ivec2.rs:1510
impl Sum for IVec2 {
    // src/i32/ivec2.rs:1512
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/i32/ivec2.rs:1520
impl<'a> Sum<&'a Self> for IVec2 {
    // src/i32/ivec2.rs:1522
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/i32/ivec2.rs:1530
impl Product for IVec2 {
    // src/i32/ivec2.rs:1532
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/i32/ivec2.rs:1540
impl<'a> Product<&'a Self> for IVec2 {
    // src/i32/ivec2.rs:1542
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/i32/ivec2.rs:1550
impl Neg for IVec2 {
    // src/i32/ivec2.rs:1551
    type Output = Self;
    // src/i32/ivec2.rs:1553
    fn neg(self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1561
impl Neg for &IVec2 {
    // src/i32/ivec2.rs:1562
    type Output = IVec2;
    // src/i32/ivec2.rs:1564
    fn neg(self) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1569
impl Not for IVec2 {
    // src/i32/ivec2.rs:1570
    type Output = Self;
    // src/i32/ivec2.rs:1572
    fn not(self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1580
impl Not for &IVec2 {
    // src/i32/ivec2.rs:1581
    type Output = IVec2;
    // src/i32/ivec2.rs:1583
    fn not(self) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1588
impl BitAnd for IVec2 {
    // src/i32/ivec2.rs:1589
    type Output = Self;
    // src/i32/ivec2.rs:1591
    fn bitand(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1599
impl BitAnd<&Self> for IVec2 {
    // src/i32/ivec2.rs:1600
    type Output = Self;
    // src/i32/ivec2.rs:1602
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1607
impl BitAnd<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1608
    type Output = IVec2;
    // src/i32/ivec2.rs:1610
    fn bitand(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1615
impl BitAnd<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1616
    type Output = IVec2;
    // src/i32/ivec2.rs:1618
    fn bitand(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1623
impl BitAndAssign for IVec2 {
    // src/i32/ivec2.rs:1625
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1630
impl BitAndAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1632
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1637
impl BitOr for IVec2 {
    // src/i32/ivec2.rs:1638
    type Output = Self;
    // src/i32/ivec2.rs:1640
    fn bitor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1648
impl BitOr<&Self> for IVec2 {
    // src/i32/ivec2.rs:1649
    type Output = Self;
    // src/i32/ivec2.rs:1651
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1656
impl BitOr<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1657
    type Output = IVec2;
    // src/i32/ivec2.rs:1659
    fn bitor(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1664
impl BitOr<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1665
    type Output = IVec2;
    // src/i32/ivec2.rs:1667
    fn bitor(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1672
impl BitOrAssign for IVec2 {
    // src/i32/ivec2.rs:1674
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1679
impl BitOrAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1681
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1686
impl BitXor for IVec2 {
    // src/i32/ivec2.rs:1687
    type Output = Self;
    // src/i32/ivec2.rs:1689
    fn bitxor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1697
impl BitXor<&Self> for IVec2 {
    // src/i32/ivec2.rs:1698
    type Output = Self;
    // src/i32/ivec2.rs:1700
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1705
impl BitXor<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1706
    type Output = IVec2;
    // src/i32/ivec2.rs:1708
    fn bitxor(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1713
impl BitXor<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:1714
    type Output = IVec2;
    // src/i32/ivec2.rs:1716
    fn bitxor(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1721
impl BitXorAssign for IVec2 {
    // src/i32/ivec2.rs:1723
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1728
impl BitXorAssign<&Self> for IVec2 {
    // src/i32/ivec2.rs:1730
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec2.rs:1735
impl BitAnd<i32> for IVec2 {
    // src/i32/ivec2.rs:1736
    type Output = Self;
    // src/i32/ivec2.rs:1738
    fn bitand(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1746
impl BitAnd<&i32> for IVec2 {
    // src/i32/ivec2.rs:1747
    type Output = Self;
    // src/i32/ivec2.rs:1749
    fn bitand(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1754
impl BitAnd<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1755
    type Output = IVec2;
    // src/i32/ivec2.rs:1757
    fn bitand(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1762
impl BitAnd<i32> for &IVec2 {
    // src/i32/ivec2.rs:1763
    type Output = IVec2;
    // src/i32/ivec2.rs:1765
    fn bitand(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1770
impl BitAndAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1772
    fn bitand_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1777
impl BitAndAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1779
    fn bitand_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1784
impl BitOr<i32> for IVec2 {
    // src/i32/ivec2.rs:1785
    type Output = Self;
    // src/i32/ivec2.rs:1787
    fn bitor(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1795
impl BitOr<&i32> for IVec2 {
    // src/i32/ivec2.rs:1796
    type Output = Self;
    // src/i32/ivec2.rs:1798
    fn bitor(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1803
impl BitOr<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1804
    type Output = IVec2;
    // src/i32/ivec2.rs:1806
    fn bitor(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1811
impl BitOr<i32> for &IVec2 {
    // src/i32/ivec2.rs:1812
    type Output = IVec2;
    // src/i32/ivec2.rs:1814
    fn bitor(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1819
impl BitOrAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1821
    fn bitor_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1826
impl BitOrAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1828
    fn bitor_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1833
impl BitXor<i32> for IVec2 {
    // src/i32/ivec2.rs:1834
    type Output = Self;
    // src/i32/ivec2.rs:1836
    fn bitxor(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1844
impl BitXor<&i32> for IVec2 {
    // src/i32/ivec2.rs:1845
    type Output = Self;
    // src/i32/ivec2.rs:1847
    fn bitxor(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1852
impl BitXor<&i32> for &IVec2 {
    // src/i32/ivec2.rs:1853
    type Output = IVec2;
    // src/i32/ivec2.rs:1855
    fn bitxor(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1860
impl BitXor<i32> for &IVec2 {
    // src/i32/ivec2.rs:1861
    type Output = IVec2;
    // src/i32/ivec2.rs:1863
    fn bitxor(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1868
impl BitXorAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:1870
    fn bitxor_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1875
impl BitXorAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:1877
    fn bitxor_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:1882
impl Shl<i8> for IVec2 {
    // src/i32/ivec2.rs:1883
    type Output = Self;
    // src/i32/ivec2.rs:1885
    fn shl(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1893
impl Shl<&i8> for IVec2 {
    // src/i32/ivec2.rs:1894
    type Output = Self;
    // src/i32/ivec2.rs:1896
    fn shl(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1901
impl Shl<&i8> for &IVec2 {
    // src/i32/ivec2.rs:1902
    type Output = IVec2;
    // src/i32/ivec2.rs:1904
    fn shl(self, rhs: &i8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1909
impl Shl<i8> for &IVec2 {
    // src/i32/ivec2.rs:1910
    type Output = IVec2;
    // src/i32/ivec2.rs:1912
    fn shl(self, rhs: i8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1917
impl ShlAssign<i8> for IVec2 {
    // src/i32/ivec2.rs:1919
    fn shl_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/i32/ivec2.rs:1924
impl ShlAssign<&i8> for IVec2 {
    // src/i32/ivec2.rs:1926
    fn shl_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/i32/ivec2.rs:1931
impl Shr<i8> for IVec2 {
    // src/i32/ivec2.rs:1932
    type Output = Self;
    // src/i32/ivec2.rs:1934
    fn shr(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1942
impl Shr<&i8> for IVec2 {
    // src/i32/ivec2.rs:1943
    type Output = Self;
    // src/i32/ivec2.rs:1945
    fn shr(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1950
impl Shr<&i8> for &IVec2 {
    // src/i32/ivec2.rs:1951
    type Output = IVec2;
    // src/i32/ivec2.rs:1953
    fn shr(self, rhs: &i8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1958
impl Shr<i8> for &IVec2 {
    // src/i32/ivec2.rs:1959
    type Output = IVec2;
    // src/i32/ivec2.rs:1961
    fn shr(self, rhs: i8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:1966
impl ShrAssign<i8> for IVec2 {
    // src/i32/ivec2.rs:1968
    fn shr_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/i32/ivec2.rs:1973
impl ShrAssign<&i8> for IVec2 {
    // src/i32/ivec2.rs:1975
    fn shr_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/i32/ivec2.rs:1980
impl Shl<i16> for IVec2 {
    // src/i32/ivec2.rs:1981
    type Output = Self;
    // src/i32/ivec2.rs:1983
    fn shl(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:1991
impl Shl<&i16> for IVec2 {
    // src/i32/ivec2.rs:1992
    type Output = Self;
    // src/i32/ivec2.rs:1994
    fn shl(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:1999
impl Shl<&i16> for &IVec2 {
    // src/i32/ivec2.rs:2000
    type Output = IVec2;
    // src/i32/ivec2.rs:2002
    fn shl(self, rhs: &i16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2007
impl Shl<i16> for &IVec2 {
    // src/i32/ivec2.rs:2008
    type Output = IVec2;
    // src/i32/ivec2.rs:2010
    fn shl(self, rhs: i16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2015
impl ShlAssign<i16> for IVec2 {
    // src/i32/ivec2.rs:2017
    fn shl_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2022
impl ShlAssign<&i16> for IVec2 {
    // src/i32/ivec2.rs:2024
    fn shl_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2029
impl Shr<i16> for IVec2 {
    // src/i32/ivec2.rs:2030
    type Output = Self;
    // src/i32/ivec2.rs:2032
    fn shr(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2040
impl Shr<&i16> for IVec2 {
    // src/i32/ivec2.rs:2041
    type Output = Self;
    // src/i32/ivec2.rs:2043
    fn shr(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2048
impl Shr<&i16> for &IVec2 {
    // src/i32/ivec2.rs:2049
    type Output = IVec2;
    // src/i32/ivec2.rs:2051
    fn shr(self, rhs: &i16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2056
impl Shr<i16> for &IVec2 {
    // src/i32/ivec2.rs:2057
    type Output = IVec2;
    // src/i32/ivec2.rs:2059
    fn shr(self, rhs: i16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2064
impl ShrAssign<i16> for IVec2 {
    // src/i32/ivec2.rs:2066
    fn shr_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2071
impl ShrAssign<&i16> for IVec2 {
    // src/i32/ivec2.rs:2073
    fn shr_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2078
impl Shl<i32> for IVec2 {
    // src/i32/ivec2.rs:2079
    type Output = Self;
    // src/i32/ivec2.rs:2081
    fn shl(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2089
impl Shl<&i32> for IVec2 {
    // src/i32/ivec2.rs:2090
    type Output = Self;
    // src/i32/ivec2.rs:2092
    fn shl(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2097
impl Shl<&i32> for &IVec2 {
    // src/i32/ivec2.rs:2098
    type Output = IVec2;
    // src/i32/ivec2.rs:2100
    fn shl(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2105
impl Shl<i32> for &IVec2 {
    // src/i32/ivec2.rs:2106
    type Output = IVec2;
    // src/i32/ivec2.rs:2108
    fn shl(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2113
impl ShlAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:2115
    fn shl_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2120
impl ShlAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:2122
    fn shl_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2127
impl Shr<i32> for IVec2 {
    // src/i32/ivec2.rs:2128
    type Output = Self;
    // src/i32/ivec2.rs:2130
    fn shr(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2138
impl Shr<&i32> for IVec2 {
    // src/i32/ivec2.rs:2139
    type Output = Self;
    // src/i32/ivec2.rs:2141
    fn shr(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2146
impl Shr<&i32> for &IVec2 {
    // src/i32/ivec2.rs:2147
    type Output = IVec2;
    // src/i32/ivec2.rs:2149
    fn shr(self, rhs: &i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2154
impl Shr<i32> for &IVec2 {
    // src/i32/ivec2.rs:2155
    type Output = IVec2;
    // src/i32/ivec2.rs:2157
    fn shr(self, rhs: i32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2162
impl ShrAssign<i32> for IVec2 {
    // src/i32/ivec2.rs:2164
    fn shr_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2169
impl ShrAssign<&i32> for IVec2 {
    // src/i32/ivec2.rs:2171
    fn shr_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2176
impl Shl<i64> for IVec2 {
    // src/i32/ivec2.rs:2177
    type Output = Self;
    // src/i32/ivec2.rs:2179
    fn shl(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2187
impl Shl<&i64> for IVec2 {
    // src/i32/ivec2.rs:2188
    type Output = Self;
    // src/i32/ivec2.rs:2190
    fn shl(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2195
impl Shl<&i64> for &IVec2 {
    // src/i32/ivec2.rs:2196
    type Output = IVec2;
    // src/i32/ivec2.rs:2198
    fn shl(self, rhs: &i64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2203
impl Shl<i64> for &IVec2 {
    // src/i32/ivec2.rs:2204
    type Output = IVec2;
    // src/i32/ivec2.rs:2206
    fn shl(self, rhs: i64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2211
impl ShlAssign<i64> for IVec2 {
    // src/i32/ivec2.rs:2213
    fn shl_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2218
impl ShlAssign<&i64> for IVec2 {
    // src/i32/ivec2.rs:2220
    fn shl_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2225
impl Shr<i64> for IVec2 {
    // src/i32/ivec2.rs:2226
    type Output = Self;
    // src/i32/ivec2.rs:2228
    fn shr(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2236
impl Shr<&i64> for IVec2 {
    // src/i32/ivec2.rs:2237
    type Output = Self;
    // src/i32/ivec2.rs:2239
    fn shr(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2244
impl Shr<&i64> for &IVec2 {
    // src/i32/ivec2.rs:2245
    type Output = IVec2;
    // src/i32/ivec2.rs:2247
    fn shr(self, rhs: &i64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2252
impl Shr<i64> for &IVec2 {
    // src/i32/ivec2.rs:2253
    type Output = IVec2;
    // src/i32/ivec2.rs:2255
    fn shr(self, rhs: i64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2260
impl ShrAssign<i64> for IVec2 {
    // src/i32/ivec2.rs:2262
    fn shr_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2267
impl ShrAssign<&i64> for IVec2 {
    // src/i32/ivec2.rs:2269
    fn shr_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2274
impl Shl<u8> for IVec2 {
    // src/i32/ivec2.rs:2275
    type Output = Self;
    // src/i32/ivec2.rs:2277
    fn shl(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2285
impl Shl<&u8> for IVec2 {
    // src/i32/ivec2.rs:2286
    type Output = Self;
    // src/i32/ivec2.rs:2288
    fn shl(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2293
impl Shl<&u8> for &IVec2 {
    // src/i32/ivec2.rs:2294
    type Output = IVec2;
    // src/i32/ivec2.rs:2296
    fn shl(self, rhs: &u8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2301
impl Shl<u8> for &IVec2 {
    // src/i32/ivec2.rs:2302
    type Output = IVec2;
    // src/i32/ivec2.rs:2304
    fn shl(self, rhs: u8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2309
impl ShlAssign<u8> for IVec2 {
    // src/i32/ivec2.rs:2311
    fn shl_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/i32/ivec2.rs:2316
impl ShlAssign<&u8> for IVec2 {
    // src/i32/ivec2.rs:2318
    fn shl_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/i32/ivec2.rs:2323
impl Shr<u8> for IVec2 {
    // src/i32/ivec2.rs:2324
    type Output = Self;
    // src/i32/ivec2.rs:2326
    fn shr(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2334
impl Shr<&u8> for IVec2 {
    // src/i32/ivec2.rs:2335
    type Output = Self;
    // src/i32/ivec2.rs:2337
    fn shr(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2342
impl Shr<&u8> for &IVec2 {
    // src/i32/ivec2.rs:2343
    type Output = IVec2;
    // src/i32/ivec2.rs:2345
    fn shr(self, rhs: &u8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2350
impl Shr<u8> for &IVec2 {
    // src/i32/ivec2.rs:2351
    type Output = IVec2;
    // src/i32/ivec2.rs:2353
    fn shr(self, rhs: u8) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2358
impl ShrAssign<u8> for IVec2 {
    // src/i32/ivec2.rs:2360
    fn shr_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/i32/ivec2.rs:2365
impl ShrAssign<&u8> for IVec2 {
    // src/i32/ivec2.rs:2367
    fn shr_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/i32/ivec2.rs:2372
impl Shl<u16> for IVec2 {
    // src/i32/ivec2.rs:2373
    type Output = Self;
    // src/i32/ivec2.rs:2375
    fn shl(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2383
impl Shl<&u16> for IVec2 {
    // src/i32/ivec2.rs:2384
    type Output = Self;
    // src/i32/ivec2.rs:2386
    fn shl(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2391
impl Shl<&u16> for &IVec2 {
    // src/i32/ivec2.rs:2392
    type Output = IVec2;
    // src/i32/ivec2.rs:2394
    fn shl(self, rhs: &u16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2399
impl Shl<u16> for &IVec2 {
    // src/i32/ivec2.rs:2400
    type Output = IVec2;
    // src/i32/ivec2.rs:2402
    fn shl(self, rhs: u16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2407
impl ShlAssign<u16> for IVec2 {
    // src/i32/ivec2.rs:2409
    fn shl_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2414
impl ShlAssign<&u16> for IVec2 {
    // src/i32/ivec2.rs:2416
    fn shl_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2421
impl Shr<u16> for IVec2 {
    // src/i32/ivec2.rs:2422
    type Output = Self;
    // src/i32/ivec2.rs:2424
    fn shr(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2432
impl Shr<&u16> for IVec2 {
    // src/i32/ivec2.rs:2433
    type Output = Self;
    // src/i32/ivec2.rs:2435
    fn shr(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2440
impl Shr<&u16> for &IVec2 {
    // src/i32/ivec2.rs:2441
    type Output = IVec2;
    // src/i32/ivec2.rs:2443
    fn shr(self, rhs: &u16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2448
impl Shr<u16> for &IVec2 {
    // src/i32/ivec2.rs:2449
    type Output = IVec2;
    // src/i32/ivec2.rs:2451
    fn shr(self, rhs: u16) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2456
impl ShrAssign<u16> for IVec2 {
    // src/i32/ivec2.rs:2458
    fn shr_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2463
impl ShrAssign<&u16> for IVec2 {
    // src/i32/ivec2.rs:2465
    fn shr_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/i32/ivec2.rs:2470
impl Shl<u32> for IVec2 {
    // src/i32/ivec2.rs:2471
    type Output = Self;
    // src/i32/ivec2.rs:2473
    fn shl(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2481
impl Shl<&u32> for IVec2 {
    // src/i32/ivec2.rs:2482
    type Output = Self;
    // src/i32/ivec2.rs:2484
    fn shl(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2489
impl Shl<&u32> for &IVec2 {
    // src/i32/ivec2.rs:2490
    type Output = IVec2;
    // src/i32/ivec2.rs:2492
    fn shl(self, rhs: &u32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2497
impl Shl<u32> for &IVec2 {
    // src/i32/ivec2.rs:2498
    type Output = IVec2;
    // src/i32/ivec2.rs:2500
    fn shl(self, rhs: u32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2505
impl ShlAssign<u32> for IVec2 {
    // src/i32/ivec2.rs:2507
    fn shl_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2512
impl ShlAssign<&u32> for IVec2 {
    // src/i32/ivec2.rs:2514
    fn shl_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2519
impl Shr<u32> for IVec2 {
    // src/i32/ivec2.rs:2520
    type Output = Self;
    // src/i32/ivec2.rs:2522
    fn shr(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2530
impl Shr<&u32> for IVec2 {
    // src/i32/ivec2.rs:2531
    type Output = Self;
    // src/i32/ivec2.rs:2533
    fn shr(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2538
impl Shr<&u32> for &IVec2 {
    // src/i32/ivec2.rs:2539
    type Output = IVec2;
    // src/i32/ivec2.rs:2541
    fn shr(self, rhs: &u32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2546
impl Shr<u32> for &IVec2 {
    // src/i32/ivec2.rs:2547
    type Output = IVec2;
    // src/i32/ivec2.rs:2549
    fn shr(self, rhs: u32) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2554
impl ShrAssign<u32> for IVec2 {
    // src/i32/ivec2.rs:2556
    fn shr_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2561
impl ShrAssign<&u32> for IVec2 {
    // src/i32/ivec2.rs:2563
    fn shr_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/i32/ivec2.rs:2568
impl Shl<u64> for IVec2 {
    // src/i32/ivec2.rs:2569
    type Output = Self;
    // src/i32/ivec2.rs:2571
    fn shl(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2579
impl Shl<&u64> for IVec2 {
    // src/i32/ivec2.rs:2580
    type Output = Self;
    // src/i32/ivec2.rs:2582
    fn shl(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2587
impl Shl<&u64> for &IVec2 {
    // src/i32/ivec2.rs:2588
    type Output = IVec2;
    // src/i32/ivec2.rs:2590
    fn shl(self, rhs: &u64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2595
impl Shl<u64> for &IVec2 {
    // src/i32/ivec2.rs:2596
    type Output = IVec2;
    // src/i32/ivec2.rs:2598
    fn shl(self, rhs: u64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2603
impl ShlAssign<u64> for IVec2 {
    // src/i32/ivec2.rs:2605
    fn shl_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2610
impl ShlAssign<&u64> for IVec2 {
    // src/i32/ivec2.rs:2612
    fn shl_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2617
impl Shr<u64> for IVec2 {
    // src/i32/ivec2.rs:2618
    type Output = Self;
    // src/i32/ivec2.rs:2620
    fn shr(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2628
impl Shr<&u64> for IVec2 {
    // src/i32/ivec2.rs:2629
    type Output = Self;
    // src/i32/ivec2.rs:2631
    fn shr(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2636
impl Shr<&u64> for &IVec2 {
    // src/i32/ivec2.rs:2637
    type Output = IVec2;
    // src/i32/ivec2.rs:2639
    fn shr(self, rhs: &u64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2644
impl Shr<u64> for &IVec2 {
    // src/i32/ivec2.rs:2645
    type Output = IVec2;
    // src/i32/ivec2.rs:2647
    fn shr(self, rhs: u64) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2652
impl ShrAssign<u64> for IVec2 {
    // src/i32/ivec2.rs:2654
    fn shr_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2659
impl ShrAssign<&u64> for IVec2 {
    // src/i32/ivec2.rs:2661
    fn shr_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/i32/ivec2.rs:2666
impl Shl for IVec2 {
    // src/i32/ivec2.rs:2667
    type Output = Self;
    // src/i32/ivec2.rs:2669
    fn shl(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2677
impl Shl<&Self> for IVec2 {
    // src/i32/ivec2.rs:2678
    type Output = Self;
    // src/i32/ivec2.rs:2680
    fn shl(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2685
impl Shl<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:2686
    type Output = IVec2;
    // src/i32/ivec2.rs:2688
    fn shl(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2693
impl Shl<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:2694
    type Output = IVec2;
    // src/i32/ivec2.rs:2696
    fn shl(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2701
impl Shr for IVec2 {
    // src/i32/ivec2.rs:2702
    type Output = Self;
    // src/i32/ivec2.rs:2704
    fn shr(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2712
impl Shr<&Self> for IVec2 {
    // src/i32/ivec2.rs:2713
    type Output = Self;
    // src/i32/ivec2.rs:2715
    fn shr(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2720
impl Shr<&IVec2> for &IVec2 {
    // src/i32/ivec2.rs:2721
    type Output = IVec2;
    // src/i32/ivec2.rs:2723
    fn shr(self, rhs: &IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2728
impl Shr<IVec2> for &IVec2 {
    // src/i32/ivec2.rs:2729
    type Output = IVec2;
    // src/i32/ivec2.rs:2731
    fn shr(self, rhs: IVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2736
impl Shl<UVec2> for IVec2 {
    // src/i32/ivec2.rs:2737
    type Output = Self;
    // src/i32/ivec2.rs:2739
    fn shl(self, rhs: UVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2747
impl Shl<&UVec2> for IVec2 {
    // src/i32/ivec2.rs:2748
    type Output = Self;
    // src/i32/ivec2.rs:2750
    fn shl(self, rhs: &UVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2755
impl Shl<&UVec2> for &IVec2 {
    // src/i32/ivec2.rs:2756
    type Output = IVec2;
    // src/i32/ivec2.rs:2758
    fn shl(self, rhs: &UVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2763
impl Shl<UVec2> for &IVec2 {
    // src/i32/ivec2.rs:2764
    type Output = IVec2;
    // src/i32/ivec2.rs:2766
    fn shl(self, rhs: UVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2771
impl Shr<UVec2> for IVec2 {
    // src/i32/ivec2.rs:2772
    type Output = Self;
    // src/i32/ivec2.rs:2774
    fn shr(self, rhs: UVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2782
impl Shr<&UVec2> for IVec2 {
    // src/i32/ivec2.rs:2783
    type Output = Self;
    // src/i32/ivec2.rs:2785
    fn shr(self, rhs: &UVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2790
impl Shr<&UVec2> for &IVec2 {
    // src/i32/ivec2.rs:2791
    type Output = IVec2;
    // src/i32/ivec2.rs:2793
    fn shr(self, rhs: &UVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2798
impl Shr<UVec2> for &IVec2 {
    // src/i32/ivec2.rs:2799
    type Output = IVec2;
    // src/i32/ivec2.rs:2801
    fn shr(self, rhs: UVec2) -> IVec2 {
        todo!()
    }
}

// src/i32/ivec2.rs:2806
impl Index<usize> for IVec2 {
    // src/i32/ivec2.rs:2807
    type Output = i32;
    // src/i32/ivec2.rs:2809
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2818
impl IndexMut<usize> for IVec2 {
    // src/i32/ivec2.rs:2820
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/i32/ivec2.rs:2829
impl fmt::Display for IVec2 {
    // src/i32/ivec2.rs:2830
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/i32/ivec2.rs:2835
impl fmt::Debug for IVec2 {
    // src/i32/ivec2.rs:2836
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/i32/ivec2.rs:2844
impl From<[i32; 2]> for IVec2 {
    // src/i32/ivec2.rs:2846
    fn from(a: [i32; 2]) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2851
impl From<IVec2> for [i32; 2] {
    // src/i32/ivec2.rs:2853
    fn from(v: IVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2858
impl From<(i32, i32)> for IVec2 {
    // src/i32/ivec2.rs:2860
    fn from(t: (i32, i32)) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2865
impl From<IVec2> for (i32, i32) {
    // src/i32/ivec2.rs:2867
    fn from(v: IVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec2.rs:2900
impl TryFrom<UVec2> for IVec2 {
    // src/i32/ivec2.rs:2901
    type Error = core::num::TryFromIntError;
    // src/i32/ivec2.rs:2904
    fn try_from(v: UVec2) -> Result<Self, Self::Error> {
        todo!()
    }
}

// src/i32/ivec2.rs:2936
impl From<BVec2> for IVec2 {
    // src/i32/ivec2.rs:2938
    fn from(v: BVec2) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:31
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C)]
pub struct IVec3 {
    pub x: i32,
    pub y: i32,
    pub z: i32,
}

impl IVec3 {
    // src/i32/ivec3.rs:77
    pub const fn new(x: i32, y: i32, z: i32) -> Self {
        Self { x, y, z }
    }

    // src/i32/ivec3.rs:84
    pub const fn splat(v: i32) -> Self {
        Self { x: v, y: v, z: v }
    }

    // src/i32/ivec3.rs:116
    pub const fn from_array(a: [i32; 3]) -> Self {
        Self { x: a[0], y: a[1], z: a[2] }
    }
}

// src/i32/ivec3.rs:37
impl IVec3 {
    // src/i32/ivec3.rs:39
    pub const ZERO: Self = Self::splat(0);
    // src/i32/ivec3.rs:42
    pub const ONE: Self = Self::splat(1);
    // src/i32/ivec3.rs:45
    pub const NEG_ONE: Self = Self::splat(-1);
    // src/i32/ivec3.rs:48
    pub const MIN: Self = Self::splat(i32::MIN);
    // src/i32/ivec3.rs:51
    pub const MAX: Self = Self::splat(i32::MAX);
    // src/i32/ivec3.rs:54
    pub const X: Self = Self::new(1, 0, 0);
    // src/i32/ivec3.rs:57
    pub const Y: Self = Self::new(0, 1, 0);
    // src/i32/ivec3.rs:60
    pub const Z: Self = Self::new(0, 0, 1);
    // src/i32/ivec3.rs:63
    pub const NEG_X: Self = Self::new(-1, 0, 0);
    // src/i32/ivec3.rs:66
    pub const NEG_Y: Self = Self::new(0, -1, 0);
    // src/i32/ivec3.rs:69
    pub const NEG_Z: Self = Self::new(0, 0, -1);
    // src/i32/ivec3.rs:72
    pub const AXES: [Self; 3] = [Self::X, Self::Y, Self::Z];
    // src/i32/ivec3.rs:91
    pub fn map<F>(self, f: F) -> Self where F: Fn(i32) -> i32, {
        todo!()
    }
    // src/i32/ivec3.rs:105
    pub fn select(mask: BVec3, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:123
    pub const fn to_array(&self) -> [i32; 3] {
        todo!()
    }
    // src/i32/ivec3.rs:134
    pub const fn from_slice(slice: &[i32]) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:145
    pub fn write_to_slice(self, slice: &mut [i32]) {
        todo!()
    }
    // src/i32/ivec3.rs:164
    pub fn extend(self, w: i32) -> IVec4 {
        todo!()
    }
    // src/i32/ivec3.rs:173
    pub fn truncate(self) -> IVec2 {
        todo!()
    }
    // src/i32/ivec3.rs:181
    pub fn with_x(mut self, x: i32) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:189
    pub fn with_y(mut self, y: i32) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:197
    pub fn with_z(mut self, z: i32) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:205
    pub fn dot(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:212
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:219
    pub fn cross(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:232
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:245
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:262
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:272
    pub fn min_element(self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:282
    pub fn max_element(self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:291
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/i32/ivec3.rs:308
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/i32/ivec3.rs:326
    pub fn element_sum(self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:335
    pub fn element_product(self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:346
    pub fn cmpeq(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:357
    pub fn cmpne(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:368
    pub fn cmpge(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:379
    pub fn cmpgt(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:390
    pub fn cmple(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:401
    pub fn cmplt(self, rhs: Self) -> BVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:408
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:423
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:440
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/i32/ivec3.rs:450
    pub fn length_squared(self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:457
    pub fn distance_squared(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec3.rs:467
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:483
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:501
    pub fn manhattan_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/i32/ivec3.rs:512
    pub fn checked_manhattan_distance(self, rhs: Self) -> Option<u32> {
        todo!()
    }
    // src/i32/ivec3.rs:523
    pub fn chebyshev_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/i32/ivec3.rs:538
    pub fn as_vec3(&self) -> crate::Vec3 {
        todo!()
    }
    // src/i32/ivec3.rs:545
    pub fn as_vec3a(&self) -> crate::Vec3A {
        todo!()
    }
    // src/i32/ivec3.rs:587
    pub fn as_uvec3(&self) -> crate::UVec3 {
        todo!()
    }
    // src/i32/ivec3.rs:617
    pub const fn checked_add(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec3.rs:639
    pub const fn checked_sub(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec3.rs:661
    pub const fn checked_mul(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec3.rs:683
    pub const fn checked_div(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec3.rs:705
    pub const fn wrapping_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:718
    pub const fn wrapping_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:731
    pub const fn wrapping_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:744
    pub const fn wrapping_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:757
    pub const fn saturating_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:770
    pub const fn saturating_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:783
    pub const fn saturating_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:796
    pub const fn saturating_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:809
    pub const fn checked_add_unsigned(self, rhs: UVec3) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec3.rs:831
    pub const fn checked_sub_unsigned(self, rhs: UVec3) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec3.rs:853
    pub const fn wrapping_add_unsigned(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:866
    pub const fn wrapping_sub_unsigned(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:879
    pub const fn saturating_add_unsigned(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/i32/ivec3.rs:892
    pub const fn saturating_sub_unsigned(self, rhs: UVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:901
impl Default for IVec3 {
    // src/i32/ivec3.rs:903
    fn default() -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:908
impl Div for IVec3 {
    // src/i32/ivec3.rs:909
    type Output = Self;
    // src/i32/ivec3.rs:911
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:920
impl Div<&Self> for IVec3 {
    // src/i32/ivec3.rs:921
    type Output = Self;
    // src/i32/ivec3.rs:923
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:928
impl Div<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:929
    type Output = IVec3;
    // src/i32/ivec3.rs:931
    fn div(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:936
impl Div<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:937
    type Output = IVec3;
    // src/i32/ivec3.rs:939
    fn div(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:944
impl DivAssign for IVec3 {
    // src/i32/ivec3.rs:946
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:953
impl DivAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:955
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:960
impl Div<i32> for IVec3 {
    // src/i32/ivec3.rs:961
    type Output = Self;
    // src/i32/ivec3.rs:963
    fn div(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:972
impl Div<&i32> for IVec3 {
    // src/i32/ivec3.rs:973
    type Output = Self;
    // src/i32/ivec3.rs:975
    fn div(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:980
impl Div<&i32> for &IVec3 {
    // src/i32/ivec3.rs:981
    type Output = IVec3;
    // src/i32/ivec3.rs:983
    fn div(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:988
impl Div<i32> for &IVec3 {
    // src/i32/ivec3.rs:989
    type Output = IVec3;
    // src/i32/ivec3.rs:991
    fn div(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:996
impl DivAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:998
    fn div_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1005
impl DivAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1007
    fn div_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1012
impl Div<IVec3> for i32 {
    // src/i32/ivec3.rs:1013
    type Output = IVec3;
    // src/i32/ivec3.rs:1015
    fn div(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1024
impl Div<&IVec3> for i32 {
    // src/i32/ivec3.rs:1025
    type Output = IVec3;
    // src/i32/ivec3.rs:1027
    fn div(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1032
impl Div<&IVec3> for &i32 {
    // src/i32/ivec3.rs:1033
    type Output = IVec3;
    // src/i32/ivec3.rs:1035
    fn div(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1040
impl Div<IVec3> for &i32 {
    // src/i32/ivec3.rs:1041
    type Output = IVec3;
    // src/i32/ivec3.rs:1043
    fn div(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1048
impl Mul for IVec3 {
    // src/i32/ivec3.rs:1049
    type Output = Self;
    // src/i32/ivec3.rs:1051
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1060
impl Mul<&Self> for IVec3 {
    // src/i32/ivec3.rs:1061
    type Output = Self;
    // src/i32/ivec3.rs:1063
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1068
impl Mul<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1069
    type Output = IVec3;
    // src/i32/ivec3.rs:1071
    fn mul(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1076
impl Mul<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1077
    type Output = IVec3;
    // src/i32/ivec3.rs:1079
    fn mul(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1084
impl MulAssign for IVec3 {
    // src/i32/ivec3.rs:1086
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1093
impl MulAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1095
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1100
impl Mul<i32> for IVec3 {
    // src/i32/ivec3.rs:1101
    type Output = Self;
    // src/i32/ivec3.rs:1103
    fn mul(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1112
impl Mul<&i32> for IVec3 {
    // src/i32/ivec3.rs:1113
    type Output = Self;
    // src/i32/ivec3.rs:1115
    fn mul(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1120
impl Mul<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1121
    type Output = IVec3;
    // src/i32/ivec3.rs:1123
    fn mul(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1128
impl Mul<i32> for &IVec3 {
    // src/i32/ivec3.rs:1129
    type Output = IVec3;
    // src/i32/ivec3.rs:1131
    fn mul(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1136
impl MulAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1138
    fn mul_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1145
impl MulAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1147
    fn mul_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1152
impl Mul<IVec3> for i32 {
    // src/i32/ivec3.rs:1153
    type Output = IVec3;
    // src/i32/ivec3.rs:1155
    fn mul(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1164
impl Mul<&IVec3> for i32 {
    // src/i32/ivec3.rs:1165
    type Output = IVec3;
    // src/i32/ivec3.rs:1167
    fn mul(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1172
impl Mul<&IVec3> for &i32 {
    // src/i32/ivec3.rs:1173
    type Output = IVec3;
    // src/i32/ivec3.rs:1175
    fn mul(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1180
impl Mul<IVec3> for &i32 {
    // src/i32/ivec3.rs:1181
    type Output = IVec3;
    // src/i32/ivec3.rs:1183
    fn mul(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1188
impl Add for IVec3 {
    // src/i32/ivec3.rs:1189
    type Output = Self;
    // src/i32/ivec3.rs:1191
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1200
impl Add<&Self> for IVec3 {
    // src/i32/ivec3.rs:1201
    type Output = Self;
    // src/i32/ivec3.rs:1203
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1208
impl Add<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1209
    type Output = IVec3;
    // src/i32/ivec3.rs:1211
    fn add(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1216
impl Add<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1217
    type Output = IVec3;
    // src/i32/ivec3.rs:1219
    fn add(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1224
impl AddAssign for IVec3 {
    // src/i32/ivec3.rs:1226
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1233
impl AddAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1235
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1240
impl Add<i32> for IVec3 {
    // src/i32/ivec3.rs:1241
    type Output = Self;
    // src/i32/ivec3.rs:1243
    fn add(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1252
impl Add<&i32> for IVec3 {
    // src/i32/ivec3.rs:1253
    type Output = Self;
    // src/i32/ivec3.rs:1255
    fn add(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1260
impl Add<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1261
    type Output = IVec3;
    // src/i32/ivec3.rs:1263
    fn add(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1268
impl Add<i32> for &IVec3 {
    // src/i32/ivec3.rs:1269
    type Output = IVec3;
    // src/i32/ivec3.rs:1271
    fn add(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1276
impl AddAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1278
    fn add_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1285
impl AddAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1287
    fn add_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1292
impl Add<IVec3> for i32 {
    // src/i32/ivec3.rs:1293
    type Output = IVec3;
    // src/i32/ivec3.rs:1295
    fn add(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1304
impl Add<&IVec3> for i32 {
    // src/i32/ivec3.rs:1305
    type Output = IVec3;
    // src/i32/ivec3.rs:1307
    fn add(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1312
impl Add<&IVec3> for &i32 {
    // src/i32/ivec3.rs:1313
    type Output = IVec3;
    // src/i32/ivec3.rs:1315
    fn add(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1320
impl Add<IVec3> for &i32 {
    // src/i32/ivec3.rs:1321
    type Output = IVec3;
    // src/i32/ivec3.rs:1323
    fn add(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1328
impl Sub for IVec3 {
    // src/i32/ivec3.rs:1329
    type Output = Self;
    // src/i32/ivec3.rs:1331
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1340
impl Sub<&Self> for IVec3 {
    // src/i32/ivec3.rs:1341
    type Output = Self;
    // src/i32/ivec3.rs:1343
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1348
impl Sub<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1349
    type Output = IVec3;
    // src/i32/ivec3.rs:1351
    fn sub(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1356
impl Sub<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1357
    type Output = IVec3;
    // src/i32/ivec3.rs:1359
    fn sub(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1364
impl SubAssign for IVec3 {
    // src/i32/ivec3.rs:1366
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1373
impl SubAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1375
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1380
impl Sub<i32> for IVec3 {
    // src/i32/ivec3.rs:1381
    type Output = Self;
    // src/i32/ivec3.rs:1383
    fn sub(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1392
impl Sub<&i32> for IVec3 {
    // src/i32/ivec3.rs:1393
    type Output = Self;
    // src/i32/ivec3.rs:1395
    fn sub(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1400
impl Sub<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1401
    type Output = IVec3;
    // src/i32/ivec3.rs:1403
    fn sub(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1408
impl Sub<i32> for &IVec3 {
    // src/i32/ivec3.rs:1409
    type Output = IVec3;
    // src/i32/ivec3.rs:1411
    fn sub(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1416
impl SubAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1418
    fn sub_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1425
impl SubAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1427
    fn sub_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1432
impl Sub<IVec3> for i32 {
    // src/i32/ivec3.rs:1433
    type Output = IVec3;
    // src/i32/ivec3.rs:1435
    fn sub(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1444
impl Sub<&IVec3> for i32 {
    // src/i32/ivec3.rs:1445
    type Output = IVec3;
    // src/i32/ivec3.rs:1447
    fn sub(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1452
impl Sub<&IVec3> for &i32 {
    // src/i32/ivec3.rs:1453
    type Output = IVec3;
    // src/i32/ivec3.rs:1455
    fn sub(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1460
impl Sub<IVec3> for &i32 {
    // src/i32/ivec3.rs:1461
    type Output = IVec3;
    // src/i32/ivec3.rs:1463
    fn sub(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1468
impl Rem for IVec3 {
    // src/i32/ivec3.rs:1469
    type Output = Self;
    // src/i32/ivec3.rs:1471
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1480
impl Rem<&Self> for IVec3 {
    // src/i32/ivec3.rs:1481
    type Output = Self;
    // src/i32/ivec3.rs:1483
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1488
impl Rem<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1489
    type Output = IVec3;
    // src/i32/ivec3.rs:1491
    fn rem(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1496
impl Rem<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1497
    type Output = IVec3;
    // src/i32/ivec3.rs:1499
    fn rem(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1504
impl RemAssign for IVec3 {
    // src/i32/ivec3.rs:1506
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1513
impl RemAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1515
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1520
impl Rem<i32> for IVec3 {
    // src/i32/ivec3.rs:1521
    type Output = Self;
    // src/i32/ivec3.rs:1523
    fn rem(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1532
impl Rem<&i32> for IVec3 {
    // src/i32/ivec3.rs:1533
    type Output = Self;
    // src/i32/ivec3.rs:1535
    fn rem(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1540
impl Rem<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1541
    type Output = IVec3;
    // src/i32/ivec3.rs:1543
    fn rem(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1548
impl Rem<i32> for &IVec3 {
    // src/i32/ivec3.rs:1549
    type Output = IVec3;
    // src/i32/ivec3.rs:1551
    fn rem(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1556
impl RemAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1558
    fn rem_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1565
impl RemAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1567
    fn rem_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1572
impl Rem<IVec3> for i32 {
    // src/i32/ivec3.rs:1573
    type Output = IVec3;
    // src/i32/ivec3.rs:1575
    fn rem(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1584
impl Rem<&IVec3> for i32 {
    // src/i32/ivec3.rs:1585
    type Output = IVec3;
    // src/i32/ivec3.rs:1587
    fn rem(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1592
impl Rem<&IVec3> for &i32 {
    // src/i32/ivec3.rs:1593
    type Output = IVec3;
    // src/i32/ivec3.rs:1595
    fn rem(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1600
impl Rem<IVec3> for &i32 {
    // src/i32/ivec3.rs:1601
    type Output = IVec3;
    // src/i32/ivec3.rs:1603
    fn rem(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1608
impl AsRef<[i32; 3]> for IVec3 {
    // src/i32/ivec3.rs:1610
    fn as_ref(&self) -> &[i32; 3] {
        todo!()
    }
}

// src/i32/ivec3.rs:1615
impl AsMut<[i32; 3]> for IVec3 {
    // src/i32/ivec3.rs:1617
    fn as_mut(&mut self) -> &mut [i32; 3] {
        todo!()
    }
}

// src/i32/ivec3.rs:1622
impl Sum for IVec3 {
    // src/i32/ivec3.rs:1624
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/i32/ivec3.rs:1632
impl<'a> Sum<&'a Self> for IVec3 {
    // src/i32/ivec3.rs:1634
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/i32/ivec3.rs:1642
impl Product for IVec3 {
    // src/i32/ivec3.rs:1644
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/i32/ivec3.rs:1652
impl<'a> Product<&'a Self> for IVec3 {
    // src/i32/ivec3.rs:1654
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/i32/ivec3.rs:1662
impl Neg for IVec3 {
    // src/i32/ivec3.rs:1663
    type Output = Self;
    // src/i32/ivec3.rs:1665
    fn neg(self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1674
impl Neg for &IVec3 {
    // src/i32/ivec3.rs:1675
    type Output = IVec3;
    // src/i32/ivec3.rs:1677
    fn neg(self) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1682
impl Not for IVec3 {
    // src/i32/ivec3.rs:1683
    type Output = Self;
    // src/i32/ivec3.rs:1685
    fn not(self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1694
impl Not for &IVec3 {
    // src/i32/ivec3.rs:1695
    type Output = IVec3;
    // src/i32/ivec3.rs:1697
    fn not(self) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1702
impl BitAnd for IVec3 {
    // src/i32/ivec3.rs:1703
    type Output = Self;
    // src/i32/ivec3.rs:1705
    fn bitand(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:1714
impl BitAnd<&Self> for IVec3 {
    // src/i32/ivec3.rs:1715
    type Output = Self;
    // src/i32/ivec3.rs:1717
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1722
impl BitAnd<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1723
    type Output = IVec3;
    // src/i32/ivec3.rs:1725
    fn bitand(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1730
impl BitAnd<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1731
    type Output = IVec3;
    // src/i32/ivec3.rs:1733
    fn bitand(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1738
impl BitAndAssign for IVec3 {
    // src/i32/ivec3.rs:1740
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1745
impl BitAndAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1747
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1752
impl BitOr for IVec3 {
    // src/i32/ivec3.rs:1753
    type Output = Self;
    // src/i32/ivec3.rs:1755
    fn bitor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:1764
impl BitOr<&Self> for IVec3 {
    // src/i32/ivec3.rs:1765
    type Output = Self;
    // src/i32/ivec3.rs:1767
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1772
impl BitOr<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1773
    type Output = IVec3;
    // src/i32/ivec3.rs:1775
    fn bitor(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1780
impl BitOr<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1781
    type Output = IVec3;
    // src/i32/ivec3.rs:1783
    fn bitor(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1788
impl BitOrAssign for IVec3 {
    // src/i32/ivec3.rs:1790
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1795
impl BitOrAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1797
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1802
impl BitXor for IVec3 {
    // src/i32/ivec3.rs:1803
    type Output = Self;
    // src/i32/ivec3.rs:1805
    fn bitxor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:1814
impl BitXor<&Self> for IVec3 {
    // src/i32/ivec3.rs:1815
    type Output = Self;
    // src/i32/ivec3.rs:1817
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1822
impl BitXor<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1823
    type Output = IVec3;
    // src/i32/ivec3.rs:1825
    fn bitxor(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1830
impl BitXor<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:1831
    type Output = IVec3;
    // src/i32/ivec3.rs:1833
    fn bitxor(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1838
impl BitXorAssign for IVec3 {
    // src/i32/ivec3.rs:1840
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1845
impl BitXorAssign<&Self> for IVec3 {
    // src/i32/ivec3.rs:1847
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec3.rs:1852
impl BitAnd<i32> for IVec3 {
    // src/i32/ivec3.rs:1853
    type Output = Self;
    // src/i32/ivec3.rs:1855
    fn bitand(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:1864
impl BitAnd<&i32> for IVec3 {
    // src/i32/ivec3.rs:1865
    type Output = Self;
    // src/i32/ivec3.rs:1867
    fn bitand(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1872
impl BitAnd<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1873
    type Output = IVec3;
    // src/i32/ivec3.rs:1875
    fn bitand(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1880
impl BitAnd<i32> for &IVec3 {
    // src/i32/ivec3.rs:1881
    type Output = IVec3;
    // src/i32/ivec3.rs:1883
    fn bitand(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1888
impl BitAndAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1890
    fn bitand_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1895
impl BitAndAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1897
    fn bitand_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1902
impl BitOr<i32> for IVec3 {
    // src/i32/ivec3.rs:1903
    type Output = Self;
    // src/i32/ivec3.rs:1905
    fn bitor(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:1914
impl BitOr<&i32> for IVec3 {
    // src/i32/ivec3.rs:1915
    type Output = Self;
    // src/i32/ivec3.rs:1917
    fn bitor(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1922
impl BitOr<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1923
    type Output = IVec3;
    // src/i32/ivec3.rs:1925
    fn bitor(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1930
impl BitOr<i32> for &IVec3 {
    // src/i32/ivec3.rs:1931
    type Output = IVec3;
    // src/i32/ivec3.rs:1933
    fn bitor(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1938
impl BitOrAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1940
    fn bitor_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1945
impl BitOrAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1947
    fn bitor_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1952
impl BitXor<i32> for IVec3 {
    // src/i32/ivec3.rs:1953
    type Output = Self;
    // src/i32/ivec3.rs:1955
    fn bitxor(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:1964
impl BitXor<&i32> for IVec3 {
    // src/i32/ivec3.rs:1965
    type Output = Self;
    // src/i32/ivec3.rs:1967
    fn bitxor(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:1972
impl BitXor<&i32> for &IVec3 {
    // src/i32/ivec3.rs:1973
    type Output = IVec3;
    // src/i32/ivec3.rs:1975
    fn bitxor(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1980
impl BitXor<i32> for &IVec3 {
    // src/i32/ivec3.rs:1981
    type Output = IVec3;
    // src/i32/ivec3.rs:1983
    fn bitxor(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:1988
impl BitXorAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:1990
    fn bitxor_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:1995
impl BitXorAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:1997
    fn bitxor_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2002
impl Shl<i8> for IVec3 {
    // src/i32/ivec3.rs:2003
    type Output = Self;
    // src/i32/ivec3.rs:2005
    fn shl(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2014
impl Shl<&i8> for IVec3 {
    // src/i32/ivec3.rs:2015
    type Output = Self;
    // src/i32/ivec3.rs:2017
    fn shl(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2022
impl Shl<&i8> for &IVec3 {
    // src/i32/ivec3.rs:2023
    type Output = IVec3;
    // src/i32/ivec3.rs:2025
    fn shl(self, rhs: &i8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2030
impl Shl<i8> for &IVec3 {
    // src/i32/ivec3.rs:2031
    type Output = IVec3;
    // src/i32/ivec3.rs:2033
    fn shl(self, rhs: i8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2038
impl ShlAssign<i8> for IVec3 {
    // src/i32/ivec3.rs:2040
    fn shl_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2045
impl ShlAssign<&i8> for IVec3 {
    // src/i32/ivec3.rs:2047
    fn shl_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2052
impl Shr<i8> for IVec3 {
    // src/i32/ivec3.rs:2053
    type Output = Self;
    // src/i32/ivec3.rs:2055
    fn shr(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2064
impl Shr<&i8> for IVec3 {
    // src/i32/ivec3.rs:2065
    type Output = Self;
    // src/i32/ivec3.rs:2067
    fn shr(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2072
impl Shr<&i8> for &IVec3 {
    // src/i32/ivec3.rs:2073
    type Output = IVec3;
    // src/i32/ivec3.rs:2075
    fn shr(self, rhs: &i8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2080
impl Shr<i8> for &IVec3 {
    // src/i32/ivec3.rs:2081
    type Output = IVec3;
    // src/i32/ivec3.rs:2083
    fn shr(self, rhs: i8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2088
impl ShrAssign<i8> for IVec3 {
    // src/i32/ivec3.rs:2090
    fn shr_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2095
impl ShrAssign<&i8> for IVec3 {
    // src/i32/ivec3.rs:2097
    fn shr_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2102
impl Shl<i16> for IVec3 {
    // src/i32/ivec3.rs:2103
    type Output = Self;
    // src/i32/ivec3.rs:2105
    fn shl(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2114
impl Shl<&i16> for IVec3 {
    // src/i32/ivec3.rs:2115
    type Output = Self;
    // src/i32/ivec3.rs:2117
    fn shl(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2122
impl Shl<&i16> for &IVec3 {
    // src/i32/ivec3.rs:2123
    type Output = IVec3;
    // src/i32/ivec3.rs:2125
    fn shl(self, rhs: &i16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2130
impl Shl<i16> for &IVec3 {
    // src/i32/ivec3.rs:2131
    type Output = IVec3;
    // src/i32/ivec3.rs:2133
    fn shl(self, rhs: i16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2138
impl ShlAssign<i16> for IVec3 {
    // src/i32/ivec3.rs:2140
    fn shl_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2145
impl ShlAssign<&i16> for IVec3 {
    // src/i32/ivec3.rs:2147
    fn shl_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2152
impl Shr<i16> for IVec3 {
    // src/i32/ivec3.rs:2153
    type Output = Self;
    // src/i32/ivec3.rs:2155
    fn shr(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2164
impl Shr<&i16> for IVec3 {
    // src/i32/ivec3.rs:2165
    type Output = Self;
    // src/i32/ivec3.rs:2167
    fn shr(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2172
impl Shr<&i16> for &IVec3 {
    // src/i32/ivec3.rs:2173
    type Output = IVec3;
    // src/i32/ivec3.rs:2175
    fn shr(self, rhs: &i16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2180
impl Shr<i16> for &IVec3 {
    // src/i32/ivec3.rs:2181
    type Output = IVec3;
    // src/i32/ivec3.rs:2183
    fn shr(self, rhs: i16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2188
impl ShrAssign<i16> for IVec3 {
    // src/i32/ivec3.rs:2190
    fn shr_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2195
impl ShrAssign<&i16> for IVec3 {
    // src/i32/ivec3.rs:2197
    fn shr_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2202
impl Shl<i32> for IVec3 {
    // src/i32/ivec3.rs:2203
    type Output = Self;
    // src/i32/ivec3.rs:2205
    fn shl(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2214
impl Shl<&i32> for IVec3 {
    // src/i32/ivec3.rs:2215
    type Output = Self;
    // src/i32/ivec3.rs:2217
    fn shl(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2222
impl Shl<&i32> for &IVec3 {
    // src/i32/ivec3.rs:2223
    type Output = IVec3;
    // src/i32/ivec3.rs:2225
    fn shl(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2230
impl Shl<i32> for &IVec3 {
    // src/i32/ivec3.rs:2231
    type Output = IVec3;
    // src/i32/ivec3.rs:2233
    fn shl(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2238
impl ShlAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:2240
    fn shl_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2245
impl ShlAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:2247
    fn shl_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2252
impl Shr<i32> for IVec3 {
    // src/i32/ivec3.rs:2253
    type Output = Self;
    // src/i32/ivec3.rs:2255
    fn shr(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2264
impl Shr<&i32> for IVec3 {
    // src/i32/ivec3.rs:2265
    type Output = Self;
    // src/i32/ivec3.rs:2267
    fn shr(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2272
impl Shr<&i32> for &IVec3 {
    // src/i32/ivec3.rs:2273
    type Output = IVec3;
    // src/i32/ivec3.rs:2275
    fn shr(self, rhs: &i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2280
impl Shr<i32> for &IVec3 {
    // src/i32/ivec3.rs:2281
    type Output = IVec3;
    // src/i32/ivec3.rs:2283
    fn shr(self, rhs: i32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2288
impl ShrAssign<i32> for IVec3 {
    // src/i32/ivec3.rs:2290
    fn shr_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2295
impl ShrAssign<&i32> for IVec3 {
    // src/i32/ivec3.rs:2297
    fn shr_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2302
impl Shl<i64> for IVec3 {
    // src/i32/ivec3.rs:2303
    type Output = Self;
    // src/i32/ivec3.rs:2305
    fn shl(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2314
impl Shl<&i64> for IVec3 {
    // src/i32/ivec3.rs:2315
    type Output = Self;
    // src/i32/ivec3.rs:2317
    fn shl(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2322
impl Shl<&i64> for &IVec3 {
    // src/i32/ivec3.rs:2323
    type Output = IVec3;
    // src/i32/ivec3.rs:2325
    fn shl(self, rhs: &i64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2330
impl Shl<i64> for &IVec3 {
    // src/i32/ivec3.rs:2331
    type Output = IVec3;
    // src/i32/ivec3.rs:2333
    fn shl(self, rhs: i64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2338
impl ShlAssign<i64> for IVec3 {
    // src/i32/ivec3.rs:2340
    fn shl_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2345
impl ShlAssign<&i64> for IVec3 {
    // src/i32/ivec3.rs:2347
    fn shl_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2352
impl Shr<i64> for IVec3 {
    // src/i32/ivec3.rs:2353
    type Output = Self;
    // src/i32/ivec3.rs:2355
    fn shr(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2364
impl Shr<&i64> for IVec3 {
    // src/i32/ivec3.rs:2365
    type Output = Self;
    // src/i32/ivec3.rs:2367
    fn shr(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2372
impl Shr<&i64> for &IVec3 {
    // src/i32/ivec3.rs:2373
    type Output = IVec3;
    // src/i32/ivec3.rs:2375
    fn shr(self, rhs: &i64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2380
impl Shr<i64> for &IVec3 {
    // src/i32/ivec3.rs:2381
    type Output = IVec3;
    // src/i32/ivec3.rs:2383
    fn shr(self, rhs: i64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2388
impl ShrAssign<i64> for IVec3 {
    // src/i32/ivec3.rs:2390
    fn shr_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2395
impl ShrAssign<&i64> for IVec3 {
    // src/i32/ivec3.rs:2397
    fn shr_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2402
impl Shl<u8> for IVec3 {
    // src/i32/ivec3.rs:2403
    type Output = Self;
    // src/i32/ivec3.rs:2405
    fn shl(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2414
impl Shl<&u8> for IVec3 {
    // src/i32/ivec3.rs:2415
    type Output = Self;
    // src/i32/ivec3.rs:2417
    fn shl(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2422
impl Shl<&u8> for &IVec3 {
    // src/i32/ivec3.rs:2423
    type Output = IVec3;
    // src/i32/ivec3.rs:2425
    fn shl(self, rhs: &u8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2430
impl Shl<u8> for &IVec3 {
    // src/i32/ivec3.rs:2431
    type Output = IVec3;
    // src/i32/ivec3.rs:2433
    fn shl(self, rhs: u8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2438
impl ShlAssign<u8> for IVec3 {
    // src/i32/ivec3.rs:2440
    fn shl_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2445
impl ShlAssign<&u8> for IVec3 {
    // src/i32/ivec3.rs:2447
    fn shl_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2452
impl Shr<u8> for IVec3 {
    // src/i32/ivec3.rs:2453
    type Output = Self;
    // src/i32/ivec3.rs:2455
    fn shr(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2464
impl Shr<&u8> for IVec3 {
    // src/i32/ivec3.rs:2465
    type Output = Self;
    // src/i32/ivec3.rs:2467
    fn shr(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2472
impl Shr<&u8> for &IVec3 {
    // src/i32/ivec3.rs:2473
    type Output = IVec3;
    // src/i32/ivec3.rs:2475
    fn shr(self, rhs: &u8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2480
impl Shr<u8> for &IVec3 {
    // src/i32/ivec3.rs:2481
    type Output = IVec3;
    // src/i32/ivec3.rs:2483
    fn shr(self, rhs: u8) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2488
impl ShrAssign<u8> for IVec3 {
    // src/i32/ivec3.rs:2490
    fn shr_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2495
impl ShrAssign<&u8> for IVec3 {
    // src/i32/ivec3.rs:2497
    fn shr_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/i32/ivec3.rs:2502
impl Shl<u16> for IVec3 {
    // src/i32/ivec3.rs:2503
    type Output = Self;
    // src/i32/ivec3.rs:2505
    fn shl(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2514
impl Shl<&u16> for IVec3 {
    // src/i32/ivec3.rs:2515
    type Output = Self;
    // src/i32/ivec3.rs:2517
    fn shl(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2522
impl Shl<&u16> for &IVec3 {
    // src/i32/ivec3.rs:2523
    type Output = IVec3;
    // src/i32/ivec3.rs:2525
    fn shl(self, rhs: &u16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2530
impl Shl<u16> for &IVec3 {
    // src/i32/ivec3.rs:2531
    type Output = IVec3;
    // src/i32/ivec3.rs:2533
    fn shl(self, rhs: u16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2538
impl ShlAssign<u16> for IVec3 {
    // src/i32/ivec3.rs:2540
    fn shl_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2545
impl ShlAssign<&u16> for IVec3 {
    // src/i32/ivec3.rs:2547
    fn shl_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2552
impl Shr<u16> for IVec3 {
    // src/i32/ivec3.rs:2553
    type Output = Self;
    // src/i32/ivec3.rs:2555
    fn shr(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2564
impl Shr<&u16> for IVec3 {
    // src/i32/ivec3.rs:2565
    type Output = Self;
    // src/i32/ivec3.rs:2567
    fn shr(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2572
impl Shr<&u16> for &IVec3 {
    // src/i32/ivec3.rs:2573
    type Output = IVec3;
    // src/i32/ivec3.rs:2575
    fn shr(self, rhs: &u16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2580
impl Shr<u16> for &IVec3 {
    // src/i32/ivec3.rs:2581
    type Output = IVec3;
    // src/i32/ivec3.rs:2583
    fn shr(self, rhs: u16) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2588
impl ShrAssign<u16> for IVec3 {
    // src/i32/ivec3.rs:2590
    fn shr_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2595
impl ShrAssign<&u16> for IVec3 {
    // src/i32/ivec3.rs:2597
    fn shr_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/i32/ivec3.rs:2602
impl Shl<u32> for IVec3 {
    // src/i32/ivec3.rs:2603
    type Output = Self;
    // src/i32/ivec3.rs:2605
    fn shl(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2614
impl Shl<&u32> for IVec3 {
    // src/i32/ivec3.rs:2615
    type Output = Self;
    // src/i32/ivec3.rs:2617
    fn shl(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2622
impl Shl<&u32> for &IVec3 {
    // src/i32/ivec3.rs:2623
    type Output = IVec3;
    // src/i32/ivec3.rs:2625
    fn shl(self, rhs: &u32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2630
impl Shl<u32> for &IVec3 {
    // src/i32/ivec3.rs:2631
    type Output = IVec3;
    // src/i32/ivec3.rs:2633
    fn shl(self, rhs: u32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2638
impl ShlAssign<u32> for IVec3 {
    // src/i32/ivec3.rs:2640
    fn shl_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2645
impl ShlAssign<&u32> for IVec3 {
    // src/i32/ivec3.rs:2647
    fn shl_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2652
impl Shr<u32> for IVec3 {
    // src/i32/ivec3.rs:2653
    type Output = Self;
    // src/i32/ivec3.rs:2655
    fn shr(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2664
impl Shr<&u32> for IVec3 {
    // src/i32/ivec3.rs:2665
    type Output = Self;
    // src/i32/ivec3.rs:2667
    fn shr(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2672
impl Shr<&u32> for &IVec3 {
    // src/i32/ivec3.rs:2673
    type Output = IVec3;
    // src/i32/ivec3.rs:2675
    fn shr(self, rhs: &u32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2680
impl Shr<u32> for &IVec3 {
    // src/i32/ivec3.rs:2681
    type Output = IVec3;
    // src/i32/ivec3.rs:2683
    fn shr(self, rhs: u32) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2688
impl ShrAssign<u32> for IVec3 {
    // src/i32/ivec3.rs:2690
    fn shr_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2695
impl ShrAssign<&u32> for IVec3 {
    // src/i32/ivec3.rs:2697
    fn shr_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/i32/ivec3.rs:2702
impl Shl<u64> for IVec3 {
    // src/i32/ivec3.rs:2703
    type Output = Self;
    // src/i32/ivec3.rs:2705
    fn shl(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2714
impl Shl<&u64> for IVec3 {
    // src/i32/ivec3.rs:2715
    type Output = Self;
    // src/i32/ivec3.rs:2717
    fn shl(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2722
impl Shl<&u64> for &IVec3 {
    // src/i32/ivec3.rs:2723
    type Output = IVec3;
    // src/i32/ivec3.rs:2725
    fn shl(self, rhs: &u64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2730
impl Shl<u64> for &IVec3 {
    // src/i32/ivec3.rs:2731
    type Output = IVec3;
    // src/i32/ivec3.rs:2733
    fn shl(self, rhs: u64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2738
impl ShlAssign<u64> for IVec3 {
    // src/i32/ivec3.rs:2740
    fn shl_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2745
impl ShlAssign<&u64> for IVec3 {
    // src/i32/ivec3.rs:2747
    fn shl_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2752
impl Shr<u64> for IVec3 {
    // src/i32/ivec3.rs:2753
    type Output = Self;
    // src/i32/ivec3.rs:2755
    fn shr(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2764
impl Shr<&u64> for IVec3 {
    // src/i32/ivec3.rs:2765
    type Output = Self;
    // src/i32/ivec3.rs:2767
    fn shr(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2772
impl Shr<&u64> for &IVec3 {
    // src/i32/ivec3.rs:2773
    type Output = IVec3;
    // src/i32/ivec3.rs:2775
    fn shr(self, rhs: &u64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2780
impl Shr<u64> for &IVec3 {
    // src/i32/ivec3.rs:2781
    type Output = IVec3;
    // src/i32/ivec3.rs:2783
    fn shr(self, rhs: u64) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2788
impl ShrAssign<u64> for IVec3 {
    // src/i32/ivec3.rs:2790
    fn shr_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2795
impl ShrAssign<&u64> for IVec3 {
    // src/i32/ivec3.rs:2797
    fn shr_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/i32/ivec3.rs:2802
impl Shl for IVec3 {
    // src/i32/ivec3.rs:2803
    type Output = Self;
    // src/i32/ivec3.rs:2805
    fn shl(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2814
impl Shl<&Self> for IVec3 {
    // src/i32/ivec3.rs:2815
    type Output = Self;
    // src/i32/ivec3.rs:2817
    fn shl(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2822
impl Shl<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:2823
    type Output = IVec3;
    // src/i32/ivec3.rs:2825
    fn shl(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2830
impl Shl<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:2831
    type Output = IVec3;
    // src/i32/ivec3.rs:2833
    fn shl(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2838
impl Shr for IVec3 {
    // src/i32/ivec3.rs:2839
    type Output = Self;
    // src/i32/ivec3.rs:2841
    fn shr(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2850
impl Shr<&Self> for IVec3 {
    // src/i32/ivec3.rs:2851
    type Output = Self;
    // src/i32/ivec3.rs:2853
    fn shr(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2858
impl Shr<&IVec3> for &IVec3 {
    // src/i32/ivec3.rs:2859
    type Output = IVec3;
    // src/i32/ivec3.rs:2861
    fn shr(self, rhs: &IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2866
impl Shr<IVec3> for &IVec3 {
    // src/i32/ivec3.rs:2867
    type Output = IVec3;
    // src/i32/ivec3.rs:2869
    fn shr(self, rhs: IVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2874
impl Shl<UVec3> for IVec3 {
    // src/i32/ivec3.rs:2875
    type Output = Self;
    // src/i32/ivec3.rs:2877
    fn shl(self, rhs: UVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2886
impl Shl<&UVec3> for IVec3 {
    // src/i32/ivec3.rs:2887
    type Output = Self;
    // src/i32/ivec3.rs:2889
    fn shl(self, rhs: &UVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2894
impl Shl<&UVec3> for &IVec3 {
    // src/i32/ivec3.rs:2895
    type Output = IVec3;
    // src/i32/ivec3.rs:2897
    fn shl(self, rhs: &UVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2902
impl Shl<UVec3> for &IVec3 {
    // src/i32/ivec3.rs:2903
    type Output = IVec3;
    // src/i32/ivec3.rs:2905
    fn shl(self, rhs: UVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2910
impl Shr<UVec3> for IVec3 {
    // src/i32/ivec3.rs:2911
    type Output = Self;
    // src/i32/ivec3.rs:2913
    fn shr(self, rhs: UVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2922
impl Shr<&UVec3> for IVec3 {
    // src/i32/ivec3.rs:2923
    type Output = Self;
    // src/i32/ivec3.rs:2925
    fn shr(self, rhs: &UVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2930
impl Shr<&UVec3> for &IVec3 {
    // src/i32/ivec3.rs:2931
    type Output = IVec3;
    // src/i32/ivec3.rs:2933
    fn shr(self, rhs: &UVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2938
impl Shr<UVec3> for &IVec3 {
    // src/i32/ivec3.rs:2939
    type Output = IVec3;
    // src/i32/ivec3.rs:2941
    fn shr(self, rhs: UVec3) -> IVec3 {
        todo!()
    }
}

// src/i32/ivec3.rs:2946
impl Index<usize> for IVec3 {
    // src/i32/ivec3.rs:2947
    type Output = i32;
    // src/i32/ivec3.rs:2949
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2959
impl IndexMut<usize> for IVec3 {
    // src/i32/ivec3.rs:2961
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/i32/ivec3.rs:2971
impl fmt::Display for IVec3 {
    // src/i32/ivec3.rs:2972
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/i32/ivec3.rs:2977
impl fmt::Debug for IVec3 {
    // src/i32/ivec3.rs:2978
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/i32/ivec3.rs:2987
impl From<[i32; 3]> for IVec3 {
    // src/i32/ivec3.rs:2989
    fn from(a: [i32; 3]) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:2994
impl From<IVec3> for [i32; 3] {
    // src/i32/ivec3.rs:2996
    fn from(v: IVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:3001
impl From<(i32, i32, i32)> for IVec3 {
    // src/i32/ivec3.rs:3003
    fn from(t: (i32, i32, i32)) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:3008
impl From<IVec3> for (i32, i32, i32) {
    // src/i32/ivec3.rs:3010
    fn from(v: IVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:3015
impl From<(IVec2, i32)> for IVec3 {
    // src/i32/ivec3.rs:3017
    fn from((v, z): (IVec2, i32)) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:3050
impl TryFrom<UVec3> for IVec3 {
    // src/i32/ivec3.rs:3051
    type Error = core::num::TryFromIntError;
    // src/i32/ivec3.rs:3054
    fn try_from(v: UVec3) -> Result<Self, Self::Error> {
        todo!()
    }
}

// src/i32/ivec3.rs:3102
impl From<BVec3> for IVec3 {
    // src/i32/ivec3.rs:3104
    fn from(v: BVec3) -> Self {
        todo!()
    }
}

// src/i32/ivec3.rs:3109
impl From<BVec3A> for IVec3 {
    // src/i32/ivec3.rs:3111
    fn from(v: BVec3A) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:33
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C)]
pub struct IVec4 {
    pub x: i32,
    pub y: i32,
    pub z: i32,
    pub w: i32,
}

impl IVec4 {
    // src/i32/ivec4.rs:86
    pub const fn new(x: i32, y: i32, z: i32, w: i32) -> Self {
        Self { x, y, z, w }
    }

    // src/i32/ivec4.rs:93
    pub const fn splat(v: i32) -> Self {
        Self { x: v, y: v, z: v, w: v }
    }

    // src/i32/ivec4.rs:134
    pub const fn from_array(a: [i32; 4]) -> Self {
        Self { x: a[0], y: a[1], z: a[2], w: a[3] }
    }
}

// src/i32/ivec4.rs:40
impl IVec4 {
    // src/i32/ivec4.rs:42
    pub const ZERO: Self = Self::splat(0);
    // src/i32/ivec4.rs:45
    pub const ONE: Self = Self::splat(1);
    // src/i32/ivec4.rs:48
    pub const NEG_ONE: Self = Self::splat(-1);
    // src/i32/ivec4.rs:51
    pub const MIN: Self = Self::splat(i32::MIN);
    // src/i32/ivec4.rs:54
    pub const MAX: Self = Self::splat(i32::MAX);
    // src/i32/ivec4.rs:57
    pub const X: Self = Self::new(1, 0, 0, 0);
    // src/i32/ivec4.rs:60
    pub const Y: Self = Self::new(0, 1, 0, 0);
    // src/i32/ivec4.rs:63
    pub const Z: Self = Self::new(0, 0, 1, 0);
    // src/i32/ivec4.rs:66
    pub const W: Self = Self::new(0, 0, 0, 1);
    // src/i32/ivec4.rs:69
    pub const NEG_X: Self = Self::new(-1, 0, 0, 0);
    // src/i32/ivec4.rs:72
    pub const NEG_Y: Self = Self::new(0, -1, 0, 0);
    // src/i32/ivec4.rs:75
    pub const NEG_Z: Self = Self::new(0, 0, -1, 0);
    // src/i32/ivec4.rs:78
    pub const NEG_W: Self = Self::new(0, 0, 0, -1);
    // src/i32/ivec4.rs:81
    pub const AXES: [Self; 4] = [Self::X, Self::Y, Self::Z, Self::W];
    // src/i32/ivec4.rs:108
    pub fn map<F>(self, f: F) -> Self where F: Fn(i32) -> i32, {
        todo!()
    }
    // src/i32/ivec4.rs:122
    pub fn select(mask: BVec4, if_true: Self, if_false: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:141
    pub const fn to_array(&self) -> [i32; 4] {
        todo!()
    }
    // src/i32/ivec4.rs:152
    pub const fn from_slice(slice: &[i32]) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:163
    pub fn write_to_slice(self, slice: &mut [i32]) {
        todo!()
    }
    // src/i32/ivec4.rs:172
    pub fn truncate(self) -> IVec3 {
        todo!()
    }
    // src/i32/ivec4.rs:180
    pub fn with_x(mut self, x: i32) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:188
    pub fn with_y(mut self, y: i32) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:196
    pub fn with_z(mut self, z: i32) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:204
    pub fn with_w(mut self, w: i32) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:212
    pub fn dot(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:219
    pub fn dot_into_vec(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:228
    pub fn min(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:242
    pub fn max(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:260
    pub fn clamp(self, min: Self, max: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:270
    pub fn min_element(self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:280
    pub fn max_element(self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:289
    pub fn min_position(self) -> usize {
        todo!()
    }
    // src/i32/ivec4.rs:310
    pub fn max_position(self) -> usize {
        todo!()
    }
    // src/i32/ivec4.rs:332
    pub fn element_sum(self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:341
    pub fn element_product(self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:352
    pub fn cmpeq(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:368
    pub fn cmpne(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:384
    pub fn cmpge(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:400
    pub fn cmpgt(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:416
    pub fn cmple(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:432
    pub fn cmplt(self, rhs: Self) -> BVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:444
    pub fn abs(self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:460
    pub fn signum(self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:478
    pub fn is_negative_bitmask(self) -> u32 {
        todo!()
    }
    // src/i32/ivec4.rs:489
    pub fn length_squared(self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:496
    pub fn distance_squared(self, rhs: Self) -> i32 {
        todo!()
    }
    // src/i32/ivec4.rs:506
    pub fn div_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:523
    pub fn rem_euclid(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:542
    pub fn manhattan_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/i32/ivec4.rs:556
    pub fn checked_manhattan_distance(self, rhs: Self) -> Option<u32> {
        todo!()
    }
    // src/i32/ivec4.rs:568
    pub fn chebyshev_distance(self, rhs: Self) -> u32 {
        todo!()
    }
    // src/i32/ivec4.rs:584
    pub fn as_vec4(&self) -> crate::Vec4 {
        todo!()
    }
    // src/i32/ivec4.rs:626
    pub fn as_uvec4(&self) -> crate::UVec4 {
        todo!()
    }
    // src/i32/ivec4.rs:661
    pub const fn checked_add(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec4.rs:687
    pub const fn checked_sub(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec4.rs:713
    pub const fn checked_mul(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec4.rs:739
    pub const fn checked_div(self, rhs: Self) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec4.rs:765
    pub const fn wrapping_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:779
    pub const fn wrapping_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:793
    pub const fn wrapping_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:807
    pub const fn wrapping_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:821
    pub const fn saturating_add(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:835
    pub const fn saturating_sub(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:849
    pub const fn saturating_mul(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:863
    pub const fn saturating_div(self, rhs: Self) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:877
    pub const fn checked_add_unsigned(self, rhs: UVec4) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec4.rs:903
    pub const fn checked_sub_unsigned(self, rhs: UVec4) -> Option<Self> {
        todo!()
    }
    // src/i32/ivec4.rs:929
    pub const fn wrapping_add_unsigned(self, rhs: UVec4) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:943
    pub const fn wrapping_sub_unsigned(self, rhs: UVec4) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:957
    pub const fn saturating_add_unsigned(self, rhs: UVec4) -> Self {
        todo!()
    }
    // src/i32/ivec4.rs:971
    pub const fn saturating_sub_unsigned(self, rhs: UVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:981
impl Default for IVec4 {
    // src/i32/ivec4.rs:983
    fn default() -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:988
impl Div for IVec4 {
    // src/i32/ivec4.rs:989
    type Output = Self;
    // src/i32/ivec4.rs:991
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1001
impl Div<&Self> for IVec4 {
    // src/i32/ivec4.rs:1002
    type Output = Self;
    // src/i32/ivec4.rs:1004
    fn div(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1009
impl Div<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1010
    type Output = IVec4;
    // src/i32/ivec4.rs:1012
    fn div(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1017
impl Div<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1018
    type Output = IVec4;
    // src/i32/ivec4.rs:1020
    fn div(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1025
impl DivAssign for IVec4 {
    // src/i32/ivec4.rs:1027
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1035
impl DivAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1037
    fn div_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1042
impl Div<i32> for IVec4 {
    // src/i32/ivec4.rs:1043
    type Output = Self;
    // src/i32/ivec4.rs:1045
    fn div(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1055
impl Div<&i32> for IVec4 {
    // src/i32/ivec4.rs:1056
    type Output = Self;
    // src/i32/ivec4.rs:1058
    fn div(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1063
impl Div<&i32> for &IVec4 {
    // src/i32/ivec4.rs:1064
    type Output = IVec4;
    // src/i32/ivec4.rs:1066
    fn div(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1071
impl Div<i32> for &IVec4 {
    // src/i32/ivec4.rs:1072
    type Output = IVec4;
    // src/i32/ivec4.rs:1074
    fn div(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1079
impl DivAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:1081
    fn div_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1089
impl DivAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:1091
    fn div_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1096
impl Div<IVec4> for i32 {
    // src/i32/ivec4.rs:1097
    type Output = IVec4;
    // src/i32/ivec4.rs:1099
    fn div(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1109
impl Div<&IVec4> for i32 {
    // src/i32/ivec4.rs:1110
    type Output = IVec4;
    // src/i32/ivec4.rs:1112
    fn div(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1117
impl Div<&IVec4> for &i32 {
    // src/i32/ivec4.rs:1118
    type Output = IVec4;
    // src/i32/ivec4.rs:1120
    fn div(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1125
impl Div<IVec4> for &i32 {
    // src/i32/ivec4.rs:1126
    type Output = IVec4;
    // src/i32/ivec4.rs:1128
    fn div(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1133
impl Mul for IVec4 {
    // src/i32/ivec4.rs:1134
    type Output = Self;
    // src/i32/ivec4.rs:1136
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1146
impl Mul<&Self> for IVec4 {
    // src/i32/ivec4.rs:1147
    type Output = Self;
    // src/i32/ivec4.rs:1149
    fn mul(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1154
impl Mul<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1155
    type Output = IVec4;
    // src/i32/ivec4.rs:1157
    fn mul(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1162
impl Mul<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1163
    type Output = IVec4;
    // src/i32/ivec4.rs:1165
    fn mul(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1170
impl MulAssign for IVec4 {
    // src/i32/ivec4.rs:1172
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1180
impl MulAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1182
    fn mul_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1187
impl Mul<i32> for IVec4 {
    // src/i32/ivec4.rs:1188
    type Output = Self;
    // src/i32/ivec4.rs:1190
    fn mul(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1200
impl Mul<&i32> for IVec4 {
    // src/i32/ivec4.rs:1201
    type Output = Self;
    // src/i32/ivec4.rs:1203
    fn mul(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1208
impl Mul<&i32> for &IVec4 {
    // src/i32/ivec4.rs:1209
    type Output = IVec4;
    // src/i32/ivec4.rs:1211
    fn mul(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1216
impl Mul<i32> for &IVec4 {
    // src/i32/ivec4.rs:1217
    type Output = IVec4;
    // src/i32/ivec4.rs:1219
    fn mul(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1224
impl MulAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:1226
    fn mul_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1234
impl MulAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:1236
    fn mul_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1241
impl Mul<IVec4> for i32 {
    // src/i32/ivec4.rs:1242
    type Output = IVec4;
    // src/i32/ivec4.rs:1244
    fn mul(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1254
impl Mul<&IVec4> for i32 {
    // src/i32/ivec4.rs:1255
    type Output = IVec4;
    // src/i32/ivec4.rs:1257
    fn mul(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1262
impl Mul<&IVec4> for &i32 {
    // src/i32/ivec4.rs:1263
    type Output = IVec4;
    // src/i32/ivec4.rs:1265
    fn mul(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1270
impl Mul<IVec4> for &i32 {
    // src/i32/ivec4.rs:1271
    type Output = IVec4;
    // src/i32/ivec4.rs:1273
    fn mul(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1278
impl Add for IVec4 {
    // src/i32/ivec4.rs:1279
    type Output = Self;
    // src/i32/ivec4.rs:1281
    fn add(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1291
impl Add<&Self> for IVec4 {
    // src/i32/ivec4.rs:1292
    type Output = Self;
    // src/i32/ivec4.rs:1294
    fn add(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1299
impl Add<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1300
    type Output = IVec4;
    // src/i32/ivec4.rs:1302
    fn add(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1307
impl Add<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1308
    type Output = IVec4;
    // src/i32/ivec4.rs:1310
    fn add(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1315
impl AddAssign for IVec4 {
    // src/i32/ivec4.rs:1317
    fn add_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1325
impl AddAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1327
    fn add_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1332
impl Add<i32> for IVec4 {
    // src/i32/ivec4.rs:1333
    type Output = Self;
    // src/i32/ivec4.rs:1335
    fn add(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1345
impl Add<&i32> for IVec4 {
    // src/i32/ivec4.rs:1346
    type Output = Self;
    // src/i32/ivec4.rs:1348
    fn add(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1353
impl Add<&i32> for &IVec4 {
    // src/i32/ivec4.rs:1354
    type Output = IVec4;
    // src/i32/ivec4.rs:1356
    fn add(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1361
impl Add<i32> for &IVec4 {
    // src/i32/ivec4.rs:1362
    type Output = IVec4;
    // src/i32/ivec4.rs:1364
    fn add(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1369
impl AddAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:1371
    fn add_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1379
impl AddAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:1381
    fn add_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1386
impl Add<IVec4> for i32 {
    // src/i32/ivec4.rs:1387
    type Output = IVec4;
    // src/i32/ivec4.rs:1389
    fn add(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1399
impl Add<&IVec4> for i32 {
    // src/i32/ivec4.rs:1400
    type Output = IVec4;
    // src/i32/ivec4.rs:1402
    fn add(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1407
impl Add<&IVec4> for &i32 {
    // src/i32/ivec4.rs:1408
    type Output = IVec4;
    // src/i32/ivec4.rs:1410
    fn add(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1415
impl Add<IVec4> for &i32 {
    // src/i32/ivec4.rs:1416
    type Output = IVec4;
    // src/i32/ivec4.rs:1418
    fn add(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1423
impl Sub for IVec4 {
    // src/i32/ivec4.rs:1424
    type Output = Self;
    // src/i32/ivec4.rs:1426
    fn sub(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1436
impl Sub<&Self> for IVec4 {
    // src/i32/ivec4.rs:1437
    type Output = Self;
    // src/i32/ivec4.rs:1439
    fn sub(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1444
impl Sub<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1445
    type Output = IVec4;
    // src/i32/ivec4.rs:1447
    fn sub(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1452
impl Sub<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1453
    type Output = IVec4;
    // src/i32/ivec4.rs:1455
    fn sub(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1460
impl SubAssign for IVec4 {
    // src/i32/ivec4.rs:1462
    fn sub_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1470
impl SubAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1472
    fn sub_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1477
impl Sub<i32> for IVec4 {
    // src/i32/ivec4.rs:1478
    type Output = Self;
    // src/i32/ivec4.rs:1480
    fn sub(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1490
impl Sub<&i32> for IVec4 {
    // src/i32/ivec4.rs:1491
    type Output = Self;
    // src/i32/ivec4.rs:1493
    fn sub(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1498
impl Sub<&i32> for &IVec4 {
    // src/i32/ivec4.rs:1499
    type Output = IVec4;
    // src/i32/ivec4.rs:1501
    fn sub(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1506
impl Sub<i32> for &IVec4 {
    // src/i32/ivec4.rs:1507
    type Output = IVec4;
    // src/i32/ivec4.rs:1509
    fn sub(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1514
impl SubAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:1516
    fn sub_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1524
impl SubAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:1526
    fn sub_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1531
impl Sub<IVec4> for i32 {
    // src/i32/ivec4.rs:1532
    type Output = IVec4;
    // src/i32/ivec4.rs:1534
    fn sub(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1544
impl Sub<&IVec4> for i32 {
    // src/i32/ivec4.rs:1545
    type Output = IVec4;
    // src/i32/ivec4.rs:1547
    fn sub(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1552
impl Sub<&IVec4> for &i32 {
    // src/i32/ivec4.rs:1553
    type Output = IVec4;
    // src/i32/ivec4.rs:1555
    fn sub(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1560
impl Sub<IVec4> for &i32 {
    // src/i32/ivec4.rs:1561
    type Output = IVec4;
    // src/i32/ivec4.rs:1563
    fn sub(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1568
impl Rem for IVec4 {
    // src/i32/ivec4.rs:1569
    type Output = Self;
    // src/i32/ivec4.rs:1571
    fn rem(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1581
impl Rem<&Self> for IVec4 {
    // src/i32/ivec4.rs:1582
    type Output = Self;
    // src/i32/ivec4.rs:1584
    fn rem(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1589
impl Rem<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1590
    type Output = IVec4;
    // src/i32/ivec4.rs:1592
    fn rem(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1597
impl Rem<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1598
    type Output = IVec4;
    // src/i32/ivec4.rs:1600
    fn rem(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1605
impl RemAssign for IVec4 {
    // src/i32/ivec4.rs:1607
    fn rem_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1615
impl RemAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1617
    fn rem_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1622
impl Rem<i32> for IVec4 {
    // src/i32/ivec4.rs:1623
    type Output = Self;
    // src/i32/ivec4.rs:1625
    fn rem(self, rhs: i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1635
impl Rem<&i32> for IVec4 {
    // src/i32/ivec4.rs:1636
    type Output = Self;
    // src/i32/ivec4.rs:1638
    fn rem(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1643
impl Rem<&i32> for &IVec4 {
    // src/i32/ivec4.rs:1644
    type Output = IVec4;
    // src/i32/ivec4.rs:1646
    fn rem(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1651
impl Rem<i32> for &IVec4 {
    // src/i32/ivec4.rs:1652
    type Output = IVec4;
    // src/i32/ivec4.rs:1654
    fn rem(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1659
impl RemAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:1661
    fn rem_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1669
impl RemAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:1671
    fn rem_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:1676
impl Rem<IVec4> for i32 {
    // src/i32/ivec4.rs:1677
    type Output = IVec4;
    // src/i32/ivec4.rs:1679
    fn rem(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1689
impl Rem<&IVec4> for i32 {
    // src/i32/ivec4.rs:1690
    type Output = IVec4;
    // src/i32/ivec4.rs:1692
    fn rem(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1697
impl Rem<&IVec4> for &i32 {
    // src/i32/ivec4.rs:1698
    type Output = IVec4;
    // src/i32/ivec4.rs:1700
    fn rem(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1705
impl Rem<IVec4> for &i32 {
    // src/i32/ivec4.rs:1706
    type Output = IVec4;
    // src/i32/ivec4.rs:1708
    fn rem(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1713
impl AsRef<[i32; 4]> for IVec4 {
    // src/i32/ivec4.rs:1715
    fn as_ref(&self) -> &[i32; 4] {
        todo!()
    }
}

// src/i32/ivec4.rs:1720
impl AsMut<[i32; 4]> for IVec4 {
    // src/i32/ivec4.rs:1722
    fn as_mut(&mut self) -> &mut [i32; 4] {
        todo!()
    }
}

// src/i32/ivec4.rs:1727
impl Sum for IVec4 {
    // src/i32/ivec4.rs:1729
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/i32/ivec4.rs:1737
impl<'a> Sum<&'a Self> for IVec4 {
    // src/i32/ivec4.rs:1739
    fn sum<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/i32/ivec4.rs:1747
impl Product for IVec4 {
    // src/i32/ivec4.rs:1749
    fn product<I>(iter: I) -> Self where I: Iterator<Item = Self>, {
        todo!()
    }
}

// src/i32/ivec4.rs:1757
impl<'a> Product<&'a Self> for IVec4 {
    // src/i32/ivec4.rs:1759
    fn product<I>(iter: I) -> Self where I: Iterator<Item = &'a Self>, {
        todo!()
    }
}

// src/i32/ivec4.rs:1767
impl Neg for IVec4 {
    // src/i32/ivec4.rs:1768
    type Output = Self;
    // src/i32/ivec4.rs:1770
    fn neg(self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1780
impl Neg for &IVec4 {
    // src/i32/ivec4.rs:1781
    type Output = IVec4;
    // src/i32/ivec4.rs:1783
    fn neg(self) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1788
impl Not for IVec4 {
    // src/i32/ivec4.rs:1789
    type Output = Self;
    // src/i32/ivec4.rs:1791
    fn not(self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1801
impl Not for &IVec4 {
    // src/i32/ivec4.rs:1802
    type Output = IVec4;
    // src/i32/ivec4.rs:1804
    fn not(self) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1809
impl BitAnd for IVec4 {
    // src/i32/ivec4.rs:1810
    type Output = Self;
    // src/i32/ivec4.rs:1812
    fn bitand(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:1822
impl BitAnd<&Self> for IVec4 {
    // src/i32/ivec4.rs:1823
    type Output = Self;
    // src/i32/ivec4.rs:1825
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1830
impl BitAnd<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1831
    type Output = IVec4;
    // src/i32/ivec4.rs:1833
    fn bitand(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1838
impl BitAnd<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1839
    type Output = IVec4;
    // src/i32/ivec4.rs:1841
    fn bitand(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1846
impl BitAndAssign for IVec4 {
    // src/i32/ivec4.rs:1848
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1853
impl BitAndAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1855
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1860
impl BitOr for IVec4 {
    // src/i32/ivec4.rs:1861
    type Output = Self;
    // src/i32/ivec4.rs:1863
    fn bitor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:1873
impl BitOr<&Self> for IVec4 {
    // src/i32/ivec4.rs:1874
    type Output = Self;
    // src/i32/ivec4.rs:1876
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1881
impl BitOr<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1882
    type Output = IVec4;
    // src/i32/ivec4.rs:1884
    fn bitor(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1889
impl BitOr<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1890
    type Output = IVec4;
    // src/i32/ivec4.rs:1892
    fn bitor(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1897
impl BitOrAssign for IVec4 {
    // src/i32/ivec4.rs:1899
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1904
impl BitOrAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1906
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1911
impl BitXor for IVec4 {
    // src/i32/ivec4.rs:1912
    type Output = Self;
    // src/i32/ivec4.rs:1914
    fn bitxor(self, rhs: Self) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:1924
impl BitXor<&Self> for IVec4 {
    // src/i32/ivec4.rs:1925
    type Output = Self;
    // src/i32/ivec4.rs:1927
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1932
impl BitXor<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1933
    type Output = IVec4;
    // src/i32/ivec4.rs:1935
    fn bitxor(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1940
impl BitXor<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:1941
    type Output = IVec4;
    // src/i32/ivec4.rs:1943
    fn bitxor(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1948
impl BitXorAssign for IVec4 {
    // src/i32/ivec4.rs:1950
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1955
impl BitXorAssign<&Self> for IVec4 {
    // src/i32/ivec4.rs:1957
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/i32/ivec4.rs:1962
impl BitAnd<i32> for IVec4 {
    // src/i32/ivec4.rs:1963
    type Output = Self;
    // src/i32/ivec4.rs:1965
    fn bitand(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:1975
impl BitAnd<&i32> for IVec4 {
    // src/i32/ivec4.rs:1976
    type Output = Self;
    // src/i32/ivec4.rs:1978
    fn bitand(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:1983
impl BitAnd<&i32> for &IVec4 {
    // src/i32/ivec4.rs:1984
    type Output = IVec4;
    // src/i32/ivec4.rs:1986
    fn bitand(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1991
impl BitAnd<i32> for &IVec4 {
    // src/i32/ivec4.rs:1992
    type Output = IVec4;
    // src/i32/ivec4.rs:1994
    fn bitand(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:1999
impl BitAndAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:2001
    fn bitand_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2006
impl BitAndAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:2008
    fn bitand_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2013
impl BitOr<i32> for IVec4 {
    // src/i32/ivec4.rs:2014
    type Output = Self;
    // src/i32/ivec4.rs:2016
    fn bitor(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2026
impl BitOr<&i32> for IVec4 {
    // src/i32/ivec4.rs:2027
    type Output = Self;
    // src/i32/ivec4.rs:2029
    fn bitor(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2034
impl BitOr<&i32> for &IVec4 {
    // src/i32/ivec4.rs:2035
    type Output = IVec4;
    // src/i32/ivec4.rs:2037
    fn bitor(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2042
impl BitOr<i32> for &IVec4 {
    // src/i32/ivec4.rs:2043
    type Output = IVec4;
    // src/i32/ivec4.rs:2045
    fn bitor(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2050
impl BitOrAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:2052
    fn bitor_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2057
impl BitOrAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:2059
    fn bitor_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2064
impl BitXor<i32> for IVec4 {
    // src/i32/ivec4.rs:2065
    type Output = Self;
    // src/i32/ivec4.rs:2067
    fn bitxor(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2077
impl BitXor<&i32> for IVec4 {
    // src/i32/ivec4.rs:2078
    type Output = Self;
    // src/i32/ivec4.rs:2080
    fn bitxor(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2085
impl BitXor<&i32> for &IVec4 {
    // src/i32/ivec4.rs:2086
    type Output = IVec4;
    // src/i32/ivec4.rs:2088
    fn bitxor(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2093
impl BitXor<i32> for &IVec4 {
    // src/i32/ivec4.rs:2094
    type Output = IVec4;
    // src/i32/ivec4.rs:2096
    fn bitxor(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2101
impl BitXorAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:2103
    fn bitxor_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2108
impl BitXorAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:2110
    fn bitxor_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2115
impl Shl<i8> for IVec4 {
    // src/i32/ivec4.rs:2116
    type Output = Self;
    // src/i32/ivec4.rs:2118
    fn shl(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2128
impl Shl<&i8> for IVec4 {
    // src/i32/ivec4.rs:2129
    type Output = Self;
    // src/i32/ivec4.rs:2131
    fn shl(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2136
impl Shl<&i8> for &IVec4 {
    // src/i32/ivec4.rs:2137
    type Output = IVec4;
    // src/i32/ivec4.rs:2139
    fn shl(self, rhs: &i8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2144
impl Shl<i8> for &IVec4 {
    // src/i32/ivec4.rs:2145
    type Output = IVec4;
    // src/i32/ivec4.rs:2147
    fn shl(self, rhs: i8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2152
impl ShlAssign<i8> for IVec4 {
    // src/i32/ivec4.rs:2154
    fn shl_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2159
impl ShlAssign<&i8> for IVec4 {
    // src/i32/ivec4.rs:2161
    fn shl_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2166
impl Shr<i8> for IVec4 {
    // src/i32/ivec4.rs:2167
    type Output = Self;
    // src/i32/ivec4.rs:2169
    fn shr(self, rhs: i8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2179
impl Shr<&i8> for IVec4 {
    // src/i32/ivec4.rs:2180
    type Output = Self;
    // src/i32/ivec4.rs:2182
    fn shr(self, rhs: &i8) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2187
impl Shr<&i8> for &IVec4 {
    // src/i32/ivec4.rs:2188
    type Output = IVec4;
    // src/i32/ivec4.rs:2190
    fn shr(self, rhs: &i8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2195
impl Shr<i8> for &IVec4 {
    // src/i32/ivec4.rs:2196
    type Output = IVec4;
    // src/i32/ivec4.rs:2198
    fn shr(self, rhs: i8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2203
impl ShrAssign<i8> for IVec4 {
    // src/i32/ivec4.rs:2205
    fn shr_assign(&mut self, rhs: i8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2210
impl ShrAssign<&i8> for IVec4 {
    // src/i32/ivec4.rs:2212
    fn shr_assign(&mut self, rhs: &i8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2217
impl Shl<i16> for IVec4 {
    // src/i32/ivec4.rs:2218
    type Output = Self;
    // src/i32/ivec4.rs:2220
    fn shl(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2230
impl Shl<&i16> for IVec4 {
    // src/i32/ivec4.rs:2231
    type Output = Self;
    // src/i32/ivec4.rs:2233
    fn shl(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2238
impl Shl<&i16> for &IVec4 {
    // src/i32/ivec4.rs:2239
    type Output = IVec4;
    // src/i32/ivec4.rs:2241
    fn shl(self, rhs: &i16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2246
impl Shl<i16> for &IVec4 {
    // src/i32/ivec4.rs:2247
    type Output = IVec4;
    // src/i32/ivec4.rs:2249
    fn shl(self, rhs: i16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2254
impl ShlAssign<i16> for IVec4 {
    // src/i32/ivec4.rs:2256
    fn shl_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2261
impl ShlAssign<&i16> for IVec4 {
    // src/i32/ivec4.rs:2263
    fn shl_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2268
impl Shr<i16> for IVec4 {
    // src/i32/ivec4.rs:2269
    type Output = Self;
    // src/i32/ivec4.rs:2271
    fn shr(self, rhs: i16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2281
impl Shr<&i16> for IVec4 {
    // src/i32/ivec4.rs:2282
    type Output = Self;
    // src/i32/ivec4.rs:2284
    fn shr(self, rhs: &i16) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2289
impl Shr<&i16> for &IVec4 {
    // src/i32/ivec4.rs:2290
    type Output = IVec4;
    // src/i32/ivec4.rs:2292
    fn shr(self, rhs: &i16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2297
impl Shr<i16> for &IVec4 {
    // src/i32/ivec4.rs:2298
    type Output = IVec4;
    // src/i32/ivec4.rs:2300
    fn shr(self, rhs: i16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2305
impl ShrAssign<i16> for IVec4 {
    // src/i32/ivec4.rs:2307
    fn shr_assign(&mut self, rhs: i16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2312
impl ShrAssign<&i16> for IVec4 {
    // src/i32/ivec4.rs:2314
    fn shr_assign(&mut self, rhs: &i16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2319
impl Shl<i32> for IVec4 {
    // src/i32/ivec4.rs:2320
    type Output = Self;
    // src/i32/ivec4.rs:2322
    fn shl(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2332
impl Shl<&i32> for IVec4 {
    // src/i32/ivec4.rs:2333
    type Output = Self;
    // src/i32/ivec4.rs:2335
    fn shl(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2340
impl Shl<&i32> for &IVec4 {
    // src/i32/ivec4.rs:2341
    type Output = IVec4;
    // src/i32/ivec4.rs:2343
    fn shl(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2348
impl Shl<i32> for &IVec4 {
    // src/i32/ivec4.rs:2349
    type Output = IVec4;
    // src/i32/ivec4.rs:2351
    fn shl(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2356
impl ShlAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:2358
    fn shl_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2363
impl ShlAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:2365
    fn shl_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2370
impl Shr<i32> for IVec4 {
    // src/i32/ivec4.rs:2371
    type Output = Self;
    // src/i32/ivec4.rs:2373
    fn shr(self, rhs: i32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2383
impl Shr<&i32> for IVec4 {
    // src/i32/ivec4.rs:2384
    type Output = Self;
    // src/i32/ivec4.rs:2386
    fn shr(self, rhs: &i32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2391
impl Shr<&i32> for &IVec4 {
    // src/i32/ivec4.rs:2392
    type Output = IVec4;
    // src/i32/ivec4.rs:2394
    fn shr(self, rhs: &i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2399
impl Shr<i32> for &IVec4 {
    // src/i32/ivec4.rs:2400
    type Output = IVec4;
    // src/i32/ivec4.rs:2402
    fn shr(self, rhs: i32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2407
impl ShrAssign<i32> for IVec4 {
    // src/i32/ivec4.rs:2409
    fn shr_assign(&mut self, rhs: i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2414
impl ShrAssign<&i32> for IVec4 {
    // src/i32/ivec4.rs:2416
    fn shr_assign(&mut self, rhs: &i32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2421
impl Shl<i64> for IVec4 {
    // src/i32/ivec4.rs:2422
    type Output = Self;
    // src/i32/ivec4.rs:2424
    fn shl(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2434
impl Shl<&i64> for IVec4 {
    // src/i32/ivec4.rs:2435
    type Output = Self;
    // src/i32/ivec4.rs:2437
    fn shl(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2442
impl Shl<&i64> for &IVec4 {
    // src/i32/ivec4.rs:2443
    type Output = IVec4;
    // src/i32/ivec4.rs:2445
    fn shl(self, rhs: &i64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2450
impl Shl<i64> for &IVec4 {
    // src/i32/ivec4.rs:2451
    type Output = IVec4;
    // src/i32/ivec4.rs:2453
    fn shl(self, rhs: i64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2458
impl ShlAssign<i64> for IVec4 {
    // src/i32/ivec4.rs:2460
    fn shl_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2465
impl ShlAssign<&i64> for IVec4 {
    // src/i32/ivec4.rs:2467
    fn shl_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2472
impl Shr<i64> for IVec4 {
    // src/i32/ivec4.rs:2473
    type Output = Self;
    // src/i32/ivec4.rs:2475
    fn shr(self, rhs: i64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2485
impl Shr<&i64> for IVec4 {
    // src/i32/ivec4.rs:2486
    type Output = Self;
    // src/i32/ivec4.rs:2488
    fn shr(self, rhs: &i64) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2493
impl Shr<&i64> for &IVec4 {
    // src/i32/ivec4.rs:2494
    type Output = IVec4;
    // src/i32/ivec4.rs:2496
    fn shr(self, rhs: &i64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2501
impl Shr<i64> for &IVec4 {
    // src/i32/ivec4.rs:2502
    type Output = IVec4;
    // src/i32/ivec4.rs:2504
    fn shr(self, rhs: i64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2509
impl ShrAssign<i64> for IVec4 {
    // src/i32/ivec4.rs:2511
    fn shr_assign(&mut self, rhs: i64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2516
impl ShrAssign<&i64> for IVec4 {
    // src/i32/ivec4.rs:2518
    fn shr_assign(&mut self, rhs: &i64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2523
impl Shl<u8> for IVec4 {
    // src/i32/ivec4.rs:2524
    type Output = Self;
    // src/i32/ivec4.rs:2526
    fn shl(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2536
impl Shl<&u8> for IVec4 {
    // src/i32/ivec4.rs:2537
    type Output = Self;
    // src/i32/ivec4.rs:2539
    fn shl(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2544
impl Shl<&u8> for &IVec4 {
    // src/i32/ivec4.rs:2545
    type Output = IVec4;
    // src/i32/ivec4.rs:2547
    fn shl(self, rhs: &u8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2552
impl Shl<u8> for &IVec4 {
    // src/i32/ivec4.rs:2553
    type Output = IVec4;
    // src/i32/ivec4.rs:2555
    fn shl(self, rhs: u8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2560
impl ShlAssign<u8> for IVec4 {
    // src/i32/ivec4.rs:2562
    fn shl_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2567
impl ShlAssign<&u8> for IVec4 {
    // src/i32/ivec4.rs:2569
    fn shl_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2574
impl Shr<u8> for IVec4 {
    // src/i32/ivec4.rs:2575
    type Output = Self;
    // src/i32/ivec4.rs:2577
    fn shr(self, rhs: u8) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2587
impl Shr<&u8> for IVec4 {
    // src/i32/ivec4.rs:2588
    type Output = Self;
    // src/i32/ivec4.rs:2590
    fn shr(self, rhs: &u8) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2595
impl Shr<&u8> for &IVec4 {
    // src/i32/ivec4.rs:2596
    type Output = IVec4;
    // src/i32/ivec4.rs:2598
    fn shr(self, rhs: &u8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2603
impl Shr<u8> for &IVec4 {
    // src/i32/ivec4.rs:2604
    type Output = IVec4;
    // src/i32/ivec4.rs:2606
    fn shr(self, rhs: u8) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2611
impl ShrAssign<u8> for IVec4 {
    // src/i32/ivec4.rs:2613
    fn shr_assign(&mut self, rhs: u8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2618
impl ShrAssign<&u8> for IVec4 {
    // src/i32/ivec4.rs:2620
    fn shr_assign(&mut self, rhs: &u8) {
        todo!()
    }
}

// src/i32/ivec4.rs:2625
impl Shl<u16> for IVec4 {
    // src/i32/ivec4.rs:2626
    type Output = Self;
    // src/i32/ivec4.rs:2628
    fn shl(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2638
impl Shl<&u16> for IVec4 {
    // src/i32/ivec4.rs:2639
    type Output = Self;
    // src/i32/ivec4.rs:2641
    fn shl(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2646
impl Shl<&u16> for &IVec4 {
    // src/i32/ivec4.rs:2647
    type Output = IVec4;
    // src/i32/ivec4.rs:2649
    fn shl(self, rhs: &u16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2654
impl Shl<u16> for &IVec4 {
    // src/i32/ivec4.rs:2655
    type Output = IVec4;
    // src/i32/ivec4.rs:2657
    fn shl(self, rhs: u16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2662
impl ShlAssign<u16> for IVec4 {
    // src/i32/ivec4.rs:2664
    fn shl_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2669
impl ShlAssign<&u16> for IVec4 {
    // src/i32/ivec4.rs:2671
    fn shl_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2676
impl Shr<u16> for IVec4 {
    // src/i32/ivec4.rs:2677
    type Output = Self;
    // src/i32/ivec4.rs:2679
    fn shr(self, rhs: u16) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2689
impl Shr<&u16> for IVec4 {
    // src/i32/ivec4.rs:2690
    type Output = Self;
    // src/i32/ivec4.rs:2692
    fn shr(self, rhs: &u16) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2697
impl Shr<&u16> for &IVec4 {
    // src/i32/ivec4.rs:2698
    type Output = IVec4;
    // src/i32/ivec4.rs:2700
    fn shr(self, rhs: &u16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2705
impl Shr<u16> for &IVec4 {
    // src/i32/ivec4.rs:2706
    type Output = IVec4;
    // src/i32/ivec4.rs:2708
    fn shr(self, rhs: u16) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2713
impl ShrAssign<u16> for IVec4 {
    // src/i32/ivec4.rs:2715
    fn shr_assign(&mut self, rhs: u16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2720
impl ShrAssign<&u16> for IVec4 {
    // src/i32/ivec4.rs:2722
    fn shr_assign(&mut self, rhs: &u16) {
        todo!()
    }
}

// src/i32/ivec4.rs:2727
impl Shl<u32> for IVec4 {
    // src/i32/ivec4.rs:2728
    type Output = Self;
    // src/i32/ivec4.rs:2730
    fn shl(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2740
impl Shl<&u32> for IVec4 {
    // src/i32/ivec4.rs:2741
    type Output = Self;
    // src/i32/ivec4.rs:2743
    fn shl(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2748
impl Shl<&u32> for &IVec4 {
    // src/i32/ivec4.rs:2749
    type Output = IVec4;
    // src/i32/ivec4.rs:2751
    fn shl(self, rhs: &u32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2756
impl Shl<u32> for &IVec4 {
    // src/i32/ivec4.rs:2757
    type Output = IVec4;
    // src/i32/ivec4.rs:2759
    fn shl(self, rhs: u32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2764
impl ShlAssign<u32> for IVec4 {
    // src/i32/ivec4.rs:2766
    fn shl_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2771
impl ShlAssign<&u32> for IVec4 {
    // src/i32/ivec4.rs:2773
    fn shl_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2778
impl Shr<u32> for IVec4 {
    // src/i32/ivec4.rs:2779
    type Output = Self;
    // src/i32/ivec4.rs:2781
    fn shr(self, rhs: u32) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2791
impl Shr<&u32> for IVec4 {
    // src/i32/ivec4.rs:2792
    type Output = Self;
    // src/i32/ivec4.rs:2794
    fn shr(self, rhs: &u32) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2799
impl Shr<&u32> for &IVec4 {
    // src/i32/ivec4.rs:2800
    type Output = IVec4;
    // src/i32/ivec4.rs:2802
    fn shr(self, rhs: &u32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2807
impl Shr<u32> for &IVec4 {
    // src/i32/ivec4.rs:2808
    type Output = IVec4;
    // src/i32/ivec4.rs:2810
    fn shr(self, rhs: u32) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2815
impl ShrAssign<u32> for IVec4 {
    // src/i32/ivec4.rs:2817
    fn shr_assign(&mut self, rhs: u32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2822
impl ShrAssign<&u32> for IVec4 {
    // src/i32/ivec4.rs:2824
    fn shr_assign(&mut self, rhs: &u32) {
        todo!()
    }
}

// src/i32/ivec4.rs:2829
impl Shl<u64> for IVec4 {
    // src/i32/ivec4.rs:2830
    type Output = Self;
    // src/i32/ivec4.rs:2832
    fn shl(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2842
impl Shl<&u64> for IVec4 {
    // src/i32/ivec4.rs:2843
    type Output = Self;
    // src/i32/ivec4.rs:2845
    fn shl(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2850
impl Shl<&u64> for &IVec4 {
    // src/i32/ivec4.rs:2851
    type Output = IVec4;
    // src/i32/ivec4.rs:2853
    fn shl(self, rhs: &u64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2858
impl Shl<u64> for &IVec4 {
    // src/i32/ivec4.rs:2859
    type Output = IVec4;
    // src/i32/ivec4.rs:2861
    fn shl(self, rhs: u64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2866
impl ShlAssign<u64> for IVec4 {
    // src/i32/ivec4.rs:2868
    fn shl_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2873
impl ShlAssign<&u64> for IVec4 {
    // src/i32/ivec4.rs:2875
    fn shl_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2880
impl Shr<u64> for IVec4 {
    // src/i32/ivec4.rs:2881
    type Output = Self;
    // src/i32/ivec4.rs:2883
    fn shr(self, rhs: u64) -> Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:2893
impl Shr<&u64> for IVec4 {
    // src/i32/ivec4.rs:2894
    type Output = Self;
    // src/i32/ivec4.rs:2896
    fn shr(self, rhs: &u64) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2901
impl Shr<&u64> for &IVec4 {
    // src/i32/ivec4.rs:2902
    type Output = IVec4;
    // src/i32/ivec4.rs:2904
    fn shr(self, rhs: &u64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2909
impl Shr<u64> for &IVec4 {
    // src/i32/ivec4.rs:2910
    type Output = IVec4;
    // src/i32/ivec4.rs:2912
    fn shr(self, rhs: u64) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2917
impl ShrAssign<u64> for IVec4 {
    // src/i32/ivec4.rs:2919
    fn shr_assign(&mut self, rhs: u64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2924
impl ShrAssign<&u64> for IVec4 {
    // src/i32/ivec4.rs:2926
    fn shr_assign(&mut self, rhs: &u64) {
        todo!()
    }
}

// src/i32/ivec4.rs:2931
impl Shl for IVec4 {
    // src/i32/ivec4.rs:2932
    type Output = Self;
    // src/i32/ivec4.rs:2934
    fn shl(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2944
impl Shl<&Self> for IVec4 {
    // src/i32/ivec4.rs:2945
    type Output = Self;
    // src/i32/ivec4.rs:2947
    fn shl(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2952
impl Shl<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:2953
    type Output = IVec4;
    // src/i32/ivec4.rs:2955
    fn shl(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2960
impl Shl<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:2961
    type Output = IVec4;
    // src/i32/ivec4.rs:2963
    fn shl(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2968
impl Shr for IVec4 {
    // src/i32/ivec4.rs:2969
    type Output = Self;
    // src/i32/ivec4.rs:2971
    fn shr(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2981
impl Shr<&Self> for IVec4 {
    // src/i32/ivec4.rs:2982
    type Output = Self;
    // src/i32/ivec4.rs:2984
    fn shr(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:2989
impl Shr<&IVec4> for &IVec4 {
    // src/i32/ivec4.rs:2990
    type Output = IVec4;
    // src/i32/ivec4.rs:2992
    fn shr(self, rhs: &IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:2997
impl Shr<IVec4> for &IVec4 {
    // src/i32/ivec4.rs:2998
    type Output = IVec4;
    // src/i32/ivec4.rs:3000
    fn shr(self, rhs: IVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:3005
impl Shl<UVec4> for IVec4 {
    // src/i32/ivec4.rs:3006
    type Output = Self;
    // src/i32/ivec4.rs:3008
    fn shl(self, rhs: UVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3018
impl Shl<&UVec4> for IVec4 {
    // src/i32/ivec4.rs:3019
    type Output = Self;
    // src/i32/ivec4.rs:3021
    fn shl(self, rhs: &UVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3026
impl Shl<&UVec4> for &IVec4 {
    // src/i32/ivec4.rs:3027
    type Output = IVec4;
    // src/i32/ivec4.rs:3029
    fn shl(self, rhs: &UVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:3034
impl Shl<UVec4> for &IVec4 {
    // src/i32/ivec4.rs:3035
    type Output = IVec4;
    // src/i32/ivec4.rs:3037
    fn shl(self, rhs: UVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:3042
impl Shr<UVec4> for IVec4 {
    // src/i32/ivec4.rs:3043
    type Output = Self;
    // src/i32/ivec4.rs:3045
    fn shr(self, rhs: UVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3055
impl Shr<&UVec4> for IVec4 {
    // src/i32/ivec4.rs:3056
    type Output = Self;
    // src/i32/ivec4.rs:3058
    fn shr(self, rhs: &UVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3063
impl Shr<&UVec4> for &IVec4 {
    // src/i32/ivec4.rs:3064
    type Output = IVec4;
    // src/i32/ivec4.rs:3066
    fn shr(self, rhs: &UVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:3071
impl Shr<UVec4> for &IVec4 {
    // src/i32/ivec4.rs:3072
    type Output = IVec4;
    // src/i32/ivec4.rs:3074
    fn shr(self, rhs: UVec4) -> IVec4 {
        todo!()
    }
}

// src/i32/ivec4.rs:3079
impl Index<usize> for IVec4 {
    // src/i32/ivec4.rs:3080
    type Output = i32;
    // src/i32/ivec4.rs:3082
    fn index(&self, index: usize) -> &Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:3093
impl IndexMut<usize> for IVec4 {
    // src/i32/ivec4.rs:3095
    fn index_mut(&mut self, index: usize) -> &mut Self::Output {
        todo!()
    }
}

// src/i32/ivec4.rs:3106
impl fmt::Display for IVec4 {
    // src/i32/ivec4.rs:3107
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/i32/ivec4.rs:3112
impl fmt::Debug for IVec4 {
    // src/i32/ivec4.rs:3113
    fn fmt(&self, fmt: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/i32/ivec4.rs:3123
impl From<[i32; 4]> for IVec4 {
    // src/i32/ivec4.rs:3125
    fn from(a: [i32; 4]) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3130
impl From<IVec4> for [i32; 4] {
    // src/i32/ivec4.rs:3132
    fn from(v: IVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3137
impl From<(i32, i32, i32, i32)> for IVec4 {
    // src/i32/ivec4.rs:3139
    fn from(t: (i32, i32, i32, i32)) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3144
impl From<IVec4> for (i32, i32, i32, i32) {
    // src/i32/ivec4.rs:3146
    fn from(v: IVec4) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3151
impl From<(IVec3, i32)> for IVec4 {
    // src/i32/ivec4.rs:3153
    fn from((v, w): (IVec3, i32)) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3158
impl From<(i32, IVec3)> for IVec4 {
    // src/i32/ivec4.rs:3160
    fn from((x, v): (i32, IVec3)) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3165
impl From<(IVec2, i32, i32)> for IVec4 {
    // src/i32/ivec4.rs:3167
    fn from((v, z, w): (IVec2, i32, i32)) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3172
impl From<(IVec2, IVec2)> for IVec4 {
    // src/i32/ivec4.rs:3174
    fn from((v, u): (IVec2, IVec2)) -> Self {
        todo!()
    }
}

// src/i32/ivec4.rs:3227
impl TryFrom<UVec4> for IVec4 {
    // src/i32/ivec4.rs:3228
    type Error = core::num::TryFromIntError;
    // src/i32/ivec4.rs:3231
    fn try_from(v: UVec4) -> Result<Self, Self::Error> {
        todo!()
    }
}

// src/i32/ivec4.rs:3283
impl From<BVec4> for IVec4 {
    // src/i32/ivec4.rs:3285
    fn from(v: BVec4) -> Self {
        todo!()
    }
}

#[cfg(not(feature = "scalar-math"))]
// src/i32/ivec4.rs:3296
impl From<BVec4A> for IVec4 {
    // src/i32/ivec4.rs:3298
    fn from(v: BVec4A) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:17
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C, align(1))]
pub struct BVec2 {
    pub x: bool,
    pub y: bool,
}

impl BVec2 {
    // src/bool/bvec2.rs:34
    pub const fn new(x: bool, y: bool) -> Self {
        Self { x, y }
    }

    // src/bool/bvec2.rs:41
    pub const fn splat(v: bool) -> Self {
        Self { x: v, y: v }
    }
}

// src/bool/bvec2.rs:24
impl BVec2 {
    // src/bool/bvec2.rs:26
    pub const FALSE: Self = Self::splat(false);
    // src/bool/bvec2.rs:29
    pub const TRUE: Self = Self::splat(true);
    // src/bool/bvec2.rs:58
    pub fn bitmask(self) -> u32 {
        todo!()
    }
    // src/bool/bvec2.rs:65
    pub fn any(self) -> bool {
        todo!()
    }
    // src/bool/bvec2.rs:72
    pub fn all(self) -> bool {
        todo!()
    }
    // src/bool/bvec2.rs:81
    pub fn test(&self, index: usize) -> bool {
        todo!()
    }
    // src/bool/bvec2.rs:93
    pub fn set(&mut self, index: usize, value: bool) {
        todo!()
    }
    // src/bool/bvec2.rs:103
    fn into_bool_array(self) -> [bool; 2] {
        todo!()
    }
    // src/bool/bvec2.rs:109
    fn into_u32_array(self) -> [u32; 2] {
        todo!()
    }
}

// src/bool/bvec2.rs:114
impl Default for BVec2 {
    // src/bool/bvec2.rs:116
    fn default() -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:121
impl BitAnd for BVec2 {
    // src/bool/bvec2.rs:122
    type Output = Self;
    // src/bool/bvec2.rs:124
    fn bitand(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:132
impl BitAnd<&Self> for BVec2 {
    // src/bool/bvec2.rs:133
    type Output = Self;
    // src/bool/bvec2.rs:135
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:140
impl BitAnd<&BVec2> for &BVec2 {
    // src/bool/bvec2.rs:141
    type Output = BVec2;
    // src/bool/bvec2.rs:143
    fn bitand(self, rhs: &BVec2) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:148
impl BitAnd<BVec2> for &BVec2 {
    // src/bool/bvec2.rs:149
    type Output = BVec2;
    // src/bool/bvec2.rs:151
    fn bitand(self, rhs: BVec2) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:156
impl BitAndAssign for BVec2 {
    // src/bool/bvec2.rs:158
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec2.rs:163
impl BitAndAssign<&Self> for BVec2 {
    // src/bool/bvec2.rs:165
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec2.rs:170
impl BitOr for BVec2 {
    // src/bool/bvec2.rs:171
    type Output = Self;
    // src/bool/bvec2.rs:173
    fn bitor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:181
impl BitOr<&Self> for BVec2 {
    // src/bool/bvec2.rs:182
    type Output = Self;
    // src/bool/bvec2.rs:184
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:189
impl BitOr<&BVec2> for &BVec2 {
    // src/bool/bvec2.rs:190
    type Output = BVec2;
    // src/bool/bvec2.rs:192
    fn bitor(self, rhs: &BVec2) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:197
impl BitOr<BVec2> for &BVec2 {
    // src/bool/bvec2.rs:198
    type Output = BVec2;
    // src/bool/bvec2.rs:200
    fn bitor(self, rhs: BVec2) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:205
impl BitOrAssign for BVec2 {
    // src/bool/bvec2.rs:207
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec2.rs:212
impl BitOrAssign<&Self> for BVec2 {
    // src/bool/bvec2.rs:214
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec2.rs:219
impl BitXor for BVec2 {
    // src/bool/bvec2.rs:220
    type Output = Self;
    // src/bool/bvec2.rs:222
    fn bitxor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:230
impl BitXor<&Self> for BVec2 {
    // src/bool/bvec2.rs:231
    type Output = Self;
    // src/bool/bvec2.rs:233
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:238
impl BitXor<&BVec2> for &BVec2 {
    // src/bool/bvec2.rs:239
    type Output = BVec2;
    // src/bool/bvec2.rs:241
    fn bitxor(self, rhs: &BVec2) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:246
impl BitXor<BVec2> for &BVec2 {
    // src/bool/bvec2.rs:247
    type Output = BVec2;
    // src/bool/bvec2.rs:249
    fn bitxor(self, rhs: BVec2) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:254
impl BitXorAssign for BVec2 {
    // src/bool/bvec2.rs:256
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec2.rs:261
impl BitXorAssign<&Self> for BVec2 {
    // src/bool/bvec2.rs:263
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec2.rs:268
impl Not for BVec2 {
    // src/bool/bvec2.rs:269
    type Output = Self;
    // src/bool/bvec2.rs:271
    fn not(self) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:279
impl Not for &BVec2 {
    // src/bool/bvec2.rs:280
    type Output = BVec2;
    // src/bool/bvec2.rs:282
    fn not(self) -> BVec2 {
        todo!()
    }
}

// src/bool/bvec2.rs:287
impl fmt::Debug for BVec2 {
    // src/bool/bvec2.rs:288
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/bvec2.rs:294
impl fmt::Display for BVec2 {
    // src/bool/bvec2.rs:295
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/bvec2.rs:301
impl From<[bool; 2]> for BVec2 {
    // src/bool/bvec2.rs:303
    fn from(a: [bool; 2]) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:308
impl From<BVec2> for [bool; 2] {
    // src/bool/bvec2.rs:310
    fn from(mask: BVec2) -> Self {
        todo!()
    }
}

// src/bool/bvec2.rs:315
impl From<BVec2> for [u32; 2] {
    // src/bool/bvec2.rs:317
    fn from(mask: BVec2) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:17
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C, align(1))]
pub struct BVec3 {
    pub x: bool,
    pub y: bool,
    pub z: bool,
}

impl BVec3 {
    // src/bool/bvec3.rs:35
    pub const fn new(x: bool, y: bool, z: bool) -> Self {
        Self { x, y, z }
    }

    // src/bool/bvec3.rs:42
    pub const fn splat(v: bool) -> Self {
        Self { x: v, y: v, z: v }
    }
}

// src/bool/bvec3.rs:25
impl BVec3 {
    // src/bool/bvec3.rs:27
    pub const FALSE: Self = Self::splat(false);
    // src/bool/bvec3.rs:30
    pub const TRUE: Self = Self::splat(true);
    // src/bool/bvec3.rs:59
    pub fn bitmask(self) -> u32 {
        todo!()
    }
    // src/bool/bvec3.rs:66
    pub fn any(self) -> bool {
        todo!()
    }
    // src/bool/bvec3.rs:73
    pub fn all(self) -> bool {
        todo!()
    }
    // src/bool/bvec3.rs:82
    pub fn test(&self, index: usize) -> bool {
        todo!()
    }
    // src/bool/bvec3.rs:95
    pub fn set(&mut self, index: usize, value: bool) {
        todo!()
    }
    // src/bool/bvec3.rs:106
    fn into_bool_array(self) -> [bool; 3] {
        todo!()
    }
    // src/bool/bvec3.rs:112
    fn into_u32_array(self) -> [u32; 3] {
        todo!()
    }
}

// src/bool/bvec3.rs:121
impl Default for BVec3 {
    // src/bool/bvec3.rs:123
    fn default() -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:128
impl BitAnd for BVec3 {
    // src/bool/bvec3.rs:129
    type Output = Self;
    // src/bool/bvec3.rs:131
    fn bitand(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:140
impl BitAnd<&Self> for BVec3 {
    // src/bool/bvec3.rs:141
    type Output = Self;
    // src/bool/bvec3.rs:143
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:148
impl BitAnd<&BVec3> for &BVec3 {
    // src/bool/bvec3.rs:149
    type Output = BVec3;
    // src/bool/bvec3.rs:151
    fn bitand(self, rhs: &BVec3) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:156
impl BitAnd<BVec3> for &BVec3 {
    // src/bool/bvec3.rs:157
    type Output = BVec3;
    // src/bool/bvec3.rs:159
    fn bitand(self, rhs: BVec3) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:164
impl BitAndAssign for BVec3 {
    // src/bool/bvec3.rs:166
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec3.rs:171
impl BitAndAssign<&Self> for BVec3 {
    // src/bool/bvec3.rs:173
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec3.rs:178
impl BitOr for BVec3 {
    // src/bool/bvec3.rs:179
    type Output = Self;
    // src/bool/bvec3.rs:181
    fn bitor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:190
impl BitOr<&Self> for BVec3 {
    // src/bool/bvec3.rs:191
    type Output = Self;
    // src/bool/bvec3.rs:193
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:198
impl BitOr<&BVec3> for &BVec3 {
    // src/bool/bvec3.rs:199
    type Output = BVec3;
    // src/bool/bvec3.rs:201
    fn bitor(self, rhs: &BVec3) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:206
impl BitOr<BVec3> for &BVec3 {
    // src/bool/bvec3.rs:207
    type Output = BVec3;
    // src/bool/bvec3.rs:209
    fn bitor(self, rhs: BVec3) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:214
impl BitOrAssign for BVec3 {
    // src/bool/bvec3.rs:216
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec3.rs:221
impl BitOrAssign<&Self> for BVec3 {
    // src/bool/bvec3.rs:223
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec3.rs:228
impl BitXor for BVec3 {
    // src/bool/bvec3.rs:229
    type Output = Self;
    // src/bool/bvec3.rs:231
    fn bitxor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:240
impl BitXor<&Self> for BVec3 {
    // src/bool/bvec3.rs:241
    type Output = Self;
    // src/bool/bvec3.rs:243
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:248
impl BitXor<&BVec3> for &BVec3 {
    // src/bool/bvec3.rs:249
    type Output = BVec3;
    // src/bool/bvec3.rs:251
    fn bitxor(self, rhs: &BVec3) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:256
impl BitXor<BVec3> for &BVec3 {
    // src/bool/bvec3.rs:257
    type Output = BVec3;
    // src/bool/bvec3.rs:259
    fn bitxor(self, rhs: BVec3) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:264
impl BitXorAssign for BVec3 {
    // src/bool/bvec3.rs:266
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec3.rs:271
impl BitXorAssign<&Self> for BVec3 {
    // src/bool/bvec3.rs:273
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec3.rs:278
impl Not for BVec3 {
    // src/bool/bvec3.rs:279
    type Output = Self;
    // src/bool/bvec3.rs:281
    fn not(self) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:290
impl Not for &BVec3 {
    // src/bool/bvec3.rs:291
    type Output = BVec3;
    // src/bool/bvec3.rs:293
    fn not(self) -> BVec3 {
        todo!()
    }
}

// src/bool/bvec3.rs:298
impl fmt::Debug for BVec3 {
    // src/bool/bvec3.rs:299
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/bvec3.rs:312
impl fmt::Display for BVec3 {
    // src/bool/bvec3.rs:313
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/bvec3.rs:319
impl From<[bool; 3]> for BVec3 {
    // src/bool/bvec3.rs:321
    fn from(a: [bool; 3]) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:326
impl From<BVec3> for [bool; 3] {
    // src/bool/bvec3.rs:328
    fn from(mask: BVec3) -> Self {
        todo!()
    }
}

// src/bool/bvec3.rs:333
impl From<BVec3> for [u32; 3] {
    // src/bool/bvec3.rs:335
    fn from(mask: BVec3) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:17
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
#[repr(C, align(1))]
pub struct BVec4 {
    pub x: bool,
    pub y: bool,
    pub z: bool,
    pub w: bool,
}

impl BVec4 {
    // src/bool/bvec4.rs:36
    pub const fn new(x: bool, y: bool, z: bool, w: bool) -> Self {
        Self { x, y, z, w }
    }

    // src/bool/bvec4.rs:43
    pub const fn splat(v: bool) -> Self {
        Self { x: v, y: v, z: v, w: v }
    }
}

// src/bool/bvec4.rs:26
impl BVec4 {
    // src/bool/bvec4.rs:28
    pub const FALSE: Self = Self::splat(false);
    // src/bool/bvec4.rs:31
    pub const TRUE: Self = Self::splat(true);
    // src/bool/bvec4.rs:60
    pub fn bitmask(self) -> u32 {
        todo!()
    }
    // src/bool/bvec4.rs:67
    pub fn any(self) -> bool {
        todo!()
    }
    // src/bool/bvec4.rs:74
    pub fn all(self) -> bool {
        todo!()
    }
    // src/bool/bvec4.rs:83
    pub fn test(&self, index: usize) -> bool {
        todo!()
    }
    // src/bool/bvec4.rs:97
    pub fn set(&mut self, index: usize, value: bool) {
        todo!()
    }
    // src/bool/bvec4.rs:109
    fn into_bool_array(self) -> [bool; 4] {
        todo!()
    }
    // src/bool/bvec4.rs:115
    fn into_u32_array(self) -> [u32; 4] {
        todo!()
    }
}

// src/bool/bvec4.rs:125
impl Default for BVec4 {
    // src/bool/bvec4.rs:127
    fn default() -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:132
impl BitAnd for BVec4 {
    // src/bool/bvec4.rs:133
    type Output = Self;
    // src/bool/bvec4.rs:135
    fn bitand(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:145
impl BitAnd<&Self> for BVec4 {
    // src/bool/bvec4.rs:146
    type Output = Self;
    // src/bool/bvec4.rs:148
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:153
impl BitAnd<&BVec4> for &BVec4 {
    // src/bool/bvec4.rs:154
    type Output = BVec4;
    // src/bool/bvec4.rs:156
    fn bitand(self, rhs: &BVec4) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:161
impl BitAnd<BVec4> for &BVec4 {
    // src/bool/bvec4.rs:162
    type Output = BVec4;
    // src/bool/bvec4.rs:164
    fn bitand(self, rhs: BVec4) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:169
impl BitAndAssign for BVec4 {
    // src/bool/bvec4.rs:171
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec4.rs:176
impl BitAndAssign<&Self> for BVec4 {
    // src/bool/bvec4.rs:178
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec4.rs:183
impl BitOr for BVec4 {
    // src/bool/bvec4.rs:184
    type Output = Self;
    // src/bool/bvec4.rs:186
    fn bitor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:196
impl BitOr<&Self> for BVec4 {
    // src/bool/bvec4.rs:197
    type Output = Self;
    // src/bool/bvec4.rs:199
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:204
impl BitOr<&BVec4> for &BVec4 {
    // src/bool/bvec4.rs:205
    type Output = BVec4;
    // src/bool/bvec4.rs:207
    fn bitor(self, rhs: &BVec4) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:212
impl BitOr<BVec4> for &BVec4 {
    // src/bool/bvec4.rs:213
    type Output = BVec4;
    // src/bool/bvec4.rs:215
    fn bitor(self, rhs: BVec4) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:220
impl BitOrAssign for BVec4 {
    // src/bool/bvec4.rs:222
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec4.rs:227
impl BitOrAssign<&Self> for BVec4 {
    // src/bool/bvec4.rs:229
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec4.rs:234
impl BitXor for BVec4 {
    // src/bool/bvec4.rs:235
    type Output = Self;
    // src/bool/bvec4.rs:237
    fn bitxor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:247
impl BitXor<&Self> for BVec4 {
    // src/bool/bvec4.rs:248
    type Output = Self;
    // src/bool/bvec4.rs:250
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:255
impl BitXor<&BVec4> for &BVec4 {
    // src/bool/bvec4.rs:256
    type Output = BVec4;
    // src/bool/bvec4.rs:258
    fn bitxor(self, rhs: &BVec4) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:263
impl BitXor<BVec4> for &BVec4 {
    // src/bool/bvec4.rs:264
    type Output = BVec4;
    // src/bool/bvec4.rs:266
    fn bitxor(self, rhs: BVec4) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:271
impl BitXorAssign for BVec4 {
    // src/bool/bvec4.rs:273
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/bvec4.rs:278
impl BitXorAssign<&Self> for BVec4 {
    // src/bool/bvec4.rs:280
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/bvec4.rs:285
impl Not for BVec4 {
    // src/bool/bvec4.rs:286
    type Output = Self;
    // src/bool/bvec4.rs:288
    fn not(self) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:298
impl Not for &BVec4 {
    // src/bool/bvec4.rs:299
    type Output = BVec4;
    // src/bool/bvec4.rs:301
    fn not(self) -> BVec4 {
        todo!()
    }
}

// src/bool/bvec4.rs:306
impl fmt::Debug for BVec4 {
    // src/bool/bvec4.rs:307
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/bvec4.rs:321
impl fmt::Display for BVec4 {
    // src/bool/bvec4.rs:322
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/bvec4.rs:328
impl From<[bool; 4]> for BVec4 {
    // src/bool/bvec4.rs:330
    fn from(a: [bool; 4]) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:335
impl From<BVec4> for [bool; 4] {
    // src/bool/bvec4.rs:337
    fn from(mask: BVec4) -> Self {
        todo!()
    }
}

// src/bool/bvec4.rs:342
impl From<BVec4> for [u32; 4] {
    // src/bool/bvec4.rs:344
    fn from(mask: BVec4) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:29
#[derive(Clone, Copy)]
#[repr(C, align(16))]
pub struct BVec3A {
    // The SIMD register of the real type, as four private lanes.
    x: bool,
    y: bool,
    z: bool,
    _w: bool,
}

impl BVec3A {
    // src/bool/sse2/bvec3a.rs:43
    pub const fn new(x: bool, y: bool, z: bool) -> Self {
        Self { x, y, z, _w: false }
    }

    // src/bool/sse2/bvec3a.rs:55
    pub const fn splat(v: bool) -> Self {
        Self { x: v, y: v, z: v, _w: false }
    }
}

// src/bool/sse2/bvec3a.rs:33
impl BVec3A {
    // src/bool/sse2/bvec3a.rs:35
    pub const FALSE: Self = Self::splat(false);
    // src/bool/sse2/bvec3a.rs:38
    pub const TRUE: Self = Self::splat(true);
    // src/bool/sse2/bvec3a.rs:72
    pub fn bitmask(self) -> u32 {
        todo!()
    }
    // src/bool/sse2/bvec3a.rs:79
    pub fn any(self) -> bool {
        todo!()
    }
    // src/bool/sse2/bvec3a.rs:86
    pub fn all(self) -> bool {
        todo!()
    }
    // src/bool/sse2/bvec3a.rs:95
    pub fn test(&self, index: usize) -> bool {
        todo!()
    }
    // src/bool/sse2/bvec3a.rs:108
    pub fn set(&mut self, index: usize, value: bool) {
        todo!()
    }
    // src/bool/sse2/bvec3a.rs:117
    fn into_bool_array(self) -> [bool; 3] {
        todo!()
    }
    // src/bool/sse2/bvec3a.rs:124
    fn into_u32_array(self) -> [u32; 3] {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:134
impl Default for BVec3A {
    // src/bool/sse2/bvec3a.rs:136
    fn default() -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:141
impl PartialEq for BVec3A {
    // src/bool/sse2/bvec3a.rs:143
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:148
impl Eq for BVec3A {}

// src/bool/sse2/bvec3a.rs:150
impl core::hash::Hash for BVec3A {
    // src/bool/sse2/bvec3a.rs:152
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:157
impl BitAnd for BVec3A {
    // src/bool/sse2/bvec3a.rs:158
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:160
    fn bitand(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:165
impl BitAnd<&Self> for BVec3A {
    // src/bool/sse2/bvec3a.rs:166
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:168
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:173
impl BitAnd<&BVec3A> for &BVec3A {
    // src/bool/sse2/bvec3a.rs:174
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:176
    fn bitand(self, rhs: &BVec3A) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:181
impl BitAnd<BVec3A> for &BVec3A {
    // src/bool/sse2/bvec3a.rs:182
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:184
    fn bitand(self, rhs: BVec3A) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:189
impl BitAndAssign for BVec3A {
    // src/bool/sse2/bvec3a.rs:191
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:196
impl BitAndAssign<&Self> for BVec3A {
    // src/bool/sse2/bvec3a.rs:198
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:203
impl BitOr for BVec3A {
    // src/bool/sse2/bvec3a.rs:204
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:206
    fn bitor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:211
impl BitOr<&Self> for BVec3A {
    // src/bool/sse2/bvec3a.rs:212
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:214
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:219
impl BitOr<&BVec3A> for &BVec3A {
    // src/bool/sse2/bvec3a.rs:220
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:222
    fn bitor(self, rhs: &BVec3A) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:227
impl BitOr<BVec3A> for &BVec3A {
    // src/bool/sse2/bvec3a.rs:228
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:230
    fn bitor(self, rhs: BVec3A) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:235
impl BitOrAssign for BVec3A {
    // src/bool/sse2/bvec3a.rs:237
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:242
impl BitOrAssign<&Self> for BVec3A {
    // src/bool/sse2/bvec3a.rs:244
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:249
impl BitXor for BVec3A {
    // src/bool/sse2/bvec3a.rs:250
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:252
    fn bitxor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:257
impl BitXor<&Self> for BVec3A {
    // src/bool/sse2/bvec3a.rs:258
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:260
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:265
impl BitXor<&BVec3A> for &BVec3A {
    // src/bool/sse2/bvec3a.rs:266
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:268
    fn bitxor(self, rhs: &BVec3A) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:273
impl BitXor<BVec3A> for &BVec3A {
    // src/bool/sse2/bvec3a.rs:274
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:276
    fn bitxor(self, rhs: BVec3A) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:281
impl BitXorAssign for BVec3A {
    // src/bool/sse2/bvec3a.rs:283
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:288
impl BitXorAssign<&Self> for BVec3A {
    // src/bool/sse2/bvec3a.rs:290
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:295
impl Not for BVec3A {
    // src/bool/sse2/bvec3a.rs:296
    type Output = Self;
    // src/bool/sse2/bvec3a.rs:298
    fn not(self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:303
impl Not for &BVec3A {
    // src/bool/sse2/bvec3a.rs:304
    type Output = BVec3A;
    // src/bool/sse2/bvec3a.rs:306
    fn not(self) -> BVec3A {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:318
impl fmt::Debug for BVec3A {
    // src/bool/sse2/bvec3a.rs:319
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:332
impl fmt::Display for BVec3A {
    // src/bool/sse2/bvec3a.rs:333
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:339
impl From<[bool; 3]> for BVec3A {
    // src/bool/sse2/bvec3a.rs:341
    fn from(a: [bool; 3]) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:346
impl From<BVec3A> for [bool; 3] {
    // src/bool/sse2/bvec3a.rs:348
    fn from(mask: BVec3A) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec3a.rs:353
impl From<BVec3A> for [u32; 3] {
    // src/bool/sse2/bvec3a.rs:355
    fn from(mask: BVec3A) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:29
#[derive(Clone, Copy)]
#[repr(C, align(16))]
pub struct BVec4A {
    // The SIMD register of the real type, as four private lanes.
    x: bool,
    y: bool,
    z: bool,
    w: bool,
}

impl BVec4A {
    // src/bool/sse2/bvec4a.rs:43
    pub const fn new(x: bool, y: bool, z: bool, w: bool) -> Self {
        Self { x, y, z, w }
    }

    // src/bool/sse2/bvec4a.rs:60
    pub const fn splat(v: bool) -> Self {
        Self { x: v, y: v, z: v, w: v }
    }
}

// src/bool/sse2/bvec4a.rs:33
impl BVec4A {
    // src/bool/sse2/bvec4a.rs:35
    pub const FALSE: Self = Self::splat(false);
    // src/bool/sse2/bvec4a.rs:38
    pub const TRUE: Self = Self::splat(true);
    // src/bool/sse2/bvec4a.rs:77
    pub fn bitmask(self) -> u32 {
        todo!()
    }
    // src/bool/sse2/bvec4a.rs:84
    pub fn any(self) -> bool {
        todo!()
    }
    // src/bool/sse2/bvec4a.rs:91
    pub fn all(self) -> bool {
        todo!()
    }
    // src/bool/sse2/bvec4a.rs:100
    pub fn test(&self, index: usize) -> bool {
        todo!()
    }
    // src/bool/sse2/bvec4a.rs:114
    pub fn set(&mut self, index: usize, value: bool) {
        todo!()
    }
    // src/bool/sse2/bvec4a.rs:123
    fn into_bool_array(self) -> [bool; 4] {
        todo!()
    }
    // src/bool/sse2/bvec4a.rs:135
    fn into_u32_array(self) -> [u32; 4] {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:146
impl Default for BVec4A {
    // src/bool/sse2/bvec4a.rs:148
    fn default() -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:153
impl PartialEq for BVec4A {
    // src/bool/sse2/bvec4a.rs:155
    fn eq(&self, rhs: &Self) -> bool {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:160
impl Eq for BVec4A {}

// src/bool/sse2/bvec4a.rs:162
impl core::hash::Hash for BVec4A {
    // src/bool/sse2/bvec4a.rs:164
    fn hash<H: core::hash::Hasher>(&self, state: &mut H) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:169
impl BitAnd for BVec4A {
    // src/bool/sse2/bvec4a.rs:170
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:172
    fn bitand(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:177
impl BitAnd<&Self> for BVec4A {
    // src/bool/sse2/bvec4a.rs:178
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:180
    fn bitand(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:185
impl BitAnd<&BVec4A> for &BVec4A {
    // src/bool/sse2/bvec4a.rs:186
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:188
    fn bitand(self, rhs: &BVec4A) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:193
impl BitAnd<BVec4A> for &BVec4A {
    // src/bool/sse2/bvec4a.rs:194
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:196
    fn bitand(self, rhs: BVec4A) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:201
impl BitAndAssign for BVec4A {
    // src/bool/sse2/bvec4a.rs:203
    fn bitand_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:208
impl BitAndAssign<&Self> for BVec4A {
    // src/bool/sse2/bvec4a.rs:210
    fn bitand_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:215
impl BitOr for BVec4A {
    // src/bool/sse2/bvec4a.rs:216
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:218
    fn bitor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:223
impl BitOr<&Self> for BVec4A {
    // src/bool/sse2/bvec4a.rs:224
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:226
    fn bitor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:231
impl BitOr<&BVec4A> for &BVec4A {
    // src/bool/sse2/bvec4a.rs:232
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:234
    fn bitor(self, rhs: &BVec4A) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:239
impl BitOr<BVec4A> for &BVec4A {
    // src/bool/sse2/bvec4a.rs:240
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:242
    fn bitor(self, rhs: BVec4A) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:247
impl BitOrAssign for BVec4A {
    // src/bool/sse2/bvec4a.rs:249
    fn bitor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:254
impl BitOrAssign<&Self> for BVec4A {
    // src/bool/sse2/bvec4a.rs:256
    fn bitor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:261
impl BitXor for BVec4A {
    // src/bool/sse2/bvec4a.rs:262
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:264
    fn bitxor(self, rhs: Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:269
impl BitXor<&Self> for BVec4A {
    // src/bool/sse2/bvec4a.rs:270
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:272
    fn bitxor(self, rhs: &Self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:277
impl BitXor<&BVec4A> for &BVec4A {
    // src/bool/sse2/bvec4a.rs:278
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:280
    fn bitxor(self, rhs: &BVec4A) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:285
impl BitXor<BVec4A> for &BVec4A {
    // src/bool/sse2/bvec4a.rs:286
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:288
    fn bitxor(self, rhs: BVec4A) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:293
impl BitXorAssign for BVec4A {
    // src/bool/sse2/bvec4a.rs:295
    fn bitxor_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:300
impl BitXorAssign<&Self> for BVec4A {
    // src/bool/sse2/bvec4a.rs:302
    fn bitxor_assign(&mut self, rhs: &Self) {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:307
impl Not for BVec4A {
    // src/bool/sse2/bvec4a.rs:308
    type Output = Self;
    // src/bool/sse2/bvec4a.rs:310
    fn not(self) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:315
impl Not for &BVec4A {
    // src/bool/sse2/bvec4a.rs:316
    type Output = BVec4A;
    // src/bool/sse2/bvec4a.rs:318
    fn not(self) -> BVec4A {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:330
impl fmt::Debug for BVec4A {
    // src/bool/sse2/bvec4a.rs:331
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:345
impl fmt::Display for BVec4A {
    // src/bool/sse2/bvec4a.rs:346
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:352
impl From<[bool; 4]> for BVec4A {
    // src/bool/sse2/bvec4a.rs:354
    fn from(a: [bool; 4]) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:359
impl From<BVec4A> for [bool; 4] {
    // src/bool/sse2/bvec4a.rs:361
    fn from(mask: BVec4A) -> Self {
        todo!()
    }
}

// src/bool/sse2/bvec4a.rs:366
impl From<BVec4A> for [u32; 4] {
    // src/bool/sse2/bvec4a.rs:368
    fn from(mask: BVec4A) -> Self {
        todo!()
    }
}

// src/euler.rs:27
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum EulerRot { ZYX, ZXY, YXZ, YZX, XYZ, XZY, ZYZ, ZXZ, YXY, YZY, XYX, XZX, ZYXEx, ZXYEx, YXZEx, YZXEx, XYZEx, XZYEx, ZYZEx, ZXZEx, YXYEx, YZYEx, XYXEx, XZXEx, }

// src/euler.rs:81
impl Default for EulerRot {
    // src/euler.rs:83
    fn default() -> Self {
        todo!()
    }
}

// src/float.rs:2
pub trait FloatExt {
    // src/float.rs:9
    fn lerp(self, rhs: Self, s: Self) -> Self;
    // src/float.rs:18
    fn inverse_lerp(a: Self, b: Self, v: Self) -> Self;
    // src/float.rs:29
    fn remap(self, in_start: Self, in_end: Self, out_start: Self, out_end: Self) -> Self;
    // src/float.rs:37
    fn fract_gl(self) -> Self;
}

// src/f32/float.rs:5
impl FloatExt for f32 {
    // src/f32/float.rs:7
    fn lerp(self, rhs: Self, t: Self) -> Self {
        todo!()
    }
    // src/f32/float.rs:12
    fn inverse_lerp(a: Self, b: Self, v: Self) -> Self {
        todo!()
    }
    // src/f32/float.rs:17
    fn remap(self, in_start: Self, in_end: Self, out_start: Self, out_end: Self) -> Self {
        todo!()
    }
    // src/f32/float.rs:23
    fn fract_gl(self) -> Self {
        todo!()
    }
}

// src/swizzles/vec_traits.rs:3
pub trait Vec2Swizzles: Sized + Copy + Clone {
    // src/swizzles/vec_traits.rs:4
    type Vec3;
    // src/swizzles/vec_traits.rs:6
    type Vec4;
    // src/swizzles/vec_traits.rs:10
    fn xy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec_traits.rs:15
    fn xx(self) -> Self;
    // src/swizzles/vec_traits.rs:18
    fn yx(self) -> Self;
    // src/swizzles/vec_traits.rs:21
    fn yy(self) -> Self;
    // src/swizzles/vec_traits.rs:24
    fn xxx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:27
    fn xxy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:30
    fn xyx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:33
    fn xyy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:36
    fn yxx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:39
    fn yxy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:42
    fn yyx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:45
    fn yyy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:48
    fn xxxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:51
    fn xxxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:54
    fn xxyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:57
    fn xxyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:60
    fn xyxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:63
    fn xyxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:66
    fn xyyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:69
    fn xyyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:72
    fn yxxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:75
    fn yxxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:78
    fn yxyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:81
    fn yxyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:84
    fn yyxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:87
    fn yyxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:90
    fn yyyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:93
    fn yyyy(self) -> Self::Vec4;
}

// src/swizzles/vec_traits.rs:96
pub trait Vec3Swizzles: Sized + Copy + Clone {
    // src/swizzles/vec_traits.rs:97
    type Vec2;
    // src/swizzles/vec_traits.rs:99
    type Vec4;
    // src/swizzles/vec_traits.rs:103
    fn xyz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec_traits.rs:108
    fn xx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:111
    fn xy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:114
    fn with_xy(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:117
    fn xz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:120
    fn with_xz(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:123
    fn yx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:126
    fn with_yx(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:129
    fn yy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:132
    fn yz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:135
    fn with_yz(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:138
    fn zx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:141
    fn with_zx(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:144
    fn zy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:147
    fn with_zy(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:150
    fn zz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:153
    fn xxx(self) -> Self;
    // src/swizzles/vec_traits.rs:156
    fn xxy(self) -> Self;
    // src/swizzles/vec_traits.rs:159
    fn xxz(self) -> Self;
    // src/swizzles/vec_traits.rs:162
    fn xyx(self) -> Self;
    // src/swizzles/vec_traits.rs:165
    fn xyy(self) -> Self;
    // src/swizzles/vec_traits.rs:168
    fn xzx(self) -> Self;
    // src/swizzles/vec_traits.rs:171
    fn xzy(self) -> Self;
    // src/swizzles/vec_traits.rs:174
    fn xzz(self) -> Self;
    // src/swizzles/vec_traits.rs:177
    fn yxx(self) -> Self;
    // src/swizzles/vec_traits.rs:180
    fn yxy(self) -> Self;
    // src/swizzles/vec_traits.rs:183
    fn yxz(self) -> Self;
    // src/swizzles/vec_traits.rs:186
    fn yyx(self) -> Self;
    // src/swizzles/vec_traits.rs:189
    fn yyy(self) -> Self;
    // src/swizzles/vec_traits.rs:192
    fn yyz(self) -> Self;
    // src/swizzles/vec_traits.rs:195
    fn yzx(self) -> Self;
    // src/swizzles/vec_traits.rs:198
    fn yzy(self) -> Self;
    // src/swizzles/vec_traits.rs:201
    fn yzz(self) -> Self;
    // src/swizzles/vec_traits.rs:204
    fn zxx(self) -> Self;
    // src/swizzles/vec_traits.rs:207
    fn zxy(self) -> Self;
    // src/swizzles/vec_traits.rs:210
    fn zxz(self) -> Self;
    // src/swizzles/vec_traits.rs:213
    fn zyx(self) -> Self;
    // src/swizzles/vec_traits.rs:216
    fn zyy(self) -> Self;
    // src/swizzles/vec_traits.rs:219
    fn zyz(self) -> Self;
    // src/swizzles/vec_traits.rs:222
    fn zzx(self) -> Self;
    // src/swizzles/vec_traits.rs:225
    fn zzy(self) -> Self;
    // src/swizzles/vec_traits.rs:228
    fn zzz(self) -> Self;
    // src/swizzles/vec_traits.rs:231
    fn xxxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:234
    fn xxxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:237
    fn xxxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:240
    fn xxyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:243
    fn xxyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:246
    fn xxyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:249
    fn xxzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:252
    fn xxzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:255
    fn xxzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:258
    fn xyxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:261
    fn xyxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:264
    fn xyxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:267
    fn xyyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:270
    fn xyyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:273
    fn xyyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:276
    fn xyzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:279
    fn xyzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:282
    fn xyzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:285
    fn xzxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:288
    fn xzxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:291
    fn xzxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:294
    fn xzyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:297
    fn xzyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:300
    fn xzyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:303
    fn xzzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:306
    fn xzzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:309
    fn xzzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:312
    fn yxxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:315
    fn yxxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:318
    fn yxxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:321
    fn yxyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:324
    fn yxyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:327
    fn yxyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:330
    fn yxzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:333
    fn yxzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:336
    fn yxzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:339
    fn yyxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:342
    fn yyxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:345
    fn yyxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:348
    fn yyyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:351
    fn yyyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:354
    fn yyyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:357
    fn yyzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:360
    fn yyzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:363
    fn yyzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:366
    fn yzxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:369
    fn yzxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:372
    fn yzxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:375
    fn yzyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:378
    fn yzyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:381
    fn yzyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:384
    fn yzzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:387
    fn yzzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:390
    fn yzzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:393
    fn zxxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:396
    fn zxxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:399
    fn zxxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:402
    fn zxyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:405
    fn zxyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:408
    fn zxyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:411
    fn zxzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:414
    fn zxzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:417
    fn zxzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:420
    fn zyxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:423
    fn zyxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:426
    fn zyxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:429
    fn zyyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:432
    fn zyyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:435
    fn zyyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:438
    fn zyzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:441
    fn zyzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:444
    fn zyzz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:447
    fn zzxx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:450
    fn zzxy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:453
    fn zzxz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:456
    fn zzyx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:459
    fn zzyy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:462
    fn zzyz(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:465
    fn zzzx(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:468
    fn zzzy(self) -> Self::Vec4;
    // src/swizzles/vec_traits.rs:471
    fn zzzz(self) -> Self::Vec4;
}

// src/swizzles/vec_traits.rs:474
pub trait Vec4Swizzles: Sized + Copy + Clone {
    // src/swizzles/vec_traits.rs:475
    type Vec2;
    // src/swizzles/vec_traits.rs:477
    type Vec3;
    // src/swizzles/vec_traits.rs:481
    fn xyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/vec_traits.rs:486
    fn xx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:489
    fn xy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:492
    fn with_xy(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:495
    fn xz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:498
    fn with_xz(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:501
    fn xw(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:504
    fn with_xw(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:507
    fn yx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:510
    fn with_yx(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:513
    fn yy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:516
    fn yz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:519
    fn with_yz(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:522
    fn yw(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:525
    fn with_yw(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:528
    fn zx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:531
    fn with_zx(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:534
    fn zy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:537
    fn with_zy(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:540
    fn zz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:543
    fn zw(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:546
    fn with_zw(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:549
    fn wx(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:552
    fn with_wx(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:555
    fn wy(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:558
    fn with_wy(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:561
    fn wz(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:564
    fn with_wz(self, rhs: Self::Vec2) -> Self;
    // src/swizzles/vec_traits.rs:567
    fn ww(self) -> Self::Vec2;
    // src/swizzles/vec_traits.rs:570
    fn xxx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:573
    fn xxy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:576
    fn xxz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:579
    fn xxw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:582
    fn xyx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:585
    fn xyy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:588
    fn xyz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:591
    fn with_xyz(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:594
    fn xyw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:597
    fn with_xyw(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:600
    fn xzx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:603
    fn xzy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:606
    fn with_xzy(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:609
    fn xzz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:612
    fn xzw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:615
    fn with_xzw(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:618
    fn xwx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:621
    fn xwy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:624
    fn with_xwy(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:627
    fn xwz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:630
    fn with_xwz(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:633
    fn xww(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:636
    fn yxx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:639
    fn yxy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:642
    fn yxz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:645
    fn with_yxz(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:648
    fn yxw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:651
    fn with_yxw(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:654
    fn yyx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:657
    fn yyy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:660
    fn yyz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:663
    fn yyw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:666
    fn yzx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:669
    fn with_yzx(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:672
    fn yzy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:675
    fn yzz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:678
    fn yzw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:681
    fn with_yzw(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:684
    fn ywx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:687
    fn with_ywx(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:690
    fn ywy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:693
    fn ywz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:696
    fn with_ywz(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:699
    fn yww(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:702
    fn zxx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:705
    fn zxy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:708
    fn with_zxy(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:711
    fn zxz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:714
    fn zxw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:717
    fn with_zxw(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:720
    fn zyx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:723
    fn with_zyx(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:726
    fn zyy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:729
    fn zyz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:732
    fn zyw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:735
    fn with_zyw(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:738
    fn zzx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:741
    fn zzy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:744
    fn zzz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:747
    fn zzw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:750
    fn zwx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:753
    fn with_zwx(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:756
    fn zwy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:759
    fn with_zwy(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:762
    fn zwz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:765
    fn zww(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:768
    fn wxx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:771
    fn wxy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:774
    fn with_wxy(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:777
    fn wxz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:780
    fn with_wxz(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:783
    fn wxw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:786
    fn wyx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:789
    fn with_wyx(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:792
    fn wyy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:795
    fn wyz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:798
    fn with_wyz(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:801
    fn wyw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:804
    fn wzx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:807
    fn with_wzx(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:810
    fn wzy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:813
    fn with_wzy(self, rhs: Self::Vec3) -> Self;
    // src/swizzles/vec_traits.rs:816
    fn wzz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:819
    fn wzw(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:822
    fn wwx(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:825
    fn wwy(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:828
    fn wwz(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:831
    fn www(self) -> Self::Vec3;
    // src/swizzles/vec_traits.rs:834
    fn xxxx(self) -> Self;
    // src/swizzles/vec_traits.rs:837
    fn xxxy(self) -> Self;
    // src/swizzles/vec_traits.rs:840
    fn xxxz(self) -> Self;
    // src/swizzles/vec_traits.rs:843
    fn xxxw(self) -> Self;
    // src/swizzles/vec_traits.rs:846
    fn xxyx(self) -> Self;
    // src/swizzles/vec_traits.rs:849
    fn xxyy(self) -> Self;
    // src/swizzles/vec_traits.rs:852
    fn xxyz(self) -> Self;
    // src/swizzles/vec_traits.rs:855
    fn xxyw(self) -> Self;
    // src/swizzles/vec_traits.rs:858
    fn xxzx(self) -> Self;
    // src/swizzles/vec_traits.rs:861
    fn xxzy(self) -> Self;
    // src/swizzles/vec_traits.rs:864
    fn xxzz(self) -> Self;
    // src/swizzles/vec_traits.rs:867
    fn xxzw(self) -> Self;
    // src/swizzles/vec_traits.rs:870
    fn xxwx(self) -> Self;
    // src/swizzles/vec_traits.rs:873
    fn xxwy(self) -> Self;
    // src/swizzles/vec_traits.rs:876
    fn xxwz(self) -> Self;
    // src/swizzles/vec_traits.rs:879
    fn xxww(self) -> Self;
    // src/swizzles/vec_traits.rs:882
    fn xyxx(self) -> Self;
    // src/swizzles/vec_traits.rs:885
    fn xyxy(self) -> Self;
    // src/swizzles/vec_traits.rs:888
    fn xyxz(self) -> Self;
    // src/swizzles/vec_traits.rs:891
    fn xyxw(self) -> Self;
    // src/swizzles/vec_traits.rs:894
    fn xyyx(self) -> Self;
    // src/swizzles/vec_traits.rs:897
    fn xyyy(self) -> Self;
    // src/swizzles/vec_traits.rs:900
    fn xyyz(self) -> Self;
    // src/swizzles/vec_traits.rs:903
    fn xyyw(self) -> Self;
    // src/swizzles/vec_traits.rs:906
    fn xyzx(self) -> Self;
    // src/swizzles/vec_traits.rs:909
    fn xyzy(self) -> Self;
    // src/swizzles/vec_traits.rs:912
    fn xyzz(self) -> Self;
    // src/swizzles/vec_traits.rs:915
    fn xywx(self) -> Self;
    // src/swizzles/vec_traits.rs:918
    fn xywy(self) -> Self;
    // src/swizzles/vec_traits.rs:921
    fn xywz(self) -> Self;
    // src/swizzles/vec_traits.rs:924
    fn xyww(self) -> Self;
    // src/swizzles/vec_traits.rs:927
    fn xzxx(self) -> Self;
    // src/swizzles/vec_traits.rs:930
    fn xzxy(self) -> Self;
    // src/swizzles/vec_traits.rs:933
    fn xzxz(self) -> Self;
    // src/swizzles/vec_traits.rs:936
    fn xzxw(self) -> Self;
    // src/swizzles/vec_traits.rs:939
    fn xzyx(self) -> Self;
    // src/swizzles/vec_traits.rs:942
    fn xzyy(self) -> Self;
    // src/swizzles/vec_traits.rs:945
    fn xzyz(self) -> Self;
    // src/swizzles/vec_traits.rs:948
    fn xzyw(self) -> Self;
    // src/swizzles/vec_traits.rs:951
    fn xzzx(self) -> Self;
    // src/swizzles/vec_traits.rs:954
    fn xzzy(self) -> Self;
    // src/swizzles/vec_traits.rs:957
    fn xzzz(self) -> Self;
    // src/swizzles/vec_traits.rs:960
    fn xzzw(self) -> Self;
    // src/swizzles/vec_traits.rs:963
    fn xzwx(self) -> Self;
    // src/swizzles/vec_traits.rs:966
    fn xzwy(self) -> Self;
    // src/swizzles/vec_traits.rs:969
    fn xzwz(self) -> Self;
    // src/swizzles/vec_traits.rs:972
    fn xzww(self) -> Self;
    // src/swizzles/vec_traits.rs:975
    fn xwxx(self) -> Self;
    // src/swizzles/vec_traits.rs:978
    fn xwxy(self) -> Self;
    // src/swizzles/vec_traits.rs:981
    fn xwxz(self) -> Self;
    // src/swizzles/vec_traits.rs:984
    fn xwxw(self) -> Self;
    // src/swizzles/vec_traits.rs:987
    fn xwyx(self) -> Self;
    // src/swizzles/vec_traits.rs:990
    fn xwyy(self) -> Self;
    // src/swizzles/vec_traits.rs:993
    fn xwyz(self) -> Self;
    // src/swizzles/vec_traits.rs:996
    fn xwyw(self) -> Self;
    // src/swizzles/vec_traits.rs:999
    fn xwzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1002
    fn xwzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1005
    fn xwzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1008
    fn xwzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1011
    fn xwwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1014
    fn xwwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1017
    fn xwwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1020
    fn xwww(self) -> Self;
    // src/swizzles/vec_traits.rs:1023
    fn yxxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1026
    fn yxxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1029
    fn yxxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1032
    fn yxxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1035
    fn yxyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1038
    fn yxyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1041
    fn yxyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1044
    fn yxyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1047
    fn yxzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1050
    fn yxzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1053
    fn yxzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1056
    fn yxzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1059
    fn yxwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1062
    fn yxwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1065
    fn yxwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1068
    fn yxww(self) -> Self;
    // src/swizzles/vec_traits.rs:1071
    fn yyxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1074
    fn yyxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1077
    fn yyxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1080
    fn yyxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1083
    fn yyyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1086
    fn yyyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1089
    fn yyyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1092
    fn yyyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1095
    fn yyzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1098
    fn yyzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1101
    fn yyzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1104
    fn yyzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1107
    fn yywx(self) -> Self;
    // src/swizzles/vec_traits.rs:1110
    fn yywy(self) -> Self;
    // src/swizzles/vec_traits.rs:1113
    fn yywz(self) -> Self;
    // src/swizzles/vec_traits.rs:1116
    fn yyww(self) -> Self;
    // src/swizzles/vec_traits.rs:1119
    fn yzxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1122
    fn yzxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1125
    fn yzxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1128
    fn yzxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1131
    fn yzyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1134
    fn yzyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1137
    fn yzyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1140
    fn yzyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1143
    fn yzzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1146
    fn yzzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1149
    fn yzzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1152
    fn yzzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1155
    fn yzwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1158
    fn yzwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1161
    fn yzwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1164
    fn yzww(self) -> Self;
    // src/swizzles/vec_traits.rs:1167
    fn ywxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1170
    fn ywxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1173
    fn ywxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1176
    fn ywxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1179
    fn ywyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1182
    fn ywyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1185
    fn ywyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1188
    fn ywyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1191
    fn ywzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1194
    fn ywzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1197
    fn ywzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1200
    fn ywzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1203
    fn ywwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1206
    fn ywwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1209
    fn ywwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1212
    fn ywww(self) -> Self;
    // src/swizzles/vec_traits.rs:1215
    fn zxxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1218
    fn zxxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1221
    fn zxxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1224
    fn zxxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1227
    fn zxyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1230
    fn zxyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1233
    fn zxyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1236
    fn zxyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1239
    fn zxzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1242
    fn zxzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1245
    fn zxzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1248
    fn zxzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1251
    fn zxwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1254
    fn zxwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1257
    fn zxwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1260
    fn zxww(self) -> Self;
    // src/swizzles/vec_traits.rs:1263
    fn zyxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1266
    fn zyxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1269
    fn zyxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1272
    fn zyxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1275
    fn zyyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1278
    fn zyyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1281
    fn zyyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1284
    fn zyyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1287
    fn zyzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1290
    fn zyzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1293
    fn zyzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1296
    fn zyzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1299
    fn zywx(self) -> Self;
    // src/swizzles/vec_traits.rs:1302
    fn zywy(self) -> Self;
    // src/swizzles/vec_traits.rs:1305
    fn zywz(self) -> Self;
    // src/swizzles/vec_traits.rs:1308
    fn zyww(self) -> Self;
    // src/swizzles/vec_traits.rs:1311
    fn zzxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1314
    fn zzxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1317
    fn zzxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1320
    fn zzxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1323
    fn zzyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1326
    fn zzyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1329
    fn zzyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1332
    fn zzyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1335
    fn zzzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1338
    fn zzzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1341
    fn zzzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1344
    fn zzzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1347
    fn zzwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1350
    fn zzwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1353
    fn zzwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1356
    fn zzww(self) -> Self;
    // src/swizzles/vec_traits.rs:1359
    fn zwxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1362
    fn zwxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1365
    fn zwxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1368
    fn zwxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1371
    fn zwyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1374
    fn zwyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1377
    fn zwyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1380
    fn zwyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1383
    fn zwzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1386
    fn zwzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1389
    fn zwzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1392
    fn zwzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1395
    fn zwwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1398
    fn zwwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1401
    fn zwwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1404
    fn zwww(self) -> Self;
    // src/swizzles/vec_traits.rs:1407
    fn wxxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1410
    fn wxxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1413
    fn wxxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1416
    fn wxxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1419
    fn wxyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1422
    fn wxyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1425
    fn wxyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1428
    fn wxyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1431
    fn wxzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1434
    fn wxzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1437
    fn wxzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1440
    fn wxzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1443
    fn wxwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1446
    fn wxwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1449
    fn wxwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1452
    fn wxww(self) -> Self;
    // src/swizzles/vec_traits.rs:1455
    fn wyxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1458
    fn wyxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1461
    fn wyxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1464
    fn wyxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1467
    fn wyyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1470
    fn wyyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1473
    fn wyyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1476
    fn wyyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1479
    fn wyzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1482
    fn wyzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1485
    fn wyzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1488
    fn wyzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1491
    fn wywx(self) -> Self;
    // src/swizzles/vec_traits.rs:1494
    fn wywy(self) -> Self;
    // src/swizzles/vec_traits.rs:1497
    fn wywz(self) -> Self;
    // src/swizzles/vec_traits.rs:1500
    fn wyww(self) -> Self;
    // src/swizzles/vec_traits.rs:1503
    fn wzxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1506
    fn wzxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1509
    fn wzxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1512
    fn wzxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1515
    fn wzyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1518
    fn wzyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1521
    fn wzyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1524
    fn wzyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1527
    fn wzzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1530
    fn wzzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1533
    fn wzzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1536
    fn wzzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1539
    fn wzwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1542
    fn wzwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1545
    fn wzwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1548
    fn wzww(self) -> Self;
    // src/swizzles/vec_traits.rs:1551
    fn wwxx(self) -> Self;
    // src/swizzles/vec_traits.rs:1554
    fn wwxy(self) -> Self;
    // src/swizzles/vec_traits.rs:1557
    fn wwxz(self) -> Self;
    // src/swizzles/vec_traits.rs:1560
    fn wwxw(self) -> Self;
    // src/swizzles/vec_traits.rs:1563
    fn wwyx(self) -> Self;
    // src/swizzles/vec_traits.rs:1566
    fn wwyy(self) -> Self;
    // src/swizzles/vec_traits.rs:1569
    fn wwyz(self) -> Self;
    // src/swizzles/vec_traits.rs:1572
    fn wwyw(self) -> Self;
    // src/swizzles/vec_traits.rs:1575
    fn wwzx(self) -> Self;
    // src/swizzles/vec_traits.rs:1578
    fn wwzy(self) -> Self;
    // src/swizzles/vec_traits.rs:1581
    fn wwzz(self) -> Self;
    // src/swizzles/vec_traits.rs:1584
    fn wwzw(self) -> Self;
    // src/swizzles/vec_traits.rs:1587
    fn wwwx(self) -> Self;
    // src/swizzles/vec_traits.rs:1590
    fn wwwy(self) -> Self;
    // src/swizzles/vec_traits.rs:1593
    fn wwwz(self) -> Self;
    // src/swizzles/vec_traits.rs:1596
    fn wwww(self) -> Self;
}

// src/swizzles/vec2_impl.rs:5
impl Vec2Swizzles for Vec2 {
    // src/swizzles/vec2_impl.rs:6
    type Vec3 = Vec3;
    // src/swizzles/vec2_impl.rs:8
    type Vec4 = Vec4;
    // src/swizzles/vec2_impl.rs:11
    fn xx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:19
    fn yx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:27
    fn yy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:35
    fn xxx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:40
    fn xxy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:45
    fn xyx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:50
    fn xyy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:55
    fn yxx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:60
    fn yxy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:65
    fn yyx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:70
    fn yyy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:75
    fn xxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:80
    fn xxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:85
    fn xxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:90
    fn xxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:95
    fn xyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:100
    fn xyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:105
    fn xyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:110
    fn xyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:115
    fn yxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:120
    fn yxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:125
    fn yxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:130
    fn yxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:135
    fn yyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:140
    fn yyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:145
    fn yyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec2_impl.rs:150
    fn yyyy(self) -> Vec4 {
        todo!()
    }
}

// src/swizzles/vec3_impl.rs:5
impl Vec3Swizzles for Vec3 {
    // src/swizzles/vec3_impl.rs:6
    type Vec2 = Vec2;
    // src/swizzles/vec3_impl.rs:8
    type Vec4 = Vec4;
    // src/swizzles/vec3_impl.rs:11
    fn xx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:19
    fn xy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:27
    fn with_xy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:32
    fn xz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:40
    fn with_xz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:45
    fn yx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:53
    fn with_yx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:58
    fn yy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:66
    fn yz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:74
    fn with_yz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:79
    fn zx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:87
    fn with_zx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:92
    fn zy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:100
    fn with_zy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:105
    fn zz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:113
    fn xxx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:118
    fn xxy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:123
    fn xxz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:128
    fn xyx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:133
    fn xyy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:138
    fn xzx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:143
    fn xzy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:148
    fn xzz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:153
    fn yxx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:158
    fn yxy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:163
    fn yxz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:168
    fn yyx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:173
    fn yyy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:178
    fn yyz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:183
    fn yzx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:188
    fn yzy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:193
    fn yzz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:198
    fn zxx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:203
    fn zxy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:208
    fn zxz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:213
    fn zyx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:218
    fn zyy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:223
    fn zyz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:228
    fn zzx(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:233
    fn zzy(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:238
    fn zzz(self) -> Self {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:243
    fn xxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:248
    fn xxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:253
    fn xxxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:258
    fn xxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:263
    fn xxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:268
    fn xxyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:273
    fn xxzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:278
    fn xxzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:283
    fn xxzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:288
    fn xyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:293
    fn xyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:298
    fn xyxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:303
    fn xyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:308
    fn xyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:313
    fn xyyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:318
    fn xyzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:323
    fn xyzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:328
    fn xyzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:333
    fn xzxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:338
    fn xzxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:343
    fn xzxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:348
    fn xzyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:353
    fn xzyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:358
    fn xzyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:363
    fn xzzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:368
    fn xzzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:373
    fn xzzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:378
    fn yxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:383
    fn yxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:388
    fn yxxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:393
    fn yxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:398
    fn yxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:403
    fn yxyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:408
    fn yxzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:413
    fn yxzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:418
    fn yxzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:423
    fn yyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:428
    fn yyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:433
    fn yyxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:438
    fn yyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:443
    fn yyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:448
    fn yyyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:453
    fn yyzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:458
    fn yyzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:463
    fn yyzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:468
    fn yzxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:473
    fn yzxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:478
    fn yzxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:483
    fn yzyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:488
    fn yzyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:493
    fn yzyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:498
    fn yzzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:503
    fn yzzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:508
    fn yzzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:513
    fn zxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:518
    fn zxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:523
    fn zxxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:528
    fn zxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:533
    fn zxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:538
    fn zxyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:543
    fn zxzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:548
    fn zxzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:553
    fn zxzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:558
    fn zyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:563
    fn zyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:568
    fn zyxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:573
    fn zyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:578
    fn zyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:583
    fn zyyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:588
    fn zyzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:593
    fn zyzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:598
    fn zyzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:603
    fn zzxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:608
    fn zzxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:613
    fn zzxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:618
    fn zzyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:623
    fn zzyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:628
    fn zzyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:633
    fn zzzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:638
    fn zzzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/vec3_impl.rs:643
    fn zzzz(self) -> Vec4 {
        todo!()
    }
}

// src/swizzles/sse2/vec3a_impl.rs:12
impl Vec3Swizzles for Vec3A {
    // src/swizzles/sse2/vec3a_impl.rs:13
    type Vec2 = Vec2;
    // src/swizzles/sse2/vec3a_impl.rs:15
    type Vec4 = Vec4;
    // src/swizzles/sse2/vec3a_impl.rs:18
    fn xx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:26
    fn xy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:34
    fn with_xy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:39
    fn xz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:47
    fn with_xz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:52
    fn yx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:60
    fn with_yx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:65
    fn yy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:73
    fn yz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:81
    fn with_yz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:86
    fn zx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:94
    fn with_zx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:99
    fn zy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:107
    fn with_zy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:112
    fn zz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:120
    fn xxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:125
    fn xxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:130
    fn xxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:135
    fn xyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:140
    fn xyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:145
    fn xzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:150
    fn xzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:155
    fn xzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:160
    fn yxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:165
    fn yxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:170
    fn yxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:175
    fn yyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:180
    fn yyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:185
    fn yyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:190
    fn yzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:195
    fn yzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:200
    fn yzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:205
    fn zxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:210
    fn zxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:215
    fn zxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:220
    fn zyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:225
    fn zyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:230
    fn zyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:235
    fn zzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:240
    fn zzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:245
    fn zzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:250
    fn xxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:255
    fn xxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:260
    fn xxxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:265
    fn xxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:270
    fn xxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:275
    fn xxyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:280
    fn xxzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:285
    fn xxzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:290
    fn xxzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:295
    fn xyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:300
    fn xyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:305
    fn xyxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:310
    fn xyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:315
    fn xyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:320
    fn xyyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:325
    fn xyzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:330
    fn xyzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:335
    fn xyzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:340
    fn xzxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:345
    fn xzxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:350
    fn xzxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:355
    fn xzyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:360
    fn xzyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:365
    fn xzyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:370
    fn xzzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:375
    fn xzzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:380
    fn xzzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:385
    fn yxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:390
    fn yxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:395
    fn yxxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:400
    fn yxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:405
    fn yxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:410
    fn yxyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:415
    fn yxzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:420
    fn yxzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:425
    fn yxzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:430
    fn yyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:435
    fn yyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:440
    fn yyxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:445
    fn yyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:450
    fn yyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:455
    fn yyyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:460
    fn yyzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:465
    fn yyzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:470
    fn yyzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:475
    fn yzxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:480
    fn yzxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:485
    fn yzxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:490
    fn yzyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:495
    fn yzyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:500
    fn yzyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:505
    fn yzzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:510
    fn yzzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:515
    fn yzzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:520
    fn zxxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:525
    fn zxxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:530
    fn zxxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:535
    fn zxyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:540
    fn zxyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:545
    fn zxyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:550
    fn zxzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:555
    fn zxzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:560
    fn zxzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:565
    fn zyxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:570
    fn zyxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:575
    fn zyxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:580
    fn zyyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:585
    fn zyyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:590
    fn zyyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:595
    fn zyzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:600
    fn zyzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:605
    fn zyzz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:610
    fn zzxx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:615
    fn zzxy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:620
    fn zzxz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:625
    fn zzyx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:630
    fn zzyy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:635
    fn zzyz(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:640
    fn zzzx(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:645
    fn zzzy(self) -> Vec4 {
        todo!()
    }
    // src/swizzles/sse2/vec3a_impl.rs:650
    fn zzzz(self) -> Vec4 {
        todo!()
    }
}

// src/swizzles/sse2/vec4_impl.rs:12
impl Vec4Swizzles for Vec4 {
    // src/swizzles/sse2/vec4_impl.rs:13
    type Vec2 = Vec2;
    // src/swizzles/sse2/vec4_impl.rs:15
    type Vec3 = Vec3;
    // src/swizzles/sse2/vec4_impl.rs:18
    fn xx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:26
    fn xy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:34
    fn with_xy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:39
    fn xz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:47
    fn with_xz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:52
    fn xw(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:60
    fn with_xw(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:65
    fn yx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:73
    fn with_yx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:78
    fn yy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:86
    fn yz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:94
    fn with_yz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:99
    fn yw(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:107
    fn with_yw(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:112
    fn zx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:120
    fn with_zx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:125
    fn zy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:133
    fn with_zy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:138
    fn zz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:146
    fn zw(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:154
    fn with_zw(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:159
    fn wx(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:167
    fn with_wx(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:172
    fn wy(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:180
    fn with_wy(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:185
    fn wz(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:193
    fn with_wz(self, rhs: Vec2) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:198
    fn ww(self) -> Vec2 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:206
    fn xxx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:211
    fn xxy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:216
    fn xxz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:221
    fn xxw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:226
    fn xyx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:231
    fn xyy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:236
    fn xyz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:241
    fn with_xyz(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:246
    fn xyw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:251
    fn with_xyw(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:256
    fn xzx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:261
    fn xzy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:266
    fn with_xzy(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:271
    fn xzz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:276
    fn xzw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:281
    fn with_xzw(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:286
    fn xwx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:291
    fn xwy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:296
    fn with_xwy(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:301
    fn xwz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:306
    fn with_xwz(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:311
    fn xww(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:316
    fn yxx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:321
    fn yxy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:326
    fn yxz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:331
    fn with_yxz(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:336
    fn yxw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:341
    fn with_yxw(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:346
    fn yyx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:351
    fn yyy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:356
    fn yyz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:361
    fn yyw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:366
    fn yzx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:371
    fn with_yzx(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:376
    fn yzy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:381
    fn yzz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:386
    fn yzw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:391
    fn with_yzw(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:396
    fn ywx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:401
    fn with_ywx(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:406
    fn ywy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:411
    fn ywz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:416
    fn with_ywz(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:421
    fn yww(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:426
    fn zxx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:431
    fn zxy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:436
    fn with_zxy(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:441
    fn zxz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:446
    fn zxw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:451
    fn with_zxw(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:456
    fn zyx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:461
    fn with_zyx(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:466
    fn zyy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:471
    fn zyz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:476
    fn zyw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:481
    fn with_zyw(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:486
    fn zzx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:491
    fn zzy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:496
    fn zzz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:501
    fn zzw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:506
    fn zwx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:511
    fn with_zwx(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:516
    fn zwy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:521
    fn with_zwy(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:526
    fn zwz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:531
    fn zww(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:536
    fn wxx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:541
    fn wxy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:546
    fn with_wxy(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:551
    fn wxz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:556
    fn with_wxz(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:561
    fn wxw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:566
    fn wyx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:571
    fn with_wyx(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:576
    fn wyy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:581
    fn wyz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:586
    fn with_wyz(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:591
    fn wyw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:596
    fn wzx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:601
    fn with_wzx(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:606
    fn wzy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:611
    fn with_wzy(self, rhs: Vec3) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:616
    fn wzz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:621
    fn wzw(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:626
    fn wwx(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:631
    fn wwy(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:636
    fn wwz(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:641
    fn www(self) -> Vec3 {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:646
    fn xxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:651
    fn xxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:656
    fn xxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:661
    fn xxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:666
    fn xxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:671
    fn xxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:676
    fn xxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:681
    fn xxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:686
    fn xxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:691
    fn xxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:696
    fn xxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:701
    fn xxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:706
    fn xxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:711
    fn xxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:716
    fn xxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:721
    fn xxww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:726
    fn xyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:731
    fn xyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:736
    fn xyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:741
    fn xyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:746
    fn xyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:751
    fn xyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:756
    fn xyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:761
    fn xyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:766
    fn xyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:771
    fn xyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:776
    fn xyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:781
    fn xywx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:786
    fn xywy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:791
    fn xywz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:796
    fn xyww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:801
    fn xzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:806
    fn xzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:811
    fn xzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:816
    fn xzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:821
    fn xzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:826
    fn xzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:831
    fn xzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:836
    fn xzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:841
    fn xzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:846
    fn xzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:851
    fn xzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:856
    fn xzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:861
    fn xzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:866
    fn xzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:871
    fn xzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:876
    fn xzww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:881
    fn xwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:886
    fn xwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:891
    fn xwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:896
    fn xwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:901
    fn xwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:906
    fn xwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:911
    fn xwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:916
    fn xwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:921
    fn xwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:926
    fn xwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:931
    fn xwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:936
    fn xwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:941
    fn xwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:946
    fn xwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:951
    fn xwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:956
    fn xwww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:961
    fn yxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:966
    fn yxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:971
    fn yxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:976
    fn yxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:981
    fn yxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:986
    fn yxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:991
    fn yxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:996
    fn yxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1001
    fn yxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1006
    fn yxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1011
    fn yxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1016
    fn yxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1021
    fn yxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1026
    fn yxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1031
    fn yxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1036
    fn yxww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1041
    fn yyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1046
    fn yyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1051
    fn yyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1056
    fn yyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1061
    fn yyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1066
    fn yyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1071
    fn yyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1076
    fn yyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1081
    fn yyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1086
    fn yyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1091
    fn yyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1096
    fn yyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1101
    fn yywx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1106
    fn yywy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1111
    fn yywz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1116
    fn yyww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1121
    fn yzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1126
    fn yzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1131
    fn yzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1136
    fn yzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1141
    fn yzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1146
    fn yzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1151
    fn yzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1156
    fn yzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1161
    fn yzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1166
    fn yzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1171
    fn yzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1176
    fn yzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1181
    fn yzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1186
    fn yzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1191
    fn yzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1196
    fn yzww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1201
    fn ywxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1206
    fn ywxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1211
    fn ywxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1216
    fn ywxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1221
    fn ywyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1226
    fn ywyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1231
    fn ywyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1236
    fn ywyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1241
    fn ywzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1246
    fn ywzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1251
    fn ywzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1256
    fn ywzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1261
    fn ywwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1266
    fn ywwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1271
    fn ywwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1276
    fn ywww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1281
    fn zxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1286
    fn zxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1291
    fn zxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1296
    fn zxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1301
    fn zxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1306
    fn zxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1311
    fn zxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1316
    fn zxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1321
    fn zxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1326
    fn zxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1331
    fn zxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1336
    fn zxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1341
    fn zxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1346
    fn zxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1351
    fn zxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1356
    fn zxww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1361
    fn zyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1366
    fn zyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1371
    fn zyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1376
    fn zyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1381
    fn zyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1386
    fn zyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1391
    fn zyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1396
    fn zyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1401
    fn zyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1406
    fn zyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1411
    fn zyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1416
    fn zyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1421
    fn zywx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1426
    fn zywy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1431
    fn zywz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1436
    fn zyww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1441
    fn zzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1446
    fn zzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1451
    fn zzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1456
    fn zzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1461
    fn zzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1466
    fn zzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1471
    fn zzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1476
    fn zzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1481
    fn zzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1486
    fn zzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1491
    fn zzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1496
    fn zzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1501
    fn zzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1506
    fn zzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1511
    fn zzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1516
    fn zzww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1521
    fn zwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1526
    fn zwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1531
    fn zwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1536
    fn zwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1541
    fn zwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1546
    fn zwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1551
    fn zwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1556
    fn zwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1561
    fn zwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1566
    fn zwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1571
    fn zwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1576
    fn zwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1581
    fn zwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1586
    fn zwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1591
    fn zwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1596
    fn zwww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1601
    fn wxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1606
    fn wxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1611
    fn wxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1616
    fn wxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1621
    fn wxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1626
    fn wxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1631
    fn wxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1636
    fn wxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1641
    fn wxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1646
    fn wxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1651
    fn wxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1656
    fn wxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1661
    fn wxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1666
    fn wxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1671
    fn wxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1676
    fn wxww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1681
    fn wyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1686
    fn wyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1691
    fn wyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1696
    fn wyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1701
    fn wyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1706
    fn wyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1711
    fn wyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1716
    fn wyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1721
    fn wyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1726
    fn wyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1731
    fn wyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1736
    fn wyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1741
    fn wywx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1746
    fn wywy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1751
    fn wywz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1756
    fn wyww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1761
    fn wzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1766
    fn wzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1771
    fn wzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1776
    fn wzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1781
    fn wzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1786
    fn wzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1791
    fn wzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1796
    fn wzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1801
    fn wzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1806
    fn wzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1811
    fn wzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1816
    fn wzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1821
    fn wzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1826
    fn wzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1831
    fn wzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1836
    fn wzww(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1841
    fn wwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1846
    fn wwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1851
    fn wwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1856
    fn wwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1861
    fn wwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1866
    fn wwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1871
    fn wwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1876
    fn wwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1881
    fn wwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1886
    fn wwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1891
    fn wwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1896
    fn wwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1901
    fn wwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1906
    fn wwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1911
    fn wwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/sse2/vec4_impl.rs:1916
    fn wwww(self) -> Self {
        todo!()
    }
}

// src/swizzles/uvec2_impl.rs:5
impl Vec2Swizzles for UVec2 {
    // src/swizzles/uvec2_impl.rs:6
    type Vec3 = UVec3;
    // src/swizzles/uvec2_impl.rs:8
    type Vec4 = UVec4;
    // src/swizzles/uvec2_impl.rs:11
    fn xx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:19
    fn yx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:27
    fn yy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:35
    fn xxx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:40
    fn xxy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:45
    fn xyx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:50
    fn xyy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:55
    fn yxx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:60
    fn yxy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:65
    fn yyx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:70
    fn yyy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:75
    fn xxxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:80
    fn xxxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:85
    fn xxyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:90
    fn xxyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:95
    fn xyxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:100
    fn xyxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:105
    fn xyyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:110
    fn xyyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:115
    fn yxxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:120
    fn yxxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:125
    fn yxyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:130
    fn yxyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:135
    fn yyxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:140
    fn yyxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:145
    fn yyyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec2_impl.rs:150
    fn yyyy(self) -> UVec4 {
        todo!()
    }
}

// src/swizzles/uvec3_impl.rs:5
impl Vec3Swizzles for UVec3 {
    // src/swizzles/uvec3_impl.rs:6
    type Vec2 = UVec2;
    // src/swizzles/uvec3_impl.rs:8
    type Vec4 = UVec4;
    // src/swizzles/uvec3_impl.rs:11
    fn xx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:19
    fn xy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:27
    fn with_xy(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:32
    fn xz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:40
    fn with_xz(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:45
    fn yx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:53
    fn with_yx(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:58
    fn yy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:66
    fn yz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:74
    fn with_yz(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:79
    fn zx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:87
    fn with_zx(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:92
    fn zy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:100
    fn with_zy(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:105
    fn zz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:113
    fn xxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:118
    fn xxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:123
    fn xxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:128
    fn xyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:133
    fn xyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:138
    fn xzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:143
    fn xzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:148
    fn xzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:153
    fn yxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:158
    fn yxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:163
    fn yxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:168
    fn yyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:173
    fn yyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:178
    fn yyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:183
    fn yzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:188
    fn yzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:193
    fn yzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:198
    fn zxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:203
    fn zxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:208
    fn zxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:213
    fn zyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:218
    fn zyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:223
    fn zyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:228
    fn zzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:233
    fn zzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:238
    fn zzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:243
    fn xxxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:248
    fn xxxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:253
    fn xxxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:258
    fn xxyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:263
    fn xxyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:268
    fn xxyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:273
    fn xxzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:278
    fn xxzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:283
    fn xxzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:288
    fn xyxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:293
    fn xyxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:298
    fn xyxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:303
    fn xyyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:308
    fn xyyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:313
    fn xyyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:318
    fn xyzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:323
    fn xyzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:328
    fn xyzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:333
    fn xzxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:338
    fn xzxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:343
    fn xzxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:348
    fn xzyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:353
    fn xzyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:358
    fn xzyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:363
    fn xzzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:368
    fn xzzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:373
    fn xzzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:378
    fn yxxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:383
    fn yxxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:388
    fn yxxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:393
    fn yxyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:398
    fn yxyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:403
    fn yxyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:408
    fn yxzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:413
    fn yxzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:418
    fn yxzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:423
    fn yyxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:428
    fn yyxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:433
    fn yyxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:438
    fn yyyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:443
    fn yyyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:448
    fn yyyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:453
    fn yyzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:458
    fn yyzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:463
    fn yyzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:468
    fn yzxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:473
    fn yzxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:478
    fn yzxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:483
    fn yzyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:488
    fn yzyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:493
    fn yzyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:498
    fn yzzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:503
    fn yzzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:508
    fn yzzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:513
    fn zxxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:518
    fn zxxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:523
    fn zxxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:528
    fn zxyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:533
    fn zxyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:538
    fn zxyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:543
    fn zxzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:548
    fn zxzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:553
    fn zxzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:558
    fn zyxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:563
    fn zyxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:568
    fn zyxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:573
    fn zyyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:578
    fn zyyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:583
    fn zyyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:588
    fn zyzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:593
    fn zyzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:598
    fn zyzz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:603
    fn zzxx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:608
    fn zzxy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:613
    fn zzxz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:618
    fn zzyx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:623
    fn zzyy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:628
    fn zzyz(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:633
    fn zzzx(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:638
    fn zzzy(self) -> UVec4 {
        todo!()
    }
    // src/swizzles/uvec3_impl.rs:643
    fn zzzz(self) -> UVec4 {
        todo!()
    }
}

// src/swizzles/uvec4_impl.rs:5
impl Vec4Swizzles for UVec4 {
    // src/swizzles/uvec4_impl.rs:6
    type Vec2 = UVec2;
    // src/swizzles/uvec4_impl.rs:8
    type Vec3 = UVec3;
    // src/swizzles/uvec4_impl.rs:11
    fn xx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:19
    fn xy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:27
    fn with_xy(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:32
    fn xz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:40
    fn with_xz(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:45
    fn xw(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:53
    fn with_xw(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:58
    fn yx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:66
    fn with_yx(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:71
    fn yy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:79
    fn yz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:87
    fn with_yz(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:92
    fn yw(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:100
    fn with_yw(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:105
    fn zx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:113
    fn with_zx(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:118
    fn zy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:126
    fn with_zy(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:131
    fn zz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:139
    fn zw(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:147
    fn with_zw(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:152
    fn wx(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:160
    fn with_wx(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:165
    fn wy(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:173
    fn with_wy(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:178
    fn wz(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:186
    fn with_wz(self, rhs: UVec2) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:191
    fn ww(self) -> UVec2 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:199
    fn xxx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:204
    fn xxy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:209
    fn xxz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:214
    fn xxw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:219
    fn xyx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:224
    fn xyy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:229
    fn xyz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:234
    fn with_xyz(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:239
    fn xyw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:244
    fn with_xyw(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:249
    fn xzx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:254
    fn xzy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:259
    fn with_xzy(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:264
    fn xzz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:269
    fn xzw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:274
    fn with_xzw(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:279
    fn xwx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:284
    fn xwy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:289
    fn with_xwy(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:294
    fn xwz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:299
    fn with_xwz(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:304
    fn xww(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:309
    fn yxx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:314
    fn yxy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:319
    fn yxz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:324
    fn with_yxz(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:329
    fn yxw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:334
    fn with_yxw(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:339
    fn yyx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:344
    fn yyy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:349
    fn yyz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:354
    fn yyw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:359
    fn yzx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:364
    fn with_yzx(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:369
    fn yzy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:374
    fn yzz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:379
    fn yzw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:384
    fn with_yzw(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:389
    fn ywx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:394
    fn with_ywx(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:399
    fn ywy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:404
    fn ywz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:409
    fn with_ywz(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:414
    fn yww(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:419
    fn zxx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:424
    fn zxy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:429
    fn with_zxy(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:434
    fn zxz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:439
    fn zxw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:444
    fn with_zxw(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:449
    fn zyx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:454
    fn with_zyx(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:459
    fn zyy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:464
    fn zyz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:469
    fn zyw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:474
    fn with_zyw(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:479
    fn zzx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:484
    fn zzy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:489
    fn zzz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:494
    fn zzw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:499
    fn zwx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:504
    fn with_zwx(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:509
    fn zwy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:514
    fn with_zwy(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:519
    fn zwz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:524
    fn zww(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:529
    fn wxx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:534
    fn wxy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:539
    fn with_wxy(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:544
    fn wxz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:549
    fn with_wxz(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:554
    fn wxw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:559
    fn wyx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:564
    fn with_wyx(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:569
    fn wyy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:574
    fn wyz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:579
    fn with_wyz(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:584
    fn wyw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:589
    fn wzx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:594
    fn with_wzx(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:599
    fn wzy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:604
    fn with_wzy(self, rhs: UVec3) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:609
    fn wzz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:614
    fn wzw(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:619
    fn wwx(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:624
    fn wwy(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:629
    fn wwz(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:634
    fn www(self) -> UVec3 {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:639
    fn xxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:644
    fn xxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:649
    fn xxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:654
    fn xxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:659
    fn xxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:664
    fn xxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:669
    fn xxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:674
    fn xxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:679
    fn xxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:684
    fn xxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:689
    fn xxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:694
    fn xxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:699
    fn xxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:704
    fn xxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:709
    fn xxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:714
    fn xxww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:719
    fn xyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:724
    fn xyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:729
    fn xyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:734
    fn xyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:739
    fn xyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:744
    fn xyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:749
    fn xyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:754
    fn xyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:759
    fn xyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:764
    fn xyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:769
    fn xyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:774
    fn xywx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:779
    fn xywy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:784
    fn xywz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:789
    fn xyww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:794
    fn xzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:799
    fn xzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:804
    fn xzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:809
    fn xzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:814
    fn xzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:819
    fn xzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:824
    fn xzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:829
    fn xzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:834
    fn xzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:839
    fn xzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:844
    fn xzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:849
    fn xzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:854
    fn xzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:859
    fn xzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:864
    fn xzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:869
    fn xzww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:874
    fn xwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:879
    fn xwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:884
    fn xwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:889
    fn xwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:894
    fn xwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:899
    fn xwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:904
    fn xwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:909
    fn xwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:914
    fn xwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:919
    fn xwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:924
    fn xwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:929
    fn xwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:934
    fn xwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:939
    fn xwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:944
    fn xwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:949
    fn xwww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:954
    fn yxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:959
    fn yxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:964
    fn yxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:969
    fn yxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:974
    fn yxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:979
    fn yxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:984
    fn yxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:989
    fn yxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:994
    fn yxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:999
    fn yxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1004
    fn yxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1009
    fn yxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1014
    fn yxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1019
    fn yxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1024
    fn yxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1029
    fn yxww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1034
    fn yyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1039
    fn yyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1044
    fn yyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1049
    fn yyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1054
    fn yyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1059
    fn yyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1064
    fn yyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1069
    fn yyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1074
    fn yyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1079
    fn yyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1084
    fn yyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1089
    fn yyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1094
    fn yywx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1099
    fn yywy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1104
    fn yywz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1109
    fn yyww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1114
    fn yzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1119
    fn yzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1124
    fn yzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1129
    fn yzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1134
    fn yzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1139
    fn yzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1144
    fn yzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1149
    fn yzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1154
    fn yzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1159
    fn yzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1164
    fn yzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1169
    fn yzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1174
    fn yzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1179
    fn yzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1184
    fn yzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1189
    fn yzww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1194
    fn ywxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1199
    fn ywxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1204
    fn ywxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1209
    fn ywxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1214
    fn ywyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1219
    fn ywyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1224
    fn ywyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1229
    fn ywyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1234
    fn ywzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1239
    fn ywzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1244
    fn ywzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1249
    fn ywzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1254
    fn ywwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1259
    fn ywwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1264
    fn ywwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1269
    fn ywww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1274
    fn zxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1279
    fn zxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1284
    fn zxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1289
    fn zxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1294
    fn zxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1299
    fn zxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1304
    fn zxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1309
    fn zxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1314
    fn zxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1319
    fn zxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1324
    fn zxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1329
    fn zxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1334
    fn zxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1339
    fn zxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1344
    fn zxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1349
    fn zxww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1354
    fn zyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1359
    fn zyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1364
    fn zyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1369
    fn zyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1374
    fn zyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1379
    fn zyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1384
    fn zyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1389
    fn zyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1394
    fn zyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1399
    fn zyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1404
    fn zyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1409
    fn zyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1414
    fn zywx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1419
    fn zywy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1424
    fn zywz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1429
    fn zyww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1434
    fn zzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1439
    fn zzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1444
    fn zzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1449
    fn zzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1454
    fn zzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1459
    fn zzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1464
    fn zzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1469
    fn zzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1474
    fn zzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1479
    fn zzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1484
    fn zzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1489
    fn zzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1494
    fn zzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1499
    fn zzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1504
    fn zzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1509
    fn zzww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1514
    fn zwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1519
    fn zwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1524
    fn zwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1529
    fn zwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1534
    fn zwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1539
    fn zwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1544
    fn zwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1549
    fn zwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1554
    fn zwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1559
    fn zwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1564
    fn zwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1569
    fn zwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1574
    fn zwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1579
    fn zwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1584
    fn zwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1589
    fn zwww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1594
    fn wxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1599
    fn wxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1604
    fn wxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1609
    fn wxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1614
    fn wxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1619
    fn wxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1624
    fn wxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1629
    fn wxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1634
    fn wxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1639
    fn wxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1644
    fn wxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1649
    fn wxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1654
    fn wxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1659
    fn wxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1664
    fn wxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1669
    fn wxww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1674
    fn wyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1679
    fn wyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1684
    fn wyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1689
    fn wyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1694
    fn wyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1699
    fn wyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1704
    fn wyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1709
    fn wyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1714
    fn wyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1719
    fn wyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1724
    fn wyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1729
    fn wyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1734
    fn wywx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1739
    fn wywy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1744
    fn wywz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1749
    fn wyww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1754
    fn wzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1759
    fn wzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1764
    fn wzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1769
    fn wzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1774
    fn wzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1779
    fn wzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1784
    fn wzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1789
    fn wzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1794
    fn wzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1799
    fn wzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1804
    fn wzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1809
    fn wzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1814
    fn wzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1819
    fn wzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1824
    fn wzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1829
    fn wzww(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1834
    fn wwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1839
    fn wwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1844
    fn wwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1849
    fn wwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1854
    fn wwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1859
    fn wwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1864
    fn wwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1869
    fn wwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1874
    fn wwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1879
    fn wwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1884
    fn wwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1889
    fn wwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1894
    fn wwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1899
    fn wwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1904
    fn wwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/uvec4_impl.rs:1909
    fn wwww(self) -> Self {
        todo!()
    }
}

// src/swizzles/ivec2_impl.rs:5
impl Vec2Swizzles for IVec2 {
    // src/swizzles/ivec2_impl.rs:6
    type Vec3 = IVec3;
    // src/swizzles/ivec2_impl.rs:8
    type Vec4 = IVec4;
    // src/swizzles/ivec2_impl.rs:11
    fn xx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:19
    fn yx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:27
    fn yy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:35
    fn xxx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:40
    fn xxy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:45
    fn xyx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:50
    fn xyy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:55
    fn yxx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:60
    fn yxy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:65
    fn yyx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:70
    fn yyy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:75
    fn xxxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:80
    fn xxxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:85
    fn xxyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:90
    fn xxyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:95
    fn xyxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:100
    fn xyxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:105
    fn xyyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:110
    fn xyyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:115
    fn yxxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:120
    fn yxxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:125
    fn yxyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:130
    fn yxyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:135
    fn yyxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:140
    fn yyxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:145
    fn yyyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec2_impl.rs:150
    fn yyyy(self) -> IVec4 {
        todo!()
    }
}

// src/swizzles/ivec3_impl.rs:5
impl Vec3Swizzles for IVec3 {
    // src/swizzles/ivec3_impl.rs:6
    type Vec2 = IVec2;
    // src/swizzles/ivec3_impl.rs:8
    type Vec4 = IVec4;
    // src/swizzles/ivec3_impl.rs:11
    fn xx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:19
    fn xy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:27
    fn with_xy(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:32
    fn xz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:40
    fn with_xz(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:45
    fn yx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:53
    fn with_yx(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:58
    fn yy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:66
    fn yz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:74
    fn with_yz(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:79
    fn zx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:87
    fn with_zx(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:92
    fn zy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:100
    fn with_zy(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:105
    fn zz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:113
    fn xxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:118
    fn xxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:123
    fn xxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:128
    fn xyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:133
    fn xyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:138
    fn xzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:143
    fn xzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:148
    fn xzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:153
    fn yxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:158
    fn yxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:163
    fn yxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:168
    fn yyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:173
    fn yyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:178
    fn yyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:183
    fn yzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:188
    fn yzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:193
    fn yzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:198
    fn zxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:203
    fn zxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:208
    fn zxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:213
    fn zyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:218
    fn zyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:223
    fn zyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:228
    fn zzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:233
    fn zzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:238
    fn zzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:243
    fn xxxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:248
    fn xxxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:253
    fn xxxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:258
    fn xxyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:263
    fn xxyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:268
    fn xxyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:273
    fn xxzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:278
    fn xxzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:283
    fn xxzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:288
    fn xyxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:293
    fn xyxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:298
    fn xyxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:303
    fn xyyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:308
    fn xyyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:313
    fn xyyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:318
    fn xyzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:323
    fn xyzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:328
    fn xyzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:333
    fn xzxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:338
    fn xzxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:343
    fn xzxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:348
    fn xzyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:353
    fn xzyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:358
    fn xzyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:363
    fn xzzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:368
    fn xzzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:373
    fn xzzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:378
    fn yxxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:383
    fn yxxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:388
    fn yxxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:393
    fn yxyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:398
    fn yxyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:403
    fn yxyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:408
    fn yxzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:413
    fn yxzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:418
    fn yxzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:423
    fn yyxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:428
    fn yyxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:433
    fn yyxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:438
    fn yyyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:443
    fn yyyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:448
    fn yyyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:453
    fn yyzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:458
    fn yyzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:463
    fn yyzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:468
    fn yzxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:473
    fn yzxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:478
    fn yzxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:483
    fn yzyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:488
    fn yzyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:493
    fn yzyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:498
    fn yzzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:503
    fn yzzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:508
    fn yzzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:513
    fn zxxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:518
    fn zxxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:523
    fn zxxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:528
    fn zxyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:533
    fn zxyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:538
    fn zxyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:543
    fn zxzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:548
    fn zxzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:553
    fn zxzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:558
    fn zyxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:563
    fn zyxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:568
    fn zyxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:573
    fn zyyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:578
    fn zyyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:583
    fn zyyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:588
    fn zyzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:593
    fn zyzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:598
    fn zyzz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:603
    fn zzxx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:608
    fn zzxy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:613
    fn zzxz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:618
    fn zzyx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:623
    fn zzyy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:628
    fn zzyz(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:633
    fn zzzx(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:638
    fn zzzy(self) -> IVec4 {
        todo!()
    }
    // src/swizzles/ivec3_impl.rs:643
    fn zzzz(self) -> IVec4 {
        todo!()
    }
}

// src/swizzles/ivec4_impl.rs:5
impl Vec4Swizzles for IVec4 {
    // src/swizzles/ivec4_impl.rs:6
    type Vec2 = IVec2;
    // src/swizzles/ivec4_impl.rs:8
    type Vec3 = IVec3;
    // src/swizzles/ivec4_impl.rs:11
    fn xx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:19
    fn xy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:27
    fn with_xy(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:32
    fn xz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:40
    fn with_xz(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:45
    fn xw(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:53
    fn with_xw(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:58
    fn yx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:66
    fn with_yx(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:71
    fn yy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:79
    fn yz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:87
    fn with_yz(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:92
    fn yw(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:100
    fn with_yw(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:105
    fn zx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:113
    fn with_zx(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:118
    fn zy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:126
    fn with_zy(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:131
    fn zz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:139
    fn zw(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:147
    fn with_zw(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:152
    fn wx(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:160
    fn with_wx(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:165
    fn wy(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:173
    fn with_wy(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:178
    fn wz(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:186
    fn with_wz(self, rhs: IVec2) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:191
    fn ww(self) -> IVec2 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:199
    fn xxx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:204
    fn xxy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:209
    fn xxz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:214
    fn xxw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:219
    fn xyx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:224
    fn xyy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:229
    fn xyz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:234
    fn with_xyz(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:239
    fn xyw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:244
    fn with_xyw(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:249
    fn xzx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:254
    fn xzy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:259
    fn with_xzy(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:264
    fn xzz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:269
    fn xzw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:274
    fn with_xzw(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:279
    fn xwx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:284
    fn xwy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:289
    fn with_xwy(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:294
    fn xwz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:299
    fn with_xwz(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:304
    fn xww(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:309
    fn yxx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:314
    fn yxy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:319
    fn yxz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:324
    fn with_yxz(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:329
    fn yxw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:334
    fn with_yxw(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:339
    fn yyx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:344
    fn yyy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:349
    fn yyz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:354
    fn yyw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:359
    fn yzx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:364
    fn with_yzx(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:369
    fn yzy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:374
    fn yzz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:379
    fn yzw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:384
    fn with_yzw(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:389
    fn ywx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:394
    fn with_ywx(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:399
    fn ywy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:404
    fn ywz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:409
    fn with_ywz(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:414
    fn yww(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:419
    fn zxx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:424
    fn zxy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:429
    fn with_zxy(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:434
    fn zxz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:439
    fn zxw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:444
    fn with_zxw(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:449
    fn zyx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:454
    fn with_zyx(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:459
    fn zyy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:464
    fn zyz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:469
    fn zyw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:474
    fn with_zyw(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:479
    fn zzx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:484
    fn zzy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:489
    fn zzz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:494
    fn zzw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:499
    fn zwx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:504
    fn with_zwx(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:509
    fn zwy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:514
    fn with_zwy(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:519
    fn zwz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:524
    fn zww(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:529
    fn wxx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:534
    fn wxy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:539
    fn with_wxy(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:544
    fn wxz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:549
    fn with_wxz(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:554
    fn wxw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:559
    fn wyx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:564
    fn with_wyx(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:569
    fn wyy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:574
    fn wyz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:579
    fn with_wyz(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:584
    fn wyw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:589
    fn wzx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:594
    fn with_wzx(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:599
    fn wzy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:604
    fn with_wzy(self, rhs: IVec3) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:609
    fn wzz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:614
    fn wzw(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:619
    fn wwx(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:624
    fn wwy(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:629
    fn wwz(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:634
    fn www(self) -> IVec3 {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:639
    fn xxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:644
    fn xxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:649
    fn xxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:654
    fn xxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:659
    fn xxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:664
    fn xxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:669
    fn xxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:674
    fn xxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:679
    fn xxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:684
    fn xxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:689
    fn xxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:694
    fn xxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:699
    fn xxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:704
    fn xxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:709
    fn xxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:714
    fn xxww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:719
    fn xyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:724
    fn xyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:729
    fn xyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:734
    fn xyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:739
    fn xyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:744
    fn xyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:749
    fn xyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:754
    fn xyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:759
    fn xyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:764
    fn xyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:769
    fn xyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:774
    fn xywx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:779
    fn xywy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:784
    fn xywz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:789
    fn xyww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:794
    fn xzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:799
    fn xzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:804
    fn xzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:809
    fn xzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:814
    fn xzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:819
    fn xzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:824
    fn xzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:829
    fn xzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:834
    fn xzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:839
    fn xzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:844
    fn xzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:849
    fn xzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:854
    fn xzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:859
    fn xzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:864
    fn xzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:869
    fn xzww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:874
    fn xwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:879
    fn xwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:884
    fn xwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:889
    fn xwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:894
    fn xwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:899
    fn xwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:904
    fn xwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:909
    fn xwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:914
    fn xwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:919
    fn xwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:924
    fn xwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:929
    fn xwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:934
    fn xwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:939
    fn xwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:944
    fn xwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:949
    fn xwww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:954
    fn yxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:959
    fn yxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:964
    fn yxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:969
    fn yxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:974
    fn yxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:979
    fn yxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:984
    fn yxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:989
    fn yxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:994
    fn yxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:999
    fn yxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1004
    fn yxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1009
    fn yxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1014
    fn yxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1019
    fn yxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1024
    fn yxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1029
    fn yxww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1034
    fn yyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1039
    fn yyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1044
    fn yyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1049
    fn yyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1054
    fn yyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1059
    fn yyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1064
    fn yyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1069
    fn yyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1074
    fn yyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1079
    fn yyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1084
    fn yyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1089
    fn yyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1094
    fn yywx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1099
    fn yywy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1104
    fn yywz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1109
    fn yyww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1114
    fn yzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1119
    fn yzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1124
    fn yzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1129
    fn yzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1134
    fn yzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1139
    fn yzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1144
    fn yzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1149
    fn yzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1154
    fn yzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1159
    fn yzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1164
    fn yzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1169
    fn yzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1174
    fn yzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1179
    fn yzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1184
    fn yzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1189
    fn yzww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1194
    fn ywxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1199
    fn ywxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1204
    fn ywxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1209
    fn ywxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1214
    fn ywyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1219
    fn ywyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1224
    fn ywyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1229
    fn ywyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1234
    fn ywzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1239
    fn ywzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1244
    fn ywzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1249
    fn ywzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1254
    fn ywwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1259
    fn ywwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1264
    fn ywwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1269
    fn ywww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1274
    fn zxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1279
    fn zxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1284
    fn zxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1289
    fn zxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1294
    fn zxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1299
    fn zxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1304
    fn zxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1309
    fn zxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1314
    fn zxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1319
    fn zxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1324
    fn zxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1329
    fn zxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1334
    fn zxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1339
    fn zxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1344
    fn zxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1349
    fn zxww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1354
    fn zyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1359
    fn zyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1364
    fn zyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1369
    fn zyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1374
    fn zyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1379
    fn zyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1384
    fn zyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1389
    fn zyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1394
    fn zyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1399
    fn zyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1404
    fn zyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1409
    fn zyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1414
    fn zywx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1419
    fn zywy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1424
    fn zywz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1429
    fn zyww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1434
    fn zzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1439
    fn zzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1444
    fn zzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1449
    fn zzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1454
    fn zzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1459
    fn zzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1464
    fn zzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1469
    fn zzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1474
    fn zzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1479
    fn zzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1484
    fn zzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1489
    fn zzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1494
    fn zzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1499
    fn zzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1504
    fn zzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1509
    fn zzww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1514
    fn zwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1519
    fn zwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1524
    fn zwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1529
    fn zwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1534
    fn zwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1539
    fn zwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1544
    fn zwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1549
    fn zwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1554
    fn zwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1559
    fn zwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1564
    fn zwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1569
    fn zwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1574
    fn zwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1579
    fn zwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1584
    fn zwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1589
    fn zwww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1594
    fn wxxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1599
    fn wxxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1604
    fn wxxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1609
    fn wxxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1614
    fn wxyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1619
    fn wxyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1624
    fn wxyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1629
    fn wxyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1634
    fn wxzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1639
    fn wxzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1644
    fn wxzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1649
    fn wxzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1654
    fn wxwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1659
    fn wxwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1664
    fn wxwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1669
    fn wxww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1674
    fn wyxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1679
    fn wyxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1684
    fn wyxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1689
    fn wyxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1694
    fn wyyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1699
    fn wyyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1704
    fn wyyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1709
    fn wyyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1714
    fn wyzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1719
    fn wyzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1724
    fn wyzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1729
    fn wyzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1734
    fn wywx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1739
    fn wywy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1744
    fn wywz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1749
    fn wyww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1754
    fn wzxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1759
    fn wzxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1764
    fn wzxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1769
    fn wzxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1774
    fn wzyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1779
    fn wzyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1784
    fn wzyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1789
    fn wzyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1794
    fn wzzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1799
    fn wzzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1804
    fn wzzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1809
    fn wzzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1814
    fn wzwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1819
    fn wzwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1824
    fn wzwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1829
    fn wzww(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1834
    fn wwxx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1839
    fn wwxy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1844
    fn wwxz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1849
    fn wwxw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1854
    fn wwyx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1859
    fn wwyy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1864
    fn wwyz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1869
    fn wwyw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1874
    fn wwzx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1879
    fn wwzy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1884
    fn wwzz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1889
    fn wwzw(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1894
    fn wwwx(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1899
    fn wwwy(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1904
    fn wwwz(self) -> Self {
        todo!()
    }
    // src/swizzles/ivec4_impl.rs:1909
    fn wwww(self) -> Self {
        todo!()
    }
}

// src/features/impl_bytemuck.rs (feature `bytemuck`)
#[cfg(feature = "bytemuck")]
mod impl_bytemuck {
    use super::*;
    macro_rules! pod {
        ($($t:ty),*) => {
            $(
                unsafe impl bytemuck::Pod for $t {}
                unsafe impl bytemuck::Zeroable for $t {}
            )*
        };
    }
    pod!(Vec2, Vec3, Vec4, Quat, Mat2, Mat3, Mat4, Affine2, UVec2, UVec3, UVec4, IVec2, IVec3, IVec4);
}

// src/features/impl_encase.rs (feature `encase`): the vectors and matrices are WGSL types.
#[cfg(feature = "encase")]
mod impl_encase {
    use super::*;
    macro_rules! shader_type {
        ($($t:ty),*) => {
            $(
                impl encase::ShaderType for $t {}
                impl encase::ShaderSize for $t {}
                impl encase::internal::WriteInto for $t {
                    fn write_into<B: encase::internal::BufferMut>(&self, writer: &mut encase::internal::Writer<B>) {
                        todo!()
                    }
                }
            )*
        };
    }
    shader_type!(Vec2, Vec3, Vec4, Mat2, Mat3, Mat4, UVec2, UVec3, UVec4, IVec2, IVec3, IVec4);
}
