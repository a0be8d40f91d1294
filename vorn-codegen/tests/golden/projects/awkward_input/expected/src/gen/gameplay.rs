//! ════════════════════════════════════════════════════════════════════════
//! ⚠  FICHIER GÉNÉRÉ AUTOMATIQUEMENT — NE PAS MODIFIER
//!
//! Ce fichier est réécrit à chaque export depuis Kelvane :
//! toute modification manuelle sera perdue.
//!
//! Place ton code dans les fichiers utilisateur (jamais écrasés) :
//!   • src/gen/hooks.rs         — hooks de gameplay (on_start, on_update, on_trigger_*)
//!   • src/gen/user_plugins.rs  — plugins, ressources et systèmes
//!   • Cargo.user.toml          — dépendances Cargo supplémentaires
//!
//! Voir README.md pour les détails.
//! ════════════════════════════════════════════════════════════════════════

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
    "Hero",
];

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
            "Hero" => {
                let mut graph = AnimationGraph::new();
                let node_run_fast = graph.add_clip(asset_server.load("models/hero.glb#Animation0"), 1.0, graph.root);
                let node_run_fast_2 = graph.add_clip(asset_server.load("models/hero.glb#Animation1"), 1.0, graph.root);
                let graph_handle = graphs.add(graph);
                commands.entity(anim_entity).insert((
                    AnimationGraphHandle(graph_handle),
                    GltfAnimPending(vec![]),
                ));
                commands.entity(root_entity).insert(PlayerAnimNodes {
                    anim_entity,
                    idle: Some((node_run_fast_2, 0.500_f32)),
                    walk: Some((node_run_fast, 1.500_f32)),
                    jump: None,
                    current_anim: String::new(),
                });
            }
            _ => {}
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

// HUD — généré depuis les entités HUD de la scène

/// Valeurs affichées par le HUD ; le jeu les modifie, les éléments liés suivent.
#[derive(Resource, Default)]
pub struct HudState {
    pub r#yield: f32,
    pub r#typeof: f32,
    pub r#virtual: f32,
}

#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub enum HudTag {
    Hud0,
    Hud1,
}

/// Posé sur le nœud dimensionné de chaque élément du HUD (parent de son texte ou de sa barre).
#[derive(Component)]
pub struct HudElement(pub HudTag);

/// Posé sur le remplissage d'une barre de progression.
#[derive(Component)]
pub struct HudBar;

#[allow(unused_variables, unused_mut)]
pub fn setup_hud(mut commands: Commands, asset_server: Res<AssetServer>) {
    // HUD 0 : ProgressBar
    commands
        .spawn(Node {
            position_type: PositionType::Absolute,
            left: Val::Px(0.0),
            top: Val::Px(0.0),
            width: Val::Percent(100.0),
            height: Val::Percent(100.0),
            justify_content: JustifyContent::FlexStart,
            align_items: AlignItems::FlexStart,
            ..default()
        })
        .with_children(|parent| {
            parent
                .spawn((
                    Node {
                        width: Val::Px(200_f32),
                        height: Val::Px(40_f32),
                        margin: UiRect {
                            left: Val::Px(10_f32),
                            top: Val::Px(10_f32),
                            ..default()
                        },
                        overflow: Overflow::clip(),
                        ..default()
                    },
                    BackgroundColor(Color::srgba(0.1000_f32, 0.1000_f32, 0.1000_f32, 0.8000_f32)),
                    HudElement(HudTag::Hud0),
                ))
                .with_children(|parent| {
                    parent.spawn((
                        Node {
                            width: Val::Percent(0.0),
                            height: Val::Percent(100.0),
                            ..default()
                        },
                        BackgroundColor(Color::srgba(0.2000_f32, 0.8000_f32, 0.2000_f32, 1.0000_f32)),
                        HudBar,
                    ));
                });
        });
    // HUD 1 : Label
    commands
        .spawn(Node {
            position_type: PositionType::Absolute,
            left: Val::Px(0.0),
            top: Val::Px(0.0),
            width: Val::Percent(100.0),
            height: Val::Percent(100.0),
            justify_content: JustifyContent::Center,
            align_items: AlignItems::Center,
            ..default()
        })
        .with_children(|parent| {
            parent
                .spawn((
                    Node {
                        width: Val::Px(200_f32),
                        height: Val::Px(40_f32),
                        margin: UiRect {
                            left: Val::Px(10_f32),
                            top: Val::Px(10_f32),
                            ..default()
                        },
                        overflow: Overflow::clip(),
                        ..default()
                    },
                    HudElement(HudTag::Hud1),
                ))
                .with_children(|parent| {
                    parent.spawn((
                        Text::new("Score: {score}"),
                        TextFont { font_size: 24_f32, ..default() },
                        TextColor(Color::srgba(1.0000_f32, 1.0000_f32, 1.0000_f32, 1.0000_f32)),
                    ));
                });
        });
}

