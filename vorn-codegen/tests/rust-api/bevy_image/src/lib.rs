// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_image` 0.18.1: `Image`, samplers, formats and loader settings
//! (crates/bevy_image/src/lib.rs). Image formats exist with their Cargo features, as in Bevy.
//! Not described: texture atlas builders, compressed-texture loaders.
#![allow(unused_variables, clippy::all)]

use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::{Asset, AssetId, Assets, Handle, RenderAssetUsages};
use bevy_color::Color;
use bevy_math::{URect, UVec2, UVec3, Vec2};
#[cfg(feature = "bevy_reflect")]
use bevy_reflect::Reflect;
#[cfg(not(feature = "bevy_reflect"))]
use bevy_reflect::TypePath;
use wgpu_types::{
    AddressMode, CompareFunction, Extent3d, FilterMode, SamplerBorderColor, TextureDescriptor,
    TextureDimension, TextureFormat, TextureUsages, TextureViewDescriptor,
};
use wgpu_types::TextureDataOrder;


mod image {
    use super::*;

// crates/bevy_image/src/image.rs:30
pub trait BevyDefault {
    // crates/bevy_image/src/image.rs:32
    fn bevy_default() -> Self;
}
// crates/bevy_image/src/image.rs:35
impl BevyDefault for TextureFormat {
    // crates/bevy_image/src/image.rs:36
    fn bevy_default() -> Self {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:545
pub trait ToExtents {
    // crates/bevy_image/src/image.rs:546
    fn to_extents(self) -> Extent3d;
}
// crates/bevy_image/src/image.rs:548
impl ToExtents for UVec2 {
    // crates/bevy_image/src/image.rs:549
    fn to_extents(self) -> Extent3d {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:557
impl ToExtents for UVec3 {
    // crates/bevy_image/src/image.rs:558
    fn to_extents(self) -> Extent3d {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:174
pub struct ImagePlugin {
    pub default_sampler: ImageSamplerDescriptor,
}

// crates/bevy_image/src/image.rs:247
#[derive(Debug, Copy, Clone)]
pub enum ImageFormat {
    #[cfg(feature = "basis-universal")]
    Basis,
    #[cfg(feature = "bmp")]
    Bmp,
    #[cfg(feature = "dds")]
    Dds,
    #[cfg(feature = "ff")]
    Farbfeld,
    #[cfg(feature = "gif")]
    Gif,
    #[cfg(feature = "exr")]
    OpenExr,
    #[cfg(feature = "hdr")]
    Hdr,
    #[cfg(feature = "ico")]
    Ico,
    #[cfg(feature = "jpeg")]
    Jpeg,
    #[cfg(feature = "ktx2")]
    Ktx2,
    #[cfg(feature = "png")]
    Png,
    #[cfg(feature = "pnm")]
    Pnm,
    #[cfg(feature = "qoi")]
    Qoi,
    #[cfg(feature = "tga")]
    Tga,
    #[cfg(feature = "tiff")]
    Tiff,
    #[cfg(feature = "webp")]
    WebP,
}

// crates/bevy_image/src/image.rs:580
#[derive(Asset, Debug, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
#[cfg_attr(not(feature = "bevy_reflect"), derive(TypePath))]
pub struct Image {
    pub data: Option<Vec<u8>>,
    pub data_order: TextureDataOrder,
    pub texture_descriptor: TextureDescriptor<Option<&'static str>, &'static [TextureFormat]>,
    pub sampler: ImageSampler,
    pub texture_view_descriptor: Option<TextureViewDescriptor<Option<&'static str>>>,
    pub asset_usage: RenderAssetUsages,
    pub copy_on_resize: bool,
}

// crates/bevy_image/src/image.rs:618
#[derive(Debug, Default, Clone, PartialEq)]
pub enum ImageSampler {
    #[default]
    Default,
    Descriptor(ImageSamplerDescriptor),
}

// crates/bevy_image/src/image.rs:663
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub enum ImageAddressMode {
    #[default]
    ClampToEdge,
    Repeat,
    MirrorRepeat,
    ClampToBorder,
}

// crates/bevy_image/src/image.rs:692
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub enum ImageFilterMode {
    #[default]
    Nearest,
    Linear,
}

// crates/bevy_image/src/image.rs:708
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum ImageCompareFunction {
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always,
}

// crates/bevy_image/src/image.rs:735
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum ImageSamplerBorderColor {
    TransparentBlack,
    OpaqueBlack,
    OpaqueWhite,
    Zero,
}

// crates/bevy_image/src/image.rs:758
#[derive(Clone, Debug, PartialEq)]
pub struct ImageSamplerDescriptor {
    pub label: Option<String>,
    pub address_mode_u: ImageAddressMode,
    pub address_mode_v: ImageAddressMode,
    pub address_mode_w: ImageAddressMode,
    pub mag_filter: ImageFilterMode,
    pub min_filter: ImageFilterMode,
    pub mipmap_filter: ImageFilterMode,
    pub lod_min_clamp: f32,
    pub lod_max_clamp: f32,
    pub compare: Option<ImageCompareFunction>,
    pub anisotropy_clamp: u16,
    pub border_color: Option<ImageSamplerBorderColor>,
}

// crates/bevy_image/src/image.rs:1966
#[derive(Debug)]
pub enum TextureAccessError {
    OutOfBounds { x: u32, y: u32, z: u32 },
    UnsupportedTextureFormat(TextureFormat),
    WrongDimension,
}

// crates/bevy_image/src/image.rs:1977
#[derive(Debug)]
pub enum TextureError {
    InvalidImageMimeType(String),
    InvalidImageExtension(String),
    UnsupportedTextureFormat(String),
    SuperCompressionNotSupported(String),
    SuperDecompressionError(String),
    InvalidData(String),
    TranscodeError(String),
    IncompleteCubemap,
}

// crates/bevy_image/src/image.rs:1930
#[derive(Clone, Copy, Debug)]
pub enum DataFormat {
    Rgb,
    Rgba,
    Rrr,
    Rrrg,
    Rg,
}
// crates/bevy_image/src/image.rs:179
impl Default for ImagePlugin {
    // crates/bevy_image/src/image.rs:180
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_image/src/image.rs:185
impl ImagePlugin {
    // crates/bevy_image/src/image.rs:187
    pub fn default_linear() -> ImagePlugin {
        todo!()
    }
    // crates/bevy_image/src/image.rs:194
    pub fn default_nearest() -> ImagePlugin {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:294
impl ImageFormat {
    // crates/bevy_image/src/image.rs:296
    pub const fn to_file_extensions(&self) -> &'static [&'static str] {
        todo!()
    }
    // crates/bevy_image/src/image.rs:346
    pub const fn to_mime_types(&self) -> &'static [&'static str] {
        todo!()
    }
    // crates/bevy_image/src/image.rs:398
    pub fn from_mime_type(mime_type: &str) -> Option<Self> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:431
    pub fn from_extension(extension: &str) -> Option<Self> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:461
    pub fn as_image_crate_format(&self) -> Option<image::ImageFormat> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:516
    pub fn from_image_crate_format(format: image::ImageFormat) -> Option<ImageFormat> {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:985
impl Default for Image {
    // crates/bevy_image/src/image.rs:987
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_image/src/image.rs:1001
impl Image {
    // crates/bevy_image/src/image.rs:1007
    pub fn new( size: Extent3d, dimension: TextureDimension, data: Vec<u8>, format: TextureFormat, asset_usage: RenderAssetUsages, ) -> Self {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1027
    pub fn new_uninit( size: Extent3d, dimension: TextureDimension, format: TextureFormat, asset_usage: RenderAssetUsages, ) -> Self {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1058
    pub fn transparent() -> Image {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1076
    pub fn default_uninit() -> Image {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1090
    pub fn new_fill( size: Extent3d, dimension: TextureDimension, pixel: &[u8], format: TextureFormat, asset_usage: RenderAssetUsages, ) -> Self {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1137
    pub fn new_target_texture( width: u32, height: u32, format: TextureFormat, view_format: Option<TextureFormat>, ) -> Self {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1188
    pub fn width(&self) -> u32 {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1194
    pub fn height(&self) -> u32 {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1208
    pub fn size_f32(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1214
    pub fn size(&self) -> UVec2 {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1222
    pub fn resize(&mut self, size: Extent3d) {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1252
    pub fn resize_in_place(&mut self, new_size: Extent3d) {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1335
    pub fn convert(&self, new_format: TextureFormat) -> Option<Self> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1413
    pub fn is_compressed(&self) -> bool {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1432
    pub fn pixel_data_offset(&self, coords: UVec3) -> Option<usize> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1458
    pub fn pixel_bytes(&self, coords: UVec3) -> Option<&[u8]> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1467
    pub fn pixel_bytes_mut(&mut self, coords: UVec3) -> Option<&mut [u8]> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1478
    pub fn clear(&mut self, pixel: &[u8]) {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1505
    pub fn get_color_at_1d(&self, x: u32) -> Result<Color, TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1536
    pub fn get_color_at(&self, x: u32, y: u32) -> Result<Color, TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1547
    pub fn get_color_at_3d(&self, x: u32, y: u32, z: u32) -> Result<Color, TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1563
    pub fn set_color_at_1d(&mut self, x: u32, color: Color) -> Result<(), TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1592
    pub fn set_color_at(&mut self, x: u32, y: u32, color: Color) -> Result<(), TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1603
    pub fn set_color_at_3d( &mut self, x: u32, y: u32, z: u32, color: Color, ) -> Result<(), TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1622
    fn get_color_at_internal(&self, coords: UVec3) -> Result<Color, TextureAccessError> {
        todo!()
    }
    // crates/bevy_image/src/image.rs:1764
    fn set_color_at_internal( &mut self, coords: UVec3, color: Color, ) -> Result<(), TextureAccessError> {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:626
impl ImageSampler {
    // crates/bevy_image/src/image.rs:629
    pub fn linear() -> ImageSampler {
        todo!()
    }
    // crates/bevy_image/src/image.rs:635
    pub fn nearest() -> ImageSampler {
        todo!()
    }
    // crates/bevy_image/src/image.rs:643
    pub fn get_or_init_descriptor(&mut self) -> &mut ImageSamplerDescriptor {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:784
impl Default for ImageSamplerDescriptor {
    // crates/bevy_image/src/image.rs:785
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_image/src/image.rs:803
impl ImageSamplerDescriptor {
    // crates/bevy_image/src/image.rs:806
    pub fn linear() -> ImageSamplerDescriptor {
        todo!()
    }
    // crates/bevy_image/src/image.rs:817
    pub fn nearest() -> ImageSamplerDescriptor {
        todo!()
    }
    // crates/bevy_image/src/image.rs:828
    pub fn set_filter(&mut self, filter: ImageFilterMode) -> &mut Self {
        todo!()
    }
    // crates/bevy_image/src/image.rs:837
    pub fn set_address_mode(&mut self, address_mode: ImageAddressMode) -> &mut Self {
        todo!()
    }
    // crates/bevy_image/src/image.rs:848
    pub fn set_anisotropic_filter(&mut self, anisotropy_clamp: u16) -> &mut Self {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:874
impl From<ImageAddressMode> for AddressMode {
    // crates/bevy_image/src/image.rs:875
    fn from(value: ImageAddressMode) -> Self {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:885
impl From<ImageFilterMode> for FilterMode {
    // crates/bevy_image/src/image.rs:886
    fn from(value: ImageFilterMode) -> Self {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:920
impl From<AddressMode> for ImageAddressMode {
    // crates/bevy_image/src/image.rs:921
    fn from(value: AddressMode) -> Self {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:931
impl From<FilterMode> for ImageFilterMode {
    // crates/bevy_image/src/image.rs:932
    fn from(value: FilterMode) -> Self {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:2034
pub trait Volume {
    // crates/bevy_image/src/image.rs:2035
    fn volume(&self) -> usize;
}
// crates/bevy_image/src/image.rs:2038
impl Volume for Extent3d {
    // crates/bevy_image/src/image.rs:2040
    fn volume(&self) -> usize {
        todo!()
    }
}
// crates/bevy_image/src/image.rs:2046
pub trait TextureFormatPixelInfo {
    // crates/bevy_image/src/image.rs:2049
    fn pixel_size(&self) -> Result<usize, TextureAccessError>;
}
// crates/bevy_image/src/image.rs:2052
impl TextureFormatPixelInfo for TextureFormat {
    // crates/bevy_image/src/image.rs:2053
    fn pixel_size(&self) -> Result<usize, TextureAccessError> {
        todo!()
    }
}
}
pub use image::*;

mod image_loader {
    use super::*;
// crates/bevy_image/src/image_loader.rs:90
#[derive(Default, Debug, Clone)]
pub enum ImageFormatSetting {
    #[default]
    FromExtension,
    Format(ImageFormat),
    Guess,
}

// crates/bevy_image/src/image_loader.rs:105
#[derive(Debug, Clone, Copy)]
pub enum ImageArrayLayout {
    RowCount { rows: u32 },
    RowHeight { pixels: u32 },
}

// crates/bevy_image/src/image_loader.rs:114
#[derive(Debug, Clone)]
pub struct ImageLoaderSettings {
    pub format: ImageFormatSetting,
    pub texture_format: Option<wgpu_types::TextureFormat>,
    pub is_srgb: bool,
    pub sampler: ImageSampler,
    pub asset_usage: RenderAssetUsages,
    pub array_layout: Option<ImageArrayLayout>,
}
// crates/bevy_image/src/image_loader.rs:141
impl Default for ImageLoaderSettings {
    // crates/bevy_image/src/image_loader.rs:142
    fn default() -> Self {
        todo!()
    }
}
}
pub use image_loader::*;

mod texture_atlas {
    use super::*;
    use bevy_platform::collections::HashMap;
// crates/bevy_image/src/texture_atlas.rs:15
pub struct TextureAtlasPlugin;

// crates/bevy_image/src/texture_atlas.rs:32
#[derive(Debug)]
pub struct TextureAtlasSources {
    pub texture_ids: HashMap<AssetId<Image>, usize>,
}

// crates/bevy_image/src/texture_atlas.rs:103
#[derive(Asset, PartialEq, Eq, Debug, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
#[cfg_attr(not(feature = "bevy_reflect"), derive(TypePath))]
pub struct TextureAtlasLayout {
    pub size: UVec2,
    pub textures: Vec<URect>,
}

// crates/bevy_image/src/texture_atlas.rs:212
#[derive(Default, Debug, Clone, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct TextureAtlas {
    pub layout: Handle<TextureAtlasLayout>,
    pub index: usize,
}
// crates/bevy_image/src/texture_atlas.rs:17
impl Plugin for TextureAtlasPlugin {
    // crates/bevy_image/src/texture_atlas.rs:18
    fn build(&self, app: &mut App) {
        todo!()
    }
}

// crates/bevy_image/src/texture_atlas.rs:37
impl TextureAtlasSources {
    // crates/bevy_image/src/texture_atlas.rs:39
    pub fn texture_index(&self, texture: impl Into<AssetId<Image>>) -> Option<usize> {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:45
    pub fn handle( &self, layout: Handle<TextureAtlasLayout>, texture: impl Into<AssetId<Image>>, ) -> Option<TextureAtlas> {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:57
    pub fn texture_rect( &self, layout: &TextureAtlasLayout, texture: impl Into<AssetId<Image>>, ) -> Option<URect> {
        todo!()
    }
}

// crates/bevy_image/src/texture_atlas.rs:110
impl TextureAtlasLayout {
    // crates/bevy_image/src/texture_atlas.rs:112
    pub fn new_empty(dimensions: UVec2) -> Self {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:132
    pub fn from_grid( tile_size: UVec2, columns: u32, rows: u32, padding: Option<UVec2>, offset: Option<UVec2>, ) -> Self {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:179
    pub fn add_texture(&mut self, rect: URect) -> usize {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:185
    pub fn len(&self) -> usize {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:189
    pub fn is_empty(&self) -> bool {
        todo!()
    }
}

// crates/bevy_image/src/texture_atlas.rs:219
impl TextureAtlas {
    // crates/bevy_image/src/texture_atlas.rs:221
    pub fn texture_rect(&self, texture_atlases: &Assets<TextureAtlasLayout>) -> Option<URect> {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:227
    pub fn with_index(mut self, index: usize) -> Self {
        todo!()
    }
    // crates/bevy_image/src/texture_atlas.rs:233
    pub fn with_layout(mut self, layout: Handle<TextureAtlasLayout>) -> Self {
        todo!()
    }
}

// crates/bevy_image/src/texture_atlas.rs:239
impl From<Handle<TextureAtlasLayout>> for TextureAtlas {
    // crates/bevy_image/src/texture_atlas.rs:240
    fn from(texture_atlas: Handle<TextureAtlasLayout>) -> Self {
        todo!()
    }
}
}
// crates/bevy_image/src/lib.rs:53
pub use texture_atlas::*;

// crates/bevy_image/src/lib.rs:56
pub(crate) mod image_texture_conversion;
// crates/bevy_image/src/lib.rs:57
pub use image_texture_conversion::IntoDynamicImageError;

// crates/bevy_image/src/image.rs:201
impl Plugin for ImagePlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_image/src/lib.rs:5 (the atlas builders are not described)
pub mod prelude {
    pub use crate::{
        texture_atlas::{TextureAtlas, TextureAtlasLayout, TextureAtlasSources},
        BevyDefault as _, Image, ImageFormat, ImagePlugin, TextureError,
    };
}
