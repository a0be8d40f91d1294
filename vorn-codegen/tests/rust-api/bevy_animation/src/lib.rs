// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_animation` 0.18.1: animation clips, the animation player, animation graphs and
//! transitions (crates/bevy_animation/src/lib.rs). Not described: curves and their
//! evaluation, animatable properties, animation events, masks' targets, glTF curves; the
//! prelude lists the described items only.
#![allow(unused_variables, clippy::all)]

use core::ops::{Index, IndexMut};
use core::time::Duration;
use std::vec::Vec;

use bevy_app::{App, Plugin};
use bevy_asset::{Asset, AssetId, Handle};
use bevy_derive::{Deref, DerefMut};
use bevy_ecs::component::Component;
use bevy_ecs::name::Name;
use bevy_platform::collections::HashMap;
use bevy_reflect::{Reflect, TypePath};


// crates/bevy_animation/src/lib.rs:57 (the described items)
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{graph::*, transition::*, AnimationClip, AnimationPlayer, AnimationPlugin};
}

// crates/bevy_animation/src/lib.rs:1221
#[derive(Default)]
pub struct AnimationPlugin;

// crates/bevy_animation/src/lib.rs:1224
impl Plugin for AnimationPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:105
#[derive(Asset, Reflect, Clone, Debug, Default)]
pub struct AnimationClip {
    duration: f32,
    _private: (),
}

// crates/bevy_animation/src/lib.rs:428
#[derive(Reflect, Debug, PartialEq, Eq, Copy, Clone, Default)]
pub enum RepeatAnimation {
    #[default]
    Never,
    Count(u32),
    Forever,
}

// crates/bevy_animation/src/lib.rs:466
#[derive(Debug, Clone, Copy, Reflect)]
pub struct ActiveAnimation {
    weight: f32,
    repeat: RepeatAnimation,
    speed: f32,
    elapsed: f32,
    seek_time: f32,
    last_seek_time: Option<f32>,
    completions: u32,
    just_completed: bool,
    paused: bool,
}

