/// Suivi de caméra ; placé sur le joueur (la cible), pas sur la caméra.
#[derive(Component)]
pub struct CameraFollowMarker {
    pub offset: Vec3,
    pub smooth: f32,
    pub look_at_target: bool,
    pub camera_margin: f32,
}

/// Les caméras 3D suivent le joueur, décalées selon l'orbite ; un obstacle entre la tête du
/// joueur et la caméra rapproche la caméra.
pub fn camera_follow_system(
    time: Res<Time>,
    orbit: Res<CameraOrbit>,
    live: Option<Res<vorn_debug::CameraFollowLive>>,
    spatial_query: avian3d::prelude::SpatialQuery,
    targets: Query<(Entity, &Transform, &CameraFollowMarker, Option<&Children>), With<PlayerMarker>>,
    mut cameras: Query<&mut Transform, (With<Camera3d>, Without<PlayerMarker>)>,
) {
    // Une seule cible : sans cible, ou avec plusieurs, les caméras restent où elles sont.
    let Ok((player, target, follow, children)) = targets.single() else {
        return;
    };
    let mut offset = follow.offset;
    let mut smooth = follow.smooth;
    let mut look_at_target = follow.look_at_target;
    if let Some(live) = live.as_deref() {
        if let Some(value) = live.offset {
            offset = Vec3::from(value);
        }
        if let Some(value) = live.smooth {
            smooth = value;
        }
        if let Some(value) = live.look_at_target {
            look_at_target = value;
        }
    }

    let (player_yaw, _, _) = target.rotation.to_euler(EulerRot::YXZ);
    let orbit_rotation = Quat::from_rotation_y(player_yaw + orbit.yaw) * Quat::from_rotation_x(orbit.pitch);
    let mut desired = target.translation + orbit_rotation * offset;

    // Occlusion : de la tête vers la position idéale, la caméra s'arrête devant l'obstacle.
    let head = target.translation + Vec3::Y * 2.0;
    let to_camera = desired - head;
    let distance = to_camera.length();
    if distance > 0.1 {
        if let Ok(direction) = Dir3::new(to_camera) {
            let filter = player_ray_filter(player, children);
            if let Some(hit) = spatial_query.cast_ray(head, direction, distance, true, &filter) {
                let margin = follow.camera_margin;
                desired = head + direction * (hit.distance - margin).max(margin * 0.6);
            }
        }
    }

    let dt = time.delta_secs();
    for mut camera in &mut cameras {
        if camera.translation.distance(desired) > 20.0 {
            camera.translation = desired;
        } else {
            let factor = if smooth <= 0.0 { 1.0 } else { (smooth * dt).clamp(0.0, 1.0) };
            camera.translation = camera.translation.lerp(desired, factor);
        }
        if look_at_target {
            camera.look_at(target.translation, Vec3::Y);
        }
    }
}

