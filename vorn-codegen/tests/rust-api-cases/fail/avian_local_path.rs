// A path dependency on a folder the export does not write.
// expect: failed to get `avian3d`
// cargo: avian3d = { path = "vendor/avian3d", features = ["3d"] }
pub fn nothing() {}
