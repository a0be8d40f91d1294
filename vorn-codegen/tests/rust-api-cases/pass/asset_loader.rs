// A custom asset type read whole by its own loader, as the exported games read heightmaps.
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_asset"] }
use bevy::prelude::*;
#[derive(Asset, TypePath, Debug)]
pub struct RawAssetBytes(pub Vec<u8>);
#[derive(Default, TypePath)]
pub struct RawAssetBytesLoader;
impl bevy::asset::AssetLoader for RawAssetBytesLoader {
    type Asset = RawAssetBytes;
    type Settings = ();
    type Error = std::io::Error;
    async fn load(
        &self,
        reader: &mut dyn bevy::asset::io::Reader,
        _settings: &(),
        _load_context: &mut bevy::asset::LoadContext<'_>,
    ) -> Result<RawAssetBytes, std::io::Error> {
        let mut bytes = Vec::new();
        reader.read_to_end(&mut bytes).await?;
        Ok(RawAssetBytes(bytes))
    }
}
pub struct P;
impl Plugin for P {
    fn build(&self, app: &mut App) {
        app.init_asset::<RawAssetBytes>().init_asset_loader::<RawAssetBytesLoader>();
    }
}
