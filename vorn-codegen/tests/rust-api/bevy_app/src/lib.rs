//! `bevy_app` 0.18.1: `App`, sub-apps, plugins, plugin groups and the main schedules
//! (crates/bevy_app/src/lib.rs:41 re-exports the private modules' items at the root).

use std::string::String;
use std::vec::Vec;

use bevy_ecs::bundle::Bundle;
use bevy_ecs::event::Event;
use bevy_ecs::message::Message;
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::{IntoScheduleConfigs, InternedSystemSet, ScheduleLabel};
use bevy_ecs::system::{IntoObserverSystem, ScheduleSystem};
use bevy_ecs::world::{FromWorld, World};

// crates/bevy_app/src/app.rs:10
pub use bevy_derive::AppLabel;
// crates/bevy_app/src/app.rs:37
bevy_ecs::define_label!(AppLabel);

// crates/bevy_app/src/app.rs:84
pub struct App {
    _private: (),
}

// crates/bevy_app/src/app.rs:137
impl App {
    // crates/bevy_app/src/app.rs:140
    pub fn new() -> App {
        todo!()
    }

    // crates/bevy_app/src/app.rs:147
    pub fn empty() -> App {
        todo!()
    }

    // crates/bevy_app/src/app.rs:159
    pub fn update(&mut self) {
        todo!()
    }

    // crates/bevy_app/src/app.rs:186
    pub fn run(&mut self) -> AppExit {
        todo!()
    }

    // crates/bevy_app/src/app.rs:225
    pub fn set_runner(&mut self, f: impl FnOnce(App) -> AppExit + 'static) -> &mut Self {
        let _ = f;
        todo!()
    }

    // crates/bevy_app/src/app.rs:322
    pub fn add_systems<M>(
        &mut self,
        schedule: impl ScheduleLabel,
        systems: impl IntoScheduleConfigs<ScheduleSystem, M>,
    ) -> &mut Self {
        let _ = (schedule, systems);
        todo!()
    }

    // crates/bevy_app/src/app.rs:385
    pub fn configure_sets<M>(
        &mut self,
        schedule: impl ScheduleLabel,
        sets: impl IntoScheduleConfigs<InternedSystemSet, M>,
    ) -> &mut Self {
        let _ = (schedule, sets);
        todo!()
    }

    // crates/bevy_app/src/app.rs:411
    pub fn add_message<M: Message>(&mut self) -> &mut Self {
        todo!()
    }

    // crates/bevy_app/src/app.rs:435
    pub fn insert_resource<R: Resource>(&mut self, resource: R) -> &mut Self {
        let _ = resource;
        todo!()
    }

    // crates/bevy_app/src/app.rs:469
    pub fn init_resource<R: Resource + FromWorld>(&mut self) -> &mut Self {
        todo!()
    }

    // crates/bevy_app/src/app.rs:493
    pub fn insert_non_send_resource<R: 'static>(&mut self, resource: R) -> &mut Self {
        let _ = resource;
        todo!()
    }

    // crates/bevy_app/src/app.rs:554
    pub fn is_plugin_added<T>(&self) -> bool
    where
        T: Plugin,
    {
        todo!()
    }

    // crates/bevy_app/src/app.rs:580
    pub fn get_added_plugins<T>(&self) -> Vec<&T>
    where
        T: Plugin,
    {
        todo!()
    }

    // crates/bevy_app/src/app.rs:626
    pub fn add_plugins<M>(&mut self, plugins: impl Plugins<M>) -> &mut Self {
        let _ = plugins;
        todo!()
    }

    // crates/bevy_app/src/app.rs:648
    #[cfg(feature = "bevy_reflect")]
    pub fn register_type<T: bevy_reflect::GetTypeRegistration>(&mut self) -> &mut Self {
        todo!()
    }

    // crates/bevy_app/src/app.rs:1104
    pub fn world(&self) -> &World {
        todo!()
    }

    // crates/bevy_app/src/app.rs:1112
    pub fn world_mut(&mut self) -> &mut World {
        todo!()
    }

    // crates/bevy_app/src/app.rs:1141
    pub fn sub_app(&self, label: impl AppLabel) -> &SubApp {
        let _ = label;
        todo!()
    }

    // crates/bevy_app/src/app.rs:1153
    pub fn sub_app_mut(&mut self, label: impl AppLabel) -> &mut SubApp {
        let _ = label;
        todo!()
    }

    // crates/bevy_app/src/app.rs:1161
    pub fn get_sub_app(&self, label: impl AppLabel) -> Option<&SubApp> {
        let _ = label;
        todo!()
    }

    // crates/bevy_app/src/app.rs:1166
    pub fn get_sub_app_mut(&mut self, label: impl AppLabel) -> Option<&mut SubApp> {
        let _ = label;
        todo!()
    }

    // crates/bevy_app/src/app.rs:1171
    pub fn insert_sub_app(&mut self, label: impl AppLabel, sub_app: SubApp) {
        let _ = (label, sub_app);
        todo!()
    }

    // crates/bevy_app/src/app.rs:1395
    pub fn add_observer<E: Event, B: Bundle, M>(&mut self, observer: impl IntoObserverSystem<E, B, M>) -> &mut Self {
        let _ = observer;
        todo!()
    }
}

