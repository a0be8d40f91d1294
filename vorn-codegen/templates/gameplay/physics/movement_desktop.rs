/// Déplacement du joueur au clavier (desktop), avec détection des murs.
#[cfg(not(target_os = "android"))]
pub fn player_movement_system(
    time: Res<Time>,
    keys: Res<ButtonInput<KeyCode>>,
    live: Option<Res<vorn_debug::PlayerControllerLive>>,
    spatial_query: avian3d::prelude::SpatialQuery,
    mut players: Query<(
        Entity,
        &mut Transform,
        &mut PlayerMarker,
        Option<&mut avian3d::prelude::LinearVelocity>,
        Option<&Children>,
    )>,
) {
    let dt = time.delta_secs();
    for (entity, mut transform, mut marker, mut linear_velocity, children) in &mut players {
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
        let filter = player_ray_filter(entity, children);
        let effective = if player_wall_blocked(&spatial_query, &filter, &transform, &marker, direction) {
            Vec3::ZERO
        } else {
            direction
        };
        match linear_velocity.as_deref_mut() {
            Some(velocity) if marker.mode == "Physics" => {
                velocity.0.x = effective.x * move_speed;
                velocity.0.z = effective.z * move_speed;
            }
            _ => transform.translation += effective * move_speed * dt,
        }
        marker.is_moving = effective.length_squared() > 0.01;

        let jump_pressed = keys.just_pressed(key_jump);
        apply_vertical_physics(
            &mut transform,
            &mut marker,
            jump_pressed,
            dt,
            gravity,
            jump_height,
            linear_velocity.as_deref_mut(),
            entity,
            children,
            &spatial_query,
        );
    }
}

