//! The engine-free half of the game's debug plugin: the link's messages, the listener with one
//! session per connection, and the rules for the values the editor sends. The plugin crate
//! `vorn-debug` puts a WebSocket under it and the game's systems on top.

pub mod live;
pub mod origin;
pub mod protocol;
mod server;
mod session;

pub use server::{Handshake, Incoming, Link, Reply, Request, Transport};
pub use session::SCREENSHOT_LIMIT;