/// Texte de l'élément 1 : la valeur liée, à chaque changement de `HudState`.
// Non enregistrée par lib.rs : à ajouter aux systèmes Update du jeu.
#[allow(dead_code)]
pub fn update_hud_1(
    state: Res<HudState>,
    elements: Query<(&HudElement, &Children)>,
    mut texts: Query<&mut Text>,
) {
    if !state.is_changed() {
        return;
    }
    for (element, children) in &elements {
        if element.0 != HudTag::Hud1 {
            continue;
        }
        for child in children.iter() {
            if let Ok(mut text) = texts.get_mut(child) {
                text.0 = format!("{}", state.r#virtual);
            }
        }
    }
}

/// Remplissage de la barre 0 : valeur / maximum, en pourcentage.
// Non enregistrée par lib.rs : à ajouter aux systèmes Update du jeu.
#[allow(dead_code)]
pub fn update_hud_bar_0(
    state: Res<HudState>,
    elements: Query<(&HudElement, &Children)>,
    mut fills: Query<&mut Node, With<HudBar>>,
) {
    let maximum: f32 = state.r#typeof;
    let ratio = (state.r#yield / maximum.max(0.001)).clamp(0.0, 1.0);
    for (element, children) in &elements {
        if element.0 != HudTag::Hud0 {
            continue;
        }
        for child in children.iter() {
            if let Ok(mut fill) = fills.get_mut(child) {
                fill.width = Val::Percent(ratio * 100.0);
            }
        }
    }
}


// ---- Zones de déclenchement ----

/// Nom de la zone de déclenchement.
#[derive(Component)]
pub struct TriggerTag(pub String);

/// Entrées et sorties des zones : appelle `on_trigger_enter` / `on_trigger_exit` de `hooks.rs`
/// avec le nom de la zone et celui de l'autre entité ("?" quand il manque).
pub fn trigger_detection_system(
    mut started: bevy::ecs::message::MessageReader<avian3d::prelude::CollisionStart>,
    mut ended: bevy::ecs::message::MessageReader<avian3d::prelude::CollisionEnd>,
    triggers: Query<&TriggerTag>,
    names: Query<&Name>,
) {
    for event in started.read() {
        if let Some((trigger, other)) = trigger_pair(&triggers, &names, event.collider1, event.collider2) {
            super::hooks::on_trigger_enter(&trigger, &other);
        }
    }
    for event in ended.read() {
        if let Some((trigger, other)) = trigger_pair(&triggers, &names, event.collider1, event.collider2) {
            super::hooks::on_trigger_exit(&trigger, &other);
        }
    }
}

/// (nom de la zone, nom de l'autre entité) quand l'un des deux colliders est une zone.
fn trigger_pair(
    triggers: &Query<&TriggerTag>,
    names: &Query<&Name>,
    first: Entity,
    second: Entity,
) -> Option<(String, String)> {
    let (tag, other) = if let Ok(tag) = triggers.get(first) {
        (tag, second)
    } else if let Ok(tag) = triggers.get(second) {
        (tag, first)
    } else {
        return None;
    };
    let trigger_name = if tag.0.is_empty() { "?".to_string() } else { tag.0.clone() };
    let other_name = names.get(other).map(|name| name.as_str().to_string()).unwrap_or_else(|_| "?".to_string());
    Some((trigger_name, other_name))
}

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

// ---- Fichiers d'assets lus tels quels (heightmaps, nuages de splats) ----

/// Contenu d'un fichier du dossier assets, lu par l'AssetServer à l'exécution (dans l'APK sur
/// Android) : le projet se compile même quand ses fichiers n'ont pas été exportés.
#[derive(Asset, TypePath, Debug)]
pub struct RawAssetBytes(pub Vec<u8>);

/// Lit n'importe quel fichier ; l'AssetServer le choisit d'après le type demandé
/// (`load::<RawAssetBytes>`), pas d'après l'extension.
#[derive(Default, TypePath)]
pub struct RawAssetBytesLoader;

impl bevy::asset::AssetLoader for RawAssetBytesLoader {
    type Asset = RawAssetBytes;
    type Settings = ();
    type Error = std::io::Error;

    async fn load(
        &self,
        reader: &mut dyn bevy::asset::io::Reader,
        _settings: &(),
        _load_context: &mut bevy::asset::LoadContext<'_>,
    ) -> Result<RawAssetBytes, std::io::Error> {
        let mut bytes = Vec::new();
        reader.read_to_end(&mut bytes).await?;
        Ok(RawAssetBytes(bytes))
    }
}

/// Enregistre `RawAssetBytes` et son chargeur.
pub struct RawAssetBytesPlugin;

impl Plugin for RawAssetBytesPlugin {
    fn build(&self, app: &mut App) {
        app.init_asset::<RawAssetBytes>()
            .init_asset_loader::<RawAssetBytesLoader>();
    }
}

// ---- Terrain (heightmap) ----

/// Nom du terrain porté par l'entité.
#[derive(Component)]
pub struct TerrainTag(pub String);

/// Maillage d'un terrain : grille de (subdivisions + 1)² sommets, ligne par ligne selon Z ;
/// hauteurs lues dans l'image en niveaux de gris.
#[allow(clippy::too_many_arguments)]
pub fn gen_heightmap_mesh(
    pixels: &[u8],
    img_w: u32,
    img_h: u32,
    size_x: f32,
    size_z: f32,
    height_scale: f32,
    subdivisions: u32,
    texture_scale: f32,
) -> Mesh {
    let n = subdivisions as usize;
    let sample = |gx: usize, gz: usize| -> f32 {
        if pixels.is_empty() || img_w == 0 || img_h == 0 {
            return 0.0;
        }
        let column = (gx as f32 / n as f32 * (img_w - 1) as f32).round() as usize;
        let row = (gz as f32 / n as f32 * (img_h - 1) as f32).round() as usize;
        match pixels.get(row * img_w as usize + column) {
            Some(&value) => value as f32 / 255.0 * height_scale,
            None => 0.0,
        }
    };
    let step_x = size_x / n as f32;
    let step_z = size_z / n as f32;

    let vertex_count = (n + 1) * (n + 1);
    let mut positions: Vec<[f32; 3]> = Vec::with_capacity(vertex_count);
    let mut normals: Vec<[f32; 3]> = Vec::with_capacity(vertex_count);
    let mut uvs: Vec<[f32; 2]> = Vec::with_capacity(vertex_count);
    for gz in 0..=n {
        for gx in 0..=n {
            let fx = gx as f32 / n as f32;
            let fz = gz as f32 / n as f32;
            let y = sample(gx, gz);
            positions.push([(fx - 0.5) * size_x, y, (fz - 0.5) * size_z]);
            uvs.push([fx * texture_scale, fz * texture_scale]);
            // Voisins ; au bord, la hauteur du point lui-même.
            let yl = if gx > 0 { sample(gx - 1, gz) } else { y };
            let yr = if gx < n { sample(gx + 1, gz) } else { y };
            let yd = if gz > 0 { sample(gx, gz - 1) } else { y };
            let yu = if gz < n { sample(gx, gz + 1) } else { y };
            let normal = Vec3::new(-(yr - yl) / (2.0 * step_x), 1.0, -(yu - yd) / (2.0 * step_z)).normalize();
            normals.push(normal.to_array());
        }
    }

    let mut indices: Vec<u32> = Vec::with_capacity(n * n * 6);
    for gz in 0..n {
        for gx in 0..n {
            let i00 = (gz * (n + 1) + gx) as u32;
            let i10 = i00 + 1;
            let i01 = i00 + n as u32 + 1;
            let i11 = i01 + 1;
            indices.extend_from_slice(&[i00, i01, i10, i10, i01, i11]);
        }
    }

    Mesh::new(
        bevy::mesh::PrimitiveTopology::TriangleList,
        bevy::asset::RenderAssetUsages::default(),
    )
    .with_inserted_attribute(Mesh::ATTRIBUTE_POSITION, positions)
    .with_inserted_attribute(Mesh::ATTRIBUTE_NORMAL, normals)
    .with_inserted_attribute(Mesh::ATTRIBUTE_UV_0, uvs)
    .with_inserted_indices(bevy::mesh::Indices::U32(indices))
}

/// Texture du terrain : répétée en U et V, filtrage linéaire.
#[allow(dead_code)]
fn terrain_texture(asset_server: &AssetServer, path: &'static str) -> Handle<Image> {
    asset_server.load_with_settings::<Image, bevy::image::ImageLoaderSettings>(
        path,
        |settings: &mut bevy::image::ImageLoaderSettings| {
            settings.sampler = bevy::image::ImageSampler::Descriptor(bevy::image::ImageSamplerDescriptor {
                address_mode_u: bevy::image::ImageAddressMode::Repeat,
                address_mode_v: bevy::image::ImageAddressMode::Repeat,
                mag_filter: bevy::image::ImageFilterMode::Linear,
                min_filter: bevy::image::ImageFilterMode::Linear,
                mipmap_filter: bevy::image::ImageFilterMode::Linear,
                ..default()
            });
        },
    )
}

/// Réglages du maillage d'un terrain.
#[derive(Clone, Copy, Debug)]
pub struct TerrainShape {
    pub size_x: f32,
    pub size_z: f32,
    pub height_scale: f32,
    pub subdivisions: u32,
    pub texture_scale: f32,
}

/// Terrain dont la heightmap est en cours de chargement par l'AssetServer.
#[derive(Component)]
pub struct TerrainPending {
    pub heightmap: Handle<RawAssetBytes>,
    pub shape: TerrainShape,
    pub texture: Option<Handle<Image>>,
}

/// Image grise uniforme (valeur 128) de côté `side` : un terrain plat.
fn flat_heightmap(side: u32) -> Vec<u8> {
    vec![128_u8; (side * side) as usize]
}

/// Maillage, matériau et collider statique du terrain, posés sur son entité.
#[allow(clippy::too_many_arguments)]
fn insert_terrain(
    commands: &mut Commands,
    meshes: &mut Assets<Mesh>,
    materials: &mut Assets<StandardMaterial>,
    entity: Entity,
    pixels: &[u8],
    img_w: u32,
    img_h: u32,
    shape: TerrainShape,
    texture: Option<Handle<Image>>,
) {
    let mesh = gen_heightmap_mesh(
        pixels,
        img_w,
        img_h,
        shape.size_x,
        shape.size_z,
        shape.height_scale,
        shape.subdivisions,
        shape.texture_scale,
    );
    let collider = avian3d::prelude::Collider::trimesh_from_mesh_with_config(
        &mesh,
        avian3d::prelude::TrimeshFlags::FIX_INTERNAL_EDGES,
    )
    .expect("Collider terrain invalide");
    commands.entity(entity).insert((
        Mesh3d(meshes.add(mesh)),
        MeshMaterial3d(materials.add(StandardMaterial {
            base_color_texture: texture,
            ..default()
        })),
        avian3d::prelude::RigidBody::Static,
        avian3d::prelude::Restitution::ZERO,
        collider,
    ));
}

/// Chaque terrain de la scène : tout de suite quand il est plat, sinon dès que sa heightmap
/// (lue dans le dossier assets à l'exécution) est chargée, par `build_pending_terrains`.
#[allow(unused_mut, unused_variables)]
pub fn setup_terrain(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<StandardMaterial>>,
    query: Query<(Entity, &TerrainTag)>,
    asset_server: Res<AssetServer>,
) {
    // Terrain "Dunes"
    for (entity, tag) in &query {
        if tag.0 != "Dunes" {
            continue;
        }
        let shape = TerrainShape {
            size_x: 100.0000_f32,
            size_z: 100.0000_f32,
            height_scale: f32::NAN,
            subdivisions: 64,
            texture_scale: 4.0000_f32,
        };
        let texture: Option<Handle<Image>> = None;
        commands.entity(entity).insert(TerrainPending {
            heightmap: asset_server.load::<RawAssetBytes>("terrain/dunes.png"),
            shape,
            texture,
        });
    }
}

/// Construit les terrains dont la heightmap vient d'arriver ; une heightmap introuvable donne un
/// terrain plat.
pub fn build_pending_terrains(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<StandardMaterial>>,
    files: Res<Assets<RawAssetBytes>>,
    asset_server: Res<AssetServer>,
    pending: Query<(Entity, &TerrainPending)>,
) {
    for (entity, terrain) in &pending {
        let (pixels, img_w, img_h) = if let Some(file) = files.get(&terrain.heightmap) {
            let heightmap = image::load_from_memory(&file.0)
                .expect("Terrain PNG invalide")
                .to_luma8();
            let (img_w, img_h) = heightmap.dimensions();
            (heightmap.into_raw(), img_w, img_h)
        } else if asset_server.load_state(&terrain.heightmap).is_failed() {
            warn!("Heightmap introuvable : {:?} — terrain plat", terrain.heightmap.path());
            let side = terrain.shape.subdivisions + 1;
            (flat_heightmap(side), side, side)
        } else {
            continue;
        };
        insert_terrain(
            &mut commands,
            &mut meshes,
            &mut materials,
            entity,
            &pixels,
            img_w,
            img_h,
            terrain.shape,
            terrain.texture.clone(),
        );
        commands.entity(entity).remove::<TerrainPending>();
    }
}
// ---- Splats gaussiens : billboards face caméra triés par profondeur, une conique par splat,
// rendus par `SplatMaterial` (alpha mélangé, shaders WGSL ci-dessous) ----

const SPLAT_SHADER_SRC: &str = r#"// Splats gaussiens en billboards : chaque quad porte la couleur et la conique du splat.
#import bevy_pbr::mesh_view_bindings::view

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) uv: vec2<f32>,
    @location(2) color: vec4<f32>,
    @location(3) conic: vec3<f32>,
};

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) uv: vec2<f32>,
    @location(1) color: vec4<f32>,
    @location(2) conic: vec3<f32>,
};