impl Default for App {
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_app/src/app.rs:1479
#[derive(Message, Debug, Clone, Default, PartialEq, Eq)]
pub enum AppExit {
    #[default]
    Success,
    Error(core::num::NonZero<u8>),
}

// crates/bevy_app/src/sub_app.rs:64
pub struct SubApp {
    _private: (),
}

impl SubApp {
    // crates/bevy_app/src/sub_app.rs:106
    pub fn new() -> Self {
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:123
    pub fn world(&self) -> &World {
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:128
    pub fn world_mut(&mut self) -> &mut World {
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:202
    pub fn insert_resource<R: Resource>(&mut self, resource: R) -> &mut Self {
        let _ = resource;
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:208
    pub fn init_resource<R: Resource + FromWorld>(&mut self) -> &mut Self {
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:214
    pub fn add_systems<M>(
        &mut self,
        schedule: impl ScheduleLabel,
        systems: impl IntoScheduleConfigs<ScheduleSystem, M>,
    ) -> &mut Self {
        let _ = (schedule, systems);
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:251
    pub fn configure_sets<M>(
        &mut self,
        schedule: impl ScheduleLabel,
        sets: impl IntoScheduleConfigs<InternedSystemSet, M>,
    ) -> &mut Self {
        let _ = (schedule, sets);
        todo!()
    }

    // crates/bevy_app/src/sub_app.rs:366
    pub fn add_plugins<M>(&mut self, plugins: impl Plugins<M>) -> &mut Self {
        let _ = plugins;
        todo!()
    }
}

// crates/bevy_app/src/plugin.rs:57 (`Downcast + Any` there)
pub trait Plugin: core::any::Any + Send + Sync {
    // crates/bevy_app/src/plugin.rs:59
    fn build(&self, app: &mut App);

    // crates/bevy_app/src/plugin.rs:64
    fn ready(&self, _app: &App) -> bool {
        true
    }

    // crates/bevy_app/src/plugin.rs:70
    fn finish(&self, _app: &mut App) {}

    // crates/bevy_app/src/plugin.rs:77
    fn cleanup(&self, _app: &mut App) {}

    // crates/bevy_app/src/plugin.rs:83
    fn name(&self) -> &str {
        todo!()
    }

    // crates/bevy_app/src/plugin.rs:89
    fn is_unique(&self) -> bool {
        true
    }
}

// crates/bevy_app/src/plugin.rs:96
impl<T: Fn(&mut App) + Send + Sync + 'static> Plugin for T {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_app/src/plugin.rs:126
pub trait Plugins<Marker>: sealed::Plugins<Marker> {}

// crates/bevy_app/src/plugin.rs:128
impl<Marker, T> Plugins<Marker> for T where T: sealed::Plugins<Marker> {}

mod sealed {
    use super::{App, Plugin, PluginGroup};

    pub trait Plugins<Marker> {
        fn add_to_app(self, app: &mut App);
    }

    // crates/bevy_app/src/plugin.rs:140
    pub struct PluginMarker;
    pub struct PluginGroupMarker;
    pub struct PluginsTupleMarker;

    // crates/bevy_app/src/plugin.rs:144
    impl<P: Plugin> Plugins<PluginMarker> for P {
        fn add_to_app(self, _app: &mut App) {
            todo!()
        }
    }

    // crates/bevy_app/src/plugin.rs:157
    impl<P: PluginGroup> Plugins<PluginGroupMarker> for P {
        fn add_to_app(self, _app: &mut App) {
            todo!()
        }
    }

    // crates/bevy_app/src/plugin.rs:164 `impl_plugins_tuples!`, tuples of 0 to 15 (line 186).
    macro_rules! impl_plugins_tuples {
        ($(($param:ident, $plugins:ident)),*) => {
            impl<$($param, $plugins),*> Plugins<(PluginsTupleMarker, $($param,)*)> for ($($plugins,)*)
            where
                $($plugins: Plugins<$param>),*
            {
                fn add_to_app(self, _app: &mut App) {
                    todo!()
                }
            }
        };
    }

    impl_plugins_tuples!();
    impl_plugins_tuples!((P0, S0));
    impl_plugins_tuples!((P0, S0), (P1, S1));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13));
    impl_plugins_tuples!((P0, S0), (P1, S1), (P2, S2), (P3, S3), (P4, S4), (P5, S5), (P6, S6), (P7, S7), (P8, S8), (P9, S9), (P10, S10), (P11, S11), (P12, S12), (P13, S13), (P14, S14));
}

// crates/bevy_app/src/plugin_group.rs:204
pub trait PluginGroup: Sized {
    // crates/bevy_app/src/plugin_group.rs:206
    fn build(self) -> PluginGroupBuilder;

    // crates/bevy_app/src/plugin_group.rs:208
    fn name() -> String {
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:212
    fn set<T: Plugin>(self, plugin: T) -> PluginGroupBuilder {
        let _ = plugin;
        todo!()
    }
}

// crates/bevy_app/src/plugin_group.rs:233
pub struct PluginGroupBuilder {
    _private: (),
}

// crates/bevy_app/src/plugin_group.rs:222
impl PluginGroup for PluginGroupBuilder {
    fn build(self) -> PluginGroupBuilder {
        self
    }
}

impl PluginGroupBuilder {
    // crates/bevy_app/src/plugin_group.rs:241
    pub fn start<PG: PluginGroup>() -> Self {
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:313
    pub fn set<T: Plugin>(self, plugin: T) -> Self {
        let _ = plugin;
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:343
    pub fn add<T: Plugin>(self, plugin: T) -> Self {
        let _ = plugin;
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:363
    pub fn add_group(self, group: impl PluginGroup) -> Self {
        let _ = group;
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:388
    pub fn add_before<Target: Plugin>(self, plugin: impl Plugin) -> Self {
        let _ = plugin;
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:438
    pub fn add_after<Target: Plugin>(self, plugin: impl Plugin) -> Self {
        let _ = plugin;
        todo!()
    }

    // crates/bevy_app/src/plugin_group.rs:502
    pub fn disable<T: Plugin>(self) -> Self {
        todo!()
    }
}

macro_rules! schedule_label {
    ($($name:ident),*) => {
        $(
            #[derive(ScheduleLabel, Clone, Debug, PartialEq, Eq, Hash, Default)]
            pub struct $name;
        )*
    };
}

// crates/bevy_app/src/main_schedule.rs:57, 63, 69, 75, 81, 92, 104, 111, 118, 133, 141, 148,
// 173, 179, 190, 196
schedule_label!(
    Main, PreStartup, Startup, PostStartup, First, PreUpdate, RunFixedMainLoop, FixedFirst,
    FixedPreUpdate, FixedUpdate, FixedPostUpdate, FixedLast, Update, SpawnScene, PostUpdate, Last
);

// crates/bevy_app/src/task_pool_plugin.rs:26
#[derive(Default)]
pub struct TaskPoolPlugin {
    pub task_pool_options: TaskPoolOptions,
}

impl Plugin for TaskPoolPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_app/src/task_pool_plugin.rs:96
#[derive(Clone, Debug)]
pub struct TaskPoolOptions {
    pub min_total_threads: usize,
    pub max_total_threads: usize,
    pub io: TaskPoolThreadAssignmentPolicy,
    pub async_compute: TaskPoolThreadAssignmentPolicy,
    pub compute: TaskPoolThreadAssignmentPolicy,
}

impl Default for TaskPoolOptions {
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_app/src/task_pool_plugin.rs:44
#[derive(Clone)]
pub struct TaskPoolThreadAssignmentPolicy {
    pub min_threads: usize,
    pub max_threads: usize,
    pub percent: f32,
    pub on_thread_spawn: Option<std::sync::Arc<dyn Fn() + Send + Sync + 'static>>,
    pub on_thread_destroy: Option<std::sync::Arc<dyn Fn() + Send + Sync + 'static>>,
}

impl core::fmt::Debug for TaskPoolThreadAssignmentPolicy {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}

// crates/bevy_app/src/lib.rs:56
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{
        App, AppExit, First, FixedFirst, FixedLast, FixedPostUpdate, FixedPreUpdate, FixedUpdate, Last, Main,
        Plugin, PluginGroup, PostStartup, PostUpdate, PreStartup, PreUpdate, RunFixedMainLoop, SpawnScene,
        Startup, SubApp, TaskPoolOptions, TaskPoolPlugin, Update,
    };
}
