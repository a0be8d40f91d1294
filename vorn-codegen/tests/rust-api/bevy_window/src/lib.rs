// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_window` 0.18.1: windows, their settings and their messages
//! (crates/bevy_window/src/lib.rs). Not described: cursors icons, raw window handles.
#![allow(unused_variables, clippy::all)]

use core::num::NonZero;
use std::path::PathBuf;
use std::string::String;

use bevy_app::{App, Plugin};
use bevy_ecs::component::Component;
use bevy_ecs::entity::Entity;
use bevy_ecs::message::Message;
use bevy_math::{IVec2, UVec2, Vec2};
#[cfg(feature = "bevy_reflect")]
use bevy_reflect::Reflect;


mod window {
    use super::*;
// crates/bevy_window/src/window.rs:56
#[derive(Default, Debug, Component, PartialEq, Eq, PartialOrd, Ord, Copy, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct PrimaryWindow;

// crates/bevy_window/src/window.rs:72
#[repr(C)]
#[derive(Default, Copy, Clone, Debug)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum WindowRef {
    #[default]
    Primary,
    Entity(Entity),
}

// crates/bevy_window/src/window.rs:113
#[repr(C)]
#[derive(Copy, Clone, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct NormalizedWindowRef(Entity);

// crates/bevy_window/src/window.rs:164
#[derive(Component, Debug, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Window {
    pub present_mode: PresentMode,
    pub mode: WindowMode,
    pub position: WindowPosition,
    pub resolution: WindowResolution,
    pub title: String,
    pub name: Option<String>,
    pub composite_alpha_mode: CompositeAlphaMode,
    pub resize_constraints: WindowResizeConstraints,
    pub resizable: bool,
    pub enabled_buttons: EnabledButtons,
    pub decorations: bool,
    pub transparent: bool,
    pub focused: bool,
    pub window_level: WindowLevel,
    pub canvas: Option<String>,
    pub fit_canvas_to_parent: bool,
    pub prevent_default_event_handling: bool,
    pub internal: InternalWindowState,
    pub ime_enabled: bool,
    pub ime_position: Vec2,
    pub window_theme: Option<WindowTheme>,
    pub visible: bool,
    pub skip_taskbar: bool,
    pub clip_children: bool,
    pub desired_maximum_frame_latency: Option<NonZero<u32>>,
    pub recognize_pinch_gesture: bool,
    pub recognize_rotation_gesture: bool,
    pub recognize_doubletap_gesture: bool,
    pub recognize_pan_gesture: Option<(u8, u8)>,
    pub movable_by_window_background: bool,
    pub fullsize_content_view: bool,
    pub has_shadow: bool,
    pub titlebar_shown: bool,
    pub titlebar_transparent: bool,
    pub titlebar_show_title: bool,
    pub titlebar_show_buttons: bool,
    pub prefers_home_indicator_hidden: bool,
    pub prefers_status_bar_hidden: bool,
    pub preferred_screen_edges_deferring_system_gestures: ScreenEdge,
}

// crates/bevy_window/src/window.rs:670
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowResizeConstraints {
    pub min_width: f32,
    pub min_height: f32,
    pub max_width: f32,
    pub max_height: f32,
}

// crates/bevy_window/src/window.rs:739
#[derive(Component, Debug, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct CursorOptions {
    pub visible: bool,
    pub grab_mode: CursorGrabMode,
    pub hit_test: bool,
}

// crates/bevy_window/src/window.rs:791
#[derive(Default, Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum WindowPosition {
    #[default]
    Automatic,
    Centered(MonitorSelection),
    At(IVec2),
}

// crates/bevy_window/src/window.rs:884
#[derive(Debug, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowResolution {
    physical_width: u32,
    physical_height: u32,
    scale_factor_override: Option<f32>,
    scale_factor: f32,
}

// crates/bevy_window/src/window.rs:1071
#[derive(Default, Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum CursorGrabMode {
    #[default]
    None,
    Confined,
    Locked,
}

// crates/bevy_window/src/window.rs:1093
#[derive(Default, Debug, Copy, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct InternalWindowState {
    minimize_request: Option<bool>,
    maximize_request: Option<bool>,
    drag_move_request: bool,
    _private: (),
}

// crates/bevy_window/src/window.rs:1142
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum MonitorSelection {
    Current,
    Primary,
    Index(usize),
    Entity(Entity),
}

// crates/bevy_window/src/window.rs:1170
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum VideoModeSelection {
    Current,
    Specific(VideoMode),
}

// crates/bevy_window/src/window.rs:1210
#[repr(C)]
#[derive(Default, Copy, Clone, Debug, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum PresentMode {
    AutoNoVsync = 1,
    #[default]
    Fifo = 2,
    FifoRelaxed = 3,
    Immediate = 4,
    Mailbox = 5,
}

// crates/bevy_window/src/window.rs:1290
#[repr(C)]
#[derive(Default, Debug, Clone, Copy, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum CompositeAlphaMode {
    #[default]
    Auto = 0,
    Opaque = 1,
    PreMultiplied = 2,
    PostMultiplied = 3,
    Inherit = 4,
}

