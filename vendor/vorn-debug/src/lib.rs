//! Debug link of an exported game.
//!
//! The generated `lib.rs` adds [`VornDebugPlugin`]; the generated gameplay systems read
//! [`PlayerControllerLive`] and [`CameraFollowLive`] when they exist, and every field that is
//! set overrides the scene's value for that frame.

use bevy::prelude::*;

/// Live values for the player controller; `None` keeps the scene's value.
#[derive(Resource, Debug, Clone, Default, PartialEq)]
pub struct PlayerControllerLive {
    pub speed: Option<f32>,
    pub sprint_speed: Option<f32>,
    pub jump_height: Option<f32>,
    pub gravity: Option<f32>,
}

/// Live values for the camera follow; `None` keeps the scene's value.
#[derive(Resource, Debug, Clone, Default, PartialEq)]
pub struct CameraFollowLive {
    pub offset: Option<Vec3>,
    pub smooth: Option<f32>,
    pub look_at_target: Option<bool>,
}

/// The game side of the editor's debug link.
#[derive(Default)]
pub struct VornDebugPlugin;

impl Plugin for VornDebugPlugin {
    fn build(&self, _app: &mut App) {}
}
