//! The live-tuning values carried by the editor's messages, as the game applies them. A value
//! that is not a finite number (the bridge writes NaN as null) means "no override".

use crate::protocol::{EditorToGame, GamePlayState, Quat, Vec3};

/// Camera follow overrides; `None` keeps the scene's value.
#[derive(Debug, Clone, Copy, Default, PartialEq)]
pub struct CameraFollowValues {
    pub offset: Option<Vec3>,
    pub smooth: Option<f32>,
    pub look_at_target: Option<bool>,
}

impl CameraFollowValues {
    pub fn new(offset: Vec3, smooth: f32, look_at_target: bool) -> Self {
        CameraFollowValues {
            offset: finite_vec3(offset),
            smooth: finite(smooth),
            look_at_target: Some(look_at_target),
        }
    }
}

/// Player controller overrides; `None` keeps the scene's value.
#[derive(Debug, Clone, Copy, Default, PartialEq)]
pub struct PlayerControllerValues {
    pub speed: Option<f32>,
    pub sprint_speed: Option<f32>,
    pub jump_height: Option<f32>,
    pub gravity: Option<f32>,
}

impl PlayerControllerValues {
    pub fn new(speed: f32, sprint_speed: f32, jump_height: f32, gravity: f32) -> Self {
        PlayerControllerValues {
            speed: finite(speed),
            sprint_speed: finite(sprint_speed),
            jump_height: finite(jump_height),
            gravity: finite(gravity),
        }
    }
}

/// A transform to apply whole, or `None` when any of its numbers is not finite.
pub fn finite_transform(
    translation: Vec3,
    rotation: Quat,
    scale: Vec3,
) -> Option<(Vec3, Quat, Vec3)> {
    let all = translation
        .iter()
        .chain(rotation.iter())
        .chain(scale.iter());
    all.clone()
        .all(|c| c.is_finite())
        .then_some((translation, rotation, scale))
}

/// The play state that `Play`, `Pause` and `Stop` ask for; `None` for other messages.
pub fn requested_play_state(message: &EditorToGame) -> Option<GamePlayState> {
    match message {
        EditorToGame::Play => Some(GamePlayState::Playing),
        EditorToGame::Pause => Some(GamePlayState::Paused),
        EditorToGame::Stop => Some(GamePlayState::Stopped),
        _ => None,
    }
}

fn finite(value: f32) -> Option<f32> {
    value.is_finite().then_some(value)
}

fn finite_vec3(value: Vec3) -> Option<Vec3> {
    value.iter().all(|c| c.is_finite()).then_some(value)
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn non_finite_values_leave_the_scene_value() {
        assert_eq!(
            CameraFollowValues::new([0.0, 2.0, -6.0], f32::NAN, false),
            CameraFollowValues {
                offset: Some([0.0, 2.0, -6.0]),
                smooth: None,
                look_at_target: Some(false)
            }
        );
        assert_eq!(
            CameraFollowValues::new([0.0, f32::INFINITY, 1.0], 4.0, true).offset,
            None
        );
        assert_eq!(
            PlayerControllerValues::new(5.0, f32::NAN, 1.5, f32::NEG_INFINITY),
            PlayerControllerValues {
                speed: Some(5.0),
                sprint_speed: None,
                jump_height: Some(1.5),
                gravity: None
            }
        );
    }

    #[test]
    fn transforms_apply_whole_or_not_at_all() {
        let identity = ([1.0, 2.0, 3.0], [0.0, 0.0, 0.0, 1.0], [1.0, 1.0, 1.0]);
        assert_eq!(
            finite_transform(identity.0, identity.1, identity.2),
            Some(identity)
        );
        assert_eq!(
            finite_transform(identity.0, [0.0, 0.0, f32::NAN, 1.0], identity.2),
            None
        );
        assert_eq!(
            finite_transform(identity.0, identity.1, [1.0, f32::INFINITY, 1.0]),
            None
        );
    }

    #[test]
    fn play_pause_stop_name_their_state() {
        assert_eq!(
            requested_play_state(&EditorToGame::Play),
            Some(GamePlayState::Playing)
        );
        assert_eq!(
            requested_play_state(&EditorToGame::Pause),
            Some(GamePlayState::Paused)
        );
        assert_eq!(
            requested_play_state(&EditorToGame::Stop),
            Some(GamePlayState::Stopped)
        );
        assert_eq!(requested_play_state(&EditorToGame::TakeScreenshot), None);
    }
}
