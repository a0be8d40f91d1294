// ---- Zones de déclenchement ----

/// Nom de la zone de déclenchement.
#[derive(Component)]
pub struct TriggerTag(pub String);

/// Entrées et sorties des zones : appelle `on_trigger_enter` / `on_trigger_exit` de `hooks.rs`
/// avec le nom de la zone et celui de l'autre entité ("?" quand il manque).
pub fn trigger_detection_system(
    mut started: bevy::ecs::message::MessageReader<avian3d::prelude::CollisionStart>,
    mut ended: bevy::ecs::message::MessageReader<avian3d::prelude::CollisionEnd>,
    triggers: Query<&TriggerTag>,
    names: Query<&Name>,
) {
    for event in started.read() {
        if let Some((trigger, other)) = trigger_pair(&triggers, &names, event.collider1, event.collider2) {
            super::hooks::on_trigger_enter(&trigger, &other);
        }
    }
    for event in ended.read() {
        if let Some((trigger, other)) = trigger_pair(&triggers, &names, event.collider1, event.collider2) {
            super::hooks::on_trigger_exit(&trigger, &other);
        }
    }
}

/// (nom de la zone, nom de l'autre entité) quand l'un des deux colliders est une zone.
fn trigger_pair(
    triggers: &Query<&TriggerTag>,
    names: &Query<&Name>,
    first: Entity,
    second: Entity,
) -> Option<(String, String)> {
    let (tag, other) = if let Ok(tag) = triggers.get(first) {
        (tag, second)
    } else if let Ok(tag) = triggers.get(second) {
        (tag, first)
    } else {
        return None;
    };
    let trigger_name = if tag.0.is_empty() { "?".to_string() } else { tag.0.clone() };
    let other_name = names.get(other).map(|name| name.as_str().to_string()).unwrap_or_else(|_| "?".to_string());
    Some((trigger_name, other_name))
}

