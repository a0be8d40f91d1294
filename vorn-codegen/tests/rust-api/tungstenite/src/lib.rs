//! `tungstenite` 0.28.0 as the debug plugin's WebSocket server uses it: the server handshake
//! with a header callback, then reading and sending messages on a blocking stream
//! (src/lib.rs:19-53). The error enum lists the variants whose types this description holds.
#![allow(unused_variables)]

// src/lib.rs:19
#[cfg(feature = "handshake")]
pub use http;

pub mod error {
    use std::{fmt, io, result};

    use crate::protocol::Message;

    // src/error.rs:11
    pub type Result<T, E = Error> = result::Result<T, E>;

    // src/error.rs:15
    #[derive(Debug)]
    #[non_exhaustive]
    pub enum Error {
        // src/error.rs:28
        ConnectionClosed,
        // src/error.rs:37
        AlreadyClosed,
        // src/error.rs:41
        Io(io::Error),
        // src/error.rs:58
        WriteBufferFull(Box<Message>),
        // src/error.rs:61
        Utf8(String),
        // src/error.rs:64
        AttackAttempt,
        // src/error.rs:71
        #[cfg(feature = "handshake")]
        Http(Box<http::Response<Option<Vec<u8>>>>),
    }

    // src/error.rs:14 (`thiserror::Error`)
    impl fmt::Display for Error {
        fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            todo!()
        }
    }

    // src/error.rs:14 (`thiserror::Error`)
    impl std::error::Error for Error {}

    // src/error.rs:41 (`#[from] io::Error`)
    impl From<io::Error> for Error {
        fn from(err: io::Error) -> Self {
            Error::Io(err)
        }
    }
}

pub mod protocol {
    use std::io::{Read, Write};

    use crate::error::Result;

    pub mod frame {
        use bytes::Bytes;

        // src/protocol/frame/frame.rs:24
        #[derive(Debug, Clone, Eq, PartialEq)]
        pub struct CloseFrame {
            _private: (),
        }

        // src/protocol/frame/frame.rs:208
        #[derive(Debug, Clone, PartialEq, Eq)]
        pub struct Frame {
            _private: (),
        }

        // src/protocol/frame/utf8.rs:7
        #[derive(Debug, Default, Clone, Eq, PartialEq)]
        pub struct Utf8Bytes(Bytes);

        impl Utf8Bytes {
            // src/protocol/frame/utf8.rs:18
            pub fn as_str(&self) -> &str {
                todo!()
            }
        }

        // src/protocol/frame/utf8.rs:33
        impl std::ops::Deref for Utf8Bytes {
            type Target = str;
            fn deref(&self) -> &str {
                todo!()
            }
        }

        // src/protocol/frame/utf8.rs:151
        impl From<String> for Utf8Bytes {
            fn from(s: String) -> Self {
                todo!()
            }
        }

        // src/protocol/frame/utf8.rs:158
        impl From<&str> for Utf8Bytes {
            fn from(s: &str) -> Self {
                todo!()
            }
        }
    }

    pub mod message {
        use bytes::Bytes;

        use super::frame::{CloseFrame, Frame, Utf8Bytes};

        // src/protocol/message.rs:157
        #[derive(Debug, Eq, PartialEq, Clone)]
        pub enum Message {
            // src/protocol/message.rs:159
            Text(Utf8Bytes),
            // src/protocol/message.rs:161
            Binary(Bytes),
            // src/protocol/message.rs:165
            Ping(Bytes),
            // src/protocol/message.rs:169
            Pong(Bytes),
            // src/protocol/message.rs:171
            Close(Option<CloseFrame>),
            // src/protocol/message.rs:173
            Frame(Frame),
        }

        impl Message {
            // src/protocol/message.rs:178
            pub fn text<S>(string: S) -> Message
            where
                S: Into<Utf8Bytes>,
            {
                Message::Text(string.into())
            }
        }
    }

    // src/protocol/mod.rs:7
    pub use self::{frame::CloseFrame, message::Message};

    // src/protocol/mod.rs:46
    #[derive(Debug, Clone, Copy)]
    #[non_exhaustive]
    pub struct WebSocketConfig {
        pub read_buffer_size: usize,
        pub write_buffer_size: usize,
        pub max_write_buffer_size: usize,
        pub max_message_size: Option<usize>,
        pub max_frame_size: Option<usize>,
        pub accept_unmasked_frames: bool,
    }

    // src/protocol/mod.rs:95
    impl Default for WebSocketConfig {
        fn default() -> Self {
            todo!()
        }
    }

