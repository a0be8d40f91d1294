// cargo rejects a feature the bevy crate does not have.
// expect: does not have that feature
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_bloom"] }
pub fn nothing() {}
