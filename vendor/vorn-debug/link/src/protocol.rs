//! The messages of the debug link: one JSON object per WebSocket text frame, tagged by "type".
//!
//! The bridge writes [`EditorToGame`] and reads [`GameToEditor`]; its reader and writer and these
//! definitions are held to the same bytes by the shared table `tests/wire_cases.txt`. The derived
//! forms already give what the bridge expects: members in declaration order, floats in their
//! shortest round-trip text, non-finite floats as `null`, and on reading the "type" member
//! anywhere, unknown members ignored and the array form `["Variant", field, ...]` accepted.

use serde::{Deserialize, Deserializer, Serialize};

/// `[x, y, z]`
pub type Vec3 = [f32; 3];
/// `[x, y, z, w]`
pub type Quat = [f32; 4];

/// Messages towards the game.
#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
#[serde(tag = "type")]
pub enum EditorToGame {
    Play,
    Pause,
    Stop,
    GetEntities,
    SetCameraFollow {
        #[serde(deserialize_with = "vec3_or_nan")]
        offset: Vec3,
        #[serde(deserialize_with = "f32_or_nan")]
        smooth: f32,
        look_at_target: bool,
    },
    SetEntityProperties {
        entity_name: String,
        props: Vec<LiveProp>,
    },
    TakeScreenshot,
}

/// One property to set on a live entity; tagged by "prop".
#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
#[serde(tag = "prop")]
pub enum LiveProp {
    Transform {
        #[serde(deserialize_with = "vec3_or_nan")]
        translation: Vec3,
        #[serde(deserialize_with = "quat_or_nan")]
        rotation: Quat,
        #[serde(deserialize_with = "vec3_or_nan")]
        scale: Vec3,
    },
    Visibility {
        hidden: bool,
    },
    PlayerController {
        #[serde(deserialize_with = "f32_or_nan")]
        speed: f32,
        #[serde(deserialize_with = "f32_or_nan")]
        sprint_speed: f32,
        #[serde(deserialize_with = "f32_or_nan")]
        jump_height: f32,
        #[serde(deserialize_with = "f32_or_nan")]
        gravity: f32,
    },
}

/// Messages from the game.
#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
#[serde(tag = "type")]
pub enum GameToEditor {
    /// Answer to a liveness check.
    Pong,
    StateChanged {
        state: GamePlayState,
    },
    EntityList {
        entities: Vec<DebugEntity>,
    },
    Error {
        message: String,
    },
    /// A PNG image in standard base64 ("+", "/", "=" padding).
    ScreenshotData {
        png_base64: String,
    },
}

#[derive(Debug, Clone, Copy, PartialEq, Eq, Serialize, Deserialize)]
pub enum GamePlayState {
    Playing,
    Paused,
    Stopped,
}

/// An entity of the running game; `name` and `position` are left out when unknown.
#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
pub struct DebugEntity {
    pub id: u64,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    pub name: Option<String>,
    #[serde(default, skip_serializing_if = "Option::is_none")]
    pub position: Option<Vec3>,
}

impl DebugEntity {
    /// A position with a non-finite coordinate is left out: the bridge's reader wants numbers.
    pub fn new(id: u64, name: Option<String>, position: Option<Vec3>) -> Self {
        let position = position.filter(|p| p.iter().all(|c| c.is_finite()));
        DebugEntity { id, name, position }
    }
}

impl EditorToGame {
    /// Reads one text frame.
    pub fn from_json(text: &str) -> Result<Self, serde_json::Error> {
        serde_json::from_str(text)
    }

    pub fn to_json(&self) -> String {
        serde_json::to_string(self).expect("every message is representable in JSON")
    }
}

impl GameToEditor {
    pub fn from_json(text: &str) -> Result<Self, serde_json::Error> {
        serde_json::from_str(text)
    }

    pub fn to_json(&self) -> String {
        serde_json::to_string(self).expect("every message is representable in JSON")
    }
}

// The bridge writes a NaN or infinite float as null; it reads back as NaN, which the game takes
// as "no value".
fn f32_or_nan<'de, D: Deserializer<'de>>(deserializer: D) -> Result<f32, D::Error> {
    Ok(Option::<f32>::deserialize(deserializer)?.unwrap_or(f32::NAN))
}

fn vec3_or_nan<'de, D: Deserializer<'de>>(deserializer: D) -> Result<Vec3, D::Error> {
    let [x, y, z] = <[Option<f32>; 3]>::deserialize(deserializer)?;
    Ok([x, y, z].map(|c| c.unwrap_or(f32::NAN)))
}

fn quat_or_nan<'de, D: Deserializer<'de>>(deserializer: D) -> Result<Quat, D::Error> {
    let [x, y, z, w] = <[Option<f32>; 4]>::deserialize(deserializer)?;
    Ok([x, y, z, w].map(|c| c.unwrap_or(f32::NAN)))
}
