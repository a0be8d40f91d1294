//! `bevy_android` 0.18.1: the Android application handle `#[bevy_main]` stores.

// crates/bevy_android/src/lib.rs (re-export of the `android-activity` crate)
#[cfg(target_os = "android")]
pub mod android_activity {
    // android-activity: the application handle of the running activity.
    #[derive(Clone, Debug)]
    pub struct AndroidApp(());
}

// crates/bevy_android/src/lib.rs
#[cfg(target_os = "android")]
pub static ANDROID_APP: std::sync::OnceLock<android_activity::AndroidApp> = std::sync::OnceLock::new();
