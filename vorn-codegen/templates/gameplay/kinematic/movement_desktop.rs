/// Déplacement du joueur au clavier (desktop).
#[cfg(not(target_os = "android"))]
pub fn player_movement_system(
    time: Res<Time>,
    keys: Res<ButtonInput<KeyCode>>,
    live: Option<Res<vorn_debug::PlayerControllerLive>>,
    mut players: Query<(&mut Transform, &mut PlayerMarker)>,
) {
    let dt = time.delta_secs();
    for (mut transform, mut marker) in &mut players {
        let (speed, sprint_speed, jump_height, gravity) = player_live_tuning(&marker, live.as_deref());
        let key_forward = str_to_keycode(&marker.key_forward);
        let key_backward = str_to_keycode(&marker.key_backward);
        let key_left = str_to_keycode(&marker.key_left);
        let key_right = str_to_keycode(&marker.key_right);
        let key_jump = str_to_keycode(&marker.key_jump);
        let key_sprint = str_to_keycode(&marker.key_sprint);

        if keys.pressed(key_left) {
            transform.rotate_y(marker.rotation_speed * dt);
        }
        if keys.pressed(key_right) {
            transform.rotate_y(-marker.rotation_speed * dt);
        }

        let forward = flat_forward(&transform);
        let mut direction = Vec3::ZERO;
        if keys.pressed(key_forward) {
            direction -= forward;
        }
        if keys.pressed(key_backward) {
            direction += forward;
        }
        if direction != Vec3::ZERO {
            direction = direction.normalize();
        }

        let move_speed = if keys.pressed(key_sprint) { sprint_speed } else { speed };
        transform.translation += direction * move_speed * dt;
        marker.is_moving = direction.length_squared() > 0.01;

        let jump_pressed = keys.just_pressed(key_jump);
        apply_vertical_physics(&mut transform, &mut marker, jump_pressed, dt, gravity, jump_height);
    }
}

