/// Déplacement du joueur au joystick virtuel (Android), avec détection des murs.
#[cfg(target_os = "android")]
pub fn player_movement_system(
    time: Res<Time>,
    touch: Res<TouchControls>,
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
        let joystick = touch.move_dir;
        if joystick.x.abs() > 0.1 {
            transform.rotate_y(-joystick.x * marker.rotation_speed * dt);
        }

        let mut movement = Vec3::ZERO;
        if joystick.y.abs() > 0.1 {
            movement = -flat_forward(&transform) * joystick.y;
        }

        let move_speed = if touch.sprint { sprint_speed } else { speed };
        let mut effective = movement;
        if movement.length_squared() > 0.01 {
            let filter = player_ray_filter(entity, children);
            if player_wall_blocked(&spatial_query, &filter, &transform, &marker, movement.normalize()) {
                effective = Vec3::ZERO;
            }
        }
        match linear_velocity.as_deref_mut() {
            Some(velocity) if marker.mode == "Physics" => {
                velocity.0.x = effective.x * move_speed;
                velocity.0.z = effective.z * move_speed;
            }
            _ => transform.translation += effective * move_speed * dt,
        }
        marker.is_moving = effective.length_squared() > 0.01;

        apply_vertical_physics(
            &mut transform,
            &mut marker,
            touch.jump,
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

