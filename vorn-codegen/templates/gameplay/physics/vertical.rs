/// Valeurs du contrôleur pour cette frame : celles du marqueur, remplacées par les réglages
/// en direct de l'éditeur quand le plugin de debug les fournit.
#[allow(dead_code)]
fn player_live_tuning(
    marker: &PlayerMarker,
    live: Option<&vorn_debug::PlayerControllerLive>,
) -> (f32, f32, f32, f32) {
    let mut speed = marker.speed;
    let mut sprint_speed = marker.sprint_speed;
    let mut jump_height = marker.jump_height;
    let mut gravity = marker.gravity;
    if let Some(live) = live {
        if let Some(value) = live.speed {
            speed = value;
        }
        if let Some(value) = live.sprint_speed {
            sprint_speed = value;
        }
        if let Some(value) = live.jump_height {
            jump_height = value;
        }
        if let Some(value) = live.gravity {
            gravity = value;
        }
    }
    (speed, sprint_speed, jump_height, gravity)
}

/// Direction avant du personnage, projetée sur le plan horizontal (nulle si verticale).
#[allow(dead_code)]
fn flat_forward(transform: &Transform) -> Vec3 {
    let forward = transform.forward();
    Vec3::new(forward.x, 0.0, forward.z).normalize_or_zero()
}

/// Filtre des rayons du joueur : ni l'entité ni ses enfants (ses colliders).
#[allow(dead_code)]
fn player_ray_filter(entity: Entity, children: Option<&Children>) -> avian3d::prelude::SpatialQueryFilter {
    let mut excluded = vec![entity];
    if let Some(children) = children {
        excluded.extend(children.iter());
    }
    avian3d::prelude::SpatialQueryFilter::default().with_excluded_entities(excluded)
}

/// Détection de mur : rayons horizontaux dans la direction du mouvement depuis cinq hauteurs.
/// Une pente douce laisse passer ; un mur bloque le déplacement horizontal pour cette frame.
#[allow(dead_code)]
fn player_wall_blocked(
    spatial_query: &avian3d::prelude::SpatialQuery,
    filter: &avian3d::prelude::SpatialQueryFilter,
    transform: &Transform,
    marker: &PlayerMarker,
    direction: Vec3,
) -> bool {
    let Ok(ray_direction) = Dir3::new(direction) else {
        return false;
    };
    let y = transform.translation.y;
    let feet_y = y - marker.ground_sensor_distance;
    let (length, threshold) = if marker.on_ground {
        (marker.wall_probe_dist, marker.wall_slope_threshold)
    } else {
        (marker.wall_probe_dist + 0.15, marker.air_slope_threshold)
    };
    for height in [feet_y - 3.0, feet_y + 0.2, y, y + 0.4, y + 2.0] {
        let origin = Vec3::new(transform.translation.x, height, transform.translation.z);
        if let Some(hit) = spatial_query.cast_ray(origin, ray_direction, length, true, filter) {
            if hit.normal.y.abs() < threshold {
                return true;
            }
        }
    }
    false
}

/// Règle sans moteur physique : saut, gravité, puis sol au plan Y = `floor_y`.
#[allow(dead_code)]
fn apply_vertical_kinematic(
    transform: &mut Transform,
    marker: &mut PlayerMarker,
    jump_pressed: bool,
    dt: f32,
    gravity: f32,
    jump_height: f32,
    floor_y: f32,
) {
    if marker.on_ground && jump_pressed {
        marker.velocity_y = (2.0 * gravity * jump_height).sqrt();
        marker.on_ground = false;
    }
    marker.velocity_y -= gravity * dt;
    transform.translation.y += marker.velocity_y * dt;
    if transform.translation.y <= floor_y {
        transform.translation.y = floor_y;
        marker.velocity_y = 0.0;
        marker.on_ground = true;
    }
}

/// Saut et gravité. En mode "Physics" avec une vitesse linéaire, le mouvement vertical est piloté
/// à la main et le sol est trouvé par des rayons ; sinon la règle cinématique s'applique avec le
/// sol du monde à Y = 0.
#[allow(dead_code, clippy::too_many_arguments)]
fn apply_vertical_physics(
    transform: &mut Transform,
    marker: &mut PlayerMarker,
    jump_pressed: bool,
    dt: f32,
    gravity: f32,
    jump_height: f32,
    linear_velocity: Option<&mut avian3d::prelude::LinearVelocity>,
    entity: Entity,
    children: Option<&Children>,
    spatial_query: &avian3d::prelude::SpatialQuery,
) {
    let linear_velocity = match linear_velocity {
        Some(velocity) if marker.mode == "Physics" => velocity,
        _ => {
            apply_vertical_kinematic(transform, marker, jump_pressed, dt, gravity, jump_height, 0.0);
            return;
        }
    };
    let dt = dt.min(0.05);
    let filter = player_ray_filter(entity, children);
    let feet_y = transform.translation.y - marker.ground_sensor_distance;
    let probe = Vec3::new(transform.translation.x, feet_y + 0.1, transform.translation.z);
    let fallback_floor = 0.0_f32;

    if marker.on_ground {
        if jump_pressed {
            marker.velocity_y = (2.0 * gravity * jump_height).sqrt();
            marker.on_ground = false;
        } else {
            // Recalage sur le sol : un long rayon vers le bas depuis bien au-dessus des pieds.
            let origin = Vec3::new(transform.translation.x, feet_y + 200.0, transform.translation.z);
            if let Some(hit) = spatial_query.cast_ray(origin, Dir3::NEG_Y, 400.0, true, &filter) {
                transform.translation.y = (origin.y - hit.distance) + marker.ground_sensor_distance;
            } else if transform.translation.y > fallback_floor + 0.5 {
                marker.on_ground = false;
            } else {
                transform.translation.y = fallback_floor;
            }
            marker.velocity_y = 0.0;
        }
    } else {
        marker.velocity_y -= gravity * dt;
        let displacement = marker.velocity_y * dt;
        if marker.velocity_y <= 0.0 {
            // En chute : le sol est-il atteint pendant ce pas ?
            if let Some(hit) = spatial_query.cast_ray(probe, Dir3::NEG_Y, -displacement + 0.2, true, &filter) {
                let floor_y = probe.y - hit.distance;
                transform.translation.y = floor_y + marker.ground_sensor_distance;
                marker.velocity_y = 0.0;
                marker.on_ground = true;
            } else {
                transform.translation.y += displacement;
                if transform.translation.y <= fallback_floor {
                    transform.translation.y = fallback_floor;
                    marker.velocity_y = 0.0;
                    marker.on_ground = true;
                }
            }
        } else {
            transform.translation.y += displacement;
        }
    }
    // Le mouvement vertical est piloté à la main.
    linear_velocity.0.y = 0.0;
}

