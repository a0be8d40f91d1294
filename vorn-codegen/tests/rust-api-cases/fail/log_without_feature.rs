// info! and its siblings come with the bevy_log feature.
// expect: cannot find macro `info`
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11"] }
use bevy::prelude::*;

pub fn hello(time: Res<Time>) {
    info!("{}", time.elapsed_secs());
}
