use std::string::String;

// crates/bevy_utils/src/debug_info.rs:18
#[derive(Clone, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct DebugName {
    name: String,
}

impl DebugName {
    // crates/bevy_utils/src/debug_info.rs:68
    pub fn owned(value: String) -> Self {
        let _ = value;
        todo!()
    }

    // crates/bevy_utils/src/debug_info.rs:79
    pub fn type_name<T>() -> Self {
        todo!()
    }

    // crates/bevy_utils/src/debug_info.rs:100
    pub fn as_string(&self) -> String {
        todo!()
    }
}

impl core::fmt::Display for DebugName {
    fn fmt(&self, _f: &mut core::fmt::Formatter<'_>) -> core::fmt::Result {
        todo!()
    }
}
