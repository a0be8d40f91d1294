//! The shared table of the debug link's wire format (`wire_cases.txt`), checked against these
//! definitions; the bridge's C++ test checks the same table against its reader and writer.

use std::collections::BTreeSet;

use vorn_debug_link::protocol::{DebugEntity, EditorToGame, GamePlayState, GameToEditor, LiveProp};

struct Line {
    number: usize,
    direction: String,
    case: String,
    json: String,
}

fn table() -> Vec<Line> {
    let path = concat!(env!("CARGO_MANIFEST_DIR"), "/tests/wire_cases.txt");
    let text = std::fs::read_to_string(path).expect("the shared table is readable");
    let mut lines = Vec::new();
    for (index, raw) in text.lines().enumerate() {
        if raw.trim().is_empty() || raw.starts_with('#') {
            continue;
        }
        let mut parts = raw.splitn(3, ' ');
        let direction = parts.next().unwrap_or_default().to_owned();
        let case = parts.next().unwrap_or_default().to_owned();
        let json = parts.next().unwrap_or_default().to_owned();
        assert!(!json.is_empty(), "line {}: no JSON text", index + 1);
        lines.push(Line {
            number: index + 1,
            direction,
            case,
            json,
        });
    }
    lines
}

const TO_GAME_CASES: &[&str] = &[
    "play",
    "pause",
    "stop",
    "get_entities",
    "take_screenshot",
    "camera_follow",
    "camera_follow_nan",
    "camera_follow_float_forms",
    "camera_follow_float_limits",
    "properties_empty",
    "properties_all",
    "properties_name_text",
];

fn to_game(case: &str) -> EditorToGame {
    use EditorToGame::*;
    match case {
        "play" => Play,
        "pause" => Pause,
        "stop" => Stop,
        "get_entities" => GetEntities,
        "take_screenshot" => TakeScreenshot,
        "camera_follow" => SetCameraFollow {
            offset: [0.0, 2.5, -10.0],
            smooth: 0.1,
            look_at_target: true,
        },
        "camera_follow_nan" => SetCameraFollow {
            offset: [1.0, f32::NAN, 1.0],
            smooth: f32::NAN,
            look_at_target: false,
        },
        "camera_follow_float_forms" => SetCameraFollow {
            offset: [1.0e-7, 16_777_216.0, f32::MAX],
            smooth: -0.0,
            look_at_target: false,
        },
        "camera_follow_float_limits" => SetCameraFollow {
            offset: [1.0e-6, 1.0e12, 1.0e13],
            smooth: -123.456,
            look_at_target: true,
        },
        "properties_empty" => SetEntityProperties {
            entity_name: "Player".into(),
            props: vec![],
        },
        "properties_all" => SetEntityProperties {
            entity_name: "Hero \"1\"".into(),
            props: vec![
                LiveProp::Visibility { hidden: true },
                LiveProp::Transform {
                    translation: [1.0, 2.0, 3.0],
                    rotation: [0.0, 0.0, 0.0, 1.0],
                    scale: [1.0, 1.0, 1.0],
                },
                LiveProp::PlayerController {
                    speed: 5.0,
                    sprint_speed: 8.5,
                    jump_height: 1.2,
                    gravity: -9.81,
                },
            ],
        },
        "properties_name_text" => SetEntityProperties {
            entity_name: "Ré\t\u{1}\\/x 🙂".into(),
            props: vec![LiveProp::Visibility { hidden: false }],
        },
        other => panic!("no message for the to_game case {other:?}"),
    }
}

const FROM_GAME_CASES: &[&str] = &[
    "pong",
    "state_playing",
    "state_paused",
    "state_stopped",
    "entity_list",
    "entity_list_empty",
    "error",
    "screenshot",
];

