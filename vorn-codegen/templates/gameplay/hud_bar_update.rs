/// Remplissage de la barre @@index@@ : valeur / maximum, en pourcentage.
// Non enregistrée par lib.rs : à ajouter aux systèmes Update du jeu.
#[allow(dead_code)]
pub fn update_hud_bar_@@index@@(
    state: Res<HudState>,
    elements: Query<(&HudElement, &Children)>,
    mut fills: Query<&mut Node, With<HudBar>>,
) {
    let maximum: f32 = @@maximum@@;
    let ratio = (state.@@field@@ / maximum.max(0.001)).clamp(0.0, 1.0);
    for (element, children) in &elements {
        if element.0 != HudTag::Hud@@index@@ {
            continue;
        }
        for child in children.iter() {
            if let Ok(mut fill) = fills.get_mut(child) {
                fill.width = Val::Percent(ratio * 100.0);
            }
        }
    }
}

