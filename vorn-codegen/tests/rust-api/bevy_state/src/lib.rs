// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_state` 0.18.1: states, their resources and schedules, run conditions and the app
//! extension (crates/bevy_state/src/lib.rs). Not described: computed states, sub-states,
//! state-scoped entities and messages, reflection of states.
#![allow(unused_variables, clippy::all)]

use core::fmt::Debug;
use core::hash::Hash;
use core::marker::PhantomData;
use core::ops::Deref;

use bevy_ecs::change_detection::Res;
use bevy_ecs::message::{Message, MessageReader};
use bevy_ecs::resource::Resource;
use bevy_ecs::schedule::{Schedule, ScheduleLabel, SystemSet};
use bevy_ecs::world::{FromWorld, World};

// crates/bevy_state/src/lib.rs:77 (the described items)
pub mod prelude {
    #[cfg(feature = "bevy_app")]
    #[doc(hidden)]
    pub use crate::app::AppExtStates;

    #[doc(hidden)]
    pub use crate::{
        commands::CommandsStatesExt,
        condition::*,
        state::{
            last_transition, NextState, OnEnter, OnExit, OnTransition, State, StateTransition,
            StateTransitionEvent, States,
        },
    };
}

// crates/bevy_state/src/state/mod.rs
pub mod state {
    use super::*;

    // crates/bevy_state/src/state/mod.rs:9
    pub use bevy_state_macros::*;

// crates/bevy_state/src/state/states.rs:64
pub trait States: 'static + Send + Sync + Clone + PartialEq + Eq + Hash + Debug {
    // crates/bevy_state/src/state/states.rs:68
    const DEPENDENCY_DEPTH: usize = 1;
}
// crates/bevy_state/src/state/freely_mutable_state.rs:15
pub trait FreelyMutableState: States {
    // crates/bevy_state/src/state/freely_mutable_state.rs:17
    fn register_state(schedule: &mut Schedule) {
        todo!()
    }
}
// crates/bevy_state/src/state/resources.rs:58
#[derive(Resource, Debug)]
pub struct State<S: States>(pub(crate) S);

// crates/bevy_state/src/state/resources.rs:124
#[derive(Resource, Debug, Default, Clone)]
pub enum NextState<S: FreelyMutableState> {
    #[default]
    Unchanged,
    Pending(S),
    PendingIfNeq(S),
}
// crates/bevy_state/src/state/resources.rs:60
impl<S: States> State<S> {
    // crates/bevy_state/src/state/resources.rs:64
    pub fn new(state: S) -> Self {
        todo!()
    }
    // crates/bevy_state/src/state/resources.rs:69
    pub fn get(&self) -> &S {
        todo!()
    }
}

// crates/bevy_state/src/state/resources.rs:74
impl<S: States + FromWorld> FromWorld for State<S> {
    // crates/bevy_state/src/state/resources.rs:75
    fn from_world(world: &mut World) -> Self {
        todo!()
    }
}

// crates/bevy_state/src/state/resources.rs:80
impl<S: States> PartialEq<S> for State<S> {
    // crates/bevy_state/src/state/resources.rs:81
    fn eq(&self, other: &S) -> bool {
        todo!()
    }
}

// crates/bevy_state/src/state/resources.rs:86
impl<S: States> Deref for State<S> {
    // crates/bevy_state/src/state/resources.rs:87
    type Target = S;
    // crates/bevy_state/src/state/resources.rs:89
    fn deref(&self) -> &Self::Target {
        todo!()
    }
}

// crates/bevy_state/src/state/resources.rs:136
impl<S: FreelyMutableState> NextState<S> {
    // crates/bevy_state/src/state/resources.rs:141
    pub fn set(&mut self, state: S) {
        todo!()
    }
    // crates/bevy_state/src/state/resources.rs:149
    pub fn set_if_neq(&mut self, state: S) {
        todo!()
    }
    // crates/bevy_state/src/state/resources.rs:156
    pub fn reset(&mut self) {
        todo!()
    }
}
// crates/bevy_state/src/state/transitions.rs:16
#[derive(ScheduleLabel, Clone, Debug, PartialEq, Eq, Hash, Default)]
pub struct OnEnter<S: States>(pub S);

// crates/bevy_state/src/state/transitions.rs:22
#[derive(ScheduleLabel, Clone, Debug, PartialEq, Eq, Hash, Default)]
pub struct OnExit<S: States>(pub S);

