//! image 0.25.8: decoding from memory, encoding to a writer, `DynamicImage`, image buffers,
//! the pixel types and formats (src/lib.rs:137-179), as Bevy's image conversions, the games
//! and the debug plugin's PNG encoding use them. Decoding a format needs its Cargo feature at
//! run time only, so the format features name no items here. Not described: decoders' and
//! encoders' traits, image operations, flat samples, sub-images, animations.
#![allow(unused_variables, clippy::all)]

use core::fmt;
use core::marker::PhantomData;
use core::ops::Deref;
use std::io::{Seek, Write};
use std::path::Path;
use std::vec::Vec;

// src/traits.rs:13 (sealed there)
pub trait EncodableLayout {}
// src/traits.rs:553
impl EncodableLayout for [u8] {}
impl EncodableLayout for [u16] {}
impl EncodableLayout for [f32] {}

// src/traits.rs:38 (`num-traits` supertraits left out)
pub trait Primitive: Copy + PartialOrd<Self> + Clone {
    const DEFAULT_MAX_VALUE: Self;
    const DEFAULT_MIN_VALUE: Self;
}

macro_rules! declare_primitive {
    ($base:ty: ($from:expr)..$to:expr) => {
        impl Primitive for $base {
            const DEFAULT_MAX_VALUE: Self = $to;
            const DEFAULT_MIN_VALUE: Self = $from;
        }
    };
}

// src/traits.rs:52-65
declare_primitive!(usize: (0)..Self::MAX);
declare_primitive!(u8: (0)..Self::MAX);
declare_primitive!(u16: (0)..Self::MAX);
declare_primitive!(u32: (0)..Self::MAX);
declare_primitive!(u64: (0)..Self::MAX);
declare_primitive!(isize: (Self::MIN)..Self::MAX);
declare_primitive!(i8: (Self::MIN)..Self::MAX);
declare_primitive!(i16: (Self::MIN)..Self::MAX);
declare_primitive!(i32: (Self::MIN)..Self::MAX);
declare_primitive!(i64: (Self::MIN)..Self::MAX);
declare_primitive!(f32: (0.0)..1.0);
declare_primitive!(f64: (0.0)..1.0);

// src/traits.rs:418 (the conversion and mapping methods left out)
pub trait Pixel: Copy + Clone {
    type Subpixel: Primitive;
    const CHANNEL_COUNT: u8;
    fn channels(&self) -> &[Self::Subpixel];
    fn channels_mut(&mut self) -> &mut [Self::Subpixel];
    const COLOR_MODEL: &'static str;
    const HAS_ALPHA: bool = false;
}

macro_rules! define_color {
    ($name:ident, $channels:expr, $alpha:expr, $model:expr) => {
        #[derive(PartialEq, Eq, Clone, Debug, Copy, Hash)]
        #[repr(transparent)]
        pub struct $name<T>(pub [T; $channels]);

        impl<T: Primitive> Pixel for $name<T> {
            type Subpixel = T;
            const CHANNEL_COUNT: u8 = $channels;
            fn channels(&self) -> &[T] {
                todo!()
            }
            fn channels_mut(&mut self) -> &mut [T] {
                todo!()
            }
            const COLOR_MODEL: &'static str = $model;
            const HAS_ALPHA: bool = $alpha;
        }
    };
}

// src/traits.rs:172 (sealed there)
pub trait PixelWithColorType: Pixel {}

// src/color.rs:466 (`define_colors!`)
define_color!(Rgb, 3, false, "RGB");
define_color!(Luma, 1, false, "Y");
define_color!(Rgba, 4, true, "RGBA");
define_color!(LumaA, 2, true, "YA");

// src/traits.rs:182-209
impl PixelWithColorType for Rgb<u8> {}
impl PixelWithColorType for Luma<u8> {}
impl PixelWithColorType for Rgba<u8> {}
impl PixelWithColorType for LumaA<u8> {}

pub mod error {
    use std::{error::Error, fmt, io};

