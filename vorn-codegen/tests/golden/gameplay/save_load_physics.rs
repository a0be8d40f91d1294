use bevy::prelude::*;
#[cfg(not(target_os = "android"))]
use bevy::ecs::message::MessageReader;
#[cfg(not(target_os = "android"))]
use bevy::input::mouse::MouseMotion;

/// Nom de touche de l'éditeur -> `KeyCode` Bevy ; toute autre touche donne `KeyW`.
#[allow(dead_code)]
fn str_to_keycode(name: &str) -> KeyCode {
    match name {
        "KeyA" => KeyCode::KeyA,
        "KeyB" => KeyCode::KeyB,
        "KeyC" => KeyCode::KeyC,
        "KeyD" => KeyCode::KeyD,
        "KeyE" => KeyCode::KeyE,
        "KeyF" => KeyCode::KeyF,
        "KeyG" => KeyCode::KeyG,
        "KeyH" => KeyCode::KeyH,
        "KeyI" => KeyCode::KeyI,
        "KeyJ" => KeyCode::KeyJ,
        "KeyK" => KeyCode::KeyK,
        "KeyL" => KeyCode::KeyL,
        "KeyM" => KeyCode::KeyM,
        "KeyN" => KeyCode::KeyN,
        "KeyO" => KeyCode::KeyO,
        "KeyP" => KeyCode::KeyP,
        "KeyQ" => KeyCode::KeyQ,
        "KeyR" => KeyCode::KeyR,
        "KeyS" => KeyCode::KeyS,
        "KeyT" => KeyCode::KeyT,
        "KeyU" => KeyCode::KeyU,
        "KeyV" => KeyCode::KeyV,
        "KeyW" => KeyCode::KeyW,
        "KeyX" => KeyCode::KeyX,
        "KeyY" => KeyCode::KeyY,
        "KeyZ" => KeyCode::KeyZ,
        "Space" => KeyCode::Space,
        "ShiftLeft" => KeyCode::ShiftLeft,
        "ShiftRight" => KeyCode::ShiftRight,
        "ControlLeft" => KeyCode::ControlLeft,
        "ControlRight" => KeyCode::ControlRight,
        "AltLeft" => KeyCode::AltLeft,
        "AltRight" => KeyCode::AltRight,
        "ArrowUp" => KeyCode::ArrowUp,
        "ArrowDown" => KeyCode::ArrowDown,
        "ArrowLeft" => KeyCode::ArrowLeft,
        "ArrowRight" => KeyCode::ArrowRight,
        "Enter" => KeyCode::Enter,
        "Numpad0" => KeyCode::Numpad0,
        "Numpad1" => KeyCode::Numpad1,
        "Numpad2" => KeyCode::Numpad2,
        "Numpad4" => KeyCode::Numpad4,
        "Numpad5" => KeyCode::Numpad5,
        "Numpad6" => KeyCode::Numpad6,
        "Numpad8" => KeyCode::Numpad8,
        _ => KeyCode::KeyW,
    }
}

/// Contrôleur du joueur ; `scene.rs` écrit les valeurs initiales.
#[derive(Component)]
pub struct PlayerMarker {
    pub speed: f32,
    pub sprint_speed: f32,
    pub jump_height: f32,
    pub gravity: f32,
    pub rotation_speed: f32,
    pub mode: String,
    pub key_forward: String,
    pub key_backward: String,
    pub key_left: String,
    pub key_right: String,
    pub key_jump: String,
    pub key_sprint: String,
    pub velocity_y: f32,
    pub on_ground: bool,
    /// Distance des pieds à l'origine de l'entité, utilisée par la sonde de sol.
    pub ground_sensor_distance: f32,
    pub is_moving: bool,
    pub wall_probe_dist: f32,
    pub wall_slope_threshold: f32,
    pub air_slope_threshold: f32,
}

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

/// Commandes tactiles : joystick (axes dans -1..1), B maintenu = sprint, A = saut (vrai une
/// seule frame, à l'appui).
#[derive(Resource, Default)]
pub struct TouchControls {
    pub move_dir: Vec2,
    pub sprint: bool,
    pub jump: bool,
}

/// Doigt qui tient le joystick et centre du joystick à l'écran.
#[cfg(target_os = "android")]
#[derive(Resource, Default)]
pub struct JoystickState {
    pub touch_id: Option<u64>,
    pub origin: Vec2,
}

/// Doigts qui tiennent les boutons A (saut) et B (sprint), et l'état de A à la frame précédente.
#[cfg(target_os = "android")]
#[derive(Resource, Default)]
pub struct ButtonTouches {
    pub jump_id: Option<u64>,
    pub sprint_id: Option<u64>,
    pub jump_was_held: bool,
}

#[cfg(target_os = "android")]
#[derive(Component)]
pub struct JoystickThumbNode;