    impl WebSocketConfig {
        // src/protocol/mod.rs:128
        pub fn max_message_size(mut self, max_message_size: Option<usize>) -> Self {
            todo!()
        }

        // src/protocol/mod.rs:134
        pub fn max_frame_size(mut self, max_frame_size: Option<usize>) -> Self {
            todo!()
        }
    }

    // src/protocol/mod.rs:162
    #[derive(Debug)]
    pub struct WebSocket<Stream> {
        socket: Stream,
    }

    impl<Stream> WebSocket<Stream> {
        // src/protocol/mod.rs:208
        pub fn get_ref(&self) -> &Stream {
            todo!()
        }

        // src/protocol/mod.rs:212
        pub fn get_mut(&mut self) -> &mut Stream {
            todo!()
        }
    }

    impl<Stream: Read + Write> WebSocket<Stream> {
        // src/protocol/mod.rs:259
        pub fn read(&mut self) -> Result<Message> {
            todo!()
        }

        // src/protocol/mod.rs:265
        pub fn send(&mut self, message: Message) -> Result<()> {
            todo!()
        }
    }
}

// src/lib.rs:26
#[cfg(feature = "handshake")]
pub mod handshake {
    use std::{error::Error as ErrorTrait, fmt};

    use crate::error::Error;

    // src/handshake/mod.rs:22
    #[derive(Debug)]
    pub struct MidHandshake<Role: HandshakeRole> {
        role: Role,
    }

    // src/handshake/mod.rs:57
    pub enum HandshakeError<Role: HandshakeRole> {
        Interrupted(MidHandshake<Role>),
        Failure(Error),
    }

    // src/handshake/mod.rs:64
    impl<Role: HandshakeRole> fmt::Debug for HandshakeError<Role> {
        fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            todo!()
        }
    }

    // src/handshake/mod.rs:73
    impl<Role: HandshakeRole> fmt::Display for HandshakeError<Role> {
        fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            todo!()
        }
    }

    // src/handshake/mod.rs:82
    impl<Role: HandshakeRole> ErrorTrait for HandshakeError<Role> {}

    // src/handshake/mod.rs:91 (its hidden items, the handshake machine's, are not described)
    pub trait HandshakeRole {}

    pub mod server {
        use std::io::{Read, Write};
        use std::marker::PhantomData;

        use super::HandshakeRole;

        // src/handshake/server.rs:28
        pub type Request = http::Request<()>;
        // src/handshake/server.rs:31
        pub type Response = http::Response<()>;
        // src/handshake/server.rs:34
        pub type ErrorResponse = http::Response<Option<String>>;

        // src/handshake/server.rs:156
        pub trait Callback: Sized {
            // src/handshake/server.rs:159
            fn on_request(self, request: &Request, response: Response) -> Result<Response, ErrorResponse>;
        }

        // src/handshake/server.rs:166
        impl<F> Callback for F
        where
            F: FnOnce(&Request, Response) -> Result<Response, ErrorResponse>,
        {
            fn on_request(self, request: &Request, response: Response) -> Result<Response, ErrorResponse> {
                self(request, response)
            }
        }

        // src/handshake/server.rs:197
        #[derive(Debug)]
        pub struct ServerHandshake<S, C> {
            callback: Option<C>,
            _marker: PhantomData<S>,
        }

        // src/handshake/server.rs:229
        impl<S: Read + Write, C: Callback> HandshakeRole for ServerHandshake<S, C> {}
    }
}

// src/lib.rs:29
#[cfg(feature = "handshake")]
mod server {
    use std::io::{Read, Write};

    use crate::handshake::server::{Callback, ServerHandshake};
    use crate::handshake::HandshakeError;
    use crate::protocol::{WebSocket, WebSocketConfig};

    // src/server.rs:50
    pub fn accept_hdr_with_config<S: Read + Write, C: Callback>(
        stream: S,
        callback: C,
        config: Option<WebSocketConfig>,
    ) -> Result<WebSocket<S>, HandshakeError<ServerHandshake<S, C>>> {
        todo!()
    }
}

// src/lib.rs:38
pub use crate::{
    error::{Error, Result},
    protocol::{frame::Utf8Bytes, Message, WebSocket},
};
// src/lib.rs:43
pub use bytes::Bytes;
// src/lib.rs:46
#[cfg(feature = "handshake")]
pub use crate::{
    handshake::{server::ServerHandshake, HandshakeError},
    server::accept_hdr_with_config,
};
