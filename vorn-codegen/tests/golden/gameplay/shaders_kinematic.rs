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

/// Les caméras 3D suivent le joueur, décalées selon l'orbite.
pub fn camera_follow_system(
    time: Res<Time>,
    orbit: Res<CameraOrbit>,
    live: Option<Res<vorn_debug::CameraFollowLive>>,
    targets: Query<(&Transform, &CameraFollowMarker), With<PlayerMarker>>,
    mut cameras: Query<&mut Transform, (With<Camera3d>, Without<PlayerMarker>)>,
) {
    // Une seule cible : sans cible, ou avec plusieurs, les caméras restent où elles sont.
    let Ok((target, follow)) = targets.single() else {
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
    let desired = target.translation + orbit_rotation * offset;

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

// Shaders personnalisés — généré automatiquement par vorn-codegen
use bevy::pbr::{MaterialExtension, ExtendedMaterial};
use bevy::render::render_resource::AsBindGroup;
use bevy::shader::ShaderRef;

/// Shader : /home/dev/game/assets/shaders/water.wgsl
#[derive(Asset, TypePath, AsBindGroup, Debug, Clone, Default)]
pub struct CustomShader0 {}

impl MaterialExtension for CustomShader0 {
    fn fragment_shader() -> ShaderRef {
        "shaders/water.wgsl".into()
    }
}

/// Remplace le `StandardMaterial` des entités nommées par le même matériau étendu du shader.
pub fn apply_custom_shader_0(
    mut commands: Commands,
    standard_materials: Res<Assets<StandardMaterial>>,
    mut extended_materials: ResMut<Assets<ExtendedMaterial<StandardMaterial, CustomShader0>>>,
    query: Query<(Entity, &Name, &MeshMaterial3d<StandardMaterial>)>,
) {
    const TARGET_NAMES: &[&str] = &[
        "Water Plane",
    ];
    for (entity, name, material) in &query {
        if !TARGET_NAMES.contains(&name.as_str()) {
            continue;
        }
        let base = standard_materials.get(&material.0).cloned().unwrap_or_default();
        commands
            .entity(entity)
            .remove::<MeshMaterial3d<StandardMaterial>>()
            .insert(MeshMaterial3d(extended_materials.add(ExtendedMaterial {
                base,
                extension: CustomShader0 {},
            })));
    }
}

/// Shader : shaders/glow.wgsl
#[derive(Asset, TypePath, AsBindGroup, Debug, Clone, Default)]
pub struct CustomShader1 {}

impl MaterialExtension for CustomShader1 {
    fn fragment_shader() -> ShaderRef {
        "shaders/glow.wgsl".into()
    }
}

/// Remplace le `StandardMaterial` des entités nommées par le même matériau étendu du shader.
pub fn apply_custom_shader_1(
    mut commands: Commands,
    standard_materials: Res<Assets<StandardMaterial>>,
    mut extended_materials: ResMut<Assets<ExtendedMaterial<StandardMaterial, CustomShader1>>>,
    query: Query<(Entity, &Name, &MeshMaterial3d<StandardMaterial>)>,
) {
    const TARGET_NAMES: &[&str] = &[
        "Lava",
        "Lamp \"Glow\"",
    ];
    for (entity, name, material) in &query {
        if !TARGET_NAMES.contains(&name.as_str()) {
            continue;
        }
        let base = standard_materials.get(&material.0).cloned().unwrap_or_default();
        commands
            .entity(entity)
            .remove::<MeshMaterial3d<StandardMaterial>>()
            .insert(MeshMaterial3d(extended_materials.add(ExtendedMaterial {
                base,
                extension: CustomShader1 {},
            })));
    }
}

