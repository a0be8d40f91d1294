//! Conversions between `Image` and the `image` crate's `DynamicImage`
//! (crates/bevy_image/src/image_texture_conversion.rs).

use core::fmt;

use bevy_asset::RenderAssetUsages;
use image::DynamicImage;
use wgpu_types::TextureFormat;

use crate::Image;

impl Image {
    // crates/bevy_image/src/image_texture_conversion.rs:9
    pub fn from_dynamic(dyn_img: DynamicImage, is_srgb: bool, asset_usage: RenderAssetUsages) -> Image {
        todo!()
    }

    // crates/bevy_image/src/image_texture_conversion.rs:173
    pub fn try_into_dynamic(self) -> Result<DynamicImage, IntoDynamicImageError> {
        todo!()
    }
}

// crates/bevy_image/src/image_texture_conversion.rs:213
#[non_exhaustive]
#[derive(Debug)]
pub enum IntoDynamicImageError {
    UnsupportedFormat(TextureFormat),
    UnknownConversionError(TextureFormat),
    UninitializedImage,
}

// crates/bevy_image/src/image_texture_conversion.rs:212 (`thiserror::Error`)
impl fmt::Display for IntoDynamicImageError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        todo!()
    }
}

// crates/bevy_image/src/image_texture_conversion.rs:212 (`thiserror::Error`)
impl std::error::Error for IntoDynamicImageError {}
