// An asset loader's future must be Send (ConditionalSendFuture outside WebAssembly).
// expect: cannot be sent between threads safely
// cargo: bevy = { version = "0.18", default-features = false, features = ["bevy_asset"] }
use bevy::prelude::*;
use std::rc::Rc;

#[derive(Asset, TypePath, Debug)]
pub struct Text(pub String);

#[derive(Default, TypePath)]
pub struct TextLoader;

impl bevy::asset::AssetLoader for TextLoader {
    type Asset = Text;
    type Settings = ();
    type Error = std::io::Error;
    async fn load(
        &self,
        reader: &mut dyn bevy::asset::io::Reader,
        _settings: &(),
        _load_context: &mut bevy::asset::LoadContext<'_>,
    ) -> Result<Text, std::io::Error> {
        let shared: Rc<Vec<u8>> = Rc::new(Vec::new());
        let mut bytes = Vec::new();
        reader.read_to_end(&mut bytes).await?;
        Ok(Text(format!("{}{}", shared.len(), bytes.len())))
    }
}
