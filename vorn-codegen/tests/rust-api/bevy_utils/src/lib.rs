//! `bevy_utils` 0.18.1 (crates/bevy_utils/src/lib.rs): `default()` and `DebugName`.

mod debug_info;
mod default;

pub use debug_info::DebugName;
pub use default::default;

// crates/bevy_utils/src/lib.rs:45
pub mod prelude {
    pub use crate::debug_info::DebugName;
    pub use crate::default;
}