@vertex
fn vertex(in: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    // Les sommets sont déjà en coordonnées monde.
    out.clip_position = view.clip_from_world * vec4<f32>(in.position, 1.0);
    out.uv = in.uv;
    out.color = in.color;
    out.conic = in.conic;
    return out;
}

@fragment
fn fragment(in: VertexOutput) -> @location(0) vec4<f32> {
    let u = in.uv.x;
    let v = in.uv.y;
    let sigma = 0.5 * (in.conic.x * u * u + 2.0 * in.conic.y * u * v + in.conic.z * v * v);
    if (sigma > 4.5) {
        discard;
    }
    let alpha = in.color.a * exp(-sigma);
    if (alpha < 0.004) {
        discard;
    }
    return vec4<f32>(in.color.rgb, alpha);
}
"#;

const SPLAT_PREPASS_SRC: &str = r#"// Prépassage des splats : rien n'est écrit (les splats transparents ne touchent pas la profondeur).
#import bevy_pbr::mesh_view_bindings::view

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) uv: vec2<f32>,
    @location(2) color: vec4<f32>,
    @location(3) conic: vec3<f32>,
};

@vertex
fn vertex(in: VertexInput) -> @builtin(position) vec4<f32> {
    return view.clip_from_world * vec4<f32>(in.position, 1.0);
}

