// AnimationGraph::add_clip(clip, weight, parent).
// expect: takes 3 arguments
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_log", "bevy_pbr", "bevy_render", "bevy_ui", "bevy_ui_render", "bevy_core_pipeline", "bevy_audio", "bevy_animation"] }
use bevy::prelude::*;

pub fn graph(clip: Handle<AnimationClip>) -> AnimationNodeIndex {
    let mut graph = AnimationGraph::new();
    graph.add_clip(clip, 1.0)
}
