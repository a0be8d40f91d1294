//! ════════════════════════════════════════════════════════════════════════
//! ✅  FICHIER UTILISATEUR — édite librement
//!
//! Créé une seule fois par vorn-codegen, jamais écrasé ensuite.
//! Les plugins, ressources et systèmes ajoutés dans `register` sont
//! enregistrés juste avant `app.run()`.
//! ════════════════════════════════════════════════════════════════════════

use bevy::prelude::*;

#[allow(unused_variables)]
pub fn register(app: &mut App) {
    // app.add_plugins(MyPlugin);
    // app.insert_resource(MyResource::default());
    // app.add_systems(Update, my_system);
}
