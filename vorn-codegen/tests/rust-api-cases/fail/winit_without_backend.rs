// winit refuses a Linux build without x11 or wayland.
// expect: Please select a feature to build for unix
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit"] }
pub fn nothing() {}
