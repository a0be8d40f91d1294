// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_input` 0.18.1: button state, keyboard, mouse and touch input (crates/bevy_input/src/).
//! As in Bevy, keyboard, mouse and touch items exist only with the features of those names.
//! Not described: gamepads, gestures, `KeyboardInput` and logical keys.
#![allow(unused_variables, clippy::all)]

use core::hash::Hash;

use bevy_app::{App, Plugin};
use bevy_ecs::entity::Entity;
use bevy_ecs::message::Message;
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::SystemSet;
use bevy_math::Vec2;
#[cfg(feature = "bevy_reflect")]
use bevy_reflect::Reflect;
use bevy_platform::collections::{HashMap, HashSet};


mod button_input {
    use super::*;
// crates/bevy_input/src/button_input.rs:125
#[derive(Debug, Clone, Resource)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct ButtonInput<T: Clone + Eq + Hash + Send + Sync + 'static> {
    pressed: HashSet<T>,
    just_pressed: HashSet<T>,
    just_released: HashSet<T>,
}
// crates/bevy_input/src/button_input.rs:134
impl<T: Clone + Eq + Hash + Send + Sync + 'static> Default for ButtonInput<T> {
    // crates/bevy_input/src/button_input.rs:135
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_input/src/button_input.rs:144
impl<T> ButtonInput<T> where T: Clone + Eq + Hash + Send + Sync + 'static, {
    // crates/bevy_input/src/button_input.rs:149
    pub fn press(&mut self, input: T) {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:157
    pub fn pressed(&self, input: T) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:162
    pub fn any_pressed(&self, inputs: impl IntoIterator<Item = T>) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:167
    pub fn all_pressed(&self, inputs: impl IntoIterator<Item = T>) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:172
    pub fn release(&mut self, input: T) {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:180
    pub fn release_all(&mut self) {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:188
    pub fn just_pressed(&self, input: T) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:193
    pub fn any_just_pressed(&self, inputs: impl IntoIterator<Item = T>) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:200
    pub fn clear_just_pressed(&mut self, input: T) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:207
    pub fn just_released(&self, input: T) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:212
    pub fn any_just_released(&self, inputs: impl IntoIterator<Item = T>) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:217
    pub fn all_just_released(&self, inputs: impl IntoIterator<Item = T>) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:222
    pub fn all_just_pressed(&self, inputs: impl IntoIterator<Item = T>) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:229
    pub fn clear_just_released(&mut self, input: T) -> bool {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:234
    pub fn reset(&mut self, input: T) {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:243
    pub fn reset_all(&mut self) {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:252
    pub fn clear(&mut self) {
        todo!()
    }
    // crates/bevy_input/src/button_input.rs:258
    pub fn get_pressed(&self) -> impl ExactSizeIterator<Item = &T> {
        let value: ::std::vec::IntoIter<&T> = todo!();
        value
    }
    // crates/bevy_input/src/button_input.rs:265
    pub fn get_just_pressed(&self) -> impl ExactSizeIterator<Item = &T> {
        let value: ::std::vec::IntoIter<&T> = todo!();
        value
    }
    // crates/bevy_input/src/button_input.rs:272
    pub fn get_just_released(&self) -> impl ExactSizeIterator<Item = &T> {
        let value: ::std::vec::IntoIter<&T> = todo!();
        value
    }
}
}
pub use button_input::*;

mod axis {
    use super::*;
// crates/bevy_input/src/axis.rs:17
#[derive(Debug, Resource)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Axis<T> {
    axis_data: HashMap<T, f32>,
}
// crates/bevy_input/src/axis.rs:22
impl<T> Default for Axis<T> where T: Copy + Eq + Hash, {
    // crates/bevy_input/src/axis.rs:26
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_input/src/axis.rs:33
impl<T> Axis<T> where T: Copy + Eq + Hash, {
    // crates/bevy_input/src/axis.rs:38
    pub const MIN: f32 = -1.0;
    // crates/bevy_input/src/axis.rs:41
    pub const MAX: f32 = 1.0;
    // crates/bevy_input/src/axis.rs:48
    pub fn set(&mut self, input_device: impl Into<T>, position_data: f32) -> Option<f32> {
        todo!()
    }
    // crates/bevy_input/src/axis.rs:55
    pub fn get(&self, input_device: impl Into<T>) -> Option<f32> {
        todo!()
    }
    // crates/bevy_input/src/axis.rs:69
    pub fn get_unclamped(&self, input_device: impl Into<T>) -> Option<f32> {
        todo!()
    }
    // crates/bevy_input/src/axis.rs:74
    pub fn remove(&mut self, input_device: impl Into<T>) -> Option<f32> {
        todo!()
    }
    // crates/bevy_input/src/axis.rs:79
    pub fn all_axes(&self) -> impl Iterator<Item = &T> {
        let value: ::std::vec::IntoIter<&T> = todo!();
        value
    }
    // crates/bevy_input/src/axis.rs:84
    pub fn all_axes_and_values(&self) -> impl Iterator<Item = (&T, f32)> {
        let value: ::std::vec::IntoIter<(&T, f32)> = todo!();
        value
    }
}
}
pub use axis::*;

// crates/bevy_input/src/lib.rs:101
#[derive(Default)]
pub struct InputPlugin;

// crates/bevy_input/src/lib.rs:105
#[derive(Debug, PartialEq, Eq, Clone, Hash, SystemSet)]
pub struct InputSystems;

// crates/bevy_input/src/lib.rs:179
#[derive(Debug, Copy, Clone, Eq, PartialEq, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum ButtonState {
    Pressed,
    Released,
}
// crates/bevy_input/src/lib.rs:186
impl ButtonState {
    // crates/bevy_input/src/lib.rs:188
    pub fn is_pressed(&self) -> bool {
        todo!()
    }
}

// crates/bevy_input/src/lib.rs:107
impl Plugin for InputPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

#[cfg(feature = "keyboard")]
pub mod keyboard {
    use super::*;
// crates/bevy_input/src/keyboard.rs:222
#[derive(Debug, Clone, Ord, PartialOrd, Copy, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum NativeKeyCode {
    Unidentified,
    Android(u32),
    MacOS(u16),
    Windows(u16),
    Xkb(u32),
}

// crates/bevy_input/src/keyboard.rs:269
#[derive(Debug, Hash, Ord, PartialOrd, PartialEq, Eq, Clone, Copy)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
#[repr(u32)]
pub enum KeyCode {
    Unidentified(NativeKeyCode),
    Backquote,
    Backslash,
    BracketLeft,
    BracketRight,
    Comma,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Equal,
    IntlBackslash,
    IntlRo,
    IntlYen,
    KeyA,
    KeyB,
    KeyC,
    KeyD,
    KeyE,
    KeyF,
    KeyG,
    KeyH,
    KeyI,
    KeyJ,
    KeyK,
    KeyL,
    KeyM,
    KeyN,
    KeyO,
    KeyP,
    KeyQ,
    KeyR,
    KeyS,
    KeyT,
    KeyU,
    KeyV,
    KeyW,
    KeyX,
    KeyY,
    KeyZ,
    Minus,
    Period,
    Quote,
    Semicolon,
    Slash,
    AltLeft,
    AltRight,
    Backspace,
    CapsLock,
    ContextMenu,
    ControlLeft,
    ControlRight,
    Enter,
    SuperLeft,
    SuperRight,
    ShiftLeft,
    ShiftRight,
    Space,
    Tab,
    Convert,
    KanaMode,
    Lang1,
    Lang2,
    Lang3,
    Lang4,
    Lang5,
    NonConvert,
    Delete,
    End,
    Help,
    Home,
    Insert,
    PageDown,
    PageUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    NumLock,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    NumpadAdd,
    NumpadBackspace,
    NumpadClear,
    NumpadClearEntry,
    NumpadComma,
    NumpadDecimal,
    NumpadDivide,
    NumpadEnter,
    NumpadEqual,
    NumpadHash,
    NumpadMemoryAdd,
    NumpadMemoryClear,
    NumpadMemoryRecall,
    NumpadMemoryStore,
    NumpadMemorySubtract,
    NumpadMultiply,
    NumpadParenLeft,
    NumpadParenRight,
    NumpadStar,
    NumpadSubtract,
    Escape,
    Fn,
    FnLock,
    PrintScreen,
    ScrollLock,
    Pause,
    BrowserBack,
    BrowserFavorites,
    BrowserForward,
    BrowserHome,
    BrowserRefresh,
    BrowserSearch,
    BrowserStop,
    Eject,
    LaunchApp1,
    LaunchApp2,
    LaunchMail,
    MediaPlayPause,
    MediaSelect,
    MediaStop,
    MediaTrackNext,
    MediaTrackPrevious,
    Power,
    Sleep,
    AudioVolumeDown,
    AudioVolumeMute,
    AudioVolumeUp,
    WakeUp,
    Meta,
    Hyper,
    Turbo,
    Abort,
    Resume,
    Suspend,
    Again,
    Copy,
    Cut,
    Find,
    Open,
    Paste,
    Props,
    Select,
    Undo,
    Hiragana,
    Katakana,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    F16,
    F17,
    F18,
    F19,
    F20,
    F21,
    F22,
    F23,
    F24,
    F25,
    F26,
    F27,
    F28,
    F29,
    F30,
    F31,
    F32,
    F33,
    F34,
    F35,
}
}

#[cfg(feature = "mouse")]
pub mod mouse {
    use super::*;
// crates/bevy_input/src/mouse.rs:40
#[derive(Message, Debug, Clone, Copy, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct MouseButtonInput {
    pub button: MouseButton,
    pub state: ButtonState,
    pub window: Entity,
}

// crates/bevy_input/src/mouse.rs:70
#[derive(Debug, Hash, PartialEq, Eq, Clone, Copy)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum MouseButton {
    Left,
    Right,
    Middle,
    Back,
    Forward,
    Other(u16),
}

// crates/bevy_input/src/mouse.rs:105
#[derive(Message, Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct MouseMotion {
    pub delta: Vec2,
}

