// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_audio` 0.18.1: audio players, playback settings, volumes, the spatial listener and
//! the sinks' playback trait (crates/bevy_audio/src/lib.rs). The decoders (rodio) are not
//! described: `Decodable` has no items here, and the sinks' rodio constructors and `try_seek`
//! are left out. The format features (`mp3`, `wav`, ...) only choose the loader's file
//! extensions, which no game code names.
#![allow(unused_variables, clippy::all)]

use core::time::Duration;
use std::sync::Arc;

use bevy_app::{App, Plugin};
use bevy_asset::{Asset, Handle};
use bevy_ecs::component::Component;
use bevy_ecs::resource::Resource;
use bevy_math::Vec3;
use bevy_reflect::{Reflect, TypePath};
use bevy_transform::components::Transform;


// crates/bevy_audio/src/lib.rs:42
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        AudioPlayer, AudioSink, AudioSinkPlayback, AudioSource, Decodable, GlobalVolume, Pitch,
        PlaybackSettings, SpatialAudioSink, SpatialListener,
    };
}

// crates/bevy_audio/src/lib.rs:50-56
pub use audio::*;
pub use audio_source::*;
pub use pitch::*;
pub use sinks::*;
pub use volume::*;

// crates/bevy_audio/src/lib.rs:73
#[derive(Default)]
pub struct AudioPlugin {
    pub global_volume: GlobalVolume,
    pub default_spatial_scale: SpatialScale,
}

// crates/bevy_audio/src/lib.rs:81
impl Plugin for AudioPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

mod audio {
    use super::*;
// crates/bevy_audio/src/audio.rs:11
#[derive(Debug, Clone, Copy, Reflect)]
pub enum PlaybackMode {
    Once,
    Loop,
    Despawn,
    Remove,
}

// crates/bevy_audio/src/audio.rs:35
#[derive(Component, Clone, Copy, Debug, Reflect)]
pub struct PlaybackSettings {
    pub mode: PlaybackMode,
    pub volume: Volume,
    pub speed: f32,
    pub paused: bool,
    pub muted: bool,
    pub spatial: bool,
    pub spatial_scale: Option<SpatialScale>,
    pub start_position: Option<core::time::Duration>,
    pub duration: Option<core::time::Duration>,
}

// crates/bevy_audio/src/audio.rs:173
#[derive(Component, Clone, Debug, Reflect)]
pub struct SpatialListener {
    pub left_ear_offset: Vec3,
    pub right_ear_offset: Vec3,
}

// crates/bevy_audio/src/audio.rs:205
#[derive(Clone, Copy, Debug, Reflect)]
pub struct SpatialScale(pub Vec3);

// crates/bevy_audio/src/audio.rs:234
#[derive(Resource, Default, Clone, Copy, Reflect)]
pub struct DefaultSpatialScale(pub SpatialScale);

