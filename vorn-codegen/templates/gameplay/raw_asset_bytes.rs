// ---- Fichiers d'assets lus tels quels (heightmaps, nuages de splats) ----

/// Contenu d'un fichier du dossier assets, lu par l'AssetServer à l'exécution (dans l'APK sur
/// Android) : le projet se compile même quand ses fichiers n'ont pas été exportés.
#[derive(Asset, TypePath, Debug)]
pub struct RawAssetBytes(pub Vec<u8>);

/// Lit n'importe quel fichier ; l'AssetServer le choisit d'après le type demandé
/// (`load::<RawAssetBytes>`), pas d'après l'extension.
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

/// Enregistre `RawAssetBytes` et son chargeur.
pub struct RawAssetBytesPlugin;

impl Plugin for RawAssetBytesPlugin {
    fn build(&self, app: &mut App) {
        app.init_asset::<RawAssetBytes>()
            .init_asset_loader::<RawAssetBytesLoader>();
    }
}

