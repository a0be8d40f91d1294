//! What one connection does with its frames, apart from any socket: which messages go to the
//! game, which are answered at once, and the bookkeeping of its one screenshot in flight.

use std::time::{Duration, Instant};

use serde::Deserialize;

use crate::protocol::{EditorToGame, GameToEditor};

/// The bridge gives up 10 s after its request; the connection answers before that.
pub const SCREENSHOT_LIMIT: Duration = Duration::from_secs(9);

/// What the game hands back to a connection.
#[derive(Debug)]
pub(crate) enum Answer {
    Message(GameToEditor),
    /// The outcome of the screenshot request numbered `request`: base64 PNG or a failure text.
    Screenshot {
        request: u64,
        result: Result<String, String>,
    },
}

#[derive(Debug, PartialEq)]
pub(crate) enum Step {
    /// Hand the message to the game; `screenshot` numbers a screenshot request.
    Forward {
        message: EditorToGame,
        screenshot: u64,
    },
    /// Answer the peer at once.
    Reply(GameToEditor),
}

// A liveness check in a text frame, besides WebSocket ping frames (answered by the socket layer).
#[derive(Deserialize)]
#[serde(tag = "type")]
enum LivenessCheck {
    Ping,
}

pub(crate) struct Session {
    screenshot_limit: Duration,
    screenshots_asked: u64,
    // The request in flight and when the connection stops waiting for it.
    screenshot_pending: Option<(u64, Instant)>,
}

impl Session {
    pub fn new(screenshot_limit: Duration) -> Self {
        Session {
            screenshot_limit,
            screenshots_asked: 0,
            screenshot_pending: None,
        }
    }

    pub fn on_text(&mut self, text: &str, now: Instant) -> Step {
        match EditorToGame::from_json(text) {
            Ok(EditorToGame::TakeScreenshot) => {
                if self.screenshot_pending.is_some() {
                    return Step::Reply(error(
                        "A screenshot is already being taken for this connection",
                    ));
                }
                self.screenshots_asked += 1;
                self.screenshot_pending =
                    Some((self.screenshots_asked, now + self.screenshot_limit));
                Step::Forward {
                    message: EditorToGame::TakeScreenshot,
                    screenshot: self.screenshots_asked,
                }
            }
            Ok(message) => Step::Forward {
                message,
                screenshot: 0,
            },
            Err(_) if serde_json::from_str::<LivenessCheck>(text).is_ok() => {
                Step::Reply(GameToEditor::Pong)
            }
            Err(e) => Step::Reply(error(&format!("Invalid message: {e}"))),
        }
    }

    /// The message to send for an answer of the game, if any: a screenshot outcome that is not
    /// the one awaited (it came after the connection gave up on it) is dropped.
    pub fn on_answer(&mut self, answer: Answer) -> Option<GameToEditor> {
        match answer {
            Answer::Message(message) => Some(message),
            Answer::Screenshot { request, result } => {
                match self.screenshot_pending {
                    Some((pending, _)) if pending == request => {}
                    _ => return None,
                }
                self.screenshot_pending = None;
                Some(match result {
                    Ok(png_base64) => GameToEditor::ScreenshotData { png_base64 },
                    Err(message) => GameToEditor::Error { message },
                })
            }
        }
    }

    /// The failure to send once the screenshot in flight is overdue.
    pub fn on_tick(&mut self, now: Instant) -> Option<GameToEditor> {
        match self.screenshot_pending {
            Some((_, deadline)) if now >= deadline => {
                self.screenshot_pending = None;
                Some(error(&format!(
                    "No screenshot within {} s: is the game's window shown and rendering?",
                    self.screenshot_limit.as_secs()
                )))
            }
            _ => None,
        }
    }
}

fn error(message: &str) -> GameToEditor {
    GameToEditor::Error {
        message: message.to_owned(),
    }
}

#[cfg(test)]
mod tests {
    use super::*;

    const LIMIT: Duration = Duration::from_secs(9);

    fn forwarded(step: Step) -> (EditorToGame, u64) {
        match step {
            Step::Forward {
                message,
                screenshot,
            } => (message, screenshot),
            other => panic!("expected a forward, got {other:?}"),
        }
    }

