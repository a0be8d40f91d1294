// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_ui` 0.18.1: UI nodes, their layout properties and colours, interaction, and the
//! text, image, button and label widgets (crates/bevy_ui/src/lib.rs). Not described: layout
//! computation, gradients, box shadows, UI transforms, picking, stacking, accessibility,
//! scrolling, grid placement helpers; the prelude lists the described items only.
#![allow(unused_variables, clippy::all)]

use core::num::NonZero;
use core::ops::{Div, DivAssign, Mul, MulAssign, Neg};
use std::string::String;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::Handle;
use bevy_camera::visibility::Visibility;
use bevy_color::Color;
use bevy_derive::{Deref, DerefMut};
use bevy_ecs::component::Component;
use bevy_ecs::entity::Entity;
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::SystemSet;
use bevy_image::{Image, TextureAtlas};
use bevy_math::{BVec2, Rect, UVec2, Vec2};
use bevy_reflect::Reflect;


// crates/bevy_ui/src/lib.rs:50 (the items this description has)
pub mod prelude {
    #[doc(hidden)]
    pub use crate::widget::{Text, TextShadow};
    #[doc(hidden)]
    pub use {
        crate::{
            geometry::*,
            ui_node::*,
            widget::{Button, ImageNode, Label, NodeImageMode},
            Interaction, UiScale,
        },
        bevy_text::TextBackgroundColor,
    };
}

// crates/bevy_ui/src/lib.rs:84
#[derive(Default)]
pub struct UiPlugin;

// crates/bevy_ui/src/lib.rs:88
#[derive(Debug, Hash, PartialEq, Eq, Clone, SystemSet)]
pub enum UiSystems {
    Focus,
    Prepare,
    Propagate,
    Content,
    Layout,
    PostLayout,
    Stack,
}

