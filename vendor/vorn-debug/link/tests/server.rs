//! The listener and its sessions over real loopback sockets. A line-per-message transport stands
//! in for the WebSocket layer, which the plugin crate provides.

use std::io::{BufRead, BufReader, ErrorKind, Write};
use std::net::{SocketAddr, TcpListener, TcpStream};
use std::time::{Duration, Instant};

use vorn_debug_link::protocol::{EditorToGame, GamePlayState, GameToEditor};
use vorn_debug_link::{Handshake, Incoming, Link, Request, Transport};

struct Lines {
    reader: BufReader<TcpStream>,
    writer: TcpStream,
    partial: String,
}

impl Transport for Lines {
    fn receive(&mut self) -> Result<Incoming, String> {
        match self.reader.read_line(&mut self.partial) {
            Ok(0) => Ok(Incoming::Closed),
            Ok(_) if self.partial.ends_with('\n') => {
                let line = std::mem::take(&mut self.partial);
                Ok(Incoming::Text(line.trim_end().to_owned()))
            }
            Ok(_) => Ok(Incoming::Idle),
            Err(e) if matches!(e.kind(), ErrorKind::WouldBlock | ErrorKind::TimedOut) => {
                Ok(Incoming::Idle)
            }
            Err(e) => Err(e.to_string()),
        }
    }

    fn send_text(&mut self, text: String) -> Result<(), String> {
        writeln!(self.writer, "{text}").map_err(|e| e.to_string())
    }
}

struct LineHandshake;

impl Handshake for LineHandshake {
    type Transport = Lines;
    fn accept(&self, stream: TcpStream) -> Result<Lines, String> {
        stream
            .set_read_timeout(Some(Duration::from_millis(10)))
            .map_err(|e| e.to_string())?;
        let writer = stream.try_clone().map_err(|e| e.to_string())?;
        Ok(Lines {
            reader: BufReader::new(stream),
            writer,
            partial: String::new(),
        })
    }
}

struct Client {
    reader: BufReader<TcpStream>,
    writer: TcpStream,
}

impl Client {
    fn connect(address: SocketAddr) -> Client {
        let stream = TcpStream::connect(address).expect("connect");
        stream
            .set_read_timeout(Some(Duration::from_secs(5)))
            .unwrap();
        Client {
            writer: stream.try_clone().unwrap(),
            reader: BufReader::new(stream),
        }
    }

    fn send(&mut self, text: &str) {
        writeln!(self.writer, "{text}").unwrap();
    }

    fn receive(&mut self) -> GameToEditor {
        let mut line = String::new();
        self.reader
            .read_line(&mut line)
            .expect("an answer within 5 s");
        GameToEditor::from_json(line.trim_end()).unwrap_or_else(|e| panic!("{line:?}: {e}"))
    }

    // Nothing more arrives within a short wait.
    fn assert_silent(&mut self) {
        self.reader
            .get_ref()
            .set_read_timeout(Some(Duration::from_millis(200)))
            .unwrap();
        let mut line = String::new();
        match self.reader.read_line(&mut line) {
            Err(e) if matches!(e.kind(), ErrorKind::WouldBlock | ErrorKind::TimedOut) => {}
            other => panic!("unexpected {other:?}: {line:?}"),
        }
        self.reader
            .get_ref()
            .set_read_timeout(Some(Duration::from_secs(5)))
            .unwrap();
    }
}

fn next_request(link: &Link) -> Request {
    let deadline = Instant::now() + Duration::from_secs(5);
    loop {
        if let Some(request) = link.next_request() {
            return request;
        }
        assert!(Instant::now() < deadline, "no request within 5 s");
        std::thread::sleep(Duration::from_millis(5));
    }
}

fn listen() -> Link {
    Link::listen("127.0.0.1:0", LineHandshake).expect("a free port")
}

