// ---- Sauvegarde et chargement (généré par vorn-codegen) ----
use serde::{Deserialize, Serialize};

/// Progression sauvegardée en JSON.
#[derive(Resource, Clone, Debug, Serialize, Deserialize)]
pub struct SaveData {
    pub level: u32,
    pub score: f32,
    pub checkpoint: String,
}

impl Default for SaveData {
    fn default() -> Self {
        Self {
            level: 1,
            score: 0.0,
            checkpoint: String::new(),
        }
    }
}

/// Emplacement du fichier de sauvegarde.
pub fn save_file_path() -> std::path::PathBuf {
    #[cfg(target_os = "android")]
    {
        std::path::PathBuf::from("/data/data/game/files/save.json")
    }
    #[cfg(not(target_os = "android"))]
    {
        std::path::PathBuf::from("save.json")
    }
}

/// Écrit la sauvegarde (JSON indenté) ; les erreurs sont signalées sur la sortie d'erreur.
pub fn save_game(data: &SaveData) {
    let json = match serde_json::to_string_pretty(data) {
        Ok(json) => json,
        Err(e) => {
            eprintln!("[save] Erreur de sérialisation : {e}");
            return;
        }
    };
    if let Err(e) = std::fs::write(save_file_path(), json) {
        eprintln!("[save] Erreur d'écriture : {e}");
    }
}

/// Lit la sauvegarde ; valeurs par défaut quand le fichier manque ou est invalide.
pub fn load_game() -> SaveData {
    std::fs::read_to_string(save_file_path())
        .ok()
        .and_then(|text| serde_json::from_str(&text).ok())
        .unwrap_or_default()
}

/// Charge la sauvegarde avant `setup_scene`.
pub fn auto_load_startup(world: &mut World) {
    world.insert_resource(load_game());
}

