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
    // Splats "Statue"
    for (entity, tag) in &query {
        if tag.name != "Statue" {
            continue;
        }
        commands.entity(entity).insert(SplatPending {
            file: asset_server.load::<RawAssetBytes>("splats/statue.SPLAT"),
            format: SplatFileFormat::Splat,
        });
    }
    // Splats "Garden"
    for (entity, tag) in &query {
        if tag.name != "Garden" {
            continue;
        }
        commands.entity(entity).insert(SplatPending {
            file: asset_server.load::<RawAssetBytes>("splats/garden.ply"),
            format: SplatFileFormat::Ply,
        });
    }
    // Splats "Placeholder"
    for (entity, tag) in &query {
        if tag.name != "Placeholder" {
            continue;
        }
        commands.entity(entity).insert(splat_placeholder());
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