@fragment
fn fragment() {
    discard;
}
"#;

/// Shaders enregistrés une fois par `SplatPlugin`.
static SPLAT_SHADER_HANDLE: std::sync::OnceLock<Handle<Shader>> = std::sync::OnceLock::new();
static SPLAT_PREPASS_HANDLE: std::sync::OnceLock<Handle<Shader>> = std::sync::OnceLock::new();

/// Conique 2D (a, b, c) de chaque sommet.
pub const ATTRIBUTE_CONIC: bevy::mesh::MeshVertexAttribute = bevy::mesh::MeshVertexAttribute::new(
    "Splat_Conic",
    1_888_459_117_u64,
    bevy::render::render_resource::VertexFormat::Float32x3,
);

fn registered_shader(handle: &std::sync::OnceLock<Handle<Shader>>) -> bevy::shader::ShaderRef {
    match handle.get() {
        Some(handle) => bevy::shader::ShaderRef::Handle(handle.clone()),
        None => bevy::shader::ShaderRef::Default,
    }
}

#[derive(Asset, TypePath, bevy::render::render_resource::AsBindGroup, Debug, Clone, Default)]
pub struct SplatMaterial {}

impl Material for SplatMaterial {
    fn vertex_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_SHADER_HANDLE)
    }

    fn fragment_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_SHADER_HANDLE)
    }

    fn prepass_vertex_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_PREPASS_HANDLE)
    }

    fn prepass_fragment_shader() -> bevy::shader::ShaderRef {
        registered_shader(&SPLAT_PREPASS_HANDLE)
    }

    fn alpha_mode(&self) -> AlphaMode {
        AlphaMode::Blend
    }

    fn specialize(
        _pipeline: &bevy::pbr::MaterialPipeline,
        descriptor: &mut bevy::render::render_resource::RenderPipelineDescriptor,
        layout: &bevy::mesh::MeshVertexBufferLayoutRef,
        _key: bevy::pbr::MaterialPipelineKey<Self>,
    ) -> Result<(), bevy::render::render_resource::SpecializedMeshPipelineError> {
        let vertex_layout = layout.0.get_layout(&[
            Mesh::ATTRIBUTE_POSITION.at_shader_location(0),
            Mesh::ATTRIBUTE_UV_0.at_shader_location(1),
            Mesh::ATTRIBUTE_COLOR.at_shader_location(2),
            ATTRIBUTE_CONIC.at_shader_location(3),
        ])?;
        descriptor.vertex.buffers = vec![vertex_layout];
        // Les quads sont vus des deux côtés.
        descriptor.primitive.cull_mode = None;
        Ok(())
    }
}

