// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_time` 0.18.1: clocks, timers and stopwatches (crates/bevy_time/src/lib.rs).
#![allow(unused_variables, clippy::all)]

use core::time::Duration;

use bevy_app::{App, Plugin};
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::SystemSet;
#[cfg(feature = "bevy_reflect")]
use bevy_reflect::Reflect;
use bevy_platform::time::Instant;


mod time {
    use super::*;
// crates/bevy_time/src/time.rs:192
#[derive(Resource, Debug, Copy, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Time<T: Default = ()> {
    context: T,
    wrap_period: Duration,
    delta: Duration,
    delta_secs: f32,
    delta_secs_f64: f64,
    elapsed: Duration,
    elapsed_secs: f32,
    elapsed_secs_f64: f64,
    elapsed_wrapped: Duration,
    elapsed_secs_wrapped: f32,
    elapsed_secs_wrapped_f64: f64,
}
// crates/bevy_time/src/time.rs:206
impl<T: Default> Time<T> {
    // crates/bevy_time/src/time.rs:207
    const DEFAULT_WRAP_PERIOD: Duration = Duration::from_secs(3600);
    // crates/bevy_time/src/time.rs:211
    pub fn new_with(context: T) -> Self {
        todo!()
    }
    // crates/bevy_time/src/time.rs:223
    pub fn advance_by(&mut self, delta: Duration) {
        todo!()
    }
    // crates/bevy_time/src/time.rs:244
    pub fn advance_to(&mut self, elapsed: Duration) {
        todo!()
    }
    // crates/bevy_time/src/time.rs:256
    pub fn wrap_period(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/time.rs:268
    pub fn set_wrap_period(&mut self, wrap_period: Duration) {
        todo!()
    }
    // crates/bevy_time/src/time.rs:276
    pub fn delta(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/time.rs:283
    pub fn delta_secs(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/time.rs:290
    pub fn delta_secs_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/time.rs:296
    pub fn elapsed(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/time.rs:306
    pub fn elapsed_secs(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/time.rs:312
    pub fn elapsed_secs_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/time.rs:319
    pub fn elapsed_wrapped(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/time.rs:329
    pub fn elapsed_secs_wrapped(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/time.rs:336
    pub fn elapsed_secs_wrapped_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/time.rs:342
    pub fn context(&self) -> &T {
        todo!()
    }
    // crates/bevy_time/src/time.rs:348
    pub fn context_mut(&mut self) -> &mut T {
        todo!()
    }
    // crates/bevy_time/src/time.rs:354
    pub fn as_generic(&self) -> Time<()> {
        todo!()
    }
}

// crates/bevy_time/src/time.rs:371
impl<T: Default> Default for Time<T> {
    // crates/bevy_time/src/time.rs:372
    fn default() -> Self {
        todo!()
    }
}
}
pub use time::*;

mod real {
    use super::*;
// crates/bevy_time/src/real.rs:45
#[derive(Debug, Copy, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Real {
    startup: Instant,
    first_update: Option<Instant>,
    last_update: Option<Instant>,
}
// crates/bevy_time/src/real.rs:51
impl Default for Real {
    // crates/bevy_time/src/real.rs:52
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_time/src/real.rs:61
impl Time<Real> {
    // crates/bevy_time/src/real.rs:64
    pub fn new(startup: Instant) -> Self {
        todo!()
    }
    // crates/bevy_time/src/real.rs:76
    pub fn update(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/real.rs:88
    pub fn update_with_duration(&mut self, duration: Duration) {
        todo!()
    }
    // crates/bevy_time/src/real.rs:99
    pub fn update_with_instant(&mut self, instant: Instant) {
        todo!()
    }
    // crates/bevy_time/src/real.rs:115
    pub fn startup(&self) -> Instant {
        todo!()
    }
    // crates/bevy_time/src/real.rs:124
    pub fn first_update(&self) -> Option<Instant> {
        todo!()
    }
    // crates/bevy_time/src/real.rs:133
    pub fn last_update(&self) -> Option<Instant> {
        todo!()
    }
}
}
pub use real::*;

mod virt {
    use super::*;
// crates/bevy_time/src/virt.rs:74
#[derive(Debug, Copy, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Virtual {
    max_delta: Duration,
    paused: bool,
    relative_speed: f64,
    effective_speed: f64,
}
// crates/bevy_time/src/virt.rs:259
impl Default for Virtual {
    // crates/bevy_time/src/virt.rs:260
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_time/src/virt.rs:81
impl Time<Virtual> {
    // crates/bevy_time/src/virt.rs:85
    const DEFAULT_MAX_DELTA: Duration = Duration::from_millis(250);
    // crates/bevy_time/src/virt.rs:92
    pub fn from_max_delta(max_delta: Duration) -> Self {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:111
    pub fn max_delta(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:139
    pub fn set_max_delta(&mut self, max_delta: Duration) {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:147
    pub fn relative_speed(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:154
    pub fn relative_speed_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:164
    pub fn effective_speed(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:174
    pub fn effective_speed_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:187
    pub fn set_relative_speed(&mut self, ratio: f32) {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:200
    pub fn set_relative_speed_f64(&mut self, ratio: f64) {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:208
    pub fn pause(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:214
    pub fn unpause(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:220
    pub fn is_paused(&self) -> bool {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:226
    pub fn was_paused(&self) -> bool {
        todo!()
    }
    // crates/bevy_time/src/virt.rs:231
    fn advance_with_raw_delta(&mut self, raw_delta: Duration) {
        todo!()
    }
}
}
pub use virt::*;

mod fixed {
    use super::*;
// crates/bevy_time/src/fixed.rs:69
#[derive(Debug, Copy, Clone)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Fixed {
    timestep: Duration,
    overstep: Duration,
}
// crates/bevy_time/src/fixed.rs:230
impl Default for Fixed {
    // crates/bevy_time/src/fixed.rs:231
    fn default() -> Self {
        todo!()
    }
}
// crates/bevy_time/src/fixed.rs:74
impl Time<Fixed> {
    // crates/bevy_time/src/fixed.rs:76
    const DEFAULT_TIMESTEP: Duration = Duration::from_micros(15625);
    // crates/bevy_time/src/fixed.rs:83
    pub fn from_duration(timestep: Duration) -> Self {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:94
    pub fn from_seconds(seconds: f64) -> Self {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:105
    pub fn from_hz(hz: f64) -> Self {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:114
    pub fn timestep(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:128
    pub fn set_timestep(&mut self, timestep: Duration) {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:150
    pub fn set_timestep_seconds(&mut self, seconds: f64) {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:172
    pub fn set_timestep_hz(&mut self, hz: f64) {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:181
    pub fn overstep(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:189
    pub fn accumulate_overstep(&mut self, delta: Duration) {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:197
    pub fn discard_overstep(&mut self, discard: Duration) {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:205
    pub fn overstep_fraction(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:212
    pub fn overstep_fraction_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/fixed.rs:216
    fn expend(&mut self) -> bool {
        todo!()
    }
}
}
pub use fixed::*;

mod stopwatch {
    use super::*;
// crates/bevy_time/src/stopwatch.rs:34
#[derive(Clone, Debug, Default, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Stopwatch {
    elapsed: Duration,
    is_paused: bool,
}
// crates/bevy_time/src/stopwatch.rs:39
impl Stopwatch {
    // crates/bevy_time/src/stopwatch.rs:49
    pub fn new() -> Self {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:70
    pub fn elapsed(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:91
    pub fn elapsed_secs(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:103
    pub fn elapsed_secs_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:118
    pub fn set_elapsed(&mut self, time: Duration) {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:134
    pub fn tick(&mut self, delta: Duration) -> &Self {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:155
    pub fn pause(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:174
    pub fn unpause(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:191
    pub fn is_paused(&self) -> bool {
        todo!()
    }
    // crates/bevy_time/src/stopwatch.rs:207
    pub fn reset(&mut self) {
        todo!()
    }
}
}
pub use stopwatch::*;

mod timer {
    use super::*;
// crates/bevy_time/src/timer.rs:34
#[derive(Clone, Debug, Default, PartialEq, Eq)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub struct Timer {
    stopwatch: Stopwatch,
    duration: Duration,
    mode: TimerMode,
    finished: bool,
    times_finished_this_tick: u32,
}

// crates/bevy_time/src/timer.rs:495
#[derive(Debug, Clone, Copy, Eq, PartialEq, Hash, Default)]
#[cfg_attr(feature = "bevy_reflect", derive(Reflect))]
pub enum TimerMode {
    #[default]
    Once,
    Repeating,
}
// crates/bevy_time/src/timer.rs:42
impl Timer {
    // crates/bevy_time/src/timer.rs:46
    pub fn new(duration: Duration, mode: TimerMode) -> Self {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:61
    pub fn from_seconds(duration: f32, mode: TimerMode) -> Self {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:93
    pub fn is_finished(&self) -> bool {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:110
    pub fn just_finished(&self) -> bool {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:128
    pub fn elapsed(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:135
    pub fn elapsed_secs(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:142
    pub fn elapsed_secs_f64(&self) -> f64 {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:161
    pub fn set_elapsed(&mut self, time: Duration) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:175
    pub fn duration(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:190
    pub fn set_duration(&mut self, duration: Duration) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:204
    pub fn finish(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:223
    pub fn almost_finish(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:237
    pub fn mode(&self) -> TimerMode {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:252
    pub fn set_mode(&mut self, mode: TimerMode) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:278
    pub fn tick(&mut self, delta: Duration) -> &Self {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:333
    pub fn pause(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:353
    pub fn unpause(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:372
    pub fn is_paused(&self) -> bool {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:391
    pub fn reset(&mut self) {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:408
    pub fn fraction(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:427
    pub fn fraction_remaining(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:444
    pub fn remaining_secs(&self) -> f32 {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:459
    pub fn remaining(&self) -> Duration {
        todo!()
    }
    // crates/bevy_time/src/timer.rs:482
    pub fn times_finished_this_tick(&self) -> u32 {
        todo!()
    }
}
}
pub use timer::*;

// crates/bevy_time/src/lib.rs:57
#[derive(Default)]
pub struct TimePlugin;

// crates/bevy_time/src/lib.rs:62
#[derive(Debug, PartialEq, Eq, Clone, Hash, SystemSet)]
pub struct TimeSystems;

// crates/bevy_time/src/lib.rs:64
impl Plugin for TimePlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_time/src/lib.rs:34
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{Fixed, Real, Time, Timer, TimerMode, Virtual};
}
