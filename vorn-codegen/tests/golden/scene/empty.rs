use bevy::prelude::*;

/// Spawne toutes les entités de la scène.
/// À appeler dans un système `Startup` :
/// ```rust,no_run
/// app.add_systems(Startup, setup_scene);
/// ```
pub fn setup_scene(mut commands: Commands) {
    // (scène vide)
}
