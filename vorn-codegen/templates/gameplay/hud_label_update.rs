/// Texte de l'élément @@index@@ : la valeur liée, à chaque changement de `HudState`.
// Non enregistrée par lib.rs : à ajouter aux systèmes Update du jeu.
#[allow(dead_code)]
pub fn update_hud_@@index@@(
    state: Res<HudState>,
    elements: Query<(&HudElement, &Children)>,
    mut texts: Query<&mut Text>,
) {
    if !state.is_changed() {
        return;
    }
    for (element, children) in &elements {
        if element.0 != HudTag::Hud@@index@@ {
            continue;
        }
        for child in children.iter() {
            if let Ok(mut text) = texts.get_mut(child) {
                text.0 = format!("{}", state.@@field@@);
            }
        }
    }
}