/// Crée le joystick et les deux boutons (pixels logiques).
#[cfg(target_os = "android")]
pub fn setup_touch_ui(mut commands: Commands) {
    commands.insert_resource(TouchControls::default());
    commands.insert_resource(JoystickState::default());
    commands.insert_resource(ButtonTouches::default());

    // Base du joystick
    commands.spawn((
        Node {
            position_type: PositionType::Absolute,
            left: Val::Px(40.0),
            bottom: Val::Px(40.0),
            width: Val::Px(160.0),
            height: Val::Px(160.0),
            border: UiRect::all(Val::Px(4.0)),
            border_radius: BorderRadius::MAX,
            ..default()
        },
        BackgroundColor(Color::srgba(1.0, 1.0, 1.0, 0.10)),
        BorderColor::all(Color::srgba(1.0, 1.0, 1.0, 0.40)),
    ));
    // Pouce du joystick
    commands.spawn((
        Node {
            position_type: PositionType::Absolute,
            left: Val::Px(90.0),
            bottom: Val::Px(90.0),
            width: Val::Px(60.0),
            height: Val::Px(60.0),
            border_radius: BorderRadius::MAX,
            ..default()
        },
        BackgroundColor(Color::srgba(1.0, 1.0, 1.0, 0.60)),
        JoystickThumbNode,
    ));
    // Bouton A (saut)
    commands
        .spawn((
            Node {
                position_type: PositionType::Absolute,
                right: Val::Px(40.0),
                bottom: Val::Px(40.0),
                width: Val::Px(110.0),
                height: Val::Px(110.0),
                justify_content: JustifyContent::Center,
                align_items: AlignItems::Center,
                border_radius: BorderRadius::MAX,
                ..default()
            },
            BackgroundColor(Color::srgba(0.2, 0.85, 0.35, 0.55)),
        ))
        .with_children(|parent| {
            parent.spawn((
                Text::new("A"),
                TextFont {
                    font_size: 40.0,
                    ..default()
                },
                TextColor(Color::WHITE),
            ));
        });
    // Bouton B (sprint)
    commands
        .spawn((
            Node {
                position_type: PositionType::Absolute,
                right: Val::Px(170.0),
                bottom: Val::Px(40.0),
                width: Val::Px(110.0),
                height: Val::Px(110.0),
                justify_content: JustifyContent::Center,
                align_items: AlignItems::Center,
                border_radius: BorderRadius::MAX,
                ..default()
            },
            BackgroundColor(Color::srgba(0.85, 0.50, 0.10, 0.55)),
        ))
        .with_children(|parent| {
            parent.spawn((
                Text::new("B"),
                TextFont {
                    font_size: 40.0,
                    ..default()
                },
                TextColor(Color::WHITE),
            ));
        });
}

/// Taille logique de la fenêtre (taille physique / facteur d'échelle).
#[cfg(target_os = "android")]
fn logical_window_size(window: &Window) -> Vec2 {
    let scale = window.scale_factor();
    Vec2::new(
        window.physical_width() as f32 / scale,
        window.physical_height() as f32 / scale,
    )
}

/// Joystick et boutons tactiles ; l'axe Y de l'écran descend.
#[cfg(target_os = "android")]
pub fn virtual_joystick_system(
    touches: Res<Touches>,
    windows: Query<&Window, With<bevy::window::PrimaryWindow>>,
    mut controls: ResMut<TouchControls>,
    mut joystick: ResMut<JoystickState>,
    mut buttons: ResMut<ButtonTouches>,
    mut thumbs: Query<&mut Node, With<JoystickThumbNode>>,
) {
    let Ok(window) = windows.single() else {
        return;
    };
    let size = logical_window_size(window);
    let (w, h) = (size.x, size.y);

    for touch in touches.iter_just_pressed() {
        let position = touch.position();
        if position.x < 0.45 * w && joystick.touch_id.is_none() {
            joystick.touch_id = Some(touch.id());
            joystick.origin = Vec2::new(120.0, h - 120.0);
        } else if position.y >= 0.55 * h {
            if position.x >= w - 160.0 {
                if buttons.jump_id.is_none() {
                    buttons.jump_id = Some(touch.id());
                }
            } else if position.x >= w - 290.0 && buttons.sprint_id.is_none() {
                buttons.sprint_id = Some(touch.id());
            }
        }
    }

    if let Some(id) = joystick.touch_id {
        if touches.get_pressed(id).is_none() {
            joystick.touch_id = None;
            controls.move_dir = Vec2::ZERO;
            for mut thumb in &mut thumbs {
                thumb.left = Val::Px(90.0);
                thumb.bottom = Val::Px(90.0);
            }
        }
    }
    if let Some(id) = buttons.jump_id {
        if touches.get_pressed(id).is_none() {
            buttons.jump_id = None;
        }
    }
    if let Some(id) = buttons.sprint_id {
        if touches.get_pressed(id).is_none() {
            buttons.sprint_id = None;
        }
    }

    if let Some(touch) = joystick.touch_id.and_then(|id| touches.get_pressed(id)) {
        let delta = (touch.position() - joystick.origin).clamp_length_max(70.0);
        controls.move_dir = Vec2::new(delta.x, -delta.y) / 70.0;
        for mut thumb in &mut thumbs {
            thumb.left = Val::Px(90.0 + delta.x);
            thumb.bottom = Val::Px(90.0 - delta.y);
        }
    }

    let jump_held = buttons.jump_id.is_some();
    controls.jump = jump_held && !buttons.jump_was_held;
    buttons.jump_was_held = jump_held;
    controls.sprint = buttons.sprint_id.is_some();
}

