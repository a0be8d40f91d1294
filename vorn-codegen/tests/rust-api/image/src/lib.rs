//! `image` 0.25.8 as Bevy's image conversions and the debug plugin's PNG encoding use it:
//! pixels, image buffers, `DynamicImage`, formats and errors (src/lib.rs:137-179). Not
//! described: decoders, encoders, image operations, the 16-bit and float pixel types.
#![allow(unused_variables, clippy::all)]

use std::io::{Seek, Write};
use std::marker::PhantomData;
use std::ops::Deref;

mod traits {
    // src/traits.rs:13 (sealed there)
    pub trait EncodableLayout {}
    // src/traits.rs:553
    impl EncodableLayout for [u8] {}
    impl EncodableLayout for [u16] {}
    impl EncodableLayout for [f32] {}

    // src/traits.rs:38 (with `num_traits` bounds there)
    pub trait Primitive: Copy + Clone + PartialOrd<Self> + 'static {}
    // src/traits.rs:58 (`declare_primitive!`)
    impl Primitive for u8 {}
    impl Primitive for u16 {}
    impl Primitive for f32 {}

    // src/traits.rs:418 (its methods are not described)
    pub trait Pixel: Copy + Clone {
        type Subpixel: Primitive;
    }

    // src/traits.rs:172 (sealed there)
    pub trait PixelWithColorType: Pixel {}
}

mod color {
    use super::traits::{Pixel, PixelWithColorType, Primitive};

    // src/color.rs:471 (`define_colors!`, as are the three below)
    #[derive(PartialEq, Eq, Clone, Debug, Copy, Hash, Default)]
    #[repr(transparent)]
    pub struct Rgb<T>(pub [T; 3]);
    // src/color.rs:473
    #[derive(PartialEq, Eq, Clone, Debug, Copy, Hash, Default)]
    #[repr(transparent)]
    pub struct Luma<T>(pub [T; 1]);
    // src/color.rs:475
    #[derive(PartialEq, Eq, Clone, Debug, Copy, Hash, Default)]
    #[repr(transparent)]
    pub struct Rgba<T>(pub [T; 4]);
    // src/color.rs:477
    #[derive(PartialEq, Eq, Clone, Debug, Copy, Hash, Default)]
    #[repr(transparent)]
    pub struct LumaA<T>(pub [T; 2]);

    impl<T: Primitive> Pixel for Rgb<T> {
        type Subpixel = T;
    }
    impl<T: Primitive> Pixel for Luma<T> {
        type Subpixel = T;
    }
    impl<T: Primitive> Pixel for Rgba<T> {
        type Subpixel = T;
    }
    impl<T: Primitive> Pixel for LumaA<T> {
        type Subpixel = T;
    }

    // src/color.rs (`impl_pixel_with_color_type!`)
    impl PixelWithColorType for Rgb<u8> {}
    impl PixelWithColorType for Luma<u8> {}
    impl PixelWithColorType for Rgba<u8> {}
    impl PixelWithColorType for LumaA<u8> {}
}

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

mod images {
    pub mod buffer {
        use super::super::*;

        // src/images/buffer.rs:661
        #[derive(Debug, Hash, PartialEq, Eq)]
        pub struct ImageBuffer<P: Pixel, Container> {
            width: u32,
            height: u32,
            _phantom: PhantomData<P>,
            data: Container,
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

        // src/images/buffer.rs:1688
        pub type RgbImage = ImageBuffer<Rgb<u8>, Vec<u8>>;
        // src/images/buffer.rs:1690
        pub type RgbaImage = ImageBuffer<Rgba<u8>, Vec<u8>>;
        // src/images/buffer.rs:1692
        pub type GrayImage = ImageBuffer<Luma<u8>, Vec<u8>>;
        // src/images/buffer.rs:1694
        pub type GrayAlphaImage = ImageBuffer<LumaA<u8>, Vec<u8>>;
    }

    pub mod dynimage {
        use super::super::*;

        // src/images/dynimage.rs:71 (the 16-bit and float variants are not described)
        #[derive(Debug, PartialEq)]
        #[non_exhaustive]
        pub enum DynamicImage {
            ImageLuma8(GrayImage),
            ImageLumaA8(GrayAlphaImage),
            ImageRgb8(RgbImage),
            ImageRgba8(RgbaImage),
        }

        impl DynamicImage {
            // src/images/dynimage.rs:277
            pub fn to_rgb8(&self) -> RgbImage {
                todo!()
            }

            // src/images/dynimage.rs:1371
            pub fn write_to<W: Write + Seek>(&self, w: W, format: ImageFormat) -> ImageResult<()> {
                todo!()
            }
        }
    }
}

// src/lib.rs:139
pub use crate::color::{Luma, LumaA, Rgb, Rgba};
// src/lib.rs:141
pub use crate::error::{ImageError, ImageResult};
// src/lib.rs:147
pub use crate::images::buffer::{GrayAlphaImage, GrayImage, ImageBuffer, RgbImage, RgbaImage};
// src/lib.rs:162
pub use crate::traits::{EncodableLayout, Pixel, PixelWithColorType, Primitive};
// src/lib.rs:174
pub use crate::io::format::ImageFormat;
// src/lib.rs:179
pub use crate::images::dynimage::DynamicImage;
