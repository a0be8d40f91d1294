//! The WebSocket layer under the link's sessions: the server handshake, then text frames.
//! WebSocket pings are answered with pongs by tungstenite itself on the next read.

use std::io::ErrorKind;
use std::net::TcpStream;
use std::time::Duration;

use tungstenite::handshake::server::{ErrorResponse, Request, Response};
use tungstenite::http::StatusCode;
use tungstenite::protocol::WebSocketConfig;
use tungstenite::{Error, Message, WebSocket};
use vorn_debug_link::origin::origin_allowed;
use vorn_debug_link::{Handshake, Incoming, Transport};

// A client that opens a socket and says nothing is dropped after this long.
const HANDSHAKE_LIMIT: Duration = Duration::from_secs(5);
// How long a read waits before the session looks at the game's answers again.
const POLL_INTERVAL: Duration = Duration::from_millis(20);
// A peer that stops reading a large screenshot for this long is dropped.
const WRITE_LIMIT: Duration = Duration::from_secs(10);
// The editor's messages are small; a screenshot only ever goes out.
const MAX_INCOMING_MESSAGE: usize = 1 << 20;

pub(crate) struct WebSocketHandshake;

impl Handshake for WebSocketHandshake {
    type Transport = WebSocketTransport;

    fn accept(&self, stream: TcpStream) -> Result<WebSocketTransport, String> {
        stream
            .set_read_timeout(Some(HANDSHAKE_LIMIT))
            .map_err(|e| e.to_string())?;
        stream
            .set_write_timeout(Some(WRITE_LIMIT))
            .map_err(|e| e.to_string())?;
        stream.set_nodelay(true).map_err(|e| e.to_string())?;
        let config = WebSocketConfig::default()
            .max_message_size(Some(MAX_INCOMING_MESSAGE))
            .max_frame_size(Some(MAX_INCOMING_MESSAGE));
        let socket = tungstenite::accept_hdr_with_config(stream, check_origin, Some(config))
            .map_err(|e| e.to_string())?;
        socket
            .get_ref()
            .set_read_timeout(Some(POLL_INTERVAL))
            .map_err(|e| e.to_string())?;
        Ok(WebSocketTransport(socket))
    }
}

// Any web page in the developer's browser could otherwise drive the game and read its screen.
fn check_origin(request: &Request, response: Response) -> Result<Response, ErrorResponse> {
    let origin = request
        .headers()
        .get("origin")
        .map(|value| value.to_str().unwrap_or_default());
    if origin_allowed(origin) {
        return Ok(response);
    }
    let mut refusal = ErrorResponse::new(Some(
        "vorn-debug accepts pages from this machine only".to_owned(),
    ));
    *refusal.status_mut() = StatusCode::FORBIDDEN;
    Err(refusal)
}

pub(crate) struct WebSocketTransport(WebSocket<TcpStream>);

impl Transport for WebSocketTransport {
    fn receive(&mut self) -> Result<Incoming, String> {
        match self.0.read() {
            Ok(Message::Text(text)) => Ok(Incoming::Text(text.as_str().to_owned())),
            // A close is answered by tungstenite on the next read, which then reports it closed.
            Ok(_) => Ok(Incoming::Ignored),
            Err(Error::Io(e))
                if matches!(e.kind(), ErrorKind::WouldBlock | ErrorKind::TimedOut) =>
            {
                Ok(Incoming::Idle)
            }
            Err(Error::ConnectionClosed) | Err(Error::AlreadyClosed) => Ok(Incoming::Closed),
            Err(e) => Err(e.to_string()),
        }
    }

    fn send_text(&mut self, text: String) -> Result<(), String> {
        self.0.send(Message::text(text)).map_err(|e| e.to_string())
    }
}