// crates/bevy_animation/src/lib.rs:679
#[derive(Component, Default, Reflect)]
pub struct AnimationPlayer {
    active_animations: HashMap<AnimationNodeIndex, ActiveAnimation>,
}
// crates/bevy_animation/src/lib.rs:217
impl AnimationClip {
    // crates/bevy_animation/src/lib.rs:254
    pub fn duration(&self) -> f32 {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:260
    pub fn set_duration(&mut self, duration_sec: f32) {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:489
impl Default for ActiveAnimation {
    // crates/bevy_animation/src/lib.rs:490
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:505
impl ActiveAnimation {
    // crates/bevy_animation/src/lib.rs:510
    pub fn is_finished(&self) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:520
    fn update(&mut self, delta: f32, clip_duration: f32) {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:552
    pub fn replay(&mut self) {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:561
    pub fn weight(&self) -> f32 {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:566
    pub fn set_weight(&mut self, weight: f32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:572
    pub fn pause(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:578
    pub fn resume(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:587
    pub fn is_paused(&self) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:592
    pub fn set_repeat(&mut self, repeat: RepeatAnimation) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:598
    pub fn repeat(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:603
    pub fn repeat_mode(&self) -> RepeatAnimation {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:608
    pub fn completions(&self) -> u32 {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:613
    pub fn is_playback_reversed(&self) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:618
    pub fn speed(&self) -> f32 {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:623
    pub fn set_speed(&mut self, speed: f32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:629
    pub fn elapsed(&self) -> f32 {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:636
    pub fn seek_time(&self) -> f32 {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:644
    pub fn set_seek_time(&mut self, seek_time: f32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:655
    pub fn seek_to(&mut self, seek_time: f32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:666
    pub fn rewind(&mut self) -> &mut Self {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:684
impl Clone for AnimationPlayer {
    // crates/bevy_animation/src/lib.rs:685
    fn clone(&self) -> Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:691
    fn clone_from(&mut self, source: &Self) {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:804
impl AnimationPlayer {
    // crates/bevy_animation/src/lib.rs:806
    pub fn start(&mut self, animation: AnimationNodeIndex) -> &mut ActiveAnimation {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:813
    pub fn play(&mut self, animation: AnimationNodeIndex) -> &mut ActiveAnimation {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:819
    pub fn stop(&mut self, animation: AnimationNodeIndex) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:825
    pub fn stop_all(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:832
    pub fn playing_animations( &self, ) -> impl Iterator<Item = (&AnimationNodeIndex, &ActiveAnimation)> {
        let value: ::std::vec::IntoIter<(&AnimationNodeIndex, &ActiveAnimation)> = todo!();
        value
    }
    // crates/bevy_animation/src/lib.rs:840
    pub fn playing_animations_mut( &mut self, ) -> impl Iterator<Item = (&AnimationNodeIndex, &mut ActiveAnimation)> {
        let value: ::std::vec::IntoIter<(&AnimationNodeIndex, &mut ActiveAnimation)> = todo!();
        value
    }
    // crates/bevy_animation/src/lib.rs:848
    pub fn is_playing_animation(&self, animation: AnimationNodeIndex) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:853
    pub fn all_finished(&self) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:861
    pub fn all_paused(&self) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:869
    pub fn pause_all(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:878
    pub fn resume_all(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:887
    pub fn rewind_all(&mut self) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:896
    pub fn adjust_speeds(&mut self, factor: f32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:910
    pub fn seek_all_by(&mut self, amount: f32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:922
    pub fn animation(&self, animation: AnimationNodeIndex) -> Option<&ActiveAnimation> {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:930
    pub fn animation_mut(&mut self, animation: AnimationNodeIndex) -> Option<&mut ActiveAnimation> {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:187
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash, Reflect)]
pub struct AnimationTargetId(pub uuid::Uuid);

// crates/bevy_animation/src/lib.rs:1260
impl AnimationTargetId {
    // crates/bevy_animation/src/lib.rs:1265
    pub fn from_names<'a>(names: impl Iterator<Item = &'a Name>) -> Self {
        todo!()
    }
    // crates/bevy_animation/src/lib.rs:1276
    pub fn from_name(name: &Name) -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/lib.rs:1297
impl From<&Name> for AnimationTargetId {
    // crates/bevy_animation/src/lib.rs:1298
    fn from(name: &Name) -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs
pub mod graph {
    use super::*;

    // petgraph 0.8 src/graph_impl/mod.rs:62: a node's index in a graph (bevy_animation's
    // `AnimationNodeIndex` is `petgraph::graph::NodeIndex<u32>`).
    #[derive(Copy, Clone, Default, PartialEq, PartialOrd, Eq, Ord, Hash, Debug, Reflect)]
    pub struct NodeIndex<Ix = u32>(Ix);

    impl NodeIndex<u32> {
        // petgraph src/graph_impl/mod.rs:66
        pub fn new(x: usize) -> Self {
            todo!()
        }
        // petgraph src/graph_impl/mod.rs:71
        pub fn index(self) -> usize {
            todo!()
        }
        // petgraph src/graph_impl/mod.rs:76
        pub fn end() -> Self {
            todo!()
        }
    }

// crates/bevy_animation/src/graph.rs:113
#[derive(Asset, Reflect, Clone, Debug)]
pub struct AnimationGraph {
    pub root: NodeIndex,
    pub mask_groups: HashMap<AnimationTargetId, AnimationMask>,
    _private: (),
}

// crates/bevy_animation/src/graph.rs:135
#[derive(Component, Clone, Debug, Default, Deref, DerefMut, Reflect, PartialEq, Eq)]
pub struct AnimationGraphHandle(pub Handle<AnimationGraph>);
// `derive_more` conversions of the definition above
impl From<Handle<AnimationGraph>> for AnimationGraphHandle {
    fn from(value: Handle<AnimationGraph>) -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:168
#[derive(Clone, Reflect, Debug)]
pub struct AnimationGraphNode {
    pub node_type: AnimationNodeType,
    pub mask: AnimationMask,
    pub weight: f32,
}

// crates/bevy_animation/src/graph.rs:210
#[derive(Clone, Default, Reflect, Debug)]
pub enum AnimationNodeType {
    Clip(Handle<AnimationClip>),
    #[default]
    Blend,
    Add,
}

    // crates/bevy_animation/src/graph.rs:158
    pub type AnimationNodeIndex = NodeIndex<u32>;
    // crates/bevy_animation/src/graph.rs:423
    pub type AnimationMask = u64;

// crates/bevy_animation/src/graph.rs:137
impl From<AnimationGraphHandle> for AssetId<AnimationGraph> {
    // crates/bevy_animation/src/graph.rs:138
    fn from(handle: AnimationGraphHandle) -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:143
impl From<&AnimationGraphHandle> for AssetId<AnimationGraph> {
    // crates/bevy_animation/src/graph.rs:144
    fn from(handle: &AnimationGraphHandle) -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:425
impl AnimationGraph {
    // crates/bevy_animation/src/graph.rs:427
    pub fn new() -> Self {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:442
    pub fn from_clip(clip: Handle<AnimationClip>) -> (Self, AnimationNodeIndex) {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:455
    pub fn from_clips<'a, I>(clips: I) -> (Self, Vec<AnimationNodeIndex>) where I: IntoIterator<Item = Handle<AnimationClip>>, <I as IntoIterator>::IntoIter: 'a, {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:470
    pub fn add_clip( &mut self, clip: Handle<AnimationClip>, weight: f32, parent: AnimationNodeIndex, ) -> AnimationNodeIndex {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:489
    pub fn add_clip_with_mask( &mut self, clip: Handle<AnimationClip>, mask: AnimationMask, weight: f32, parent: AnimationNodeIndex, ) -> AnimationNodeIndex {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:512
    pub fn add_clips<'a, I>( &'a mut self, clips: I, weight: f32, parent: AnimationNodeIndex, ) -> impl Iterator<Item = AnimationNodeIndex> + 'a where I: IntoIterator<Item = Handle<AnimationClip>>, <I as IntoIterator>::IntoIter: 'a, {
        let value: ::std::vec::IntoIter<AnimationNodeIndex> = todo!();
        value
    }
    // crates/bevy_animation/src/graph.rs:534
    pub fn add_blend(&mut self, weight: f32, parent: AnimationNodeIndex) -> AnimationNodeIndex {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:552
    pub fn add_blend_with_mask( &mut self, mask: AnimationMask, weight: f32, parent: AnimationNodeIndex, ) -> AnimationNodeIndex {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:574
    pub fn add_additive_blend( &mut self, weight: f32, parent: AnimationNodeIndex, ) -> AnimationNodeIndex {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:596
    pub fn add_additive_blend_with_mask( &mut self, mask: AnimationMask, weight: f32, parent: AnimationNodeIndex, ) -> AnimationNodeIndex {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:616
    pub fn add_edge(&mut self, from: NodeIndex, to: NodeIndex) {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:624
    pub fn remove_edge(&mut self, from: NodeIndex, to: NodeIndex) -> bool {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:634
    pub fn get(&self, animation: AnimationNodeIndex) -> Option<&AnimationGraphNode> {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:642
    pub fn get_mut(&mut self, animation: AnimationNodeIndex) -> Option<&mut AnimationGraphNode> {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:647
    pub fn nodes(&self) -> impl Iterator<Item = AnimationNodeIndex> {
        let value: ::std::vec::IntoIter<AnimationNodeIndex> = todo!();
        value
    }
    // crates/bevy_animation/src/graph.rs:669
    pub fn add_target_to_mask_group(&mut self, target: AnimationTargetId, mask_group: u32) {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:674
impl AnimationGraphNode {
    // crates/bevy_animation/src/graph.rs:680
    pub fn add_mask(&mut self, mask: AnimationMask) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:691
    pub fn remove_mask(&mut self, mask: AnimationMask) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:700
    pub fn add_mask_group(&mut self, group: u32) -> &mut Self {
        todo!()
    }
    // crates/bevy_animation/src/graph.rs:709
    pub fn remove_mask_group(&mut self, group: u32) -> &mut Self {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:714
impl Index<AnimationNodeIndex> for AnimationGraph {
    // crates/bevy_animation/src/graph.rs:715
    type Output = AnimationGraphNode;
    // crates/bevy_animation/src/graph.rs:717
    fn index(&self, index: AnimationNodeIndex) -> &Self::Output {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:722
impl IndexMut<AnimationNodeIndex> for AnimationGraph {
    // crates/bevy_animation/src/graph.rs:723
    fn index_mut(&mut self, index: AnimationNodeIndex) -> &mut Self::Output {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:728
impl Default for AnimationGraphNode {
    // crates/bevy_animation/src/graph.rs:729
    fn default() -> Self {
        todo!()
    }
}

// crates/bevy_animation/src/graph.rs:738
impl Default for AnimationGraph {
    // crates/bevy_animation/src/graph.rs:739
    fn default() -> Self {
        todo!()
    }
}
}
pub use graph::{AnimationGraph, AnimationGraphHandle, AnimationNodeIndex};

// crates/bevy_animation/src/transition.rs
pub mod transition {
    use super::*;
// crates/bevy_animation/src/transition.rs:33
#[derive(Component, Default, Reflect)]
pub struct AnimationTransitions {
    main_animation: Option<AnimationNodeIndex>,
    transitions: Vec<AnimationTransition>,
}

// crates/bevy_animation/src/transition.rs:56
#[derive(Debug, Clone, Copy, Reflect)]
pub struct AnimationTransition {
    current_weight: f32,
    weight_decline_per_sec: f32,
    animation: AnimationNodeIndex,
}
// crates/bevy_animation/src/transition.rs:39
impl Clone for AnimationTransitions {
    // crates/bevy_animation/src/transition.rs:40
    fn clone(&self) -> Self {
        todo!()
    }
    // crates/bevy_animation/src/transition.rs:47
    fn clone_from(&mut self, source: &Self) {
        todo!()
    }
}

// crates/bevy_animation/src/transition.rs:65
impl AnimationTransitions {
    // crates/bevy_animation/src/transition.rs:68
    pub fn new() -> AnimationTransitions {
        todo!()
    }
    // crates/bevy_animation/src/transition.rs:78
    pub fn play<'p>( &mut self, player: &'p mut AnimationPlayer, new_animation: AnimationNodeIndex, transition_duration: Duration, ) -> &'p mut ActiveAnimation {
        todo!()
    }
    // crates/bevy_animation/src/transition.rs:104
    pub fn get_main_animation(&self) -> Option<AnimationNodeIndex> {
        todo!()
    }
}
}