    // src/error.rs:28 (its other variants are not described)
    #[derive(Debug)]
    #[non_exhaustive]
    pub enum ImageError {
        // src/error.rs:67
        IoError(io::Error),
    }

    // src/error.rs:357
    pub type ImageResult<T> = Result<T, ImageError>;

    // src/error.rs:359
    impl fmt::Display for ImageError {
        fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            todo!()
        }
    }

    // src/error.rs:372
    impl Error for ImageError {}
}
// src/lib.rs:141
pub use crate::error::{ImageError, ImageResult};

pub mod io {
    pub mod format {
        // src/io/format.rs:11
        #[derive(Clone, Copy, PartialEq, Eq, Debug, Hash)]
        #[non_exhaustive]
        pub enum ImageFormat {
            Png,
            Jpeg,
            Gif,
            WebP,
            Pnm,
            Tiff,
            Tga,
            Dds,
            Bmp,
            Ico,
            Hdr,
            OpenExr,
            Farbfeld,
            Avif,
            Qoi,
        }
    }
}
// src/lib.rs:174
pub use crate::io::format::ImageFormat;

// src/images/buffer.rs:661
#[derive(Debug, Hash, PartialEq, Eq)]
pub struct ImageBuffer<P: Pixel, Container> {
    _private: PhantomData<(P, Container)>,
}

// src/images/buffer.rs:671
impl<P, Container> ImageBuffer<P, Container>
where
    P: Pixel,
    Container: Deref<Target = [P::Subpixel]>,
{
    // src/images/buffer.rs:680
    pub fn from_raw(width: u32, height: u32, buf: Container) -> Option<ImageBuffer<P, Container>> {
        todo!()
    }
    // src/images/buffer.rs:695
    pub fn into_raw(self) -> Container {
        todo!()
    }
    // src/images/buffer.rs:700
    pub fn as_raw(&self) -> &Container {
        todo!()
    }
    // src/images/buffer.rs:705
    pub fn dimensions(&self) -> (u32, u32) {
        todo!()
    }
    // src/images/buffer.rs:710
    pub fn width(&self) -> u32 {
        todo!()
    }
    // src/images/buffer.rs:715
    pub fn height(&self) -> u32 {
        todo!()
    }
    // src/images/buffer.rs:776
    pub fn get_pixel(&self, x: u32, y: u32) -> &P {
        todo!()
    }
    // src/images/buffer.rs:789
    pub fn get_pixel_checked(&self, x: u32, y: u32) -> Option<&P> {
        todo!()
    }
}

// src/images/buffer.rs:1094
impl<P, Container> ImageBuffer<P, Container>
where
    P: Pixel,
    [P::Subpixel]: EncodableLayout,
    Container: Deref<Target = [P::Subpixel]>,
{
    // src/images/buffer.rs:1104
    pub fn write_to<W>(&self, writer: &mut W, format: ImageFormat) -> ImageResult<()>
    where
        W: Write + Seek,
        P: PixelWithColorType,
    {
        todo!()
    }
}

// src/images/buffer.rs:1327
impl<P: Pixel> ImageBuffer<P, Vec<P::Subpixel>> {
    // src/images/buffer.rs:1338
    pub fn new(width: u32, height: u32) -> ImageBuffer<P, Vec<P::Subpixel>> {
        todo!()
    }
}

// src/images/buffer.rs:1688-1697
pub type RgbImage = ImageBuffer<Rgb<u8>, Vec<u8>>;
pub type RgbaImage = ImageBuffer<Rgba<u8>, Vec<u8>>;
pub type GrayImage = ImageBuffer<Luma<u8>, Vec<u8>>;
pub type GrayAlphaImage = ImageBuffer<LumaA<u8>, Vec<u8>>;
pub type Rgb32FImage = ImageBuffer<Rgb<f32>, Vec<f32>>;
pub type Rgba32FImage = ImageBuffer<Rgba<f32>, Vec<f32>>;

