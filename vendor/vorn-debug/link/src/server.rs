//! The listener: one thread accepts, one thread per connection runs its session. Requests reach
//! the game through a channel that the game drains when it likes; answers come back through each
//! connection's own channel. Nothing here ever waits on the game.

use std::io;
use std::net::{SocketAddr, TcpListener, TcpStream, ToSocketAddrs};
use std::sync::atomic::{AtomicBool, Ordering};
use std::sync::mpsc::{self, Receiver, Sender};
use std::sync::{Arc, Mutex};
use std::thread;
use std::time::{Duration, Instant};

use crate::protocol::{EditorToGame, GameToEditor};
use crate::session::{Answer, Session, Step, SCREENSHOT_LIMIT};

/// One frame as a connection's session sees it.
#[derive(Debug, PartialEq)]
pub enum Incoming {
    Text(String),
    /// Nothing arrived within the transport's poll interval.
    Idle,
    /// A frame the session has no use for (binary, ping, pong, a close being answered).
    Ignored,
    /// The peer is gone.
    Closed,
}

/// A connection after its handshake. `receive` must return within a short poll interval (the
/// session sends the game's answers between two calls), `Idle` when nothing came.
pub trait Transport: Send + 'static {
    fn receive(&mut self) -> Result<Incoming, String>;
    fn send_text(&mut self, text: String) -> Result<(), String>;
}

/// Turns an accepted TCP stream into a [`Transport`]; runs on the connection's own thread.
pub trait Handshake: Send + Sync + 'static {
    type Transport: Transport;
    fn accept(&self, stream: TcpStream) -> Result<Self::Transport, String>;
}

/// A message for the game, with the way back to the connection that sent it.
#[derive(Debug)]
pub struct Request {
    pub message: EditorToGame,
    pub reply: Reply,
}

/// The way back to one connection; clones answer the same connection.
#[derive(Debug, Clone)]
pub struct Reply {
    answers: Sender<Answer>,
    screenshot: u64,
}

impl Reply {
    /// Sends `message` to the connection; false once it has closed.
    pub fn send(&self, message: GameToEditor) -> bool {
        self.answers.send(Answer::Message(message)).is_ok()
    }

    /// Answers the `TakeScreenshot` that this reply came with: a PNG in standard base64, or the
    /// reason there is none. The connection sends it as `ScreenshotData` or `Error`.
    pub fn screenshot(&self, result: Result<String, String>) -> bool {
        self.answers
            .send(Answer::Screenshot {
                request: self.screenshot,
                result,
            })
            .is_ok()
    }
}

/// The listening debug link. Dropping it stops accepting; open connections end when their peer
/// leaves or their next request finds no game.
pub struct Link {
    requests: Mutex<Receiver<Request>>,
    peers: Arc<Peers>,
    local_addr: SocketAddr,
    stopping: Arc<AtomicBool>,
}

impl Link {
    /// Binds `address` and starts accepting. A bind failure (the port taken by another game, say)
    /// is returned to the caller, which carries on without a link.
    pub fn listen<A: ToSocketAddrs, H: Handshake>(address: A, handshake: H) -> io::Result<Link> {
        let listener = TcpListener::bind(address)?;
        let local_addr = listener.local_addr()?;
        let (requests_in, requests) = mpsc::channel();
        let peers = Arc::new(Peers::default());
        let stopping = Arc::new(AtomicBool::new(false));
        let accepting = Accepting {
            handshake: Arc::new(handshake),
            requests: requests_in,
            peers: Arc::clone(&peers),
            stopping: Arc::clone(&stopping),
        };
        thread::Builder::new()
            .name("vorn-debug-accept".into())
            .spawn(move || accepting.run(listener))?;
        Ok(Link {
            requests: Mutex::new(requests),
            peers,
            local_addr,
            stopping,
        })
    }

    pub fn local_addr(&self) -> SocketAddr {
        self.local_addr
    }

    /// The next request received, without waiting.
    pub fn next_request(&self) -> Option<Request> {
        self.requests.lock().ok()?.try_recv().ok()
    }

    /// Sends `message` to every open connection.
    pub fn broadcast(&self, message: &GameToEditor) {
        self.peers.broadcast(message);
    }
}

impl Drop for Link {
    fn drop(&mut self) {
        self.stopping.store(true, Ordering::SeqCst);
        // Wakes the accepting thread so that it sees the flag and releases the port.
        let _ = TcpStream::connect_timeout(&self.local_addr, Duration::from_secs(1));
    }
}

#[derive(Default)]
struct Peers {
    answers: Mutex<Vec<Sender<Answer>>>,
}

impl Peers {
    fn add(&self, answers: Sender<Answer>) {
        if let Ok(mut all) = self.answers.lock() {
            all.push(answers);
        }
    }

    fn broadcast(&self, message: &GameToEditor) {
        if let Ok(mut all) = self.answers.lock() {
            all.retain(|answers| answers.send(Answer::Message(message.clone())).is_ok());
        }
    }
}

struct Accepting<H> {
    handshake: Arc<H>,
    requests: Sender<Request>,
    peers: Arc<Peers>,
    stopping: Arc<AtomicBool>,
}

impl<H: Handshake> Accepting<H> {
    fn run(self, listener: TcpListener) {
        for stream in listener.incoming() {
            if self.stopping.load(Ordering::SeqCst) {
                return;
            }
            let stream = match stream {
                Ok(stream) => stream,
                // Out of descriptors and the like: pause rather than spin.
                Err(_) => {
                    thread::sleep(Duration::from_millis(50));
                    continue;
                }
            };
            let handshake = Arc::clone(&self.handshake);
            let requests = self.requests.clone();
            let peers = Arc::clone(&self.peers);
            let _ = thread::Builder::new()
                .name("vorn-debug-peer".into())
                .spawn(move || {
                    if let Ok(transport) = handshake.accept(stream) {
                        serve(transport, requests, &peers);
                    }
                });
        }
    }
}

fn serve<T: Transport>(mut transport: T, requests: Sender<Request>, peers: &Peers) {
    let (answers_in, answers) = mpsc::channel();
    peers.add(answers_in.clone());
    let mut session = Session::new(SCREENSHOT_LIMIT);
    loop {
        let mut outgoing: Vec<GameToEditor> = answers
            .try_iter()
            .filter_map(|a| session.on_answer(a))
            .collect();
        outgoing.extend(session.on_tick(Instant::now()));
        for message in outgoing {
            if transport.send_text(message.to_json()).is_err() {
                return;
            }
        }
        let text = match transport.receive() {
            Ok(Incoming::Text(text)) => text,
            Ok(Incoming::Idle) | Ok(Incoming::Ignored) => continue,
            Ok(Incoming::Closed) | Err(_) => return,
        };
        match session.on_text(&text, Instant::now()) {
            Step::Forward {
                message,
                screenshot,
            } => {
                let reply = Reply {
                    answers: answers_in.clone(),
                    screenshot,
                };
                // No receiver: the game has shut its link down.
                if requests.send(Request { message, reply }).is_err() {
                    return;
                }
            }
            Step::Reply(message) => {
                if transport.send_text(message.to_json()).is_err() {
                    return;
                }
            }
        }
    }
}