/// Enregistre les deux shaders des splats et leur matériau.
pub struct SplatPlugin;

impl Plugin for SplatPlugin {
    fn build(&self, app: &mut App) {
        let mut shaders = app.world_mut().resource_mut::<Assets<Shader>>();
        let main = shaders.add(Shader::from_wgsl(SPLAT_SHADER_SRC, "splat.wgsl"));
        let prepass = shaders.add(Shader::from_wgsl(SPLAT_PREPASS_SRC, "splat_prepass.wgsl"));
        let _ = SPLAT_SHADER_HANDLE.set(main);
        let _ = SPLAT_PREPASS_HANDLE.set(prepass);
        app.add_plugins(MaterialPlugin::<SplatMaterial>::default());
    }
}

/// Nom du nuage de splats porté par l'entité.
#[derive(Component)]
pub struct SplatTag {
    pub name: &'static str,
}

/// Points d'un nuage : position, couleur RGBA, taille, rotation XYZW et échelles 3D.
#[derive(Component, Default, Clone, Debug)]
pub struct SplatRawData {
    pub positions: Vec<[f32; 3]>,
    pub colors: Vec<[f32; 4]>,
    pub sizes: Vec<f32>,
    pub rotations: Vec<[f32; 4]>,
    pub scales_3d: Vec<[f32; 3]>,
    pub sh_coeffs: Vec<f32>,
}

/// Quaternion (W, X, Y, Z) normalisé, rangé en X, Y, Z, W.
fn splat_normalized_xyzw(w: f32, x: f32, y: f32, z: f32) -> [f32; 4] {
    let length = (w * w + x * x + y * y + z * z).sqrt().max(1e-6);
    [x / length, y / length, z / length, w / length]
}

/// Taille d'un splat : racine de la moyenne des carrés des échelles, fois 2.
fn splat_size(scales: [f32; 3]) -> f32 {
    ((scales[0] * scales[0] + scales[1] * scales[1] + scales[2] * scales[2]) / 3.0).sqrt() * 2.0
}

/// Format `.splat` : 32 octets par point (position, échelles, couleur RGBA, rotation WXYZ).
pub fn parse_splat_bytes(bytes: &[u8]) -> SplatRawData {
    let mut data = SplatRawData::default();
    if bytes.len() < 32 {
        return data;
    }
    for point in bytes.chunks_exact(32) {
        let float = |i: usize| f32::from_le_bytes([point[i * 4], point[i * 4 + 1], point[i * 4 + 2], point[i * 4 + 3]]);
        let scales = [float(3), float(4), float(5)];
        let signed = |i: usize| (point[i] as i8) as f32 / 128.0;
        data.positions.push([float(0), float(1), float(2)]);
        data.scales_3d.push(scales);
        data.sizes.push(splat_size(scales));
        data.colors.push([
            point[24] as f32 / 255.0,
            point[25] as f32 / 255.0,
            point[26] as f32 / 255.0,
            point[27] as f32 / 255.0,
        ]);
        data.rotations.push(splat_normalized_xyzw(signed(28), signed(29), signed(30), signed(31)));
    }
    data
}

/// Propriété de sommet d'un `.ply` : nom, type et taille en octets.
struct PlyProperty {
    name: String,
    kind: String,
    size: usize,
}