    // crates/bevy_audio/src/audio.rs:251
    #[derive(Component, Reflect)]
    pub struct AudioPlayer<Source = AudioSource>(pub Handle<Source>)
    where
        Source: Asset + Decodable;

// crates/bevy_audio/src/audio.rs:73
impl Default for PlaybackSettings {
    // crates/bevy_audio/src/audio.rs:74
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/audio.rs:79
impl PlaybackSettings {
    // crates/bevy_audio/src/audio.rs:97
    pub const ONCE: PlaybackSettings = PlaybackSettings { mode: PlaybackMode::Once, volume: Volume::Linear(1.0), speed: 1.0, paused: false, muted: false, spatial: false, spatial_scale: None, start_position: None, duration: None, };
    // crates/bevy_audio/src/audio.rs:103
    pub const LOOP: PlaybackSettings = PlaybackSettings { mode: PlaybackMode::Loop, ..PlaybackSettings::ONCE };
    // crates/bevy_audio/src/audio.rs:109
    pub const DESPAWN: PlaybackSettings = PlaybackSettings { mode: PlaybackMode::Despawn, ..PlaybackSettings::ONCE };
    // crates/bevy_audio/src/audio.rs:115
    pub const REMOVE: PlaybackSettings = PlaybackSettings { mode: PlaybackMode::Remove, ..PlaybackSettings::ONCE };
    // crates/bevy_audio/src/audio.rs:118
    pub const fn paused(mut self) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:124
    pub const fn muted(mut self) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:130
    pub const fn with_volume(mut self, volume: Volume) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:136
    pub const fn with_speed(mut self, speed: f32) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:142
    pub const fn with_spatial(mut self, spatial: bool) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:148
    pub const fn with_spatial_scale(mut self, spatial_scale: SpatialScale) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:154
    pub const fn with_start_position(mut self, start_position: core::time::Duration) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/audio.rs:160
    pub const fn with_duration(mut self, duration: core::time::Duration) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/audio.rs:180
impl Default for SpatialListener {
    // crates/bevy_audio/src/audio.rs:181
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/audio.rs:186
impl SpatialListener {
    // crates/bevy_audio/src/audio.rs:191
    pub fn new(gap: f32) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/audio.rs:207
impl SpatialScale {
    // crates/bevy_audio/src/audio.rs:209
    pub const fn new(scale: f32) -> Self {
        Self(Vec3::splat(scale))
    }
    // crates/bevy_audio/src/audio.rs:215
    pub const fn new_2d(scale: f32) -> Self {
        Self(Vec3::new(scale, scale, 0.0))
    }
}

// crates/bevy_audio/src/audio.rs:220
impl Default for SpatialScale {
    // crates/bevy_audio/src/audio.rs:221
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/audio.rs:255
impl<Source> Clone for AudioPlayer<Source> where Source: Asset + Decodable, {
    // crates/bevy_audio/src/audio.rs:259
    fn clone(&self) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/audio.rs:264
impl AudioPlayer<AudioSource> {
    // crates/bevy_audio/src/audio.rs:270
    pub fn new(source: Handle<AudioSource>) -> Self {
        todo!()
    }
}
}

mod audio_source {
    use super::*;
// crates/bevy_audio/src/audio_source.rs:8
#[derive(Asset, Debug, Clone, TypePath)]
pub struct AudioSource {
    pub bytes: Arc<[u8]>,
}
// crates/bevy_audio/src/audio_source.rs:23
impl AsRef<[u8]> for AudioSource {
    // crates/bevy_audio/src/audio_source.rs:24
    fn as_ref(&self) -> &[u8] {
        todo!()
    }
}

    // crates/bevy_audio/src/audio_source.rs:82 (the decoder's associated types are not described)
    pub trait Decodable: Send + Sync + 'static {}

    // crates/bevy_audio/src/audio_source.rs:97
    impl Decodable for AudioSource {}
}

mod pitch {
    use super::*;
// crates/bevy_audio/src/pitch.rs:11
#[derive(Asset, Debug, Clone, TypePath)]
pub struct Pitch {
    pub frequency: f32,
    pub duration: core::time::Duration,
}
// crates/bevy_audio/src/pitch.rs:18
impl Pitch {
    // crates/bevy_audio/src/pitch.rs:20
    pub fn new(frequency: f32, duration: core::time::Duration) -> Self {
        todo!()
    }
}

    // crates/bevy_audio/src/pitch.rs:28
    impl Decodable for Pitch {}
}

mod sinks {
    use super::*;

    // crates/bevy_audio/src/sinks.rs:10 (`try_seek` and its rodio error are not described)
    pub trait AudioSinkPlayback {
        // crates/bevy_audio/src/sinks.rs:17
        fn volume(&self) -> Volume;
        // crates/bevy_audio/src/sinks.rs:26
        fn set_volume(&mut self, volume: Volume);
        // crates/bevy_audio/src/sinks.rs:32
        fn speed(&self) -> f32;
        // crates/bevy_audio/src/sinks.rs:38
        fn set_speed(&self, speed: f32);
        // crates/bevy_audio/src/sinks.rs:43
        fn play(&self);
        // crates/bevy_audio/src/sinks.rs:51
        fn position(&self) -> Duration;
        // crates/bevy_audio/src/sinks.rs:77
        fn pause(&self);
        // crates/bevy_audio/src/sinks.rs:83
        fn toggle_playback(&self) {
            todo!()
        }
        // crates/bevy_audio/src/sinks.rs:94
        fn is_paused(&self) -> bool;
        // crates/bevy_audio/src/sinks.rs:99
        fn stop(&self);
        // crates/bevy_audio/src/sinks.rs:102
        fn empty(&self) -> bool;
        // crates/bevy_audio/src/sinks.rs:105
        fn is_muted(&self) -> bool;
        // crates/bevy_audio/src/sinks.rs:111
        fn mute(&mut self);
        // crates/bevy_audio/src/sinks.rs:116
        fn unmute(&mut self);
        // crates/bevy_audio/src/sinks.rs:119
        fn toggle_mute(&mut self) {
            todo!()
        }
    }

