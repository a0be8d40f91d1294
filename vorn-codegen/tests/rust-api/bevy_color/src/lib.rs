// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_color` 0.18.1: the color spaces, `Color`, their conversions and the color traits
//! (crates/bevy_color/src/lib.rs). Not described: gradients, ranges, color difference.
#![allow(unused_variables, clippy::all)]

use core::ops::*;

use bevy_math::{Vec3, Vec4};
#[cfg(feature = "bevy_reflect")]
use bevy_reflect::Reflect;


mod color_ops {
    use super::*;
// crates/bevy_color/src/color_ops.rs:6
pub trait Luminance: Sized {
    // crates/bevy_color/src/color_ops.rs:8
    fn luminance(&self) -> f32;
    // crates/bevy_color/src/color_ops.rs:13
    fn with_luminance(&self, value: f32) -> Self;
    // crates/bevy_color/src/color_ops.rs:21
    fn darker(&self, amount: f32) -> Self;
    // crates/bevy_color/src/color_ops.rs:29
    fn lighter(&self, amount: f32) -> Self;
}
// crates/bevy_color/src/color_ops.rs:33
pub trait Mix: Sized {
    // crates/bevy_color/src/color_ops.rs:36
    fn mix(&self, other: &Self, factor: f32) -> Self;
    // crates/bevy_color/src/color_ops.rs:40
    fn mix_assign(&mut self, other: Self, factor: f32) {
        todo!()
    }
}
// crates/bevy_color/src/color_ops.rs:46
pub trait Gray: Mix + Sized {
    // crates/bevy_color/src/color_ops.rs:48
    const BLACK: Self;
    // crates/bevy_color/src/color_ops.rs:50
    const WHITE: Self;
    // crates/bevy_color/src/color_ops.rs:53
    fn gray(lightness: f32) -> Self {
        todo!()
    }
}
// crates/bevy_color/src/color_ops.rs:59
pub trait Alpha: Sized {
    // crates/bevy_color/src/color_ops.rs:61
    fn with_alpha(&self, alpha: f32) -> Self;
    // crates/bevy_color/src/color_ops.rs:64
    fn alpha(&self) -> f32;
    // crates/bevy_color/src/color_ops.rs:67
    fn set_alpha(&mut self, alpha: f32);
    // crates/bevy_color/src/color_ops.rs:70
    fn is_fully_transparent(&self) -> bool {
        todo!()
    }
    // crates/bevy_color/src/color_ops.rs:75
    fn is_fully_opaque(&self) -> bool {
        todo!()
    }
}
// crates/bevy_color/src/color_ops.rs:95
pub trait Hue: Sized {
    // crates/bevy_color/src/color_ops.rs:97
    fn with_hue(&self, hue: f32) -> Self;
    // crates/bevy_color/src/color_ops.rs:100
    fn hue(&self) -> f32;
    // crates/bevy_color/src/color_ops.rs:103
    fn set_hue(&mut self, hue: f32);
    // crates/bevy_color/src/color_ops.rs:106
    fn rotate_hue(&self, degrees: f32) -> Self {
        todo!()
    }
}
// crates/bevy_color/src/color_ops.rs:116
pub trait Saturation: Sized {
    // crates/bevy_color/src/color_ops.rs:118
    fn with_saturation(&self, saturation: f32) -> Self;
    // crates/bevy_color/src/color_ops.rs:121
    fn saturation(&self) -> f32;
    // crates/bevy_color/src/color_ops.rs:124
    fn set_saturation(&mut self, saturation: f32);
}
// crates/bevy_color/src/color_ops.rs:128
pub trait ColorToComponents {
    // crates/bevy_color/src/color_ops.rs:130
    fn to_f32_array(self) -> [f32; 4];
    // crates/bevy_color/src/color_ops.rs:132
    fn to_f32_array_no_alpha(self) -> [f32; 3];
    // crates/bevy_color/src/color_ops.rs:134
    fn to_vec4(self) -> Vec4;
    // crates/bevy_color/src/color_ops.rs:136
    fn to_vec3(self) -> Vec3;
    // crates/bevy_color/src/color_ops.rs:138
    fn from_f32_array(color: [f32; 4]) -> Self;
    // crates/bevy_color/src/color_ops.rs:140
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self;
    // crates/bevy_color/src/color_ops.rs:142
    fn from_vec4(color: Vec4) -> Self;
    // crates/bevy_color/src/color_ops.rs:144
    fn from_vec3(color: Vec3) -> Self;
}
// crates/bevy_color/src/color_ops.rs:148
pub trait ColorToPacked {
    // crates/bevy_color/src/color_ops.rs:150
    fn to_u8_array(self) -> [u8; 4];
    // crates/bevy_color/src/color_ops.rs:152
    fn to_u8_array_no_alpha(self) -> [u8; 3];
    // crates/bevy_color/src/color_ops.rs:154
    fn from_u8_array(color: [u8; 4]) -> Self;
    // crates/bevy_color/src/color_ops.rs:156
    fn from_u8_array_no_alpha(color: [u8; 3]) -> Self;
}
}
pub use color_ops::*;

// crates/bevy_color/src/lib.rs: the bound every color space meets.
pub trait StandardColor
where
    Self: core::fmt::Debug + Clone + Copy + PartialEq + Default + Send + Sync + 'static,
    Self: From<Color> + Into<Color>,
    Self: From<Srgba> + Into<Srgba>,
    Self: From<LinearRgba> + Into<LinearRgba>,
    Self: Alpha,
{
}