fn ply_type_size(kind: &str) -> Option<usize> {
    match kind {
        "char" | "uchar" | "int8" | "uint8" => Some(1),
        "short" | "ushort" | "int16" | "uint16" => Some(2),
        "int" | "uint" | "int32" | "uint32" | "float" | "float32" => Some(4),
        "double" | "float64" => Some(8),
        _ => None,
    }
}

fn ply_is_float(kind: &str) -> bool {
    matches!(kind, "float" | "float32" | "double" | "float64")
}

/// Valeur binaire (petit-boutiste) d'une propriété, en f32.
fn ply_read_binary(bytes: &[u8], kind: &str) -> f32 {
    match kind {
        "char" | "int8" => bytes[0] as i8 as f32,
        "uchar" | "uint8" => bytes[0] as f32,
        "short" | "int16" => i16::from_le_bytes([bytes[0], bytes[1]]) as f32,
        "ushort" | "uint16" => u16::from_le_bytes([bytes[0], bytes[1]]) as f32,
        "int" | "int32" => i32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]) as f32,
        "uint" | "uint32" => u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]) as f32,
        "float" | "float32" => f32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]),
        _ => f64::from_le_bytes([
            bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
        ]) as f32,
    }
}

/// Format `.ply` (binaire petit-boutiste ou ASCII) : splats gaussiens 3D (`f_dc_0`…) ou nuage de
/// points coloré. `None` à la moindre erreur ou sans aucun point.
pub fn parse_ply_gs(bytes: &[u8]) -> Option<SplatRawData> {
    const MARKER: &[u8] = b"end_header";
    let marker_at = bytes.windows(MARKER.len()).position(|window| window == MARKER)?;
    let after_marker = marker_at + MARKER.len();
    let body_start = if bytes[after_marker..].starts_with(b"\n") {
        after_marker + 1
    } else if bytes[after_marker..].starts_with(b"\r\n") {
        after_marker + 2
    } else {
        return None;
    };
    let header = std::str::from_utf8(&bytes[..marker_at]).ok()?;

    let binary = header.contains("format binary_little_endian");
    if !binary && !header.contains("format ascii") {
        return None;
    }
    let mut count = 0_usize;
    let mut properties: Vec<PlyProperty> = Vec::new();
    let mut in_vertex = false;
    for line in header.lines() {
        let words: Vec<&str> = line.split_whitespace().collect();
        match words.as_slice() {
            ["element", "vertex", n, ..] => {
                count = n.parse().ok()?;
                in_vertex = true;
            }
            ["element", ..] => in_vertex = false,
            ["property", kind, name] if in_vertex => {
                let size = ply_type_size(kind)?;
                properties.push(PlyProperty { name: name.to_string(), kind: kind.to_string(), size });
            }
            ["property", ..] if in_vertex => return None,
            _ => {}
        }
    }
    if count == 0 {
        return None;
    }
    let index = |name: &str| properties.iter().position(|property| property.name == name);
    let (ix, iy, iz) = (index("x")?, index("y")?, index("z")?);
    let gaussian = index("f_dc_0").is_some();

    // Valeurs de chaque sommet, en f32.
    let mut rows: Vec<Vec<f32>> = Vec::with_capacity(count.min(1 << 20));
    let body = &bytes[body_start..];
    if binary {
        let stride: usize = properties.iter().map(|property| property.size).sum();
        if body.len() < stride.checked_mul(count)? {
            return None;
        }
        for vertex in body.chunks_exact(stride).take(count) {
            let mut offset = 0;
            let mut row = Vec::with_capacity(properties.len());
            for property in &properties {
                row.push(ply_read_binary(&vertex[offset..offset + property.size], &property.kind));
                offset += property.size;
            }
            rows.push(row);
        }
    } else {
        let text = std::str::from_utf8(body).ok()?;
        for line in text.lines() {
            if rows.len() == count {
                break;
            }
            let Ok(values) = line.split_whitespace().map(str::parse::<f32>).collect::<Result<Vec<f32>, _>>() else {
                continue;
            };
            if values.len() < properties.len() {
                continue;
            }
            rows.push(values);
        }
    }
    if rows.is_empty() {
        return None;
    }

    let mut data = SplatRawData::default();
    let value = |row: &Vec<f32>, name: &str| index(name).map(|i| row[i]);
    // Couleur d'un nuage de points : octet / 255 ou flottant en binaire, > 1 divisé par 255 en ASCII.
    let channel = |row: &Vec<f32>, names: &[&str]| -> f32 {
        let Some(i) = names.iter().find_map(|name| index(name)) else {
            return 1.0;
        };
        if binary {
            let property = &properties[i];
            if property.size == 1 {
                row[i] / 255.0
            } else if ply_is_float(&property.kind) {
                row[i]
            } else {
                0.0
            }
        } else if row[i] > 1.0 {
            row[i] / 255.0
        } else {
            row[i]
        }
    };
    const SH_C0: f32 = 0.28209479177387814;
    for row in &rows {
        data.positions.push([row[ix], row[iy], row[iz]]);
        if gaussian {
            let dc = |k: usize| value(row, &format!("f_dc_{k}")).unwrap_or(0.0);
            let alpha = value(row, "opacity").map_or(1.0, |opacity| 1.0 / (1.0 + (-opacity).exp()));
            data.colors.push([
                (0.5 + SH_C0 * dc(0)).clamp(0.0, 1.0),
                (0.5 + SH_C0 * dc(1)).clamp(0.0, 1.0),
                (0.5 + SH_C0 * dc(2)).clamp(0.0, 1.0),
                alpha,
            ]);
            let scale = |k: usize| value(row, &format!("scale_{k}")).map_or(1.0, f32::exp);
            let scales = [scale(0), scale(1), scale(2)];
            data.scales_3d.push(scales);
            data.sizes.push(splat_size(scales));
            if let (Some(w), Some(x), Some(y), Some(z)) =
                (value(row, "rot_0"), value(row, "rot_1"), value(row, "rot_2"), value(row, "rot_3"))
            {
                data.rotations.push(splat_normalized_xyzw(w, x, y, z));
            }
        } else {
            data.colors.push([
                channel(row, &["red", "r", "diffuse_red"]),
                channel(row, &["green", "g", "diffuse_green"]),
                channel(row, &["blue", "b", "diffuse_blue"]),
                channel(row, &["alpha", "a"]),
            ]);
            data.sizes.push(1.0);
        }
    }
    if data.rotations.len() != data.positions.len() {
        data.rotations.clear();
    }
    if data.scales_3d.len() != data.positions.len() {
        data.scales_3d.clear();
    }
    Some(data)
}

