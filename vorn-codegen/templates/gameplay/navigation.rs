// ---- Navigation vers une entité cible ----

#[derive(Component)]
pub struct NavigationAgent {
    pub target_entity: String,
    pub speed: f32,
    pub stop_distance: f32,
    pub rotate_toward_target: bool,
}

/// Chaque agent avance vers la première entité (sans `NavigationAgent`) qui porte le nom de sa
/// cible, jusqu'à `stop_distance`. Sans cible, ou cible introuvable, il reste immobile.
pub fn navigation_system(
    time: Res<Time>,
    mut agents: Query<(&NavigationAgent, &mut Transform), Without<Camera3d>>,
    targets: Query<(&Name, &Transform), Without<NavigationAgent>>,
) {
    let dt = time.delta_secs();
    for (agent, mut transform) in &mut agents {
        if agent.target_entity.is_empty() {
            continue;
        }
        let Some(target) = targets
            .iter()
            .find(|(name, _)| name.as_str() == agent.target_entity)
            .map(|(_, target)| target.translation)
        else {
            continue;
        };
        let difference = target - transform.translation;
        if difference.length() <= agent.stop_distance {
            continue;
        }
        let direction = difference.normalize_or_zero();
        transform.translation += direction * agent.speed * dt;
        if agent.rotate_toward_target {
            let horizontal = Vec3::new(direction.x, 0.0, direction.z);
            if horizontal.length_squared() > 0.001 {
                // -Z (l'avant Bevy) dans la direction horizontale.
                let position = transform.translation;
                transform.look_at(position + horizontal, Vec3::Y);
            }
        }
    }
}

