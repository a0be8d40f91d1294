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

/// Saut et gravité sans moteur physique : le sol est le plan Y = `ground_sensor_distance`.
#[allow(dead_code)]
fn apply_vertical_physics(
    transform: &mut Transform,
    marker: &mut PlayerMarker,
    jump_pressed: bool,
    dt: f32,
    gravity: f32,
    jump_height: f32,
) {
    if marker.on_ground && jump_pressed {
        marker.velocity_y = (2.0 * gravity * jump_height).sqrt();
        marker.on_ground = false;
    }
    marker.velocity_y -= gravity * dt;
    transform.translation.y += marker.velocity_y * dt;
    if transform.translation.y <= marker.ground_sensor_distance {
        transform.translation.y = marker.ground_sensor_distance;
        marker.velocity_y = 0.0;
        marker.on_ground = true;
    }
}

