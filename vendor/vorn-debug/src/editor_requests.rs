//! Carries out the editor's requests inside the game, once a frame, with what has arrived.

use bevy::prelude::*;
use vorn_debug_link::live::{self, CameraFollowValues, PlayerControllerValues};
use vorn_debug_link::protocol::{DebugEntity, EditorToGame, GamePlayState, GameToEditor, LiveProp};
use vorn_debug_link::{Link, Reply};

use crate::screenshot::ScreenshotCaptures;
use crate::{CameraFollowLive, PlayerControllerLive};

#[derive(Resource)]
pub(crate) struct EditorLink(pub Link);

/// Entities worth listing: the scene's named ones and everything placed in the world.
type Listed<'w, 's> = Query<
    'w,
    's,
    (
        Entity,
        Option<&'static Name>,
        Option<&'static GlobalTransform>,
    ),
    Or<(With<Name>, With<Transform>)>,
>;

pub(crate) fn answer_editor_requests(
    link: Res<EditorLink>,
    mut commands: Commands,
    mut time: ResMut<Time<Virtual>>,
    real_time: Res<Time<Real>>,
    mut captures: ResMut<ScreenshotCaptures>,
    listed: Listed<'_, '_>,
    named: Query<(Entity, &Name)>,
) {
    while let Some(request) = link.0.next_request() {
        let reply = request.reply;
        if let Some(state) = live::requested_play_state(&request.message) {
            set_play_state(&mut time, state);
            link.0.broadcast(&GameToEditor::StateChanged { state });
            continue;
        }
        match request.message {
            EditorToGame::GetEntities => {
                reply.send(GameToEditor::EntityList {
                    entities: list_entities(&listed),
                });
            }
            EditorToGame::SetCameraFollow {
                offset,
                smooth,
                look_at_target,
            } => {
                commands.insert_resource(camera_follow_live(CameraFollowValues::new(
                    offset,
                    smooth,
                    look_at_target,
                )));
            }
            EditorToGame::SetEntityProperties { entity_name, props } => {
                set_entity_properties(&mut commands, &named, &entity_name, props, &reply);
            }
            EditorToGame::TakeScreenshot => {
                captures.request(reply, real_time.elapsed(), &mut commands)
            }
            // Handled above.
            EditorToGame::Play | EditorToGame::Pause | EditorToGame::Stop => {}
        }
    }
}

// Stopped is paused as far as the game goes: the editor's play route ends the process itself.
fn set_play_state(time: &mut Time<Virtual>, state: GamePlayState) {
    match state {
        GamePlayState::Playing => time.unpause(),
        GamePlayState::Paused | GamePlayState::Stopped => time.pause(),
    }
}

fn list_entities(listed: &Listed<'_, '_>) -> Vec<DebugEntity> {
    let mut entities: Vec<DebugEntity> = listed
        .iter()
        .map(|(entity, name, transform)| {
            DebugEntity::new(
                entity.to_bits(),
                name.map(|n| n.as_str().to_owned()),
                transform.map(|t| t.translation().to_array()),
            )
        })
        .collect();
    entities.sort_by_key(|e| e.id);
    entities
}

fn camera_follow_live(values: CameraFollowValues) -> CameraFollowLive {
    CameraFollowLive {
        offset: values.offset.map(Vec3::from_array),
        smooth: values.smooth,
        look_at_target: values.look_at_target,
    }
}

fn player_controller_live(values: PlayerControllerValues) -> PlayerControllerLive {
    PlayerControllerLive {
        speed: values.speed,
        sprint_speed: values.sprint_speed,
        jump_height: values.jump_height,
        gravity: values.gravity,
    }
}

// Transform and visibility go to every entity of that name; the player controller values are the
// game's one live-tuning resource, whatever the name. Failures are answered together.
fn set_entity_properties(
    commands: &mut Commands,
    named: &Query<(Entity, &Name)>,
    entity_name: &str,
    props: Vec<LiveProp>,
    reply: &Reply,
) {
    let targets: Vec<Entity> = named
        .iter()
        .filter(|(_, name)| name.as_str() == entity_name)
        .map(|(e, _)| e)
        .collect();
    let mut failures = Vec::new();
    for prop in props {
        match prop {
            LiveProp::PlayerController {
                speed,
                sprint_speed,
                jump_height,
                gravity,
            } => {
                let values = PlayerControllerValues::new(speed, sprint_speed, jump_height, gravity);
                commands.insert_resource(player_controller_live(values));
            }
            _ if targets.is_empty() => failures.push(format!("No entity named {entity_name:?}")),
            LiveProp::Transform {
                translation,
                rotation,
                scale,
            } => match live::finite_transform(translation, rotation, scale) {
                Some((translation, rotation, scale)) => {
                    let transform = Transform {
                        translation: Vec3::from_array(translation),
                        rotation: Quat::from_array(rotation),
                        scale: Vec3::from_array(scale),
                    };
                    for &entity in &targets {
                        commands.entity(entity).try_insert(transform);
                    }
                }
                None => failures.push(format!(
                    "Transform of {entity_name:?} has a value that is not a finite number"
                )),
            },
            LiveProp::Visibility { hidden } => {
                let visibility = if hidden {
                    Visibility::Hidden
                } else {
                    Visibility::Inherited
                };
                for &entity in &targets {
                    commands.entity(entity).try_insert(visibility);
                }
            }
        }
    }
    failures.dedup();
    if !failures.is_empty() {
        reply.send(GameToEditor::Error {
            message: failures.join("; "),
        });
    }
}