/// Orbite de la caméra autour du joueur (radians).
#[derive(Resource, Default)]
pub struct CameraOrbit {
    pub yaw: f32,
    pub pitch: f32,
    pub touch_id: Option<u64>,
    pub last_pos: Vec2,
}

/// Clic droit maintenu : la souris fait tourner la caméra.
#[cfg(not(target_os = "android"))]
pub fn camera_orbit_system(
    mouse: Res<ButtonInput<MouseButton>>,
    mut motion: MessageReader<MouseMotion>,
    mut orbit: ResMut<CameraOrbit>,
) {
    if !mouse.pressed(MouseButton::Right) {
        motion.clear();
        return;
    }
    for event in motion.read() {
        orbit.yaw -= event.delta.x * 0.005;
        orbit.pitch -= event.delta.y * 0.005;
        orbit.pitch = orbit.pitch.clamp(-0.2, 1.3);
    }
}

/// Glisser dans le quart haut droit de l'écran fait tourner la caméra.
#[cfg(target_os = "android")]
pub fn camera_orbit_system(
    touches: Res<Touches>,
    windows: Query<&Window, With<bevy::window::PrimaryWindow>>,
    mut orbit: ResMut<CameraOrbit>,
) {
    let Ok(window) = windows.single() else {
        return;
    };
    let size = logical_window_size(window);

    if let Some(id) = orbit.touch_id {
        match touches.get_pressed(id) {
            Some(touch) => {
                let position = touch.position();
                let delta = position - orbit.last_pos;
                orbit.last_pos = position;
                orbit.yaw -= delta.x * 0.005;
                orbit.pitch -= delta.y * 0.005;
                orbit.pitch = orbit.pitch.clamp(-0.2, 1.3);
            }
            None => orbit.touch_id = None,
        }
    }
    if orbit.touch_id.is_none() {
        for touch in touches.iter_just_pressed() {
            let position = touch.position();
            if position.x > 0.50 * size.x && position.y < 0.55 * size.y {
                orbit.touch_id = Some(touch.id());
                orbit.last_pos = position;
                break;
            }
        }
    }
}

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

// ---- Sauvegarde et chargement (généré par vorn-codegen) ----
use serde::{Deserialize, Serialize};

/// Progression sauvegardée en JSON.
#[derive(Resource, Clone, Debug, Serialize, Deserialize)]
pub struct SaveData {
    pub level: u32,
    pub score: f32,
    pub checkpoint: String,
}

impl Default for SaveData {
    fn default() -> Self {
        Self {
            level: 1,
            score: 0.0,
            checkpoint: String::new(),
        }
    }
}

/// Emplacement du fichier de sauvegarde.
pub fn save_file_path() -> std::path::PathBuf {
    #[cfg(target_os = "android")]
    {
        std::path::PathBuf::from("/data/data/game/files/save.json")
    }
    #[cfg(not(target_os = "android"))]
    {
        std::path::PathBuf::from("save.json")
    }
}

/// Écrit la sauvegarde (JSON indenté) ; les erreurs sont signalées sur la sortie d'erreur.
pub fn save_game(data: &SaveData) {
    let json = match serde_json::to_string_pretty(data) {
        Ok(json) => json,
        Err(e) => {
            eprintln!("[save] Erreur de sérialisation : {e}");
            return;
        }
    };
    if let Err(e) = std::fs::write(save_file_path(), json) {
        eprintln!("[save] Erreur d'écriture : {e}");
    }
}

/// Lit la sauvegarde ; valeurs par défaut quand le fichier manque ou est invalide.
pub fn load_game() -> SaveData {
    std::fs::read_to_string(save_file_path())
        .ok()
        .and_then(|text| serde_json::from_str(&text).ok())
        .unwrap_or_default()
}

/// Charge la sauvegarde avant `setup_scene`.
pub fn auto_load_startup(world: &mut World) {
    world.insert_resource(load_game());
}

