//! `http` 1.4.2 as the debug plugin's WebSocket handshake uses it: the request's headers and a
//! refusal response (src/lib.rs:184-193).
#![allow(unused_variables)]

pub mod header {
    use core::fmt;

    // src/header/value.rs:22
    #[derive(Clone, Debug)]
    pub struct HeaderValue {
        _private: (),
    }

    // src/header/value.rs:38
    #[derive(Debug)]
    pub struct ToStrError {
        _priv: (),
    }

    impl HeaderValue {
        // src/header/value.rs:240
        pub fn to_str(&self) -> Result<&str, ToStrError> {
            todo!()
        }
    }

    // src/header/value.rs:577
    impl fmt::Display for ToStrError {
        fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
            todo!()
        }
    }

    // src/header/value.rs:583
    impl std::error::Error for ToStrError {}

    // src/header/map.rs:81
    #[derive(Clone, Debug)]
    pub struct HeaderMap<T = HeaderValue> {
        _entries: Vec<T>,
    }

    impl<T> HeaderMap<T> {
        // src/header/map.rs:807
        pub fn get<K>(&self, key: K) -> Option<&T>
        where
            K: AsHeaderName,
        {
            todo!()
        }
    }

    // src/header/map.rs:3882 (sealed there)
    pub trait AsHeaderName {}
    // src/header/map.rs:3978
    impl AsHeaderName for &str {}
    // src/header/map.rs:3996
    impl AsHeaderName for String {}
    // src/header/map.rs:4014
    impl AsHeaderName for &String {}
}

pub mod status {
    use core::num::NonZeroU16;

    // src/status.rs:45
    #[derive(Clone, Copy, PartialEq, Eq, Hash, PartialOrd, Ord, Debug)]
    pub struct StatusCode(NonZeroU16);

    // src/status.rs:300 (`status_codes!`; the codes the plugin names)
    impl StatusCode {
        // src/status.rs:332
        pub const SWITCHING_PROTOCOLS: StatusCode = StatusCode(NonZeroU16::MIN);
        // src/status.rs:408
        pub const FORBIDDEN: StatusCode = StatusCode(NonZeroU16::MIN);
    }
}

pub mod request {
    use crate::header::{HeaderMap, HeaderValue};

    // src/request.rs:152
    #[derive(Clone, Debug)]
    pub struct Request<T> {
        body: T,
    }

    impl<T> Request<T> {
        // src/request.rs:428
        pub fn new(body: T) -> Request<T> {
            todo!()
        }

        // src/request.rs:549
        pub fn headers(&self) -> &HeaderMap<HeaderValue> {
            todo!()
        }
    }
}

pub mod response {
    use crate::header::{HeaderMap, HeaderValue};
    use crate::status::StatusCode;

    // src/response.rs:174
    #[derive(Clone, Debug)]
    pub struct Response<T> {
        body: T,
    }

    impl<T> Response<T> {
        // src/response.rs:247
        pub fn new(body: T) -> Response<T> {
            todo!()
        }

        // src/response.rs:284
        pub fn status(&self) -> StatusCode {
            todo!()
        }

        // src/response.rs:299
        pub fn status_mut(&mut self) -> &mut StatusCode {
            todo!()
        }

        // src/response.rs:342
        pub fn headers(&self) -> &HeaderMap<HeaderValue> {
            todo!()
        }
    }
}

// src/lib.rs:187
pub use crate::header::{HeaderMap, HeaderValue};
// src/lib.rs:189
pub use crate::request::Request;
// src/lib.rs:190
pub use crate::response::Response;
// src/lib.rs:191
pub use crate::status::StatusCode;
