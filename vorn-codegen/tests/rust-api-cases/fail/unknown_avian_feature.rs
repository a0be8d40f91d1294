// cargo rejects a feature the avian3d crate does not have.
// expect: does not have that feature
// cargo: bevy = { version = "0.18", default-features = false }
// cargo: avian3d = { version = "0.5.0-rc.1", features = ["3d", "parry3d"] }
pub fn nothing() {}