// crates/bevy_input/src/mouse.rs:127
#[derive(Debug, Hash, Clone, Copy, Eq, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum MouseScrollUnit {
    Line,
    Pixel,
}

// crates/bevy_input/src/mouse.rs:166
#[derive(Message, Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct MouseWheel {
    pub unit: MouseScrollUnit,
    pub x: f32,
    pub y: f32,
    pub window: Entity,
}

// crates/bevy_input/src/mouse.rs:212
#[derive(Resource, Debug, Clone, Copy, PartialEq, Default)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct AccumulatedMouseMotion {
    pub delta: Vec2,
}

// crates/bevy_input/src/mouse.rs:233
#[derive(Resource, Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct AccumulatedMouseScroll {
    pub unit: MouseScrollUnit,
    pub delta: Vec2,
}
}

#[cfg(feature = "touch")]
pub mod touch {
    use super::*;
// crates/bevy_input/src/touch.rs:51
#[derive(Message, Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct TouchInput {
    pub phase: TouchPhase,
    pub position: Vec2,
    pub window: Entity,
    pub force: Option<ForceTouch>,
    pub id: u64,
}

// crates/bevy_input/src/touch.rs:79
#[derive(Debug, Clone, Copy, PartialEq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum ForceTouch {
    Calibrated {
    force: f64,
    max_possible_force: f64,
    altitude_angle: Option<f64>,
    },
    Normalized(f64),
}

