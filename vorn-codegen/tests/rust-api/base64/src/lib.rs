//! `base64` 0.22.1 as the debug plugin encodes its screenshots: the `Engine` trait and the
//! standard engine (src/lib.rs:253-254).
#![allow(unused_variables)]

pub mod engine {
    // src/engine/mod.rs:39 (its low-level items are not described)
    pub trait Engine: Send + Sync {
        // src/engine/mod.rs:115
        #[cfg(feature = "alloc")]
        fn encode<T: AsRef<[u8]>>(&self, input: T) -> String {
            todo!()
        }
    }

    pub mod general_purpose {
        // src/engine/general_purpose/mod.rs:245 (its settings are not described)
        #[derive(Clone, Copy, Debug)]
        pub struct GeneralPurposeConfig {
            _private: (),
        }

        // src/engine/general_purpose/mod.rs:24
        #[derive(Debug, Clone)]
        pub struct GeneralPurpose {
            _private: (),
        }

        // src/engine/general_purpose/mod.rs:44
        impl super::Engine for GeneralPurpose {}

        // src/engine/general_purpose/mod.rs:332
        pub const STANDARD: GeneralPurpose = GeneralPurpose { _private: () };
    }

    // src/engine/mod.rs:22
    pub use general_purpose::{GeneralPurpose, GeneralPurposeConfig};
}

// src/lib.rs:254
pub use engine::Engine;