// crates/bevy_state/src/state/transitions.rs:31
#[derive(ScheduleLabel, Clone, Debug, PartialEq, Eq, Hash, Default)]
pub struct OnTransition<S: States> {
    pub exited: S,
    pub entered: S,
}

// crates/bevy_state/src/state/transitions.rs:58
#[derive(ScheduleLabel, Clone, Debug, PartialEq, Eq, Hash, Default)]
pub struct StateTransition;

// crates/bevy_state/src/state/transitions.rs:65
#[derive(Debug, Copy, Clone, PartialEq, Eq, Message)]
pub struct StateTransitionEvent<S: States> {
    pub exited: Option<S>,
    pub entered: Option<S>,
    pub allow_same_state_transitions: bool,
}

// crates/bevy_state/src/state/transitions.rs:78
#[derive(SystemSet, Clone, Debug, PartialEq, Eq, Hash)]
pub enum StateTransitionSystems {
    DependentTransitions,
    ExitSchedules,
    TransitionSchedules,
    EnterSchedules,
}
    // crates/bevy_state/src/state/transitions.rs:213
    pub fn last_transition<S: States>(
    mut reader: MessageReader<StateTransitionEvent<S>>,
    ) -> Option<StateTransitionEvent<S>> {
        todo!()
    }
}

// crates/bevy_state/src/condition.rs
pub mod condition {
    use super::*;
    use crate::state::{State, States};
    // crates/bevy_state/src/condition.rs:47
    pub fn state_exists<S: States>(current_state: Option<Res<State<S>>>) -> bool {
        todo!()
    }

    // crates/bevy_state/src/condition.rs:165
    pub fn state_changed<S: States>(current_state: Option<Res<State<S>>>) -> bool {
        todo!()
    }

    // crates/bevy_state/src/condition.rs:103
    pub fn in_state<S: States>(state: S) -> impl FnMut(Option<Res<State<S>>>) -> bool + Clone {
        move |current_state: Option<Res<State<S>>>| -> bool {
            let _ = &state;
            todo!()
        }
    }
}

// crates/bevy_state/src/commands.rs
pub mod commands {
    use crate::state::FreelyMutableState;
    use bevy_ecs::system::Commands;
// crates/bevy_state/src/commands.rs:7
pub trait CommandsStatesExt {
    // crates/bevy_state/src/commands.rs:15
    fn set_state<S: FreelyMutableState>(&mut self, state: S);
    // crates/bevy_state/src/commands.rs:24
    fn set_state_if_neq<S: FreelyMutableState>(&mut self, state: S);
}

    // crates/bevy_state/src/commands.rs:27
    impl CommandsStatesExt for Commands<'_, '_> {
        fn set_state<S: FreelyMutableState>(&mut self, state: S) {
            todo!()
        }
        fn set_state_if_neq<S: FreelyMutableState>(&mut self, state: S) {
            todo!()
        }
    }
}

// crates/bevy_state/src/app.rs
#[cfg(feature = "bevy_app")]
pub mod app {
    use crate::state::{FreelyMutableState, States};
    use bevy_app::{App, Plugin, SubApp};
    use bevy_ecs::world::FromWorld;

    // crates/bevy_state/src/app.rs:18 (computed and sub-states and the reflection
    // registrations are not described)
    pub trait AppExtStates {
        // crates/bevy_state/src/app.rs:34
        fn init_state<S: FreelyMutableState + FromWorld>(&mut self) -> &mut Self;
        // crates/bevy_state/src/app.rs:48
        fn insert_state<S: FreelyMutableState>(&mut self, state: S) -> &mut Self;
    }

    // crates/bevy_state/src/app.rs:261
    impl AppExtStates for App {
        fn init_state<S: FreelyMutableState + FromWorld>(&mut self) -> &mut Self {
            todo!()
        }
        fn insert_state<S: FreelyMutableState>(&mut self, state: S) -> &mut Self {
            todo!()
        }
    }

    // crates/bevy_state/src/app.rs:89
    impl AppExtStates for SubApp {
        fn init_state<S: FreelyMutableState + FromWorld>(&mut self) -> &mut Self {
            todo!()
        }
        fn insert_state<S: FreelyMutableState>(&mut self, state: S) -> &mut Self {
            todo!()
        }
    }

// crates/bevy_state/src/app.rs:303
#[derive(Default)]
pub struct StatesPlugin;

    // crates/bevy_state/src/app.rs:305
    impl Plugin for StatesPlugin {
        fn build(&self, _app: &mut App) {
            todo!()
        }
    }
}