#[test]
fn requests_reach_the_game_and_answers_reach_their_connection() {
    let link = listen();
    assert!(
        link.next_request().is_none(),
        "nothing to take yet, and no waiting"
    );
    let mut first = Client::connect(link.local_addr());
    let mut second = Client::connect(link.local_addr());

    first.send(r#"{"type":"GetEntities"}"#);
    let request = next_request(&link);
    assert_eq!(request.message, EditorToGame::GetEntities);
    assert!(request
        .reply
        .send(GameToEditor::EntityList { entities: vec![] }));
    assert_eq!(
        first.receive(),
        GameToEditor::EntityList { entities: vec![] }
    );
    second.assert_silent();

    // Both connections are known once each has been served; a broadcast reaches them all.
    second.send(r#"{"type":"Pause"}"#);
    assert_eq!(next_request(&link).message, EditorToGame::Pause);
    let paused = GameToEditor::StateChanged {
        state: GamePlayState::Paused,
    };
    link.broadcast(&paused);
    assert_eq!(first.receive(), paused);
    assert_eq!(second.receive(), paused);

    // Answered by the session itself, without the game.
    first.send(r#"{"type":"Ping"}"#);
    assert_eq!(first.receive(), GameToEditor::Pong);
    first.send(r#"{"type":"Warp"}"#);
    match first.receive() {
        GameToEditor::Error { message } => {
            assert!(message.starts_with("Invalid message: "), "{message}")
        }
        other => panic!("{other:?}"),
    }
    assert!(link.next_request().is_none());
}

#[test]
fn a_screenshot_is_answered_once_and_a_second_request_meanwhile_is_refused() {
    let link = listen();
    let mut client = Client::connect(link.local_addr());
    client.send(r#"{"type":"TakeScreenshot"}"#);
    let request = next_request(&link);
    assert_eq!(request.message, EditorToGame::TakeScreenshot);

    client.send(r#"{"type":"TakeScreenshot"}"#);
    assert_eq!(
        client.receive(),
        GameToEditor::Error {
            message: "A screenshot is already being taken for this connection".into()
        }
    );
    assert!(request.reply.screenshot(Ok("iVBORw0KGgo=".into())));
    assert_eq!(
        client.receive(),
        GameToEditor::ScreenshotData {
            png_base64: "iVBORw0KGgo=".into()
        }
    );
    assert!(request.reply.screenshot(Ok("again".into())));
    client.assert_silent();

    client.send(r#"{"type":"TakeScreenshot"}"#);
    let again = next_request(&link);
    assert!(again.reply.screenshot(Err("No frame was rendered".into())));
    assert_eq!(
        client.receive(),
        GameToEditor::Error {
            message: "No frame was rendered".into()
        }
    );
}

#[test]
fn a_taken_port_is_reported_to_the_caller() {
    let taken = TcpListener::bind("127.0.0.1:0").unwrap();
    let error = Link::listen(taken.local_addr().unwrap(), LineHandshake)
        .err()
        .expect("the bind fails");
    assert_eq!(error.kind(), ErrorKind::AddrInUse);
}

#[test]
fn dropping_the_link_frees_its_port_and_ends_its_connections() {
    let link = listen();
    let address = link.local_addr();
    let mut client = Client::connect(address);
    client.send(r#"{"type":"Play"}"#);
    let request = next_request(&link);
    drop(link);

    let deadline = Instant::now() + Duration::from_secs(5);
    let rebound = loop {
        match Link::listen(address, LineHandshake) {
            Ok(link) => break link,
            Err(e) => assert!(Instant::now() < deadline, "port still held: {e}"),
        }
        std::thread::sleep(Duration::from_millis(10));
    };
    drop(rebound);

    // With no game left, the connection's next request ends it.
    client.send(r#"{"type":"Stop"}"#);
    let mut rest = String::new();
    let read = client.reader.read_line(&mut rest);
    assert!(matches!(read, Ok(0)) || read.is_err(), "{read:?} {rest:?}");
    let deadline = Instant::now() + Duration::from_secs(5);
    while request.reply.send(GameToEditor::Pong) {
        assert!(
            Instant::now() < deadline,
            "the connection's session is still running"
        );
        std::thread::sleep(Duration::from_millis(10));
    }
}
