// ---- Animations glTF ----

/// Animations à démarrer quand le graphe est en place : (nœud, en boucle, vitesse).
#[derive(Component)]
pub struct GltfAnimPending(pub Vec<(AnimationNodeIndex, bool, f32)>);

/// Nœuds d'animation du joueur (nœud, vitesse) ; posé sur l'entité racine du modèle.
#[derive(Component)]
pub struct PlayerAnimNodes {
    pub anim_entity: Entity,
    pub idle: Option<(AnimationNodeIndex, f32)>,
    pub walk: Option<(AnimationNodeIndex, f32)>,
    pub jump: Option<(AnimationNodeIndex, f32)>,
    pub current_anim: String,
}

/// Entités de la scène dont le modèle glTF a des animations à jouer.
const ANIMATED_ENTITIES: &[&str] = &[
@@animated_entities@@];

/// Phase 1 : à l'arrivée d'un `AnimationPlayer`, construit le graphe de l'entité nommée qui le
/// porte ou qui le contient. Phase 2 : démarre les animations en attente.
#[allow(unused_variables, unused_mut, clippy::match_single_binding)]
pub fn gltf_animation_setup(
    mut commands: Commands,
    asset_server: Res<AssetServer>,
    mut graphs: ResMut<Assets<AnimationGraph>>,
    new_players: Query<(Entity, Option<&Name>), (Added<AnimationPlayer>, Without<AnimationGraphHandle>)>,
    names: Query<&Name>,
    parents: Query<&ChildOf>,
    mut ready: Query<(Entity, &mut AnimationPlayer, &GltfAnimPending), With<AnimationGraphHandle>>,
) {
    for (anim_entity, own_name) in &new_players {
        let mut target: Option<(String, Entity)> = None;
        if let Some(name) = own_name {
            if ANIMATED_ENTITIES.contains(&name.as_str()) {
                target = Some((name.as_str().to_string(), anim_entity));
            }
        }
        if target.is_none() {
            let mut current = anim_entity;
            for _ in 0..16 {
                let Ok(child_of) = parents.get(current) else {
                    break;
                };
                current = child_of.parent();
                if let Ok(name) = names.get(current) {
                    if ANIMATED_ENTITIES.contains(&name.as_str()) {
                        target = Some((name.as_str().to_string(), current));
                        break;
                    }
                }
            }
        }
        let Some((target_name, root_entity)) = target else {
            continue;
        };
        match target_name.as_str() {
@@arms@@            _ => {}
        }
    }

    for (entity, mut player, pending) in &mut ready {
        for &(node, looping, speed) in &pending.0 {
            let animation = player.play(node);
            animation.set_speed(speed);
            if looping {
                animation.repeat();
            }
        }
        commands.entity(entity).remove::<GltfAnimPending>();
    }
}

/// Choisit l'animation du joueur : saut en l'air (mode "Physics"), marche en mouvement, sinon repos.
pub fn player_anim_system(
    mut players: Query<(&PlayerMarker, &mut PlayerAnimNodes)>,
    mut animation_players: Query<&mut AnimationPlayer>,
) {
    for (marker, mut nodes) in &mut players {
        let desired = if !marker.on_ground && marker.mode == "Physics" {
            "jump"
        } else if marker.is_moving {
            "walk"
        } else {
            "idle"
        };
        if nodes.current_anim == desired {
            continue;
        }
        nodes.current_anim = desired.to_string();
        let Ok(mut player) = animation_players.get_mut(nodes.anim_entity) else {
            continue;
        };
        player.stop_all();
        let node = match desired {
            "jump" => nodes.jump,
            "walk" => nodes.walk,
            _ => nodes.idle,
        };
        if let Some((node, speed)) = node {
            let animation = player.play(node);
            animation.set_speed(speed);
            if desired != "jump" {
                animation.repeat();
            }
        }
    }
}

