// HUD — généré depuis les entités HUD de la scène

/// Valeurs affichées par le HUD ; le jeu les modifie, les éléments liés suivent.
#[derive(Resource, Default)]
pub struct HudState {
@@fields@@}

#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub enum HudTag {
@@tags@@}

/// Posé sur le nœud dimensionné de chaque élément du HUD (parent de son texte ou de sa barre).
#[derive(Component)]
pub struct HudElement(pub HudTag);

/// Posé sur le remplissage d'une barre de progression.
#[derive(Component)]
pub struct HudBar;

#[allow(unused_variables, unused_mut)]
pub fn setup_hud(mut commands: Commands, asset_server: Res<AssetServer>) {
@@blocks@@}

@@label_updates@@@@bar_updates@@
