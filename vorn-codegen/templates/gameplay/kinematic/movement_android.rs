/// Déplacement du joueur au joystick virtuel (Android).
#[cfg(target_os = "android")]
pub fn player_movement_system(
    time: Res<Time>,
    touch: Res<TouchControls>,
    live: Option<Res<vorn_debug::PlayerControllerLive>>,
    mut players: Query<(&mut Transform, &mut PlayerMarker)>,
) {
    let dt = time.delta_secs();
    for (mut transform, mut marker) in &mut players {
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
        transform.translation += movement * move_speed * dt;
        marker.is_moving = movement.length_squared() > 0.01;

        apply_vertical_physics(&mut transform, &mut marker, touch.jump, dt, gravity, jump_height);
    }
}