    macro_rules! sink {
        ($name:ident) => {
            #[derive(Component)]
            pub struct $name {
                _private: (),
            }

            impl AudioSinkPlayback for $name {
                fn volume(&self) -> Volume { todo!() }
                fn set_volume(&mut self, volume: Volume) { todo!() }
                fn speed(&self) -> f32 { todo!() }
                fn set_speed(&self, speed: f32) { todo!() }
                fn play(&self) { todo!() }
                fn position(&self) -> Duration { todo!() }
                fn pause(&self) { todo!() }
                fn is_paused(&self) -> bool { todo!() }
                fn stop(&self) { todo!() }
                fn empty(&self) -> bool { todo!() }
                fn is_muted(&self) -> bool { todo!() }
                fn mute(&mut self) { todo!() }
                fn unmute(&mut self) { todo!() }
            }
        };
    }

    // crates/bevy_audio/src/sinks.rs:139, 166
    sink!(AudioSink);
    // crates/bevy_audio/src/sinks.rs:243, 270
    sink!(SpatialAudioSink);
}

mod volume {
    use super::*;
// crates/bevy_audio/src/volume.rs:10
#[derive(Resource, Debug, Default, Clone, Copy, Reflect)]
pub struct GlobalVolume {
    pub volume: Volume,
}

// crates/bevy_audio/src/volume.rs:36
#[derive(Clone, Copy, Debug, Reflect)]
pub enum Volume {
    Linear(f32),
    Decibels(f32),
}
// crates/bevy_audio/src/volume.rs:15
impl From<Volume> for GlobalVolume {
    // crates/bevy_audio/src/volume.rs:16
    fn from(volume: Volume) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:21
impl GlobalVolume {
    // crates/bevy_audio/src/volume.rs:23
    pub fn new(volume: Volume) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:96
impl Default for Volume {
    // crates/bevy_audio/src/volume.rs:97
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:102
impl PartialEq for Volume {
    // crates/bevy_audio/src/volume.rs:103
    fn eq(&self, other: &Self) -> bool {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:114
impl PartialOrd for Volume {
    // crates/bevy_audio/src/volume.rs:115
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:136
impl Volume {
    // crates/bevy_audio/src/volume.rs:138
    pub fn to_linear(&self) -> f32 {
        todo!()
    }
    // crates/bevy_audio/src/volume.rs:149
    pub fn to_decibels(&self) -> f32 {
        todo!()
    }
    // crates/bevy_audio/src/volume.rs:157
    pub const SILENT: Self = Volume::Linear(0.0);
    // crates/bevy_audio/src/volume.rs:175
    pub fn increase_by_percentage(&self, percentage: f32) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/volume.rs:196
    pub fn decrease_by_percentage(&self, percentage: f32) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/volume.rs:218
    pub fn scale_to_factor(&self, factor: f32) -> Self {
        todo!()
    }
    // crates/bevy_audio/src/volume.rs:240
    pub fn fade_towards(&self, target: Volume, factor: f32) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:250
impl core::ops::Mul<Self> for Volume {
    // crates/bevy_audio/src/volume.rs:251
    type Output = Self;
    // crates/bevy_audio/src/volume.rs:253
    fn mul(self, rhs: Self) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:268
impl core::ops::MulAssign<Self> for Volume {
    // crates/bevy_audio/src/volume.rs:269
    fn mul_assign(&mut self, rhs: Self) {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:274
impl core::ops::Div<Self> for Volume {
    // crates/bevy_audio/src/volume.rs:275
    type Output = Self;
    // crates/bevy_audio/src/volume.rs:277
    fn div(self, rhs: Self) -> Self {
        todo!()
    }
}

// crates/bevy_audio/src/volume.rs:292
impl core::ops::DivAssign<Self> for Volume {
    // crates/bevy_audio/src/volume.rs:293
    fn div_assign(&mut self, rhs: Self) {
        todo!()
    }
}
}
