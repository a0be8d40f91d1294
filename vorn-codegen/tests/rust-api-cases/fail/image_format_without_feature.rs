// A .ktx2 texture needs bevy's ktx2 feature, whichever crate asks for the image.
// expect-loader: no loader reads .ktx2 files without bevy's `ktx2` feature
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_pbr", "bevy_render", "png"] }
use bevy::prelude::*;

pub fn textures(assets: Res<AssetServer>) -> (Handle<Image>, Handle<Image>) {
    (assets.load("textures/crate.png"), assets.load("sky/day.ktx2"))
}