// crates/bevy_input/src/touch.rs:129
#[derive(Debug, Hash, PartialEq, Eq, Clone, Copy)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum TouchPhase {
    Started,
    Moved,
    Ended,
    Canceled,
}

// crates/bevy_input/src/touch.rs:151
#[derive(Debug, Clone, Copy)]
pub struct Touch {
    id: u64,
    start_position: Vec2,
    start_force: Option<ForceTouch>,
    previous_position: Vec2,
    previous_force: Option<ForceTouch>,
    position: Vec2,
    force: Option<ForceTouch>,
}

// crates/bevy_input/src/touch.rs:247
#[derive(Debug, Clone, Default, Resource)]
pub struct Touches {
    pressed: HashMap<u64, Touch>,
    just_pressed: HashMap<u64, Touch>,
    just_released: HashMap<u64, Touch>,
    just_canceled: HashMap<u64, Touch>,
}
// crates/bevy_input/src/touch.rs:168
impl Touch {
    // crates/bevy_input/src/touch.rs:170
    pub fn delta(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:175
    pub fn distance(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:181
    pub fn id(&self) -> u64 {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:187
    pub fn start_position(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:193
    pub fn start_force(&self) -> Option<ForceTouch> {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:199
    pub fn previous_position(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:205
    pub fn previous_force(&self) -> Option<ForceTouch> {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:211
    pub fn position(&self) -> Vec2 {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:217
    pub fn force(&self) -> Option<ForceTouch> {
        todo!()
    }
}

// crates/bevy_input/src/touch.rs:222
impl From<&TouchInput> for Touch {
    // crates/bevy_input/src/touch.rs:223
    fn from(input: &TouchInput) -> Touch {
        todo!()
    }
}
// crates/bevy_input/src/touch.rs:258
impl Touches {
    // crates/bevy_input/src/touch.rs:260
    pub fn iter(&self) -> impl Iterator<Item = &Touch> + '_ {
        let value: ::std::vec::IntoIter<&Touch> = todo!();
        value
    }
    // crates/bevy_input/src/touch.rs:265
    pub fn get_pressed(&self, id: u64) -> Option<&Touch> {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:270
    pub fn any_just_pressed(&self) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:275
    pub fn release(&mut self, id: u64) {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:282
    pub fn release_all(&mut self) {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:287
    pub fn just_pressed(&self, id: u64) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:294
    pub fn clear_just_pressed(&mut self, id: u64) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:299
    pub fn iter_just_pressed(&self) -> impl Iterator<Item = &Touch> {
        let value: ::std::vec::IntoIter<&Touch> = todo!();
        value
    }
    // crates/bevy_input/src/touch.rs:304
    pub fn get_released(&self, id: u64) -> Option<&Touch> {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:309
    pub fn any_just_released(&self) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:314
    pub fn just_released(&self, id: u64) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:321
    pub fn clear_just_released(&mut self, id: u64) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:326
    pub fn iter_just_released(&self) -> impl Iterator<Item = &Touch> {
        let value: ::std::vec::IntoIter<&Touch> = todo!();
        value
    }
    // crates/bevy_input/src/touch.rs:331
    pub fn any_just_canceled(&self) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:336
    pub fn just_canceled(&self, id: u64) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:343
    pub fn clear_just_canceled(&mut self, id: u64) -> bool {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:348
    pub fn iter_just_canceled(&self) -> impl Iterator<Item = &Touch> {
        let value: ::std::vec::IntoIter<&Touch> = todo!();
        value
    }
    // crates/bevy_input/src/touch.rs:353
    pub fn first_pressed_position(&self) -> Option<Vec2> {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:366
    pub fn clear(&mut self) {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:375
    pub fn reset_all(&mut self) {
        todo!()
    }
    // crates/bevy_input/src/touch.rs:384
    fn process_touch_event(&mut self, event: &TouchInput) {
        todo!()
    }
}
}

// crates/bevy_input/src/lib.rs:46
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{Axis, ButtonInput};

    #[doc(hidden)]
    #[cfg(feature = "keyboard")]
    pub use crate::keyboard::KeyCode;

    #[doc(hidden)]
    #[cfg(feature = "mouse")]
    pub use crate::mouse::MouseButton;

    #[doc(hidden)]
    #[cfg(feature = "touch")]
    pub use crate::touch::{TouchInput, Touches};
}