// crates/bevy_ui/src/lib.rs:119
#[derive(Debug, Reflect, Resource, Deref, DerefMut)]
pub struct UiScale(pub f32);
// crates/bevy_ui/src/lib.rs:121
impl Default for UiScale {
    // crates/bevy_ui/src/lib.rs:122
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/lib.rs:135
impl Plugin for UiPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_ui/src/lib.rs:38-45: the private modules' items at the root.
pub use focus::*;
pub use geometry::*;
pub use ui_node::*;

mod focus {
    use super::*;
// crates/bevy_ui/src/focus.rs:52
#[derive(Component, Copy, Clone, Eq, PartialEq, Debug, Reflect)]
pub enum Interaction {
    Pressed,
    Hovered,
    None,
}

// crates/bevy_ui/src/focus.rs:86
#[derive(Component, Copy, Clone, Default, PartialEq, Debug, Reflect)]
pub struct RelativeCursorPosition {
    pub cursor_over: bool,
    pub normalized: Option<Vec2>,
}

// crates/bevy_ui/src/focus.rs:109
#[derive(Component, Copy, Clone, Eq, PartialEq, Debug, Reflect)]
pub enum FocusPolicy {
    Block,
    Pass,
}
// crates/bevy_ui/src/focus.rs:63
impl Interaction {
    // crates/bevy_ui/src/focus.rs:64
    const DEFAULT: Self = Self::None;
}

// crates/bevy_ui/src/focus.rs:67
impl Default for Interaction {
    // crates/bevy_ui/src/focus.rs:68
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/focus.rs:94
impl RelativeCursorPosition {
    // crates/bevy_ui/src/focus.rs:96
    pub fn cursor_over(&self) -> bool {
        todo!()
    }
}

// crates/bevy_ui/src/focus.rs:116
impl FocusPolicy {
    // crates/bevy_ui/src/focus.rs:117
    const DEFAULT: Self = Self::Pass;
}

// crates/bevy_ui/src/focus.rs:120
impl Default for FocusPolicy {
    // crates/bevy_ui/src/focus.rs:121
    fn default() -> Self {
        todo!()
    }
}
}

mod geometry {
    use super::*;
// crates/bevy_ui/src/geometry.rs:31
#[derive(Copy, Clone, Debug, Reflect)]
pub enum Val {
    Auto,
    Px(f32),
    Percent(f32),
    Vw(f32),
    Vh(f32),
    VMin(f32),
    VMax(f32),
}

// crates/bevy_ui/src/geometry.rs:389
#[derive(Debug, Eq, PartialEq, Clone, Copy)]
pub enum ValArithmeticError {
    NonEvaluable,
}

// crates/bevy_ui/src/geometry.rs:567
#[derive(Copy, Clone, PartialEq, Debug, Reflect)]
pub struct UiRect {
    pub left: Val,
    pub right: Val,
    pub top: Val,
    pub bottom: Val,
}
// crates/bevy_ui/src/geometry.rs:449
pub trait ValNum {
    // crates/bevy_ui/src/geometry.rs:452
    fn val_num_f32(self) -> f32;
}
// crates/bevy_ui/src/geometry.rs:123
impl PartialEq for Val {
    // crates/bevy_ui/src/geometry.rs:124
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:165
impl Val {
    // crates/bevy_ui/src/geometry.rs:166
    pub const DEFAULT: Self = Self::Auto;
    // crates/bevy_ui/src/geometry.rs:167
    pub const ZERO: Self = Self::Px(0.0);
    // crates/bevy_ui/src/geometry.rs:185
    pub const fn left(self) -> UiRect {
        UiRect::left(self)
    }
    // crates/bevy_ui/src/geometry.rs:205
    pub const fn right(self) -> UiRect {
        UiRect::right(self)
    }
    // crates/bevy_ui/src/geometry.rs:225
    pub const fn top(self) -> UiRect {
        UiRect::top(self)
    }
    // crates/bevy_ui/src/geometry.rs:245
    pub const fn bottom(self) -> UiRect {
        UiRect::bottom(self)
    }
    // crates/bevy_ui/src/geometry.rs:263
    pub const fn all(self) -> UiRect {
        UiRect::all(self)
    }
    // crates/bevy_ui/src/geometry.rs:282
    pub const fn horizontal(self) -> UiRect {
        UiRect::horizontal(self)
    }
    // crates/bevy_ui/src/geometry.rs:301
    pub const fn vertical(self) -> UiRect {
        UiRect::vertical(self)
    }
}

// crates/bevy_ui/src/geometry.rs:306
impl Default for Val {
    // crates/bevy_ui/src/geometry.rs:307
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:312
impl Mul<f32> for Val {
    // crates/bevy_ui/src/geometry.rs:313
    type Output = Val;
    // crates/bevy_ui/src/geometry.rs:315
    fn mul(self, rhs: f32) -> Self::Output {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:328
impl MulAssign<f32> for Val {
    // crates/bevy_ui/src/geometry.rs:329
    fn mul_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:342
impl Div<f32> for Val {
    // crates/bevy_ui/src/geometry.rs:343
    type Output = Val;
    // crates/bevy_ui/src/geometry.rs:345
    fn div(self, rhs: f32) -> Self::Output {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:358
impl DivAssign<f32> for Val {
    // crates/bevy_ui/src/geometry.rs:359
    fn div_assign(&mut self, rhs: f32) {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:372
impl Neg for Val {
    // crates/bevy_ui/src/geometry.rs:373
    type Output = Val;
    // crates/bevy_ui/src/geometry.rs:375
    fn neg(self) -> Self::Output {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:394
impl Val {
    // crates/bevy_ui/src/geometry.rs:399
    pub const fn resolve( self, scale_factor: f32, physical_base_value: f32, physical_target_size: Vec2, ) -> Result<f32, ValArithmeticError> {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:578
impl UiRect {
    // crates/bevy_ui/src/geometry.rs:579
    pub const DEFAULT: Self = Self::all(Val::ZERO);
    // crates/bevy_ui/src/geometry.rs:580
    pub const ZERO: Self = Self::all(Val::ZERO);
    // crates/bevy_ui/src/geometry.rs:581
    pub const AUTO: Self = Self::all(Val::Auto);
    // crates/bevy_ui/src/geometry.rs:602
    pub const fn new(left: Val, right: Val, top: Val, bottom: Val) -> Self {
        UiRect { left, right, top, bottom, }
    }
    // crates/bevy_ui/src/geometry.rs:625
    pub const fn all(value: Val) -> Self {
        UiRect { left: value, right: value, top: value, bottom: value, }
    }
    // crates/bevy_ui/src/geometry.rs:649
    pub const fn px(left: f32, right: f32, top: f32, bottom: f32) -> Self {
        UiRect { left: Val::Px(left), right: Val::Px(right), top: Val::Px(top), bottom: Val::Px(bottom), }
    }
    // crates/bevy_ui/src/geometry.rs:673
    pub const fn percent(left: f32, right: f32, top: f32, bottom: f32) -> Self {
        UiRect { left: Val::Percent(left), right: Val::Percent(right), top: Val::Percent(top), bottom: Val::Percent(bottom), }
    }
    // crates/bevy_ui/src/geometry.rs:697
    pub const fn horizontal(value: Val) -> Self {
        Self { left: value, right: value, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/geometry.rs:720
    pub const fn vertical(value: Val) -> Self {
        Self { top: value, bottom: value, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/geometry.rs:742
    pub const fn axes(horizontal: Val, vertical: Val) -> Self {
        Self { left: horizontal, right: horizontal, top: vertical, bottom: vertical, }
    }
    // crates/bevy_ui/src/geometry.rs:766
    pub const fn left(left: Val) -> Self {
        Self { left, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/geometry.rs:788
    pub const fn right(right: Val) -> Self {
        Self { right, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/geometry.rs:810
    pub const fn top(top: Val) -> Self {
        Self { top, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/geometry.rs:832
    pub const fn bottom(bottom: Val) -> Self {
        Self { bottom, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/geometry.rs:853
    pub const fn with_left(mut self, left: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/geometry.rs:872
    pub const fn with_right(mut self, right: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/geometry.rs:891
    pub const fn with_top(mut self, top: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/geometry.rs:910
    pub const fn with_bottom(mut self, bottom: Val) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:916
impl Default for UiRect {
    // crates/bevy_ui/src/geometry.rs:917
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/geometry.rs:922
impl From<Val> for UiRect {
    // crates/bevy_ui/src/geometry.rs:923
    fn from(value: Val) -> Self {
        todo!()
    }
}
    // crates/bevy_ui/src/geometry.rs:471
    pub const fn auto() -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:476
    pub fn px<T: ValNum>(value: T) -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:493
    pub fn percent<T: ValNum>(value: T) -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:498
    pub fn vw<T: ValNum>(value: T) -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:503
    pub fn vh<T: ValNum>(value: T) -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:508
    pub fn vmin<T: ValNum>(value: T) -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:513
    pub fn vmax<T: ValNum>(value: T) -> Val {
        todo!()
    }

    // crates/bevy_ui/src/geometry.rs:467 (`impl_to_val_num!`)
    impl ValNum for f32 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for f64 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for i8 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for i16 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for i32 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for i64 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for u8 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for u16 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for u32 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for u64 { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for usize { fn val_num_f32(self) -> f32 { todo!() } }
    impl ValNum for isize { fn val_num_f32(self) -> f32 { todo!() } }
}

mod ui_node {
    use super::*;
// crates/bevy_ui/src/ui_node.rs:429
#[derive(Component, Debug, Clone, Default, Deref, DerefMut, Reflect)]
pub struct ScrollPosition(pub Vec2);

// crates/bevy_ui/src/ui_node.rs:500
#[derive(Component, Clone, PartialEq, Debug, Reflect)]
pub struct Node {
    pub display: Display,
    pub box_sizing: BoxSizing,
    pub position_type: PositionType,
    pub overflow: Overflow,
    pub scrollbar_width: f32,
    pub overflow_clip_margin: OverflowClipMargin,
    pub left: Val,
    pub right: Val,
    pub top: Val,
    pub bottom: Val,
    pub width: Val,
    pub height: Val,
    pub min_width: Val,
    pub min_height: Val,
    pub max_width: Val,
    pub max_height: Val,
    pub aspect_ratio: Option<f32>,
    pub align_items: AlignItems,
    pub justify_items: JustifyItems,
    pub align_self: AlignSelf,
    pub justify_self: JustifySelf,
    pub align_content: AlignContent,
    pub justify_content: JustifyContent,
    pub margin: UiRect,
    pub padding: UiRect,
    pub border: UiRect,
    pub border_radius: BorderRadius,
    pub flex_direction: FlexDirection,
    pub flex_wrap: FlexWrap,
    pub flex_grow: f32,
    pub flex_shrink: f32,
    pub flex_basis: Val,
    pub row_gap: Val,
    pub column_gap: Val,
    pub grid_auto_flow: GridAutoFlow,
    pub grid_template_rows: Vec<RepeatedGridTrack>,
    pub grid_template_columns: Vec<RepeatedGridTrack>,
    pub grid_auto_rows: Vec<GridTrack>,
    pub grid_auto_columns: Vec<GridTrack>,
    pub grid_row: GridPlacement,
    pub grid_column: GridPlacement,
}

// crates/bevy_ui/src/ui_node.rs:888
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum AlignItems {
    Default,
    Start,
    End,
    FlexStart,
    FlexEnd,
    Center,
    Baseline,
    Stretch,
}

// crates/bevy_ui/src/ui_node.rs:931
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum JustifyItems {
    Default,
    Start,
    End,
    Center,
    Baseline,
    Stretch,
}

// crates/bevy_ui/src/ui_node.rs:968
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum AlignSelf {
    Auto,
    Start,
    End,
    FlexStart,
    FlexEnd,
    Center,
    Baseline,
    Stretch,
}

// crates/bevy_ui/src/ui_node.rs:1011
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum JustifySelf {
    Auto,
    Start,
    End,
    Center,
    Baseline,
    Stretch,
}

// crates/bevy_ui/src/ui_node.rs:1048
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum AlignContent {
    Default,
    Start,
    End,
    FlexStart,
    FlexEnd,
    Center,
    Stretch,
    SpaceBetween,
    SpaceEvenly,
    SpaceAround,
}

// crates/bevy_ui/src/ui_node.rs:1095
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum JustifyContent {
    Default,
    Start,
    End,
    FlexStart,
    FlexEnd,
    Center,
    Stretch,
    SpaceBetween,
    SpaceEvenly,
    SpaceAround,
}

// crates/bevy_ui/src/ui_node.rs:1140
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum Display {
    Flex,
    Grid,
    Block,
    None,
}

// crates/bevy_ui/src/ui_node.rs:1174
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum BoxSizing {
    BorderBox,
    ContentBox,
}

// crates/bevy_ui/src/ui_node.rs:1199
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum FlexDirection {
    Row,
    Column,
    RowReverse,
    ColumnReverse,
}

// crates/bevy_ui/src/ui_node.rs:1228
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub struct Overflow {
    pub x: OverflowAxis,
    pub y: OverflowAxis,
}

// crates/bevy_ui/src/ui_node.rs:1340
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum OverflowAxis {
    Visible,
    Clip,
    Hidden,
    Scroll,
}

// crates/bevy_ui/src/ui_node.rs:1374
#[derive(Default, Copy, Clone, PartialEq, Debug, Reflect)]
pub struct OverflowClipMargin {
    pub visual_box: OverflowClipBox,
    pub margin: f32,
}

// crates/bevy_ui/src/ui_node.rs:1428
#[derive(Default, Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum OverflowClipBox {
    ContentBox,
    #[default]
    PaddingBox,
    BorderBox,
}

// crates/bevy_ui/src/ui_node.rs:1446
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum PositionType {
    Relative,
    Absolute,
}

// crates/bevy_ui/src/ui_node.rs:1471
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum FlexWrap {
    NoWrap,
    Wrap,
    WrapReverse,
}

// crates/bevy_ui/src/ui_node.rs:1505
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub enum GridAutoFlow {
    Row,
    Column,
    RowDense,
    ColumnDense,
}

// crates/bevy_ui/src/ui_node.rs:1533
#[derive(Default, Copy, Clone, PartialEq, Debug, Reflect)]
pub enum MinTrackSizingFunction {
    Px(f32),
    Percent(f32),
    MinContent,
    MaxContent,
    #[default]
    Auto,
    VMin(f32),
    VMax(f32),
    Vh(f32),
    Vw(f32),
}

// crates/bevy_ui/src/ui_node.rs:1562
#[derive(Default, Copy, Clone, PartialEq, Debug, Reflect)]
pub enum MaxTrackSizingFunction {
    Px(f32),
    Percent(f32),
    MinContent,
    MaxContent,
    FitContentPx(f32),
    FitContentPercent(f32),
    #[default]
    Auto,
    Fraction(f32),
    VMin(f32),
    VMax(f32),
    Vh(f32),
    Vw(f32),
}

// crates/bevy_ui/src/ui_node.rs:1602
#[derive(Copy, Clone, PartialEq, Debug, Reflect)]
pub struct GridTrack {
    pub(crate) min_sizing_function: MinTrackSizingFunction,
    pub(crate) max_sizing_function: MaxTrackSizingFunction,
}

// crates/bevy_ui/src/ui_node.rs:1764
#[derive(Copy, Clone, PartialEq, Debug, Reflect)]
pub enum GridTrackRepetition {
    Count(u16),
    AutoFill,
    AutoFit,
}
// `derive_more` conversions of the definition above
impl From<u16> for GridTrackRepetition {
    fn from(value: u16) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1816
#[derive(Clone, PartialEq, Debug, Reflect)]
pub struct RepeatedGridTrack {
    pub(crate) repetition: GridTrackRepetition,
    _private: (),
}

// crates/bevy_ui/src/ui_node.rs:2026
#[derive(Copy, Clone, PartialEq, Eq, Debug, Reflect)]
pub struct GridPlacement {
    pub(crate) start: Option<NonZero<i16>>,
    pub(crate) span: Option<NonZero<u16>>,
    pub(crate) end: Option<NonZero<i16>>,
}

// crates/bevy_ui/src/ui_node.rs:2215
#[derive(Component, Copy, Clone, Debug, PartialEq, Reflect)]
pub struct BackgroundColor(pub Color);

// crates/bevy_ui/src/ui_node.rs:2242
#[derive(Component, Copy, Clone, Debug, PartialEq, Reflect)]
pub struct BorderColor {
    pub top: Color,
    pub right: Color,
    pub bottom: Color,
    pub left: Color,
}

// crates/bevy_ui/src/ui_node.rs:2355
#[derive(Component, Copy, Clone, Default, Debug, PartialEq, Reflect)]
pub struct Outline {
    pub width: Val,
    pub offset: Val,
    pub color: Color,
}

// crates/bevy_ui/src/ui_node.rs:2415
#[derive(Component, Copy, Clone, Debug, Default, PartialEq, Eq, Reflect)]
pub struct ZIndex(pub i32);

// crates/bevy_ui/src/ui_node.rs:2425
#[derive(Component, Copy, Clone, Debug, Default, PartialEq, Eq, Reflect)]
pub struct GlobalZIndex(pub i32);

// crates/bevy_ui/src/ui_node.rs:2471
#[derive(Copy, Clone, Debug, PartialEq, Reflect)]
pub struct BorderRadius {
    pub top_left: Val,
    pub top_right: Val,
    pub bottom_right: Val,
    pub bottom_left: Val,
}

// crates/bevy_ui/src/ui_node.rs:2877
#[derive(Component, Clone, Debug, Reflect, Eq, PartialEq)]
pub struct UiTargetCamera(pub Entity);
// crates/bevy_ui/src/ui_node.rs:431
impl ScrollPosition {
    // crates/bevy_ui/src/ui_node.rs:432
    pub const DEFAULT: Self = Self(Vec2::ZERO);
}

// crates/bevy_ui/src/ui_node.rs:435
impl From<Vec2> for ScrollPosition {
    // crates/bevy_ui/src/ui_node.rs:436
    fn from(value: Vec2) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:824
impl Node {
    // crates/bevy_ui/src/ui_node.rs:867
    pub const DEFAULT: Self = Self { display: Display::DEFAULT, box_sizing: BoxSizing::DEFAULT, position_type: PositionType::DEFAULT, left: Val::Auto, right: Val::Auto, top: Val::Auto, bottom: Val::Auto, flex_direction: FlexDirection::DEFAULT, flex_wrap: FlexWrap::DEFAULT, align_items: AlignItems::DEFAULT, justify_items: JustifyItems::DEFAULT, align_self: AlignSelf::DEFAULT, justify_self: JustifySelf::DEFAULT, align_content: AlignContent::DEFAULT, justify_content: JustifyContent::DEFAULT, margin: UiRect::DEFAULT, padding: UiRect::DEFAULT, border: UiRect::DEFAULT, border_radius: BorderRadius::DEFAULT, flex_grow: 0.0, flex_shrink: 1.0, flex_basis: Val::Auto, width: Val::Auto, height: Val::Auto, min_width: Val::Auto, min_height: Val::Auto, max_width: Val::Auto, max_height: Val::Auto, aspect_ratio: None, overflow: Overflow::DEFAULT, overflow_clip_margin: OverflowClipMargin::DEFAULT, scrollbar_width: 0., row_gap: Val::ZERO, column_gap: Val::ZERO, grid_auto_flow: GridAutoFlow::DEFAULT, grid_template_rows: Vec::new(), grid_template_columns: Vec::new(), grid_auto_rows: Vec::new(), grid_auto_columns: Vec::new(), grid_column: GridPlacement::DEFAULT, grid_row: GridPlacement::DEFAULT, };
}

// crates/bevy_ui/src/ui_node.rs:870
impl Default for Node {
    // crates/bevy_ui/src/ui_node.rs:871
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:909
impl AlignItems {
    // crates/bevy_ui/src/ui_node.rs:910
    pub const DEFAULT: Self = Self::Default;
}

// crates/bevy_ui/src/ui_node.rs:913
impl Default for AlignItems {
    // crates/bevy_ui/src/ui_node.rs:914
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:946
impl JustifyItems {
    // crates/bevy_ui/src/ui_node.rs:947
    pub const DEFAULT: Self = Self::Default;
}

// crates/bevy_ui/src/ui_node.rs:950
impl Default for JustifyItems {
    // crates/bevy_ui/src/ui_node.rs:951
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:989
impl AlignSelf {
    // crates/bevy_ui/src/ui_node.rs:990
    pub const DEFAULT: Self = Self::Auto;
}

// crates/bevy_ui/src/ui_node.rs:993
impl Default for AlignSelf {
    // crates/bevy_ui/src/ui_node.rs:994
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1026
impl JustifySelf {
    // crates/bevy_ui/src/ui_node.rs:1027
    pub const DEFAULT: Self = Self::Auto;
}

// crates/bevy_ui/src/ui_node.rs:1030
impl Default for JustifySelf {
    // crates/bevy_ui/src/ui_node.rs:1031
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1073
impl AlignContent {
    // crates/bevy_ui/src/ui_node.rs:1074
    pub const DEFAULT: Self = Self::Default;
}

// crates/bevy_ui/src/ui_node.rs:1077
impl Default for AlignContent {
    // crates/bevy_ui/src/ui_node.rs:1078
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1120
impl JustifyContent {
    // crates/bevy_ui/src/ui_node.rs:1121
    pub const DEFAULT: Self = Self::Default;
}

// crates/bevy_ui/src/ui_node.rs:1124
impl Default for JustifyContent {
    // crates/bevy_ui/src/ui_node.rs:1125
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1154
impl Display {
    // crates/bevy_ui/src/ui_node.rs:1155
    pub const DEFAULT: Self = Self::Flex;
}

// crates/bevy_ui/src/ui_node.rs:1158
impl Default for Display {
    // crates/bevy_ui/src/ui_node.rs:1159
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1181
impl BoxSizing {
    // crates/bevy_ui/src/ui_node.rs:1182
    pub const DEFAULT: Self = Self::BorderBox;
}

// crates/bevy_ui/src/ui_node.rs:1185
impl Default for BoxSizing {
    // crates/bevy_ui/src/ui_node.rs:1186
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1210
impl FlexDirection {
    // crates/bevy_ui/src/ui_node.rs:1211
    pub const DEFAULT: Self = Self::Row;
}

// crates/bevy_ui/src/ui_node.rs:1214
impl Default for FlexDirection {
    // crates/bevy_ui/src/ui_node.rs:1215
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1235
impl Overflow {
    // crates/bevy_ui/src/ui_node.rs:1239
    pub const DEFAULT: Self = Self { x: OverflowAxis::DEFAULT, y: OverflowAxis::DEFAULT, };
    // crates/bevy_ui/src/ui_node.rs:1242
    pub const fn visible() -> Self {
        Self { x: OverflowAxis::Visible, y: OverflowAxis::Visible, }
    }
    // crates/bevy_ui/src/ui_node.rs:1250
    pub const fn clip() -> Self {
        Self { x: OverflowAxis::Clip, y: OverflowAxis::Clip, }
    }
    // crates/bevy_ui/src/ui_node.rs:1258
    pub const fn clip_x() -> Self {
        Self { x: OverflowAxis::Clip, y: OverflowAxis::Visible, }
    }
    // crates/bevy_ui/src/ui_node.rs:1266
    pub const fn clip_y() -> Self {
        Self { x: OverflowAxis::Visible, y: OverflowAxis::Clip, }
    }
    // crates/bevy_ui/src/ui_node.rs:1274
    pub const fn hidden() -> Self {
        Self { x: OverflowAxis::Hidden, y: OverflowAxis::Hidden, }
    }
    // crates/bevy_ui/src/ui_node.rs:1282
    pub const fn hidden_x() -> Self {
        Self { x: OverflowAxis::Hidden, y: OverflowAxis::Visible, }
    }
    // crates/bevy_ui/src/ui_node.rs:1290
    pub const fn hidden_y() -> Self {
        Self { x: OverflowAxis::Visible, y: OverflowAxis::Hidden, }
    }
    // crates/bevy_ui/src/ui_node.rs:1298
    pub const fn is_visible(&self) -> bool {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1302
    pub const fn scroll() -> Self {
        Self { x: OverflowAxis::Scroll, y: OverflowAxis::Scroll, }
    }
    // crates/bevy_ui/src/ui_node.rs:1310
    pub const fn scroll_x() -> Self {
        Self { x: OverflowAxis::Scroll, y: OverflowAxis::Visible, }
    }
    // crates/bevy_ui/src/ui_node.rs:1318
    pub const fn scroll_y() -> Self {
        Self { x: OverflowAxis::Visible, y: OverflowAxis::Scroll, }
    }
}

// crates/bevy_ui/src/ui_node.rs:1326
impl Default for Overflow {
    // crates/bevy_ui/src/ui_node.rs:1327
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1351
impl OverflowAxis {
    // crates/bevy_ui/src/ui_node.rs:1352
    pub const DEFAULT: Self = Self::Visible;
    // crates/bevy_ui/src/ui_node.rs:1355
    pub const fn is_visible(&self) -> bool {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1360
impl Default for OverflowAxis {
    // crates/bevy_ui/src/ui_node.rs:1361
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1382
impl OverflowClipMargin {
    // crates/bevy_ui/src/ui_node.rs:1386
    pub const DEFAULT: Self = Self { visual_box: OverflowClipBox::PaddingBox, margin: 0., };
    // crates/bevy_ui/src/ui_node.rs:1389
    pub const fn content_box() -> Self {
        Self { visual_box: OverflowClipBox::ContentBox, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:1397
    pub const fn padding_box() -> Self {
        Self { visual_box: OverflowClipBox::PaddingBox, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:1405
    pub const fn border_box() -> Self {
        Self { visual_box: OverflowClipBox::BorderBox, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:1414
    pub const fn with_margin(mut self, margin: f32) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1453
impl PositionType {
    // crates/bevy_ui/src/ui_node.rs:1454
    pub const DEFAULT: Self = Self::Relative;
}

// crates/bevy_ui/src/ui_node.rs:1457
impl Default for PositionType {
    // crates/bevy_ui/src/ui_node.rs:1458
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1480
impl FlexWrap {
    // crates/bevy_ui/src/ui_node.rs:1481
    pub const DEFAULT: Self = Self::NoWrap;
}

// crates/bevy_ui/src/ui_node.rs:1484
impl Default for FlexWrap {
    // crates/bevy_ui/src/ui_node.rs:1485
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1516
impl GridAutoFlow {
    // crates/bevy_ui/src/ui_node.rs:1517
    pub const DEFAULT: Self = Self::Row;
}

// crates/bevy_ui/src/ui_node.rs:1520
impl Default for GridAutoFlow {
    // crates/bevy_ui/src/ui_node.rs:1521
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1607
impl GridTrack {
    // crates/bevy_ui/src/ui_node.rs:1611
    pub const DEFAULT: Self = Self { min_sizing_function: MinTrackSizingFunction::Auto, max_sizing_function: MaxTrackSizingFunction::Auto, };
    // crates/bevy_ui/src/ui_node.rs:1614
    pub fn px<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1623
    pub fn percent<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1634
    pub fn fr<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1643
    pub fn flex<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1652
    pub fn auto<T: From<Self>>() -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1661
    pub fn min_content<T: From<Self>>() -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1670
    pub fn max_content<T: From<Self>>() -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1681
    pub fn fit_content_px<T: From<Self>>(limit: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1692
    pub fn fit_content_percent<T: From<Self>>(limit: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1703
    pub fn minmax<T: From<Self>>(min: MinTrackSizingFunction, max: MaxTrackSizingFunction) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1712
    pub fn vmin<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1721
    pub fn vmax<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1730
    pub fn vh<T: From<Self>>(value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1739
    pub fn vw<T: From<Self>>(value: f32) -> T {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1748
impl Default for GridTrack {
    // crates/bevy_ui/src/ui_node.rs:1749
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1778
impl Default for GridTrackRepetition {
    // crates/bevy_ui/src/ui_node.rs:1779
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1784
impl From<i32> for GridTrackRepetition {
    // crates/bevy_ui/src/ui_node.rs:1785
    fn from(count: i32) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1790
impl From<usize> for GridTrackRepetition {
    // crates/bevy_ui/src/ui_node.rs:1791
    fn from(count: usize) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1821
impl RepeatedGridTrack {
    // crates/bevy_ui/src/ui_node.rs:1823
    pub fn px<T: From<Self>>(repetition: impl Into<GridTrackRepetition>, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1832
    pub fn percent<T: From<Self>>(repetition: impl Into<GridTrackRepetition>, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1841
    pub fn auto<T: From<Self>>(repetition: u16) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1852
    pub fn fr<T: From<Self>>(repetition: u16, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1861
    pub fn flex<T: From<Self>>(repetition: u16, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1870
    pub fn min_content<T: From<Self>>(repetition: u16) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1879
    pub fn max_content<T: From<Self>>(repetition: u16) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1888
    pub fn fit_content_px<T: From<Self>>(repetition: u16, limit: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1897
    pub fn fit_content_percent<T: From<Self>>(repetition: u16, limit: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1906
    pub fn minmax<T: From<Self>>( repetition: impl Into<GridTrackRepetition>, min: MinTrackSizingFunction, max: MaxTrackSizingFunction, ) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1919
    pub fn vmin<T: From<Self>>(repetition: impl Into<GridTrackRepetition>, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1928
    pub fn vmax<T: From<Self>>(repetition: impl Into<GridTrackRepetition>, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1937
    pub fn vh<T: From<Self>>(repetition: impl Into<GridTrackRepetition>, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1946
    pub fn vw<T: From<Self>>(repetition: impl Into<GridTrackRepetition>, value: f32) -> T {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:1955
    pub fn repeat_many<T: From<Self>>( repetition: impl Into<GridTrackRepetition>, tracks: impl Into<Vec<GridTrack>>, ) -> T {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1967
impl Default for RepeatedGridTrack {
    // crates/bevy_ui/src/ui_node.rs:1968
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1976
impl From<GridTrack> for RepeatedGridTrack {
    // crates/bevy_ui/src/ui_node.rs:1977
    fn from(track: GridTrack) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1985
impl From<GridTrack> for Vec<GridTrack> {
    // crates/bevy_ui/src/ui_node.rs:1986
    fn from(track: GridTrack) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:1991
impl From<GridTrack> for Vec<RepeatedGridTrack> {
    // crates/bevy_ui/src/ui_node.rs:1992
    fn from(track: GridTrack) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2000
impl From<RepeatedGridTrack> for Vec<RepeatedGridTrack> {
    // crates/bevy_ui/src/ui_node.rs:2001
    fn from(track: RepeatedGridTrack) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2042
impl GridPlacement {
    // crates/bevy_ui/src/ui_node.rs:2047
    pub const DEFAULT: Self = Self { start: None, span: NonZero::<u16>::new(1), end: None, };
    // crates/bevy_ui/src/ui_node.rs:2050
    pub fn auto() -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2059
    pub fn span(span: u16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2072
    pub fn start(start: i16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2084
    pub fn end(end: i16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2096
    pub fn start_span(start: i16, span: u16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2109
    pub fn start_end(start: i16, end: i16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2122
    pub fn end_span(end: i16, span: u16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2135
    pub fn set_start(mut self, start: i16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2145
    pub fn set_end(mut self, end: i16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2155
    pub fn set_span(mut self, span: u16) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2161
    pub fn get_start(self) -> Option<i16> {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2166
    pub fn get_end(self) -> Option<i16> {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2171
    pub fn get_span(self) -> Option<u16> {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2176
impl Default for GridPlacement {
    // crates/bevy_ui/src/ui_node.rs:2177
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2217
impl BackgroundColor {
    // crates/bevy_ui/src/ui_node.rs:2219
    pub const DEFAULT: Self = Self(Color::NONE);
}

// crates/bevy_ui/src/ui_node.rs:2222
impl Default for BackgroundColor {
    // crates/bevy_ui/src/ui_node.rs:2223
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2228
impl<T: Into<Color>> From<T> for BackgroundColor {
    // crates/bevy_ui/src/ui_node.rs:2229
    fn from(color: T) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2249
impl<T: Into<Color>> From<T> for BorderColor {
    // crates/bevy_ui/src/ui_node.rs:2250
    fn from(color: T) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2255
impl BorderColor {
    // crates/bevy_ui/src/ui_node.rs:2262
    pub const DEFAULT: Self = BorderColor { top: Color::NONE, right: Color::NONE, bottom: Color::NONE, left: Color::NONE, };
    // crates/bevy_ui/src/ui_node.rs:2266
    pub fn all(color: impl Into<Color>) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2277
    pub fn set_all(&mut self, color: impl Into<Color>) -> &mut Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2287
    pub fn is_fully_transparent(&self) -> bool {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2295
impl Default for BorderColor {
    // crates/bevy_ui/src/ui_node.rs:2296
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2371
impl Outline {
    // crates/bevy_ui/src/ui_node.rs:2373
    pub const fn new(width: Val, offset: Val, color: Color) -> Self {
        Self { width, offset, color, }
    }
}

// crates/bevy_ui/src/ui_node.rs:2478
impl Default for BorderRadius {
    // crates/bevy_ui/src/ui_node.rs:2479
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2484
impl BorderRadius {
    // crates/bevy_ui/src/ui_node.rs:2485
    pub const DEFAULT: Self = Self::ZERO;
    // crates/bevy_ui/src/ui_node.rs:2488
    pub const ZERO: Self = Self::all(Val::Px(0.));
    // crates/bevy_ui/src/ui_node.rs:2491
    pub const MAX: Self = Self::all(Val::Px(f32::MAX));
    // crates/bevy_ui/src/ui_node.rs:2495
    pub const fn all(radius: Val) -> Self {
        Self { top_left: radius, top_right: radius, bottom_left: radius, bottom_right: radius, }
    }
    // crates/bevy_ui/src/ui_node.rs:2505
    pub const fn new(top_left: Val, top_right: Val, bottom_right: Val, bottom_left: Val) -> Self {
        Self { top_left, top_right, bottom_right, bottom_left, }
    }
    // crates/bevy_ui/src/ui_node.rs:2516
    pub const fn px(top_left: f32, top_right: f32, bottom_right: f32, bottom_left: f32) -> Self {
        Self { top_left: Val::Px(top_left), top_right: Val::Px(top_right), bottom_right: Val::Px(bottom_right), bottom_left: Val::Px(bottom_left), }
    }
    // crates/bevy_ui/src/ui_node.rs:2527
    pub const fn percent( top_left: f32, top_right: f32, bottom_right: f32, bottom_left: f32, ) -> Self {
        Self { top_left: Val::Percent(top_left), top_right: Val::Percent(top_right), bottom_right: Val::Percent(bottom_right), bottom_left: Val::Percent(bottom_left), }
    }
    // crates/bevy_ui/src/ui_node.rs:2544
    pub const fn top_left(radius: Val) -> Self {
        Self { top_left: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2554
    pub const fn top_right(radius: Val) -> Self {
        Self { top_right: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2564
    pub const fn bottom_right(radius: Val) -> Self {
        Self { bottom_right: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2574
    pub const fn bottom_left(radius: Val) -> Self {
        Self { bottom_left: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2584
    pub const fn left(radius: Val) -> Self {
        Self { top_left: radius, bottom_left: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2595
    pub const fn right(radius: Val) -> Self {
        Self { top_right: radius, bottom_right: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2606
    pub const fn top(radius: Val) -> Self {
        Self { top_left: radius, top_right: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2617
    pub const fn bottom(radius: Val) -> Self {
        Self { bottom_left: radius, bottom_right: radius, ..Self::DEFAULT }
    }
    // crates/bevy_ui/src/ui_node.rs:2627
    pub const fn with_top_left(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2634
    pub const fn with_top_right(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2641
    pub const fn with_bottom_right(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2648
    pub const fn with_bottom_left(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2655
    pub const fn with_left(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2663
    pub const fn with_right(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2671
    pub const fn with_top(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2679
    pub const fn with_bottom(mut self, radius: Val) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/ui_node.rs:2687
    pub const fn resolve_single_corner( radius: Val, scale_factor: f32, min_length: f32, viewport_size: Vec2, ) -> f32 {
        todo!()
    }
}

// crates/bevy_ui/src/ui_node.rs:2879
impl UiTargetCamera {
    // crates/bevy_ui/src/ui_node.rs:2880
    pub fn entity(&self) -> Entity {
        todo!()
    }
}
}

// crates/bevy_ui/src/widget/mod.rs
pub mod widget {
    use super::*;
    use bevy_text::{FontHinting, LineHeight, TextColor, TextFont, TextLayout};

    // crates/bevy_ui/src/widget/mod.rs:9-13
    pub use button::*;
    pub use image::*;
    pub use label::*;
    pub use text::*;

    mod button {
        use super::*;
// crates/bevy_ui/src/widget/button.rs:9
#[derive(Component, Debug, Default, Clone, Copy, PartialEq, Eq, Reflect)]
pub struct Button;
    }

    mod image {
        use super::*;
// crates/bevy_ui/src/widget/image.rs:15
#[derive(Component, Clone, Debug, Reflect)]
pub struct ImageNode {
    pub color: Color,
    pub image: Handle<Image>,
    pub texture_atlas: Option<TextureAtlas>,
    pub flip_x: bool,
    pub flip_y: bool,
    pub rect: Option<Rect>,
    pub image_mode: NodeImageMode,
}

// crates/bevy_ui/src/widget/image.rs:150
#[derive(Default, Debug, Clone, PartialEq, Reflect)]
pub enum NodeImageMode {
    #[default]
    Auto,
    Stretch,
    Tiled {
    tile_x: bool,
    tile_y: bool,
    stretch_value: f32,
    },
}
// crates/bevy_ui/src/widget/image.rs:41
impl Default for ImageNode {
    // crates/bevy_ui/src/widget/image.rs:49
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/widget/image.rs:65
impl ImageNode {
    // crates/bevy_ui/src/widget/image.rs:67
    pub fn new(texture: Handle<Image>) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:78
    pub fn solid_color(color: Color) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:91
    pub fn from_atlas_image(image: Handle<Image>, atlas: TextureAtlas) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:101
    pub const fn with_color(mut self, color: Color) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:108
    pub const fn with_flip_x(mut self) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:115
    pub const fn with_flip_y(mut self) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:121
    pub const fn with_rect(mut self, rect: Rect) -> Self {
        todo!()
    }
    // crates/bevy_ui/src/widget/image.rs:127
    pub const fn with_mode(mut self, mode: NodeImageMode) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/widget/image.rs:133
impl From<Handle<Image>> for ImageNode {
    // crates/bevy_ui/src/widget/image.rs:134
    fn from(texture: Handle<Image>) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/widget/image.rs:170
impl NodeImageMode {
    // crates/bevy_ui/src/widget/image.rs:173
    pub const fn uses_slices(&self) -> bool {
        todo!()
    }
}
    }

    mod label {
        use super::*;
// crates/bevy_ui/src/widget/label.rs:7
#[derive(Component, Debug, Default, Clone, Copy, Reflect)]
pub struct Label;
    }

    mod text {
        use super::*;
// crates/bevy_ui/src/widget/text.rs:110
#[derive(Component, Debug, Default, Clone, Deref, DerefMut, Reflect, PartialEq)]
pub struct Text(pub String);

// crates/bevy_ui/src/widget/text.rs:147
#[derive(Component, Copy, Clone, Debug, PartialEq, Reflect)]
pub struct TextShadow {
    pub offset: Vec2,
    pub color: Color,
}
// crates/bevy_ui/src/widget/text.rs:112
impl Text {
    // crates/bevy_ui/src/widget/text.rs:114
    pub fn new(text: impl Into<String>) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/widget/text.rs:130
impl From<&str> for Text {
    // crates/bevy_ui/src/widget/text.rs:131
    fn from(value: &str) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/widget/text.rs:136
impl From<String> for Text {
    // crates/bevy_ui/src/widget/text.rs:137
    fn from(value: String) -> Self {
        todo!()
    }
}

// crates/bevy_ui/src/widget/text.rs:155
impl Default for TextShadow {
    // crates/bevy_ui/src/widget/text.rs:156
    fn default() -> Self {
        todo!()
    }
}
    }
}
