//! ════════════════════════════════════════════════════════════════════════
//! ✅  FICHIER UTILISATEUR — édite librement
//!
//! Créé une seule fois par vorn-codegen, jamais écrasé ensuite :
//! ton code de gameplay vit ici.
//! ════════════════════════════════════════════════════════════════════════

#[allow(unused_imports)]
use bevy::prelude::*;

/// Appelé une fois au démarrage, après `setup_scene`.
pub fn on_start() {
    // TODO : ta logique de démarrage
}

/// Appelé à chaque frame.
pub fn on_update() {
    // TODO : ta logique par frame
}

// ── Extensions (facultatives) ────────────────────────────────────────────
// vorn-codegen détecte les deux formes ci-dessous et les branche dans lib.rs.
// Si les deux sont définies, le plugin est prioritaire.
//
// pub fn build(app: &mut App) {
//     app.add_systems(Update, my_system);
// }
//
// pub struct HooksPlugin;
//
// impl Plugin for HooksPlugin {
//     fn build(&self, app: &mut App) {
//         app.add_systems(Update, my_system);
//     }
// }

/// Appelé quand l'entité nommée `other_name` entre dans la zone de déclenchement `trigger_name`.
#[allow(unused_variables)]
pub fn on_trigger_enter(trigger_name: &str, other_name: &str) {
    // Exemple : if trigger_name == "Goal" && other_name == "Player" { info!("Niveau terminé"); }
}

/// Appelé quand l'entité nommée `other_name` sort de la zone de déclenchement `trigger_name`.
#[allow(unused_variables)]
pub fn on_trigger_exit(trigger_name: &str, other_name: &str) {
    // Exemple : info!("{other_name} a quitté {trigger_name}");
}
