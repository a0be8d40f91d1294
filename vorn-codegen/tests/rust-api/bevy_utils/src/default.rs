// crates/bevy_utils/src/default.rs:29
pub fn default<T: Default>() -> T {
    T::default()
}
