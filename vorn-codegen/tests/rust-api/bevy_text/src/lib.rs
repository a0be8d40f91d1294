// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_text` 0.18.1: the `Font` asset and the text components (crates/bevy_text/src/lib.rs).
//! Not described: the layout pipeline, font atlases, the text readers/writers and 2D text.
#![allow(unused_variables, clippy::all)]

use std::string::String;
use std::sync::Arc;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::{Asset, Handle};
use bevy_color::Color;
use bevy_derive::{Deref, DerefMut};
use bevy_ecs::component::Component;
use bevy_ecs::schedule::SystemSet;
use bevy_reflect::{Reflect, TypePath};
use serde::{Deserialize, Serialize};


// crates/bevy_text/src/lib.rs:59
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        Font, FontHinting, FontWeight, Justify, LineBreak, Strikethrough, StrikethroughColor,
        TextColor, TextError, TextFont, TextLayout, TextSpan, Underline, UnderlineColor,
    };
}

// crates/bevy_text/src/lib.rs:73
#[cfg(feature = "default_font")]
pub const DEFAULT_FONT_DATA: &[u8] = &[];

// crates/bevy_text/src/lib.rs:80
#[derive(Default)]
pub struct TextPlugin;

// crates/bevy_text/src/lib.rs:84
#[derive(Debug, Hash, PartialEq, Eq, Clone, SystemSet)]
pub struct Text2dUpdateSystems;

// crates/bevy_text/src/lib.rs:86
impl Plugin for TextPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_text/src/lib.rs:44-53: the private modules' items at the root.
pub use error::*;
pub use font::*;
pub use text::*;

mod error {
    use super::*;
// crates/bevy_text/src/error.rs:6
#[derive(Debug, PartialEq, Eq)]
pub enum TextError {
    NoSuchFont,
    FailedToAddGlyph(u16),
    MissingAtlasLayout,
    MissingAtlasTexture,
    InconsistentAtlasState,
}
}

mod font {
    use super::*;
// crates/bevy_text/src/font.rs:21
#[derive(Debug, TypePath, Clone, Asset)]
pub struct Font {
    pub data: Arc<Vec<u8>>,
}
}

mod text {
    use super::*;
// crates/bevy_text/src/text.rs:118
#[derive(Component, Debug, Copy, Clone, Default, Reflect)]
pub struct TextLayout {
    pub justify: Justify,
    pub linebreak: LineBreak,
}

// crates/bevy_text/src/text.rs:178
#[derive(Component, Debug, Default, Clone, Deref, DerefMut, Reflect)]
pub struct TextSpan(pub String);

// crates/bevy_text/src/text.rs:220
#[derive(Debug, Default, Clone, Copy, PartialEq, Eq, Hash, Reflect, Serialize, Deserialize)]
pub enum Justify {
    #[default]
    Left,
    Center,
    Right,
    Justified,
}

// crates/bevy_text/src/text.rs:252
#[derive(Component, Clone, Debug, Reflect, PartialEq)]
pub struct TextFont {
    pub font: Handle<Font>,
    pub font_size: f32,
    pub weight: FontWeight,
    pub font_smoothing: FontSmoothing,
    pub font_features: FontFeatures,
}

// crates/bevy_text/src/text.rs:332
#[derive(Debug, Copy, Clone, PartialEq, Eq, PartialOrd, Ord, Hash, Reflect)]
pub struct FontWeight(pub u16);

// crates/bevy_text/src/text.rs:505
#[derive(Clone, Debug, Default, Reflect, PartialEq)]
pub struct FontFeatures {
    _private: (),
}

// crates/bevy_text/src/text.rs:582
#[derive(Component, Debug, Clone, Copy, PartialEq, Reflect)]
pub enum LineHeight {
    Px(f32),
    RelativeToFont(f32),
}

// crates/bevy_text/src/text.rs:607
#[derive(Component, Copy, Clone, Debug, Deref, DerefMut, Reflect, PartialEq)]
pub struct TextColor(pub Color);

// crates/bevy_text/src/text.rs:631
#[derive(Component, Copy, Clone, Debug, Deref, DerefMut, Reflect, PartialEq)]
pub struct TextBackgroundColor(pub Color);

// crates/bevy_text/src/text.rs:655
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash, Default, Reflect, Serialize, Deserialize)]
pub enum LineBreak {
    #[default]
    WordBoundary,
    AnyCharacter,
    WordOrCharacter,
    NoWrap,
}

// crates/bevy_text/src/text.rs:675
#[derive(Component, Copy, Clone, Debug, Reflect, Default, Serialize, Deserialize)]
pub struct Strikethrough;

// crates/bevy_text/src/text.rs:680
#[derive(Component, Copy, Clone, Debug, Deref, DerefMut, Reflect, PartialEq)]
pub struct StrikethroughColor(pub Color);

// crates/bevy_text/src/text.rs:697
#[derive(Component, Copy, Clone, Debug, Reflect, Default, Serialize, Deserialize)]
pub struct Underline;

// crates/bevy_text/src/text.rs:702
#[derive(Component, Copy, Clone, Debug, Deref, DerefMut, Reflect, PartialEq)]
pub struct UnderlineColor(pub Color);

// crates/bevy_text/src/text.rs:724
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash, Default, Reflect, Serialize, Deserialize)]
pub enum FontSmoothing {
    None,
    #[default]
    AntiAliased,
}