/// Conique 2D (inverse de la covariance projetée sur la droite et le haut de la caméra) et taille
/// du quad d'un splat orienté ; repli sur un disque quand la covariance est dégénérée.
pub fn compute_splat_conic(rotation: [f32; 4], scales: [f32; 3], right: Vec3, up: Vec3, fallback: f32) -> ([f32; 3], f32) {
    let matrix = Mat3::from_quat(Quat::from_xyzw(rotation[0], rotation[1], rotation[2], rotation[3]));
    let axes = [matrix.x_axis * scales[0], matrix.y_axis * scales[1], matrix.z_axis * scales[2]];
    let (mut a, mut b, mut c) = (0.0_f32, 0.0_f32, 0.0_f32);
    for axis in axes {
        let x = axis.dot(right);
        let y = axis.dot(up);
        a += x * x;
        b += x * y;
        c += y * y;
    }
    let lambda = ((a + c + ((a - c) * (a - c) + 4.0 * b * b).sqrt()) / 2.0).max(1e-8);
    let q = (3.0 * lambda.sqrt()).max(fallback * 0.001);
    let a = a + 1e-5;
    let c = c + 1e-5;
    let det = a * c - b * b;
    if det.abs() < 1e-12 {
        return ([9.0, 0.0, 9.0], q);
    }
    ([c / det * q * q, -b / det * q * q, a / det * q * q], q)
}

/// Nuage de remplacement : les 8 coins d'un cube de côté 1 centré sur l'origine.
#[allow(dead_code)]
fn splat_placeholder() -> SplatRawData {
    let mut data = SplatRawData::default();
    for x in [-0.5_f32, 0.5] {
        for y in [-0.5_f32, 0.5] {
            for z in [-0.5_f32, 0.5] {
                data.positions.push([x, y, z]);
                data.colors.push([0.6, 0.2, 1.0, 1.0]);
                data.sizes.push(0.1);
            }
        }
    }
    data
}

/// Maillage vide avec les quatre attributs des splats ; rempli par `update_splat_billboards`.
fn splat_mesh(positions: Vec<[f32; 3]>, uvs: Vec<[f32; 2]>, colors: Vec<[f32; 4]>, conics: Vec<[f32; 3]>, indices: Vec<u32>) -> Mesh {
    Mesh::new(
        bevy::mesh::PrimitiveTopology::TriangleList,
        bevy::asset::RenderAssetUsages::default(),
    )
    .with_inserted_attribute(Mesh::ATTRIBUTE_POSITION, positions)
    .with_inserted_attribute(Mesh::ATTRIBUTE_UV_0, uvs)
    .with_inserted_attribute(Mesh::ATTRIBUTE_COLOR, colors)
    .with_inserted_attribute(ATTRIBUTE_CONIC, conics)
    .with_inserted_indices(bevy::mesh::Indices::U32(indices))
}

/// Format d'un fichier de splats.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum SplatFileFormat {
    /// `.splat` : 32 octets par point.
    Splat,
    /// `.ply` (3D Gaussian splatting ou nuage de points coloré).
    Ply,
}

/// Nuage dont le fichier est en cours de chargement par l'AssetServer.
#[derive(Component)]
pub struct SplatPending {
    pub file: Handle<RawAssetBytes>,
    pub format: SplatFileFormat,
}

/// Lance le chargement des nuages de la scène et donne à chaque entité splat son maillage et son
/// matériau ; les points arrivent avec `load_pending_splats`.
#[allow(unused_mut, unused_variables)]
pub fn setup_splat(
    mut commands: Commands,
    mut meshes: ResMut<Assets<Mesh>>,
    mut materials: ResMut<Assets<SplatMaterial>>,
    query: Query<(Entity, &SplatTag)>,
    asset_server: Res<AssetServer>,
) {
    // Splats "Cloud"
    for (entity, tag) in &query {
        if tag.name != "Cloud" {
            continue;
        }
        commands.entity(entity).insert(SplatPending {
            file: asset_server.load::<RawAssetBytes>("splats/cloud.splat"),
            format: SplatFileFormat::Splat,
        });
    }

    for (entity, _) in &query {
        let mesh = splat_mesh(Vec::new(), Vec::new(), Vec::new(), Vec::new(), Vec::new());
        commands.entity(entity).insert((
            Mesh3d(meshes.add(mesh)),
            MeshMaterial3d(materials.add(SplatMaterial {})),
            // Les sommets sont en coordonnées monde : la boîte englobante locale ne vaut rien.
            bevy::camera::visibility::NoFrustumCulling,
        ));
    }
}

