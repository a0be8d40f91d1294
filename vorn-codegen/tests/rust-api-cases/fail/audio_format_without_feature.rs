// Bevy loads .ogg files only with its vorbis feature: the game compiles, then cannot load.
// expect-loader: no loader reads .ogg files without bevy's `vorbis` feature
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_winit", "x11", "bevy_audio", "wav", "mp3"] }
use bevy::prelude::*;

pub fn music(mut commands: Commands, assets: Res<AssetServer>) {
    // "ignored.ogg" in a comment is not an asset path.
    commands.spawn(AudioPlayer::new(assets.load("audio/theme.ogg")));
    commands.spawn(AudioPlayer::new(assets.load("audio/click.wav")));
}