fn from_game(case: &str) -> GameToEditor {
    use GameToEditor::*;
    match case {
        "pong" => Pong,
        "state_playing" => StateChanged {
            state: GamePlayState::Playing,
        },
        "state_paused" => StateChanged {
            state: GamePlayState::Paused,
        },
        "state_stopped" => StateChanged {
            state: GamePlayState::Stopped,
        },
        "entity_list" => EntityList {
            entities: vec![
                DebugEntity {
                    id: 3,
                    name: None,
                    position: None,
                },
                DebugEntity {
                    id: u64::MAX,
                    name: Some("Cam".into()),
                    position: Some([1.0, 2.5, -3.0]),
                },
                DebugEntity {
                    id: 7,
                    name: Some("Ré \"x\"\n".into()),
                    position: None,
                },
                DebugEntity {
                    id: 0,
                    name: None,
                    position: Some([0.0, -0.5, 1.0e-7]),
                },
            ],
        },
        "entity_list_empty" => EntityList { entities: vec![] },
        "error" => Error {
            message: "No entity named \"Hero\"".into(),
        },
        "screenshot" => ScreenshotData {
            png_base64: "iVBORw0KGgo=".into(),
        },
        other => panic!("no message for the from_game case {other:?}"),
    }
}

// Texts are compared after writing what was read, so that NaN (never equal to itself) compares.
#[test]
fn writers_produce_the_tables_exact_text_and_readers_take_it_back() {
    for line in table() {
        match line.direction.as_str() {
            "to_game" => {
                let message = to_game(&line.case);
                assert_eq!(message.to_json(), line.json, "line {}", line.number);
                let read = EditorToGame::from_json(&line.json)
                    .unwrap_or_else(|e| panic!("line {}: {e}", line.number));
                assert_eq!(read.to_json(), line.json, "line {}", line.number);
            }
            "from_game" => {
                let message = from_game(&line.case);
                assert_eq!(message.to_json(), line.json, "line {}", line.number);
                let read = GameToEditor::from_json(&line.json)
                    .unwrap_or_else(|e| panic!("line {}: {e}", line.number));
                assert_eq!(read, message, "line {}", line.number);
            }
            _ => {}
        }
    }
}

#[test]
fn other_accepted_forms_read_as_their_case() {
    for line in table() {
        match line.direction.as_str() {
            "to_game_also" => {
                let read = EditorToGame::from_json(&line.json)
                    .unwrap_or_else(|e| panic!("line {}: {e}", line.number));
                assert_eq!(
                    read.to_json(),
                    to_game(&line.case).to_json(),
                    "line {}",
                    line.number
                );
            }
            "from_game_also" => {
                let read = GameToEditor::from_json(&line.json)
                    .unwrap_or_else(|e| panic!("line {}: {e}", line.number));
                assert_eq!(read, from_game(&line.case), "line {}", line.number);
            }
            _ => {}
        }
    }
}

#[test]
fn malformed_texts_are_refused() {
    for line in table() {
        match line.direction.as_str() {
            "to_game_invalid" => {
                let read = EditorToGame::from_json(&line.json);
                assert!(read.is_err(), "line {}: read as {read:?}", line.number);
            }
            "from_game_invalid" => {
                let read = GameToEditor::from_json(&line.json);
                assert!(read.is_err(), "line {}: read as {read:?}", line.number);
            }
            _ => {}
        }
    }
}

#[test]
fn every_message_built_here_has_its_line_and_every_line_a_known_direction() {
    let lines = table();
    let known = [
        "to_game",
        "from_game",
        "to_game_also",
        "from_game_also",
        "to_game_invalid",
        "from_game_invalid",
    ];
    for line in &lines {
        assert!(
            known.contains(&line.direction.as_str()),
            "line {}: direction {:?}",
            line.number,
            line.direction
        );
    }
    let written = |direction: &str| -> BTreeSet<&str> {
        lines
            .iter()
            .filter(|l| l.direction == direction)
            .map(|l| l.case.as_str())
            .collect()
    };
    assert_eq!(written("to_game"), TO_GAME_CASES.iter().copied().collect());
    assert_eq!(
        written("from_game"),
        FROM_GAME_CASES.iter().copied().collect()
    );
}