// src/images/generic_image.rs:14 (the pixel iteration and sub-image views left out)
pub trait GenericImageView {
    type Pixel: Pixel;
    fn dimensions(&self) -> (u32, u32);
    fn width(&self) -> u32 {
        todo!()
    }
    fn height(&self) -> u32 {
        todo!()
    }
    fn in_bounds(&self, x: u32, y: u32) -> bool {
        todo!()
    }
    fn get_pixel(&self, x: u32, y: u32) -> Self::Pixel;
}

// src/images/dynimage.rs:71 (the 16-bit variants left out)
#[derive(Debug, PartialEq)]
#[non_exhaustive]
pub enum DynamicImage {
    ImageLuma8(GrayImage),
    ImageLumaA8(GrayAlphaImage),
    ImageRgb8(RgbImage),
    ImageRgba8(RgbaImage),
    ImageRgb32F(Rgb32FImage),
    ImageRgba32F(Rgba32FImage),
}

// src/images/dynimage.rs:136
impl Clone for DynamicImage {
    fn clone(&self) -> Self {
        todo!()
    }
}

// src/images/dynimage.rs:158
impl DynamicImage {
    // src/images/dynimage.rs:277
    pub fn to_rgb8(&self) -> RgbImage {
        todo!()
    }
    // src/images/dynimage.rs:295
    pub fn to_rgb32f(&self) -> Rgb32FImage {
        todo!()
    }
    // src/images/dynimage.rs:304
    pub fn to_rgba8(&self) -> RgbaImage {
        todo!()
    }
    // src/images/dynimage.rs:322
    pub fn to_rgba32f(&self) -> Rgba32FImage {
        todo!()
    }
    // src/images/dynimage.rs:331
    pub fn to_luma8(&self) -> GrayImage {
        todo!()
    }
    // src/images/dynimage.rs:349
    pub fn to_luma32f(&self) -> ImageBuffer<Luma<f32>, Vec<f32>> {
        todo!()
    }
    // src/images/dynimage.rs:355
    pub fn to_luma_alpha8(&self) -> GrayAlphaImage {
        todo!()
    }
    // src/images/dynimage.rs:382
    pub fn into_rgb8(self) -> RgbImage {
        todo!()
    }
    // src/images/dynimage.rs:418
    pub fn into_rgba8(self) -> RgbaImage {
        todo!()
    }
    // src/images/dynimage.rs:454
    pub fn into_luma8(self) -> GrayImage {
        todo!()
    }
    // src/images/dynimage.rs:731
    pub fn into_bytes(self) -> Vec<u8> {
        todo!()
    }
    // src/images/dynimage.rs:1371
    pub fn write_to<W: Write + Seek>(&self, w: W, format: ImageFormat) -> ImageResult<()> {
        todo!()
    }
    // src/images/dynimage.rs:767
    pub fn width(&self) -> u32 {
        todo!()
    }
    // src/images/dynimage.rs:773
    pub fn height(&self) -> u32 {
        todo!()
    }
}

// src/images/dynimage.rs:1492
impl GenericImageView for DynamicImage {
    type Pixel = Rgba<u8>;
    fn dimensions(&self) -> (u32, u32) {
        todo!()
    }
    fn get_pixel(&self, x: u32, y: u32) -> Rgba<u8> {
        todo!()
    }
}

// src/images/dynimage.rs:1419, 1437
impl From<GrayImage> for DynamicImage {
    fn from(image: GrayImage) -> Self {
        todo!()
    }
}
impl From<RgbaImage> for DynamicImage {
    fn from(image: RgbaImage) -> Self {
        todo!()
    }
}

// src/images/dynimage.rs:1676
pub fn load_from_memory(buffer: &[u8]) -> ImageResult<DynamicImage> {
    todo!()
}

// src/images/dynimage.rs:1632
pub fn open<P>(path: P) -> ImageResult<DynamicImage>
where
    P: AsRef<Path>,
{
    todo!()
}