    fn error_text(message: Option<GameToEditor>) -> String {
        match message {
            Some(GameToEditor::Error { message }) => message,
            other => panic!("expected an error, got {other:?}"),
        }
    }

    #[test]
    fn messages_for_the_game_are_forwarded_and_others_answered_at_once() {
        let now = Instant::now();
        let mut session = Session::new(LIMIT);
        let (message, _) = forwarded(session.on_text(r#"{"type":"Pause"}"#, now));
        assert_eq!(message, EditorToGame::Pause);
        let (message, _) = forwarded(session.on_text(r#"["GetEntities"]"#, now));
        assert_eq!(message, EditorToGame::GetEntities);

        assert_eq!(
            session.on_text(r#"{"type":"Ping"}"#, now),
            Step::Reply(GameToEditor::Pong)
        );
        assert_eq!(
            session.on_text(r#"["Ping"]"#, now),
            Step::Reply(GameToEditor::Pong)
        );
        for bad in [r#"{"type":"ping"}"#, r#"{"type":"Nope"}"#, "[1,", ""] {
            match session.on_text(bad, now) {
                Step::Reply(GameToEditor::Error { message }) => {
                    assert!(
                        message.starts_with("Invalid message: "),
                        "{bad:?}: {message}"
                    )
                }
                other => panic!("{bad:?}: {other:?}"),
            }
        }
    }

    #[test]
    fn one_screenshot_in_flight_answered_once() {
        let now = Instant::now();
        let mut session = Session::new(LIMIT);
        let (message, first) = forwarded(session.on_text(r#"{"type":"TakeScreenshot"}"#, now));
        assert_eq!(message, EditorToGame::TakeScreenshot);
        assert_eq!(
            error_text(Some(
                match session.on_text(r#"{"type":"TakeScreenshot"}"#, now) {
                    Step::Reply(message) => message,
                    other => panic!("{other:?}"),
                }
            )),
            "A screenshot is already being taken for this connection"
        );

        // Other answers pass through while the screenshot is awaited.
        assert_eq!(
            session.on_answer(Answer::Message(GameToEditor::Pong)),
            Some(GameToEditor::Pong)
        );
        assert_eq!(
            session.on_answer(Answer::Screenshot {
                request: first,
                result: Ok("QUJD".into())
            }),
            Some(GameToEditor::ScreenshotData {
                png_base64: "QUJD".into()
            })
        );
        // A second outcome for the same request is not sent again.
        assert_eq!(
            session.on_answer(Answer::Screenshot {
                request: first,
                result: Ok("QUJD".into())
            }),
            None
        );

        let (_, second) = forwarded(session.on_text(r#"{"type":"TakeScreenshot"}"#, now));
        assert_ne!(second, first);
        assert_eq!(
            error_text(session.on_answer(Answer::Screenshot {
                request: second,
                result: Err("no window".into())
            })),
            "no window"
        );
    }

    #[test]
    fn an_overdue_screenshot_fails_once_and_its_late_outcome_is_dropped() {
        let start = Instant::now();
        let mut session = Session::new(LIMIT);
        let (_, first) = forwarded(session.on_text(r#"{"type":"TakeScreenshot"}"#, start));
        assert_eq!(
            session.on_tick(start + LIMIT - Duration::from_millis(1)),
            None
        );
        let message = error_text(session.on_tick(start + LIMIT));
        assert!(message.starts_with("No screenshot within 9 s"), "{message}");
        assert_eq!(session.on_tick(start + LIMIT * 2), None);

        // The next request is accepted; the first request's late image does not answer it.
        let (_, second) = forwarded(session.on_text(r#"{"type":"TakeScreenshot"}"#, start + LIMIT));
        assert_eq!(
            session.on_answer(Answer::Screenshot {
                request: first,
                result: Ok("old".into())
            }),
            None
        );
        assert_eq!(
            session.on_answer(Answer::Screenshot {
                request: second,
                result: Ok("new".into())
            }),
            Some(GameToEditor::ScreenshotData {
                png_base64: "new".into()
            })
        );
    }
}
