//! Debug link of an exported game.
//!
//! The generated `lib.rs` adds [`VornDebugPlugin`]. While the game runs, the plugin listens for
//! WebSocket connections on `127.0.0.1:9090` and speaks the editor's debug messages
//! ([`protocol`]), one JSON object per text frame: it takes screenshots, lists entities, moves,
//! hides and shows named entities, pauses and resumes the game, and fills the live-tuning
//! resources [`PlayerControllerLive`] and [`CameraFollowLive`]. The generated gameplay systems read
//! those resources; every field that is set overrides the scene's value for that frame.
//!
//! The sockets run on threads of their own; the game's systems only ever take what has arrived.

use bevy::prelude::*;
use vorn_debug_link::Link;

mod editor_requests;
mod screenshot;
mod websocket;

pub use vorn_debug_link::protocol;

/// Where the editor's bridge looks for the game.
pub const DEBUG_ADDRESS: &str = "127.0.0.1:9090";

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
    fn build(&self, app: &mut App) {
        app.init_resource::<PlayerControllerLive>()
            .init_resource::<CameraFollowLive>();
        // A second game, or anything else on the port, must not stop this one from running.
        let link = match Link::listen(DEBUG_ADDRESS, websocket::WebSocketHandshake) {
            Ok(link) => link,
            Err(error) => {
                eprintln!(
                    "[vorn-debug] ⚠️ cannot listen on {DEBUG_ADDRESS} ({error}): screenshots and live tuning are off for this run"
                );
                return;
            }
        };
        println!("[vorn-debug] listening on ws://{}", link.local_addr());
        app.insert_resource(editor_requests::EditorLink(link))
            .init_resource::<screenshot::ScreenshotCaptures>()
            .add_systems(
                Update,
                (
                    editor_requests::answer_editor_requests,
                    screenshot::expire_screenshots,
                )
                    .chain(),
            );
    }
}