/// Lit les fichiers de splats arrivés : `SplatRawData` quand le fichier se lit, rien sinon.
pub fn load_pending_splats(
    mut commands: Commands,
    files: Res<Assets<RawAssetBytes>>,
    asset_server: Res<AssetServer>,
    pending: Query<(Entity, &SplatPending)>,
) {
    for (entity, splat) in &pending {
        let data = if let Some(file) = files.get(&splat.file) {
            match splat.format {
                SplatFileFormat::Splat => Some(parse_splat_bytes(&file.0)),
                SplatFileFormat::Ply => parse_ply_gs(&file.0),
            }
        } else if asset_server.load_state(&splat.file).is_failed() {
            warn!("Fichier de splats introuvable : {:?}", splat.file.path());
            None
        } else {
            continue;
        };
        let mut entity_commands = commands.entity(entity);
        entity_commands.remove::<SplatPending>();
        if let Some(data) = data {
            entity_commands.insert(data);
        }
    }
}

/// Caméra d'après laquelle les splats sont triés et projetés quand la scène en a plusieurs : la
/// caméra 3D active rendue en premier (plus petit `order`), la première trouvée à égalité.
pub fn splat_view_camera<'a>(
    cameras: impl Iterator<Item = (&'a Camera, &'a GlobalTransform)>,
) -> Option<(&'a Camera, &'a GlobalTransform)> {
    cameras
        .filter(|(camera, _)| camera.is_active)
        .min_by_key(|(camera, _)| camera.order)
}

/// Reconstruit les billboards quand la caméra de vue a bougé d'au moins 0.05, ou quand les points
/// d'un nuage viennent d'arriver : points triés par profondeur croissante, un quad face caméra par
/// point.
pub fn update_splat_billboards(
    cameras: Query<(&Camera, &GlobalTransform), With<Camera3d>>,
    splats: Query<(&SplatRawData, &Mesh3d, &GlobalTransform, &Visibility)>,
    arrived: Query<(), Added<SplatRawData>>,
    mut meshes: ResMut<Assets<Mesh>>,
    mut last_rebuild: Local<Option<Vec3>>,
) {
    let Some((_, camera)) = splat_view_camera(cameras.iter()) else {
        return;
    };
    let camera_position = camera.translation();
    if let Some(last) = *last_rebuild {
        if last.distance(camera_position) < 0.05 && arrived.is_empty() {
            return;
        }
    }
    *last_rebuild = Some(camera_position);
    let forward = camera.forward().as_vec3();
    let right = camera.right().as_vec3();
    let up = camera.up().as_vec3();

    for (data, mesh3d, transform, visibility) in &splats {
        if *visibility == Visibility::Hidden {
            continue;
        }
        let count = data.positions.len().min(200_000);
        let world: Vec<Vec3> = data.positions[..count]
            .iter()
            .map(|p| transform.transform_point(Vec3::from_array(*p)))
            .collect();
        let mut order: Vec<usize> = (0..count).collect();
        order.sort_by(|&i, &j| {
            let depth_i = (world[i] - camera_position).dot(forward);
            let depth_j = (world[j] - camera_position).dot(forward);
            depth_i.total_cmp(&depth_j)
        });

        let oriented = data.rotations.len() == data.positions.len() && data.scales_3d.len() == data.positions.len();
        let mut positions = Vec::with_capacity(count * 4);
        let mut uvs = Vec::with_capacity(count * 4);
        let mut colors = Vec::with_capacity(count * 4);
        let mut conics = Vec::with_capacity(count * 4);
        let mut indices = Vec::with_capacity(count * 6);
        for i in order {
            let point_size = data.sizes.get(i).copied().unwrap_or(1.0);
            let (conic, size) = if oriented {
                compute_splat_conic(data.rotations[i], data.scales_3d[i], right, up, point_size)
            } else {
                ([9.0, 0.0, 9.0], point_size)
            };
            let color = data.colors.get(i).copied().unwrap_or([1.0, 1.0, 1.0, 1.0]);
            let center = world[i];
            let base = positions.len() as u32;
            for (u, v) in [(-1.0_f32, -1.0_f32), (1.0, -1.0), (1.0, 1.0), (-1.0, 1.0)] {
                positions.push((center + right * (u * size) + up * (v * size)).to_array());
                uvs.push([u, v]);
                colors.push(color);
                conics.push(conic);
            }
            indices.extend_from_slice(&[base, base + 1, base + 2, base, base + 2, base + 3]);
        }
        if let Some(mesh) = meshes.get_mut(&mesh3d.0) {
            *mesh = splat_mesh(positions, uvs, colors, conics, indices);
        }
    }
}