// crates/bevy_window/src/window.rs:1329
#[derive(Default, Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum WindowMode {
    #[default]
    Windowed,
    BorderlessFullscreen(MonitorSelection),
    Fullscreen(MonitorSelection, VideoModeSelection),
}

// crates/bevy_window/src/window.rs:1377
#[derive(Default, Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum WindowLevel {
    AlwaysOnBottom,
    #[default]
    Normal,
    AlwaysOnTop,
}

// crates/bevy_window/src/window.rs:1401
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum WindowTheme {
    Light,
    Dark,
}

// crates/bevy_window/src/window.rs:1427
#[derive(Debug, Copy, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct EnabledButtons {
    pub minimize: bool,
    pub maximize: bool,
    pub close: bool,
}

// crates/bevy_window/src/window.rs:1455
#[derive(Component, Default)]
pub struct ClosingWindow;

// crates/bevy_window/src/window.rs:1467
#[derive(Default, Debug, Clone, Copy, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum ScreenEdge {
    #[default]
    None,
    Top,
    Left,
    Bottom,
    Right,
    All,
}
// crates/bevy_window/src/window.rs:86
impl WindowRef {
    // crates/bevy_window/src/window.rs:88
    pub fn normalize(&self, primary_window: Option<Entity>) -> Option<NormalizedWindowRef> {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:468
impl Default for Window {
    // crates/bevy_window/src/window.rs:469
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:514
impl Window {
    // crates/bevy_window/src/window.rs:518
    pub fn set_maximized(&mut self, maximized: bool) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:525
    pub fn set_minimized(&mut self, minimized: bool) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:533
    pub fn start_drag_move(&mut self) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:549
    pub fn width(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:557
    pub fn height(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:565
    pub fn size(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:573
    pub fn physical_width(&self) -> u32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:581
    pub fn physical_height(&self) -> u32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:589
    pub fn physical_size(&self) -> UVec2 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:597
    pub fn scale_factor(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:607
    pub fn cursor_position(&self) -> Option<Vec2> {
        todo!()
    }
    // crates/bevy_window/src/window.rs:618
    pub fn physical_cursor_position(&self) -> Option<Vec2> {
        todo!()
    }
    // crates/bevy_window/src/window.rs:638
    pub fn set_cursor_position(&mut self, position: Option<Vec2>) {
        todo!()
    }
}
// crates/bevy_window/src/window.rs:681
impl Default for WindowResizeConstraints {
    // crates/bevy_window/src/window.rs:682
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:692
impl WindowResizeConstraints {
    // crates/bevy_window/src/window.rs:697
    pub fn check_constraints(&self) -> Self {
        todo!()
    }
}
// crates/bevy_window/src/window.rs:769
impl Default for CursorOptions {
    // crates/bevy_window/src/window.rs:770
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_window/src/window.rs:810
impl WindowPosition {
    // crates/bevy_window/src/window.rs:812
    pub fn new(position: IVec2) -> Self {
        todo!()
    }
    // crates/bevy_window/src/window.rs:817
    pub fn set(&mut self, position: IVec2) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:822
    pub fn center(&mut self, monitor: MonitorSelection) {
        todo!()
    }
}
// crates/bevy_window/src/window.rs:899
impl Default for WindowResolution {
    // crates/bevy_window/src/window.rs:900
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:910
impl WindowResolution {
    // crates/bevy_window/src/window.rs:912
    pub fn new(physical_width: u32, physical_height: u32) -> Self {
        todo!()
    }
    // crates/bevy_window/src/window.rs:921
    pub fn with_scale_factor_override(mut self, scale_factor_override: f32) -> Self {
        todo!()
    }
    // crates/bevy_window/src/window.rs:928
    pub fn width(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:934
    pub fn height(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:940
    pub fn size(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:946
    pub fn physical_width(&self) -> u32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:952
    pub fn physical_height(&self) -> u32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:958
    pub fn physical_size(&self) -> UVec2 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:965
    pub fn scale_factor(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:974
    pub fn base_scale_factor(&self) -> f32 {
        todo!()
    }
    // crates/bevy_window/src/window.rs:982
    pub fn scale_factor_override(&self) -> Option<f32> {
        todo!()
    }
    // crates/bevy_window/src/window.rs:988
    pub fn set(&mut self, width: f32, height: f32) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:1000
    pub fn set_physical_resolution(&mut self, width: u32, height: u32) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:1007
    pub fn set_scale_factor(&mut self, scale_factor: f32) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:1017
    pub fn set_scale_factor_and_apply_to_physical_size(&mut self, scale_factor: f32) {
        todo!()
    }
    // crates/bevy_window/src/window.rs:1028
    pub fn set_scale_factor_override(&mut self, scale_factor_override: Option<f32>) {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:1033
impl From<(u32, u32)> for WindowResolution {
    // crates/bevy_window/src/window.rs:1034
    fn from((width, height): (u32, u32)) -> Self {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:1039
impl From<[u32; 2]> for WindowResolution {
    // crates/bevy_window/src/window.rs:1040
    fn from([width, height]: [u32; 2]) -> WindowResolution {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:1045
impl From<UVec2> for WindowResolution {
    // crates/bevy_window/src/window.rs:1046
    fn from(res: UVec2) -> WindowResolution {
        todo!()
    }
}
// crates/bevy_window/src/window.rs:1106
impl InternalWindowState {
    // crates/bevy_window/src/window.rs:1108
    pub fn take_maximize_request(&mut self) -> Option<bool> {
        todo!()
    }
    // crates/bevy_window/src/window.rs:1113
    pub fn take_minimize_request(&mut self) -> Option<bool> {
        todo!()
    }
    // crates/bevy_window/src/window.rs:1118
    pub fn take_move_request(&mut self) -> bool {
        todo!()
    }
}

// crates/bevy_window/src/window.rs:1442
impl Default for EnabledButtons {
    // crates/bevy_window/src/window.rs:1443
    fn default() -> Self {
        todo!()
    }
}
}
pub use window::*;

mod monitor {
    use super::*;
// crates/bevy_window/src/monitor.rs:32
#[derive(Component, Debug, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Monitor {
    pub name: Option<String>,
    pub physical_height: u32,
    pub physical_width: u32,
    pub physical_position: IVec2,
    pub refresh_rate_millihertz: Option<u32>,
    pub scale_factor: f64,
    pub video_modes: Vec<VideoMode>,
}

// crates/bevy_window/src/monitor.rs:56
#[derive(Component, Debug, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct PrimaryMonitor;

// crates/bevy_window/src/monitor.rs:73
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct VideoMode {
    pub physical_size: UVec2,
    pub bit_depth: u16,
    pub refresh_rate_millihertz: u32,
}
// crates/bevy_window/src/monitor.rs:58
impl Monitor {
    // crates/bevy_window/src/monitor.rs:60
    pub fn physical_size(&self) -> UVec2 {
        todo!()
    }
}
}
pub use monitor::*;

mod event {
    use super::*;
// crates/bevy_window/src/event.rs:37
#[derive(Message, Debug, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowResized {
    pub window: Entity,
    pub width: f32,
    pub height: f32,
}

// crates/bevy_window/src/event.rs:59
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct RequestRedraw;

// crates/bevy_window/src/event.rs:75
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowCreated {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:101
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowCloseRequested {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:119
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowClosed {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:140
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowClosing {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:160
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowDestroyed {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:190
#[derive(Message, Debug, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct CursorMoved {
    pub window: Entity,
    pub position: Vec2,
    pub delta: Option<Vec2>,
}

// crates/bevy_window/src/event.rs:215
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct CursorEntered {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:232
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct CursorLeft {
    pub window: Entity,
}

// crates/bevy_window/src/event.rs:253
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum Ime {
    Preedit {
    window: Entity,
    value: String,
    cursor: Option<(usize, usize)>,
    },
    Commit {
    window: Entity,
    value: String,
    },
    Enabled {
    window: Entity,
    },
    Disabled {
    window: Entity,
    },
}

// crates/bevy_window/src/event.rs:298
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowFocused {
    pub window: Entity,
    pub focused: bool,
}

// crates/bevy_window/src/event.rs:325
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowOccluded {
    pub window: Entity,
    pub occluded: bool,
}

// crates/bevy_window/src/event.rs:344
#[derive(Message, Debug, Clone, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowScaleFactorChanged {
    pub window: Entity,
    pub scale_factor: f64,
}

// crates/bevy_window/src/event.rs:382
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum FileDragAndDrop {
    DroppedFile {
    window: Entity,
    path_buf: PathBuf,
    },
    HoveredFile {
    window: Entity,
    path_buf: PathBuf,
    },
    HoveredFileCanceled {
    window: Entity,
    },
}

// crates/bevy_window/src/event.rs:418
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowMoved {
    pub window: Entity,
    pub position: IVec2,
}

// crates/bevy_window/src/event.rs:440
#[derive(Message, Debug, Clone, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct WindowThemeChanged {
    pub window: Entity,
    pub theme: WindowTheme,
}

// crates/bevy_window/src/event.rs:459
#[derive(Message, Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum AppLifecycle {
    Idle,
    Running,
    WillSuspend,
    Suspended,
    WillResume,
}
}
pub use event::*;

// crates/bevy_window/src/lib.rs:63
pub struct WindowPlugin {
    pub primary_window: Option<Window>,
    pub primary_cursor_options: Option<CursorOptions>,
    pub exit_condition: ExitCondition,
    pub close_when_requested: bool,
}

// crates/bevy_window/src/lib.rs:157
#[derive(Clone)]
pub enum ExitCondition {
    OnPrimaryClosed,
    OnAllClosed,
    DontExit,
}
// crates/bevy_window/src/lib.rs:51
impl Default for WindowPlugin {
    // crates/bevy_window/src/lib.rs:52
    fn default() -> Self {
        todo!()
    }
}

impl Plugin for WindowPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_window/src/lib.rs:38
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        CursorEntered, CursorLeft, CursorMoved, FileDragAndDrop, Ime, MonitorSelection,
        VideoModeSelection, Window, WindowMoved, WindowPlugin, WindowPosition,
        WindowResizeConstraints,
    };
}