mod color {
    use super::*;
// crates/bevy_color/src/color.rs:56
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum Color {
    Srgba(Srgba),
    LinearRgba(LinearRgba),
    Hsla(Hsla),
    Hsva(Hsva),
    Hwba(Hwba),
    Laba(Laba),
    Lcha(Lcha),
    Oklaba(Oklaba),
    Oklcha(Oklcha),
    Xyza(Xyza),
}
// `derive_more` conversions of the definition above
impl From<Srgba> for Color {
    fn from(value: Srgba) -> Self {
        todo!()
    }
}
impl From<LinearRgba> for Color {
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}
impl From<Hsla> for Color {
    fn from(value: Hsla) -> Self {
        todo!()
    }
}
impl From<Hsva> for Color {
    fn from(value: Hsva) -> Self {
        todo!()
    }
}
impl From<Hwba> for Color {
    fn from(value: Hwba) -> Self {
        todo!()
    }
}
impl From<Laba> for Color {
    fn from(value: Laba) -> Self {
        todo!()
    }
}
impl From<Lcha> for Color {
    fn from(value: Lcha) -> Self {
        todo!()
    }
}
impl From<Oklaba> for Color {
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}
impl From<Oklcha> for Color {
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}
impl From<Xyza> for Color {
    fn from(value: Xyza) -> Self {
        todo!()
    }
}
// crates/bevy_color/src/color.rs:79
impl StandardColor for Color {}

// crates/bevy_color/src/color.rs:81
impl Color {
    // crates/bevy_color/src/color.rs:83
    pub fn to_linear(&self) -> LinearRgba {
        todo!()
    }
    // crates/bevy_color/src/color.rs:88
    pub fn to_srgba(&self) -> Srgba {
        todo!()
    }
    // crates/bevy_color/src/color.rs:100
    pub const fn srgba(red: f32, green: f32, blue: f32, alpha: f32) -> Self {
        Self::Srgba(Srgba { red, green, blue, alpha, })
    }
    // crates/bevy_color/src/color.rs:116
    pub const fn srgb(red: f32, green: f32, blue: f32) -> Self {
        Self::Srgba(Srgba { red, green, blue, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:129
    pub const fn srgb_from_array(array: [f32; 3]) -> Self {
        Self::Srgba(Srgba { red: array[0], green: array[1], blue: array[2], alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:146
    pub const fn srgba_u8(red: u8, green: u8, blue: u8, alpha: u8) -> Self {
        Self::Srgba(Srgba { red: red as f32 / 255.0, green: green as f32 / 255.0, blue: blue as f32 / 255.0, alpha: alpha as f32 / 255.0, })
    }
    // crates/bevy_color/src/color.rs:162
    pub const fn srgb_u8(red: u8, green: u8, blue: u8) -> Self {
        Self::Srgba(Srgba { red: red as f32 / 255.0, green: green as f32 / 255.0, blue: blue as f32 / 255.0, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:179
    pub const fn linear_rgba(red: f32, green: f32, blue: f32, alpha: f32) -> Self {
        Self::LinearRgba(LinearRgba { red, green, blue, alpha, })
    }
    // crates/bevy_color/src/color.rs:195
    pub const fn linear_rgb(red: f32, green: f32, blue: f32) -> Self {
        Self::LinearRgba(LinearRgba { red, green, blue, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:212
    pub const fn hsla(hue: f32, saturation: f32, lightness: f32, alpha: f32) -> Self {
        Self::Hsla(Hsla { hue, saturation, lightness, alpha, })
    }
    // crates/bevy_color/src/color.rs:228
    pub const fn hsl(hue: f32, saturation: f32, lightness: f32) -> Self {
        Self::Hsla(Hsla { hue, saturation, lightness, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:245
    pub const fn hsva(hue: f32, saturation: f32, value: f32, alpha: f32) -> Self {
        Self::Hsva(Hsva { hue, saturation, value, alpha, })
    }
    // crates/bevy_color/src/color.rs:261
    pub const fn hsv(hue: f32, saturation: f32, value: f32) -> Self {
        Self::Hsva(Hsva { hue, saturation, value, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:278
    pub const fn hwba(hue: f32, whiteness: f32, blackness: f32, alpha: f32) -> Self {
        Self::Hwba(Hwba { hue, whiteness, blackness, alpha, })
    }
    // crates/bevy_color/src/color.rs:294
    pub const fn hwb(hue: f32, whiteness: f32, blackness: f32) -> Self {
        Self::Hwba(Hwba { hue, whiteness, blackness, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:311
    pub const fn laba(lightness: f32, a: f32, b: f32, alpha: f32) -> Self {
        Self::Laba(Laba { lightness, a, b, alpha, })
    }
    // crates/bevy_color/src/color.rs:327
    pub const fn lab(lightness: f32, a: f32, b: f32) -> Self {
        Self::Laba(Laba { lightness, a, b, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:344
    pub const fn lcha(lightness: f32, chroma: f32, hue: f32, alpha: f32) -> Self {
        Self::Lcha(Lcha { lightness, chroma, hue, alpha, })
    }
    // crates/bevy_color/src/color.rs:360
    pub const fn lch(lightness: f32, chroma: f32, hue: f32) -> Self {
        Self::Lcha(Lcha { lightness, chroma, hue, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:377
    pub const fn oklaba(lightness: f32, a: f32, b: f32, alpha: f32) -> Self {
        Self::Oklaba(Oklaba { lightness, a, b, alpha, })
    }
    // crates/bevy_color/src/color.rs:393
    pub const fn oklab(lightness: f32, a: f32, b: f32) -> Self {
        Self::Oklaba(Oklaba { lightness, a, b, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:410
    pub const fn oklcha(lightness: f32, chroma: f32, hue: f32, alpha: f32) -> Self {
        Self::Oklcha(Oklcha { lightness, chroma, hue, alpha, })
    }
    // crates/bevy_color/src/color.rs:426
    pub const fn oklch(lightness: f32, chroma: f32, hue: f32) -> Self {
        Self::Oklcha(Oklcha { lightness, chroma, hue, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:443
    pub const fn xyza(x: f32, y: f32, z: f32, alpha: f32) -> Self {
        Self::Xyza(Xyza { x, y, z, alpha })
    }
    // crates/bevy_color/src/color.rs:454
    pub const fn xyz(x: f32, y: f32, z: f32) -> Self {
        Self::Xyza(Xyza { x, y, z, alpha: 1.0, })
    }
    // crates/bevy_color/src/color.rs:464
    pub const WHITE: Self = Self::linear_rgb(1.0, 1.0, 1.0);
    // crates/bevy_color/src/color.rs:467
    pub const BLACK: Self = Self::linear_rgb(0., 0., 0.);
    // crates/bevy_color/src/color.rs:470
    pub const NONE: Self = Self::linear_rgba(0., 0., 0., 0.);
}

// crates/bevy_color/src/color.rs:473
impl Default for Color {
    // crates/bevy_color/src/color.rs:475
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:480
impl Alpha for Color {
    // crates/bevy_color/src/color.rs:481
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/color.rs:500
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/color.rs:515
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:531
impl From<Color> for Srgba {
    // crates/bevy_color/src/color.rs:532
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:548
impl From<Color> for LinearRgba {
    // crates/bevy_color/src/color.rs:549
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:565
impl From<Color> for Hsla {
    // crates/bevy_color/src/color.rs:566
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:582
impl From<Color> for Hsva {
    // crates/bevy_color/src/color.rs:583
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:599
impl From<Color> for Hwba {
    // crates/bevy_color/src/color.rs:600
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:616
impl From<Color> for Laba {
    // crates/bevy_color/src/color.rs:617
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:633
impl From<Color> for Lcha {
    // crates/bevy_color/src/color.rs:634
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:650
impl From<Color> for Oklaba {
    // crates/bevy_color/src/color.rs:651
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:667
impl From<Color> for Oklcha {
    // crates/bevy_color/src/color.rs:668
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:684
impl From<Color> for Xyza {
    // crates/bevy_color/src/color.rs:685
    fn from(value: Color) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:704
impl Luminance for Color {
    // crates/bevy_color/src/color.rs:705
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/color.rs:720
    fn with_luminance(&self, value: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/color.rs:739
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/color.rs:758
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:778
impl Hue for Color {
    // crates/bevy_color/src/color.rs:779
    fn with_hue(&self, hue: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/color.rs:798
    fn hue(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/color.rs:813
    fn set_hue(&mut self, hue: f32) {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:818
impl Saturation for Color {
    // crates/bevy_color/src/color.rs:819
    fn with_saturation(&self, saturation: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/color.rs:836
    fn saturation(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/color.rs:851
    fn set_saturation(&mut self, saturation: f32) {
        todo!()
    }
}

// crates/bevy_color/src/color.rs:856
impl Mix for Color {
    // crates/bevy_color/src/color.rs:857
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}
}
pub use color::*;

mod srgba {
    use super::*;
// crates/bevy_color/src/srgba.rs:28
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Srgba {
    pub red: f32,
    pub green: f32,
    pub blue: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/srgba.rs:39
impl StandardColor for Srgba {}

// crates/bevy_color/src/srgba.rs:43
impl Srgba {
    // crates/bevy_color/src/srgba.rs:48
    pub const BLACK: Srgba = Srgba::new(0.0, 0.0, 0.0, 1.0);
    // crates/bevy_color/src/srgba.rs:51
    pub const NONE: Srgba = Srgba::new(0.0, 0.0, 0.0, 0.0);
    // crates/bevy_color/src/srgba.rs:53
    pub const WHITE: Srgba = Srgba::new(1.0, 1.0, 1.0, 1.0);
    // crates/bevy_color/src/srgba.rs:61
    pub const RED: Self = Self { red: 1.0, green: 0.0, blue: 0.0, alpha: 1.0, };
    // crates/bevy_color/src/srgba.rs:69
    pub const GREEN: Self = Self { red: 0.0, green: 1.0, blue: 0.0, alpha: 1.0, };
    // crates/bevy_color/src/srgba.rs:77
    pub const BLUE: Self = Self { red: 0.0, green: 0.0, blue: 1.0, alpha: 1.0, };
    // crates/bevy_color/src/srgba.rs:87
    pub const fn new(red: f32, green: f32, blue: f32, alpha: f32) -> Self {
        Self { red, green, blue, alpha, }
    }
    // crates/bevy_color/src/srgba.rs:103
    pub const fn rgb(red: f32, green: f32, blue: f32) -> Self {
        Self { red, green, blue, alpha: 1.0, }
    }
    // crates/bevy_color/src/srgba.rs:113
    pub const fn with_red(self, red: f32) -> Self {
        Self { red, ..self }
    }
    // crates/bevy_color/src/srgba.rs:118
    pub const fn with_green(self, green: f32) -> Self {
        Self { green, ..self }
    }
    // crates/bevy_color/src/srgba.rs:123
    pub const fn with_blue(self, blue: f32) -> Self {
        Self { blue, ..self }
    }
    // crates/bevy_color/src/srgba.rs:177
    #[cfg(feature = "alloc")]
    pub fn to_hex(&self) -> String {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:194
    pub fn rgb_u8(r: u8, g: u8, b: u8) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:210
    pub fn rgba_u8(r: u8, g: u8, b: u8, a: u8) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:215
    pub fn gamma_function(value: f32) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:227
    pub fn gamma_function_inverse(value: f32) -> f32 {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:240
impl Default for Srgba {
    // crates/bevy_color/src/srgba.rs:241
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:246
impl Luminance for Srgba {
    // crates/bevy_color/src/srgba.rs:248
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:254
    fn with_luminance(&self, luminance: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:262
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:268
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:274
impl Mix for Srgba {
    // crates/bevy_color/src/srgba.rs:276
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:287
impl Alpha for Srgba {
    // crates/bevy_color/src/srgba.rs:289
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:294
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:299
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:314
impl Gray for Srgba {
    // crates/bevy_color/src/srgba.rs:315
    const BLACK: Self = Self::BLACK;
    // crates/bevy_color/src/srgba.rs:316
    const WHITE: Self = Self::WHITE;
}

// crates/bevy_color/src/srgba.rs:319
impl ColorToComponents for Srgba {
    // crates/bevy_color/src/srgba.rs:320
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:324
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:328
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:332
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:336
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:345
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:354
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:363
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:373
impl ColorToPacked for Srgba {
    // crates/bevy_color/src/srgba.rs:374
    fn to_u8_array(self) -> [u8; 4] {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:379
    fn to_u8_array_no_alpha(self) -> [u8; 3] {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:383
    fn from_u8_array(color: [u8; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/srgba.rs:387
    fn from_u8_array_no_alpha(color: [u8; 3]) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:392
impl From<LinearRgba> for Srgba {
    // crates/bevy_color/src/srgba.rs:394
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:404
impl From<Srgba> for LinearRgba {
    // crates/bevy_color/src/srgba.rs:406
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:418
impl From<Xyza> for Srgba {
    // crates/bevy_color/src/srgba.rs:419
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/srgba.rs:424
impl From<Srgba> for Xyza {
    // crates/bevy_color/src/srgba.rs:425
    fn from(value: Srgba) -> Self {
        todo!()
    }
}
}
pub use srgba::*;

mod linear_rgba {
    use super::*;
// crates/bevy_color/src/linear_rgba.rs:27
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
#[repr(C)]
pub struct LinearRgba {
    pub red: f32,
    pub green: f32,
    pub blue: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/linear_rgba.rs:38
impl StandardColor for LinearRgba {}

// crates/bevy_color/src/linear_rgba.rs:42
impl LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:49
    pub const BLACK: Self = Self { red: 0.0, green: 0.0, blue: 0.0, alpha: 1.0, };
    // crates/bevy_color/src/linear_rgba.rs:57
    pub const WHITE: Self = Self { red: 1.0, green: 1.0, blue: 1.0, alpha: 1.0, };
    // crates/bevy_color/src/linear_rgba.rs:65
    pub const NONE: Self = Self { red: 0.0, green: 0.0, blue: 0.0, alpha: 0.0, };
    // crates/bevy_color/src/linear_rgba.rs:73
    pub const RED: Self = Self { red: 1.0, green: 0.0, blue: 0.0, alpha: 1.0, };
    // crates/bevy_color/src/linear_rgba.rs:81
    pub const GREEN: Self = Self { red: 0.0, green: 1.0, blue: 0.0, alpha: 1.0, };
    // crates/bevy_color/src/linear_rgba.rs:89
    pub const BLUE: Self = Self { red: 0.0, green: 0.0, blue: 1.0, alpha: 1.0, };
    // crates/bevy_color/src/linear_rgba.rs:101
    pub const NAN: Self = Self { red: f32::NAN, green: f32::NAN, blue: f32::NAN, alpha: f32::NAN, };
    // crates/bevy_color/src/linear_rgba.rs:104
    pub const fn new(red: f32, green: f32, blue: f32, alpha: f32) -> Self {
        Self { red, green, blue, alpha, }
    }
    // crates/bevy_color/src/linear_rgba.rs:120
    pub const fn rgb(red: f32, green: f32, blue: f32) -> Self {
        Self { red, green, blue, alpha: 1.0, }
    }
    // crates/bevy_color/src/linear_rgba.rs:130
    pub const fn with_red(self, red: f32) -> Self {
        Self { red, ..self }
    }
    // crates/bevy_color/src/linear_rgba.rs:135
    pub const fn with_green(self, green: f32) -> Self {
        Self { green, ..self }
    }
    // crates/bevy_color/src/linear_rgba.rs:140
    pub const fn with_blue(self, blue: f32) -> Self {
        Self { blue, ..self }
    }
    // crates/bevy_color/src/linear_rgba.rs:145
    fn adjust_lightness(&mut self, amount: f32) {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:161
    pub fn as_u32(&self) -> u32 {
        todo!()
    }
}

// crates/bevy_color/src/linear_rgba.rs:166
impl Default for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:168
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/linear_rgba.rs:173
impl Luminance for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:176
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:181
    fn with_luminance(&self, luminance: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:193
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:200
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/linear_rgba.rs:207
impl Mix for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:209
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/linear_rgba.rs:220
impl Gray for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:221
    const BLACK: Self = Self::BLACK;
    // crates/bevy_color/src/linear_rgba.rs:222
    const WHITE: Self = Self::WHITE;
}

// crates/bevy_color/src/linear_rgba.rs:225
impl Alpha for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:227
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:232
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:237
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/linear_rgba.rs:252
impl ColorToComponents for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:253
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:257
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:261
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:265
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:269
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:278
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:287
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:296
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/linear_rgba.rs:306
impl ColorToPacked for LinearRgba {
    // crates/bevy_color/src/linear_rgba.rs:307
    fn to_u8_array(self) -> [u8; 4] {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:312
    fn to_u8_array_no_alpha(self) -> [u8; 3] {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:316
    fn from_u8_array(color: [u8; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/linear_rgba.rs:320
    fn from_u8_array_no_alpha(color: [u8; 3]) -> Self {
        todo!()
    }
}

#[cfg(feature = "wgpu-types")]
// crates/bevy_color/src/linear_rgba.rs:326
impl From<LinearRgba> for wgpu_types::Color {
    // crates/bevy_color/src/linear_rgba.rs:327
    fn from(color: LinearRgba) -> Self {
        todo!()
    }
}

    // crates/bevy_color/src/linear_rgba.rs:340-412: the only colour that is a WGSL type (the
    // layout metadata is not described).
    #[cfg(feature = "encase")]
    impl encase::ShaderType for LinearRgba {}
    #[cfg(feature = "encase")]
    impl encase::ShaderSize for LinearRgba {}
    #[cfg(feature = "encase")]
    impl encase::private::WriteInto for LinearRgba {
        fn write_into<B: encase::private::BufferMut>(&self, writer: &mut encase::private::Writer<B>) {
            todo!()
        }
    }
    #[cfg(feature = "encase")]
    impl encase::private::ReadFrom for LinearRgba {
        fn read_from<B: encase::private::BufferRef>(&mut self, reader: &mut encase::private::Reader<B>) {
            todo!()
        }
    }
    #[cfg(feature = "encase")]
    impl encase::private::CreateFrom for LinearRgba {
        fn create_from<B>(reader: &mut encase::private::Reader<B>) -> Self
        where
            B: encase::private::BufferRef,
        {
            todo!()
        }
    }
}
pub use linear_rgba::*;

mod hsla {
    use super::*;
// crates/bevy_color/src/hsla.rs:26
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Hsla {
    pub hue: f32,
    pub saturation: f32,
    pub lightness: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/hsla.rs:37
impl StandardColor for Hsla {}

// crates/bevy_color/src/hsla.rs:39
impl Hsla {
    // crates/bevy_color/src/hsla.rs:48
    pub const fn new(hue: f32, saturation: f32, lightness: f32, alpha: f32) -> Self {
        Self { hue, saturation, lightness, alpha, }
    }
    // crates/bevy_color/src/hsla.rs:64
    pub const fn hsl(hue: f32, saturation: f32, lightness: f32) -> Self {
        Self::new(hue, saturation, lightness, 1.0)
    }
    // crates/bevy_color/src/hsla.rs:69
    pub const fn with_saturation(self, saturation: f32) -> Self {
        Self { saturation, ..self }
    }
    // crates/bevy_color/src/hsla.rs:74
    pub const fn with_lightness(self, lightness: f32) -> Self {
        Self { lightness, ..self }
    }
    // crates/bevy_color/src/hsla.rs:95
    pub const fn sequential_dispersed(index: u32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:108
impl Default for Hsla {
    // crates/bevy_color/src/hsla.rs:109
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:114
impl Mix for Hsla {
    // crates/bevy_color/src/hsla.rs:116
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:127
impl Gray for Hsla {
    // crates/bevy_color/src/hsla.rs:128
    const BLACK: Self = Self::new(0., 0., 0., 1.);
    // crates/bevy_color/src/hsla.rs:129
    const WHITE: Self = Self::new(0., 0., 1., 1.);
}

// crates/bevy_color/src/hsla.rs:132
impl Alpha for Hsla {
    // crates/bevy_color/src/hsla.rs:134
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:139
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:144
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:149
impl Hue for Hsla {
    // crates/bevy_color/src/hsla.rs:151
    fn with_hue(&self, hue: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:156
    fn hue(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:161
    fn set_hue(&mut self, hue: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:166
impl Saturation for Hsla {
    // crates/bevy_color/src/hsla.rs:168
    fn with_saturation(&self, saturation: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:176
    fn saturation(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:181
    fn set_saturation(&mut self, saturation: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:186
impl Luminance for Hsla {
    // crates/bevy_color/src/hsla.rs:188
    fn with_luminance(&self, lightness: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:192
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:196
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:203
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:211
impl ColorToComponents for Hsla {
    // crates/bevy_color/src/hsla.rs:212
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:216
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:220
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:224
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:228
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:237
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:246
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsla.rs:255
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:265
impl From<Hsla> for Hsva {
    // crates/bevy_color/src/hsla.rs:266
    fn from( Hsla { hue, saturation, lightness, alpha, }: Hsla, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:286
impl From<Hsva> for Hsla {
    // crates/bevy_color/src/hsla.rs:287
    fn from( Hsva { hue, saturation, value, alpha, }: Hsva, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:309
impl From<Hwba> for Hsla {
    // crates/bevy_color/src/hsla.rs:310
    fn from(value: Hwba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:315
impl From<Hsla> for Hwba {
    // crates/bevy_color/src/hsla.rs:316
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:321
impl From<Srgba> for Hsla {
    // crates/bevy_color/src/hsla.rs:322
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:327
impl From<Hsla> for Srgba {
    // crates/bevy_color/src/hsla.rs:328
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:333
impl From<LinearRgba> for Hsla {
    // crates/bevy_color/src/hsla.rs:334
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:339
impl From<Hsla> for LinearRgba {
    // crates/bevy_color/src/hsla.rs:340
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:345
impl From<Lcha> for Hsla {
    // crates/bevy_color/src/hsla.rs:346
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:351
impl From<Hsla> for Lcha {
    // crates/bevy_color/src/hsla.rs:352
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:357
impl From<Xyza> for Hsla {
    // crates/bevy_color/src/hsla.rs:358
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsla.rs:363
impl From<Hsla> for Xyza {
    // crates/bevy_color/src/hsla.rs:364
    fn from(value: Hsla) -> Self {
        todo!()
    }
}
}
pub use hsla::*;

mod hsva {
    use super::*;
// crates/bevy_color/src/hsva.rs:26
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Hsva {
    pub hue: f32,
    pub saturation: f32,
    pub value: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/hsva.rs:37
impl StandardColor for Hsva {}

// crates/bevy_color/src/hsva.rs:39
impl Hsva {
    // crates/bevy_color/src/hsva.rs:48
    pub const fn new(hue: f32, saturation: f32, value: f32, alpha: f32) -> Self {
        Self { hue, saturation, value, alpha, }
    }
    // crates/bevy_color/src/hsva.rs:64
    pub const fn hsv(hue: f32, saturation: f32, value: f32) -> Self {
        Self::new(hue, saturation, value, 1.0)
    }
    // crates/bevy_color/src/hsva.rs:69
    pub const fn with_saturation(self, saturation: f32) -> Self {
        Self { saturation, ..self }
    }
    // crates/bevy_color/src/hsva.rs:74
    pub const fn with_value(self, value: f32) -> Self {
        Self { value, ..self }
    }
}

// crates/bevy_color/src/hsva.rs:79
impl Default for Hsva {
    // crates/bevy_color/src/hsva.rs:80
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:85
impl Mix for Hsva {
    // crates/bevy_color/src/hsva.rs:87
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:98
impl Gray for Hsva {
    // crates/bevy_color/src/hsva.rs:99
    const BLACK: Self = Self::new(0., 0., 0., 1.);
    // crates/bevy_color/src/hsva.rs:100
    const WHITE: Self = Self::new(0., 0., 1., 1.);
}

// crates/bevy_color/src/hsva.rs:103
impl Alpha for Hsva {
    // crates/bevy_color/src/hsva.rs:105
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:110
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:115
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:120
impl Hue for Hsva {
    // crates/bevy_color/src/hsva.rs:122
    fn with_hue(&self, hue: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:127
    fn hue(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:132
    fn set_hue(&mut self, hue: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:137
impl Saturation for Hsva {
    // crates/bevy_color/src/hsva.rs:139
    fn with_saturation(&self, saturation: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:147
    fn saturation(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:152
    fn set_saturation(&mut self, saturation: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:157
impl From<Hsva> for Hwba {
    // crates/bevy_color/src/hsva.rs:158
    fn from( Hsva { hue, saturation, value, alpha, }: Hsva, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:174
impl From<Hwba> for Hsva {
    // crates/bevy_color/src/hsva.rs:175
    fn from( Hwba { hue, whiteness, blackness, alpha, }: Hwba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:195
impl ColorToComponents for Hsva {
    // crates/bevy_color/src/hsva.rs:196
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:200
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:204
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:208
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:212
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:221
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:230
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hsva.rs:239
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:251
impl From<Srgba> for Hsva {
    // crates/bevy_color/src/hsva.rs:252
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:257
impl From<Hsva> for Srgba {
    // crates/bevy_color/src/hsva.rs:258
    fn from(value: Hsva) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:263
impl From<LinearRgba> for Hsva {
    // crates/bevy_color/src/hsva.rs:264
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:269
impl From<Hsva> for LinearRgba {
    // crates/bevy_color/src/hsva.rs:270
    fn from(value: Hsva) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:275
impl From<Lcha> for Hsva {
    // crates/bevy_color/src/hsva.rs:276
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:281
impl From<Hsva> for Lcha {
    // crates/bevy_color/src/hsva.rs:282
    fn from(value: Hsva) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:287
impl From<Xyza> for Hsva {
    // crates/bevy_color/src/hsva.rs:288
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hsva.rs:293
impl From<Hsva> for Xyza {
    // crates/bevy_color/src/hsva.rs:294
    fn from(value: Hsva) -> Self {
        todo!()
    }
}
}
pub use hsva::*;

mod hwba {
    use super::*;
// crates/bevy_color/src/hwba.rs:29
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Hwba {
    pub hue: f32,
    pub whiteness: f32,
    pub blackness: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/hwba.rs:40
impl StandardColor for Hwba {}

// crates/bevy_color/src/hwba.rs:42
impl Hwba {
    // crates/bevy_color/src/hwba.rs:51
    pub const fn new(hue: f32, whiteness: f32, blackness: f32, alpha: f32) -> Self {
        Self { hue, whiteness, blackness, alpha, }
    }
    // crates/bevy_color/src/hwba.rs:67
    pub const fn hwb(hue: f32, whiteness: f32, blackness: f32) -> Self {
        Self::new(hue, whiteness, blackness, 1.0)
    }
    // crates/bevy_color/src/hwba.rs:72
    pub const fn with_whiteness(self, whiteness: f32) -> Self {
        Self { whiteness, ..self }
    }
    // crates/bevy_color/src/hwba.rs:77
    pub const fn with_blackness(self, blackness: f32) -> Self {
        Self { blackness, ..self }
    }
}

// crates/bevy_color/src/hwba.rs:82
impl Default for Hwba {
    // crates/bevy_color/src/hwba.rs:83
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:88
impl Mix for Hwba {
    // crates/bevy_color/src/hwba.rs:90
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:101
impl Gray for Hwba {
    // crates/bevy_color/src/hwba.rs:102
    const BLACK: Self = Self::new(0., 0., 1., 1.);
    // crates/bevy_color/src/hwba.rs:103
    const WHITE: Self = Self::new(0., 1., 0., 1.);
}

// crates/bevy_color/src/hwba.rs:106
impl Alpha for Hwba {
    // crates/bevy_color/src/hwba.rs:108
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:113
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:118
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:123
impl Hue for Hwba {
    // crates/bevy_color/src/hwba.rs:125
    fn with_hue(&self, hue: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:130
    fn hue(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:135
    fn set_hue(&mut self, hue: f32) {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:140
impl ColorToComponents for Hwba {
    // crates/bevy_color/src/hwba.rs:141
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:145
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:149
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:153
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:157
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:166
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:175
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/hwba.rs:184
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:194
impl From<Srgba> for Hwba {
    // crates/bevy_color/src/hwba.rs:195
    fn from( Srgba { red, green, blue, alpha, }: Srgba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:232
impl From<Hwba> for Srgba {
    // crates/bevy_color/src/hwba.rs:233
    fn from( Hwba { hue, whiteness, blackness, alpha, }: Hwba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:271
impl From<LinearRgba> for Hwba {
    // crates/bevy_color/src/hwba.rs:272
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:277
impl From<Hwba> for LinearRgba {
    // crates/bevy_color/src/hwba.rs:278
    fn from(value: Hwba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:283
impl From<Lcha> for Hwba {
    // crates/bevy_color/src/hwba.rs:284
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:289
impl From<Hwba> for Lcha {
    // crates/bevy_color/src/hwba.rs:290
    fn from(value: Hwba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:295
impl From<Xyza> for Hwba {
    // crates/bevy_color/src/hwba.rs:296
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/hwba.rs:301
impl From<Hwba> for Xyza {
    // crates/bevy_color/src/hwba.rs:302
    fn from(value: Hwba) -> Self {
        todo!()
    }
}
}
pub use hwba::*;

mod laba {
    use super::*;
// crates/bevy_color/src/laba.rs:25
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Laba {
    pub lightness: f32,
    pub a: f32,
    pub b: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/laba.rs:36
impl StandardColor for Laba {}

// crates/bevy_color/src/laba.rs:40
impl Laba {
    // crates/bevy_color/src/laba.rs:49
    pub const fn new(lightness: f32, a: f32, b: f32, alpha: f32) -> Self {
        Self { lightness, a, b, alpha, }
    }
    // crates/bevy_color/src/laba.rs:65
    pub const fn lab(lightness: f32, a: f32, b: f32) -> Self {
        Self { lightness, a, b, alpha: 1.0, }
    }
    // crates/bevy_color/src/laba.rs:75
    pub const fn with_lightness(self, lightness: f32) -> Self {
        Self { lightness, ..self }
    }
    // crates/bevy_color/src/laba.rs:82
    pub const CIE_EPSILON: f32 = 216.0 / 24389.0;
    // crates/bevy_color/src/laba.rs:87
    pub const CIE_KAPPA: f32 = 24389.0 / 27.0;
}

// crates/bevy_color/src/laba.rs:90
impl Default for Laba {
    // crates/bevy_color/src/laba.rs:91
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:96
impl Mix for Laba {
    // crates/bevy_color/src/laba.rs:98
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:109
impl Gray for Laba {
    // crates/bevy_color/src/laba.rs:110
    const BLACK: Self = Self::new(0., 0., 0., 1.);
    // crates/bevy_color/src/laba.rs:111
    const WHITE: Self = Self::new(1., 0., 0., 1.);
}

// crates/bevy_color/src/laba.rs:114
impl Alpha for Laba {
    // crates/bevy_color/src/laba.rs:116
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:121
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:126
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:131
impl Luminance for Laba {
    // crates/bevy_color/src/laba.rs:133
    fn with_luminance(&self, lightness: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:137
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:141
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:150
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:160
impl ColorToComponents for Laba {
    // crates/bevy_color/src/laba.rs:161
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:165
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:169
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:173
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:177
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:186
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:195
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/laba.rs:204
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:214
impl From<Laba> for Xyza {
    // crates/bevy_color/src/laba.rs:215
    fn from( Laba { lightness, a, b, alpha, }: Laba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:262
impl From<Xyza> for Laba {
    // crates/bevy_color/src/laba.rs:263
    fn from(Xyza { x, y, z, alpha }: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:293
impl From<Srgba> for Laba {
    // crates/bevy_color/src/laba.rs:294
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:299
impl From<Laba> for Srgba {
    // crates/bevy_color/src/laba.rs:300
    fn from(value: Laba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:305
impl From<LinearRgba> for Laba {
    // crates/bevy_color/src/laba.rs:306
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:311
impl From<Laba> for LinearRgba {
    // crates/bevy_color/src/laba.rs:312
    fn from(value: Laba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:317
impl From<Hsla> for Laba {
    // crates/bevy_color/src/laba.rs:318
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:323
impl From<Laba> for Hsla {
    // crates/bevy_color/src/laba.rs:324
    fn from(value: Laba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:329
impl From<Hsva> for Laba {
    // crates/bevy_color/src/laba.rs:330
    fn from(value: Hsva) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:335
impl From<Laba> for Hsva {
    // crates/bevy_color/src/laba.rs:336
    fn from(value: Laba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:341
impl From<Hwba> for Laba {
    // crates/bevy_color/src/laba.rs:342
    fn from(value: Hwba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:347
impl From<Laba> for Hwba {
    // crates/bevy_color/src/laba.rs:348
    fn from(value: Laba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:353
impl From<Oklaba> for Laba {
    // crates/bevy_color/src/laba.rs:354
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/laba.rs:359
impl From<Laba> for Oklaba {
    // crates/bevy_color/src/laba.rs:360
    fn from(value: Laba) -> Self {
        todo!()
    }
}
}
pub use laba::*;

mod lcha {
    use super::*;
// crates/bevy_color/src/lcha.rs:25
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Lcha {
    pub lightness: f32,
    pub chroma: f32,
    pub hue: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/lcha.rs:36
impl StandardColor for Lcha {}

// crates/bevy_color/src/lcha.rs:38
impl Lcha {
    // crates/bevy_color/src/lcha.rs:47
    pub const fn new(lightness: f32, chroma: f32, hue: f32, alpha: f32) -> Self {
        Self { lightness, chroma, hue, alpha, }
    }
    // crates/bevy_color/src/lcha.rs:63
    pub const fn lch(lightness: f32, chroma: f32, hue: f32) -> Self {
        Self { lightness, chroma, hue, alpha: 1.0, }
    }
    // crates/bevy_color/src/lcha.rs:73
    pub const fn with_chroma(self, chroma: f32) -> Self {
        Self { chroma, ..self }
    }
    // crates/bevy_color/src/lcha.rs:78
    pub const fn with_lightness(self, lightness: f32) -> Self {
        Self { lightness, ..self }
    }
    // crates/bevy_color/src/lcha.rs:99
    pub const fn sequential_dispersed(index: u32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:112
impl Default for Lcha {
    // crates/bevy_color/src/lcha.rs:113
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:118
impl Mix for Lcha {
    // crates/bevy_color/src/lcha.rs:120
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:131
impl Gray for Lcha {
    // crates/bevy_color/src/lcha.rs:132
    const BLACK: Self = Self::new(0.0, 0.0, 0.0000136603785, 1.0);
    // crates/bevy_color/src/lcha.rs:133
    const WHITE: Self = Self::new(1.0, 0.0, 0.0000136603785, 1.0);
}

// crates/bevy_color/src/lcha.rs:136
impl Alpha for Lcha {
    // crates/bevy_color/src/lcha.rs:138
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:143
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:148
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:153
impl Hue for Lcha {
    // crates/bevy_color/src/lcha.rs:155
    fn with_hue(&self, hue: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:160
    fn hue(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:165
    fn set_hue(&mut self, hue: f32) {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:170
impl Luminance for Lcha {
    // crates/bevy_color/src/lcha.rs:172
    fn with_luminance(&self, lightness: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:176
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:180
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:189
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:199
impl ColorToComponents for Lcha {
    // crates/bevy_color/src/lcha.rs:200
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:204
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:208
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:212
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:216
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:225
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:234
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/lcha.rs:243
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:253
impl From<Lcha> for Laba {
    // crates/bevy_color/src/lcha.rs:254
    fn from( Lcha { lightness, chroma, hue, alpha, }: Lcha, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:272
impl From<Laba> for Lcha {
    // crates/bevy_color/src/lcha.rs:273
    fn from( Laba { lightness, a, b, alpha, }: Laba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:302
impl From<Srgba> for Lcha {
    // crates/bevy_color/src/lcha.rs:303
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:308
impl From<Lcha> for Srgba {
    // crates/bevy_color/src/lcha.rs:309
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:314
impl From<LinearRgba> for Lcha {
    // crates/bevy_color/src/lcha.rs:315
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:320
impl From<Lcha> for LinearRgba {
    // crates/bevy_color/src/lcha.rs:321
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:326
impl From<Xyza> for Lcha {
    // crates/bevy_color/src/lcha.rs:327
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/lcha.rs:332
impl From<Lcha> for Xyza {
    // crates/bevy_color/src/lcha.rs:333
    fn from(value: Lcha) -> Self {
        todo!()
    }
}
}
pub use lcha::*;

mod oklaba {
    use super::*;
// crates/bevy_color/src/oklaba.rs:25
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Oklaba {
    pub lightness: f32,
    pub a: f32,
    pub b: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/oklaba.rs:36
impl StandardColor for Oklaba {}

// crates/bevy_color/src/oklaba.rs:40
impl Oklaba {
    // crates/bevy_color/src/oklaba.rs:49
    pub const fn new(lightness: f32, a: f32, b: f32, alpha: f32) -> Self {
        Self { lightness, a, b, alpha, }
    }
    // crates/bevy_color/src/oklaba.rs:65
    pub const fn lab(lightness: f32, a: f32, b: f32) -> Self {
        Self { lightness, a, b, alpha: 1.0, }
    }
    // crates/bevy_color/src/oklaba.rs:75
    pub const fn with_lightness(self, lightness: f32) -> Self {
        Self { lightness, ..self }
    }
    // crates/bevy_color/src/oklaba.rs:80
    pub const fn with_a(self, a: f32) -> Self {
        Self { a, ..self }
    }
    // crates/bevy_color/src/oklaba.rs:85
    pub const fn with_b(self, b: f32) -> Self {
        Self { b, ..self }
    }
}

// crates/bevy_color/src/oklaba.rs:90
impl Default for Oklaba {
    // crates/bevy_color/src/oklaba.rs:91
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:96
impl Mix for Oklaba {
    // crates/bevy_color/src/oklaba.rs:98
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:109
impl Gray for Oklaba {
    // crates/bevy_color/src/oklaba.rs:110
    const BLACK: Self = Self::new(0., 0., 0., 1.);
    // crates/bevy_color/src/oklaba.rs:111
    const WHITE: Self = Self::new(1.0, 0.0, 0.000000059604645, 1.0);
}

// crates/bevy_color/src/oklaba.rs:114
impl Alpha for Oklaba {
    // crates/bevy_color/src/oklaba.rs:116
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:121
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:126
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:131
impl Luminance for Oklaba {
    // crates/bevy_color/src/oklaba.rs:133
    fn with_luminance(&self, lightness: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:137
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:141
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:150
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:169
impl ColorToComponents for Oklaba {
    // crates/bevy_color/src/oklaba.rs:170
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:174
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:178
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:182
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:186
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:195
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:204
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklaba.rs:213
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:223
impl From<LinearRgba> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:224
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:246
impl From<Oklaba> for LinearRgba {
    // crates/bevy_color/src/oklaba.rs:247
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:280
impl From<Hsla> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:281
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:286
impl From<Oklaba> for Hsla {
    // crates/bevy_color/src/oklaba.rs:287
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:292
impl From<Hsva> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:293
    fn from(value: Hsva) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:298
impl From<Oklaba> for Hsva {
    // crates/bevy_color/src/oklaba.rs:299
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:304
impl From<Hwba> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:305
    fn from(value: Hwba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:310
impl From<Oklaba> for Hwba {
    // crates/bevy_color/src/oklaba.rs:311
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:316
impl From<Lcha> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:317
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:322
impl From<Oklaba> for Lcha {
    // crates/bevy_color/src/oklaba.rs:323
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:328
impl From<Srgba> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:329
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:334
impl From<Oklaba> for Srgba {
    // crates/bevy_color/src/oklaba.rs:335
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:340
impl From<Xyza> for Oklaba {
    // crates/bevy_color/src/oklaba.rs:341
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklaba.rs:346
impl From<Oklaba> for Xyza {
    // crates/bevy_color/src/oklaba.rs:347
    fn from(value: Oklaba) -> Self {
        todo!()
    }
}
}
pub use oklaba::*;

mod oklcha {
    use super::*;
// crates/bevy_color/src/oklcha.rs:25
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Oklcha {
    pub lightness: f32,
    pub chroma: f32,
    pub hue: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/oklcha.rs:36
impl StandardColor for Oklcha {}

// crates/bevy_color/src/oklcha.rs:38
impl Oklcha {
    // crates/bevy_color/src/oklcha.rs:47
    pub const fn new(lightness: f32, chroma: f32, hue: f32, alpha: f32) -> Self {
        Self { lightness, chroma, hue, alpha, }
    }
    // crates/bevy_color/src/oklcha.rs:63
    pub const fn lch(lightness: f32, chroma: f32, hue: f32) -> Self {
        Self::new(lightness, chroma, hue, 1.0)
    }
    // crates/bevy_color/src/oklcha.rs:68
    pub const fn with_lightness(self, lightness: f32) -> Self {
        Self { lightness, ..self }
    }
    // crates/bevy_color/src/oklcha.rs:73
    pub const fn with_chroma(self, chroma: f32) -> Self {
        Self { chroma, ..self }
    }
    // crates/bevy_color/src/oklcha.rs:94
    pub const fn sequential_dispersed(index: u32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:107
impl Default for Oklcha {
    // crates/bevy_color/src/oklcha.rs:108
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:113
impl Mix for Oklcha {
    // crates/bevy_color/src/oklcha.rs:115
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:126
impl Gray for Oklcha {
    // crates/bevy_color/src/oklcha.rs:127
    const BLACK: Self = Self::new(0., 0., 0., 1.);
    // crates/bevy_color/src/oklcha.rs:128
    const WHITE: Self = Self::new(1.0, 0.000000059604645, 90.0, 1.0);
}

// crates/bevy_color/src/oklcha.rs:131
impl Alpha for Oklcha {
    // crates/bevy_color/src/oklcha.rs:133
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:138
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:143
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:148
impl Hue for Oklcha {
    // crates/bevy_color/src/oklcha.rs:150
    fn with_hue(&self, hue: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:155
    fn hue(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:160
    fn set_hue(&mut self, hue: f32) {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:165
impl Luminance for Oklcha {
    // crates/bevy_color/src/oklcha.rs:167
    fn with_luminance(&self, lightness: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:171
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:175
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:184
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:203
impl ColorToComponents for Oklcha {
    // crates/bevy_color/src/oklcha.rs:204
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:208
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:212
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:216
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:220
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:229
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:238
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/oklcha.rs:247
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:257
impl From<Oklaba> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:258
    fn from( Oklaba { lightness, a, b, alpha, }: Oklaba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:275
impl From<Oklcha> for Oklaba {
    // crates/bevy_color/src/oklcha.rs:276
    fn from( Oklcha { lightness, chroma, hue, alpha, }: Oklcha, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:295
impl From<Hsla> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:296
    fn from(value: Hsla) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:301
impl From<Oklcha> for Hsla {
    // crates/bevy_color/src/oklcha.rs:302
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:307
impl From<Hsva> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:308
    fn from(value: Hsva) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:313
impl From<Oklcha> for Hsva {
    // crates/bevy_color/src/oklcha.rs:314
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:319
impl From<Hwba> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:320
    fn from(value: Hwba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:325
impl From<Oklcha> for Hwba {
    // crates/bevy_color/src/oklcha.rs:326
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:331
impl From<Laba> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:332
    fn from(value: Laba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:337
impl From<Oklcha> for Laba {
    // crates/bevy_color/src/oklcha.rs:338
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:343
impl From<Lcha> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:344
    fn from(value: Lcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:349
impl From<Oklcha> for Lcha {
    // crates/bevy_color/src/oklcha.rs:350
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:355
impl From<LinearRgba> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:356
    fn from(value: LinearRgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:361
impl From<Oklcha> for LinearRgba {
    // crates/bevy_color/src/oklcha.rs:362
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:367
impl From<Srgba> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:368
    fn from(value: Srgba) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:373
impl From<Oklcha> for Srgba {
    // crates/bevy_color/src/oklcha.rs:374
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:379
impl From<Xyza> for Oklcha {
    // crates/bevy_color/src/oklcha.rs:380
    fn from(value: Xyza) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/oklcha.rs:385
impl From<Oklcha> for Xyza {
    // crates/bevy_color/src/oklcha.rs:386
    fn from(value: Oklcha) -> Self {
        todo!()
    }
}
}
pub use oklcha::*;

mod xyza {
    use super::*;
// crates/bevy_color/src/xyza.rs:25
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Xyza {
    pub x: f32,
    pub y: f32,
    pub z: f32,
    pub alpha: f32,
}
// crates/bevy_color/src/xyza.rs:36
impl StandardColor for Xyza {}

// crates/bevy_color/src/xyza.rs:40
impl Xyza {
    // crates/bevy_color/src/xyza.rs:49
    pub const fn new(x: f32, y: f32, z: f32, alpha: f32) -> Self {
        Self { x, y, z, alpha }
    }
    // crates/bevy_color/src/xyza.rs:60
    pub const fn xyz(x: f32, y: f32, z: f32) -> Self {
        Self { x, y, z, alpha: 1.0, }
    }
    // crates/bevy_color/src/xyza.rs:70
    pub const fn with_x(self, x: f32) -> Self {
        Self { x, ..self }
    }
    // crates/bevy_color/src/xyza.rs:75
    pub const fn with_y(self, y: f32) -> Self {
        Self { y, ..self }
    }
    // crates/bevy_color/src/xyza.rs:80
    pub const fn with_z(self, z: f32) -> Self {
        Self { z, ..self }
    }
    // crates/bevy_color/src/xyza.rs:85
    pub const D65_WHITE: Self = Self::xyz(0.95047, 1.0, 1.08883);
}

// crates/bevy_color/src/xyza.rs:88
impl Default for Xyza {
    // crates/bevy_color/src/xyza.rs:89
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_color/src/xyza.rs:94
impl Alpha for Xyza {
    // crates/bevy_color/src/xyza.rs:96
    fn with_alpha(&self, alpha: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:101
    fn alpha(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:106
    fn set_alpha(&mut self, alpha: f32) {
        todo!()
    }
}

// crates/bevy_color/src/xyza.rs:111
impl Luminance for Xyza {
    // crates/bevy_color/src/xyza.rs:113
    fn with_luminance(&self, lightness: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:120
    fn luminance(&self) -> f32 {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:124
    fn darker(&self, amount: f32) -> Self {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:131
    fn lighter(&self, amount: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/xyza.rs:139
impl Mix for Xyza {
    // crates/bevy_color/src/xyza.rs:141
    fn mix(&self, other: &Self, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/xyza.rs:152
impl Gray for Xyza {
    // crates/bevy_color/src/xyza.rs:153
    const BLACK: Self = Self::new(0., 0., 0., 1.);
    // crates/bevy_color/src/xyza.rs:154
    const WHITE: Self = Self::new(0.95047, 1.0, 1.08883, 1.0);
}

// crates/bevy_color/src/xyza.rs:157
impl ColorToComponents for Xyza {
    // crates/bevy_color/src/xyza.rs:158
    fn to_f32_array(self) -> [f32; 4] {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:162
    fn to_f32_array_no_alpha(self) -> [f32; 3] {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:166
    fn to_vec4(self) -> Vec4 {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:170
    fn to_vec3(self) -> Vec3 {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:174
    fn from_f32_array(color: [f32; 4]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:183
    fn from_f32_array_no_alpha(color: [f32; 3]) -> Self {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:192
    fn from_vec4(color: Vec4) -> Self {
        todo!()
    }
    // crates/bevy_color/src/xyza.rs:201
    fn from_vec3(color: Vec3) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/xyza.rs:211
impl From<LinearRgba> for Xyza {
    // crates/bevy_color/src/xyza.rs:212
    fn from( LinearRgba { red, green, blue, alpha, }: LinearRgba, ) -> Self {
        todo!()
    }
}

// crates/bevy_color/src/xyza.rs:235
impl From<Xyza> for LinearRgba {
    // crates/bevy_color/src/xyza.rs:236
    fn from(Xyza { x, y, z, alpha }: Xyza) -> Self {
        todo!()
    }
}
}
pub use xyza::*;

pub mod palettes {
    pub mod basic {
        use crate::Srgba;
    // crates/bevy_color/src/palettes/basic.rs:9
    pub const AQUA: Srgba = Srgba::rgb(0.0, 1.0, 1.0);

    // crates/bevy_color/src/palettes/basic.rs:11
    pub const BLACK: Srgba = Srgba::rgb(0.0, 0.0, 0.0);

    // crates/bevy_color/src/palettes/basic.rs:13
    pub const BLUE: Srgba = Srgba::rgb(0.0, 0.0, 1.0);

    // crates/bevy_color/src/palettes/basic.rs:15
    pub const FUCHSIA: Srgba = Srgba::rgb(1.0, 0.0, 1.0);

    // crates/bevy_color/src/palettes/basic.rs:17
    pub const GRAY: Srgba = Srgba::rgb(0.5019608, 0.5019608, 0.5019608);

    // crates/bevy_color/src/palettes/basic.rs:19
    pub const GREEN: Srgba = Srgba::rgb(0.0, 0.5019608, 0.0);

    // crates/bevy_color/src/palettes/basic.rs:21
    pub const LIME: Srgba = Srgba::rgb(0.0, 1.0, 0.0);

    // crates/bevy_color/src/palettes/basic.rs:23
    pub const MAROON: Srgba = Srgba::rgb(0.5019608, 0.0, 0.0);

    // crates/bevy_color/src/palettes/basic.rs:25
    pub const NAVY: Srgba = Srgba::rgb(0.0, 0.0, 0.5019608);

    // crates/bevy_color/src/palettes/basic.rs:27
    pub const OLIVE: Srgba = Srgba::rgb(0.5019608, 0.5019608, 0.0);

    // crates/bevy_color/src/palettes/basic.rs:29
    pub const PURPLE: Srgba = Srgba::rgb(0.5019608, 0.0, 0.5019608);

    // crates/bevy_color/src/palettes/basic.rs:31
    pub const RED: Srgba = Srgba::rgb(1.0, 0.0, 0.0);

    // crates/bevy_color/src/palettes/basic.rs:33
    pub const SILVER: Srgba = Srgba::rgb(0.7529412, 0.7529412, 0.7529412);

    // crates/bevy_color/src/palettes/basic.rs:35
    pub const TEAL: Srgba = Srgba::rgb(0.0, 0.5019608, 0.5019608);

    // crates/bevy_color/src/palettes/basic.rs:37
    pub const WHITE: Srgba = Srgba::rgb(1.0, 1.0, 1.0);

    // crates/bevy_color/src/palettes/basic.rs:39
    pub const YELLOW: Srgba = Srgba::rgb(1.0, 1.0, 0.0);
    }
}

// crates/bevy_color/src/lib.rs:41
pub mod prelude {
    pub use crate::{
        color::*, color_ops::*, hsla::*, hsva::*, hwba::*, laba::*, lcha::*, linear_rgba::*,
        oklaba::*, oklcha::*, srgba::*, xyza::*,
    };
}