// crates/bevy_text/src/text.rs:858
#[derive(Component, Debug, Copy, Clone, Default, Reflect, PartialEq)]
pub enum FontHinting {
    #[default]
    Disabled,
    Enabled,
}
// crates/bevy_text/src/text.rs:126
impl TextLayout {
    // crates/bevy_text/src/text.rs:128
    pub const fn new(justify: Justify, linebreak: LineBreak) -> Self {
        Self { justify, linebreak }
    }
    // crates/bevy_text/src/text.rs:133
    pub fn new_with_justify(justify: Justify) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:138
    pub fn new_with_linebreak(linebreak: LineBreak) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:144
    pub fn new_with_no_wrap() -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:149
    pub const fn with_justify(mut self, justify: Justify) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:155
    pub const fn with_linebreak(mut self, linebreak: LineBreak) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:162
    pub const fn with_no_wrap(mut self) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:180
impl TextSpan {
    // crates/bevy_text/src/text.rs:182
    pub fn new(text: impl Into<String>) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:198
impl From<&str> for TextSpan {
    // crates/bevy_text/src/text.rs:199
    fn from(value: &str) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:204
impl From<String> for TextSpan {
    // crates/bevy_text/src/text.rs:205
    fn from(value: String) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:281
impl TextFont {
    // crates/bevy_text/src/text.rs:283
    pub fn from_font_size(font_size: f32) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:288
    pub fn with_font(mut self, font: Handle<Font>) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:294
    pub const fn with_font_size(mut self, font_size: f32) -> Self {
        todo!()
    }
    // crates/bevy_text/src/text.rs:300
    pub const fn with_font_smoothing(mut self, font_smoothing: FontSmoothing) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:306
impl From<Handle<Font>> for TextFont {
    // crates/bevy_text/src/text.rs:307
    fn from(font: Handle<Font>) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:312
impl Default for TextFont {
    // crates/bevy_text/src/text.rs:313
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:334
impl FontWeight {
    // crates/bevy_text/src/text.rs:336
    pub const THIN: FontWeight = FontWeight(100);
    // crates/bevy_text/src/text.rs:339
    pub const EXTRA_LIGHT: FontWeight = FontWeight(200);
    // crates/bevy_text/src/text.rs:342
    pub const LIGHT: FontWeight = FontWeight(300);
    // crates/bevy_text/src/text.rs:345
    pub const NORMAL: FontWeight = FontWeight(400);
    // crates/bevy_text/src/text.rs:348
    pub const MEDIUM: FontWeight = FontWeight(500);
    // crates/bevy_text/src/text.rs:351
    pub const SEMIBOLD: FontWeight = FontWeight(600);
    // crates/bevy_text/src/text.rs:354
    pub const BOLD: FontWeight = FontWeight(700);
    // crates/bevy_text/src/text.rs:357
    pub const EXTRA_BOLD: FontWeight = FontWeight(800);
    // crates/bevy_text/src/text.rs:360
    pub const BLACK: FontWeight = FontWeight(900);
    // crates/bevy_text/src/text.rs:363
    pub const EXTRA_BLACK: FontWeight = FontWeight(950);
    // crates/bevy_text/src/text.rs:366
    pub const DEFAULT: FontWeight = Self::NORMAL;
    // crates/bevy_text/src/text.rs:370
    pub const fn clamp(mut self) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:380
impl Default for FontWeight {
    // crates/bevy_text/src/text.rs:381
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:509
impl FontFeatures {
}

// crates/bevy_text/src/text.rs:589
impl LineHeight {
}

// crates/bevy_text/src/text.rs:598
impl Default for LineHeight {
    // crates/bevy_text/src/text.rs:599
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:609
impl Default for TextColor {
    // crates/bevy_text/src/text.rs:610
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:615
impl<T: Into<Color>> From<T> for TextColor {
    // crates/bevy_text/src/text.rs:616
    fn from(color: T) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:621
impl TextColor {
    // crates/bevy_text/src/text.rs:623
    pub const BLACK: Self = TextColor(Color::BLACK);
    // crates/bevy_text/src/text.rs:625
    pub const WHITE: Self = TextColor(Color::WHITE);
}

// crates/bevy_text/src/text.rs:633
impl Default for TextBackgroundColor {
    // crates/bevy_text/src/text.rs:634
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:639
impl<T: Into<Color>> From<T> for TextBackgroundColor {
    // crates/bevy_text/src/text.rs:640
    fn from(color: T) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:645
impl TextBackgroundColor {
    // crates/bevy_text/src/text.rs:647
    pub const BLACK: Self = TextBackgroundColor(Color::BLACK);
    // crates/bevy_text/src/text.rs:649
    pub const WHITE: Self = TextBackgroundColor(Color::WHITE);
}

// crates/bevy_text/src/text.rs:682
impl Default for StrikethroughColor {
    // crates/bevy_text/src/text.rs:683
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:688
impl<T: Into<Color>> From<T> for StrikethroughColor {
    // crates/bevy_text/src/text.rs:689
    fn from(color: T) -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:704
impl Default for UnderlineColor {
    // crates/bevy_text/src/text.rs:705
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_text/src/text.rs:710
impl<T: Into<Color>> From<T> for UnderlineColor {
    // crates/bevy_text/src/text.rs:711
    fn from(color: T) -> Self {
        todo!()
    }
}
}
