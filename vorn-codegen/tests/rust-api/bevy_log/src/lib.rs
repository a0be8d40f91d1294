//! `bevy_log` 0.18.1: the logging macros (from `tracing`, re-exported at
//! crates/bevy_log/src/lib.rs:49 and in the prelude, line 35) and `LogPlugin`. A message whose
//! first argument is a format string is checked as `format_args!` checks it; structured fields
//! are accepted as written.

use std::string::String;

use bevy_app::{App, Plugin};

// tracing: src/macros.rs (`tracing::trace!`)
#[macro_export]
macro_rules! trace {
    (target: $target:expr, $($rest:tt)*) => {{
        let _: &str = $target;
        $crate::trace!($($rest)*)
    }};
    ($fmt:literal $($arg:tt)*) => {{
        let _ = ::core::format_args!($fmt $($arg)*);
    }};
    ($($rest:tt)*) => {{}};
}

// tracing: src/macros.rs (`tracing::debug!`)
#[macro_export]
macro_rules! debug {
    (target: $target:expr, $($rest:tt)*) => {{
        let _: &str = $target;
        $crate::debug!($($rest)*)
    }};
    ($fmt:literal $($arg:tt)*) => {{
        let _ = ::core::format_args!($fmt $($arg)*);
    }};
    ($($rest:tt)*) => {{}};
}

// tracing: src/macros.rs (`tracing::info!`)
#[macro_export]
macro_rules! info {
    (target: $target:expr, $($rest:tt)*) => {{
        let _: &str = $target;
        $crate::info!($($rest)*)
    }};
    ($fmt:literal $($arg:tt)*) => {{
        let _ = ::core::format_args!($fmt $($arg)*);
    }};
    ($($rest:tt)*) => {{}};
}

// tracing: src/macros.rs (`tracing::warn!`)
#[macro_export]
macro_rules! warn {
    (target: $target:expr, $($rest:tt)*) => {{
        let _: &str = $target;
        $crate::warn!($($rest)*)
    }};
    ($fmt:literal $($arg:tt)*) => {{
        let _ = ::core::format_args!($fmt $($arg)*);
    }};
    ($($rest:tt)*) => {{}};
}

// tracing: src/macros.rs (`tracing::error!`)
#[macro_export]
macro_rules! error {
    (target: $target:expr, $($rest:tt)*) => {{
        let _: &str = $target;
        $crate::error!($($rest)*)
    }};
    ($fmt:literal $($arg:tt)*) => {{
        let _ = ::core::format_args!($fmt $($arg)*);
    }};
    ($($rest:tt)*) => {{}};
}

// crates/bevy_log/src/lib.rs:37 (`*_once` variants: crates/bevy_log/src/once.rs)
#[macro_export]
macro_rules! info_once {
    ($($arg:tt)+) => { $crate::info!($($arg)+) };
}
#[macro_export]
macro_rules! warn_once {
    ($($arg:tt)+) => { $crate::warn!($($arg)+) };
}
#[macro_export]
macro_rules! error_once {
    ($($arg:tt)+) => { $crate::error!($($arg)+) };
}
#[macro_export]
macro_rules! debug_once {
    ($($arg:tt)+) => { $crate::debug!($($arg)+) };
}
#[macro_export]
macro_rules! trace_once {
    ($($arg:tt)+) => { $crate::trace!($($arg)+) };
}

// tracing-core: src/metadata.rs `Level`
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash, PartialOrd, Ord)]
pub struct Level(u8);

impl Level {
    pub const ERROR: Level = Level(0);
    pub const WARN: Level = Level(1);
    pub const INFO: Level = Level(2);
    pub const DEBUG: Level = Level(3);
    pub const TRACE: Level = Level(4);
}

// crates/bevy_log/src/lib.rs: a boxed tracing layer, opaque here.
pub struct BoxedLayer(());
// crates/bevy_log/src/lib.rs: a boxed formatting layer, opaque here.
pub struct BoxedFmtLayer(());

// crates/bevy_log/src/lib.rs:226
pub struct LogPlugin {
    pub filter: String,
    pub level: Level,
    pub custom_layer: fn(app: &mut App) -> Option<BoxedLayer>,
    pub fmt_layer: fn(app: &mut App) -> Option<BoxedFmtLayer>,
}

impl Default for LogPlugin {
    fn default() -> Self {
        todo!()
    }
}

impl Plugin for LogPlugin {
    fn build(&self, _app: &mut App) {
        todo!()
    }
}

// crates/bevy_log/src/lib.rs:35
pub mod prelude {
    #[doc(hidden)]
    pub use crate::{debug, error, info, trace, warn};

    #[doc(hidden)]
    pub use crate::{debug_once, error_once, info_once, trace_once, warn_once};
}
